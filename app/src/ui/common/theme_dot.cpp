#include "ui/common/theme_dot.h"

#include <QPainter>

ThemeDot::ThemeDot(ThemeInk ink, int size, QWidget* parent) : QWidget(parent), _ink(std::move(ink)) {
    setFixedSize(size, size);
}

void ThemeDot::paintEvent(QPaintEvent*) {
    const QColor colour = _ink(TabroTheme::of(this));
    // Read by the tools that check what a page shows.
    setProperty("colour", colour);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(rect()));
}
