#pragma once
// Whether a widget shows an ink, for tests of kit controls and app screens alike.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>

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
