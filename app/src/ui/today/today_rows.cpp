/*
 * Lays out and paints the rows of a list, each made of texts with an optional button, or of a
 * single link. The base list asks for heights through measureRow(), for drawing through paintRow()
 * and for pressable places through rowParts(); all three read the same rectangles from _laid(), so
 * a button is pressed where it is drawn. _laid() keeps what _lay() worked out for the current
 * width, and setRows() has to drop it. The rectangles are relative to the row and are shifted by
 * the box's corner on use.
 */
#include "ui/today/today_rows.h"

#include "theme/tabro_pressable.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSide = 16;
constexpr int kTop = 10;
constexpr int kMinHeight = 48;
constexpr int kButtonHeight = 40; // the kit's compact row button
constexpr int kButtonPad = 14;
constexpr int kLinkHeight = 44; // the kit's text button
constexpr int kLinkPad = 20;

// The fonts are built at first use and then shared: a QFont needs the application object, which
// does not exist yet when namespace constants are set up.
const QFont& kindFont() {
    static const QFont font = tabroKitFont(12, 400);
    return font;
}
const QFont& titleFont() {
    static const QFont font = tabroKitFont(15, 500);
    return font;
}
const QFont& noteFont() {
    static const QFont font = tabroKitFont(13, 400);
    return font;
}
const QFont& buttonFont() {
    static const QFont font = tabroKitFont(14, 700);
    return font;
}
const QFont& linkFont() {
    static const QFont font = tabroKitFont(15, 600);
    return font;
}

// A text's height in the width: one line when it surely fits, which spares laying out the
// document numbers ("Н-42") that the wrapped measure leaves to the text layout.
int textHeight(const QFont& font, int width, const QString& text) {
    if (tabroFitsOneLine(font, width, text)) {
        // The height of one line depends on the font alone, so it is measured once per font key,
        // with a width so large that the sample cannot wrap.
        static QHash<QString, int> lines;
        const QString key = font.key();
        if (const auto known = lines.constFind(key); known != lines.cend())
            return *known;
        return *lines.insert(key, tabroWrappedHeight(font, 1 << 20, u"X"_s));
    }
    return tabroWrappedHeight(font, width, text);
}

int advance(const QFont& font, const QString& text) {
    // Rounded up, so that a whole-pixel rectangle is never narrower than its text: 41.2 gives 42.
    return int(std::ceil(TabroCellParts::advance(font, text)));
}

// A one-line text centred in a band, laid out once.
void paintCentred(QPainter& p, const QRectF& band, const QFont& font, const QString& text) {
    // A text wider than the band is held to the band and starts at its left edge. In a band of
    // 100, a text of 60 starts 20 in, and one of 140 starts at 0.
    const double width = std::min(band.width(), TabroCellParts::advance(font, text));
    tabroPaintLine(p, QRectF(band.center().x() - width / 2, band.top(), width, band.height()), font, text);
}

} // namespace

TodayRows::TodayRows(const QString& key, QList<TodayRowValues> rows, QWidget* parent)
    : TabroPaintedList(parent), _rows(std::move(rows)) {
    setObjectName(key);
    rowsChanged();
}

void TodayRows::setRows(QList<TodayRowValues> rows) {
    _rows = std::move(rows);
    // No real width equals -1, so the next request lays the rows out anew even if the width has
    // not changed.
    _laidWidth = -1;
    rowsChanged();
}

// The pointer leads into _rows and holds only until the rows are replaced. It is null for an
// unknown key, and the first match wins if a key repeats.
const TodayRowValues* TodayRows::row(const QString& key) const {
    for (const TodayRowValues& each : _rows)
        if (each.key == key)
            return &each;
    return nullptr;
}

QRect TodayRows::rowRect(const QString& key) const {
    for (int i = 0; i < int(_rows.size()); ++i)
        if (_rows[i].key == key)
            return rowRect(i);
    return {};
}

