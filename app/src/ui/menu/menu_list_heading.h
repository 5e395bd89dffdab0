#pragma once
// The rows of the menu list that are no dish, and how one is laid out and painted once it comes
// into view: where its title line and its pressable parts stand, and its face in the look of its
// kind.

#include "widgets/cell_parts.h"
#include "widgets/controls.h"

#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPoint;
class TabroTheme;

// A row of the list that is no dish, painted by the list: an area's title with its count, the
// column captions, a category header, an add-on group, an add-on or a chef's check, a hint
// band with its answers, a link to what opens elsewhere, a note, a gap. Its buttons are cell parts (the kit's
// description of a pressable part: key, glyph, tooltip, name) drawn in the look of the compact secondary
// button; the list finds them by key (MenuList::part), presses, tips and names them. A press elsewhere on the
// row is its own tap.
struct MenuHeading {
    enum class Look { gap, title, columns, category, section, item, note, hint, link };
    Look look = Look::gap;
    // What it is found by, as a widget by its object name.
    QString key{};
    QString title{};
    // Muted after the title on its line: a count, "hidden".
    QString rest{};
    // An item's second line; a note's or a hint's text; a title's muted line under it.
    QString subtitle{};
    std::optional<QString> chip{};
    TabroStatus chipTone = TabroStatus::neutral;
    // A narrow header's chip stands on a line of its own.
    bool chipBelow = false;
    bool selected = false;
    // Buttons before the title (a fold) and at the right end; a hint's answers under its text.
    std::vector<TabroCellPart> leading{};
    std::vector<TabroCellPart> trailing{};
    // The column captions: fixed widths at the right (0: the stretching first), right aligned or not.
    struct Column {
        QString text;
        int width = 0;
        bool right = false;
    };
    std::vector<Column> columns{};
    // The pick-all box of the column captions.
    std::optional<Qt::CheckState> tick{};
    std::function<void()> onTick{};
    // A category's channel switches, at the right end.
    struct Channel {
        QString code;
        int off = 0;
        bool allOff = false;
        QString tip;
        QString name;
        std::function<void()> onPress{};
    };
    std::vector<Channel> channels{};
    // A link's marks before and after its words.
    std::pair<TabroIcon, TabroIcon> marks{};
    std::function<void()> onTap{};
    // A gap's height; room above the row otherwise.
    int gap = 16;
    int top = 0;
    // A note's text size.
    int size = 13;
    QMargins padding{};
};

// A painted row made while in view, laid out at its place in the viewport.
struct MenuPaintedHeading {
    // A pressable part, where it stands in the row.
    struct Place {
        enum class Kind { button, channel, tick };
        QString key;
        QRect rect;
        QString tip;
        QString name;
        std::function<void()> press;
        Kind kind = Kind::button;
        // Of the row's buttons (leading, then trailing), or of its channels.
        int index = 0;
    };
    // How the row stands for the pointer and the keys as it is painted.
    struct Looks {
        // The pointer is on the row, and on which part (-1: on none).
        bool hovered = false;
        int hoverPlace = -1;
        // The keys are on the row, and on which part (-1: the row itself).
        bool focused = false;
        int keyPlace = -1;
    };

    MenuHeading row;
    QRect rect;
    std::vector<Place> places;
    // The title's line, in the row.
    QRect text;
    int height = 0;
    // The width it was laid out for (-1: not yet).
    int laidOut = -1;

    // Places the title and the parts for the width; nothing to do when laid out for it.
    void layOut(int width);
    void paint(QPainter& p, const TabroTheme& t, const Looks& looks) const;
    // The part at a point of the viewport (-1: none).
    int placeAt(const QPoint& pos) const;
    // What a press on the part does (-1: a tap on the row).
    std::function<void()> action(int place) const;
    // The row or one of its parts can be pressed.
    bool presses() const;
};
