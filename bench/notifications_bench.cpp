// The notification page's inbox with 5,000 notifications against a plain QListWidget of the
// same texts: opening (the page loads settings and inbox from the in-process fake server and
// paints its first frame; the list fills and paints) and scrolling the inbox end to end one
// page per repainted frame. Prints both times and their ratio.
#include "api/core_api.h"
#include "bench_run.h"
#include "connect/network_directory.h"
#include "connect/remember_me.h"
#include "fake_server.h"
#include "i18n/strings.h"
#include "i18n/tabro_language.h"
#include "native/memory_secure_storage.h"
#include "state/business_controller.h"
#include "store/settings_store.h"
#include "theme/tabro_theme_data.h"
#include "theme/theme_choice.h"
#include "ui/settings/notifications_screen.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
constexpr int kCount = 5000;
const QString kApi = QStringLiteral("/api/v1");
const char* const kKinds[] = {"LOW_RATING", "ORDER_CANCELLED", "STOCK_LOW", "DELIVERY_LATE"};

QJsonArray items() {
    static const QJsonArray all = [] {
        QJsonArray out;
        const QDateTime start(QDate(2026, 12, 26), QTime(9, 0), Qt::UTC);
        for (int i = 0; i < kCount; ++i)
            out.append(QJsonObject{
                {"id", QStringLiteral("n-%1").arg(i)},
                {"kind", kKinds[i % 4]},
                {"important", i % 4 < 2},
                {"title", QStringLiteral("Заказ № %1 отменён").arg(1000 + i)},
                {"body", QStringLiteral("Гость отменил заказ до приготовления, филиал %1").arg(i % 7)},
                {"createdAt", start.addSecs(-i * 600).toString(Qt::ISODate)},
                {"readAt", i % 3 ? QJsonValue(start.toString(Qt::ISODate)) : QJsonValue()},
                {"entityType", "order"},
                {"entityId", QStringLiteral("o-%1").arg(i)},
                {"restaurantId", "r-1"}});
        return out;
    }();
    return all;
}

// The stand-in server's sample settings.
QJsonObject settings() {
    QFile file(QStringLiteral(TABRO_SOURCE_DIR "/tools/devserver/data/me/notification-settings.json"));
    (void)file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

std::unique_ptr<BusinessController> controller(const QString& url) {
    static TabroMemorySecureStorage secure;
    auto store = std::make_shared<MemoryStore>();
    auto join = std::make_unique<NetworkJoin>(std::make_shared<NetworkDirectory>(QString()),
                                              [store](QString key, std::optional<QString> value) {
                                                  return store->write(std::move(key), std::move(value));
                                              });
    return std::make_unique<BusinessController>(
        new CoreApi(url), std::make_unique<TabroLanguage>(QStringLiteral("ru"), false, *store),
        std::move(join), TabroRememberMe::device(secure, *store), store,
        std::make_unique<TabroThemeChoice>(std::nullopt, *store));
}

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void scrollEndToEnd(QScrollBar* bar, QWidget* painted) {
    bar->setValue(0);
    while (true) {
        painted->repaint();
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    }
}

// The scroll area that holds the inbox.
QScrollArea* inboxScroll(QWidget* page) {
    QWidget* inbox = page->findChild<QWidget*>(QStringLiteral("notificationsInbox"));
    for (QWidget* w = inbox; w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w))
            return scroll;
    return nullptr;
}

void BM_NotificationsPage(benchmark::State& state) {
    FakeServer server;
    server.on("GET", kApi + "/me/notification-settings", FakeResponse::json(settings()));
    server.on("GET", kApi + "/me/notifications",
              FakeResponse::json(QJsonObject{{"items", items()}, {"unread", kCount / 3}}));
    server.listen();
    auto c = controller(server.url(kApi));
    double open = 0;
    double scroll = 0;
    for (auto _ : state) {
        QWidget window;
        window.resize(1280, 800);
        window.show();
        const auto start = std::chrono::steady_clock::now();
        auto* page = new NotificationsScreen(*c, &window);
        page->resize(1280, 800);
        page->show();
        while (!page->findChild<QWidget*>(QStringLiteral("notificationsInbox")))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        window.repaint();
        open += msSince(start);
        QScrollArea* area = inboxScroll(page);
        const auto scrolled = std::chrono::steady_clock::now();
        scrollEndToEnd(area->verticalScrollBar(), area->viewport());
        scroll += msSince(scrolled);
        benchmark::DoNotOptimize(area->verticalScrollBar()->maximum());
    }
    gOpen["page"] = open / double(state.iterations());
    gScroll["page"] = scroll / double(state.iterations());
    state.counters["open_ms"] = gOpen["page"];
    state.counters["scroll_ms"] = gScroll["page"];
}

void BM_PlainList(benchmark::State& state) {
    const QJsonArray all = items();
    double open = 0;
    double scroll = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QListWidget list;
        for (const QJsonValue& item : all)
            list.addItem(item[QStringLiteral("title")].toString() + u'\n' +
                         item[QStringLiteral("body")].toString());
        list.resize(1280, 800);
        list.show();
        QCoreApplication::processEvents();
        list.repaint();
        open += msSince(start);
        const auto scrolled = std::chrono::steady_clock::now();
        scrollEndToEnd(list.verticalScrollBar(), list.viewport());
        scroll += msSince(scrolled);
    }
    gOpen["plain"] = open / double(state.iterations());
    gScroll["plain"] = scroll / double(state.iterations());
    state.counters["open_ms"] = gOpen["plain"];
    state.counters["scroll_ms"] = gScroll["plain"];
}
} // namespace

BENCHMARK(BM_NotificationsPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainList)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    setAppStrings(stringsFor(QStringLiteral("ru")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto ratio = [](double ours, double plain) { return plain > 0 ? ours / plain : 0.0; };
    std::printf("5,000 notifications: opening %.1f ms against %.1f ms for a plain list (ratio %.2f); "
                "scrolling end to end %.1f ms against %.1f ms (ratio %.2f)\n",
                gOpen["page"], gOpen["plain"], ratio(gOpen["page"], gOpen["plain"]), gScroll["page"],
                gScroll["plain"], ratio(gScroll["page"], gScroll["plain"]));
    return 0;
}
