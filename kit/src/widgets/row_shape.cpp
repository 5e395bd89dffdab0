/*
 * Turns the description of one row into a height, a layout, pixels, spoken text and a tooltip, and
 * serves those rows as a list. The functions in TabroRowShapes keep no state of their own:
 * height() measures, lay() fixes the texts and sizes for one width, and paint() draws from that
 * layout. Their gaps and fonts have to agree, since the row's box comes from the one and its
 * content from the others. TabroShapeList makes each row's shape when first asked and its layout
 * when first painted. A new width drops the layouts only, while changed rows drop the shapes too.
 */
#include "widgets/row_shape.h"

#include "theme/kept_by_key.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/master_detail.h"
#include "widgets/painted_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr int kSide = 10;    // from the row's edges to its texts and trailing part
constexpr int kGap = 8;      // between the texts, the parts and the trailing part
constexpr int kIcon = 20;
constexpr int kChipGap = 6;

// At the list's text scale, never below the kit's smallest text.
QFont rowFont(double size, int weight, double scale) {
    // The floor is applied after scaling, so a small scale stops at the smallest text instead of
    // shrinking past it.
    return tabroKitFont(std::max(size * scale, kTabroSmallestText), weight);
}
QFont titleFont(double scale) { return rowFont(15, 600, scale); }
QFont lineFont(bool toned, double scale) { return rowFont(13, toned ? 600 : 400, scale); }
QFont valueFont(double scale, bool struck = false) {
    QFont font = rowFont(14, 600, scale);
    font.setStrikeOut(struck);
    return font;
}
QFont headingFont(double scale) { return rowFont(13, 600, scale); }
QFont noteFont(double scale) { return rowFont(13, 400, scale); }

// A line's height in a font, as a wrapped text of one line takes it (the master row's measure).
double measuredLine(const QFont& font) {
    // The room is far larger than one letter, so nothing wraps. The flag is the one wrappedHeight
    // measures with, so a line taken from here and a text measured there agree.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, u"X"_s).height();
}
// Measured once a scale: thousands of rows are measured by these alone.
double titleLine(double scale) {
    // The second number of the key tells the fonts apart at one scale: 0 is the title, 1 a plain
    // line, 2 a toned line and 3 the value. A further measure needs a number of its own.
    return tabroKeptByKey<std::pair<double, int>, double>({scale, 0}, [scale] { return measuredLine(titleFont(scale)); });
}
double mutedLine(bool toned, double scale) {
    return tabroKeptByKey<std::pair<double, int>, double>({scale, toned ? 2 : 1},
                                                         [=] { return measuredLine(lineFont(toned, scale)); });
}
double valueLine(double scale) {
    // Rounded up to whole pixels before it is kept, so the int casts in trailingHeight() and
    // paint() lose nothing.
    return tabroKeptByKey<std::pair<double, int>, double>(
        {scale, 3}, [scale] { return std::ceil(QFontMetricsF(valueFont(scale)).height()); });
}

// A text wrapped at words in the room, as the master row measures it: a text that fits is one line.
double wrappedHeight(const QFont& font, double line, double room, const QString& text) {
    // The room is rounded down, so the quick test is never given a fraction of a pixel that is not
    // there. An empty text still takes one line's height.
    if (text.isEmpty() || tabroFitsOneLine(font, int(std::floor(room)), text))
        return line;
    // The quick test does not take a "-" (times, ranges): a wider letter stands in for it, so a
    // "fits" still holds.
    if (text.contains(u'-')) {
        QString wider = text;
        wider.replace(u'-', u'W');
        if (tabroFitsOneLine(font, int(std::floor(room)), wider))
            return line;
    }
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, text).height();
}

// Splitting an empty text would give one empty line, so no subtitle is answered as no lines.
// lineCount() has to agree with this, as height() counts with it and lay() splits with this.
QStringList linesOf(const QString& subtitle) {
    return subtitle.isEmpty() ? QStringList() : subtitle.split(u'\n');
}
// Counts without splitting, as measuring needs only the number: "a\nb" has one break and gives 2.
qsizetype lineCount(const QString& subtitle) {
    return subtitle.isEmpty() ? 0 : subtitle.count(u'\n') + 1;
}

