/*
 * Turns a list of card values into painted cards: one layout pass, _lay, works out where a card's
 * texts and parts stand, and measuring, painting, hit areas and lookup by key all go through it.
 * Called without output lists it answers just the height; with them it also hands back placements
 * that point into _cards, so these hold only until the cards are next replaced. The base list asks
 * for heights, parts and painting row by row, and setCards and setLook tell it through rowsChanged
 * that earlier measures no longer hold. A row is a card plus the gap below it, except for the last
 * card, so code that needs the card itself takes the gap off again. The order in which _lay
 * appends parts is a contract: painting and hover or focus indexes count on it.
 */
#include "widgets/card_column.h"

#include "theme/motion.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The space between a card's lines and between things on one line.
constexpr int kLineGap = 4;
constexpr int kLead = 24;    // the mark before the lines
constexpr int kLeadGap = 16; // and the room after it, as before the actions
constexpr int kActionGap = 8;
constexpr int kGap = 6;
constexpr int kDot = 10;
constexpr int kAcross = 40; // a compact button's height

// Just a button qualifies: a link or badge with an icon and no text is still sized and painted by
// its text.
bool roundButton(const TabroCellPart& part) {
    return part.kind == TabroPartKind::button && part.text.isEmpty() && bool(part.icon);
}

// The check for empty parts matters because all_of is true of an empty range, so a line with
// nothing on it would otherwise count as chips. A badge that shares its line with a text or a
// button is not a chips line: it goes to the right end with the other parts.
bool chipsLine(const TabroCardLine& line) {
    return line.texts.empty() && !line.across && !line.parts.empty() &&
           std::all_of(line.parts.begin(), line.parts.end(),
                       [](const TabroCellPart& part) { return part.kind == TabroPartKind::badge; });
}

QFont fontOf(const TabroCardText& text) {
    return tabroFont(text.size, text.weight);
}

QColor inkOf(TabroCardInk ink, const TabroTheme& t) {
    switch (ink) {
    case TabroCardInk::text:
        return t.neutrals.text;
    case TabroCardInk::muted:
        return t.neutrals.muted;
    case TabroCardInk::info:
        return t.info.foreground;
    case TabroCardInk::attention:
        return t.attention.foreground;
    case TabroCardInk::problem:
        return t.problem.foreground;
    }
    // Reached just for a value outside the enumerators; a new ink needs its own case above or it
    // is painted as plain text.
    return t.neutrals.text;
}

// A line's height and ascent in a font, kept by size and weight: cards paint the same few
// fonts on every frame.
struct LineMetrics {
    double height = 0;
    double ascent = 0;
};
// The answer refers into a hash shared by all columns, and a later insert may move its entries:
// use it before asking for another font's metrics. There is no lock, so calls belong on one
// thread.
const LineMetrics& metricsOf(const QFont& font) {
    static QHash<std::pair<qint64, qint64>, LineMetrics> known;
    const auto key = tabroFontKey(font);
    auto found = known.find(key);
    if (found == known.end()) {
        const QFontMetricsF metrics(font);
        found = known.insert(key, {metrics.height(), metrics.ascent()});
    }
    return *found;
}

double lineHeight(const QFont& font) {
    return metricsOf(font).height;
}

// A rounded box with a border of that width, as two fills: stroking a rounded outline is many
// times slower, and cards paint one each.
void fillFramed(QPainter& p, const QRectF& outer, double radius, const QColor& border, double width,
                const QColor& fill) {
    // The whole box is filled in the border's colour first and the inside is laid over it, so the
    // fill has to be opaque or the border colour shows through. The inner radius shrinks with the
    // border to keep its width even round the corners: radius 12.5 and width 1 give 11.5 inside.
    p.setPen(Qt::NoPen);
    p.setBrush(border);
    p.drawRoundedRect(outer, radius, radius);
    p.setBrush(fill);
    p.drawRoundedRect(outer.adjusted(width, width, -width, -width), std::max(0.0, radius - width),
                      std::max(0.0, radius - width));
}

