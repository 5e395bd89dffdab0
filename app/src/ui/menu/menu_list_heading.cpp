/*
 * Works out where the title and pressable parts of one non-dish row stand, then paints it and
 * answers which part lies under a point and what it does. The layout step fills the height, the
 * text rectangle and the list of places for a given width; painting, hit testing and pressing all
 * read those results, so it has to come first. Those rectangles are relative to the row, while the
 * row's own rectangle is in viewport coordinates. Painting repeats some spacing sums of the layout
 * step, so the two must change together.
 */
#include "ui/menu/menu_list_heading.h"

#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/master_detail.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"
#include "widgets/tick_box.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The compact button's side, its glyph and caption.
constexpr int kButton = 40;
constexpr int kGlyph = 18;

// Shared by measuring and painting, so the width reserved for a button fits the words drawn in it.
QFont buttonFont() {
    return tabroFont(14, 600);
}

// Width of one button: a fixed square without words, otherwise words plus glyph and side room.
// Words 61.3 px wide count as 62 + 2 = 64; with a glyph the button is 64 + 26 + 28 = 118 px,
// without one 92.
int buttonWidth(const TabroCellPart& part) {
    if (part.text.isEmpty())
        return kButton;
    const int words = int(std::ceil(TabroCellParts::advance(buttonFont(), part.text))) + 2;
    // Very short words still give 48 px: 12 + 28 would be only 40.
    return std::max(48, words + (part.icon ? kGlyph + 8 : 0) + 28);
}

// The compact secondary button's face: outlined on the surface, the glyph and words centred.
void paintButton(QPainter& p, const QRectF& box, const TabroCellPart& part, const TabroTheme& t, bool hovered,
                 bool focused) {
    const TabroNeutrals& n = t.neutrals;
    // A part without a press handler is drawn as disabled: muted words, the divider colour as its
    // border, and no hover or focus look.
    const bool on = bool(part.onPress);
    const QColor text = on ? n.text : n.muted;
    // Hovering mixes 8 % of the text colour into the surface, so the shade follows the theme,
    // light or dark.
    QColor fill = n.surface;
    if (on && hovered)
        fill = QColor::fromRgbF(fill.redF() * 0.92 + text.redF() * 0.08,
                                fill.greenF() * 0.92 + text.greenF() * 0.08,
                                fill.blueF() * 0.92 + text.blueF() * 0.08);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(on ? n.outline : n.divider, 1));
    p.setBrush(fill);
    // The inset of 1 px keeps the border's stroke within the button's rectangle.
    p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 12, 12);
    if (focused && on) {
        p.setPen(QPen(n.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 13, 13);
    }
    const QFont font = buttonFont();
    const double words = part.text.isEmpty() ? 0 : TabroCellParts::advance(font, part.text);
    // The 8 px between glyph and words counts only when both are there, so a lone glyph is centred
    // exactly: in a 40 px button it starts at 11 px.
    const double content = words + (part.icon ? kGlyph + (words > 0 ? 8 : 0) : 0);
    double x = box.left() + (box.width() - content) / 2;
    if (part.icon) {
        part.icon.paint(p, QRectF(x, box.center().y() - kGlyph / 2.0, kGlyph, kGlyph), text);
        x += kGlyph + 8;
    }
    if (!part.text.isEmpty()) {
        p.setPen(text);
        tabroPaintLine(p, QRectF(x, box.top(), box.right() - x, box.height()), font, part.text);
    }
    p.restore();
}

// The pick-all box: ticked, empty, or a dash for some.
void paintTristate(QPainter& p, const QRectF& box, Qt::CheckState state, const TabroTheme& t) {
    if (state != Qt::PartiallyChecked)
        return tabroPaintTick(p, box, state == Qt::Checked, t);
    // The partial state starts from the ticked box, covers the tick with a patch in the action
    // colour and draws a dash on it. The dash is 8 px wide and starts 5 px into the 18 px mark,
    // which leaves 5 px on its other side.
    tabroPaintTick(p, box, true, t);
    const QRectF mark(box.center().x() - 9, box.center().y() - 9, 18, 18);
    p.save();
    tabroPaintRounded(p, mark.adjusted(2, 2, -2, -2), 3, t.action());
    p.fillRect(QRectF(mark.left() + 5, mark.center().y() - 1, 8, 2), t.onAction());
    p.restore();
}

