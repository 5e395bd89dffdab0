/*
 * Measures, lays out, paints and voices one row described by a TabroRowSpec, and keeps such rows
 * for a painted list. A row is shared out from the right: the value and chips first, then the
 * parts, and the texts get what is left; measuring and laying out take that room from the same
 * helpers. lay() shapes the texts into a Laid, which paint() draws without shaping them again. The
 * list makes a spec when its row is first asked for and the layout when the row is first painted;
 * a new width drops the layouts, and specsChanged() drops both.
 */
#include "widgets/spec_row.h"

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
// Also parts the icon from the texts: with an icon they start at 10 + 20 + 10 = 40, without one at
// 10.
constexpr int kSide = 10;    // from the row's edges to its texts and trailing part
constexpr int kGap = 8;      // between the texts, the parts and the trailing part
constexpr int kIcon = 20;
constexpr int kChipGap = 6;

// Never below the kit's smallest text, whatever the sizes here become.
QFont rowFont(double size, int weight) {
    return tabroKitFont(std::max(size, kTabroSmallestText), weight);
}
// The fonts are built at the first call and kept for the life of the process, as are the line
// heights measured from them, so a later change of the kit's font would reach neither.
const QFont& titleFont() {
    static const QFont font = rowFont(15, 600);
    return font;
}
const QFont& lineFont(bool toned) {
    static const QFont muted = rowFont(13, 400);
    static const QFont strong = rowFont(13, 600);
    return toned ? strong : muted;
}
const QFont& valueFont() {
    static const QFont font = rowFont(14, 600);
    return font;
}
const QFont& headingFont() {
    static const QFont font = rowFont(13, 600);
    return font;
}
const QFont& noteFont() {
    static const QFont font = rowFont(13, 400);
    return font;
}

// A line's height in a font, as a wrapped text of one line takes it (the master row's measure).
double measuredLine(const QFont& font) {
    // The rect is far wider than the X needs, so the wrapping layout gives exactly one line,
    // measured the same way as the wrapped texts in wrappedHeight().
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, 1000, 1e6), Qt::TextWordWrap, u"X"_s).height();
}
double titleLine() {
    static const double height = measuredLine(titleFont());
    return height;
}
double mutedLine(bool toned) {
    static const double muted = measuredLine(lineFont(false));
    static const double strong = measuredLine(lineFont(true));
    return toned ? strong : muted;
}
double valueLine() {
    // Rounded up here so that the int casts in trailingHeight() and paint() lose nothing and both
    // work with the same whole height.
    static const double height = std::ceil(QFontMetricsF(valueFont()).height());
    return height;
}