int valueWidth(const TabroRowShape& shape) {
    return shape.value.isEmpty() ? 0 : int(std::ceil(TabroCellParts::advance(valueFont(shape.textScale), shape.value))) + 4;
}

int chipsWidth(const TabroRowShape& shape) {
    int width = 0;
    // The gap goes before every chip but the first, because width is still 0 there. Chips of 40
    // and 50 take 40 + 6 + 50 = 96.
    for (const TabroRowChip& chip : shape.chips)
        width += TabroChip::chipSize(chip.text).width() + (width > 0 ? kChipGap : 0);
    return width;
}

int chipsHeight(const TabroRowShape& shape) {
    int height = 0;
    for (const TabroRowChip& chip : shape.chips)
        height = std::max(height, TabroChip::chipSize(chip.text).height());
    return height;
}

int trailingWidth(const TabroRowShape& shape) {
    // A width set on the shape wins over the measured one, a set 0 included, which then leaves the
    // texts the whole room.
    if (shape.trailing)
        return *shape.trailing;
    // The value stands above the chips, so the wider of the two decides.
    return std::max(valueWidth(shape), chipsWidth(shape));
}

// The 4 pixels between value and chips count only when both are there. paint() steps down by the
// same 4.
int trailingHeight(const TabroRowShape& shape) {
    const int value = shape.value.isEmpty() ? 0 : int(valueLine(shape.textScale));
    const int chips = chipsHeight(shape);
    return value + chips + (value > 0 && chips > 0 ? 4 : 0);
}

// The right edge of the room the texts and parts leave the trailing part.
double partsEnd(const TabroRowShape& shape, const QRect& box) {
    const int trailing = trailingWidth(shape);
    // QRect::right() is the last pixel inside, hence the + 1. A box 300 wide from 0 with a
    // trailing part of 60 ends the parts at 300 - 10 - 68 = 222; without a trailing part its gap
    // goes too, and they end at 290.
    return box.right() + 1 - kSide - (trailing > 0 ? trailing + kGap : 0);
}

// Places the parts in out and answers the right limit for the texts: what the parts' layout
// answers, or partsEnd() when the row has none.
double layParts(const TabroRowShape& shape, const QRect& box, std::vector<TabroPlacedPart>& out) {
    const double end = partsEnd(shape, box);
    if (shape.parts.empty())
        return end;
    // The parts get at most two fifths of the row, measured back from their right end: in a row
    // 300 wide that ends them at 222, they have 120, from 102 on.
    const double room = box.width() * 0.4;
    return TabroCellParts::lay(shape.parts, QRectF(end - room, box.top() + kGap, room, box.height() - 2 * kGap), 13,
                               out);
}

// Where the texts stand across a row of that width: their left and their room.
std::pair<double, double> textRoom(const TabroRowShape& shape, int width) {
    // The row's height is not known yet, as it may depend on this very room. The minimum height
    // stands in for it, and only the horizontal result is used.
    const QRect box(0, 0, width, TabroRowShapes::minimumHeight);
    std::vector<TabroPlacedPart> placed;
    // With an icon the texts start at 10 + 20 + 10 = 40, without one at 10.
    const double left = kSide + (shape.icon ? kIcon + kSide : 0);
    double right = layParts(shape, box, placed);
    if (!shape.parts.empty())
        right -= kGap;
    // At least one pixel is left, so a very narrow row never wraps or cuts its texts to a zero or
    // negative width.
    return {left, std::max(1.0, right - left)};
}

// The text as it fits the room on one line, and whether it was cut.
std::pair<QString, bool> fitted(const QFont& font, double room, const QString& text) {
    // Only a "fits" from the quick test is final. A text it refuses is measured properly below
    // before it is cut.
    if (text.isEmpty() || tabroFitsOneLine(font, int(std::floor(room)), text))
        return {text, false};
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= room)
        return {text, false};
    return {metrics.elidedText(text, Qt::ElideRight, room), true};
}

