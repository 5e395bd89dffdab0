/*
 * Paints a list of supplier cards, without a widget for each card, and turns presses on them into
 * the cards' own callbacks. _lay() is the heart: the same walk over a card's lines measures it,
 * paints it and places its buttons, so the three agree. Cards are kept by place, as given to
 * setCards(), while the list works with shown rows; _placeOf() leads from a row to its place.
 * setShown() changes which places are shown and leaves the cards and their cached measure keys
 * alone.
 */
#include "ui/suppliers/supplier_cards.h"

#include "theme/tabro_theme_data.h"
#include "ui/suppliers/supplier_common.h"
#include "widgets/cell_parts.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/tick_box.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace supplier_common;

namespace {

constexpr int kSumGap = 12;
constexpr int kPillGap = 8;
constexpr int kPillHeight = 22;
constexpr int kPillPadding = 8;
// Space above and below the rule: a divider takes 6 + 1 + 6 = 13 pixels.
constexpr int kDividerSpace = 6;
constexpr int kButtonHeight = 32;
constexpr int kButtonGap = 10;
constexpr int kButtonLineGap = 8;
constexpr double kButtonText = 13;
// The tick box stands beside the card's first line.
constexpr int kTickLine = 22;

QFont textFont(const SupplierCardLine& line) {
    return tabroFont(line.size, line.weight);
}

// Made at first use and not at program start, because fonts need the application object to exist.
const QFont& captionFont() {
    static const QFont font = tabroFont(13, 400);
    return font;
}

const QFont& pillFont() {
    static const QFont font = tabroFont(12, 600);
    return font;
}

QFont sumFont(bool bold) {
    return tabroFont(14, bold ? 600 : 400);
}

// Rounded up, so a line's box is not smaller than its text.
int heightOf(const QFont& font) {
    return int(std::ceil(QFontMetricsF(font).height()));
}

} // namespace

SupplierCards::SupplierCards(Look look, QWidget* parent) : TabroPaintedList(parent), _look(look) {}

// Drops the cached keys, which belong to the old cards, and any earlier filter: all new cards are
// shown until setShown() is called.
void SupplierCards::setCards(std::vector<SupplierCard> cards) {
    _cards = std::move(cards);
    _keys.assign(_cards.size(), QString());
    _showsAll = true;
    _shown.clear();
    rowsChanged();
}

// Places outside the cards are dropped, since they are later used as indexes unchecked. The order
// given is the order shown, and an empty list shows no cards.
void SupplierCards::setShown(std::vector<int> places) {
    std::erase_if(places, [this](int place) { return place < 0 || place >= int(_cards.size()); });
    _shown = std::move(places);
    _showsAll = false;
    rowsChanged();
}

// `row` counts the shown rows, not the places. The cached key is cleared because the new card may
// have another height.
void SupplierCards::setCard(int row, SupplierCard card) {
    if (row < 0 || row >= rowCount())
        return;
    const size_t place = _placeOf(row);
    _cards[place] = std::move(card);
    _keys[place].clear();
    rowChanged(row);
}

// Looks through the shown rows alone, so a card the filter hides gives -1, like an unknown key.
int SupplierCards::indexOf(const QString& key) const {
    for (int row = 0; row < rowCount(); ++row)
        if (card(row).key == key)
            return row;
    return -1;
}

bool SupplierCards::menuAt(const QPoint& globalPos) {
    const int row = rowAt(mapFromGlobal(globalPos));
    if (row < 0 || !card(row).onMenu)
        return false;
    // Taken first: the menu may set new cards.
    const auto onMenu = card(row).onMenu;
    onMenu(globalPos);
    return true;
}

// The box has no height and there is no painter: _lay() reads just the box's left, top and width,
// and gives back the height.
int SupplierCards::measureRow(int row, int width) const {
    return _lay(card(row), row + 1 == rowCount(), QRect(0, 0, width, 0), nullptr);
}

QString SupplierCards::measureKey(int row) const {
    // Everything the height depends on: the lines' kinds, sizes, gaps and texts, and whether
    // the card is the last (no gap under it).
    QString& texts = _keys[_placeOf(row)];
    // Cached by place, so a filter change doesn't build the texts again. The first letter is added
    // outside the cache, because whether a card is last changes with the filter.
    if (texts.isEmpty()) {
        // A separator between the parts keeps "ab" with "c" from giving the same key as "a" with
        // "bc".
        const QString sep = u"\x1f"_s;
        const SupplierCard& shown = card(row);
        for (const SupplierCardLine& line : shown.lines) {
            texts += sep + QString::number(int(line.kind)) + sep + QString::number(line.size) + sep +
                     QString::number(line.weight) + sep + QString::number(line.gapBefore) + sep + line.text + sep +
                     line.after + sep + (line.pill ? line.pill->first : QString());
        }
        for (const TabroCellPart& button : shown.buttons)
            texts += sep + u"b"_s + sep + button.text;
    }
    return (row + 1 < rowCount() ? u"m"_s : u"l"_s) + texts;
}