// A text wrapped at words in the room, as the master row measures it: a text that fits is one line.
double wrappedHeight(const QFont& font, double line, double room, const QString& text) {
    // The room is rounded down for the quick test: a text of 200.4 in a room of 200.7 is tested
    // against 200 and goes on to the full measure rather than being guessed. An empty text still
    // takes one line.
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

QStringList linesOf(const QString& subtitle) {
    // split() on an empty string gives one empty entry, which would add a blank line under the
    // title.
    return subtitle.isEmpty() ? QStringList() : subtitle.split(u'\n');
}
// Has to agree with the length of linesOf(), which it gets without building the list: a subtitle
// ending in a line break counts the empty last line too, as split() keeps it.
qsizetype lineCount(const QString& subtitle) {
    return subtitle.isEmpty() ? 0 : subtitle.count(u'\n') + 1;
}

int valueWidth(const TabroRowSpec& spec) {
    // The advance is rounded up and given 4 pixels of slack: 41.3 becomes 42 + 4 = 46.
    return spec.value.isEmpty() ? 0 : int(std::ceil(TabroCellParts::advance(valueFont(), spec.value))) + 4;
}

int chipsWidth(const TabroRowSpec& spec) {
    // A width still at 0 marks the first chip, which gets no gap before it: chips of 40 and 50
    // take 40 + 6 + 50 = 96.
    int width = 0;
    for (const TabroRowChip& chip : spec.chips)
        width += TabroChip::chipSize(chip.text).width() + (width > 0 ? kChipGap : 0);
    return width;
}

int chipsHeight(const TabroRowSpec& spec) {
    int height = 0;
    for (const TabroRowChip& chip : spec.chips)
        height = std::max(height, TabroChip::chipSize(chip.text).height());
    return height;
}

// The value stands above the chips, so the wider of the two sets the width and their heights add
// up in trailingHeight().
int trailingWidth(const TabroRowSpec& spec) {
    return std::max(valueWidth(spec), chipsWidth(spec));
}

int trailingHeight(const TabroRowSpec& spec) {
    const int value = spec.value.isEmpty() ? 0 : int(valueLine());
    const int chips = chipsHeight(spec);
    // The 4 pixels between value and chips count only when both are there. paint() steps down by
    // the same 4 after the value, so the two must change together.
    return value + chips + (value > 0 && chips > 0 ? 4 : 0);
}

// The right edge of the room the texts and parts leave the trailing part.
double partsEnd(const TabroRowSpec& spec, const QRect& box) {
    const int trailing = trailingWidth(spec);
    // QRect::right() is the last pixel inside the box, hence the + 1. In a box 400 wide from 0, a
    // trailing part of 60 gives 400 - 10 - (60 + 8) = 322; without one the end is 390.
    return box.right() + 1 - kSide - (trailing > 0 ? trailing + kGap : 0);
}

// Returns the x that textRoom() takes as the right limit of the texts. With no parts that is the
// end of the room, and out stays as it was.
double layParts(const TabroRowSpec& spec, const QRect& box, std::vector<TabroPlacedPart>& out) {
    const double end = partsEnd(spec, box);
    if (spec.parts.empty())
        return end;
    // The parts are offered 40% of the whole row, set against the trailing part: in a row 400 wide
    // that is 160, from 162 to 322 when the end is 322.
    const double room = box.width() * 0.4;
    return TabroCellParts::lay(spec.parts, QRectF(end - room, box.top() + kGap, room, box.height() - 2 * kGap), 13,
                               out);
}

// Where the texts stand across a row of that width: their left and their room.
std::pair<double, double> textRoom(const TabroRowSpec& spec, int width) {
    // The box starts at 0, so the left edge found here is relative to the row; paint() adds
    // box.left().
    const QRect box(0, 0, width, TabroSpecRow::minimumHeight);
    std::vector<TabroPlacedPart> placed;
    const double left = kSide + (spec.icon ? kIcon + kSide : 0);
    double right = layParts(spec, box, placed);
    // The gap towards a trailing part is already taken off in partsEnd(); this one stands between
    // the texts and the parts.
    if (!spec.parts.empty())
        right -= kGap;
    // In a narrow row the parts and the trailing part can use up the width. The room stays at
    // least 1, because QStaticText takes a negative text width as no limit and would stop
    // wrapping.
    return {left, std::max(1.0, right - left)};
}

// The text as it fits the room on one line, and whether it was cut.
std::pair<QString, bool> fitted(const QFont& font, double room, const QString& text) {
    if (text.isEmpty() || tabroFitsOneLine(font, int(std::floor(room)), text))
        return {text, false};
    const QFontMetricsF metrics(font);
    // The quick test can refuse a text that does fit, so the exact advance decides before anything
    // is cut.
    if (metrics.horizontalAdvance(text) <= room)
        return {text, false};
    return {metrics.elidedText(text, Qt::ElideRight, room), true};
}

QStaticText laidLine(const QFont& font, const QString& text) {
    QStaticText laid(text);
    // QStaticText guesses the format by default; a text that looks like markup would be drawn as
    // rich text.
    laid.setTextFormat(Qt::PlainText);
    laid.setTextWidth(-1);
    // Lays the text out in this font, so that size() is right in laidFitted(). paint() has to set
    // the same font, or the text is laid out anew when drawn.
    laid.prepare(QTransform(), font);
    return laid;
}

// A text on one line laid out once: shaped whole where it fits, cut with an ellipsis where not.
std::pair<QStaticText, bool> laidFitted(const QFont& font, double room, const QString& text) {
    QStaticText whole = laidLine(font, text);
    if (text.isEmpty() || whole.size().width() <= room)
        return {std::move(whole), false};
    return {laidLine(font, QFontMetricsF(font).elidedText(text, Qt::ElideRight, room)), true};
}

// A chip in the look of TabroChip, its face copied from one drawn once per size and tone: a
// list repeats a few statuses, and an antialiased pill per row is much of a frame.
void paintChip(QPainter& p, const QRectF& box, const QString& text, const StatusColors& tone) {
    // Half the height gives a full pill up to a radius of 12: a chip 20 tall gets 10, one 30 tall
    // gets 12.
    tabroPaintRounded(p, box, std::min(12.0, box.height() / 2), tone.background);
    static const QFont font = tabroFont(12, 600);
    p.setFont(font);
    p.setPen(tone.foreground);
    if (!tabroFitsOneLine(font, int(box.width()), text)) {
        p.drawText(box, Qt::AlignCenter, text);
        return;
    }
    // drawStaticText() takes a point and knows no alignment, so the text is centred by hand, to
    // match the AlignCenter of the branch above.
    const QStaticText& laid = tabroStaticText(font, text);
    const QSizeF size = laid.size();
    p.drawStaticText(QPointF(box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2),
                     laid);
}

void paintHeading(QPainter& p, const TabroRowSpec& spec, const TabroSpecRow::Laid& laid, const QRect& box,
                  const TabroTheme& t) {
    p.fillRect(box, t.neutrals.background);
    const QRectF text(box.left() + kSide, box.top(), std::max(0, box.width() - 16), box.height());
    p.setFont(headingFont());
    p.setPen(t.neutrals.icon);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, laid.headingTitle);
    // Passes on the full title with the shown one's state: a laid title that differs from the
    // spec's was cut.
    tabroTellDrawn(p, text, headingFont(), spec.title, laid.headingTitle == spec.title, laid.headingTitle != spec.title);
    if (spec.subtitle.isEmpty())
        return;
    // noteLeft counts from the left edge of the heading's text, not from the box.
    const QRectF rest = text.adjusted(laid.noteLeft, 0, 0, 0);
    p.setFont(noteFont());
    p.setPen(t.neutrals.muted);
    p.drawText(rest, Qt::AlignVCenter | Qt::AlignLeft, laid.headingNote);
    tabroTellDrawn(p, rest, noteFont(), spec.subtitle, laid.headingNote == spec.subtitle,
                   laid.headingNote != spec.subtitle);
}
} // namespace