// Used by both layout and painting, since the line height measured from this font is the one the
// text is drawn in. A title with something after it, such as a count, is set at 20, a bare one at
// 15.
QFont titleFont(const MenuHeading& h) {
    switch (h.look) {
    case MenuHeading::Look::title:
        return tabroFont(h.rest.isEmpty() ? 15 : 20, 700);
    case MenuHeading::Look::section:
        return tabroKitFont(13, 600);
    case MenuHeading::Look::note:
        return tabroFont(h.size);
    default:
        return tabroFont(14, 700);
    }
}

QFont restFont(const MenuHeading& h) {
    switch (h.look) {
    case MenuHeading::Look::title:
        return tabroFont(20);
    case MenuHeading::Look::section:
        return tabroKitFont(13);
    default:
        return tabroFont(14);
    }
}

// Built afresh for measuring and for painting from the same fields, so the height reserved for an
// item matches what is drawn. A missing chip becomes an empty string.
TabroStandardRow standardRow(const MenuHeading& h) {
    return {.title = h.title,
            .subtitle = h.subtitle,
            .chip = h.chip.value_or(QString()),
            .chipTone = h.chipTone,
            .selected = h.selected};
}

// Turns a place's index back into its button, counting the leading ones first: with one leading
// button, index 2 is the second trailing one. Valid only for places of the button kind, as
// channels count in a list of their own.
const TabroCellPart& partOf(const MenuHeading& h, int index) {
    return index < int(h.leading.size()) ? h.leading[size_t(index)]
                                         : h.trailing[size_t(index) - h.leading.size()];
}
} // namespace