// With `p` null it just measures. The steps of y must stay outside the `if (p)` blocks, or the
// painted card would no longer fit its measured height. The result includes the gap under the
// card, except for the last one.
int SupplierCards::_lay(const SupplierCard& card, bool last, const QRect& box, QPainter* p,
                        std::vector<TabroPlacedPart>* buttons) const {
    const int pad = _look.framed ? _look.padding : 0;
    const int left = box.left() + pad + _look.tickRoom;
    // In a box 360 wide, with padding 12 and tick room 30, the text starts at 42 and is 360 - 24 -
    // 30 = 306 wide. The floor of 1 keeps a very narrow box from giving a zero or negative width.
    const int width = std::max(1, box.width() - 2 * pad - _look.tickRoom);
    int y = box.top() + pad;
    const TabroTheme& th = theme();
    // The box is painted only for a card that can be ticked, but its room is kept for all, so
    // their texts line up.
    if (p && card.onTick)
        tabroPaintTick(*p, QRectF(box.left() + pad, y, _look.tickRoom, kTickLine), card.ticked, th);
    for (const SupplierCardLine& line : card.lines) {
        y += line.gapBefore;
        switch (line.kind) {
        case SupplierCardLine::Kind::divider:
            if (p)
                tabroPaintRule(*p, left, left + width, y + kDividerSpace, th.neutrals.divider);
            y += 2 * kDividerSpace + 1;
            break;
        case SupplierCardLine::Kind::sum: {
            // The caption fills the first of two equal shares, the amount the second.
            const int half = (width - kSumGap) / 2;
            const QFont amount = sumFont(line.bold);
            // The 4 extra pixels are the 2 above and 2 below the text that the painting leaves
            // with y + 2 and h - 4.
            const int h = std::max(heightOf(captionFont()), heightOf(amount)) + 4;
            if (p) {
                p->setPen(th.neutrals.muted);
                tabroPaintLine(*p, QRectF(left, y + 2, half, h - 4), captionFont(), line.text);
                p->setPen(isNegative(line.value) ? th.problem.foreground : th.neutrals.text);
                p->setFont(amount);
                tabroDrawLine(*p, QRectF(left + width - half, y + 2, half, h - 4), Qt::AlignRight,
                              sumText(line.value), amount, QFontMetricsF(amount));
            }
            y += h;
            break;
        }
        case SupplierCardLine::Kind::text: {
            const QFont font = textFont(line);
            // Only a text standing alone wraps to more lines; with a pill or a text after it, it
            // is kept to one.
            if (!line.pill && line.after.isEmpty()) {
                const int h = tabroWrappedHeight(font, width, line.text);
                if (p) {
                    p->setPen(line.muted ? th.neutrals.muted : th.neutrals.text);
                    tabroPaintText(*p, QRect(left, y, width, h), font, line.text);
                }
                y += h;
                break;
            }
            // Pill, text and the muted text after it share one line; the text gives way.
            const int h = std::max(kPillHeight, heightOf(font));
            int x = left;
            if (line.pill) {
                const int pillWidth =
                    int(std::ceil(TabroCellParts::advance(pillFont(), line.pill->first))) + 2 * kPillPadding;
                if (p) {
                    const StatusColors tone = th.status(line.pill->second);
                    const QRectF pill(x, y + (h - kPillHeight) / 2.0, pillWidth, kPillHeight);
                    tabroPaintRounded(*p, pill, kPillHeight / 2.0, tone.background);
                    p->setPen(tone.foreground);
                    tabroPaintLine(*p, pill, pillFont(), line.pill->first, Qt::AlignCenter);
                }
                x += pillWidth + kPillGap;
            }
            const QFont afterFont = tabroFont(line.size, 400);
            const int afterWidth =
                line.after.isEmpty() ? 0 : int(std::ceil(TabroCellParts::advance(afterFont, line.after)));
            // The text gets what the others leave. With a width of 300, a pill of 57 and an
            // after-text of 40: 300 - 65 - 48 = 187.
            const int textWidth = std::max(1, left + width - x - (afterWidth ? afterWidth + kPillGap : 0));
            if (p) {
                p->setPen(line.muted ? th.neutrals.muted : th.neutrals.text);
                tabroPaintLine(*p, QRectF(x, y, textWidth, h), font, line.text);
                if (afterWidth) {
                    p->setPen(th.neutrals.muted);
                    // The after-text follows the end of the text itself, not the end of its room;
                    // a text too long for its room pushes it no further than that room.
                    const int textAdvance =
                        std::min(textWidth, int(std::ceil(TabroCellParts::advance(font, line.text))));
                    tabroPaintLine(*p, QRectF(x + textAdvance + kPillGap, y, afterWidth, h), afterFont,
                                   line.after);
                }
            }
            y += h;
            break;
        }
        }
    }
    if (!card.buttons.empty()) {
        // Laid out on one line first for their widths, then wrapped where the card ends.
        y += kButtonGap;
        std::vector<TabroPlacedPart> placed;
        TabroCellParts::lay(card.buttons, QRectF(left, y, 1e6, kButtonHeight), kButtonText, placed, true);
        int x = left;
        for (TabroPlacedPart& part : placed) {
            const int w = int(std::ceil(part.box.width()));
            if (x > left && x + w > left + width) {
                x = left;
                y += kButtonHeight + kButtonLineGap;
            }
            part.box.moveTopLeft(QPointF(x, y + (kButtonHeight - part.box.height()) / 2));
            part.box.setWidth(std::min<double>(w, left + width - x));
            x += w + kButtonGap;
        }
        y += kButtonHeight;
        if (buttons)
            *buttons = std::move(placed);
    }
    y += pad;
    return y - box.top() + (last ? 0 : _look.gap);
}

