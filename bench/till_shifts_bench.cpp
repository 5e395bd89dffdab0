// The till shifts page's grouped list with 5,000 shifts of a network month (30 business days,
// four branches in two zones), against a plain QListView of the same rows' texts, both loaded
// from the in-process fake server: from the request to the first painted frame (the page groups
// the days, sorts their shifts and makes every row's texts; the plain list gets the same answer,
// fills and paints), and scrolling the list end to end one page per repainted frame.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/finance/till/till_reports_screen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QStringListModel>

namespace {
constexpr int kCount = 5000;
const QString kApi = QStringLiteral("/api/v1");
const char* const kStatuses[] = {"CLOSED", "NEEDS_REVIEW", "CASH_ACCEPTED", "ACCEPTED", "OPEN"};
const char* const kBranches[] = {"r1", "r2", "r3", "r4"};
// Narrow, so that the list has the page and no report opens beside it.
const QSize kSize(900, 800);

QJsonObject shifts() {
    static const QJsonObject all = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 12, 1), QTime(3, 0), Qt::UTC);
        for (int i = 0; i < kCount; ++i) {
            const int day = i % 30;
            const QDateTime opened = start.addDays(day).addSecs((i / 30) % 40 * 900);
            QJsonObject s{{"id", QStringLiteral("ts-%1").arg(i)},
                          {"number", 1000 + i},
                          {"status", kStatuses[i % 5]},
                          {"restaurantId", kBranches[i % 4]},
                          {"businessDate", opened.date().toString(Qt::ISODate)},
                          {"openedAt", opened.toString(Qt::ISODate)},
                          {"cashierName", QStringLiteral("Кассир%1 Имя Отчество").arg(i % 60)}};
            if (i % 5 != 4)
                s.insert("closedAt", opened.addSecs(11 * 3600).toString(Qt::ISODate));
            if (i % 3)
                s.insert("report", QJsonObject{{"salesNet", QStringLiteral("%1.50").arg(40000 + i)}});
            out.append(s);
        }
        return QJsonObject{{"items", out}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"till.accept"}, [](FakeServer& server) {
        server.on("GET", kApi + "/restaurants",
                  FakeResponse::json(QJsonObject{{"items", QJsonArray{
                      QJsonObject{{"id", "r1"}, {"name", "Абая"}, {"timezone", "Asia/Almaty"}},
                      QJsonObject{{"id", "r2"}, {"name", "Достык"}, {"timezone", "Asia/Almaty"}},
                      QJsonObject{{"id", "r3"}, {"name", "Мангилик Ел"}, {"timezone", "Asia/Aqtobe"}},
                      QJsonObject{{"id", "r4"}, {"name", "Шымкент"}, {"timezone", "Asia/Almaty"}}}}}));
        server.on("GET", kApi + "/till-sessions", FakeResponse::json(shifts()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

void pagePass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    QWidget window;
    window.resize(kSize);
    window.show();
    const auto start = std::chrono::steady_clock::now();
    auto* page = new TillReportsScreen(bench.controller(), TillReportsMode::report, &window);
    page->resize(kSize);
    page->show();
    while (!page->shifts())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    auto* area = page->findChild<QScrollArea*>(QStringLiteral("tillMasterScroll"));
    QCoreApplication::processEvents();
    benchPaintFrame(&window);
    f.open.push_back(msSince(start));
    // The scroll bar follows the rows once the scroll area's own layout has run.
    while (area->verticalScrollBar()->maximum() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
    benchmark::DoNotOptimize(area->verticalScrollBar()->maximum());
}

// The plain list reads the same answer from the same server, so both pay for the transfer.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(bench.server.url(kApi + "/till-sessions"))));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray all = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    QStringList lines;
    lines.reserve(all.size());
    for (const QJsonValue& item : all) {
        const QJsonObject s = item.toObject();
        lines << QStringLiteral("Смена № ") + QString::number(s.value(u"number").toInt()) + u'\n' +
                     s.value(u"openedAt").toString().mid(11, 5) + u" · " + s.value(u"cashierName").toString();
    }
    QStringListModel model(lines);
    QListView list;
    list.setModel(&model);
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list.resize(kSize);
    list.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&list);
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    scrollEndToEnd(list.verticalScrollBar(), list.viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The page and the plain list a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { pagePass(ours); }, [&] { plainPass(net, plain); });
    benchKeepPasses(state, gOpen, gScroll, "page", ours, "plain", plain);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("5,000 till shifts, the answer to the first painted frame", gOpen["page"], gOpen["plain"],
                     kBenchLimit);
        benchVerdict("5,000 till shifts, scrolling end to end", gScroll["page"], gScroll["plain"], kBenchScrollLimit);
    });
}