namespace TabroSpecRow {

QString measureKey(const TabroRowSpec& spec) {
    // A heading has one fixed height whatever its texts, so one key serves for headings.
    if (spec.heading)
        return u"h"_s;
    // Without wrapping each line takes one line's height, so the count and the font are enough:
    // two toned lines give "2t" whatever they say.
    QString key = QString::number(lineCount(spec.subtitle)) + (spec.subtitleTone ? u"t" : u"m");
    // With wrapping the height hangs on the texts and their room. The separators keep a title "ab"
    // with subtitle "c" apart from "a" with "bc".
    if (spec.wrap)
        key += u'\x1f' + spec.title + u'\x1f' + spec.subtitle + u'\x1f' + QString::number(trailingWidth(spec)) +
               (spec.icon ? u"i" : u"") + QString::number(spec.parts.size());
    // The one case in which height() looks at the height of the trailing part.
    if (!spec.value.isEmpty() && !spec.chips.empty())
        key += u'\x1f' + QString::number(trailingHeight(spec));
    return key;
}

int height(const TabroRowSpec& spec, int width) {
    if (spec.heading)
        return headingHeight;
    const bool toned = bool(spec.subtitleTone);
    // Each subtitle line adds its height and 2 pixels above it. With a title line of 20 and two
    // lines of 17 the texts take 20 + 2 * 19 = 58, and the row 58 + 16 = 74 unless the minimum is
    // more.
    double texts = titleLine() + double(lineCount(spec.subtitle)) * (2 + mutedLine(toned));
    if (spec.wrap) {
        const double room = textRoom(spec, width).second;
        texts = wrappedHeight(titleFont(), titleLine(), room, spec.title);
        for (const QString& line : linesOf(spec.subtitle))
            texts += 2 + wrappedHeight(lineFont(toned), mutedLine(toned), room, line);
    }
    int h = std::max(minimumHeight, int(std::ceil(texts)) + 16);
    if (!spec.value.isEmpty() && !spec.chips.empty())
        h = std::max(h, trailingHeight(spec) + 16);
    return h;
}

// The result belongs to this spec and this width: paint() takes the chips' sizes by the index of
// the spec's chips and draws the texts cut or wrapped for the room found here.
Laid lay(const TabroRowSpec& spec, int width) {
    Laid laid;
    if (spec.heading) {
        const double room = std::max(0, width - 16);
        laid.headingTitle = fitted(headingFont(), room, spec.title).first;
        if (!spec.subtitle.isEmpty()) {
            // The title has the first claim on the room, and the note starts two spaces after it.
            // In a heading 300 wide the room is 284; if title and spaces take 120, the note gets
            // 164.
            const double used = TabroCellParts::advance(headingFont(), laid.headingTitle + u"  "_s);
            laid.noteLeft = used;
            laid.headingNote = fitted(noteFont(), std::max(0.0, room - used), spec.subtitle).first;
        }
        return laid;
    }
    const auto [left, room] = textRoom(spec, width);
    laid.left = left;
    laid.room = room;
    laid.trailing = trailingWidth(spec);
    laid.trailingTall = trailingHeight(spec);
    laid.chips.reserve(spec.chips.size());
    for (const TabroRowChip& chip : spec.chips)
        laid.chips.push_back(TabroChip::chipSize(chip.text));
    const bool toned = bool(spec.subtitleTone);
    const QFont& font = lineFont(toned);
    laid.lineTexts = linesOf(spec.subtitle);
    // Wrapped texts are never cut, so laid.cut is not set on this path and tooltip() has nothing
    // to add.
    if (spec.wrap) {
        const auto wrapped = [room](const QFont& in, const QString& text) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.setTextWidth(room);
            laidOut.prepare(QTransform(), in);
            return laidOut;
        };
        laid.title = wrapped(titleFont(), spec.title);
        laid.titleHeight = laid.title.size().height();
        for (const QString& line : laid.lineTexts) {
            laid.lines.push_back(wrapped(font, line));
            laid.linesCut.push_back(false);
            // Taken from the shaped line itself, since paint() steps down by these heights.
            laid.lineHeights.push_back(laid.lines.back().size().height());
        }
        return laid;
    }
    auto [title, titleCut] = laidFitted(titleFont(), room, spec.title);
    laid.title = std::move(title);
    laid.titleCut = titleCut;
    laid.titleHeight = titleLine();
    laid.cut = titleCut;
    for (const QString& line : laid.lineTexts) {
        auto [shown, cut] = laidFitted(font, room, line);
        laid.lines.push_back(std::move(shown));
        laid.linesCut.push_back(cut);
        laid.lineHeights.push_back(mutedLine(toned));
        // One cut line is enough to give the row a tooltip with its full texts.
        laid.cut = laid.cut || cut;
    }
    return laid;
}