// The returned reference holds until a request with another width, or the first one after
// setRows(), which clears every row's layout.
const TodayRows::Laid& TodayRows::_laid(int row, int width) const {
    // Laid once per width: paints ask for the rows in view on every frame.
    if (width != _laidWidth) {
        _laidWidth = width;
        _laidRows.assign(size_t(_rows.size()), Laid{});
    }
    Laid& laid = _laidRows[size_t(row)];
    // Height 0 marks a row not laid out yet. _lay() never returns it: a link line is 52 high and
    // other rows at least 48.
    if (laid.height == 0)
        laid = _lay(_rows[row], width);
    return laid;
}

TodayRows::Laid TodayRows::_lay(const TodayRowValues& row, int width) const {
    Laid l;
    if (row.link) {
        // The place's kind before its link, so that links of several places tell apart.
        const int kind = row.kind.isEmpty() ? 0 : std::min(advance(kindFont(), row.kind) + 2, width / 2);
        if (kind)
            l.kind = QRect(kSide, 4, kind, kLinkHeight);
        const int left = kind ? kSide + kind : 8;
        const int w = row.part ? std::max(48, advance(linkFont(), row.part->text) + 2 + 2 * kLinkPad) : 0;
        // The link is cut to the room that is left, never below 0. At width 360 without a kind it
        // starts at 8 and may take 336; with a kind 62 wide it starts at 78 and may take 266.
        l.part = QRect(left, 4, std::min(w, std::max(0, width - 16 - left)), kLinkHeight);
        l.height = kLinkHeight + 8;
        return l;
    }
    int buttonWidth = 0;
    if (row.part)
        buttonWidth = std::max(48, advance(buttonFont(), row.part->text) + 2 + 2 * kButtonPad);
    // The button's width and a gap of 12 come off the texts first, since their wrapping sets the
    // height. At width 360 a button of 80 leaves 360 - 32 - 92 = 236. At least 1 is kept for very
    // narrow lists.
    const int textWidth = std::max(1, width - 2 * kSide - (buttonWidth ? buttonWidth + 12 : 0));
    const int kind = row.kind.isEmpty() ? 0 : textHeight(kindFont(), textWidth, row.kind);
    const int title = textHeight(titleFont(), textWidth, row.title);
    const int note = row.note.isEmpty() ? 0 : textHeight(noteFont(), textWidth, row.note);
    const int texts = kind + title + note + (kind ? 2 : 0) + (note ? 2 : 0);
    // The taller of texts and button sets the height, and both are centred in it. A title of 20
    // and a note of 17 make 39 with their gap, the button's 40 wins, and the row is 60 high with
    // its texts starting at 10.
    l.height = std::max(kMinHeight, std::max(texts, buttonWidth ? kButtonHeight : 0) + 2 * kTop);
    int y = (l.height - texts) / 2;
    if (kind) {
        l.kind = QRect(kSide, y, textWidth, kind);
        y += kind + 2;
    }
    l.title = QRect(kSide, y, textWidth, title);
    y += title + 2;
    if (note)
        l.note = QRect(kSide, y, textWidth, note);
    if (buttonWidth)
        l.part = QRect(width - kSide - buttonWidth, (l.height - kButtonHeight) / 2, buttonWidth, kButtonHeight);
    return l;
}

int TodayRows::measureRow(int row, int width) const {
    return _laid(row, width).height;
}

// Joins what the height depends on; the warning flag and the tap handler change no size and stay
// out. The separator keeps "ab" + "c" apart from "a" + "bc".
QString TodayRows::measureKey(int row) const {
    const TodayRowValues& r = _rows[row];
    return r.kind + u'\x1f' + r.title + u'\x1f' + r.note + u'\x1f' + (r.link ? u"l"_s : QString()) +
           (r.part ? r.part->text : QString());
}

