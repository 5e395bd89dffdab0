// The journal's events feed holding 5,000 entries loaded as 50 pages of 100 by cursor, in the
// wide table and in the tiles, against a plain QTableView over a QSortFilterProxyModel and a
// plain QListView over the same rows, all fed by the in-process fake server: the last page's
// answer (the 50th "Показать ещё", 100 rows appended to 4,900) to the first painted frame, and
// scrolling end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/journal/journal_screen.h"
#include "ui/reports/report_page.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
constexpr int kPages = 50;
constexpr int kPageSize = 100;
const QString kApi = QStringLiteral("/api/v1");

QJsonObject pageOf(int index) {
    static std::vector<QJsonObject> pages = [] {
        std::vector<QJsonObject> out;
        const char* const results[] = {"SUCCESS", "SUCCESS", "REJECTED", "ERROR"};
        for (int p = 0; p < kPages; ++p) {
            QJsonArray items;
            for (int j = 0; j < kPageSize; ++j) {
                const int i = p * kPageSize + j;
                QJsonObject e{
                    {"id", QStringLiteral("e%1").arg(i)},
                    {"source", "audit"},
                    {"date", QStringLiteral("%1.12.2026").arg(28 - i % 28, 2, 10, QLatin1Char('0'))},
                    {"time", QStringLiteral("%1:%2").arg(8 + i % 12).arg(i % 60, 2, 10, QLatin1Char('0'))},
                    {"actor", QJsonObject{{"id", QStringLiteral("u%1").arg(i % 40)},
                                          {"name", QStringLiteral("Кассир%1 Имя").arg(i % 40)}}},
                    {"roles", QJsonArray{"Кассир"}},
                    {"restaurant", QJsonObject{{"name", "Абая"}}},
                    {"section", QJsonObject{{"code", "ORDERS"}, {"name", "Заказы"}}},
                    {"eventType", QJsonObject{{"code", "order.pay"}, {"name", "Оплата заказа"}}},
                    {"result", QJsonObject{{"code", results[i % 4]}, {"name", "Итог"}}},
                    {"origin", QJsonObject{{"code", "POS"}, {"name", "Касса"}}},
                    {"object",
                     QJsonObject{{"type", "order"}, {"name", "Заказ"}, {"number", QString::number(i)}}},
                    {"description",
                     QStringLiteral("Заказ № %1 оплачен картой на кассе у окна выдачи").arg(i)}};
                if (i % 5 == 0)
                    e.insert("importance", QJsonObject{{"code", "HIGH"}, {"name", "Высокая"}});
                items.append(e);
            }
            out.push_back(
                QJsonObject{{"items", items},
                            {"nextCursor", p + 1 < kPages ? QJsonValue(QStringLiteral("p%1").arg(p + 1))
                                                          : QJsonValue(QJsonValue::Null)}});
        }
        return out;
    }();
    return pages[size_t(index)];
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"journal.orders.view"}, [](FakeServer& server) {
        server.setKeepLog(false);
        server.on("GET", kApi + "/journal", [](const FakeRequest& request) {
            const QString cursor = request.query.queryItemValue(QStringLiteral("cursor"));
            return FakeResponse::json(pageOf(cursor.isEmpty() ? 0 : cursor.mid(1).toInt()));
        });
        server.on("GET", kApi + "/journal/views", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gMs;

// A side's passes: a page appended, and a scroll's time per frame.
struct Passes {
    std::vector<double> append;
    std::vector<double> scroll;
};

void feedPass(bool wide, Passes& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* shown = new JournalFeed(bench.controller(), JournalWords{}, nullptr);
    layout->addWidget(shown);
    window.resize(wide ? QSize(1280, 800) : QSize(560, 800));
    window.show();
    benchWaitFor([shown] { return !shown->loading(); });
    while (shown->items().size() < (kPages - 1) * kPageSize) {
        shown->_more();
        benchWaitFor([shown] { return !shown->loading(); });
    }
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    shown->_more();
    benchWaitFor([shown] { return !shown->loading(); });
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.append.push_back(msSince(start));
    auto* area = shown->findChild<ReportPage*>()->scrollArea();
    const auto scrolled = std::chrono::steady_clock::now();
    const int frames = scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled) / std::max(1, frames));
}

