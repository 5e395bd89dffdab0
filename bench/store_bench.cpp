// The offline stock queue's cost at 1,000 queued presses, on disk: adding a press and removing
// one (goal: each well under 5 ms), beside the same number of plain QSettings writes of one
// key; and one send pass of 1,000 presses against the in-process fake server.
#include "api/core_api.h"
#include "api/uuid.h"
#include "bench_run.h"
#include "fake_server.h"
#include "state/stock/stock_queue.h"
#include "store/settings_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {
constexpr int queued = 1000;
// Adds per iteration, and as many removals. main() divides by it to get the cost of one change.
constexpr int changes = 1000;
const QString base = QStringLiteral("/api/v1");

// Points to the server that lives in main(), and is set there before the benchmarks run.
FakeServer* gServer = nullptr;
// Seconds by name, one entry an iteration. "add" and "remove" each hold the sum of 1,000 changes,
// not a single one.
std::map<std::string, std::vector<double>> gSeconds;

// About the size of a real receipt kept offline.
StockPress pressOf(int i, bool refused) {
    StockPress press;
    press.id = uuidV7();
    press.kind = QStringLiteral("create");
    press.at = QStringLiteral("2026-03-01T10:00:00Z");
    press.key = uuidV7();
    press.first =
        QJsonObject{{QStringLiteral("warehouseId"), QStringLiteral("w-1")},
                    {QStringLiteral("type"), QStringLiteral("RECEIPT")},
                    {QStringLiteral("comment"), QStringLiteral("Поставка %1").arg(i)},
                    {QStringLiteral("lines"), QJsonArray{QJsonObject{{QStringLiteral("itemId"), "i-1"},
                                                                     {QStringLiteral("qty"), "12.5"},
                                                                     {QStringLiteral("price"), "480.00"}}}}};
    // The body is a copy, so adding the time to it leaves first without occurredAt.
    press.body = press.first;
    press.body.insert(QStringLiteral("occurredAt"), press.at);
    if (refused)
        press.refusal = QStringLiteral("Склад закрыт");
    return press;
}

// The members depend on their order: the store needs the folder's path and the queue needs the
// store. Destruction runs the other way, so the folder goes last.
struct Queue {
    QTemporaryDir folder;
    std::shared_ptr<PrefsStore> store =
        std::make_shared<PrefsStore>(folder.filePath(QStringLiteral("prefs.ini")));
    StockQueue queue{store};

    Queue(CoreApi* api, bool refused) {
        // Set before signing in and before the first press, so the hour applies throughout the
        // run.
        queue.retry = std::chrono::hours(1);
        run(queue.signedIn(QStringLiteral("u1"), api));
        for (int i = 0; i < queued; ++i)
            run(queue.add(pressOf(i, refused)));
    }
};

// The library takes its iteration time from here, so each iteration must call this once.
void record(benchmark::State& state, const char* name, double seconds) {
    gSeconds[name].push_back(seconds);
    state.SetIterationTime(seconds);
}

// Refused presses, so that a dismissal removes them: an add and a removal each time, the queue
// staying at 1,000.
void BM_QueueAddAndRemoveAt1000(benchmark::State& state) {
    Queue q(nullptr, true);
    for (auto _ : state) {
        double adding = 0;
        double removing = 0;
        for (int i = 0; i < changes; ++i) {
            // Made before the clock starts, so the cost of its ids and JSON isn't counted as
            // adding.
            const StockPress press = pressOf(i, true);
            auto start = std::chrono::steady_clock::now();
            run(q.queue.add(press));
            adding += since(start);
            start = std::chrono::steady_clock::now();
            run(q.queue.dismiss(press.id));
            removing += since(start);
        }
        // Each add is paired with a removal, so any other size means the figures were taken on a
        // queue of the wrong length.
        if (q.queue.presses().size() != queued)
            state.SkipWithError("the queue lost or kept a press");
        gSeconds["add"].push_back(adding);
        gSeconds["remove"].push_back(removing);
        record(state, "queue", adding + removing);
    }
}

void BM_QSettingsWritesOfOneKey(benchmark::State& state) {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("plain.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("coreUrl"), QStringLiteral("https://core.example/api/v1"));
    settings.sync();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Two writes for each add and removal pair, 2,000 in all, so the iteration does as many
        // changes as the queue's.
        for (int i = 0; i < 2 * changes; ++i) {
            settings.setValue(QStringLiteral("counter"), QString::number(i));
            // Without this the value would stay in memory for the time being, and the loop
            // wouldn't measure writing to disk.
            settings.sync();
        }
        record(state, "qsettings", since(start));
    }
}

void BM_QueueSendPassOf1000(benchmark::State& state) {
    CoreApi api(gServer->url(base));
    api.accept(QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("a")},
                           {QStringLiteral("refreshToken"), QStringLiteral("r")}});
    for (auto _ : state) {
        state.PauseTiming();
        // A pass empties the queue, so each iteration needs a new one filled with 1,000 presses.
        Queue q(&api, false); // signing in sent nothing: the presses came after it
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run(q.queue.flush().wait());
        const double took = since(start);
        if (!q.queue.presses().isEmpty())
            state.SkipWithError("presses were left");
        record(state, "pass", took);
    }
}

} // namespace

// Manual time makes the library report the seconds given to record(), which leaves the setup
// between the clocks out.
BENCHMARK(BM_QueueAddAndRemoveAt1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QSettingsWritesOfOneKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QueueSendPassOf1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FakeServer server;
    server.setKeepLog(false);
    if (!server.listen())
        return 1;
    // The path starts with the same base as the address CoreApi gets, so the sent presses meet
    // this answer. It must be in place before the send pass runs.
    server.on("POST", base + QStringLiteral("/stock-documents"),
              FakeResponse::json(QJsonObject{{QStringLiteral("id"), QStringLiteral("doc-1")}}, 201));
    gServer = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The sum of an iteration over its changes, in milliseconds: 0.8 s for 1,000 adds is 0.8 ms
    // each. The plain figure is divided by 2,000, the number of its writes.
    const double add = median(gSeconds["add"]) / changes * 1e3;
    const double remove = median(gSeconds["remove"]) / changes * 1e3;
    const double plain = median(gSeconds["qsettings"]) / (2 * changes) * 1e3;
    // Guards the division below. The ratio sets an add and a removal against two plain writes: 1.2
    // ms and 0.8 ms against 0.5 ms gives 2.00.
    if (plain > 0)
        std::printf(
            "Stock queue at %d queued, median per change: add %.3f ms, removal %.3f ms (goal: well under "
            "5 ms); plain QSettings write of one key %.3f ms; queue / QSettings = %.2f\n",
            queued, add, remove, plain, (add + remove) / (2 * plain));
    // Held to its goal rather than to a plain view: the mean of an add and a removal against 5 ms.
    if (add > 0)
        benchVerdict("stock queue change at " + std::to_string(queued) + " queued / 5 ms goal", (add + remove) / 2,
                     5.0, kBenchBudgetLimit);
    // A whole pass in seconds, so it is divided by the queue's length: 3 s would be 3 ms a press.
    const double pass = median(gSeconds["pass"]);
    if (pass > 0)
        std::printf("Send pass of %d presses: %.3f s, %.3f ms a press\n", queued, pass, pass / queued * 1e3);
    benchKeepVerdicts(argv[0]);
    return 0;
}