QStaticText laidLine(const QFont& font, const QString& text) {
    QStaticText laid(text);
    // Without this Qt guesses the format, and a text that looks like markup would be drawn as rich
    // text.
    laid.setTextFormat(Qt::PlainText);
    laid.setTextWidth(-1);
    // Lays the text out now for this font. The painter has to carry the same font when drawing, or
    // Qt lays the text out again on that paint.
    laid.prepare(QTransform(), font);
    return laid;
}

// A text on one line laid out once: shaped whole where it fits, cut with an ellipsis where not.
std::pair<QStaticText, bool> laidFitted(const QFont& font, double room, const QString& text) {
    // The laid text is its own measure, so a text that fits is shaped once. Only a longer one is
    // laid a second time, with its ellipsis.
    QStaticText whole = laidLine(font, text);
    if (text.isEmpty() || whole.size().width() <= room)
        return {std::move(whole), false};
    return {laidLine(font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, room)), true};
}

// A chip in the look of TabroChip, its face copied from one drawn once per size and tone: a
// list repeats a few statuses, and an antialiased pill per row is much of a frame.
void paintChip(QPainter& p, const QRectF& box, const QString& text, const StatusColors& tone) {
    // The corner is never more than half the height: a chip 20 tall gets 10, a full pill.
    tabroPaintRounded(p, box, std::min(12.0, box.height() / 2), tone.background);
    // One font for all chips: they do not follow the row's text scale, and chipSize() is asked for
    // their size without it too.
    static const QFont font = tabroFont(12, 600);
    p.setFont(font);
    p.setPen(tone.foreground);
    if (!tabroFitsOneLine(font, int(box.width()), text)) {
        p.drawText(box, Qt::AlignCenter, text);
        return;
    }
    const QStaticText& laid = tabroStaticText(font, text);
    // A static text is drawn from its top left, so it is centred by hand: 40 wide in a box of 60
    // starts 10 in.
    const QSizeF size = laid.size();
    p.drawStaticText(QPointF(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2),
                     laid);
}

void paintHeading(QPainter& p, const TabroRowShape& shape, const TabroRowShapes::Laid& laid, const QRect& box,
                  const TabroTheme& t) {
    p.fillRect(box, t.neutrals.background);
    // The width has to be the room lay() cut the title and note to, the same 16 and value room
    // taken off.
    const QRectF text(box.left() + kSide, box.top(), std::max(0.0, box.width() - 16 - laid.valueRoom), box.height());
    if (!shape.value.isEmpty()) {
        const QRectF value(box.right() + 1 - kSide - laid.valueRoom, box.top(), laid.valueRoom, box.height());
        p.setFont(headingFont(shape.textScale));
        p.setPen(t.neutrals.muted);
        p.drawText(value, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, shape.value);
        tabroTellDrawn(p, value, headingFont(shape.textScale), shape.value, true, false);
    }
    p.setFont(headingFont(shape.textScale));
    p.setPen(t.neutrals.icon);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, laid.headingTitle);
    // The heading keeps no flag for a cut: a shown text that differs from the shape's own was
    // shortened.
    tabroTellDrawn(p, text, headingFont(shape.textScale), shape.title, laid.headingTitle == shape.title, laid.headingTitle != shape.title);
    if (shape.subtitle.isEmpty())
        return;
    const QRectF rest = text.adjusted(laid.noteLeft, 0, 0, 0);
    p.setFont(noteFont(shape.textScale));
    p.setPen(t.neutrals.muted);
    p.drawText(rest, Qt::AlignVCenter | Qt::AlignLeft, laid.headingNote);
    tabroTellDrawn(p, rest, noteFont(shape.textScale), shape.subtitle, laid.headingNote == shape.subtitle,
                   laid.headingNote != shape.subtitle);
}
} // namespace

