/*
 * Draws and measures Qt's standard widgets in the kit's look, with Fusion as the base for whatever
 * is not handled here. A widget carries its look in dynamic properties such as "kind", "error",
 * "tabroBox", "tabroButtonLook" and "tabroFieldLook"; the free setters write some of them, and the
 * style reads them again at each measure and paint. The same helpers serve sizeFromContents(),
 * subElementRect() and the draw calls, so a change to a margin or border reaches size, text place
 * and frame together. Rounded and bordered shapes go through paintBox(). Scroll bars that are not
 * thin take another way: the base style draws their parts into images, which are then copied.
 */
#include "theme/tabro_style.h"

#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "scrollbar_theme.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEngine>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A drop-down, spin box or date field turned by the wheel while the user scrolls a form past it
// changes a value nobody meant to touch: without focus it leaves the wheel to the page.
class WheelOnlyWithFocus : public QObject {
public:
    // Made on first use and owned by the application object. polish() and unpolish() have to name
    // the same object, because removeEventFilter() finds a filter by its pointer.
    static WheelOnlyWithFocus* instance() {
        static auto* guard = new WheelOnlyWithFocus(qApp);
        return guard;
    }
    // Date and time fields are covered as well, since Qt derives them from QAbstractSpinBox. A
    // null widget gives false.
    static bool applies(const QWidget* widget) {
        return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
    }

protected:
    // The cast needs no check because polish() installs the filter on widgets alone. With focus
    // the event passes untouched and the wheel turns the value as Qt does it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore();  // handed on to the parents, so the scroll area around moves
        // True keeps the widget's own handler from running, so the value stays. The event was
        // marked ignored first, and that mark is what makes QApplication offer the wheel to the
        // parent.
        return true;
    }

private:
    using QObject::QObject;
};

// The looks a push button can ask for through its "kind" property; buttonLook() turns one of them
// and a state into colours and measures.
enum class Kind { filled, secondary, text, danger, segment, quiet };

// A missing property, a null widget and an unknown word all end as filled, so a misspelt kind
// shows up as a full action button rather than as an error. The comparison is exact, capitals
// included.
Kind kindOf(const QWidget* widget) {
    const QString kind = widget ? widget->property("kind").toString() : QString();
    if (kind.isEmpty())
        return Kind::filled;
    if (kind == u"secondary")
        return Kind::secondary;
    if (kind == u"text")
        return Kind::text;
    if (kind == u"danger")
        return Kind::danger;
    if (kind == u"segment")
        return Kind::segment;
    if (kind == u"quiet")
        return Kind::quiet;
    return Kind::filled;
}

const QPushButton* pushButton(const QWidget* widget) { return qobject_cast<const QPushButton*>(widget); }

// A field of the kit: a line edit (also inside a spin box) or a plain text edit.
bool isField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// Marks a combo box of the select form. It looks at the property alone and not at the class, so
// the callers decide where the question makes sense.
bool isSelect(const QWidget* widget) { return widget && widget->property("kind").toString() == u"select"; }

bool isCard(const QWidget* widget) {
    return qobject_cast<const QFrame*>(widget) && widget->property("kind").toString() == u"card";
}

// The box a widget's background is painted with, or nothing for a widget without one.
// drawPrimitive() paints it and subElementRect() takes its border and padding off the contents, so
// both see the same box.
std::optional<TabroBox> boxOf(const QWidget* widget) {
    if (!widget)
        return std::nullopt;
    const QVariant v = widget->property("tabroBox");
    // An own box replaces the card's look as a whole; the two are not merged. A card given just a
    // fill loses the card's 1 px border and its radius of 20, unless the new box names them again.
    if (v.isValid())
        return v.value<TabroBox>();
    if (isCard(widget)) {
        const TabroNeutrals& n = TabroTheme::of(widget).neutrals;
        return TabroBox{.fill = n.surface, .border = n.border, .borderWidth = 1, .radius = 20};
    }
    return std::nullopt;
}

// Borders are whole pixels, as the kit's controls always drew them; 1.5 rounds up.
int borderPixels(double width) { return int(std::ceil(width - 1e-9)); }

// QColor keeps 16 bits per channel; going through rgba() cuts them to 8, the depth that ends up on
// the screen.
QColor flat(const QColor& c) { return QColor::fromRgba(c.rgba()); }

// Moves a towards b by t, where 0 is a and 1 is b; t is expected in that range. From black to
// white, 0.06 gives 0.06 * 255 = 15.3, so 15 in each channel. The alpha of both colours is dropped
// and the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    return flat(QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                                 a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Sets the alpha instead of multiplying it, so whatever alpha the colour had is lost. 0.06 becomes
// qRound(15.3) = 15 of 255, and 0.5 becomes 128.
QColor alpha(QColor c, double a) {
    c.setAlpha(qRound(a * 255));
    return c;
}

// The theme's colours and the control heights as they stand for one widget at one moment. It is
// filled anew for each call and should not be kept, since theme and density are read when it is
// made.
struct Tokens {
    TabroNeutrals n;
    QColor container, onContainer, disabledFill, disabledText, action, onAction, error, indicator;
    int buttonHeight, textButtonHeight, segmentHeight;
};

Tokens tokens(const QWidget* widget) {
    const TabroTheme& t = TabroTheme::of(widget);
    Tokens k;
    k.n = t.neutrals;
    const bool dark = t.isDark();
    // The theme keeps the soft pair of the brightness in force (see TabroTheme::dark).
    k.container = t.palette.soft;
    k.onContainer = t.palette.onSoft;
    k.disabledFill = dark ? k.n.border : k.n.divider;
    // Halfway between the muted and the normal text colour, and opaque, so it does not depend on
    // the fill below it.
    k.disabledText = mix(k.n.muted, k.n.text, 0.5);
    k.action = t.action();
    k.onAction = t.onAction();
    k.error = t.problem.foreground;
    k.indicator = dark ? t.palette.darkAccent : t.palette.color;
    // Mouse density is the compact form: controls 8 px lower.
    const int shrink = tabroDensity() == TabroDensity::mouse ? 8 : 0;
    // These are heights of the contents: sizeFromContents() adds padding and border on top. With
    // touch sizes a filled button stands 52 high and a secondary one, with 1 px of border above
    // and below, 54; with mouse density they are 44 and 46.
    k.buttonHeight = 52 - shrink;
    k.textButtonHeight = 44 - shrink;
    k.segmentHeight = 40 - shrink;
    return k;
}

// A box is drawn as the kit's controls have always looked: the fill follows a rounded outline
// through the middle of the border, then the border goes on top as four strips between the
// corners and a quarter ring at each corner, stroked in two halves from its two edges.
// Radii are whole pixels; corners that do not fit are square.
struct Corners {
    // The order is top left, top right, bottom left, bottom right, which matters for the brace
    // initialisers. cornersOf() gives all four the same value, but the drawing code reads them one
    // by one.
    int tl, tr, bl, br;
};

// A radius that does not fit is dropped to 0, not reduced. A radius of 14 needs 28 px both ways,
// so a box 27 high is square, while a 4 px progress line still takes its radius of 2 because 2 * 2
// is not greater than 4.
Corners cornersOf(const QRect& r, int radius) {
    Corners c{radius, radius, radius, radius};
    if (2 * radius > r.width() || 2 * radius > r.height())
        c = {0, 0, 0, 0};
    return c;
}

