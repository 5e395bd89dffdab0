#pragma once
// Pressable parts painted inside a cell of the kit's table or a row of a painted list: a link,
// a small button, a chart bar. None is a widget: a part is painted with its row, and its list
// finds, presses, names and tips it, the table and every painted list the same way:
// - Found by its key, as a control is found by its object name: `part(key)` on the table or
//   the list answers where the part stands (in the table's viewport, in the painted list
//   itself), its tooltip, its accessible name and whether it can be pressed. It walks the rows,
//   so it is for tests and tools, not for the paint path.
// - The mouse presses the part under it (press and release on the same part); the row's own
//   tap does not run then. The pointer is a hand over a part that can be pressed.
// - The keys: Right and Left walk the parts of the current row (Left past the first goes back
//   to the row itself), Enter and Space press the part reached, and a screen reader hears its
//   accessible name; moving to another row starts again from the row.
// - Its tooltip shows while the pointer rests on it.
// A part without onPress is painted muted and cannot be pressed, as a control without its
// callback is shown disabled.

#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFont;
class QHelpEvent;
class QPainter;
class QWidget;

// A badge is no pressable part: a pill in its tone among the others, as a cell that shows
// several badges holds them; the keys pass it by. A text is a piece of the row's own text that
// the row paints itself: it is placed only to be found by its key and named, and is the row's
// as a badge is.
enum class TabroPartKind { link, button, bar, badge, text };

struct TabroCellPart {
    QString key;
    TabroPartKind kind = TabroPartKind::link;
    QString text{};             // a link's or button's text; a bar's value beside it
    TabroIcon icon{};           // a button's icon, before its text or alone
    QString tooltip{};
    QString accessibleName{};   // empty: the text, else the tooltip
    double share = 0;           // a bar's length as a share of the room the cell leaves it, 0..1
    TabroStatus tone = TabroStatus::info; // a bar's colour; a button's soft fill
    std::function<void()> onPress{};
    // A link's look: none is the action colour, underlined under the pointer; with a colour,
    // the text in it and underlined in the muted colour, as a cell whose text is its link.
    std::optional<QColor> color{};
    int weight = 400;

    QString spoken() const;
};

// A part where it stands now.
struct TabroPlacedPart {
    const TabroCellPart* part = nullptr;
    QRectF box;
};

// What `part(key)` finds.
struct TabroFoundPart {
    int row = -1;
    QRect box;
    QString tooltip;
    QString accessibleName;
    bool enabled = false;
};

namespace TabroCellParts {
// Lays the parts along the right end of a cell's box, in their order, and answers the left
// edge of the room they leave for the cell's text; leading: from the left edge instead, for a
// cell whose parts are its content. size: the cell's text size.
double lay(const std::vector<TabroCellPart>& parts, const QRectF& box, double size,
           std::vector<TabroPlacedPart>& out, bool leading = false);
void paint(QPainter& painter, const TabroPlacedPart& placed, const TabroTheme& theme, double size, bool hovered,
           bool focused);
// A one-line text's advance in a font, kept: rows paint the same few texts on every frame.
double advance(const QFont& font, const QString& text);
// The part under a point (-1: none; a badge is none).
int at(const std::vector<TabroPlacedPart>& parts, const QPointF& pos);
// The first row whose parts hold the key, where it stands.
std::optional<TabroFoundPart> find(const QString& key, int rowCount,
                                   const std::function<std::vector<TabroPlacedPart>(int row)>& partsOf);
// The tooltip of the part under the help event's point; false when no part is there.
bool showTip(QHelpEvent* event, const std::vector<TabroPlacedPart>& parts, QWidget* widget);
} // namespace TabroCellParts

// The parts of one list under the pointer, pressed and reached by the keys; the table and the
// painted list keep theirs in one.
struct TabroPartFocus {
    struct At {
        int row = -1;
        int part = -1;
        bool operator==(const At&) const = default;
    };
    At hovered{};
    At pressed{};
    int current = -1; // the part the keys reached in the current row (-1: the row itself)

    // Right and Left among the current row's parts that can be pressed (then moved()), Enter and
    // Space on the part reached; false for another key, or a row without such parts.
    bool key(int key, const std::vector<TabroPlacedPart>& parts, const std::function<void()>& moved);
    // The part a release at `at` presses: the one pressed there, when it can be pressed.
    const TabroCellPart* released(At at, const std::vector<TabroPlacedPart>& parts);
};
