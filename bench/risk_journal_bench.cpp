// The risky operations journal with 20,000 events, against a plain QTableView over a
// QSortFilterProxyModel of the same texts, both read from the in-process fake server: from the
// request to the first painted frame, an employee picked (the journal asks the server again, the
// plain view filters its proxy) to its painted frame, and scrolling end to end one page per
// frame. Goal: at most 1.5 times the plain view, and 1.0 for scrolling.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/risk_reports.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int kEvents = 20000;
// Events go round the people in turn, so each has 20,000 / 20 = 1,000 of them, and a pick cuts the
// journal to that many.
constexpr int kPeople = 20;
const QString kApi = QStringLiteral("/api/v1");
const QString kPath = kApi + QStringLiteral("/control/risk-events");
// Both sides take this size, so that they paint the same area.
const QSize kSize(1280, 800);
const QStringList kKinds{QStringLiteral("CANCEL"), QStringLiteral("DISCOUNT"), QStringLiteral("REFUND"),
                         QStringLiteral("CASH_OUT"), QStringLiteral("FOREIGN_PIN")};

// Gives the events of one person, or all of them for nullopt. The skipped ones still use up their
// number, so an event has the same id and texts in both answers: person 1 gets e1, e21, e41 and so
// on.
QJsonArray events(std::optional<int> person) {
    QJsonArray out;
    for (int i = 0; i < kEvents; ++i) {
        if (person && i % kPeople != *person)
            continue;
        // Event 21 belongs to u1 at 21:21, with kind DISCOUNT (21 % 5 = 1), order number 1021 and
        // amount "121.50".
        QJsonObject e{{"id", QStringLiteral("e%1").arg(i)},
                      {"kind", kKinds[i % kKinds.size()]},
                      {"occurredAt", QStringLiteral("2025-03-04T%1:%2:00Z")
                                         .arg(i % 24, 2, 10, QChar(u'0'))
                                         .arg(i % 60, 2, 10, QChar(u'0'))},
                      {"userId", QStringLiteral("u%1").arg(i % kPeople)},
                      {"userName", QStringLiteral("Сотрудник номер %1").arg(i % kPeople)},
                      {"restaurantName", QStringLiteral("Абая 52")},
                      {"reason", QStringLiteral("Причина операции %1").arg(i % 37)},
                      {"orderId", QStringLiteral("o%1").arg(i)},
                      {"orderNumber", 1000 + i},
                      {"amount", QStringLiteral("%1.50").arg(100 + i % 9000)}};
        // One event in three names an approver; the others lack the key, which the plain side
        // reads as an empty cell.
        if (i % 3 == 0)
            e.insert("approvedByName", QStringLiteral("Администратор %1").arg(i % 5));
        out.append(e);
    }
    return out;
}