void paint(QPainter& p, const TabroRowSpec& spec, const Laid& laid, const QRect& box, const TabroTheme& t,
           const TabroRowState& state) {
    if (spec.heading) {
        paintHeading(p, spec, laid, box, t);
        return;
    }
    // The brush, render hint and text pens end with the restore() below; what follows sets its own
    // font and pen.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (spec.selected || spec.tone) {
        p.setPen(Qt::NoPen);
        // Selection wins over the row's tone. The tone is read only when the row is not selected,
        // and the condition above then guarantees that there is one.
        p.setBrush(spec.selected ? t.palette.soft : t.status(*spec.tone).background);
        p.drawRoundedRect(QRectF(box), 12, 12);
    }
    const double left = laid.left;
    const double room = laid.room;
    const double titleHeight = laid.titleHeight;
    const QFont& font = lineFont(bool(spec.subtitleTone));
    double textHeight = titleHeight;
    for (const double line : laid.lineHeights)
        textHeight += 2 + line;
    // The title and its lines are centred as one block, with the same 2 pixels between lines that
    // height() counts.
    double y = box.top() + (box.height() - textHeight) / 2;
    if (spec.icon)
        spec.icon.paint(p, QRectF(box.left() + kSide, box.top() + (box.height() - kIcon) / 2.0, kIcon, kIcon),
                    spec.selected ? t.palette.onSoft : t.neutrals.icon);
    const double x = box.left() + left;
    p.setFont(titleFont());
    p.setPen(spec.selected ? t.palette.onSoft : t.neutrals.text);
    p.drawStaticText(QPointF(x, y), laid.title);
    tabroTellDrawn(p, QRectF(x, y, room, titleHeight), titleFont(), spec.title, !laid.titleCut, laid.titleCut);
    if (!laid.lines.empty()) {
        p.setFont(font);
        p.setPen(spec.subtitleTone ? t.status(*spec.subtitleTone).foreground : t.neutrals.muted);
        for (size_t i = 0; i < laid.lines.size(); ++i) {
            // Steps over the line above: with a title of 20 and lines of 17, the first line starts
            // 22 below the title's top and the second 19 further down.
            y += (i == 0 ? titleHeight : laid.lineHeights[i - 1]) + 2;
            p.drawStaticText(QPointF(x, y), laid.lines[i]);
            const bool cut = laid.linesCut[i];
            tabroTellDrawn(p, QRectF(x, y, room, laid.lineHeights[i]), font, laid.lineTexts.value(qsizetype(i)), !cut, cut);
        }
    }
    p.restore();
    const int right = box.right() + 1 - kSide;
    const int trailing = laid.trailing;
    int top = box.top() + (box.height() - laid.trailingTall) / 2;
    if (!spec.value.isEmpty()) {
        const int h = int(valueLine());
        p.setFont(valueFont());
        // Unlike the row's background, the value lets its own tone win over the selection.
        p.setPen(spec.valueTone ? t.status(*spec.valueTone).foreground
                 : spec.selected ? t.palette.onSoft
                                 : t.neutrals.text);
        p.drawText(QRect(right - trailing, top, trailing, h), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   spec.value);
        top += h + 4;
    }
    double chipRight = right;
    int chipsTall = 0;
    for (const QSize& size : laid.chips)
        chipsTall = std::max(chipsTall, size.height());
    // Chips are placed from the last to the first, so that the last one ends at the right edge:
    // with right at 390, chips of 40 and 50 stand at 294 to 334 and 340 to 390.
    for (size_t i = spec.chips.size(); i-- > 0;) {
        const QSize size = laid.chips[i];
        chipRight -= size.width();
        paintChip(p, QRectF(chipRight, top + (chipsTall - size.height()) / 2.0, size.width(), size.height()),
                             spec.chips[i].text, t.status(spec.chips[i].tone));
        chipRight -= kChipGap;
    }
    if (!spec.parts.empty()) {
        std::vector<TabroPlacedPart> placed;
        // Laid out for the box of this paint, in the same way as parts(), so hoveredPart and
        // focusedPart are indexes into that same order.
        layParts(spec, box, placed);
        for (size_t i = 0; i < placed.size(); ++i)
            TabroCellParts::paint(p, placed[i], t, 13, state.hoveredPart == int(i), state.focusedPart == int(i));
    }
    // Mark and tint come last, so that they lie over the texts, chips and parts.
    if (spec.selected)
        TabroSelectedMark::paintBeside(p, QRectF(box), t);
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, state.hovered, state.focused);
}

