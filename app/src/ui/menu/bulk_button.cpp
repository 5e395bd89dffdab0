/*
 * Draws a compact outlined button as wide as its icon, label and arrow need. sizeHint() and
 * paintSurface() add up the same paddings, so a change to one has to be made in the other. The tap
 * handler decides whether the button reacts: arm() and setHeld() install or withhold it, and
 * painting fades while there is none. The action is stored apart from the handler, so a hold can
 * end without the caller giving it again.
 */
#include "ui/menu/bulk_button.h"

#include "theme/tabro_theme_data.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeight = 34;
constexpr int kPad = 12;
constexpr int kIcon = 16;
constexpr int kGap = 6;

QFont labelFont() {
    return tabroFont(13, 600);
}

// Line icons in a 16 px box, stroked in the ink.
void paintIcon(QPainter& p, BulkIcon icon, const QRectF& box, const QColor& ink) {
    // The shifted origin and the icon's pen must not reach the label, which is drawn next with the
    // same painter.
    p.save();
    p.translate(box.topLeft());
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const auto eye = [&p] {
        QPainterPath lid;
        lid.moveTo(1.5, 8);
        lid.quadTo(8, 1, 14.5, 8);
        lid.quadTo(8, 15, 1.5, 8);
        p.drawPath(lid);
        p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    };
    switch (icon) {
    case BulkIcon::eye:
        eye();
        break;
    case BulkIcon::eyeOff:
        eye();
        p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
        break;
    case BulkIcon::block:
        p.drawEllipse(QPointF(8, 8), 6.2, 6.2);
        p.drawLine(QPointF(3.6, 12.4), QPointF(12.4, 3.6));
        break;
    case BulkIcon::globe:
        p.drawEllipse(QPointF(8, 8), 6.2, 6.2);
        p.drawEllipse(QPointF(8, 8), 2.6, 6.2);
        p.drawLine(QPointF(1.8, 8), QPointF(14.2, 8));
        break;
    case BulkIcon::puzzle: {
        QPainterPath piece;
        piece.moveTo(2, 4);
        piece.lineTo(6, 4);
        // Starts at (6, 4) and runs clockwise over the top to (9.5, 4), a knob on the upper edge;
        // the second arc bulges right from (13, 7) to (13, 10.5).
        piece.arcTo(QRectF(6, 2.25, 3.5, 3.5), 180, -180);
        piece.lineTo(13, 4);
        piece.lineTo(13, 7);
        piece.arcTo(QRectF(11.25, 7, 3.5, 3.5), 90, -180);
        piece.lineTo(13, 14);
        piece.lineTo(2, 14);
        piece.closeSubpath();
        p.drawPath(piece);
        break;
    }
    case BulkIcon::folder: {
        QPainterPath folder;
        folder.moveTo(1.5, 3.5);
        folder.lineTo(6, 3.5);
        folder.lineTo(7.5, 5.5);
        folder.lineTo(14.5, 5.5);
        folder.lineTo(14.5, 13);
        folder.lineTo(1.5, 13);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    }
    p.restore();
}

} // namespace

MenuBulkButton::MenuBulkButton(MenuBulkButtonParams params, QWidget* parent)
    : TabroPressable(parent, 8), _params(std::move(params)) {
    setObjectName(_params.key);
    setAccessibleName(_params.label);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOnTap(_params.action);
}

void MenuBulkButton::arm(std::function<void()> action) {
    _params.action = std::move(action);
    // While held, the new action only waits in _params; setHeld(false) arms the button with it.
    setOnTap(_held ? std::function<void()>() : _params.action);
    update();
}

void MenuBulkButton::setHeld(bool held) {
    if (held == _held)
        return;
    _held = held;
    arm(_params.action);
}

void MenuBulkButton::setText(const QString& label) {
    if (label == _params.label)
        return;
    _params.label = label;
    setAccessibleName(label);
    // The size policy is fixed, so the layout has to ask sizeHint() again or the new label keeps
    // the old width.
    updateGeometry();
    update();
}

// A 60 px label with icon and arrow gives 24 + 60 + 22 + 18 = 124.
QSize MenuBulkButton::sizeHint() const {
    const QFontMetrics fm(labelFont());
    int width = 2 * kPad + fm.horizontalAdvance(_params.label);
    if (_params.icon)
        width += kIcon + kGap;
    if (_params.opensList)
        width += kGap + 12;
    return {width, kHeight};
}

void MenuBulkButton::paintSurface(QPainter& p) {
    if (!hasTap())
        p.setOpacity(0.4);
    const QColor ink = _params.ink;
    p.setPen(QPen(QColor(ink.red(), ink.green(), ink.blue(), 110), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1 px pen on whole pixels and keeps the outline inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _radius, _radius);
    double x = kPad;
    if (_params.icon) {
        paintIcon(p, *_params.icon, QRectF(x, (height() - kIcon) / 2.0, kIcon, kIcon), ink);
        x += kIcon + kGap;
    }
    const QFont font = labelFont();
    p.setFont(font);
    p.setPen(ink);
    const int textWidth = QFontMetrics(font).horizontalAdvance(_params.label);
    p.drawText(QRectF(x, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, _params.label);
    x += textWidth;
    if (_params.opensList)
        TabroIcon::named(u"arrow_drop_down").paint(p, QRectF(x + kGap, (height() - 12) / 2.0, 12, 12), ink);
    p.setOpacity(1);
}

#include "moc_bulk_button.cpp"
