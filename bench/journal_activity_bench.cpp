// The journal's activity table for 300 people over 8 metrics, against a plain QTableView of the
// same numbers under the same titles with the total row, both loaded from the in-process fake
// server: from the request to the first painted frame, and scrolling end to end one page per
// repainted frame, the whole scroll timed.
#include "bench_run.h"
#include "fake_server.h"
#include "i18n/control/journal_texts.h"
#include "plain_view.h"
#include "state/control/journal_records.h"
#include "ui/journal/journal_activity.h"
#include "ui/reports/report_loader.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kPeople = 300;
constexpr int kMetrics = 8;
const QString kApi = QStringLiteral("/api/v1");
const QSize kSize(1280, 800);

QJsonObject answer() {
    static const QJsonObject all = [] {
        QJsonArray metrics;
        for (int m = 0; m < kMetrics; ++m)
            metrics.append(QJsonObject{{"code", QStringLiteral("m%1").arg(m)},
                                       {"name", QStringLiteral("Действие %1").arg(m)}});
        QJsonArray rows;
        for (int i = 0; i < kPeople; ++i) {
            QJsonObject counts;
            for (int m = 0; m < kMetrics; ++m)
                counts.insert(QStringLiteral("m%1").arg(m), (i * 7 + m * 3) % 11);
            rows.append(QJsonObject{{"actor", QJsonObject{{"id", QStringLiteral("u%1").arg(i)},
                                                          {"name", QStringLiteral("Сотрудник %1").arg(i)}}},
                                    {"counts", counts}});
        }
        return QJsonObject{{"metrics", metrics}, {"rows", rows}, {"totals", QJsonObject{}}};
    }();
    return all;
}

BenchSignedIn& signedIn() {
    static auto* made = new BenchSignedIn({"journal.orders.view"}, [](FakeServer& server) {
        server.on("GET", kApi + "/journal/activity", FakeResponse::json(answer()));
    });
    return *made;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return since(start) * 1000;
}

std::map<std::string, double> gMs;
// The row pitch of the activity table, read from ours (which runs first).
int gPitch = 0;

void oursPass(BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    const auto start = std::chrono::steady_clock::now();
    Activity tab(bench.controller(), {});
    tab.resize(kSize);
    tab.show();
    while (!tab.loader()->data())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    benchPaintFrame(&tab);
    f.open.push_back(msSince(start));
    // The page's own scroll area, the one above the table.
    QWidget* up = tab.findChild<QWidget*>(QStringLiteral("activityTable"));
    if (auto* table = qobject_cast<TabroTable*>(up))
        gPitch = table->linePitch();
    while (up && !qobject_cast<QScrollArea*>(up))
        up = up->parentWidget();
    auto* area = qobject_cast<QScrollArea*>(up);
    if (!area || area->verticalScrollBar()->maximum() <= 0)
        std::abort(); // the table is not laid out in its page
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
    f.scroll.push_back(msSince(scrolled));
}

// The same table, read from the same server: a person's name and their whole counts under the
// table's column titles (the metrics' names), the total row last, at the table's row pitch.
void plainPass(QNetworkAccessManager& net, BenchPasses& f) {
    BenchSignedIn& bench = signedIn();
    const JournalTexts& t = appStrings().journal();
    const QUrl url(bench.server.url(kApi + "/journal/activity"));
    const auto start = std::chrono::steady_clock::now();
    const JournalActivity data = JournalActivity::fromJson(benchPlainFetch(net, url).object());
    QStringList headers{t.colEmployee()};
    for (const JournalCode& metric : data.metrics)
        headers << metric.name;
    std::vector<QStringList> rows;
    rows.reserve(size_t(data.rows.size()) + 1);
    for (const JournalActivityRow& row : data.rows) {
        QStringList cells{row.actor.name};
        for (const JournalCode& metric : data.metrics)
            cells << QString::number(row.count(metric.code).whole);
        rows.push_back(cells);
    }
    QStringList total{t.activityTotal()};
    for (const JournalCode& metric : data.metrics)
        total << QString::number(data.totals.value(metric.code).whole);
    rows.push_back(total);
    BenchPlainView plain({.headers = headers, .rowHeight = gPitch, .size = kSize});
    plain.setRows(rows);
    plain.paint();
    f.open.push_back(msSince(start));
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(plain.scrollBar(), plain.painted());
    f.scroll.push_back(msSince(scrolled));
}

// The activity table and the plain table a pass each in turn.
void BM_InTurn(benchmark::State& state) {
    QNetworkAccessManager net;
    BenchPasses ours, plain;
    benchInTurn(
        state, [&] { oursPass(ours); }, [&] { plainPass(net, plain); });
    keepLeast(gMs, "ours open", median(ours.open));
    keepLeast(gMs, "ours scroll", median(ours.scroll));
    keepLeast(gMs, "plain open", median(plain.open));
    keepLeast(gMs, "plain scroll", median(plain.scroll));
    state.counters["open_ms"] = gMs["ours open"];
    state.counters["scroll_ms"] = gMs["ours scroll"];
    state.counters["frames"] = ours.framesPerPass();
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("the activity of 300 people over 8 metrics, the answer to the first painted frame",
                     gMs["ours open"], gMs["plain open"], kBenchLimit);
        benchVerdict("the activity of 300 people over 8 metrics, scrolling end to end", gMs["ours scroll"],
                     gMs["plain scroll"], kBenchScrollLimit);
    });
}
