// The count screen with 3,000 positions against a plain QListView of the same rows' texts:
// opening the count until its first frame is painted, and the reload after one inline count,
// in which rows and inline fields are updated in place. Prints the figures and their ratios.
#include "api/core_api.h"
#include "bench_run.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "fake_server.h"
#include "i18n/strings.h"
#include "i18n/tabro_language.h"
#include "native/memory_secure_storage.h"
#include "state/business_controller.h"
#include "state/stock_queue.h"
#include "store/settings_store.h"
#include "theme/theme_choice.h"
#include "ui/stock/inventory_session_screen.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QStringListModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
constexpr int kLines = 3000;
const QString kBase = QStringLiteral("/api/v1");

QJsonObject bigCount(int counted) {
    QJsonArray lines;
    for (int i = 0; i < kLines; ++i) {
        QJsonObject line{{"id", QStringLiteral("l%1").arg(i)},
                         {"itemId", QStringLiteral("i%1").arg(i)},
                         {"itemName", QStringLiteral("Позиция склада номер %1").arg(i)},
                         {"baseUnit", i % 3 ? "g" : "pcs"},
                         {"provisionalSystemQty", QStringLiteral("%1").arg(1000 + i)}};
        QJsonArray attempts;
        if (i < counted) {
            attempts.append(QJsonObject{{"id", QStringLiteral("a%1").arg(i)},
                                        {"attemptNo", 1},
                                        {"actualQty", QStringLiteral("%1").arg(990 + i)},
                                        {"countedAt", "2025-03-10T04:00:00Z"}});
            line.insert("varianceQty", "-10");
            line.insert("finalSystemQty", QStringLiteral("%1").arg(1000 + i));
        }
        line.insert("attempts", attempts);
        lines.append(line);
    }
    return {{"id", "s1"},     {"version", 1},   {"status", "COUNTING"},
            {"kind", "FULL"}, {"blind", false}, {"lines", lines}};
}

QStringList plainLines(int counted) {
    QStringList out;
    for (int i = 0; i < kLines; ++i)
        out << QStringLiteral("Позиция склада номер %1\n").arg(i) +
                   (i < counted ? QStringLiteral("Посчитано: %1 г").arg(990 + i)
                                : QStringLiteral("Не посчитано"));
    return out;
}

struct Signed {
    FakeServer server;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    TabroMemorySecureStorage secure;
    std::unique_ptr<BusinessController> c;
    Signed() {
        server.listen();
        server.on(
            "GET", kBase + "/me",
            FakeResponse::json(QJsonObject{{"language", "ru"},
                                           {"user", QJsonObject{{"id", "u1"}, {"displayName", "Бенч"}}},
                                           {"permissions", QJsonArray{"stock.view", "inventory.post"}}}));
        server.on("GET", kBase + "/restaurants",
                  FakeResponse::json(QJsonObject{
                      {"items", QJsonArray{QJsonObject{
                                    {"id", "r1"}, {"name", "Абая"}, {"timezone", "Asia/Almaty"}}}}}));
        // The screen's own loads are answered, and the benchmark hands it the counts.
        server.on("GET", kBase + "/inventory-sessions/s1",
                  FakeResponse::error(404, QStringLiteral("NOT_FOUND")));
        server.setFallback([](const FakeRequest&) {
            return FakeResponse::json(QJsonObject{{"items", QJsonArray{}}});
        });
        std::shared_ptr<MemoryStore> keep = store;
        auto join = std::make_unique<NetworkJoin>(std::make_shared<NetworkDirectory>(QString()),
                                                  [keep](QString key, std::optional<QString> value) {
                                                      return keep->write(std::move(key), std::move(value));
                                                  });
        c = std::make_unique<BusinessController>(
            new CoreApi(server.url(kBase)),
            std::make_unique<TabroLanguage>(QStringLiteral("ru"), false, *store), std::move(join),
            TabroRememberMe::device(secure, *store), store,
            std::make_unique<TabroThemeChoice>(std::nullopt, *store));
        run(c->openSignedIn(TabroPhoneSigned{
            server.url(kBase), QJsonObject{{"accessToken", "a"}, {"refreshToken", "r"}}, std::nullopt}));
    }
};

Signed& signedIn() {
    static Signed* made = new Signed;
    return *made;
}

std::map<std::string, double> gMs;

void record(benchmark::State& state, const std::string& name, double seconds, long count) {
    const double ms = count ? seconds * 1000 / double(count) : 0;
    gMs[name] = ms;
    state.counters["ms"] = ms;
}

const QSize kSize(1280, 800);

void paint(QWidget* screen) {
    for (QScrollArea* area : screen->findChildren<QScrollArea*>())
        if (area->isVisible())
            area->viewport()->repaint();
}

std::unique_ptr<InventorySessionScreen> openCount(const QJsonObject& count) {
    auto screen = std::make_unique<InventorySessionScreen>(*signedIn().c, QStringLiteral("s1"), true);
    screen->resize(kSize);
    screen->show();
    screen->_publish(count);
    QCoreApplication::processEvents();
    paint(screen.get());
    return screen;
}

void BM_CountOpen(benchmark::State& state) {
    const QJsonObject count = bigCount(kLines / 2);
    double seconds = 0;
    long n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto screen = openCount(count);
        seconds += since(start);
        ++n;
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    record(state, "count open", seconds, n);
}

void BM_PlainOpen(benchmark::State& state) {
    double seconds = 0;
    long n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QStringListModel model(plainLines(kLines / 2));
        QListView view;
        view.setModel(&model);
        view.resize(kSize);
        view.show();
        view.viewport()->repaint();
        seconds += since(start);
        ++n;
    }
    record(state, "plain open", seconds, n);
}

void BM_CountReload(benchmark::State& state) {
    const QJsonObject before = bigCount(kLines / 2);
    const QJsonObject after = bigCount(kLines / 2 + 1);
    auto screen = openCount(before);
    double seconds = 0;
    long n = 0;
    for (auto _ : state) {
        screen->_publish(before);
        paint(screen.get());
        const auto start = std::chrono::steady_clock::now();
        screen->_publish(after);
        paint(screen.get());
        seconds += since(start);
        ++n;
    }
    record(state, "count reload", seconds, n);
}

void BM_PlainReload(benchmark::State& state) {
    QStringListModel model(plainLines(kLines / 2));
    QListView view;
    view.setModel(&model);
    view.resize(kSize);
    view.show();
    QCoreApplication::processEvents();
    double seconds = 0;
    long n = 0;
    for (auto _ : state) {
        model.setStringList(plainLines(kLines / 2));
        view.viewport()->repaint();
        const auto start = std::chrono::steady_clock::now();
        model.setStringList(plainLines(kLines / 2 + 1));
        view.viewport()->repaint();
        seconds += since(start);
        ++n;
    }
    record(state, "plain reload", seconds, n);
}
} // namespace

BENCHMARK(BM_CountOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountReload)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainReload)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setAppStrings(stringsFor(QStringLiteral("ru")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto ratio = [](const char* mine, const char* plain) {
        return gMs[plain] > 0 ? gMs[mine] / gMs[plain] : 0.0;
    };
    std::printf("count open %.1f ms, plain list %.1f ms, ratio %.1f\n", gMs["count open"], gMs["plain open"],
                ratio("count open", "plain open"));
    std::printf("reload after one count %.1f ms, plain list %.1f ms, ratio %.1f\n", gMs["count reload"],
                gMs["plain reload"], ratio("count reload", "plain reload"));
    std::fflush(stdout);
    // The signed-in state stays for the whole run; its client may not outlive the application.
    std::_Exit(0);
}
