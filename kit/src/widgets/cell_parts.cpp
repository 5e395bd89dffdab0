/*
 * Turns a cell's list of parts into boxes, then serves painting, hit testing, lookup, tooltips and
 * key handling from those boxes. lay measures and places the parts; the other functions take the
 * placed list, and a part's index is its position there. A placed part only points at its source,
 * so the source vector must stay alive and unmoved while the boxes are in use. Text widths come
 * from one static, unlocked table in advance, so calls have to stay on one thread.
 */
#include "widgets/cell_parts.h"

#include "i18n/strings_changes.h"
#include "theme/tabro_pressable.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kGap = 6;
constexpr double kButtonPad = 8;
constexpr double kBarHeight = 10;
// A badge of an icon and no text is the icon alone, as big as a line's mark.
constexpr double kMarkSide = 18;

// lay and paint both ask this, so that the square reserved for a mark is the one its icon fills.
bool markOnly(const TabroCellPart& part) {
    return part.kind == TabroPartKind::badge && part.text.isEmpty() && bool(part.icon);
}

// Badges and texts are the row's: neither pressed nor reached by the keys.
bool ownPress(const TabroCellPart& part) {
    return part.kind != TabroPartKind::badge && part.kind != TabroPartKind::text;
}

// At size 14 this is ceil(18.2) + 8 = 27, or the box's height where the cell is lower than that.
double buttonHeight(double size, const QRectF& box) {
    return std::min(box.height(), std::ceil(size * 1.3) + 8);
}

// lay measures with this font and paint draws with it; if they differed, texts would not fit the
// boxes made for them. A badge stops growing at 12 while links, buttons and bars follow the cell's
// size.
QFont partFont(const TabroCellPart& part, double size) {
    if (part.kind == TabroPartKind::badge)
        return tabroKitFont(std::min(size, 12.0), 600);
    return tabroKitFont(size, part.kind == TabroPartKind::button ? 600 : part.weight);
}

double textWidth(const TabroCellPart& part, double size) {
    return part.text.isEmpty() ? 0 : TabroCellParts::advance(partFont(part, size), part.text);
}
} // namespace

double TabroCellParts::advance(const QFont& font, const QString& text) {
    // By the font (`tabroFontKey`), then the text; bounded: a long run meets many texts, and
    // measuring one again is cheap.
    static QHash<std::pair<qint64, qint64>, QHash<QString, double>> known;
    // Counts texts over all fonts, because the outer table's own size is only the number of fonts.
    // The limit is tested before an insertion, so at most 20001 texts are held.
    static int count = 0;
    static int seen = 0;
    // Asked first, so that the count's own clearing still catches up with the language.
    const bool relanguaged = tabroStringsChangedSince(seen);
    if (relanguaged || count > 20000) {
        known.clear();
        count = 0;
    }
    // Taken after the clearing above, which would leave an earlier reference dangling.
    QHash<QString, double>& ofFont = known[tabroFontKey(font)];
    if (const auto found = ofFont.constFind(text); found != ofFont.cend())
        return *found;
    ++count;
    return *ofFont.insert(text, QFontMetricsF(font).horizontalAdvance(text));
}

QString TabroCellPart::spoken() const {
    // A button with an icon and no text is thus named by its tooltip, unless it was given a name.
    if (!accessibleName.isEmpty())
        return accessibleName;
    return text.isEmpty() ? tooltip : text;
}

