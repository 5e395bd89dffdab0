/*
 * Paints a pickable row by hand and takes clicks and focus from QAbstractButton. Selection lives
 * in _params, not in the button's checked state: a click runs onTap without changing it, and the
 * look follows setSelected. Painting and the tooltip both go through shownText, so they agree on
 * whether the label is cut.
 */
#include "ui/common/choice_row.h"

#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "widgets/kit_control.h"

#include <QPainter>
#include <QResizeEvent>

ChoiceRow::ChoiceRow(Params params, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), _params(std::move(params)) {
    setObjectName(_params.key);
    setText(_params.label);
    setAccessibleName(_params.label);
    setCheckable(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
}

QSize ChoiceRow::sizeHint() const {
    // Measured at 600, the selected weight, so selecting a row does not change its hint. A 100 px
    // label with indent 12 and an icon asks for 12 + 28 + 100 + 40 = 180.
    const QFontMetrics metrics(tabroFont(_params.fontSize, 600));
    const int width =
        _params.indent + (_params.icon.isNull() ? 0 : 28) + metrics.horizontalAdvance(_params.label) + 40;
    return QSize(width, std::max(_params.minHeight, metrics.height() + 16));
}

void ChoiceRow::setSelected(bool selected) {
    if (selected == _params.selected)
        return;
    _params.selected = selected;
    // The font weight follows the selection, so a label that fitted may now be cut, or the
    // reverse.
    retip();
    update();
}

void ChoiceRow::setLabel(const QString& label, const QString& key) {
    _params.label = label;
    _params.key = key;
    setObjectName(key);
    // Must precede retip, which compares against text().
    setText(label);
    setAccessibleName(label);
    retip();
    updateGeometry();
    update();
}

// A cut label is read whole from its tooltip.
void ChoiceRow::retip() {
    setToolTip(shownText() == text() ? QString() : text());
}

QFont ChoiceRow::labelFont() const {
    return tabroFont(_params.fontSize, _params.selected ? 600 : 400);
}

double ChoiceRow::textLeft() const {
    return _params.indent + (_params.icon.isNull() ? 0 : 28);
}

double ChoiceRow::textRight() const {
    // The check's room is kept while unselected too, so selecting takes no width from the label.
    return _params.check ? 40 : 12;
}

QString ChoiceRow::shownText() const {
    // Held at 0 for a row narrower than its margins. At width 200 with indent 12, icon and check,
    // 200 - 40 - 40 leaves 120.
    const int room = std::max(0, int(width() - textLeft() - textRight()));
    return QFontMetrics(labelFont()).elidedText(text(), Qt::ElideRight, room);
}

void ChoiceRow::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    retip();
}

void ChoiceRow::enterEvent(QEnterEvent* event) {
    _hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ChoiceRow::leaveEvent(QEvent* event) {
    _hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ChoiceRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = TabroTheme::of(this);
    const QRectF box = QRectF(rect());
    if (_params.selected || _hover || hasFocus()) {
        p.setPen(hasFocus() ? QPen(t.action(), 2) : Qt::NoPen);
        p.setBrush(_params.selected ? t.palette.soft : tabroAlpha(t.neutrals.text, 0.05));
        // Inset by 1 so the 2 px focus outline, centred on the edge, stays inside the widget.
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 10, 10);
    }
    if (!_params.icon.isNull())
        _params.icon.paint(&p, QRect(_params.indent, (height() - 18) / 2, 18, 18));
    const double x = textLeft();
    p.setFont(labelFont());
    p.setPen(_params.selected ? t.palette.onSoft : t.neutrals.text);
    p.drawText(QRectF(x, 0, width() - x - textRight(), height()), Qt::AlignVCenter | Qt::AlignLeft, shownText());
    if (_params.check && _params.selected)
        TabroIcon::named(u"check").paint(p, QRectF(width() - 30, (height() - 18) / 2.0, 18, 18), t.palette.onSoft);
}

#include "moc_choice_row.cpp"
