// The server client's own cost against a bare QNetworkAccessManager, both over the in-process
// fake server:
// - 2,000 sequential GETs of a small JSON object (goal: at most 1.2 times the bare client);
// - 500 named exactly-once POSTs in a row, each opening, sending and closing its name with the
//   keys stored on disk, beside 500 bare POSTs of the same bodies (goal: at most 1.5 times);
// - 16 GETs at once, 150 rounds (goal: at most 1.1 times).
// Prints the median of each pair's ratio.
#include "api/core_api.h"
#include "bench_run.h"
#include "fake_server.h"
#include "reply_finished.h"
#include "store/settings_store.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {
// The label texts passed to ratio in main spell these counts out, so a count changed here has to
// be changed there too. The parallel pair makes 16 x 150 = 2,400 requests a side in one iteration.
constexpr int getCount = 2000;
constexpr int postCount = 500;
constexpr int parallel = 16;
constexpr int parallelRounds = 150;
// CoreApi gets this prefix once, in its address, and then takes paths relative to it. The bare
// client and the server's routes need the prefix and the path joined.
const QString base = QStringLiteral("/api/v1");
const QString itemPath = QStringLiteral("/items/1");
const QString orderPath = QStringLiteral("/cash-orders");

// Points at the server on main's stack. It is set once the routes are in place and before the
// benchmarks run, since a benchmark function is handed nothing but its state.
FakeServer* gServer = nullptr;
// Seconds of each counted run, under the names given to pair. ratio looks the same strings up
// again, so both places must spell them alike.
std::map<std::string, std::vector<double>> gSeconds;
std::map<std::string, std::vector<double>> gRatios; // of each iteration's pair

// The body depends on i alone, so both sides post the same 500 bodies.
QJsonObject orderBody(int i) {
    return QJsonObject{{QStringLiteral("sum"), QStringLiteral("100.00")},
                       {QStringLiteral("comment"), QStringLiteral("Расход %1").arg(i)}};
}

// A value that is not an object turns into an empty one and gives false, so an unexpected answer
// counts as a failed request.
bool hasId(const QJsonValue& value) {
    return value.toObject().contains(QStringLiteral("id"));
}

// Awaits each answer before asking again, so one request is under way at a time. The count
// returned has to reach getCount, or pair reports an error.
QCoro::Task<int> coreApiGets(CoreApi& api) {
    int ok = 0;
    for (int i = 0; i < getCount; ++i) {
        auto itemCall = api.get(itemPath);
        ok += hasId(co_await std::move(itemCall)) ? 1 : 0;
    }
    co_return ok;
}

// The address is taken by value because the coroutine's frame must keep it across the wait. The
// manager is a reference and has to outlive the task.
QCoro::Task<bool> bareGet(QNetworkAccessManager& net, QUrl url) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = net.get(request);
    co_await replyFinished(reply);
    // The bare side parses the body as well, so the ratio does not charge CoreApi alone for JSON.
    // A body that does not parse gives an empty object and so false.
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    co_return document.object().contains(QStringLiteral("id"));
}

QCoro::Task<int> bareGets(QNetworkAccessManager& net, QUrl url) {
    int ok = 0;
    for (int i = 0; i < getCount; ++i) {
        auto itemCall = bareGet(net, url);
        ok += co_await std::move(itemCall) ? 1 : 0;
    }
    co_return ok;
}

QCoro::Task<int> coreApiOnce(CoreApi& api, int round) {
    int ok = 0;
    for (int i = 0; i < postCount; ++i) {
        // Round and index make the name unique within one benchmark: round 3, order 7 is
        // "expense:3:7". Without the round, the second round would repeat the first one's names.
        const QString name = QStringLiteral("expense:%1:%2").arg(round).arg(i);
        auto orderCall = api.postOnce(orderPath, orderBody(i), name);
        ok += hasId(co_await std::move(orderCall)) ? 1 : 0;
    }
    co_return ok;
}