// A compact button of the kit: its label, 14 px, between its margins; 40 high.
QSizeF actionSize(const TabroCellPart& part, int side) {
    if (roundButton(part))
        return QSizeF(side, side);
    const double text = TabroCellParts::advance(tabroFont(14, 600), part.text);
    // 28 is the 14-pixel margin on each side that painting also takes off; the 2 more leave the
    // label slack, so rounding does not elide it. A label 50.3 wide gives 51 + 30 = 81; one 10
    // wide would give 40 and is raised to 48.
    return QSizeF(std::max(48.0, std::ceil(text) + 2 + 28), kAcross);
}

// A part's size at the end of a text line; side: a round button's.
QSizeF trailingSize(const TabroCellPart& part, int side) {
    if (roundButton(part))
        return QSizeF(side, side);
    const QFont font = tabroKitFont(12, part.kind == TabroPartKind::button ? 600 : part.weight);
    const double text = TabroCellParts::advance(font, part.text);
    if (part.kind == TabroPartKind::link)
        return QSizeF(text, 12 * 1.3);
    // 12 * 1.3 is 15.6, rounded up to 16, so a badge or text button is 24 high with 8 pixels of
    // margin at each side of its text. A link has no margins, which lets it end flush with the
    // line's right edge.
    return QSizeF(text + 16, std::ceil(12 * 1.3) + 8);
}
} // namespace

TabroCardColumn::TabroCardColumn(QWidget* parent) : TabroPaintedList(parent) {
    setAutoFillBackground(false);
}

void TabroCardColumn::setCards(std::vector<TabroCardValues> cards) {
    _cards = std::move(cards);
    // Cleared before rowsChanged, so that any measuring it sets off works with the new cards'
    // action widths.
    _columnsSide = -1;
    rowsChanged();
}

// Widths are kept for one round-button side at a time, with -1 meaning none. Each place takes its
// widest action: cards with widths 81, 44 and 60, 90 give columns of 81 and 90. The reference is
// to the cache itself, which the next rebuild rewrites.
const std::vector<double>& TabroCardColumn::_actionColumns(int side) const {
    if (_columnsSide != side) {
        _columns.clear();
        for (const TabroCardValues& card : _cards)
            for (size_t i = 0; i < card.actions.size(); ++i) {
                if (_columns.size() <= i)
                    _columns.push_back(0);
                _columns[i] = std::max(_columns[i], actionSize(card.actions[i], side).width());
            }
        _columnsSide = side;
    }
    return _columns;
}

void TabroCardColumn::setLook(Look look) {
    // The action widths kept in _columns do not depend on the look, so they stay; row heights do,
    // through padding, gap and where the actions stand.
    _look = look;
    rowsChanged();
}

int TabroCardColumn::indexOf(const QString& key) const {
    // With duplicate keys the first card wins; -1 when none has the key.
    for (int i = 0; i < int(_cards.size()); ++i)
        if (_cards[size_t(i)].key == key)
            return i;
    return -1;
}

QStringList TabroCardColumn::keys() const {
    QStringList out;
    out.reserve(qsizetype(_cards.size()));
    for (const TabroCardValues& card : _cards)
        out << card.key;
    return out;
}

