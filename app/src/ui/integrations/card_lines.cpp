/*
 * Paints a column of wrapped texts, each with an optional bold value at the right edge, in one
 * widget without child labels. The size hints, heightForWidth and paintEvent all take their
 * heights from _laid, so the room asked for and the painting agree. setLines drops all kept
 * measures, and wordedLines calls it again when the strings or the theme change.
 */
#include "ui/integrations/card_lines.h"

#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"
#include "widgets/painted_list.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {
constexpr int kValueGap = 6;
} // namespace

CardLines::CardLines(std::vector<CardLine> lines, int spacing, QWidget* parent) : QWidget(parent), _spacing(spacing) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setLines(std::move(lines));
}

void CardLines::setLines(std::vector<CardLine> lines) {
    _lines = std::move(lines);
    // Kept layouts are found by width alone, so those of the old lines would otherwise still
    // match.
    for (Laid& kept : _kept)
        kept = Laid();
    _hint.reset();
    _least.reset();
    // Painted text is invisible to assistive tools, so the lines are also given as the accessible
    // name.
    QStringList spoken;
    for (const CardLine& line : _lines)
        spoken << (line.value.isEmpty() ? line.text : line.text + u' ' + line.value);
    setAccessibleName(spoken.join(u'\n'));
    updateGeometry();
    update();
}

CardLines* wordedLines(QWidget* owner, CardLinesOf lines, int spacing) {
    auto* part = new CardLines(lines(Strings::of(owner), TabroTheme::of(owner)), spacing);
    // The first call is skipped, as the constructor was just given these lines.
    boundTexts(owner).bind(part, [part, lines, made = true](const Strings& s) mutable {
        if (!std::exchange(made, false))
            part->setLines(lines(s, TabroTheme::of(part)));
    });
    restyleOnTheme(part, [part, lines](const TabroTheme& theme) { part->setLines(lines(Strings::of(part), theme)); });
    return part;
}

const CardLine* CardLines::line(const QString& key) const {
    for (const CardLine& line : _lines)
        if (line.key == key)
            return &line;
    return nullptr;
}

// Measured at weight 700, as paintEvent draws it; the gap is added only where there is a value.
int CardLines::_valueWidth(const CardLine& line) const {
    if (line.value.isEmpty())
        return 0;
    return QFontMetrics(tabroFont(line.size, 700)).horizontalAdvance(line.value) + kValueGap;
}

const CardLines::Laid& CardLines::_laid(int width) const {
    for (const Laid& kept : _kept)
        if (kept.width == width)
            return kept;
    // Four widths are kept in turn, so a returned reference holds only until its slot is reused.
    Laid& laid = _kept[_next];
    _next = (_next + 1) % 4;
    laid.width = width;
    laid.heights.clear();
    laid.total = 0;
    for (const CardLine& line : _lines) {
        const QFont font = tabroFont(line.size, line.weight);
        const int room = std::max(1, width - _valueWidth(line));
        // Told from the glyph advances where the breaks are clear, as the painted lists measure.
        const int h = std::max(tabroWrappedHeight(font, room, line.text),
                               line.value.isEmpty() ? 0 : QFontMetrics(tabroFont(line.size, 700)).height());
        // Spacing goes between lines only: heights 16 and 32 with spacing 4 give 16 + 4 + 32 = 52.
        laid.total += (laid.heights.empty() ? 0 : _spacing) + h;
        laid.heights.push_back(h);
    }
    return laid;
}

int CardLines::heightForWidth(int width) const {
    return _laid(width).total;
}

QSize CardLines::sizeHint() const {
    if (_hint)
        return *_hint;
    int widest = 0;
    for (const CardLine& line : _lines)
        widest = std::max(widest, QFontMetrics(tabroFont(line.size, line.weight)).horizontalAdvance(line.text) +
                                      _valueWidth(line));
    // A text 700 wide gets a hint of 480 and the height it has when wrapped there.
    const int width = std::min(widest, 480);
    _hint = QSize(width, heightForWidth(width));
    return *_hint;
}

QSize CardLines::minimumSizeHint() const {
    if (_least)
        return *_least;
    int width = 0;
    for (const CardLine& line : _lines)
        width = std::max(width, _valueWidth(line) + 60);
    // The height is taken at 240 or more: without values the width is 60, and wrapping there would
    // demand a very tall minimum.
    _least = QSize(width, heightForWidth(std::max(width, 240)));
    return *_least;
}

void CardLines::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Nothing in the loop calls _laid again, so the reference stays valid.
    const Laid& laid = _laid(width());
    int y = 0;
    for (size_t i = 0; i < _lines.size(); ++i) {
        const CardLine& line = _lines[i];
        const int h = laid.heights[i];
        const int valueWidth = _valueWidth(line);
        p.setFont(tabroFont(line.size, line.weight));
        p.setPen(line.color);
        p.drawText(QRect(0, y, std::max(1, width() - valueWidth), h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   line.text);
        if (valueWidth > 0) {
            p.setFont(tabroFont(line.size, 700));
            p.setPen(line.valueColor);
            p.drawText(QRect(width() - valueWidth, y, valueWidth, h), Qt::AlignRight | Qt::AlignTop, line.value);
        }
        y += h + _spacing;
    }
}

#include "moc_card_lines.cpp"