// Runs clockwise from the top left corner, set in by half of each edge's border. The fill's
// antialiased rim thus lies under the border painted over it. An edge with width 0 is followed at
// its very outside.
QPainterPath outline(const QRectF& rect, const Corners& c, const int bw[4]) {
    // bw: left, top, right, bottom
    QPainterPath path;
    double y = rect.y() + bw[1] / 2.0;
    path.moveTo(rect.x() + c.tl, y);
    path.lineTo(rect.right() - c.tr, y);
    double x = rect.right() - bw[2] / 2.0;
    // arcTo() wants the box of the whole ellipse, not of the quarter. For a radius of 14 and a
    // border of 2, x is right - 1, the box starts at right - 27 and is 26 wide, so it ends at
    // right - 1 again, in the middle of the border. Qt counts angles anticlockwise, hence 90 with
    // a sweep of -90 for a clockwise path.
    path.arcTo(x - 2 * c.tr + bw[2], y, c.tr * 2 - bw[2], c.tr * 2 - bw[1], 90, -90);
    path.lineTo(x, rect.bottom() - c.br);
    y = rect.bottom() - bw[3] / 2.0;
    path.arcTo(x - 2 * c.br + bw[2], y - 2 * c.br + bw[3], c.br * 2 - bw[2], c.br * 2 - bw[3], 0, -90);
    path.lineTo(rect.x() + c.bl, y);
    x = rect.left() + bw[0] / 2.0;
    path.arcTo(x, rect.bottom() - 2 * c.bl + bw[3] / 2, c.bl * 2 - bw[0], c.bl * 2 - bw[3], 270, -90);
    path.lineTo(x, rect.top() + c.tl);
    path.arcTo(x, rect.top() + bw[1] / 2, c.tl * 2 - bw[0], c.tl * 2 - bw[1], 180, -90);
    path.closeSubpath();
    return path;
}

// Half of each of the two corners at the ends of one edge.
void cornerArcs(QPainter* p, const QRectF& strip, double r1, double r2, Qt::Edge edge, const QColor& color) {
    // For the top and bottom edges the strip's height is the border's width, for the side edges
    // its width is. r1 belongs to the left or upper end of the strip and r2 to the right or lower
    // end.
    const bool across = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    const double pw = across ? strip.height() : strip.width();
    const double h = pw / 2;
    // The square cap carries a stroke half a pen width past its end, so the halves drawn from two
    // neighbouring edges overlap on the corner's diagonal and leave no seam.
    QPen pen(color, pw, Qt::SolidLine, Qt::SquareCap);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    const double x1 = strip.left(), y1 = strip.top(), x2 = strip.right(), y2 = strip.bottom();
    // The pen is centred on the arc, so the box is one pen width smaller than the corner's circle:
    // radius 14 with a 2 px pen gives a box of 26, and 1 px of pen on either side makes 28 again.
    // drawArc() counts in sixteenths of a degree.
    const auto arc = [&](double x, double y, double r, int start, int span) {
        // For a square corner the box would have the negative size -pw, so nothing is drawn there.
        if (r > 0)
            p->drawArc(QRectF(x, y, 2 * r - pw, 2 * r - pw), start * 16, span * 16);
    };
    switch (edge) {
    case Qt::TopEdge:
        // The top edge draws from 135 to 90 degrees at its left end, and the left edge draws the
        // same corner from 135 to 180. If a box has one of the two edges, its corner stops at the
        // diagonal.
        arc(x1 - r1 + h, y1 + h, r1, 135, -45);
        arc(x2 - r2 + h, y1 + h, r2, 45, 45);
        break;
    case Qt::BottomEdge:
        arc(x1 - r1 + h, y2 - 2 * r1 + h, r1, -90, -45);
        arc(x2 - r2 + h, y2 - 2 * r2 + h, r2, -90, 45);
        break;
    case Qt::LeftEdge:
        arc(x1 + h, y1 - r1 + h, r1, 135, 45);
        arc(x1 + h, y2 - r2 + h, r2, 180, 45);
        break;
    case Qt::RightEdge:
        arc(x2 - 2 * r1 + h, y1 - r1 + h, r1, 45, -45);
        arc(x2 - 2 * r2 + h, y2 - r2 + h, r2, 315, 45);
        break;
    }
}

// Paints the fill first and the border over it, in whole pixels. Pen, brush and render hints are
// put back, so callers can draw several boxes in a row. An empty rectangle paints nothing.
void paintBox(QPainter* p, const QRect& rect, const TabroBox& box) {
    if (rect.isEmpty())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // A width of 1.5 becomes 2. The tiny amount borderPixels() takes off first keeps a computed
    // 1.0000000001 at 1 pixel instead of 2.
    const int w = borderPixels(box.borderWidth);
    // A fully transparent border counts as none: the four widths become 0 and the fill reaches the
    // outer edge of the rectangle. Measuring does not follow this, see outerOf().
    const bool inked = w > 0 && box.border.alpha() > 0;
    const int bw[4] = {inked && (box.edges & Qt::LeftEdge) ? w : 0, inked && (box.edges & Qt::TopEdge) ? w : 0,
                       inked && (box.edges & Qt::RightEdge) ? w : 0, inked && (box.edges & Qt::BottomEdge) ? w : 0};
    const Corners c = cornersOf(rect, int(std::lround(box.radius)));
    const bool round = c.tl || c.tr || c.bl || c.br;
    const QRectF r(rect);
    if (box.fill.alpha() > 0) {
        if (round)
            p->fillPath(outline(r, c, bw), box.fill);
        else
            p->fillRect(r, box.fill);
    }
    // Bottom, right, left, top: the order the sheets drew them in. Each strip runs between the
    // corners of its edge, whose halves it strokes.
    struct Strip {
        // One edge of the border: its width, the straight part between its corners, and the radii
        // at its two ends in the order cornerArcs() expects.
        int width;
        QRectF rect;
        int r1, r2;
        Qt::Edge edge;
    };
    // r is a QRectF, so its right() and bottom() are the true outer edges and not the last pixel,
    // as they would be for a QRect. Subtracting the border width therefore puts the strip flush
    // inside the box.
    const Strip strips[] = {
        {bw[3], QRectF(r.x() + c.bl, r.bottom() - bw[3], r.width() - c.bl - c.br, bw[3]), c.bl, c.br, Qt::BottomEdge},
        {bw[2], QRectF(r.right() - bw[2], r.y() + c.tr, bw[2], r.height() - c.tr - c.br), c.tr, c.br, Qt::RightEdge},
        {bw[0], QRectF(r.x(), r.y() + c.tl, bw[0], r.height() - c.tl - c.bl), c.tl, c.bl, Qt::LeftEdge},
        {bw[1], QRectF(r.x() + c.tl, r.y(), r.width() - c.tl - c.tr, bw[1]), c.tl, c.tr, Qt::TopEdge},
    };
    for (const Strip& strip : strips) {
        if (!strip.width)
            continue;
        // Set again for each strip because cornerArcs() leaves its own pen and an empty brush
        // behind; with that pen the next strip would come out too thick, and unfilled.
        p->setPen(Qt::NoPen);
        p->setBrush(box.border);
        p->drawRect(strip.rect);
        if (strip.r1 || strip.r2)
            cornerArcs(p, strip.rect, strip.r1, strip.r2, strip.edge, box.border);
    }
    p->restore();
}

// What a push button of a kind shows in a state.
struct ButtonLook {
    // The defaults are those of a filled button without border; buttonLook() overwrites what a
    // kind changes.
    QColor fill = Qt::transparent;
    QColor ink;
    QColor border = Qt::transparent;
    double borderWidth = 0;
    Qt::Edges edges = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    QMargins padding{20, 0, 20, 0};
    int radius = 14;
    // Minimum sizes are for the contents, without padding and border: a filled button with a very
    // short label is 64 + 20 + 20 = 104 wide.
    int minWidth = 64;
    int minHeight = 0;
    Qt::Alignment align = Qt::AlignHCenter;
    bool underline = false;
};

