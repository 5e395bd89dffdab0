// The custody card of a cashier with 10,000 ledger entries, as its table (wide) and as its
// stacked blocks (narrow), against a plain QTableView and QListView of the same texts, all loaded
// from the in-process fake server: from the request to the first painted frame, and scrolling end
// to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/finance/till/custody_card.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QStringListModel>
#include <QTableView>

namespace {
constexpr int kCount = 10000;
const QString kApi = QStringLiteral("/api/v1");
const char* const kKinds[] = {"OPEN", "CLOSE", "DIFFERENCE", "RECOUNT", "CORRECTION", "RELEASE"};
const QSize kWide(900, 800);
const QSize kNarrow(480, 800);

QJsonObject entries() {
    static const QJsonObject all = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 1, 1), QTime(3, 0), Qt::UTC);
        qint64 balance = 0;
        for (int i = 0; i < kCount; ++i) {
            const qint64 change = (i % 7 - 3) * 12345;
            balance += change;
            QJsonObject e{{"id", QStringLiteral("ce-%1").arg(i)},
                          {"kind", kKinds[i % 6]},
                          {"amount", moneyOfTiyn(Tiyn(change))},
                          {"balanceAfter", moneyOfTiyn(Tiyn(balance))},
                          {"occurredAt", start.addSecs(i * 2400).toString(Qt::ISODate)}};
            if (i % 3 == 0)
                e.insert("createdByName", QStringLiteral("Кассир%1 Имя Отчество").arg(i % 40));
            if (i % 2 == 0) {
                e.insert("tillSessionId", QStringLiteral("ts-%1").arg(i / 20));
                e.insert("tillSessionNumber", 1000 + i / 20);
            }
            if (i % 11 == 0)
                e.insert("reason", QStringLiteral("Пересчёт при приёме кассы"));
            if (i % 13 == 0)
                e.insert("comment", QStringLiteral("Сверено со старшим кассиром смены"));
            out.append(e);
        }
        return QJsonObject{{"items", out}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"till.accept"}, [](FakeServer& server) {
        server.on("GET", kApi + "/till-custody/entries", FakeResponse::json(entries()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

const QJsonObject kRow{{"restaurantName", "Абая"},    {"userId", "u1"},        {"name", "Иванова Айгерим"},
                       {"accountId", "a1"},           {"accountName", "Касса"}, {"responsible", true},
                       {"amount", "1000.00"},         {"since", "2026-12-20T03:00:00Z"}};

std::map<std::string, double> gMs;

void card(benchmark::State& state, QSize size, const std::string& name) {
    BenchSignedIn& bench = signedIn();
    std::vector<double> open, scroll;
    long frames = 0;
    const auto once = [&](std::vector<double>& open, std::vector<double>& scroll, long& frames) {
        QWidget window;
        window.resize(size);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* shown = new CustodyCard(bench.controller(), CustodyCardParams{.row = kRow}, &window);
        shown->resize(size);
        shown->show();
        // One pass of the loop a wait: a pass bounded by time runs on for up to 50 ms after the
        // answer came, through the frame it paints and the idle work after it.
        while (!shown->entries())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        auto* area = shown->findChild<QScrollArea*>(QStringLiteral("custodyCardList"));
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
        open.push_back(msSince(start));
        while (area->verticalScrollBar()->maximum() == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll.push_back(msSince(scrolled));
    };
    // One untimed first: whichever side runs first in the process would also pay for growing
    // the heap that the later ones reuse.
    {
        std::vector<double> open, scroll;
        long frames = 0;
        once(open, scroll, frames);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (auto _ : state)
        once(open, scroll, frames);
    keepLeast(gMs, name + " open", median(open));
    keepLeast(gMs, name + " scroll", median(scroll));
    state.counters["open_ms"] = gMs[name + " open"];
    state.counters["scroll_ms"] = gMs[name + " scroll"];
}

// The same five texts a row as the card's table shows.
class Cells : public QAbstractTableModel {
public:
    std::vector<std::array<QString, 5>> rows;
    int rowCount(const QModelIndex& = {}) const override { return int(rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return rows[size_t(index.row())][size_t(index.column())];
    }
};

QJsonArray fetched(QNetworkAccessManager& net, const QString& url) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(url)));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    return all;
}

// The plain views' rows as tall as ours, so that a page holds as many.
constexpr int kTablePitch = 42;
constexpr int kStackPitch = 64;

void plain(benchmark::State& state, bool table, const std::string& name) {
    BenchSignedIn& bench = signedIn();
    QNetworkAccessManager net;
    std::vector<double> open, scroll;
    long frames = 0;
    const QString url = bench.server.url(kApi + "/till-custody/entries?accountId=a1&userId=u1");
    const auto once = [&](std::vector<double>& open, std::vector<double>& scroll, long& frames) {
        const auto start = std::chrono::steady_clock::now();
        const QJsonArray all = fetched(net, url);
        Cells cells;
        QStringListModel lines;
        std::unique_ptr<QAbstractItemView> view;
        if (table) {
            cells.rows.reserve(size_t(all.size()));
            for (auto it = all.end(); it != all.begin();) {
                const QJsonObject e = (--it)->toObject();
                cells.rows.push_back({e.value(u"occurredAt").toString(), e.value(u"kind").toString(),
                                      e.value(u"amount").toString(), e.value(u"balanceAfter").toString(),
                                      e.value(u"createdByName").toString()});
            }
            auto* tableView = new QTableView;
            tableView->setModel(&cells);
            tableView->verticalHeader()->setDefaultSectionSize(kTablePitch);
            tableView->verticalHeader()->hide();
            view.reset(tableView);
        } else {
            QStringList texts;
            texts.reserve(all.size());
            for (auto it = all.end(); it != all.begin();) {
                const QJsonObject e = (--it)->toObject();
                texts << e.value(u"kind").toString() + u"  " + e.value(u"amount").toString() + u'\n' +
                             e.value(u"occurredAt").toString() + u" · " + e.value(u"balanceAfter").toString();
            }
            lines.setStringList(texts);
            auto* list = new QListView;
            list->setModel(&lines);
            list->setUniformItemSizes(true);
            list->setGridSize(QSize(kNarrow.width() - 20, kStackPitch));
            view.reset(list);
        }
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->resize(table ? kWide : kNarrow);
        view->show();
        QCoreApplication::processEvents();
        benchPaintFrame(view.get());
        open.push_back(msSince(start));
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(view->verticalScrollBar(), view->viewport());
        scroll.push_back(msSince(scrolled));
    };
    {
        std::vector<double> open, scroll;
        long frames = 0;
        once(open, scroll, frames);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (auto _ : state)
        once(open, scroll, frames);
    keepLeast(gMs, name + " open", median(open));
    keepLeast(gMs, name + " scroll", median(scroll));
    state.counters["open_ms"] = gMs[name + " open"];
    state.counters["scroll_ms"] = gMs[name + " scroll"];
}

void BM_CardTable(benchmark::State& state) {
    card(state, kWide, "table");
}
void BM_PlainTable(benchmark::State& state) {
    plain(state, true, "plain table");
}
void BM_CardStacked(benchmark::State& state) {
    card(state, kNarrow, "stacked");
}
void BM_PlainList(benchmark::State& state) {
    plain(state, false, "plain list");
}
} // namespace

BENCHMARK(BM_CardTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardStacked)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainList)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("10,000 custody entries as a table, the answer to the first painted frame", gMs["table open"],
                     gMs["plain table open"], kBenchLimit);
        benchVerdict("10,000 custody entries as a table, scrolling end to end", gMs["table scroll"],
                     gMs["plain table scroll"], kBenchScrollLimit);
        benchVerdict("10,000 custody entries stacked, the answer to the first painted frame", gMs["stacked open"],
                     gMs["plain list open"], kBenchLimit);
        benchVerdict("10,000 custody entries stacked, scrolling end to end", gMs["stacked scroll"],
                     gMs["plain list scroll"], kBenchScrollLimit);
    });
}