// Both answers are made once, on the first call, and kept in an object that is never deleted. The
// second answers the journal's request for u1, so the employee picked in oursPass has to be the
// one named here.
BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"risk.view"}, [](FakeServer& server) {
        server.on("GET", kPath, FakeResponse::json(QJsonObject{{"items", events(std::nullopt)}}));
        server.on("GET", kPath + QStringLiteral("?userId=u1"),
                  FakeResponse::json(QJsonObject{{"items", events(1)}}));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

// Milliseconds under a side and a step, such as "ours open" or "plain pick"; BM_InTurn fills it
// and main() reads it.
std::map<std::string, double> gMs;

// Sleeps between events until the loader holds data, then handles what is still queued, so that
// the paint that follows shows the loaded rows.
void waitLoaded(const RiskJournalReport& journal) {
    while (!journal.loader()->data())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// Takes the first scroll area found below the journal. The callers use the result without a test,
// so one has to exist by then.
QScrollArea* pageScroll(QWidget* journal) {
    return journal->findChild<QScrollArea*>();
}

// A side's passes, each also timing a pick.
struct Passes : BenchPasses {
    // Milliseconds, one value per pass, next to the open and scroll times of the base.
    std::vector<double> pick;
};

// One pass over a new journal: open, scroll, pick. Scrolling comes before the pick because the
// pick leaves 1,000 events of the 20,000.
void oursPass(Passes& f) {
    // Fetched before the clock starts, so the first pass does not pay for making the server and
    // its answers.
    BenchSignedIn& bench = signedIn();
    const auto start = std::chrono::steady_clock::now();
    RiskJournalReport journal(bench.controller());
    journal.resize(kSize);
    journal.show();
    waitLoaded(journal);
    benchPaintFrame(&journal);
    f.open.push_back(msSince(start));

    // Stands between the two timings, so what it takes counts for neither.
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(pageScroll(&journal)->verticalScrollBar(), pageScroll(&journal)->viewport());
    f.scroll.push_back(msSince(scrolled));

    const auto picked = std::chrono::steady_clock::now();
    journal.chooseEmployee(QStringLiteral("u1"));
    waitLoaded(journal);
    benchPaintFrame(&journal);
    f.pick.push_back(msSince(picked));
    // Objects given to deleteLater are not freed by processEvents alone. Sending these events here
    // frees them at the end of the pass, outside its timings, instead of letting them pile up over
    // the passes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same three steps in the same order as oursPass. The network manager comes from the caller
// and serves all passes, so making it is not timed.
void plainPass(QNetworkAccessManager& net, Passes& f) {
    BenchSignedIn& bench = signedIn();
    const QString url = bench.server.url(kPath);
    const auto start = std::chrono::steady_clock::now();
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(url)));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // A missing or broken answer gives an empty array, and so a table with no rows.
    const QJsonArray items = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    // Seven columns are shown; the eighth holds the user id for the filter.
    QStandardItemModel model(int(items.size()), 8);
    for (int r = 0; r < items.size(); ++r) {
        const QJsonObject e = items[r].toObject();
        // The order sets the column numbers: userId must stay at index 7, which the filter and the
        // hidden column both name.
        const QStringList cells{
            e.value(u"occurredAt").toString(),     e.value(u"restaurantName").toString(),
            e.value(u"userName").toString(),       e.value(u"kind").toString(),
            e.value(u"approvedByName").toString(), QString::number(e.value(u"orderNumber").toInteger()),
            e.value(u"amount").toString(),         e.value(u"userId").toString()};
        for (int c = 0; c < cells.size(); ++c)
            model.setItem(r, c, new QStandardItem(cells[c]));
    }
    // Model, proxy and table are declared in this order so that they go in reverse: neither the
    // table nor the proxy owns what it reads from.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(7);
    QTableView table;
    table.setModel(&proxy);
    // Hiding affects only the view; the proxy still reads this column when it filters.
    table.setColumnHidden(7, true);
    table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.resize(kSize);
    table.show();
    QCoreApplication::processEvents();
    benchPaintFrame(&table);
    f.open.push_back(msSince(start));

    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(table.verticalScrollBar(), table.viewport());
    f.scroll.push_back(msSince(scrolled));

    const auto picked = std::chrono::steady_clock::now();
    // The pattern is anchored because a bare "u1" would also match u10 to u19, leaving 11,000 rows
    // instead of the 1,000 the journal gets for the same pick.
    proxy.setFilterRegularExpression(
        QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral("u1"))));
    QCoreApplication::processEvents();
    benchPaintFrame(&table);
    f.pick.push_back(msSince(picked));
}

// The journal and the plain table a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    Passes ours, plain;
    benchInTurn(
        state, [&] { oursPass(ours); }, [&] { plainPass(net, plain); });
    // Goes over both sides by pointer, so the lists of times are not copied, and joins the side's
    // label to the step to make the name main() looks up.
    for (const auto& [side, passes] : {std::pair{"ours", &ours}, std::pair{"plain", &plain}}) {
        keepLeast(gMs, std::string(side) + " open", median(passes->open));
        keepLeast(gMs, std::string(side) + " pick", median(passes->pick));
        keepLeast(gMs, std::string(side) + " scroll", median(passes->scroll));
    }
    // Only the journal's own figures go into the benchmark's counters; the plain ones are used in
    // the verdicts.
    state.counters["open_ms"] = gMs["ours open"];
    state.counters["pick_ms"] = gMs["ours pick"];
    state.counters["scroll_ms"] = gMs["ours scroll"];
}
} // namespace

// An iteration holds full passes with 20,000 rows on either side, so the count is fixed at two
// instead of being left to the library.
BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        // Opening and picking share one limit, and scrolling has its own.
        benchVerdict("the risk journal of 20,000 events, the answer to the first painted frame",
                     gMs["ours open"], gMs["plain open"], kBenchLimit);
        benchVerdict("the risk journal of 20,000 events, an employee picked to its painted frame",
                     gMs["ours pick"], gMs["plain pick"], kBenchLimit);
        benchVerdict("the risk journal of 20,000 events, scrolling end to end", gMs["ours scroll"],
                     gMs["plain scroll"], kBenchScrollLimit);
    });
}