// Works out the look from theme, kind, state and the button's own look, in that order. Measuring,
// the contents rectangle, the bevel and the label each call it, so it must give the same answer
// for the same input. As the border depends on the state, a segment's margins do too: 1 px off,
// and 1.5 rounded up to 2 when on.
ButtonLook buttonLook(const QWidget* widget, QStyle::State state) {
    const Tokens k = tokens(widget);
    const TabroNeutrals& n = k.n;
    const bool enabled = state & QStyle::State_Enabled;
    // Hover, focus and press are dropped for a disabled button, so the branches below need not ask
    // again. State_On is read unmasked further down: a disabled segment still shows that it is
    // chosen.
    const bool hover = enabled && (state & QStyle::State_MouseOver);
    const bool focus = enabled && (state & QStyle::State_HasFocus);
    const bool down = enabled && (state & QStyle::State_Sunken);
    ButtonLook b;
    b.minHeight = k.buttonHeight;
    switch (kindOf(widget)) {
    case Kind::filled:
        // The press is tested before the hover because a button held down by the mouse is normally
        // under the pointer too, and the weaker tint would win. Both tints move the action colour
        // towards its own text colour, by 12 and 6 %.
        b.fill = !enabled ? k.disabledFill
                 : down   ? mix(k.action, k.onAction, 0.12)
                 : hover || focus ? mix(k.action, k.onAction, 0.06)
                                  : k.action;
        b.ink = enabled ? k.onAction : k.disabledText;
        break;
    case Kind::secondary:
        b.fill = enabled && (hover || focus) ? mix(n.surface, n.text, 0.06) : n.surface;
        b.ink = enabled ? n.text : n.muted;
        b.border = n.outline;
        b.borderWidth = 1;
        break;
    case Kind::text:
        b.fill = hover ? alpha(n.text, 0.06) : QColor(Qt::transparent);
        b.ink = enabled ? n.text : n.muted;
        b.minWidth = 48;
        b.minHeight = k.textButtonHeight;
        break;
    case Kind::danger:
        b.fill = QColor(0xB4, 0x23, 0x18);
        b.ink = Qt::white;
        break;
    case Kind::segment: {
        const bool on = state & QStyle::State_On;
        b.fill = on ? k.container : n.surface;
        b.ink = on ? k.onContainer : n.text;
        b.border = on ? k.action : n.outline;
        // 1.5 is painted and measured as 2 whole pixels, so the chosen segment has a heavier frame
        // than its neighbours.
        b.borderWidth = on ? 1.5 : 1;
        b.minWidth = 48;
        b.minHeight = k.segmentHeight;
        break;
    }
    case Kind::quiet:
        // Fill and border stay transparent. The minimum width of 64 and the full button height set
        // above stay as well; the padding alone is narrower.
        b.ink = enabled ? n.muted : alpha(n.muted, 0.5);
        b.padding = {8, 0, 8, 0};
        b.underline = true;
        break;
    }
    // The button's own look lies over the kind's. An unset optional keeps the value worked out
    // above, but alignment and the underline are plain values and replace it in any case, so a
    // quiet button with an own look must ask for its underline itself.
    const QVariant own = widget ? widget->property("tabroButtonLook") : QVariant();
    if (own.isValid()) {
        const auto look = own.value<TabroButtonLook>();
        const bool on = state & QStyle::State_On;
        // When checked, the checked ink comes first, then the own ink, then the kind's; the fill
        // goes the same way. An own fill also replaces the hover and press tints, because they are
        // already part of the kind's fill at this point.
        b.ink = on && look.checkedInk ? *look.checkedInk : look.ink.value_or(b.ink);
        b.fill = on && look.checkedFill ? *look.checkedFill : look.fill.value_or(b.fill);
        b.border = look.border.value_or(b.border);
        b.borderWidth = look.borderWidth.value_or(b.borderWidth);
        b.edges = look.edges.value_or(b.edges);
        b.radius = look.radius.value_or(b.radius);
        b.padding = look.padding.value_or(b.padding);
        // Width and height are replaced as a pair, so a minimum that names just a width still sets
        // the height to whatever it holds.
        if (look.minimum) {
            b.minWidth = look.minimum->width();
            b.minHeight = look.minimum->height();
        }
        b.align = look.align;
        b.underline = look.underlineOnHover;
    }
    return b;
}

// Padding plus border on the edges the button has: 21 at the sides and 1 above and below for a
// secondary button. sizeFromContents() adds it and subElementRect() removes it, which leaves the
// label the room it was measured with. A transparent border counts too, so a label stays put when
// just the border's colour changes.
QMargins outerOf(const ButtonLook& b) {
    const int bw = borderPixels(b.borderWidth);
    const auto side = [&](Qt::Edge edge) { return b.edges & edge ? bw : 0; };
    return b.padding + QMargins(side(Qt::LeftEdge), side(Qt::TopEdge), side(Qt::RightEdge), side(Qt::BottomEdge));
}

// The tick of an 18-unit box, drawn as a path: an SVG renderer for it alone loaded the SVG library
// before the first frame.
void paintCheck(QPainter* p, const QRectF& rect, const QColor& ink) {
    // Built once, in units of an 18 by 18 box, and fitted to the target by the painter's scale.
    // The pen's width is in the same units and grows with it.
    static const QPainterPath tick = [] {
        QPainterPath path;
        path.moveTo(4.5, 9.2);
        path.lineTo(7.5, 12.2);
        path.lineTo(13.5, 5.8);
        return path;
    }();
    // The tick is either white or this dark ink: whatever text colour is not exactly white is
    // replaced by the dark one.
    const QColor colour = ink == QColor(Qt::white) ? ink : QColor(0x15, 0x17, 0x1C);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Moved first and scaled second. In the other order the position would be multiplied by the
    // scale.
    p->translate(rect.topLeft());
    p->scale(rect.width() / 18.0, rect.height() / 18.0);
    p->setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPath(tick);
    p->restore();
}

// Check boxes and radios: an 18 px mark inside a 2 px ring (a checked radio: 11 px in 5 px).
constexpr int kIndicator = 22;
// The border width that measuring counts on for a field without focus. A heavier focus border is
// made up for by focusInset() and not by a larger field.
constexpr int kFieldBorder = 1;
const QMargins kFieldPadding{12, 8, 12, 8};
// Room kept free at the right of a combo box, for the plain one here and the select below.
// sizeFromContents() and subControlRect() have to use the same figures or the text runs into that
// room.
constexpr int kComboArrow = 24;
constexpr int kSelectArrow = 36;

std::optional<TabroFieldLook> fieldLookOf(const QWidget* widget) {
    const QVariant v = widget ? widget->property("tabroFieldLook") : QVariant();
    if (v.isValid())
        return v.value<TabroFieldLook>();
    return std::nullopt;
}

// Border and padding around a field's text, without focus. The select is asked first, so its
// margins win over an own field look. They come to 13, 1, 37, 1, and subControlRect() writes these
// four numbers out again: change them together.
QMargins fieldMargins(const QWidget* widget) {
    const QMargins border(kFieldBorder, kFieldBorder, kFieldBorder, kFieldBorder);
    if (isSelect(widget))
        return QMargins(12, 0, 36, 0) + border;
    if (const auto look = fieldLookOf(widget))
        return look->padding + border;
    return kFieldPadding + border;
}

// A focused field's heavier border takes whole pixels from its contents, as the sheets' did.
QMargins focusInset(const QWidget* widget, QStyle::State state) {
    // Without focus, or when disabled, the border has its normal width and the contents keep all
    // their room.
    if (!(state & QStyle::State_HasFocus) || !(state & QStyle::State_Enabled))
        return {};
    const auto look = fieldLookOf(widget);
    // The plain focus border of 1.5 takes 2 px, of which 1 is already counted, so the text gives
    // up 1 px on each side. A look with no focus colour keeps its border at 1 and gives up
    // nothing; one with a focus width of 3 gives up 2.
    const int extra = borderPixels(!look ? 1.5 : look->focusBorder.isValid() ? look->focusWidth : 1.0) - kFieldBorder;
    return extra > 0 ? QMargins(extra, extra, extra, extra) : QMargins();
}