QList<QStandardItem*> plainRow(const QJsonObject& e, bool wide) {
    const QString when = e.value(u"date").toString() + u' ' + e.value(u"time").toString();
    const QString who = e.value(u"actor").toObject().value(u"name").toString();
    if (!wide)
        return {new QStandardItem(when + u'\n' + e.value(u"description").toString() + u'\n' + who)};
    return {new QStandardItem(when),
            new QStandardItem(who),
            new QStandardItem(e.value(u"restaurant").toObject().value(u"name").toString()),
            new QStandardItem(e.value(u"section").toObject().value(u"name").toString()),
            new QStandardItem(e.value(u"description").toString()),
            new QStandardItem(e.value(u"object").toObject().value(u"number").toString()),
            new QStandardItem(e.value(u"result").toObject().value(u"name").toString())};
}

void plainPass(bool wide, QNetworkAccessManager& net, Passes& f) {
    BenchSignedIn& bench = signedIn();
    const auto fetch = [&](int page) {
        QUrl url(bench.server.url(kApi + "/journal"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("limit"), QString::number(kPageSize));
        if (page > 0)
            query.addQueryItem(QStringLiteral("cursor"), QStringLiteral("p%1").arg(page));
        url.setQuery(query);
        QNetworkReply* reply = net.get(QNetworkRequest(url));
        benchWaitFor([reply] { return reply->isFinished(); });
        const QJsonArray items = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
        reply->deleteLater();
        return items;
    };
    QStandardItemModel model;
    for (int p = 0; p < kPages - 1; ++p)
        for (const QJsonValue& value : fetch(p))
            model.appendRow(plainRow(value.toObject(), wide));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    std::unique_ptr<QAbstractItemView> view;
    if (wide) {
        auto* table = new QTableView;
        table->setModel(&proxy);
        table->verticalHeader()->setDefaultSectionSize(46);
        table->resize(1280, 800);
        view.reset(table);
    } else {
        auto* list = new QListView;
        list->setModel(&model);
        list->setUniformItemSizes(true);
        list->setGridSize(QSize(520, 96));
        list->resize(560, 800);
        view.reset(list);
    }
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->show();
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    for (const QJsonValue& value : fetch(kPages - 1))
        model.appendRow(plainRow(value.toObject(), wide));
    QCoreApplication::processEvents();
    benchPaintFrame(view.get());
    f.append.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    const int frames = scrollEndToEnd(view->verticalScrollBar(), view->viewport());
    f.scroll.push_back(msSince(scrolled) / std::max(1, frames));
}

// The feed and the plain view a pass each in turn.
void inTurn(benchmark::State& state, bool wide) {
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { feedPass(wide, ours); }, [&] { plainPass(wide, net, plain); });
    const std::string name = wide ? "table" : "tiles";
    const std::string plainName = wide ? "plain table" : "plain list";
    keepLeast(gMs, name + " append", median(ours.append));
    keepLeast(gMs, name + " scroll", median(ours.scroll));
    keepLeast(gMs, plainName + " append", median(plain.append));
    keepLeast(gMs, plainName + " scroll", median(plain.scroll));
    state.counters["append_ms"] = gMs[name + " append"];
    state.counters["scroll_ms_per_frame"] = gMs[name + " scroll"];
}

void BM_Table(benchmark::State& state) {
    inTurn(state, true);
}
void BM_Tiles(benchmark::State& state) {
    inTurn(state, false);
}
} // namespace

BENCHMARK(BM_Table)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Tiles)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict(
            "journal feed of 5,000 entries, wide table: 100 rows appended, the answer to the painted frame",
            gMs["table append"], gMs["plain table append"], kBenchLimit);
        benchVerdict("journal feed of 5,000 entries, wide table: scrolling end to end", gMs["table scroll"],
                     gMs["plain table scroll"], kBenchScrollLimit);
        benchVerdict("journal feed of 5,000 entries, tiles: 100 rows appended, the answer to the painted frame",
                     gMs["tiles append"], gMs["plain list append"], kBenchLimit);
        benchVerdict("journal feed of 5,000 entries, tiles: scrolling end to end", gMs["tiles scroll"],
                     gMs["plain list scroll"], kBenchScrollLimit);
    });
}