void paint(QPainter& p, const TabroRowSpec& spec, const QRect& box, const TabroTheme& t, const TabroRowState& state) {
    // Shapes the texts at each call; a caller that paints the same row often keeps the Laid
    // instead, as the list does.
    paint(p, spec, lay(spec, box.width()), box, t, state);
}

std::vector<TabroPlacedPart> parts(const TabroRowSpec& spec, const QRect& box) {
    std::vector<TabroPlacedPart> placed;
    if (!spec.heading)
        layParts(spec, box, placed);
    return placed;
}

QString spoken(const TabroRowSpec& spec) {
    QStringList texts{spec.title};
    texts += linesOf(spec.subtitle);
    texts << spec.value;
    for (const TabroRowChip& chip : spec.chips)
        texts << chip.text;
    return tabroSpokenRow(texts);
}

QString tooltip(const TabroRowSpec& spec, int width) {
    const Laid laid = lay(spec, width);
    // An empty subtitle leaves headingNote empty too, so it does not count as cut. Only the texts
    // are compared here; the value and the chips play no part.
    const bool cut = spec.heading ? laid.headingTitle != spec.title || laid.headingNote != spec.subtitle : laid.cut;
    if (!cut)
        return {};
    QStringList texts{spec.title};
    texts += linesOf(spec.subtitle);
    return texts.join(u'\n');
}

} // namespace TabroSpecRow