// A field's frame in a state: surface, the field border, heavier in the text colour with focus.
void paintField(QPainter* p, const QRect& rect, const QWidget* widget, QStyle::State state) {
    const Tokens k = tokens(widget);
    const bool enabled = state & QStyle::State_Enabled;
    const bool focused = enabled && (state & QStyle::State_HasFocus);
    const bool select = isSelect(widget);
    // A missing property reads as false, so fields show no error until one is set.
    const bool error = widget && widget->property("error").toBool();
    TabroBox box{.fill = k.n.surface, .border = k.n.fieldBorder, .borderWidth = 1, .radius = 12};
    // A field with an own look skips the plain colours below. Each special border applies if its
    // colour is set, else the next case is tried: a disabled or focused field without a colour for
    // that state can still show the error border, and the look's normal border is what remains.
    if (const auto look = fieldLookOf(widget)) {
        box.radius = look->radius;
        if (look->fill.isValid())
            box.fill = look->fill;
        box.border = look->border;
        if (!enabled && look->disabledBorder.isValid())
            box.border = look->disabledBorder;
        else if (focused && look->focusBorder.isValid()) {
            box.border = look->focusBorder;
            box.borderWidth = look->focusWidth;
        } else if (error && look->errorBorder.isValid())
            box.border = look->errorBorder;
    } else if (!enabled) {
        box.border = select ? k.n.outline : k.n.divider;
        if (select)
            box.fill = k.n.background;
    } else if (focused) {
        box.border = k.n.text;
        box.borderWidth = 1.5;
    } else if (error) {
        box.border = k.error;
    }
    paintBox(p, rect, box);
}

// A thin bar's track: 4 along the axis at each end, 2 across it on the outer side.
QRect thinGroove(const QStyleOptionSlider* bar) {
    // PM_ScrollBarExtent is the thickness plus 2, so taking 2 off here leaves the track exactly as
    // wide as the thickness.
    return bar->orientation == Qt::Vertical ? bar->rect.adjusted(0, 4, -2, -4) : bar->rect.adjusted(4, 0, -4, -2);
}

// The slider's rectangle in a thin bar, used for painting as well as for hit testing, so the two
// cannot drift apart. With nothing to scroll it fills the whole track.
QRect thinHandle(const QStyleOptionSlider* bar) {
    const QRect groove = thinGroove(bar);
    const bool vertical = bar->orientation == Qt::Vertical;
    const int track = vertical ? groove.height() : groove.width();
    // Taken in 64 bits, because the difference of two ints, or the track times the page step
    // below, can go past the range of an int.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int length = track;
    // The slider's share of the track is the page's share of the whole: a track of 392, a range of
    // 900 and a page of 100 give 392 * 100 / 1000 = 39. A page of 10 would give 4, which is raised
    // to 24 so that it can still be grabbed.
    if (range > 0)
        length = std::max(24, int(qint64(track) * bar->pageStep / (range + bar->pageStep)));
    // Has to follow the minimum of 24: in a track shorter than that the slider shrinks to the
    // track, and the way left for it, track - length, cannot become negative.
    length = std::min(length, track);
    // The position is spread over the track less the slider's own length, so at the maximum the
    // slider's end meets the end of the track.
    const int offset = QStyle::sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, track - length,
                                                       bar->upsideDown);
    return vertical ? QRect(groove.left(), groove.top() + offset, groove.width(), length)
                    : QRect(groove.left() + offset, groove.top(), length, groove.height());
}

} // namespace

// Gives a widget a box as its background, from border to padding. Calling it again with an equal
// box does nothing, so it can be called on each theme or state change without causing repaints.
void tabroSetBox(QWidget* widget, const TabroBox& box) {
    const QVariant was = widget->property("tabroBox");
    if (was.isValid() && was.value<TabroBox>() == box)
        return;
    // Without this attribute Qt does not ask the style for the background of a plain widget, and
    // the box would be stored but not shown: it is what leads to PE_Widget in drawPrimitive().
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setProperty("tabroBox", QVariant::fromValue(box));
    // A frame measures its border and padding again (SE_ShapedFrameContents).
    if (auto* frame = qobject_cast<QFrame*>(widget))
        frame->setFrameStyle(frame->frameStyle());
    widget->update();
}

// Replaces the whole box, not just its colour: a border, radius or padding set before is gone.
void tabroSetFill(QWidget* widget, const QColor& color) { tabroSetBox(widget, {.fill = color}); }

// The look is stored as a property and read back by buttonLook(). An equal look returns early and
// saves a new layout and a repaint.
void tabroSetButtonLook(QPushButton* button, const TabroButtonLook& look) {
    const QVariant was = button->property("tabroButtonLook");
    if (was.isValid() && was.value<TabroButtonLook>() == look)
        return;
    button->setProperty("tabroButtonLook", QVariant::fromValue(look));
    // Padding, border and minimum size are part of the look, so the layout has to ask for the size
    // hint again; a repaint alone would leave the old geometry.
    button->updateGeometry();
    button->update();
}

void tabroSetButtonFont(QPushButton* button, double pixelSize, int weight) {
    // Starts from the application's font for push buttons and not from the button's present one,
    // so repeated calls do not build on each other.
    QFont font = QApplication::font("QPushButton");
    // QFont takes pixel sizes above 0, so anything that would round to less is raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Setting a font sends a change event and a new layout, which is spared when nothing differs.
    if (button->font() != font)
        button->setFont(font);
}

// Works like tabroSetButtonLook(): the padding and the minimum height affect the size hint, so the
// layout is told before the repaint.
void tabroSetFieldLook(QWidget* field, const TabroFieldLook& look) {
    const QVariant was = field->property("tabroFieldLook");
    if (was.isValid() && was.value<TabroFieldLook>() == look)
        return;
    field->setProperty("tabroFieldLook", QVariant::fromValue(look));
    field->updateGeometry();
    field->update();
}

// The proxy style takes ownership of the Fusion style it is given. Calls that the overrides hand
// on to QProxyStyle end there.
TabroStyle::TabroStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("tabro"));
}

// Runs when a widget first gets this style, and again if the style is set anew. The base goes
// first, so what is set here stands over its settings.
void TabroStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Makes Qt repaint the widget when the pointer enters or leaves. Otherwise the hover look
    // would wait for some other repaint.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget) || isField(widget) ||
        qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    if (isField(widget))
        widget->update();  // an error mark given as a property shows on the next paint
    // Read once, at this point: a "kind" of card has to be set before the widget is polished for
    // the card's background to be painted.
    if (isCard(widget))
        widget->setAttribute(Qt::WA_StyledBackground);
    if (WheelOnlyWithFocus::applies(widget)) {
        // A widget that takes focus by click or Tab, or not at all, keeps its policy. Left at
        // WheelFocus, turning the wheel would give the widget focus, and the filter would then let
        // the turn through.
        if (widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);  // the wheel does not take focus either
        widget->installEventFilter(WheelOnlyWithFocus::instance());
    }
    // Goes with the 4 px height in sizeFromContents(): the size hint alone would not stop a layout
    // from stretching the line.
    if (qobject_cast<QProgressBar*>(widget))
        widget->setMaximumHeight(4);  // a progress line
    if (auto* frame = qobject_cast<QFrame*>(widget);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        frame->setMaximumHeight(1);  // a divider is one line
}

void TabroStyle::unpolish(QWidget* widget) {
    // Has to mirror polish(): with the filter left on, the widget would go on handing its wheel to
    // the page under the next style.
    if (WheelOnlyWithFocus::applies(widget))
        widget->removeEventFilter(WheelOnlyWithFocus::instance());
    QProxyStyle::unpolish(widget);
}

void TabroStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                               const QWidget* widget) const {
    // A case that returns has drawn all there is to draw; a case that breaks leaves the element to
    // Fusion. Several elements are shared by different widgets, which is why the cases ask for the
    // class first.
    switch (element) {
    case PE_Widget:
        // Reached for widgets with a styled background. Without a box, Fusion's treatment applies.
        if (const auto box = boxOf(widget)) {
            paintBox(p, option->rect, *box);
            return;
        }
        break;
    case PE_PanelButtonCommand:
        if (pushButton(widget)) {
            const ButtonLook b = buttonLook(widget, option->state);
            paintBox(p, option->rect,
                     {.fill = b.fill, .border = b.border, .borderWidth = b.borderWidth, .radius = double(b.radius),
                      .edges = b.edges});
            return;
        }
        break;
    case PE_FrameFocusRect:
        // The kit's controls show focus in their own fill or border; lists show none.
        if (pushButton(widget) || qobject_cast<const QToolButton*>(widget) ||
            qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QTabBar*>(widget) ||
            qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
            qobject_cast<const QComboBox*>(widget))
            return;
        break;
    case PE_PanelButtonTool:
        if (qobject_cast<const QToolButton*>(widget)) {
            // At rest a tool button has no panel at all, not even Fusion's, since the case returns
            // either way.
            if ((option->state & State_MouseOver) && (option->state & State_Enabled))
                paintBox(p, option->rect, {.fill = alpha(tokens(widget).n.text, 0.06), .radius = 14});
            return;
        }
        break;
    case PE_PanelLineEdit:
        if (widget && qobject_cast<const QLineEdit*>(widget)) {
            paintField(p, option->rect, widget, option->state);
            return;
        }
        break;
    // paintField() has already drawn the border together with the panel; a second frame would lie
    // on top of it.
    case PE_FrameLineEdit:
        return;
    case PE_PanelItemViewItem:
        // A list's rows: the chosen one in the brand's soft colour, rounded.
        if (qobject_cast<const QAbstractItemView*>(widget)) {
            // Rows that are not selected paint nothing here, so the hover and alternating fills of
            // the base style do not show.
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
                item && (item->state & State_Selected))
                paintBox(p, item->rect, {.fill = tokens(widget).container, .radius = 14});
            return;
        }
        break;
    case PE_FrameTabWidget:
        // A tab page: one divider line over it.
        p->fillRect(QRect(option->rect.left(), option->rect.top(), option->rect.width(), 1), tokens(widget).n.divider);
        return;
    // The line over the page is drawn by the case above, so the bar adds none of its own.
    case PE_FrameTabBarBase:
        return;
    case PE_Frame:
        if (qobject_cast<const QAbstractItemView*>(widget))
            return;
        if (qobject_cast<const QPlainTextEdit*>(widget)) {
            // Focus is taken from the widget as well as from the option, so either of them is
            // enough for the heavier border.
            paintField(p, option->rect, widget, option->state | (widget->hasFocus() ? State_HasFocus : State_None));
            return;
        }
        break;
    case PE_IndicatorCheckBox:
        if (qobject_cast<const QCheckBox*>(widget) || !widget) {
            const Tokens k = tokens(widget);
            const bool on = option->state & State_On;
            const QRect r = option->rect;
            paintBox(p, r, {.fill = on ? k.action : k.n.surface, .border = on ? k.action : k.n.fieldBorder,
                            .borderWidth = 2, .radius = 5});
            if (on) {
                // The tick goes inside the 2 px ring: the mark is 22 px, and 22 - 2 - 2 = 18 is
                // the very size the tick was drawn for, so it is not scaled.
                p->save();
                paintCheck(p, QRectF(r).adjusted(2, 2, -2, -2), k.onAction);
                p->restore();
            }
            return;
        }
        break;
    case PE_IndicatorRadioButton: {
        const Tokens k = tokens(widget);
        const bool on = option->state & State_On;
        const QRect r = option->rect;
        // The dot of a checked radio is the surface its thick ring leaves free. pixelMetric()
        // makes the mark 21 px when checked, and 21 - 2 * 5 = 11. Both numbers have to change
        // together.
        if (on)
            paintBox(p, r, {.fill = k.n.surface, .border = k.action, .borderWidth = 5, .radius = 9});
        else
            paintBox(p, r, {.fill = k.n.surface, .border = k.n.fieldBorder, .borderWidth = 2, .radius = 9});
        return;
    }
    case PE_PanelTipLabel: {
        const TabroNeutrals n = tokens(widget).n;
        const bool dark = TabroTheme::of(widget).isDark();
        p->fillRect(option->rect, dark ? n.border : n.text);
        return;
    }
    case PE_PanelMenu:
    case PE_FrameMenu:
        if (qobject_cast<const QMenu*>(widget)) {
            const TabroNeutrals n = tokens(widget).n;
            // The panel brings its border along, so the frame element returns without drawing;
            // falling through would put Fusion's frame over the rounded one.
            if (element == PE_PanelMenu)
                paintBox(p, option->rect, {.fill = n.surface, .border = n.border, .borderWidth = 1, .radius = 14});
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, p, widget);
}

void TabroStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                             const QWidget* widget) const {
    switch (element) {
    case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option); button && pushButton(widget)) {
            // Goes through proxy() so that the bevel and the label come back to the cases below,
            // and from the bevel on to PE_PanelButtonCommand. Fusion's own composition, with its
            // focus frame, is not used.
            proxy()->drawControl(CE_PushButtonBevel, button, p, widget);
            QStyleOptionButton label = *button;
            // The label gets the rectangle less padding and border, the same margins that
            // sizeFromContents() added.
            label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
            proxy()->drawControl(CE_PushButtonLabel, &label, p, widget);
            return;
        }
        break;
    case CE_PushButtonBevel:
        if (pushButton(widget)) {
            proxy()->drawPrimitive(PE_PanelButtonCommand, option, p, widget);
            return;
        }
        break;
    case CE_PushButtonLabel:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option); button && pushButton(widget)) {
            const ButtonLook b = buttonLook(widget, button->state);
            QStyleOptionButton label = *button;
            // The text is painted with the palette group the option happens to be in, so the ink
            // is set for all three; buttonLook() has already made the difference for a disabled
            // button.
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                label.palette.setColor(g, QPalette::ButtonText, b.ink);
            p->save();
            QFont font = widget->font();
            if (kindOf(widget) == Kind::segment && (button->state & State_On))
                font.setWeight(QFont::Bold);
            if (b.underline && (button->state & State_MouseOver) && (button->state & State_Enabled))
                font.setUnderline(true);
            p->setFont(font);
            const Qt::Alignment align = b.align;
            // The base style centres icon and text as one block. For a label at the left or right
            // they are placed here.
            if (!(align & Qt::AlignHCenter)) {
                const Qt::Alignment a = align | Qt::AlignVCenter;
                QRect textRect = label.rect;
                if (!label.icon.isNull()) {
                    const QPixmap pixmap = label.icon.pixmap(label.iconSize, p->device()->devicePixelRatio(),
                                                             button->state & State_Enabled ? QIcon::Normal : QIcon::Disabled);
                    const int y = textRect.top() + (textRect.height() - label.iconSize.height()) / 2;
                    // The icon stands at the side the label is aligned to and the text follows 4
                    // px further in. From a left edge at 20, an icon 16 wide puts the text at 20 +
                    // 16 + 4 = 40.
                    const int x = a & Qt::AlignRight ? textRect.right() - label.iconSize.width() : textRect.left();
                    p->drawPixmap(x, y, pixmap);
                    if (a & Qt::AlignRight)
                        textRect.setRight(x - 4);
                    else
                        textRect.setLeft(x + label.iconSize.width() + 4);
                }
                proxy()->drawItemText(p, textRect, int(a) | Qt::TextShowMnemonic, label.palette,
                                      button->state & State_Enabled, label.text, QPalette::ButtonText);
            } else {
                // Calls the base directly. Through proxy() this very case would be entered again
                // without end.
                QProxyStyle::drawControl(element, &label, p, widget);
            }
            p->restore();
            return;
        }
        break;
    case CE_CheckBox:
    case CE_RadioButton:
        // Fusion places the mark and the text by its own rectangles; these are the kit's.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const bool radio = element == CE_RadioButton;
            // One copy serves both parts: its state stays as it is and just its rectangle is
            // changed, first to the mark and then to the label.
            QStyleOptionButton part = *button;
            part.rect = proxy()->subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, widget);
            proxy()->drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, p, widget);
            part.rect = proxy()->subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, widget);
            proxy()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, p, widget);
            return;
        }
        break;
    case CE_TabBarTabShape:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            // An unselected tab has no shape. For a QRect bottom() is the last row inside, so
            // starting at bottom() - 1 with a height of 2 covers the two lowest rows of the tab.
            if (tab->state & State_Selected) {
                const QRect r = tab->rect;
                p->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), tokens(widget).indicator);
            }
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            const Tokens k = tokens(widget);
            const bool selected = tab->state & State_Selected;
            QStyleOptionTab label = *tab;
            // The margins add up to 32 across and 22 down, what sizeFromContents() adds for a tab.
            // The 12 at the bottom are 10 of padding like above, and the 2 px line.
            label.rect = tab->rect.adjusted(16, 10, -16, -12);
            for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                label.palette.setColor(g, QPalette::WindowText, selected ? k.n.text : k.n.muted);
            p->save();
            QFont font = p->font();
            if (selected)
                font.setWeight(QFont::DemiBold);
            p->setFont(font);
            proxy()->drawItemText(p, label.rect, Qt::AlignCenter | Qt::TextShowMnemonic, label.palette,
                                  tab->state & State_Enabled, tab->text, QPalette::WindowText);
            p->restore();
            return;
        }
        break;
    case CE_ProgressBarGroove:
        if (qobject_cast<const QProgressBar*>(widget)) {
            // An optional colour for the track, as "tabroChunk" is for the filled part below;
            // without it the theme's divider colour is used.
            const QVariant track = widget->property("tabroTrack");
            paintBox(p, option->rect,
                     {.fill = track.isValid() ? track.value<QColor>() : tokens(widget).n.divider, .radius = 2});
            return;
        }
        break;
    case CE_ProgressBarContents:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && qobject_cast<const QProgressBar*>(widget)) {
            const QVariant chunk = widget->property("tabroChunk");
            const QColor ink = chunk.isValid() ? chunk.value<QColor>() : tokens(widget).indicator;
            const QRect r = bar->rect;
            const qint64 range = qint64(bar->maximum) - bar->minimum;
            QRect filled;
            if (range <= 0) {
                // Busy: the first half of the track, as the kit's busy lines have always stood.
                filled = QRect(r.left(), r.top(), r.width() / 2, r.height());
            } else {
                // The share is clamped because a bar that was reset reports a value below its
                // minimum, which would give a negative width. For 0 to 200 at 50 and a width of
                // 300 the result is 0.25 * 300 = 75.
                const double part = double(qint64(bar->progress) - bar->minimum) / double(range);
                filled = QRect(r.left(), r.top(), int(std::round(r.width() * std::clamp(part, 0.0, 1.0))), r.height());
            }
            if (!filled.isEmpty())
                paintBox(p, filled, {.fill = ink, .radius = 2});
            return;
        }
        break;
    // The line is too thin for a text, so the percentage is suppressed.
    case CE_ProgressBarLabel:
        if (qobject_cast<const QProgressBar*>(widget))
            return;
        break;
    case CE_ShapedFrame:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine)) {
            // The frame's whole rectangle is filled with one colour, by choice from the
            // "tabroLine" property.
            const QVariant ink = widget ? widget->property("tabroLine") : QVariant();
            p->fillRect(option->rect, ink.isValid() ? ink.value<QColor>() : tokens(widget).n.divider);
            return;
        }
        break;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && qobject_cast<const QMenu*>(widget)) {
            const Tokens k = tokens(widget);
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                const QRect r = item->rect;
                // In the 9 px that sizeFromContents() gives a separator, (9 - 1) / 2 = 4 puts the
                // line in the middle, with 4 px above and below.
                p->fillRect(QRect(r.left(), r.top() + (r.height() - 1) / 2, r.width(), 1), k.n.divider);
                return;
            }
            // A disabled entry can be the current one when moved to by key; it gets no highlight
            // then.
            const bool selected = item->state & State_Selected && item->state & State_Enabled;
            if (selected)
                paintBox(p, item->rect, {.fill = k.container, .radius = 10});
            p->save();
            p->setPen(selected ? k.onContainer : k.n.text);
            p->setFont(item->font);
            const QRect text = item->rect.adjusted(16, 0, -16, 0);
            QString label = item->text;
            // Qt puts the shortcut behind a tab character. It is cut off here and left out in
            // sizeFromContents() too, so the menu keeps no empty room for it.
            const qsizetype tab = label.indexOf(u'\t');
            if (tab >= 0)
                label.truncate(tab);
            p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, label);
            p->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, p, widget);
}

