#pragma once
// A change of theme in a test, as the program makes it: the other of light and dark in force and
// told to every control; the theme before once the returned guard goes, whether the test passed
// or not.

#include "theme/tabro_theme.h"

#include <QScopeGuard>

[[nodiscard]] inline auto switchAppTheme() {
    const TabroTheme before = TabroTheme::of();
    TabroTheme::setCurrent(before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette));
    return qScopeGuard([before] { TabroTheme::setCurrent(before); });
}