// ---- The list -------------------------------------------------------------------------------

TabroSpecList::TabroSpecList(QWidget* parent) : TabroPaintedList(parent) {}

// The entries are pointers, so a Made stays where it is when the vector grows. References from
// here and from spec() end with specsChanged() or when the row count shrinks past the row.
TabroSpecList::Made& TabroSpecList::_made(int row) const {
    // Follows a changed row count but keeps the rows already made; changed content shows only
    // after specsChanged().
    if (_rows.size() != size_t(rowCount()))
        _rows.resize(size_t(rowCount()));
    std::unique_ptr<Made>& made = _rows[size_t(row)];
    if (!made)
        made.reset(new Made{.spec = makeSpec(row), .laid = std::nullopt});
    return *made;
}

const TabroRowSpec& TabroSpecList::spec(int row) const {
    return _made(row).spec;
}

void TabroSpecList::specsChanged() {
    // Cleared before the resize, which alone would keep the old specs. This comes before
    // rowsChanged(), so a measure it sets off reads new ones.
    _rows.clear();
    _rows.resize(size_t(rowCount()));
    rowsChanged();
}

int TabroSpecList::measureRow(int row, int width) const {
    return TabroSpecRow::height(spec(row), width);
}

QString TabroSpecList::measureKey(int row) const {
    return TabroSpecRow::measureKey(spec(row));
}

void TabroSpecList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    // The layouts hold texts cut or wrapped for one width. A new width drops them in every made
    // row at once, while the specs stay; each row is laid out again when it is next painted.
    if (_laidWidth != box.width()) {
        for (const std::unique_ptr<Made>& made : _rows)
            if (made)
                made->laid.reset();
        _laidWidth = box.width();
    }
    Made& made = _made(row);
    if (!made.laid)
        made.laid = TabroSpecRow::lay(made.spec, box.width());
    TabroSpecRow::paint(p, made.spec, *made.laid, box, theme(), state);
}

QString TabroSpecList::spokenRow(int row) const {
    return TabroSpecRow::spoken(spec(row));
}

bool TabroSpecList::pressable(int row, int cell) const {
    const TabroRowSpec& rowSpec = spec(row);
    // Only the row itself takes the press, told by a cell below 0, and a heading never does, even
    // with an onTap.
    return cell < 0 && !rowSpec.heading && bool(rowSpec.onTap);
}

void TabroSpecList::pressRow(int row, int) {
    // Taken first: the tap may replace the rows.
    const std::function<void()> tap = spec(row).onTap;
    if (tap)
        tap();
}

std::vector<TabroPlacedPart> TabroSpecList::rowParts(int row, const QRect& box) const {
    return TabroSpecRow::parts(spec(row), box);
}

bool TabroSpecList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (row >= 0) {
            const QRect box = rowRect(row);
            // A part's own tip goes first; the row's full texts show only when no part gave one
            // and something was cut.
            if (TabroCellParts::showTip(help, rowParts(row, box), this))
                return true;
            const QString tip = TabroSpecRow::tooltip(spec(row), box.width());
            if (!tip.isEmpty()) {
                // The row's rect makes Qt hide the tip as soon as the cursor leaves the row, so it
                // does not stay over the next one.
                QToolTip::showText(help->globalPos(), tip, this, box);
                return true;
            }
        }
    }
    return TabroPaintedList::event(event);
}

#include "moc_spec_row.cpp"