// Walks down the card with y as the running bottom of what is laid. Either list may be null, and
// the height comes out the same. Results are appended, not replaced: the parts of each line in
// order, then the actions. Of box, just the left, top and width count, so a caller may pass height
// 0 or a row that still includes the gap.
int TabroCardColumn::_lay(const TabroCardValues& card, const QRect& box, std::vector<Placed>* texts,
                          std::vector<TabroPlacedPart>* parts) const {
    const QMargins& pad = _look.padding;
    const int side = TabroSizes::touchTarget(this, 44);
    // With the default left padding of 12, a card with a mark starts its lines at 12 + 24 + 16 =
    // 52 pixels from its left edge.
    double left = box.left() + pad.left() + (card.icon || card.dot ? kLead + kLeadGap : 0);
    // Left plus width, because QRect::right() answers one pixel less.
    double right = box.left() + box.width() - pad.right();
    const bool under = box.width() < _look.actionsUnder;
    // Shared columns apply just to actions beside the lines; under them each button keeps its own
    // width.
    const std::vector<double>* columns =
        _look.actionsInColumns && !under && !card.actions.empty() ? &_actionColumns(side) : nullptr;
    double actionsWidth = 0;
    double actionsHeight = 0;
    for (const TabroCellPart& part : card.actions) {
        const QSizeF size = actionSize(part, side);
        actionsWidth += size.width() + (actionsWidth > 0 ? kActionGap : 0);
        actionsHeight = std::max(actionsHeight, size.height());
    }
    // The whole set of columns is reserved even when this card has fewer actions; otherwise its
    // buttons would start further right than those of the cards above and lose their alignment.
    if (columns) {
        actionsWidth = 0;
        for (const double column : *columns)
            actionsWidth += column + (actionsWidth > 0 ? kActionGap : 0);
    }
    // From here right is the end of the lines' room. The actions' start is found later by adding
    // kLeadGap back.
    if (!card.actions.empty() && !under)
        right -= actionsWidth + kLeadGap;
    // At least one pixel, so a very narrow column still hands text wrapping a positive width.
    const double width = std::max(1.0, right - left);
    const double top = box.top() + pad.top();
    double y = top;
    // The lists may already hold entries from the caller; these marks let the later vertical shift
    // touch this card's entries alone.
    const size_t firstText = texts ? texts->size() : 0;
    const size_t firstPart = parts ? parts->size() : 0;
    bool first = true;
    for (const TabroCardLine& line : card.lines) {
        if (!first)
            y += kLineGap;
        first = false;
        y += line.gapBefore;
        // Meant for one button: each part here gets the same box, and the line's texts are not
        // placed.
        if (line.across) {
            if (parts)
                for (const TabroCellPart& part : line.parts)
                    parts->push_back({&part, QRectF(left, y, width, kAcross)});
            y += kAcross;
            continue;
        }
        if (line.listRow) {
            // Margins 12, 8 and 36 for the chevron; at least 52 high.
            const QFont valueFont = tabroFont(15, 700);
            const TabroCellPart* value = line.parts.empty() ? nullptr : &line.parts.front();
            const double valueWidth = value ? TabroCellParts::advance(valueFont, value->text) : 0;
            double height = value ? lineHeight(valueFont) : 0;
            // The 36 at the right is kept even when the row shows no chevron. With left 12, right
            // 300 and a value 40 wide, the text runs from 24 to 300 - 36 - 52 = 212.
            const double textLeft = left + 12;
            const double textRight = right - 36 - (value ? valueWidth + 12 : 0);
            for (const TabroCardText& text : line.texts) {
                const QFont font = fontOf(text);
                const double room = std::max(1.0, textRight - textLeft);
                const double h = tabroFitsOneLine(font, int(room), text.text) ? lineHeight(font)
                                                                               : tabroWrappedHeight(font, int(room), text.text);
                height = std::max(height, h);
                // Placed at y 0 for now: the row's height is known once all its texts are
                // measured, and the loop below then centres the entries just added.
                if (texts)
                    texts->push_back({&text, QRectF(textLeft, 0, room, h)});
            }
            // 8 pixels above and below the tallest content: a text 18 high gives 34 and is raised
            // to 52, one wrapped to 48 gives 64.
            height = std::max(52.0, height + 16);
            if (texts)
                for (size_t i = texts->size() - line.texts.size(); i < texts->size(); ++i)
                    (*texts)[i].box.moveTop(y + (height - (*texts)[i].box.height()) / 2);
            // The box is the full row rather than the value's own, which is what makes a press
            // anywhere on the row reach the part.
            if (parts && value)
                parts->push_back({value, QRectF(left, y, right - left, height)});
            y += height;
            continue;
        }
        if (chipsLine(line)) {
            double x = left;
            double height = 0;
            for (const TabroCellPart& part : line.parts) {
                const QSize chip = TabroChip::chipSize(part.text);
                // Two pixels above the chips and two below, hence the 4 added to y: chips 24 high
                // make a line of 28.
                if (parts)
                    parts->push_back({&part, QRectF(x, y + 2, chip.width(), chip.height())});
                x += chip.width() + kGap;
                height = std::max(height, double(chip.height()));
            }
            y += height + 4;
            continue;
        }
        // Parts at the right end, the texts in the room they leave.
        double height = 0;
        double end = right;
        for (const TabroCellPart& part : line.parts) {
            const QSizeF size = trailingSize(part, side);
            height = std::max(height, size.height());
            // Each part takes its width and a gap, so one gap remains between the texts and the
            // first part. With right 300 and parts 60 and 24 wide, end is 300 - 66 - 30 = 204;
            // placing then starts at 210 and the last part ends exactly at 300.
            end -= size.width() + kGap;
        }
        const double room = std::max(1.0, end - left);
        std::vector<std::pair<const TabroCardText*, QRectF>> laid;
        // Wrapping is for a text alone on its line and without a dot. In other cases each text
        // keeps to one line and gets what room is left.
        if (line.texts.size() == 1 && !line.texts.front().dot) {
            const TabroCardText& text = line.texts.front();
            const QFont font = fontOf(text);
            const double h = tabroFitsOneLine(font, int(room), text.text)
                                 ? lineHeight(font)
                                 : tabroWrappedHeight(font, int(room), text.text);
            laid.push_back({&text, QRectF(left, 0, room, h)});
            height = std::max(height, h);
        } else {
            double x = left;
            for (const TabroCardText& text : line.texts) {
                if (text.dot)
                    x += kDot + kGap;
                const QFont font = fontOf(text);
                // Texts earlier in the line take room first: in 100 pixels from left 12, texts 70
                // and 50 wide get 70 and then 24, since the second starts at 88. Once the room is
                // used up the width is 0, not negative, and painting elides what does not fit.
                const double w = std::min(TabroCellParts::advance(font, text.text), std::max(0.0, left + room - x));
                const double h = lineHeight(font);
                laid.push_back({&text, QRectF(x, 0, w, h)});
                height = std::max(height, h);
                x += w + kGap;
            }
        }
        if (texts)
            for (auto& [text, at] : laid) {
                // One wrapped text stands at the line's top; texts side by side at its middle.
                at.moveTop(laid.size() == 1 && !text->dot ? y : y + (height - at.height()) / 2);
                texts->push_back({text, at});
            }
        if (parts) {
            // In the line's order, from the room's end: the keys walk them from the left.
            double x = end + kGap;
            for (const TabroCellPart& part : line.parts) {
                const QSizeF size = trailingSize(part, side);
                parts->push_back({&part, QRectF(QPointF(x, y + (height - size.height()) / 2), size)});
                x += size.width() + kGap;
            }
        }
        y += height;
    }
    // The card's height is the taller of lines and actions when they stand side by side, and their
    // sum when the actions stand under.
    if (!card.actions.empty()) {
        double x = under ? left : right + kLeadGap;
        double at = under ? y + (card.lines.empty() ? 0 : kLineGap) : top;
        if (!under && actionsHeight > y - top) {
            // Taller than the lines: the lines stand at the middle of the actions.
            const double by = (actionsHeight - (y - top)) / 2;
            if (texts)
                for (size_t i = firstText; i < texts->size(); ++i)
                    (*texts)[i].box.translate(0, by);
            if (parts)
                for (size_t i = firstPart; i < parts->size(); ++i)
                    (*parts)[i].box.translate(0, by);
            y = top + actionsHeight;
        } else if (!under) {
            at = top + (y - top - actionsHeight) / 2;
        }
        for (size_t i = 0; i < card.actions.size(); ++i) {
            const TabroCellPart& part = card.actions[i];
            QSizeF size = actionSize(part, side);
            // In a column, a text button is stretched to the column's width, while a round one
            // keeps its size and is centred.
            const double place = columns ? (*columns)[i] : size.width();
            double from = x;
            if (roundButton(part))
                from += (place - size.width()) / 2; // at the middle of its place
            else
                size.setWidth(place);
            if (parts)
                parts->push_back({&part, QRectF(QPointF(from, at + (actionsHeight - size.height()) / 2), size)});
            x += place + kActionGap;
        }
        if (under)
            y = at + actionsHeight;
    }
    // y already includes the top padding; rounding up keeps a fractional last line from being cut
    // at the card's bottom.
    return int(std::ceil(y - box.top())) + pad.bottom();
}

