#pragma once
// What the screen benchmarks share: a central state with nothing behind it and scrolling a view
// end to end one page per repainted frame.

#include "api/core_api.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "i18n/tabro_language.h"
#include "native/memory_secure_storage.h"
#include "state/business_controller.h"
#include "store/settings_store.h"
#include "i18n/strings.h"
#include "theme/tabro_theme_data.h"
#include "theme/theme_choice.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

// Screens ask it only for the views' clock; its calls go to a closed port.
inline std::unique_ptr<BusinessController> benchController() {
    static TabroMemorySecureStorage secure;
    auto store = std::make_shared<MemoryStore>();
    auto join = std::make_unique<NetworkJoin>(std::make_shared<NetworkDirectory>(QString()),
                                              [store](QString key, std::optional<QString> value) {
                                                  return store->write(std::move(key), std::move(value));
                                              });
    auto c = std::make_unique<BusinessController>(
        new CoreApi(QStringLiteral("http://127.0.0.1:9/api/v1")),
        std::make_unique<TabroLanguage>(QStringLiteral("ru"), false, *store), std::move(join),
        TabroRememberMe::device(secure, *store), store,
        std::make_unique<TabroThemeChoice>(std::nullopt, *store));
    c->viewClock = [] { return QDateTime(QDate(2025, 3, 10), QTime(12, 0)); };
    return c;
}

template <typename Area> int scrollEndToEnd(Area& area, QWidget* painted) {
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(0);
    int frames = 0;
    while (true) {
        painted->repaint();
        ++frames;
        if (bar->value() >= bar->maximum())
            break;
        bar->setValue(std::min(bar->maximum(), bar->value() + bar->pageStep()));
    }
    return frames;
}

// The main of a screen benchmark: offscreen unless told otherwise, the light kit theme and Russian
// texts; report prints the results once every benchmark ran.
inline int runScreenBenchmarks(int argc, char** argv, const std::function<void()>& report) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tabroApplyTheme(app, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
    setAppStrings(stringsFor(QStringLiteral("ru")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report();
    return 0;
}