// Works in two passes: the first measures what has a width of its own, the second places from the
// right edge leftwards. In a box from 0 to 200 holding a bar and then a link 40 wide, fixed is 46
// and the bar gets 154, so the bar spans 0 to 154 and the link 160 to 200. Results are appended to
// out, so the boxes of several cells can be gathered in one list.
double TabroCellParts::lay(const std::vector<TabroCellPart>& parts, const QRectF& box, double size,
                           std::vector<TabroPlacedPart>& out, bool leading) {
    if (parts.empty())
        return box.left();
    // Links and buttons at their own width, from the right; a bar takes the room they leave.
    std::vector<double> widths(parts.size(), -1);
    double fixed = 0;
    int bars = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const TabroCellPart& part = parts[i];
        // A bar keeps the -1 it started with, which the placing pass reads as "take the shared bar
        // width".
        if (part.kind == TabroPartKind::bar) {
            ++bars;
            continue;
        }
        const double text = textWidth(part, size);
        if (part.kind == TabroPartKind::link || part.kind == TabroPartKind::text)
            widths[i] = text;
        else if (markOnly(part))
            widths[i] = kMarkSide;
        else if (part.kind == TabroPartKind::badge)
            widths[i] = text + 2 * kButtonPad;
        else {
            // The icon's room is the button's height less 8, plus a gap of 4, and paint derives
            // the same figures from the box. A 50 wide text in a button 27 high makes 50 + 16 + 23
            // = 89.
            const double side = buttonHeight(size, box);
            widths[i] = part.text.isEmpty() ? side : text + 2 * kButtonPad + (part.icon ? side - 8 + 4 : 0);
        }
        fixed += widths[i] + kGap;
    }
    const double room = std::max(0.0, box.width() - fixed);
    // Each fixed part has already paid for one gap, so only the gaps between bars are left to take
    // off: two bars in a room of 154 get (154 - 6) / 2 = 74 each.
    const double bar = bars ? std::max(0.0, room - kGap * (bars - 1)) / bars : 0;
    double x = box.right();
    const size_t first = out.size();
    out.resize(first + parts.size());
    // Walks backwards so that the last part ends at the right edge while out keeps the parts'
    // order. The decrement sits in the condition because the index is unsigned and would wrap
    // below zero.
    for (size_t i = parts.size(); i-- > 0;) {
        const TabroCellPart& part = parts[i];
        // Once the room is used up this is negative; x - w then falls on the left edge and the box
        // gets a width of zero, which paint skips and the parts before it repeat.
        const double w = std::min(x - box.left(), widths[i] < 0 ? bar : widths[i]);
        const double h = markOnly(part) ? std::min(box.height(), kMarkSide)
                         : part.kind == TabroPartKind::link || part.kind == TabroPartKind::text
                             ? std::min(box.height(), size * 1.3)
                         : part.kind == TabroPartKind::bar ? std::min(box.height(), std::max(kBarHeight, size * 1.3))
                                                           : buttonHeight(size, box);
        out[first + i] = {.part = &part, .box = QRectF(x - w, box.center().y() - h / 2, std::max(0.0, w), h)};
        x -= w + kGap;
    }
    // The leftmost part begins at x + kGap, since the loop took one gap too many. A lone 40 wide
    // link in a box from 0 to 200 stands at 160, so it moves by 160. With a bar the parts already
    // fill the box and there is nothing to move.
    if (leading && !bars) {
        // Moved as one to the left edge.
        const double by = std::max(box.left(), x + kGap) - box.left();
        // Starts at first, so boxes placed by earlier calls stay where they are.
        for (size_t i = first; i < out.size(); ++i)
            out[i].box.translate(-by, 0);
        return box.right();
    }
    return bars ? box.left() : std::max(box.left(), x);
}