int TabroCardColumn::measureRow(int row, int width) const {
    const bool last = row + 1 == int(_cards.size());
    // The gap is measured as part of the row: a card 60 high with the default gap of 8 makes a row
    // of 68, or 60 when it is last.
    return _lay(_cards[size_t(row)], QRect(0, 0, width, 0), nullptr, nullptr) + (last ? 0 : _look.gap);
}

// Whatever changes a card's height at a given width belongs in this key, or a height measured for
// other content may be reused. Colours and press handlers are left out because they move nothing.
// The control characters keep neighbouring fields from running together into another card's key.
QString TabroCardColumn::measureKey(int row) const {
    // What the height depends on: the lines' kinds and texts.
    QString key;
    const TabroCardValues& card = _cards[size_t(row)];
    // The last row has no gap under it, so the same card needs another key when it moves to or
    // from the end.
    if (row + 1 == int(_cards.size()))
        key += u'$';
    // The mark narrows the lines by 40 pixels, which can make a text wrap.
    if (card.icon || card.dot)
        key += u'I';
    for (const TabroCellPart& part : card.actions)
        key += u'\x1d' + (part.icon ? QStringLiteral("i") : QString()) + part.text;
    // In columns the actions' room is the widest over the cards: a card's height follows it.
    if (_look.actionsInColumns && !card.actions.empty())
        for (const double column : _actionColumns(TabroSizes::touchTarget(this, 44)))
            key += u'\x1e' + QString::number(column);
    for (const TabroCardLine& line : card.lines) {
        key += line.across ? u'A' : line.listRow ? u'R' : u'L';
        key += QString::number(line.gapBefore);
        for (const TabroCardText& text : line.texts) {
            key += u'\x1f';
            key += QString::number(text.size) + u'/' + QString::number(text.weight) + (text.dot ? u"d" : u"") + u':';
            key += text.text;
        }
        for (const TabroCellPart& part : line.parts) {
            key += u'\x1e';
            key += QString::number(int(part.kind)) + (part.icon ? u"i" : u"") + u':' + part.text;
        }
    }
    return key;
}