void SupplierCards::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const SupplierCard& card = this->card(row);
    const bool last = row + 1 == rowCount();
    // The gap under a card belongs to its row but not to its frame. The last card has none, as in
    // _lay().
    const QRect face = box.adjusted(0, 0, 0, last ? 0 : -_look.gap);
    if (_look.framed) {
        const TabroTheme& th = theme();
        QColor fill = th.neutrals.surface;
        if (card.onTap && (state.hovered || state.pressed))
            fill = th.neutrals.background;
        // Moved in by half a pixel, so a one-pixel outline falls on whole pixels.
        tabroPaintOutlined(p, QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), 12,
                           state.focused ? th.action() : th.neutrals.border, fill);
    }
    std::vector<TabroPlacedPart> buttons;
    // Paints the lines but only places the buttons; they are painted after it, with the hover and
    // press state.
    _lay(card, last, face, &p, &buttons);
    if (!buttons.empty())
        paintParts(p, buttons, state, kButtonText);
}

std::vector<TabroPlacedPart> SupplierCards::rowParts(int row, const QRect& box) const {
    std::vector<TabroPlacedPart> buttons;
    // Must place the buttons just as paintRow() does, or presses would miss them. The box here
    // still has the gap, which makes no difference, as _lay() doesn't read its height.
    if (!card(row).buttons.empty())
        _lay(card(row), row + 1 == rowCount(), box, nullptr, &buttons);
    return buttons;
}

int SupplierCards::cellAt(int row, int x) const {
    // The tick box's room is its own cell: a press there ticks, it does not open the card.
    const int pad = _look.framed ? _look.padding : 0;
    // With padding 12 and tick room 30, x below 42 is cell 0. A card without onTick has no such
    // cell, so a press there counts for the whole card.
    return card(row).onTick && x < pad + _look.tickRoom ? 0 : -1;
}

bool SupplierCards::pressable(int row, int cell) const {
    const SupplierCard& card = this->card(row);
    return cell == 0 ? bool(card.onTick) : cell < 0 && bool(card.onTap);
}

// Parts are read in the order they are painted: pill, text, amount, then the after-text.
QString SupplierCards::spokenRow(int row) const {
    QStringList parts;
    for (const SupplierCardLine& line : card(row).lines) {
        if (line.pill)
            parts << line.pill->first;
        parts << line.text;
        if (line.kind == SupplierCardLine::Kind::sum)
            parts << sumText(line.value);
        parts << line.after;
    }
    return tabroSpokenRow(parts);
}

void SupplierCards::pressRow(int row, int cell) {
    const SupplierCard& card = this->card(row);
    if (cell == 0 && card.onTick) {
        // Called through a copy, because the callback may replace the cards and with them the
        // function being run. It gets the wished state; the card's own tick changes when its owner
        // sets a new card.
        auto onTick = card.onTick;
        onTick(!card.ticked); // may replace the cards
    } else if (cell < 0 && card.onTap) {
        auto onTap = card.onTap;
        onTap();
    }
}

#include "moc_supplier_cards.cpp"