std::vector<TabroPlacedPart> TodayRows::rowParts(int row, const QRect& box) const {
    const TodayRowValues& r = _rows[row];
    if (!r.part)
        return {};
    // The part pointer leads into _rows, so it must not be kept past setRows().
    return {{.part = &*r.part, .box = QRectF(_laid(row, box.width()).part.translated(box.topLeft()))}};
}

void TodayRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const TabroNeutrals& n = t.neutrals;
    const TodayRowValues& row = _rows[index];
    const Laid& l = _laid(index, box.width());
    const QPoint at = box.topLeft();
    p.setRenderHint(QPainter::Antialiasing);
    if (!row.link) {
        // QRect::right() is the last pixel inside the box, hence the 1 added to draw the rule over
        // the full width.
        tabroPaintRule(p, box.left(), box.right() + 1, box.top(), n.divider);
        if (!row.kind.isEmpty()) {
            p.setPen(n.muted);
            tabroPaintText(p, l.kind.translated(at), kindFont(), row.kind);
        }
        p.setPen(n.text);
        tabroPaintText(p, l.title.translated(at), titleFont(), row.title);
        if (!row.note.isEmpty()) {
            p.setPen(row.warning ? t.problem.foreground : n.muted);
            tabroPaintText(p, l.note.translated(at), noteFont(), row.note);
        }
        // The row's tint gives way when the pointer or the focus is on its button, so that only
        // one of the two looks pressable.
        if (row.onTap && (state.hovered || state.focused) && state.hoveredPart < 0 && state.focusedPart < 0)
            TabroPressable::paintTint(p, QRectF(box), 0, t, state.hovered, state.focused);
    }
    if (!row.part)
        return;
    const QRectF part = QRectF(l.part.translated(at));
    // A part without onPress is drawn muted and shows neither hover nor focus. A row has at most
    // one part, so its index is 0.
    const bool enabled = bool(row.part->onPress);
    const bool hovered = enabled && state.hoveredPart == 0;
    const bool focused = enabled && state.focusedPart == 0;
    if (row.link) {
        // The kit's text button: no fill of its own, a faint one under the pointer.
        if (hovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(tabroAlpha(n.text, 0.06));
            p.drawRoundedRect(part, 14, 14);
        }
        if (!row.kind.isEmpty()) {
            p.setPen(n.muted);
            paintCentred(p, QRectF(l.kind.translated(at)), kindFont(), row.kind);
        }
        // In the action colour, as the kit's text button of action ink: it reads as pressable.
        p.setPen(enabled ? t.action() : n.muted);
        paintCentred(p, part, linkFont(), row.part->text);
    } else {
        // The kit's compact row button: a soft fill inside the action colour's line.
        QColor fill = t.isDark() ? t.palette.darkSoft : t.palette.soft;
        QColor ink = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
        QColor line = t.action();
        if (!enabled) {
            fill = t.isDark() ? n.border : n.divider;
            ink = n.muted;
            line = n.divider;
        }
        // As the kit's button strokes its line of 1.5 px inside its edge, drawn once and copied.
        tabroPaintOutlined(p, part.adjusted(1.25, 1.25, -1.25, -1.25), 12, line, fill, 1.5);
        p.setPen(ink);
        paintCentred(p, part.adjusted(kButtonPad, 0, -kButtonPad, 0), buttonFont(), row.part->text);
    }
    // A link under the pointer already has its faint fill from above, so only its focus is passed
    // on here.
    if (hovered || focused)
        TabroPressable::paintTint(p, part, row.link ? 14 : 12, t, hovered && !row.link, focused);
}

QString TodayRows::spokenRow(int row) const {
    const TodayRowValues& r = _rows[row];
    return tabroSpokenRow({r.kind, r.title, r.note});
}

void TodayRows::pressRow(int row, int) {
    // Copied before the call: if the tap replaces the rows, the function stored in the row is
    // destroyed while it would still be running. pressable() lets only rows with a handler
    // through, and calling an empty std::function would throw.
    const auto tap = _rows[row].onTap;
    tap(); // may replace the rows
}

#include "moc_today_rows.cpp"