QCoro::Task<int> barePosts(QNetworkAccessManager& net, QUrl url) {
    int ok = 0;
    for (int i = 0; i < postCount; ++i) {
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "application/json");
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
        // The body is built and serialised inside the timed loop, as coreApiOnce also builds its
        // own there.
        QNetworkReply* reply = net.post(request, QJsonDocument(orderBody(i)).toJson(QJsonDocument::Compact));
        co_await replyFinished(reply);
        ok += QJsonDocument::fromJson(reply->readAll()).object().contains(QStringLiteral("id")) ? 1 : 0;
        reply->deleteLater();
    }
    co_return ok;
}

// Awaiting in list order still takes only as long as the slowest call, since the calls were
// started before they were put in the list. The list is taken by value so that the tasks live in
// this coroutine's frame until the last is done.
QCoro::Task<int> gathered(std::vector<TabroSharedTask<bool>> calls) {
    int ok = 0;
    for (const TabroSharedTask<bool>& call : calls) {
        const bool done = co_await call;
        ok += done ? 1 : 0;
    }
    co_return ok;
}

// Reduces the answer to a bool, the type bareGet gives, so that gathered serves both sides.
QCoro::Task<bool> coreApiGetOne(CoreApi& api) {
    auto itemCall = api.get(itemPath);
    co_return hasId(co_await std::move(itemCall));
}

int coreApiParallel(CoreApi& api) {
    int ok = 0;
    for (int round = 0; round < parallelRounds; ++round) {
        std::vector<TabroSharedTask<bool>> calls;
        for (int i = 0; i < parallel; ++i)
            calls.emplace_back(coreApiGetOne(api));
        // The loop above has started all 16 requests by now. run returns when the last has ended,
        // so rounds do not overlap.
        ok += run(gathered(std::move(calls)));
    }
    return ok;
}

int bareParallel(QNetworkAccessManager& net, const QUrl& url) {
    int ok = 0;
    for (int round = 0; round < parallelRounds; ++round) {
        std::vector<TabroSharedTask<bool>> calls;
        for (int i = 0; i < parallel; ++i)
            calls.emplace_back(bareGet(net, url));
        ok += run(gathered(std::move(calls)));
    }
    return ok;
}

// The tokens are handed over directly, so no sign-in request is part of a benchmark.
std::unique_ptr<CoreApi> signedInApi() {
    auto api = std::make_unique<CoreApi>(gServer->url(base));
    api->accept(QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("a")},
                            {QStringLiteral("refreshToken"), QStringLiteral("r")}});
    return api;
}

// Each iteration runs the bare client and CoreApi one after the other, in turns which goes
// first, so that both meet the same load of the machine; the iteration's time is CoreApi's. A
// first round of each, not counted, opens the connections.
template <typename Bare, typename Ours>
void pair(benchmark::State& state, const char* bareName, const char* oursName, int expected, Bare bare,
          Ours ours) {
    bare();
    ours();
    // Over nine iterations the bare client goes first in five and CoreApi in four.
    bool bareFirst = true;
    for (auto _ : state) {
        int bareOk = 0;
        int ok = 0;
        double bareTook = 0;
        double took = 0;
        const auto timeBare = [&] {
            const auto start = std::chrono::steady_clock::now();
            bareOk = bare();
            bareTook = since(start);
        };
        const auto timeOurs = [&] {
            const auto start = std::chrono::steady_clock::now();
            ok = ours();
            took = since(start);
        };
        if (bareFirst) {
            timeBare();
            timeOurs();
        } else {
            timeOurs();
            timeBare();
        }
        bareFirst = !bareFirst;
        gSeconds[bareName].push_back(bareTook);
        gSeconds[oursName].push_back(took);
        // Dividing within the pair cancels a slow spell that hit both sides. With ours/bare of
        // 1.1/1.0, 2.4/2.0 and 1.3/1.0 the median ratio is 1.2, while the medians taken apart
        // would give 1.3/1.0 = 1.3.
        gRatios[oursName].push_back(took / bareTook);
        // Counts because the benchmarks are registered with UseManualTime; the library's own clock
        // would take in both sides.
        state.SetIterationTime(took);
        // Both sides must get an id in every answer: 1,999 of 2,000 is enough to fail the
        // benchmark.
        if (ok != expected || bareOk != expected)
            state.SkipWithError("a request failed");
    }
}