namespace {
// One part of a scroll bar as the base style draws it, into an image: the groove with its arrows
// over the whole bar, or the slider alone at its own size.
QImage barPart(const QStyle* base, const QStyleOptionSlider& option, const QRect& part, double ratio,
               const QWidget* widget) {
    // The size is in device pixels, and the ratio set on the image lets the base style paint in
    // logical ones. The ratio must be whole, as the caller checks, or the size would be rounded.
    QImage image(part.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The base paints the bar at its place in the widget. Moving the painter back by the part's
    // corner brings the part to the image's origin, and what lies outside is clipped away.
    painter.translate(-part.topLeft());
    base->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, widget);
    return image;
}

// A part's image cut to what was painted, and opaque where all of it is: an opaque copy is a
// plain copy of lines, where one with alpha is blended (for a tall bar, in the thread pool), and
// a transparent margin blended changes no pixel.
struct KeptFace {
    QPixmap face;
    QPoint offset;
};
KeptFace keptFace(const QImage& image) {
    // The bounds start inside out, so the first painted pixel sets all four. If bottom is still -1
    // afterwards, the image was empty and a null face is returned, which the caller does not draw.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (bottom < 0)
        return {};
    // At a whole ratio only: the cut falls on whole logical pixels.
    const int step = int(image.devicePixelRatio());
    // Rounds outwards to whole logical pixels, as QRect counts both corner points in. At a ratio
    // of 2, painted columns 3 to 8 become logical 1 to 4, and the cut takes device columns 2 to 9.
    const QRect logical(QPoint(left / step, top / step), QPoint(right / step, bottom / step));
    QImage cut = image.copy(QRect(logical.topLeft() * step, logical.size() * step));
    cut.setDevicePixelRatio(image.devicePixelRatio());
    bool opaque = true;
    for (int y = 0; y < cut.height() && opaque; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cut.constScanLine(y));
        for (int x = 0; x < cut.width() && opaque; ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    // RGB32 has no alpha, which is what allows the plain copy. One translucent pixel is enough to
    // keep the format with alpha, as converting would change its look.
    if (opaque)
        cut = cut.convertToFormat(QImage::Format_RGB32);
    return {QPixmap::fromImage(cut), logical.topLeft()};
}

// The colours the option's palette paints with: every widget resolves a palette of its own, whose
// serial number differs while its colours are the application's.
size_t colorsOf(const QPalette& palette) {
    // Each role is mixed into the running seed, so the order of the roles counts. The colours are
    // those of the palette's current group.
    size_t seed = 0;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        seed = qHashMulti(seed, palette.color(QPalette::ColorRole(role)).rgba());
    return seed;
}

// Names a face by what tells it apart from others. Whatever else comes to influence the drawing
// must be added, or a face made for another state would be shown. The bar's and the slider's
// positions are left out on purpose: they say where the copy goes, and scrolling would otherwise
// make a new image for each step.
QString barKey(const char* part, const QStyleOptionSlider& o, const QSize& size, double ratio) {
    return QStringLiteral("tabroBar:%1:%2x%3:%4:%5:%6:%7:%8:%9")
        .arg(QLatin1StringView(part))
        .arg(size.width())
        .arg(size.height())
        .arg(int(o.orientation))
        .arg(int(o.state))
        .arg(int(o.activeSubControls))
        .arg(int(o.subControls))
        .arg(colorsOf(o.palette))
        .arg(ratio)
        + u':' + QString::number(int(o.direction));
}

// The base style's scroll bar, its groove and slider kept as images and copied: it fills the
// groove and slider with gradients, which the raster engine hands to its thread pool line by
// line for a bar of some height, and a page repaints its bar on every frame of a scroll. Only
// where a copy puts the same pixels: an untransformed, opaque painter on a raster device at a
// whole pixel ratio.
// Device-independent lines of a kept scroll bar copied at a time.
constexpr int kKeptBarBand = 32;

bool paintKeptBar(const QStyle* base, const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget,
                  const QRect& slider) {
    // False means that nothing has been drawn yet, and drawComplexControl() goes on to the base
    // style. The checks therefore have to come before the first copy.
    if (!p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster ||
        p->worldTransform().type() > QTransform::TxTranslate || p->opacity() < 1 ||
        p->compositionMode() != QPainter::CompositionMode_SourceOver || bar.rect.isEmpty() || !p->device())
        return false;
    const double ratio = p->device()->devicePixelRatioF();
    // At a fractional ratio a part's place falls between device pixels: drawn, not copied.
    if (ratio != std::floor(ratio))
        return false;
    // Drawn as the base style draws them, one over the other: the groove, the slider, the arrows.
    const auto kept = [&](const char* name, QStyle::SubControls parts, const QRect& at) {
        // The part is drawn from a copy of the option that names that part alone. If the bar's
        // option does not include it, there is nothing to keep or copy.
        QStyleOptionSlider part = bar;
        part.subControls = bar.subControls & parts;
        if (!part.subControls)
            return;
        const QString key = barKey(name, part, at.size(), ratio);
        // Where the kept face stands in the part: only what the style painted is kept.
        static QHash<QString, QPoint> offsets;
        QPixmap face;
        auto offset = offsets.constFind(key);
        // Face and offset live in two places that are emptied independently: the pixmap cache by
        // its own limit, the offsets by the clearing below. If either is gone both are made again,
        // so a face is not placed with a foreign offset.
        if (!QPixmapCache::find(key, &face) || offset == offsets.cend()) {
            if (offsets.size() > 512)
                offsets.clear();
            // Made after the clearing and before the insert; the iterator taken above is no longer
            // valid once the table is cleared, and it is set anew with the insert.
            const KeptFace made = keptFace(barPart(base, part, at, ratio, widget));
            face = made.face;
            QPixmapCache::insert(key, face);
            offset = offsets.insert(key, made.offset);
        }
        // Copied in bands: a tall copy under a clip of several rectangles is handed to Qt's
        // thread pool in pieces, and waiting for it costs many times the copy itself.
        if (!face.isNull()) {
            const QPointF origin = at.topLeft() + *offset;
            // The source is counted in device pixels, the target in logical ones. At a ratio of 2
            // a band is 64 rows of the image, and the next one starts 64 / 2 = 32 further down.
            // The last band takes the rows that are left.
            const int band = kKeptBarBand * int(ratio);
            for (int y = 0; y < face.height(); y += band)
                p->drawPixmap(QPointF(origin.x(), origin.y() + y / ratio), face,
                              QRectF(0, y, face.width(), std::min(band, face.height() - y)));
        }
    };
    // The groove is asked for as everything except arrows and slider, so the page areas and their
    // pressed state are part of it. It comes first because the other parts lie over it.
    kept("groove", ~(QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSlider),
         bar.rect);
    // With what the slider's outline draws past its rectangle.
    if (!slider.isEmpty())
        kept("slider", QStyle::SC_ScrollBarSlider, slider.adjusted(-2, -2, 2, 2));
    // Each arrow apart: together they would stand for the whole bar.
    kept("subLine", QStyle::SC_ScrollBarSubLine, bar.rect);
    // The image made for an arrow covers the whole bar at first; keptFace() cuts it down to the
    // arrow, and the offset puts it back in its place.
    kept("addLine", QStyle::SC_ScrollBarAddLine, bar.rect);
    return true;
}
} // namespace

void TabroStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                                    const QWidget* widget) const {
    if (control == CC_ScrollBar && !tabroThinScrollBars()) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            // With wide scroll bars subControlRect() passes this on to the base style, so the
            // slider is looked for where that style draws it.
            const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
            if (paintKeptBar(baseStyle(), *bar, p, widget, slider))
                return;
        }
    }
    if (control == CC_ScrollBar && tabroThinScrollBars()) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            // With nothing to scroll a thin bar paints nothing, but it still returns, so Fusion's
            // bar does not appear in its place.
            if (bar->maximum > bar->minimum) {
                // Half the thickness rounds the ends: a thickness of 6 gives a radius of 3, which
                // just fits the slider's width of 6 in cornersOf().
                const double radius = tabroScrollbarThickness() / 2.0;
                paintBox(p, thinHandle(bar), {.fill = tabroScrollbarColor(TabroTheme::of(widget)), .radius = radius});
            }
            return;
        }
    }
    if (control == CC_ComboBox) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            // No arrow: the kit's combo boxes have shown none, and the select paints its own.
            paintField(p, combo->rect, widget, combo->state);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, p, widget);
}