// The indexes of this list are the ones that come back in the row state as hovered and focused
// part, so it has to match the list paintRow lays out.
std::vector<TabroPlacedPart> TabroCardColumn::rowParts(int row, const QRect& box) const {
    std::vector<TabroPlacedPart> parts;
    _lay(_cards[size_t(row)], box, nullptr, &parts);
    return parts;
}

void TabroCardColumn::paintRow(QPainter& p, int row, const QRect& rowBox, const TabroRowState& state) {
    const TabroCardValues& card = _cards[size_t(row)];
    const TabroTheme& t = theme();
    QRect box = rowBox;
    if (row + 1 < int(_cards.size()))
        box.setHeight(box.height() - _look.gap);
    p.setRenderHint(QPainter::Antialiasing);
    const double border = card.marked ? 2 : 1;
    const double inset = border / 2;
    // Inset by half the border, to its centre line. The frame's outer radius grows by the same
    // half: with radius 12, a plain card is framed at 12.5 and a marked one at 13.
    const QRectF face = QRectF(box).adjusted(inset, inset, -inset, -inset);
    if (_look.framed)
        fillFramed(p, QRectF(box), _look.radius + inset, card.marked ? t.problem.foreground : t.neutrals.border, border,
                   t.neutrals.surface);
    if (card.icon || card.dot) {
        const QRectF lead(box.left() + _look.padding.left(), box.top() + _look.padding.top(), kLead, kLead);
        // When a card has both a dot and an icon, the dot is painted and the icon is not.
        if (card.dot) {
            p.setPen(Qt::NoPen);
            p.setBrush(*card.dot);
            p.drawEllipse(QRectF(lead.center() - QPointF(7, 7), QSizeF(14, 14)));
        } else {
            card.icon.paint(p, lead, t.neutrals.icon);
        }
    }

    std::vector<Placed> texts;
    std::vector<TabroPlacedPart> parts;
    _lay(card, box, &texts, &parts);
    // Each line placed all its parts (a list row its first), in order, then the actions.
    enum class Kind { inLine, across, listRow };
    // Runs parallel to parts, one entry per part, so it must count exactly what _lay appends. A
    // list row with a value, a line of three chips and two actions give 1 + 3 + 2 = 6 entries.
    // Actions are entered as across because both are painted as compact buttons.
    std::vector<Kind> kinds;
    std::vector<bool> lastLine;
    for (size_t l = 0; l < card.lines.size(); ++l) {
        const TabroCardLine& line = card.lines[l];
        const size_t n = line.listRow ? std::min<size_t>(1, line.parts.size()) : line.parts.size();
        kinds.insert(kinds.end(), n, line.listRow ? Kind::listRow : line.across ? Kind::across : Kind::inLine);
        lastLine.insert(lastLine.end(), n, l + 1 == card.lines.size());
    }
    kinds.insert(kinds.end(), card.actions.size(), Kind::across);
    lastLine.insert(lastLine.end(), card.actions.size(), false);
    for (const Placed& placed : texts) {
        const TabroCardText& text = *placed.text;
        if (text.dot) {
            p.setPen(Qt::NoPen);
            p.setBrush(*text.dot);
            const double cy = placed.box.center().y();
            // _lay left kDot + kGap = 16 pixels before the text; the circle is 8 wide and starts
            // 15 before it, one pixel inside its 10-pixel slot.
            p.drawEllipse(QRectF(placed.box.left() - kGap - kDot + 1, cy - kDot / 2.0 + 1, kDot - 2, kDot - 2));
        }
        const QFont font = fontOf(text);
        p.setFont(font);
        p.setPen(inkOf(text.ink, t));
        // The box says what _lay decided: taller than one line means it was wrapped. The half
        // pixel absorbs rounding.
        const bool wraps = placed.box.height() > lineHeight(font) + 0.5;
        if (wraps)
            p.drawText(placed.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.text);
        else if (TabroCellParts::advance(font, text.text) <= placed.box.width() + 0.5) {
            // One line that fits: drawn at its baseline, without laying it out in a box.
            const LineMetrics& m = metricsOf(font);
            // drawText at a point takes the baseline, not the top. In a box 20 high, a font 16
            // high with ascent 12 is drawn at 2 + 12 = 14 below the box's top.
            p.drawText(QPointF(placed.box.left(), placed.box.top() + (placed.box.height() - m.height) / 2 + m.ascent),
                       text.text);
        }
        else
            p.drawText(placed.box, Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetricsF(font).elidedText(text.text, Qt::ElideRight, placed.box.width()));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        const TabroPlacedPart& placed = parts[i];
        const TabroCellPart& part = *placed.part;
        const bool hovered = state.hoveredPart == int(i);
        const bool focused = state.focusedPart == int(i);
        // A part without onPress is still painted, but without hover or focus marks; a compact
        // button also takes muted colours.
        const bool enabled = bool(part.onPress);
        if (kinds[i] == Kind::listRow) {
            const QRectF& row = placed.box;
            if (!lastLine[i]) {
                p.setPen(QPen(t.neutrals.divider, 1));
                p.drawLine(QPointF(row.left() + 12, row.bottom() - 0.5), QPointF(row.right() - 12, row.bottom() - 0.5));
            }
            if (enabled)
                TabroIcon::named(u"chevron_right")
                    .paint(p, QRectF(row.right() - 32, row.center().y() - 10, 20, 20), t.neutrals.muted);
            p.setFont(tabroFont(15, 700));
            p.setPen(t.neutrals.text);
            // Without a chevron the value moves right, to 12 pixels from the edge.
            p.drawText(QRectF(row.left(), row.top(), row.width() - (enabled ? 36 : 12), row.height()),
                       Qt::AlignRight | Qt::AlignVCenter, part.text);
            if (enabled && (hovered || focused))
                TabroPressable::paintTint(p, row, 12, t, hovered, focused);
        } else if (part.kind == TabroPartKind::badge) {
            TabroChip::paintChip(p, placed.box, part.text, t.status(part.tone));
        } else if (roundButton(part)) {
            const QRectF circle = placed.box.adjusted(0.5, 0.5, -0.5, -0.5);
            p.setPen(Qt::NoPen);
            p.setBrush(t.neutrals.background);
            p.drawEllipse(circle);
            part.icon.paint(p, QRectF(circle.center() - QPointF(11, 11), QSizeF(22, 22)), t.neutrals.icon);
            if (enabled && (hovered || focused)) {
                QColor tint = t.neutrals.text;
                tint.setAlphaF(0.05);
                p.setPen(focused ? QPen(t.neutrals.text, 2) : Qt::NoPen);
                p.setBrush(hovered ? tint : Qt::transparent);
                // Drawn one pixel in, so that the 2-pixel focus ring stays inside the circle.
                p.drawEllipse(circle.adjusted(1, 1, -1, -1));
            }
        } else if (kinds[i] == Kind::across) {
            // A compact button of the kit: secondary (outlined) or main.
            const TabroNeutrals& n = t.neutrals;
            const bool main = part.tone != TabroStatus::neutral;
            QColor fill = main ? (enabled ? t.action() : (t.isDark() ? n.border : n.divider)) : n.surface;
            const QColor ink = !enabled ? n.muted : main ? t.onAction() : n.text;
            if (enabled && hovered)
                fill = QColor::fromRgbF(fill.redF() * 0.92 + ink.redF() * 0.08, fill.greenF() * 0.92 + ink.greenF() * 0.08,
                                        fill.blueF() * 0.92 + ink.blueF() * 0.08);
            const QRectF r = placed.box.adjusted(0.5, 0.5, -0.5, -0.5);
            if (main) {
                p.setPen(Qt::NoPen);
                p.setBrush(fill);
                p.drawRoundedRect(r, 12, 12);
            } else {
                fillFramed(p, r, 12, enabled ? n.outline : n.divider, 1, fill);
            }
            if (focused) {
                p.setPen(QPen(n.text, 2));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(placed.box.adjusted(1, 1, -1, -1), 13, 13);
            }
            const QFont font = tabroFont(14, 600);
            p.setFont(font);
            p.setPen(ink);
            // A button across the card takes the card's width, not its label's, so the label may
            // not fit and is elided between the 14-pixel margins.
            p.drawText(placed.box.adjusted(14, 0, -14, 0), Qt::AlignCenter,
                       QFontMetricsF(font).elidedText(part.text, Qt::ElideRight, placed.box.width() - 28));
        } else {
            // What remains is the small links and text buttons at the end of a line.
            TabroCellParts::paint(p, placed, t, 12, hovered, focused);
        }
    }
    // Painted last, over the card's content, and held back while the pointer is on one of the
    // parts, so that just the thing a press would reach lights up. The focus mark is for the card
    // itself, not for a focused part.
    if (card.onTap && state.hoveredPart < 0 && (state.hovered || state.pressed || state.focused))
        TabroPressable::paintTint(p, face, _look.radius, t, state.hovered || state.pressed,
                                  state.focused && state.focusedPart < 0);
}