namespace TabroRowShapes {

// Built from what height() reads, so that rows with the same key can share a height at one width.
// Anything new that changes the height has to enter here too. Two plain lines at scale 1 give
// "2m", two toned ones at 1.25 give "2ts1.25".
QString measureKey(const TabroRowShape& shape) {
    if (shape.heading)
        return shape.textScale != 1.0 ? u"h"_s + QString::number(shape.textScale) : u"h"_s;
    QString key = QString::number(lineCount(shape.subtitle)) + (shape.subtitleTone ? u"t" : u"m");
    if (shape.textScale != 1.0)
        key += u's' + QString::number(shape.textScale);
    // Only wrapped rows depend on the texts themselves and on the room beside them. The separator
    // keeps "ab" with "c" apart from "a" with "bc".
    if (shape.wrap)
        key += u'\x1f' + shape.title + u'\x1f' + shape.subtitle + u'\x1f' + QString::number(trailingWidth(shape)) +
               (shape.icon ? u"i" : u"") + QString::number(shape.parts.size());
    // The same condition as in height(): the trailing part's height counts only where value and
    // chips are stacked.
    if (!shape.value.isEmpty() && !shape.chips.empty())
        key += u'\x1f' + QString::number(trailingHeight(shape));
    return key;
}

int height(const TabroRowShape& shape, int width) {
    if (shape.heading)
        return headingHeight;
    const bool toned = bool(shape.subtitleTone);
    // Unwrapped, the height needs only the number of lines, not the width. A title line of 18 and
    // two lines of 16 make 18 + 2 * (2 + 16) = 54.
    double texts = titleLine(shape.textScale) + double(lineCount(shape.subtitle)) * (2 + mutedLine(toned, shape.textScale));
    if (shape.wrap) {
        const double room = textRoom(shape, width).second;
        texts = wrappedHeight(titleFont(shape.textScale), titleLine(shape.textScale), room, shape.title);
        for (const QString& line : linesOf(shape.subtitle))
            texts += 2 + wrappedHeight(lineFont(toned, shape.textScale), mutedLine(toned, shape.textScale), room, line);
    }
    // The 16 is 8 above and 8 below the texts: texts of 54 ask for 70.
    int h = std::max(minimumHeight, int(std::ceil(texts)) + 16);
    // A value of 20 over chips of 24 takes 20 + 4 + 24 = 48 and asks for 64.
    if (!shape.value.isEmpty() && !shape.chips.empty())
        h = std::max(h, trailingHeight(shape) + 16);
    return h;
}

// Does the work that depends on the width once, so that paint() only draws. The result holds for
// this shape at this width alone.
Laid lay(const TabroRowShape& shape, int width) {
    Laid laid;
    if (shape.heading) {
        // The 12 spare pixels keep title and value apart. In a row 300 wide, a value of 40 gets 52
        // and the title 300 - 16 - 52 = 232, so the title ends at 242 at the latest and the value
        // starts at 250.
        if (!shape.value.isEmpty())
            laid.valueRoom = std::min(std::max(0, width - 16), int(std::ceil(TabroCellParts::advance(headingFont(shape.textScale), shape.value))) + 12);
        const double room = std::max(0.0, width - 16 - laid.valueRoom);
        laid.headingTitle = fitted(headingFont(shape.textScale), room, shape.title).first;
        // The title is served first. The note starts two spaces after it and is cut to what is
        // left, down to no room at all.
        if (!shape.subtitle.isEmpty()) {
            const double used = TabroCellParts::advance(headingFont(shape.textScale), laid.headingTitle + u"  "_s);
            laid.noteLeft = used;
            laid.headingNote = fitted(noteFont(shape.textScale), std::max(0.0, room - used), shape.subtitle).first;
        }
        return laid;
    }
    const auto [left, room] = textRoom(shape, width);
    laid.left = left;
    laid.room = room;
    laid.trailing = trailingWidth(shape);
    laid.trailingTall = trailingHeight(shape);
    laid.chips.reserve(shape.chips.size());
    for (const TabroRowChip& chip : shape.chips)
        laid.chips.push_back(TabroChip::chipSize(chip.text));
    const bool toned = bool(shape.subtitleTone);
    const QFont font = lineFont(toned, shape.textScale);
    // lineTexts, lines, linesCut and lineHeights run in parallel: paint() reads all four with one
    // index, so each line has to add to each of them.
    laid.lineTexts = linesOf(shape.subtitle);
    // Wrapped texts are never cut, so their flags stay false, and their heights come from the
    // layouts themselves.
    if (shape.wrap) {
        const auto wrapped = [room](const QFont& in, const QString& text) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.setTextWidth(room);
            laidOut.prepare(QTransform(), in);
            return laidOut;
        };
        laid.title = wrapped(titleFont(shape.textScale), shape.title);
        laid.titleHeight = laid.title.size().height();
        for (const QString& line : laid.lineTexts) {
            laid.lines.push_back(wrapped(font, line));
            laid.linesCut.push_back(false);
            laid.lineHeights.push_back(laid.lines.back().size().height());
        }
        return laid;
    }
    auto [title, titleCut] = laidFitted(titleFont(shape.textScale), room, shape.title);
    laid.title = std::move(title);
    laid.titleCut = titleCut;
    // Unwrapped texts take the shared line heights rather than the layout's own, as height() does.
    laid.titleHeight = titleLine(shape.textScale);
    // True once the title or any line is cut. tooltip() reads this one flag for the whole row.
    laid.cut = titleCut;
    for (const QString& line : laid.lineTexts) {
        auto [shown, cut] = laidFitted(font, room, line);
        laid.lines.push_back(std::move(shown));
        laid.linesCut.push_back(cut);
        laid.lineHeights.push_back(mutedLine(toned, shape.textScale));
        laid.cut = laid.cut || cut;
    }
    return laid;
}