void TabroCellParts::paint(QPainter& p, const TabroPlacedPart& placed, const TabroTheme& t, double size,
                           bool hovered, bool focused) {
    const TabroCellPart& part = *placed.part;
    const QRectF& box = placed.box;
    // Leaves before the painter is touched, so there is nothing to put back.
    if (box.width() <= 0)
        return;
    const bool enabled = bool(part.onPress);
    // Put back by hand: rows paint parts by the thousand, and a saved state costs more than these.
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    const QFont was = p.font();
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = partFont(part, size);
    p.setFont(font);
    switch (part.kind) {
    case TabroPartKind::link: {
        // A font of its own only while underlined: a changed font is resolved again.
        QFont link = font;
        // A link with its own colour is left out here: it has a drawn line below, and a font
        // underline would double it.
        if (!part.color && enabled && hovered) {
            link.setUnderline(true);
            p.setFont(link);
        }
        p.setPen(part.color ? *part.color : enabled ? t.action() : t.neutrals.muted);
        tabroPaintLine(p, box, link, part.text);
        if (part.color && enabled) {
            // The underline in the muted colour, under text of its own colour.
            const QFontMetricsF metrics(link);
            // The half pixel puts a pen one wide on the middle of a pixel row; on a whole
            // coordinate antialiasing would smear it over two.
            const double y = std::round(box.center().y() + metrics.ascent() / 2 + metrics.underlinePos() / 2) + 0.5;
            const double w = std::min(box.width(), advance(link, part.text));
            p.setPen(QPen(t.neutrals.muted, 1));
            p.drawLine(QPointF(box.left(), y), QPointF(box.left() + w, y));
        }
        break;
    }
    case TabroPartKind::button: {
        const double r = 6;
        // Filled in the tone's soft colour, never stroked: rows paint many, and stroking is slow.
        const StatusColors tone = t.status(part.tone);
        tabroPaintRounded(p, box, r, tone.background);
        const QColor ink = !enabled ? t.neutrals.muted
                           : part.tone == TabroStatus::neutral ? t.neutrals.text
                                                               : tone.foreground;
        // With no text the padding is dropped and the icon is centred in the whole box, which lay
        // made square.
        QRectF inner = part.text.isEmpty() ? box : box.adjusted(kButtonPad, 0, -kButtonPad, 0);
        if (part.icon) {
            const double side = box.height() - 8;
            const QRectF icon(part.text.isEmpty() ? box.center().x() - side / 2 : inner.left(),
                              box.center().y() - side / 2, side, side);
            part.icon.paint(p, icon, ink);
            inner.setLeft(icon.right() + 4);
        }
        if (!part.text.isEmpty()) {
            p.setPen(ink);
            tabroPaintLine(p, inner, font, part.text);
        }
        if (enabled && (hovered || focused))
            TabroPressable::paintTint(p, box.adjusted(-1, -1, 1, 1), r, t, hovered, focused);
        break;
    }
    case TabroPartKind::badge: {
        if (markOnly(part)) {
            // Muted when neutral, else in its tone's colour; it belongs to the row like any badge.
            part.icon.paint(p, box, part.tone == TabroStatus::neutral ? t.neutrals.muted : t.status(part.tone).foreground);
            break;
        }
        const StatusColors tone = t.status(part.tone);
        const QFontMetricsF metrics(font);
        const double h = std::min(box.height(), metrics.height() + 6);
        // The pill can be lower than the box lay gave it, so it is centred there; half its height
        // as radius makes the ends round.
        const QRectF pill(box.left(), box.center().y() - h / 2, box.width(), h);
        tabroPaintRounded(p, pill, h / 2, tone.background);
        p.setPen(tone.foreground);
        tabroPaintLine(p, pill, font, part.text, Qt::AlignHCenter);
        break;
    }
    case TabroPartKind::text:
        break; // painted by its row
    case TabroPartKind::bar: {
        const double text = textWidth(part, size);
        // The value's width is set aside before the share is applied, so even a full bar leaves it
        // room. In a box 154 wide with a 30 wide value the room is 118: a share of 0.5 fills 59,
        // and a share of 1 ends the value at 118 + 6 + 30 = 154. A share of zero still shows 2.
        const double room = std::max(0.0, box.width() - (text > 0 ? text + kGap : 0));
        const double length = std::max(2.0, room * std::clamp(part.share, 0.0, 1.0));
        const QRectF fill(box.left(), box.center().y() - kBarHeight / 2, length, kBarHeight);
        QColor colour = part.tone == TabroStatus::neutral ? t.neutrals.muted : t.status(part.tone).foreground;
        if (enabled && hovered)
            colour = colour.darker(115);
        tabroPaintRounded(p, fill, 3, colour);
        if (text > 0) {
            p.setPen(t.neutrals.text);
            tabroPaintLine(
                p, QRectF(fill.right() + kGap, box.top(), box.right() - fill.right() - kGap, box.height()),
                font, part.text);
        }
        if (focused) {
            p.setPen(QPen(t.neutrals.text, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(box.adjusted(-2, -2, 2, 2), 4, 4);
        }
        break;
    }
    }
    // Everything changed above must be put back here, so a case has to leave by break and not by
    // return.
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(was);
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

// Parts without onPress are found too, which lets their tooltips show; a caller that wants to
// press has to test onPress itself, as released does.
int TabroCellParts::at(const std::vector<TabroPlacedPart>& parts, const QPointF& pos) {
    // A badge or a text is the row's.
    for (size_t i = 0; i < parts.size(); ++i)
        if (ownPress(*parts[i].part) && parts[i].box.contains(pos))
            return int(i);
    return -1;
}

std::optional<TabroFoundPart> TabroCellParts::find(
    const QString& key, int rowCount, const std::function<std::vector<TabroPlacedPart>(int row)>& partsOf) {
    // Rows after the first match are not laid out. The answer holds copies of the strings, so it
    // stays valid when the row's placed list is gone.
    for (int row = 0; row < rowCount; ++row)
        for (const TabroPlacedPart& placed : partsOf(row))
            if (placed.part->key == key)
                return TabroFoundPart{.row = row,
                                      .box = placed.box.toAlignedRect(),
                                      .tooltip = placed.part->tooltip,
                                      .accessibleName = placed.part->spoken(),
                                      .enabled = bool(placed.part->onPress)};
    return std::nullopt;
}

bool TabroCellParts::showTip(QHelpEvent* event, const std::vector<TabroPlacedPart>& parts, QWidget* widget) {
    // The event's position and the boxes must be in the same coordinates, those of widget.
    const int under = at(parts, event->pos());
    if (under < 0 || parts[size_t(under)].part->tooltip.isEmpty())
        return false;
    // The box is handed over so that the tip hides once the pointer leaves this part, even within
    // the same widget.
    QToolTip::showText(event->globalPos(), parts[size_t(under)].part->tooltip, widget,
                       parts[size_t(under)].box.toAlignedRect());
    return true;
}

// With a badge and two pressable links, Right from the row (-1) skips the badge and reaches 1,
// then 2, and stays at 2. Left goes from 2 to 1 and then back to -1.
bool TabroPartFocus::key(int key, const std::vector<TabroPlacedPart>& parts, const std::function<void()>& moved) {
    const int count = int(parts.size());
    const auto pressable = [&](int i) {
        return ownPress(*parts[size_t(i)].part) && parts[size_t(i)].part->onPress;
    };
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        int any = 0;
        while (any < count && !pressable(any))
            ++any;
        // Without a pressable part the arrows are refused and current stays, so the caller may use
        // the key otherwise.
        if (any == count)
            return false;
        const int by = key == Qt::Key_Right ? 1 : -1;
        int next = current + by;
        while (next >= 0 && next < count && !pressable(next))
            next += by;
        current = next >= count ? current : std::max(next, -1); // past the last: stays
        // Called even when current did not change, as at the last part.
        moved();
        return true;
    }
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // The range is tested because the parts may have become fewer since current was set.
    if (!press || current < 0 || current >= count)
        return false;
    // Called through a copy: if the rows are replaced during the call, the part's own function is
    // destroyed while it runs.
    if (auto onPress = parts[size_t(current)].part->onPress)
        onPress(); // may replace the rows
    return true;
}

const TabroCellPart* TabroPartFocus::released(At at, const std::vector<TabroPlacedPart>& parts) {
    // Cleared whatever the outcome, so a press is used up by one release even when that lands
    // elsewhere.
    const At was = std::exchange(pressed, At{});
    // Equality with a valid was also proves at.part is not negative; the upper bound is tested
    // because the list may have shrunk between press and release.
    if (was.part < 0 || !(was == at) || at.part >= int(parts.size()))
        return nullptr;
    const TabroCellPart* part = parts[size_t(at.part)].part;
    return part->onPress && ownPress(*part) ? part : nullptr;
}
