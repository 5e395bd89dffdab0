#pragma once
// A change of theme in a test, as the program makes it: the other of light and dark in force and
// told to every control; the theme before once the returned guard goes, whether the test passed
// or not.

#include "app_language.h"
#include "theme/tabro_theme.h"

#include <QColor>
#include <QImage>
#include <QScopeGuard>
#include <QWidget>

#include <cstdlib>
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

// Whether the widget, painted now, shows a pixel of that colour (a glyph in its ink), give or
// take the few steps a glyph's picture rounds it by; inside the part of it when one is given.
[[nodiscard]] inline bool drawnIn(QWidget* widget, const QColor& ink, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    const QImage picture = widget->grab(part).toImage();
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor c = picture.pixelColor(x, y);
                near(c.red(), ink.red()) && near(c.green(), ink.green()) && near(c.blue(), ink.blue()))
                return true;
    return false;
}