QSize TabroStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const {
    switch (type) {
    case CT_PushButton:
        if (pushButton(widget)) {
            const ButtonLook b = buttonLook(widget, option->state);
            const QMargins m = outerOf(b);
            // The minimum is applied to the contents before the margins are added, so a long label
            // grows the button while a short one keeps the least size.
            const QSize inner(std::max(contents.width(), b.minWidth), std::max(contents.height(), b.minHeight));
            return inner.grownBy(m);
        }
        break;
    case CT_LineEdit:
        if (qobject_cast<const QLineEdit*>(widget)) {
            QSize s = contents.grownBy(fieldMargins(widget));
            // The look's minimum height is for the text alone; padding and 2 px of border are
            // added. With a minimum of 24 and 8 px of padding above and below, the field is at
            // least 24 + 16 + 2 = 42 high.
            if (const auto look = fieldLookOf(widget))
                s.setHeight(std::max(s.height(), look->minHeight + look->padding.top() + look->padding.bottom() + 2));
            return s;
        }
        break;
    case CT_ComboBox: {
        // For a text 100 wide a plain combo box measures 100 + 26 + 2 + 24 = 152, and a select 100
        // + 50 + 2 + 36 = 188, where 50 already holds the select's 36 of right padding.
        const QMargins m = fieldMargins(widget);
        // 2 px of Qt's own on top of the frame and padding, as the kit's selects have measured.
        QSize s = contents.grownBy(m) + QSize(2, 0);
        // The arrow's room comes on top; the select counts its own arrow's room twice, as it
        // always has, and stands at least 40 high.
        if (!isSelect(widget)) {
            s.rwidth() += kComboArrow;
        } else {
            s.rwidth() += kSelectArrow;
            s.setHeight(std::max(s.height(), 38 + 2));
        }
        return s;
    }
    case CT_CheckBox:
    case CT_RadioButton: {
        // As the sheets measured: the mark, the spacing and the text, nothing around them (a
        // check box's spacing stands even with no text), and 2 px above and below the text
        // rather than Qt's 4, never lower than the mark.
        QSize s = QCommonStyle::sizeFromContents(type, option, contents, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A label here is a text or an icon; without either a check box still gets its spacing,
        // and a radio button does not.
        const bool labelled = button && (!button->text.isEmpty() || !button->icon.isNull());
        if (type == CT_CheckBox)
            s.rwidth() += labelled ? -4 : proxy()->pixelMetric(PM_CheckBoxLabelSpacing, option, widget);
        const int mark = proxy()->pixelMetric(type == CT_CheckBox ? PM_IndicatorHeight : PM_ExclusiveIndicatorHeight,
                                              option, widget);
        // A check box with a text 17 high is max(19, 22) = 22, the height of its mark; from a text
        // height of 21 on the text decides.
        s.setHeight(std::max(contents.height() + 2, mark));
        return s;
    }
    case CT_ToolButton:
        if (qobject_cast<const QToolButton*>(widget))
            return contents + QSize(3 + 12, 3 + 12);  // the padding, and the 3 px Qt has always added
        break;
    case CT_TabBarTab:
        // The chosen tab is measured in its heavier weight, so that its text keeps its padding.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && widget &&
                                                                                 (tab->state & State_Selected)) {
            QFont bold = widget->font();
            bold.setWeight(QFont::DemiBold);
            // The given contents were measured in the plain weight, so the difference is added: 60
            // plain and 64 heavier make 60 + 32 + 4 = 96. Mnemonic marks are left out of both
            // measures, as they are not drawn.
            const int plain = widget->fontMetrics().size(Qt::TextShowMnemonic, tab->text).width();
            const int heavier = QFontMetrics(bold).size(Qt::TextShowMnemonic, tab->text).width();
            return contents + QSize(32 + heavier - plain, 22);
        }
        return contents + QSize(32, 22);  // the padding and the chosen tab's line
    // The 16 px are 8 on each side, which subElementRect() takes off again for the row's text.
    case CT_ItemViewItem:
        if (qobject_cast<const QAbstractItemView*>(widget))
            return QProxyStyle::sizeFromContents(type, option, contents, widget) + QSize(16, 16);
        break;
    case CT_ProgressBar:
        if (qobject_cast<const QProgressBar*>(widget))
            return {contents.width(), 4};
        break;
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                return {contents.width(), 9};
            // Measured in the entry's own font, which drawControl() uses as well. The 32 are the
            // 16 px left and right of the label there.
            const QFontMetrics fm(item->font);
            return {fm.horizontalAdvance(item->text.section(u'\t', 0, 0)) + 32, fm.height() + 16};
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int TabroStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kIndicator;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // A checked radio is 1 px smaller, so that its 5 px ring leaves an 11 px dot. Code that
        // places the mark must pass the option, or it gets the size of an unchecked one.
        return option && (option->state & State_On) ? kIndicator - 1 : kIndicator;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 8;
    // Label and icon of a pressed button stay where they are; the press shows in the fill.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    case PM_DefaultFrameWidth:
        if (isField(widget) || qobject_cast<const QComboBox*>(widget))
            return kFieldBorder;
        if (qobject_cast<const QMenu*>(widget))
            return 1;
        break;
    case PM_MenuPanelWidth:
        return 1;
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabOverlap:
    case PM_TabBarBaseOverlap:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        return 0;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 4;
    case PM_ToolTipLabelFrameWidth:
        return 4;
    case PM_ScrollBarExtent:
        // The 2 extra px are the gap thinGroove() leaves on the outer side.
        if (tabroThinScrollBars())
            return tabroScrollbarThickness() + 2;
        break;
    case PM_ScrollBarSliderMin:
        // The same least length as in thinHandle().
        if (tabroThinScrollBars())
            return 24;
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect TabroStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    switch (element) {
    case SE_PushButtonContents:
        // Removes exactly what sizeFromContents() added for the same state.
        if (pushButton(widget))
            return option->rect.marginsRemoved(outerOf(buttonLook(widget, option->state)));
        break;
    case SE_LineEditContents:
        // With focus the text rectangle shrinks by what the heavier border needs, while the field
        // keeps its size.
        if (qobject_cast<const QLineEdit*>(widget))
            return option->rect.marginsRemoved(fieldMargins(widget) + focusInset(widget, option->state));
        break;
    case SE_ItemViewItemText:
        if (qobject_cast<const QAbstractItemView*>(widget))
            return QProxyStyle::subElementRect(element, option, widget).adjusted(8, 8, -8, -8);
        break;
    case SE_TabWidgetTabContents:
        // Starts from the pane and leaves out its top row, where PE_FrameTabWidget draws the
        // divider; a page would otherwise cover it.
        return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(0, 1, 0, 0);
    case SE_ShapedFrameContents:
    case SE_FrameContents:
        // Item views have no frame in this style, see PE_Frame, so their contents take the whole
        // rectangle.
        if (qobject_cast<const QAbstractItemView*>(widget))
            return option->rect;
        if (qobject_cast<const QPlainTextEdit*>(widget))
            return option->rect.marginsRemoved(fieldMargins(widget));
        // Border and padding of the box move a frame's contents in. This is read when the frame
        // measures itself, which is why tabroSetBox() sets its frame style again.
        if (const auto box = boxOf(widget); box && qobject_cast<const QFrame*>(widget)) {
            const int bw = borderPixels(box->borderWidth);
            const auto side = [&](Qt::Edge edge) { return box->edges & edge ? bw : 0; };
            return option->rect.marginsRemoved(
                QMargins(side(Qt::LeftEdge), side(Qt::TopEdge), side(Qt::RightEdge), side(Qt::BottomEdge)) +
                box->padding);
        }
        break;
    case SE_CheckBoxContents:
        // The text stands 1 px further from a check box's mark than from a radio's.
        return QCommonStyle::subElementRect(element, option, widget).adjusted(1, 0, 0, 0);
    case SE_CheckBoxIndicator:
    case SE_CheckBoxFocusRect:
    case SE_CheckBoxClickRect:
    case SE_RadioButtonIndicator:
    case SE_RadioButtonContents:
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect:
        // Calls QCommonStyle's rules on this object, past Fusion's, so they work with the sizes
        // and spacing that pixelMetric() returns here.
        return QCommonStyle::subElementRect(element, option, widget);
    case SE_ProgressBarGroove:
    case SE_ProgressBarContents:
        // Groove and filled part share the whole bar, so the fill lies exactly on its track and no
        // room is kept for a text.
        if (qobject_cast<const QProgressBar*>(widget))
            return option->rect;
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect TabroStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const {
    if (control == CC_ScrollBar && tabroThinScrollBars()) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            const QRect groove = thinGroove(bar);
            const QRect handle = thinHandle(bar);
            const bool vertical = bar->orientation == Qt::Vertical;
            // The two page areas are what the slider leaves of the track on either side. With a
            // groove in rows 4 to 395 and a slider in 100 to 138, the first covers 4 to 99 and the
            // second 139 to 395, without gap or overlap, because bottom() and right() name the
            // last pixel inside.
            switch (sub) {
            case SC_ScrollBarGroove:
                return groove;
            case SC_ScrollBarSlider:
                return handle;
            case SC_ScrollBarSubPage:
                return vertical ? QRect(groove.left(), groove.top(), groove.width(), handle.top() - groove.top())
                                : QRect(groove.left(), groove.top(), handle.left() - groove.left(), groove.height());
            case SC_ScrollBarAddPage:
                return vertical ? QRect(groove.left(), handle.bottom() + 1, groove.width(), groove.bottom() - handle.bottom())
                                : QRect(handle.right() + 1, groove.top(), groove.right() - handle.right(), groove.height());
            default:
                // A thin bar has no arrows; an empty rectangle means that no click can land on
                // one.
                return {};
            }
        }
    }
    if (control == CC_ComboBox) {
        const QRect r = option->rect;
        const bool select = isSelect(widget);
        const int arrow = select ? kSelectArrow : kComboArrow;
        switch (sub) {
        case SC_ComboBoxFrame:
            return r;
        case SC_ComboBoxArrow:
            // The room lies inside the border: in a select 200 wide, right() is 199, so it starts
            // at 199 - 1 - 36 + 1 = 163, ends at 198 and leaves column 199 to the border.
            return QRect(r.right() - kFieldBorder - arrow + 1, r.top() + kFieldBorder, arrow, r.height() - 2 * kFieldBorder);
        case SC_ComboBoxEditField: {
            // Qt's label sits 1 px inside this field.
            const QMargins m = (select ? QMargins(13, 1, 37, 1) : fieldMargins(widget) + QMargins(0, 0, arrow, 0)) -
                               QMargins(1, 0, 0, 0) + focusInset(widget, option->state);
            // Without an own look and without focus, both forms take 12 from the left and 37 from
            // the right: a select 13 - 1 and 37, a plain box 13 - 1 and 13 + 24. Above and below
            // it is 1 for the select and 9 for the plain box. Focus adds its inset on all four
            // sides.
            return r.marginsRemoved(m);
        }
        case SC_ComboBoxListBoxPopup:
            return r;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

int TabroStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

#include "moc_tabro_style.cpp"
