/*
 * Paints a fixed-size mark in the colour its text spells, as a circle or a rounded square, and
 * asks for a repaint only when that text changes.
 */
#include "ui/delivery/zone_color_mark.h"

#include "ui/delivery/zone_colors.h"

#include <QPainter>

ZoneColorMark::ZoneColorMark(std::optional<QString> color, int size, bool round, QWidget* parent)
    : QWidget(parent), _color(std::move(color)), _round(round) {
    setFixedSize(size, size);
}

void ZoneColorMark::setColor(std::optional<QString> color) {
    // An equal text, none included, ends here without a repaint.
    if (color == _color)
        return;
    _color = std::move(color);
    update();
}

void ZoneColorMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(zoneColor(_color));
    if (_round)
        painter.drawEllipse(QRectF(rect()));
    else
        painter.drawRoundedRect(QRectF(rect()), 3, 3);
}

#include "moc_zone_color_mark.cpp"
