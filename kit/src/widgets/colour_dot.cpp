/*
 * Draws a filled, antialiased ellipse over a widget of fixed square size. setColour() stores a
 * different colour and schedules a repaint; the same colour does nothing.
 */
#include "widgets/colour_dot.h"

#include <QPainter>

TabroColourDot::TabroColourDot(QColor colour, int size, QWidget* parent) : QWidget(parent), _colour(colour) {
    setFixedSize(size, size);
}

void TabroColourDot::setColour(const QColor& colour) {
    if (colour == _colour)
        return;
    _colour = colour;
    update();
}

void TabroColourDot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_colour);
    p.drawEllipse(QRectF(rect()));
}
