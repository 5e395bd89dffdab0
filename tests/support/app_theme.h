#pragma once
// A change of theme in a test, as the program makes it: the other of light and dark in force and
// told to every control; the theme before once the returned guard goes, whether the test passed
// or not.

#include "app_language.h"
#include "drawn_in.h"
#include "theme/tabro_theme.h"

#include <QScopeGuard>

#include <memory>

[[nodiscard]] inline auto switchAppTheme() {
    const TabroTheme before = TabroTheme::of();
    TabroTheme::setCurrent(before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette));
    return qScopeGuard([before] { TabroTheme::setCurrent(before); });
}

// For a test run once for each switch: the other theme, or Kazakh, until the returned holder goes.
[[nodiscard]] inline std::shared_ptr<void> switchThemeOrLanguage(bool theme) {
    if (theme)
        return std::make_shared<decltype(switchAppTheme())>(switchAppTheme());
    return std::make_shared<decltype(switchAppLanguage(QString()))>(switchAppLanguage(QStringLiteral("kk")));
}