// The layout has to come from this shape at this box's width. The box may be taller than the
// content, which is then centred in it.
void paint(QPainter& p, const TabroRowShape& shape, const Laid& laid, const QRect& box, const TabroTheme& t,
           const TabroRowState& state) {
    if (shape.heading) {
        paintHeading(p, shape, laid, box, t);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A selected row shows the selection's colour even when it has a tone of its own.
    if (shape.selected || shape.tone) {
        p.setPen(Qt::NoPen);
        p.setBrush(shape.selected ? t.palette.soft : t.status(*shape.tone).background);
        p.drawRoundedRect(QRectF(box), 12, 12);
    }
    const double left = laid.left;
    const double room = laid.room;
    const double titleHeight = laid.titleHeight;
    const QFont font = lineFont(bool(shape.subtitleTone), shape.textScale);
    double textHeight = titleHeight;
    for (const double line : laid.lineHeights)
        textHeight += 2 + line;
    // The texts are centred as one block: 54 in a box of 70 leaves 8 above.
    double y = box.top() + (box.height() - textHeight) / 2;
    if (shape.icon)
        shape.icon.paint(p, QRectF(box.left() + kSide, box.top() + (box.height() - kIcon) / 2.0, kIcon, kIcon),
                    shape.selected ? t.palette.onSoft : t.neutrals.icon);
    const double x = box.left() + left;
    p.setFont(titleFont(shape.textScale));
    p.setPen(shape.selected ? t.palette.onSoft : t.neutrals.text);
    p.drawStaticText(QPointF(x, y), laid.title);
    tabroTellDrawn(p, QRectF(x, y, room, titleHeight), titleFont(shape.textScale), shape.title, !laid.titleCut, laid.titleCut);
    if (!laid.lines.empty()) {
        p.setFont(font);
        p.setPen(shape.subtitleTone ? t.status(*shape.subtitleTone).foreground : t.neutrals.muted);
        for (size_t i = 0; i < laid.lines.size(); ++i) {
            // Steps over the text drawn before, plus the 2 that height() counts. With a title of
            // 18 and lines of 16, the lines start 20 and 38 below the title.
            y += (i == 0 ? titleHeight : laid.lineHeights[i - 1]) + 2;
            p.drawStaticText(QPointF(x, y), laid.lines[i]);
            const bool cut = laid.linesCut[i];
            tabroTellDrawn(p, QRectF(x, y, room, laid.lineHeights[i]), font, laid.lineTexts.value(qsizetype(i)), !cut, cut);
        }
    }
    p.restore();
    const int right = box.right() + 1 - kSide;
    const int trailing = laid.trailing;
    // Value and chips are centred as a block of their own, whatever height the texts have.
    int top = box.top() + (box.height() - laid.trailingTall) / 2;
    if (!shape.value.isEmpty()) {
        const int h = int(valueLine(shape.textScale));
        p.setFont(valueFont(shape.textScale, shape.valueStruck));
        p.setPen(shape.valueTone ? t.status(*shape.valueTone).foreground
                 : shape.selected ? t.palette.onSoft
                                 : t.neutrals.text);
        p.drawText(QRect(right - trailing, top, trailing, h), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   shape.value);
        top += h + 4;
    }
    double chipRight = right;
    int chipsTall = 0;
    for (const QSize& size : laid.chips)
        chipsTall = std::max(chipsTall, size.height());
    // Placed from the right edge leftwards, so the last chip comes first. With the edge at 290 and
    // chips of 40 and 50, the second takes 240 to 290 and the first 194 to 234. Testing before the
    // decrement ends the unsigned index at 0 and skips a row without chips.
    for (size_t i = shape.chips.size(); i-- > 0;) {
        const QSize size = laid.chips[i];
        chipRight -= size.width();
        paintChip(p, QRectF(chipRight, top + (chipsTall - size.height()) / 2.0, size.width(), size.height()),
                             shape.chips[i].text, t.status(shape.chips[i].tone));
        chipRight -= kChipGap;
    }
    // Placed anew in the real box, since textRoom() placed them only to find the texts' room. The
    // index in placed is the one the hover and focus state counts by.
    if (!shape.parts.empty()) {
        std::vector<TabroPlacedPart> placed;
        layParts(shape, box, placed);
        for (size_t i = 0; i < placed.size(); ++i)
            TabroCellParts::paint(p, placed[i], t, 13, state.hoveredPart == int(i), state.focusedPart == int(i));
    }
    if (shape.selected)
        TabroSelectedMark::paintBeside(p, QRectF(box), t);
    // Last, so that the tint lies over everything the row has drawn.
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, state.hovered, state.focused);
}