void BM_CoreApiGetsBesideBareClient(benchmark::State& state) {
    QNetworkAccessManager net;
    const QUrl url(gServer->url(base + itemPath));
    const auto api = signedInApi();
    pair(
        state, "bare gets", "coreapi gets", getCount, [&] { return run(bareGets(net, url)); },
        [&] { return run(coreApiGets(*api)); });
}

void BM_PostOnceBesideBarePosts(benchmark::State& state) {
    QNetworkAccessManager net;
    const QUrl url(gServer->url(base + orderPath));
    // The program's own store: the preferences file and the key journal beside it, on disk.
    QTemporaryDir folder;
    // Declared after folder and so destroyed before it: the client goes first, then the directory
    // with its files is removed.
    const auto api = signedInApi();
    api->setKeys(std::make_shared<OperationKeys>(
        std::make_shared<PrefsStore>(folder.filePath(QStringLiteral("prefs.ini")))));
    // Run to its end here, before pair, so that its cost falls into no timed round.
    run(api->keys()->signedIn(QStringLiteral("u1")));
    // The uncounted first call takes round 0 and the nine counted ones take 1 to 9.
    int round = 0;
    pair(
        state, "bare posts", "coreapi postOnce", postCount, [&] { return run(barePosts(net, url)); },
        [&] { return run(coreApiOnce(*api, round++)); });
}

void BM_ParallelGetsBesideBareClient(benchmark::State& state) {
    QNetworkAccessManager net;
    const QUrl url(gServer->url(base + itemPath));
    const auto api = signedInApi();
    pair(
        state, "bare parallel gets", "coreapi parallel gets", parallel * parallelRounds,
        [&] { return bareParallel(net, url); }, [&] { return coreApiParallel(*api); });
}

void ratio(const char* what, const char* ours, const char* bare, double goal) {
    // Nothing was recorded if a filter on the command line left the benchmark out; then there is
    // neither a line nor a verdict.
    if (gRatios[ours].empty())
        return;
    // The ratio printed is the median over the pairs, so it can differ a little from the quotient
    // of the two times beside it.
    std::printf(
        "%s, CoreApi / bare client, median of %zu runs: %.4f s / %.4f s, ratio %.2f (goal at most %.1f)\n",
        what, gRatios[ours].size(), median(gSeconds[ours]), median(gSeconds[bare]), median(gRatios[ours]),
        goal);
    // Times are kept in seconds and handed on in milliseconds: 0.25 becomes 250.
    benchVerdict(std::string(what) + ", CoreApi / bare client", median(gSeconds[ours]) * 1000,
                 median(gSeconds[bare]) * 1000, goal);
}
} // namespace

// The fixed odd count gives the median a middle run and keeps the library from choosing a number
// of its own.
BENCHMARK(BM_CoreApiGetsBesideBareClient)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_PostOnceBesideBarePosts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_ParallelGetsBesideBareClient)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Lives on the same thread as the clients, so its work on a request runs in the event loop
    // they wait in and is part of both sides' times.
    FakeServer server;
    server.setKeepLog(false);
    if (!server.listen())
        return 1;
    // Both clients read this one answer. The id is what hasId and bareGet look for, so removing it
    // would fail the GET benchmarks.
    server.on("GET", base + itemPath,
              FakeResponse::json(QJsonObject{{QStringLiteral("id"), QStringLiteral("i-1")},
                                             {QStringLiteral("name"), QStringLiteral("Соль")},
                                             {QStringLiteral("qty"), 12.5}}));
    server.on("POST", base + orderPath,
              FakeResponse::json(QJsonObject{{QStringLiteral("id"), QStringLiteral("co-1")}}, 201));
    gServer = &server;
    // Takes the library's own flags out of argv, so it comes before the runs that obey them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The second and third arguments are the keys pair stored under, ours first and the bare
    // client's after it.
    ratio("2,000 sequential GETs", "coreapi gets", "bare gets", kBenchApiGetsLimit);
    ratio("500 postOnce in a row", "coreapi postOnce", "bare posts", kBenchApiPostsLimit);
    ratio("16 parallel GETs x 150", "coreapi parallel gets", "bare parallel gets", kBenchApiParallelLimit);
    benchKeepVerdicts(argv[0]);
    return 0;
}