// Coordinates start at the row's top left corner.
void MenuPaintedHeading::layOut(int width) {
    // Only the width is compared. After a change to the row's content, the old places and height
    // stay until laidOut is set to another value such as -1.
    if (laidOut == width)
        return;
    laidOut = width;
    places.clear();
    const MenuHeading& h = row;
    const QMargins pad = h.padding;
    // Lays a run of buttons from x and returns the x where the next thing may begin, 8 px past the
    // last button; with no buttons x comes back unchanged. Running from the right, it takes the
    // buttons last to first so they still read in their given order: from 400, two 40 px buttons
    // stand at 360 and 312, and 304 is returned.
    const auto addParts = [&](const std::vector<TabroCellPart>& parts, int first, int x, int top, int line,
                              bool fromRight) {
        for (size_t i = 0; i < parts.size(); ++i) {
            const size_t at = fromRight ? parts.size() - 1 - i : i;
            const TabroCellPart& part = parts[at];
            const int w = buttonWidth(part);
            if (fromRight)
                x -= w;
            // The index is the button's position in the row's own lists, not in places, where a
            // run from the right is stored in reverse.
            places.push_back({.key = part.key,
                              .rect = QRect(x, top + (line - kButton) / 2, w, kButton),
                              .tip = part.tooltip,
                              .name = part.spoken(),
                              .press = part.onPress,
                              .index = first + int(at)});
            x = fromRight ? x - 8 : x + w + 8;
        }
        return x;
    };
    const int lead = int(h.leading.size());
    switch (h.look) {
    case MenuHeading::Look::gap:
        height = h.gap;
        break;
    case MenuHeading::Look::note: {
        const int line = QFontMetrics(titleFont(h)).height();
        text = QRect(pad.left(), pad.top(), std::max(0, width - pad.left() - pad.right()), line);
        height = pad.top() + line + pad.bottom();
        break;
    }
    case MenuHeading::Look::title: {
        const int top = h.top + (h.rest.isEmpty() ? 12 : 20);
        // Buttons raise the line to at least their own height, so neither they nor the words are
        // cut.
        const int line = std::max(QFontMetrics(titleFont(h)).height(), h.trailing.empty() ? 0 : kButton);
        const int right = addParts(h.trailing, lead, width, top, line, true);
        text = QRect(0, top, std::max(0, right), line);
        // A subtitle adds a further 6 px and its own line height. Painting starts it 12 px below
        // the title's line, which makes it end exactly at the row's bottom.
        height = top + line + 6;
        if (!h.subtitle.isEmpty())
            height += 6 + QFontMetrics(tabroFont(13)).height();
        break;
    }
    case MenuHeading::Look::columns: {
        // As the check box's line stood: 22 px and its room beside it.
        height = h.tick ? 34 : 28;
        int x = 8;
        if (h.tick) {
            // The box is 20 px high at 7 px from the top, which centres it in the 34 px row. The
            // captions then start at 48 instead of 8.
            places.push_back({.key = h.key == u"menuColumns" ? QStringLiteral("pickAll") : h.key + u"Tick",
                              .rect = QRect(x, 7, 20, 20),
                              .name = h.columns.empty() ? QString() : h.columns.front().text,
                              .press = h.onTick,
                              .kind = Place::Kind::tick});
            x += 40;
        }
        text = QRect(x, 0, std::max(0, width - 8 - x), height);
        break;
    }
    case MenuHeading::Look::category: {
        const int top = h.top + 6;
        // The line always has button height, so category headers with and without buttons are
        // equally high.
        const int line = kButton;
        int x = addParts(h.leading, 0, 6, top, line, false);
        int right = width - 8;
        if (!h.channels.empty()) {
            const int side = MenuChannelIcons::kSide;
            const int gap = MenuChannelIcons::kGap;
            // The last channel has no gap after it, so three channels take three sides and two
            // gaps. They are placed left to right within that block, and each key joins the part
            // of the row's key after its first dash with the channel's code: "x-7" and "abc" give
            // "channel-7-abc". A key with no dash is used whole.
            const int all = int(h.channels.size()) * (side + gap) - gap;
            right -= all;
            for (size_t i = 0; i < h.channels.size(); ++i)
                places.push_back(
                    {.key =
                         h.key.mid(h.key.indexOf(u'-') + 1).prepend(u"channel-") + u'-' + h.channels[i].code,
                     .rect = QRect(right + int(i) * (side + gap), top + (line - side) / 2, side, side),
                     .tip = h.channels[i].tip,
                     .name = h.channels[i].name,
                     .press = h.channels[i].onPress,
                     .kind = Place::Kind::channel,
                     .index = int(i)});
            right -= 8;
        }
        // Trailing buttons stand to the left of the channels, and the title gets what is left
        // between them and the leading buttons, never less than zero.
        right = addParts(h.trailing, lead, right, top, line, true);
        text = QRect(x, top, std::max(0, right - x), line);
        height = top + line + 6;
        // A chip on its own line starts 4 px under the title's line, so the row's 6 px of bottom
        // room stays below it.
        if (h.chip && h.chipBelow)
            height += 4 + TabroChip::chipSize(*h.chip).height();
        break;
    }
    case MenuHeading::Look::section: {
        // Without buttons the line is 17 + 14 = 31 px high; with them it is 42, which leaves 1 px
        // above and below each.
        const int line = h.trailing.empty() ? int(std::ceil(13 * 1.3)) + 14 : kButton + 2;
        const int right = addParts(h.trailing, lead, width - 6, h.top, line, true);
        text = QRect(10, h.top, std::max(0, right - 10), line);
        height = h.top + line;
        break;
    }
    case MenuHeading::Look::item:
        // The height comes from the standard row at this same width, with the room above added.
        height = h.top + standardRow(h).height(width);
        break;
    case MenuHeading::Look::link: {
        // Both sides give up 12 px of edge, a glyph and 8 px of space, so a 300 px row leaves 224
        // for the words. The floor of 40 keeps the wrapping width positive in a very narrow row.
        const int inner = std::max(40, width - 24 - 2 * (kGlyph + 8));
        const int lines = std::max(kGlyph, tabroWrappedHeight(tabroFont(14, 600), inner, h.title));
        text = QRect(12 + kGlyph + 8, 8, inner, lines);
        height = lines + 16;
        break;
    }
    case MenuHeading::Look::hint: {
        // A band 4 px in from above and below, its text and answers 12 and 10 px in.
        const int inner = std::max(40, width - 24);
        const int lines = tabroWrappedHeight(tabroFont(13), inner, h.subtitle);
        text = QRect(12, 14, inner, lines);
        int x = 12;
        int y = 14 + lines + 8;
        for (size_t i = 0; i < h.trailing.size(); ++i) {
            const TabroCellPart& part = h.trailing[i];
            const int w = std::min(inner, buttonWidth(part));
            // An answer that would pass the right edge starts a new line, except when it is first
            // on its line, where moving down would gain nothing. At width 300 the edge is 288:
            // after a 150 px answer the next starts at 170, would end at 320, and so moves to 12,
            // 48 px lower.
            if (x > 12 && x + w > 12 + inner) {
                x = 12;
                y += kButton + 8;
            }
            places.push_back({.key = part.key,
                              .rect = QRect(x, y, w, kButton),
                              .tip = part.tooltip,
                              .name = part.spoken(),
                              .press = part.onPress,
                              .index = lead + int(i)});
            x += w + 8;
        }
        // With no answers, the 8 px already added under the text is taken back, giving the text's
        // height plus 28. Otherwise the last line of buttons is added; the 10 and 4 are the room
        // inside and below the band.
        height = y + (h.trailing.empty() ? -8 : kButton) + 10 + 4;
        break;
    }
    }
}