// For a row painted without a kept layout: it is laid out again on each call.
void paint(QPainter& p, const TabroRowShape& shape, const QRect& box, const TabroTheme& t, const TabroRowState& state) {
    paint(p, shape, lay(shape, box.width()), box, t, state);
}

// Uses the same placement as paint(), so the places answered match the parts drawn. A heading has
// none.
std::vector<TabroPlacedPart> parts(const TabroRowShape& shape, const QRect& box) {
    std::vector<TabroPlacedPart> placed;
    if (!shape.heading)
        layParts(shape, box, placed);
    return placed;
}

QString spoken(const TabroRowShape& shape) {
    QStringList texts{shape.title};
    texts += linesOf(shape.subtitle);
    texts << shape.value;
    for (const TabroRowChip& chip : shape.chips)
        texts << chip.text;
    return tabroSpokenRow(texts);
}

// Lays the row out again to learn whether anything was cut at this width, and answers an empty
// text if not. Otherwise it gives the title and all subtitle lines in full, not just the cut one.
QString tooltip(const TabroRowShape& shape, int width) {
    const Laid laid = lay(shape, width);
    const bool cut = shape.heading ? laid.headingTitle != shape.title || laid.headingNote != shape.subtitle : laid.cut;
    if (!cut)
        return {};
    QStringList texts{shape.title};
    texts += linesOf(shape.subtitle);
    return texts.join(u'\n');
}

} // namespace TabroRowShapes

// ---- The list -------------------------------------------------------------------------------

TabroShapeList::TabroShapeList(QWidget* parent) : TabroPaintedList(parent) {}

