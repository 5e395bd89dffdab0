/*
 * Draws a check-box tile by hand around ordinary labels. The constructor builds the labels and the
 * chip, then setParams stores the values and runs apply, which fills the children and ends in
 * restyle; paintSurface reads the same stored values for the frame, the fill and the check box. A
 * change of state therefore has to go through setParams to keep labels and painting in step.
 */
#include "ui/whatsapp/code_channel_tile.h"

#include "widgets/components.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kBox = 22;
constexpr int kInset = 14;
constexpr double kOnBorder = 2.5;
} // namespace

CodeChannelTile::CodeChannelTile(CodeChannelTileParams params, QWidget* parent) : TabroPressable(parent, 12) {
    auto* outer = new QHBoxLayout(this);
    // The check box is painted and is no widget, so the left margin keeps its place free: 14 + 22
    // + 12 = 48 pixels before the texts begin.
    outer->setContentsMargins(kInset + kBox + 12, 10, kInset, 10);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(8);
    _title = new QLabel(this);
    _title->setTextFormat(Qt::PlainText);
    head->addWidget(_title);
    _chip = new TabroChip(QString(), TabroStatus::attention, this);
    head->addWidget(_chip);
    head->addStretch(1);
    texts->addLayout(head);
    _hint = new QLabel(this);
    _hint->setTextFormat(Qt::PlainText);
    _hint->setWordWrap(true);
    texts->addWidget(_hint);
    outer->addLayout(texts, 1);
    setMinimumHeight(64);
    // This comes last because apply writes to the labels and the chip, which must exist by then.
    setParams(std::move(params));
}

void CodeChannelTile::setParams(CodeChannelTileParams params) {
    _params = std::move(params);
    setObjectName(_params.key);
    apply();
}

void CodeChannelTile::apply() {
    _title->setText(_params.title);
    _hint->setText(_params.hint);
    _chip->setVisible(_params.chip.has_value());
    if (_params.chip)
        _chip->setText(*_params.chip);
    setProperty("toggled", _params.on);
    setAccessibleName(_params.title);
    setAccessibleDescription(_params.hint);
    setOnTap(_params.onTap);
    // A switched-on way that is the last one stays readable as on, though it cannot be pressed.
    if (!_params.onTap && _params.on)
        setEnabled(true);
    // The title's weight and the painted colours depend on the on state, so they are refreshed
    // with each new set of values, not only on a change of theme.
    restyle();
}

void CodeChannelTile::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_title, 15, _params.on ? 700 : 500, t.neutrals.text);
    tabroStyleLabel(_hint, 13, 400, t.neutrals.muted);
    update();
}

QSize CodeChannelTile::minimumSizeHint() const {
    return {200, 64};
}

void CodeChannelTile::paintSurface(QPainter& painter) {
    const TabroTheme& t = theme();
    painter.setRenderHint(QPainter::Antialiasing);
    const double border = _params.on ? kOnBorder : 1.0;
    // A pen paints half its width on either side of the path. Moving the box in by that half, 1.25
    // for a border of 2.5, keeps the whole line inside the widget.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    painter.setPen(QPen(_params.on ? t.action() : t.neutrals.border, border));
    painter.setBrush(_params.on ? (t.isDark() ? t.palette.darkSoft : t.palette.soft) : t.neutrals.surface);
    painter.drawRoundedRect(box, _radius, _radius);
    // Centred over the tile's real height: at 64 pixels the box starts at (64 - 22) / 2 = 21.
    const QRectF check(kInset, (height() - kBox) / 2.0, kBox, kBox);
    if (_params.on)
        TabroIcon::named(u"check_box").paint(painter, check, t.action());
    else
        TabroIcon::named(u"check_box_outline_blank").paint(painter, check, t.neutrals.icon);
}

#include "moc_code_channel_tile.cpp"