// Needs the row laid out for its present width, as it reads the stored text rectangle and places.
void MenuPaintedHeading::paint(QPainter& p, const TabroTheme& t, const Looks& looks) const {
    const MenuHeading& h = row;
    const QRect box = rect;
    // The row itself lights up only if it can be tapped and the pointer is on none of its parts; a
    // part under the pointer shows its own hover look.
    const bool hovered = looks.hovered && looks.hoverPlace < 0 && h.onTap;
    const bool focused = looks.focused;
    const int keyPlace = looks.keyPlace;
    p.save();
    // Shifts the painter so the row-relative rectangles can be used as they are. The clip keeps
    // the drawing inside the row and within any clip already set.
    p.translate(box.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect whole(0, 0, box.width(), box.height());
    const QFont font = titleFont(h);
    // The title, then its muted rest, on the title's line.
    const auto titleLine = [&](const QRect& line, const QColor& ink) {
        // The title's width is capped at the line's, so a title that fills it leaves no room and
        // the rest is dropped. In a 200 px section line, a 150 px title leaves 200 - 150 - 8 = 42
        // px for the rest.
        const double used = std::min(double(line.width()), TabroCellParts::advance(font, h.title));
        p.setPen(ink);
        tabroPaintLine(p, line, font, h.title);
        // A category's rest begins with its own space; a title's count and a group's note stand apart.
        const double gap = h.look == MenuHeading::Look::category  ? 0
                           : h.look == MenuHeading::Look::section ? 8
                                                                  : 6;
        if (!h.rest.isEmpty() && used + gap < line.width()) {
            const QRectF rest(line.left() + used + gap, line.top(), line.width() - used - gap, line.height());
            p.setPen(t.neutrals.muted);
            tabroPaintLine(p, rest, restFont(h), h.rest);
        }
        return line.left() + used;
    };
    switch (h.look) {
    case MenuHeading::Look::gap:
        break;
    case MenuHeading::Look::note:
        p.setPen(t.neutrals.muted);
        tabroPaintLine(p, text, font, h.subtitle);
        break;
    case MenuHeading::Look::title:
        titleLine(text, t.neutrals.text);
        if (!h.subtitle.isEmpty()) {
            p.setPen(t.neutrals.muted);
            const QFont note = tabroFont(13);
            tabroPaintLine(p, QRect(0, text.bottom() + 1 + 6 + 6, whole.width(), QFontMetrics(note).height()),
                           note, h.subtitle);
        }
        break;
    case MenuHeading::Look::columns: {
        tabroPaintRule(p, 0, whole.width(), whole.height() - 1, t.neutrals.divider);
        const QFont caption = tabroFont(12);
        p.setPen(t.neutrals.muted);
        // Columns are set from the right end inward, each taking its width and 10 px of space from
        // the room; the first gets whatever remains. With room from 8 to 392 and later columns of
        // 80 and 60, the last covers 332 to 392, the one before it 242 to 322, and the first ends
        // at 232.
        QRect room = text;
        for (size_t i = h.columns.size(); i-- > 1;) {
            const MenuHeading::Column& column = h.columns[i];
            // QRect's right() is the last pixel inside, one less than left plus width, hence the
            // +1 here and the -1 when the room shrinks.
            const QRect cell(room.right() + 1 - column.width, 0, column.width, whole.height());
            tabroPaintLine(p, cell, caption, column.text, column.right ? Qt::AlignRight : Qt::AlignLeft);
            room.setRight(cell.left() - 10 - 1);
        }
        if (!h.columns.empty())
            tabroPaintLine(p, room, caption, h.columns.front().text);
        break;
    }
    case MenuHeading::Look::category: {
        tabroPaintRounded(p, QRectF(whole.adjusted(0, h.top, 0, 0)), 8,
                          h.selected ? t.palette.soft : t.neutral.background);
        const double end = titleLine(text, t.neutrals.text);
        Q_UNUSED(end);
        if (h.chip) {
            // The same size the layout step used for the row's height. Beside the title, the chip
            // ends where the title's room ends and is centred on its line.
            const QSize size = TabroChip::chipSize(*h.chip);
            const QRectF chip =
                h.chipBelow ? QRectF(6, text.bottom() + 1 + 4, size.width(), size.height())
                            : QRectF(text.right() + 1 - size.width(), text.center().y() - size.height() / 2.0,
                                     size.width(), size.height());
            TabroChip::paintChip(p, chip, *h.chip, t.status(h.chipTone));
        }
        break;
    }
    case MenuHeading::Look::section: {
        const QRectF area = QRectF(whole.adjusted(0, h.top, 0, 0));
        if (h.selected)
            tabroPaintRounded(p, area, 10, t.palette.soft);
        titleLine(text, h.selected ? t.palette.onSoft : t.neutrals.icon);
        if (h.selected)
            TabroSelectedMark::paintBeside(p, area, t);
        // The focus tint is for the row as a whole; when the keys are on one of its buttons, that
        // button shows it instead.
        if (hovered || (focused && keyPlace < 0))
            TabroPressable::paintTint(p, area, 10, t, hovered, focused && keyPlace < 0);
        break;
    }
    case MenuHeading::Look::link: {
        tabroPaintRounded(p, QRectF(whole), 8, t.info.background);
        const QColor ink = t.info.foreground;
        // The marks are centred on the row's full height, so they stay in the middle when the
        // words wrap to several lines.
        const double middle = whole.height() / 2.0 - kGlyph / 2.0;
        h.marks.first.paint(p, QRectF(12, middle, kGlyph, kGlyph), ink);
        h.marks.second.paint(p, QRectF(whole.width() - 12 - kGlyph, middle, kGlyph, kGlyph), ink);
        p.setPen(ink);
        tabroPaintText(p, text, tabroFont(14, 600), h.title);
        if (hovered)
            TabroPressable::paintTint(p, QRectF(whole), 8, t, true, false);
        break;
    }
    case MenuHeading::Look::hint: {
        tabroPaintRounded(p, QRectF(whole.adjusted(0, 4, 0, -4)), 8, t.info.background);
        p.setPen(t.info.foreground);
        tabroPaintText(p, text, tabroFont(13), h.subtitle);
        break;
    }
    case MenuHeading::Look::item:
        standardRow(h).paint(p, whole.adjusted(0, h.top, 0, 0), t,
                             TabroRowState{.hovered = hovered, .focused = focused && keyPlace < 0});
        break;
    }
    // Category and title rows get their focus tint here, over their text but before the parts,
    // which are then drawn on top.
    if (focused && keyPlace < 0 &&
        (h.look == MenuHeading::Look::category || h.look == MenuHeading::Look::title))
        TabroPressable::paintTint(p, QRectF(whole.adjusted(0, h.top, 0, 0)), 8, t, false, true);
    // Place numbers in the looks are positions in this list, the same numbers that placeAt returns
    // and action accepts.
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& place = places[i];
        const bool over = looks.hovered && looks.hoverPlace == int(i);
        const bool reached = focused && keyPlace == int(i);
        if (place.kind == Place::Kind::button) {
            paintButton(p, place.rect, partOf(h, place.index), t, over, reached);
        } else if (place.kind == Place::Kind::channel) {
            // Here the place's index counts channels, not buttons.
            const MenuHeading::Channel& channel = h.channels[size_t(place.index)];
            MenuChannelIcons::paintChannel(p, channel.code, place.rect, channel.off, channel.allOff, reached,
                                           t);
        } else if (h.tick) {
            paintTristate(p, place.rect, *h.tick, t);
            if (reached)
                TabroPressable::paintTint(p, QRectF(place.rect).adjusted(-2, -2, 2, 2), 4, t, false, true);
        }
    }
    p.restore();
}
// Takes a viewport point and moves it into the row first. If places overlapped, the last one would
// win, which is also the one painted on top.
int MenuPaintedHeading::placeAt(const QPoint& pos) const {
    const QPoint at = pos - rect.topLeft();
    int found = -1;
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i].rect.contains(at))
            found = int(i);
    return found;
}

// Any number outside the list, -1 included, means the row's own tap. The result may be empty,
// since a disabled part yields its empty handler and does not fall back to the tap. It is a copy,
// so it stays valid if the row is replaced while it runs.
std::function<void()> MenuPaintedHeading::action(int place) const {
    return place >= 0 && place < int(places.size()) ? places[size_t(place)].press : row.onTap;
}

// Before the row is laid out there are no places, so only its own tap counts. A row whose buttons
// are all disabled and that has no tap gives false.
bool MenuPaintedHeading::presses() const {
    if (row.onTap)
        return true;
    for (const Place& place : places)
        if (place.press)
            return true;
    return false;
}