// Makes the row's shape on first use and keeps it. The row has to be within rowCount(). The
// entries are held by pointer, so a reference stays good when the vector grows, but not once
// shapesChanged() or shapeChanged() drops the entry.
TabroShapeList::Made& TabroShapeList::_made(int row) const {
    if (_rows.size() != size_t(rowCount()))
        _rows.resize(size_t(rowCount()));
    std::unique_ptr<Made>& made = _rows[size_t(row)];
    if (!made) {
        made.reset(new Made{.shape = makeShape(row), .laid = std::nullopt});
        // Read once per set of rows, not per row: it walks the ancestors.
        if (_textScale <= 0)
            _textScale = tabroTextScale(this);
        made->shape.textScale = _textScale;
    }
    return *made;
}

const TabroRowShape& TabroShapeList::shape(int row) const {
    return _made(row).shape;
}

void TabroShapeList::shapesChanged() {
    _textScale = 0;
    // Cleared first, because resizing alone would keep the old shapes. The base is told last, when
    // whatever it asks for is already made anew.
    _rows.clear();
    _rows.resize(size_t(rowCount()));
    rowsChanged();
}

void TabroShapeList::shapeChanged(int row) {
    // A row beyond the kept ones has nothing to drop; _made() grows the vector when that row is
    // asked for.
    if (size_t(row) < _rows.size())
        _rows[size_t(row)].reset();
    rowChanged(row);
}

int TabroShapeList::measureRow(int row, int width) const {
    return TabroRowShapes::height(shape(row), width);
}

QString TabroShapeList::measureKey(int row) const {
    return TabroRowShapes::measureKey(shape(row));
}

void TabroShapeList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    // One width holds for all kept layouts, so a new one drops them all. The shapes do not depend
    // on it and stay.
    if (_laidWidth != box.width()) {
        for (const std::unique_ptr<Made>& made : _rows)
            if (made)
                made->laid.reset();
        _laidWidth = box.width();
    }
    Made& made = _made(row);
    if (!made.laid)
        made.laid = TabroRowShapes::lay(made.shape, box.width());
    TabroRowShapes::paint(p, made.shape, *made.laid, box, theme(), state);
    // No rule under a heading or under the last row. It is drawn on the box's last pixel line,
    // inside the row.
    if (_dividers && !made.shape.heading && row + 1 < rowCount())
        tabroPaintRule(p, box.left() + kSide, box.right() + 1 - kSide, box.bottom(), theme().neutrals.divider);
}

void TabroShapeList::setDividers(bool dividers) {
    if (_dividers == dividers)
        return;
    _dividers = dividers;
    update();
}

QString TabroShapeList::spokenRow(int row) const {
    return TabroRowShapes::spoken(shape(row));
}

bool TabroShapeList::pressable(int row, int cell) const {
    const TabroRowShape& rowShape = shape(row);
    // A negative cell stands for the row itself; the cells within it are not pressed through here.
    return cell < 0 && !rowShape.heading && bool(rowShape.onTap);
}

void TabroShapeList::pressRow(int row, int) {
    // Taken first: the tap may replace the rows.
    const std::function<void()> tap = shape(row).onTap;
    if (tap)
        tap();
}

std::vector<TabroPlacedPart> TabroShapeList::rowParts(int row, const QRect& box) const {
    return TabroRowShapes::parts(shape(row), box);
}

bool TabroShapeList::event(QEvent* event) {
    // Moved under another parent: its text scale may differ, so the rows are described again.
    if (event->type() == QEvent::ParentChange && _textScale > 0) {
        _textScale = 0;
        shapesChanged();
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (row >= 0) {
            const QRect box = rowRect(row);
            // A part's own tip comes before the row's. Where neither has anything to show, the
            // event goes on to the base.
            if (TabroCellParts::showTip(help, rowParts(row, box), this))
                return true;
            const QString tip = TabroRowShapes::tooltip(shape(row), box.width());
            if (!tip.isEmpty()) {
                // Given the row's box, Qt hides the tip once the pointer leaves the row.
                QToolTip::showText(help->globalPos(), tip, this, box);
                return true;
            }
        }
    }
    return TabroPaintedList::event(event);
}

#include "moc_row_shape.cpp"