// Without a name of its own the card is read line by line, texts before chips. Links, buttons and
// actions are left out of the sentence.
QString TabroCardColumn::spokenRow(int row) const {
    const TabroCardValues& card = _cards[size_t(row)];
    if (!card.spoken.isEmpty())
        return card.spoken;
    QStringList said;
    for (const TabroCardLine& line : card.lines) {
        for (const TabroCardText& text : line.texts)
            said << text.text;
        for (const TabroCellPart& part : line.parts)
            if (part.kind == TabroPartKind::badge)
                said << part.text;
    }
    return tabroSpokenRow(said);
}

bool TabroCardColumn::pressable(int row, int cell) const {
    // A negative cell stands for the card as a whole; cards offer no pressable cells.
    return cell < 0 && bool(_cards[size_t(row)].onTap);
}

void TabroCardColumn::pressRow(int row, int) {
    // The handler is copied because it may call setCards, which destroys the stored one while it
    // runs. Nothing of the card may be touched after the call.
    if (auto onTap = _cards[size_t(row)].onTap)
        onTap(); // may set new cards
}

// Cards are searched in order, and within a card its own key comes first, then its texts, then its
// parts and actions. An empty inCard searches all of them; nullopt means the key was not found.
std::optional<TabroFoundCardItem> TabroCardColumn::item(const QString& key, const QString& inCard) const {
    for (int row = 0; row < int(_cards.size()); ++row) {
        const TabroCardValues& card = _cards[size_t(row)];
        if (!inCard.isEmpty() && card.key != inCard)
            continue;
        QRect box = rowRect(row);
        if (card.key == key) {
            if (row + 1 < int(_cards.size()))
                box.setHeight(box.height() - _look.gap);
            return TabroFoundCardItem{.card = row, .box = box, .text = spokenRow(row), .pressable = bool(card.onTap)};
        }
        // A plain scan of the keys first, so that layout, with its text measuring, runs just for a
        // card that holds the key.
        bool holds = false;
        for (const TabroCardLine& line : card.lines) {
            for (const TabroCardText& text : line.texts)
                holds = holds || text.key == key;
            for (const TabroCellPart& part : line.parts)
                holds = holds || part.key == key;
        }
        for (const TabroCellPart& part : card.actions)
            holds = holds || part.key == key;
        if (!holds)
            continue;
        std::vector<Placed> texts;
        std::vector<TabroPlacedPart> parts;
        // The row's box still includes the gap here, which does no harm because the layout ignores
        // the box's height. A key that is held but not placed, such as a text on an across line,
        // lets the search go on to the next card.
        _lay(card, box, &texts, &parts);
        for (const Placed& placed : texts)
            if (placed.text->key == key)
                return TabroFoundCardItem{.card = row, .box = placed.box.toAlignedRect(), .text = placed.text->text};
        for (const TabroPlacedPart& placed : parts)
            if (placed.part->key == key)
                return TabroFoundCardItem{.card = row,
                                          .box = placed.box.toAlignedRect(),
                                          .text = placed.part->text,
                                          .tone = placed.part->tone,
                                          .tooltip = placed.part->tooltip,
                                          .pressable = placed.part->kind != TabroPartKind::badge &&
                                                       bool(placed.part->onPress)};
    }
    return std::nullopt;
}

#include "moc_card_column.cpp"
