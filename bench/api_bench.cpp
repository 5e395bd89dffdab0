// The server client's own cost: 2,000 sequential GETs of a small JSON object from the
// in-process fake server through CoreApi, against the same through a bare
// QNetworkAccessManager. Prints the ratio of the medians (goal: at most 1.2).
#include "api/core_api.h"
#include "async/shared_task.h"
#include "fake_server.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {
constexpr int requests = 2000;
FakeServer* gServer = nullptr;
std::map<std::string, std::vector<double>> gSeconds;

template <typename T> T run(QCoro::Task<T>&& task) {
    const TabroSharedTask<T> shared(std::move(task));
    while (!shared.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return shared.result();
}

QCoro::Task<int> throughCoreApi(CoreApi& api) {
    int ok = 0;
    for (int i = 0; i < requests; ++i) {
        auto itemCall = api.get(QStringLiteral("/items/1"));
        const QJsonValue value = co_await std::move(itemCall);
        ok += value.toObject().contains(QStringLiteral("id")) ? 1 : 0;
    }
    co_return ok;
}

QCoro::Task<int> throughBareClient(QNetworkAccessManager& net, QUrl url) {
    int ok = 0;
    for (int i = 0; i < requests; ++i) {
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "application/json");
        QNetworkReply* reply = net.get(request);
        co_await reply;
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        ok += document.object().contains(QStringLiteral("id")) ? 1 : 0;
        reply->deleteLater();
    }
    co_return ok;
}

void record(benchmark::State& state, const char* name, double seconds) {
    gSeconds[name].push_back(seconds);
    state.SetIterationTime(seconds);
}

void BM_CoreApiGets(benchmark::State& state) {
    CoreApi api(gServer->url(QStringLiteral("/api/v1")));
    api.accept(QJsonObject{{QStringLiteral("accessToken"), QStringLiteral("a")},
                           {QStringLiteral("refreshToken"), QStringLiteral("r")}});
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int ok = run(throughCoreApi(api));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (ok != requests)
            state.SkipWithError("a request failed");
        record(state, "coreapi", took.count());
    }
}

void BM_BareClientGets(benchmark::State& state) {
    QNetworkAccessManager net;
    const QUrl url(gServer->url(QStringLiteral("/api/v1/items/1")));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int ok = run(throughBareClient(net, url));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (ok != requests)
            state.SkipWithError("a request failed");
        record(state, "bare", took.count());
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
} // namespace

BENCHMARK(BM_BareClientGets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_CoreApiGets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FakeServer server;
    server.setKeepLog(false);
    if (!server.listen())
        return 1;
    server.on("GET", QStringLiteral("/api/v1/items/1"),
              FakeResponse::json(QJsonObject{{QStringLiteral("id"), QStringLiteral("i-1")},
                                             {QStringLiteral("name"), QStringLiteral("Соль")},
                                             {QStringLiteral("qty"), 12.5}}));
    gServer = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = median(gSeconds["bare"]);
    const double core = median(gSeconds["coreapi"]);
    if (bare > 0)
        std::printf("CoreApi / bare client, median of %zu runs of %d GETs: %.3f s / %.3f s = %.2f\n",
                    gSeconds["coreapi"].size(), requests, core, bare, core / bare);
    return 0;
}
