// The journal's activity table for 300 people over 8 metrics, against a plain QTableView of the
// same numbers, both loaded from the in-process fake server: from the request to the first
// painted frame, and scrolling end to end one page per repainted frame, the whole scroll timed.
#include "bench_run.h"
#include "fake_server.h"
#include "ui/journal/journal_activity.h"
#include "ui/reports/report_loader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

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

void ours(benchmark::State& state) {
    BenchSignedIn& bench = signedIn();
    double open = 0;
    double scroll = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Activity tab(bench.controller(), {});
        tab.resize(kSize);
        tab.show();
        while (!tab.loader()->data())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        benchPaintFrame(&tab);
        open += msSince(start);
        // The page's own scroll area, the one above the table.
        QWidget* up = tab.findChild<QWidget*>(QStringLiteral("activityTable"));
        while (up && !qobject_cast<QScrollArea*>(up))
            up = up->parentWidget();
        auto* area = qobject_cast<QScrollArea*>(up);
        if (!area || area->verticalScrollBar()->maximum() <= 0)
            std::abort(); // the table is not laid out in its page
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll += msSince(scrolled);
    }
    keepLeast(gMs, "ours open", open / double(state.iterations()));
    keepLeast(gMs, "ours scroll", scroll / double(state.iterations()));
    state.counters["open_ms"] = gMs["ours open"];
    state.counters["scroll_ms"] = gMs["ours scroll"];
    state.counters["frames"] = double(frames) / double(state.iterations());
}

void plain(benchmark::State& state) {
    BenchSignedIn& bench = signedIn();
    QNetworkAccessManager net;
    double open = 0;
    double scroll = 0;
    long frames = 0;
    const QString url = bench.server.url(kApi + "/journal/activity");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QNetworkReply* reply = net.get(QNetworkRequest(QUrl(url)));
        while (!reply->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        const QJsonObject all = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        const QJsonArray metrics = all.value(u"metrics").toArray();
        const QJsonArray rows = all.value(u"rows").toArray();
        QStandardItemModel model(int(rows.size()), int(metrics.size()) + 1);
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonObject row = rows[r].toObject();
            model.setItem(r, 0, new QStandardItem(row.value(u"actor").toObject().value(u"name").toString()));
            const QJsonObject counts = row.value(u"counts").toObject();
            for (int m = 0; m < metrics.size(); ++m)
                model.setItem(r, m + 1,
                              new QStandardItem(QString::number(
                                  counts.value(metrics[m].toObject().value(u"code").toString()).toInt())));
        }
        QTableView table;
        table.setModel(&model);
        table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        table.resize(kSize);
        table.show();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        benchPaintFrame(&table);
        open += msSince(start);
        const auto scrolled = std::chrono::steady_clock::now();
        frames += scrollEndToEnd(table.verticalScrollBar(), table.viewport());
        scroll += msSince(scrolled);
    }
    keepLeast(gMs, "plain open", open / double(state.iterations()));
    keepLeast(gMs, "plain scroll", scroll / double(state.iterations()));
    state.counters["open_ms"] = gMs["plain open"];
    state.counters["scroll_ms"] = gMs["plain scroll"];
    state.counters["frames"] = double(frames) / double(state.iterations());
}

void BM_ActivityTable(benchmark::State& state) {
    ours(state);
}
void BM_PlainTable(benchmark::State& state) {
    plain(state);
}
} // namespace

BENCHMARK(BM_ActivityTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainTable)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("the activity of 300 people over 8 metrics, the answer to the first painted frame",
                     gMs["ours open"], gMs["plain open"], kBenchLimit);
        benchVerdict("the activity of 300 people over 8 metrics, scrolling end to end", gMs["ours scroll"],
                     gMs["plain scroll"], kBenchScrollLimit);
    });
}
