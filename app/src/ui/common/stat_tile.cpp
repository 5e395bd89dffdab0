/*
 * Stacks a name with its hint's mark, a value and an optional note over a painted rounded card.
 * The value's font size depends on its text and the tile's width, so new texts, a new accent, a
 * new theme and a resize all end in fitValue(). The accent is kept in _params, where both the
 * fitting and the painting read it.
 */
#include "ui/common/stat_tile.h"

#include "ui/common/hint_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "theme/tabro_theme_data.h"

#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr double kValueSize = 24;
}

StatTile::StatTile(StatTileParams params, QWidget* parent)
    : TabroPressable(parent, 12, Node::widget), _params(std::move(params)) {
    setObjectName(QStringLiteral("statTile"));
    if (_params.width)
        setFixedWidth(*_params.width);
    else
        setMinimumWidth(kMinWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    auto* head = new QHBoxLayout;
    head->setSpacing(2);
    // A long name (an account's, a branch's) wraps in a narrow tile rather than being cut; the
    // hint's mark stands at the tile's right, as on the KPI tiles.
    _name = tabroMakeLabel(this, _params.name);
    head->addWidget(_name, 1);
    _hint = new HintIcon(_params.key, _params.name, _params.hint, this);
    head->addWidget(_hint, 0, Qt::AlignTop);
    column->addLayout(head);
    _value = tabroMakeLabel(this, _params.value, false);
    _value->setObjectName(QStringLiteral("statValue"));
    _value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With no least width and its size hint ignored, a long value cannot push the tile wider;
    // fitValue() shrinks the text instead.
    _value->setMinimumWidth(0);
    _value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(_value);
    if (_params.note) {
        _note = tabroMakeLabel(this, *_params.note);
        column->addWidget(_note);
    }
    setOnTap(_params.onTap);
    restyle();
}

void StatTile::setTexts(const StatTileParams& texts) {
    _params.name = texts.name;
    _params.value = texts.value;
    _params.hint = texts.hint;
    _name->setText(texts.name);
    _value->setText(texts.value);
    _hint->setHint(texts.hint);
    _hint->setName(texts.name);
    if (_note && texts.note) {
        _params.note = texts.note;
        _note->setText(*texts.note);
    }
    fitValue();
}

void StatTile::setAccent(std::optional<QColor> accent) {
    if (_params.accent == accent)
        return;
    // The value takes its colour from the label's style and the border from painting, so the
    // accent is stored first and then both are refreshed.
    _params.accent = std::move(accent);
    fitValue();
    update();
}

void StatTile::restyle() {
    const TabroTheme& t = theme();
    tabroStyleLabel(_name, 12, 400, t.neutrals.muted);
    if (_note)
        tabroStyleLabel(_note, 12, 400, t.neutrals.muted);
    fitValue();
    update();
}

void StatTile::resizeEvent(QResizeEvent* event) {
    TabroPressable::resizeEvent(event);
    fitValue();
}

// Large and bold, scaled down until the whole value fits the tile.
void StatTile::fitValue() {
    const QColor colour = _params.accent.value_or(theme().neutrals.text);
    // Each fit starts again from the full size, so a tile that grew or got a shorter value is not
    // left with an earlier reduction.
    double size = kValueSize;
    // 28 is the column's left and right margins of 14 each: a tile 180 wide leaves 152.
    const int room = std::max(1, width() - 28);
    tabroStyleLabel(_value, size, 700, colour);
    const double wanted = QFontMetricsF(tabroFont(size, 700)).horizontalAdvance(_value->text());
    if (wanted > room && width() > 0) {
        // A value 200 px wide at 24 with room for 152 starts at floor(24 × 152 / 200) = 18.
        size = std::floor(kValueSize * room / wanted);
        // Letter spacing does not scale with the size: step down until it fits.
        while (size > 10 && QFontMetricsF(tabroFont(size, 700)).horizontalAdvance(_value->text()) > room)
            size -= 1;
        tabroStyleLabel(_value, size, 700, colour);
    }
}

void StatTile::paintSurface(QPainter& p) {
    {
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = theme();
        const double pen = _params.accent ? 2 : 1;
        p.setPen(QPen(_params.accent.value_or(t.neutrals.border), pen));
        p.setBrush(t.neutrals.surface);
        // A pen is drawn centred on its outline, so the rectangle is drawn in by half the pen to
        // keep the whole stroke inside the tile.
        p.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), 12, 12);
    }
}

#include "moc_stat_tile.cpp"
