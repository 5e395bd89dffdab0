/*
 * Shows dialogs, alerts, side panels, bottom sheets and popups above a window's content. A window
 * gets one TabroOverlay child that covers it, and an open page is a TabroRoute filling that layer,
 * with a surface placed inside it. open builds the body, shows the page, lays it out, animates it
 * in and moves the focus; from then on relayout computes the resting place and applyProgress sets
 * the surface between away and in place. pop and dismiss meet in finish, which reports the end
 * through closed, and result turns that signal into a value to await. Escape and presses beside
 * the surface pass through closeOrAsk first.
 */
#include "widgets/overlay.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/tabro_strings.h"
#include "theme/motion.h"
#include "widgets/controls.h"
#include "widgets/discard_question.h"

#include <QCoro/QCoroSignal>

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <coroutine>
#include <memory>

namespace {
constexpr const char* ownCloseProperty = "tabroOwnClose";

// The colour the body shows along its top where it fills its background itself, else none.
QColor topFill(const QWidget* body) {
    if (!body)
        return {};
    // Inside any frame the body draws around itself.
    const QWidget* at = body->childAt(QPoint(body->width() / 2, body->contentsRect().top()));
    // Starts at the child under the top middle, or at the body when there is none, and climbs
    // through the parents. The body is the last widget asked, so the surface's own background does
    // not count.
    for (const QWidget* w = at ? at : body; w; w = w == body ? nullptr : w->parentWidget())
        if (w->autoFillBackground())
            return w->palette().color(w->backgroundRole());
    return {};
}

// The painted surface a page's body sits on.
class RouteSurface : public TabroControl {
public:
    RouteSurface(TabroRoute::Kind kind, QWidget* parent) : TabroControl(parent), _kind(kind) {
        // With no background filled by Qt, only paintEvent draws here and the area outside the
        // rounded corners stays see-through.
        setAttribute(Qt::WA_StyledBackground, false);
        setAutoFillBackground(false);
    }
    bool handle = false;
    // Set by open after the body is in place; paintEvent takes a side panel's fill from it. It
    // turns null by itself if the body is destroyed.
    QPointer<QWidget> body;

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = theme();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        switch (_kind) {
        // Only the top corners are rounded. The path runs 1 px past the bottom, so the lower edge
        // of the outline falls outside the widget and the sheet seems to rise from the window's
        // edge.
        case TabroRoute::Kind::bottomSheet: {
            const double radius = 24;
            path.moveTo(r.left(), r.bottom() + 1);
            path.lineTo(r.left(), r.top() + radius);
            path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
            path.lineTo(r.right() - radius, r.top());
            path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
            path.lineTo(r.right(), r.bottom() + 1);
            path.closeSubpath();
            break;
        }
        case TabroRoute::Kind::popup:
            path.addRoundedRect(r, 14, 14);
            break;
        case TabroRoute::Kind::sidePanel:
            path.addRoundedRect(r, 20, 20);
            break;
        default:
            path.addRoundedRect(r, 24, 24);
        }
        // Dialogs, alerts and sheets get an outline only in a dark theme; popups and side panels
        // have one in both.
        const bool outlined =
            _kind == TabroRoute::Kind::popup || _kind == TabroRoute::Kind::sidePanel || t.isDark();
        p.setPen(outlined ? QPen(t.neutrals.border, 1) : Qt::NoPen);
        // A body that fills its own background (a scroll area's content does, in the window
        // colour) would leave the strip above it, where a side panel's close stands, as a band
        // of another colour.
        const QColor fill = _kind == TabroRoute::Kind::sidePanel ? topFill(body) : QColor();
        p.setBrush(fill.isValid() ? fill : t.neutrals.surface);
        p.drawPath(path);
        if (handle) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.neutrals.outline);
            // The grip is 36 x 4, 8 px from the top. It stands in the 20 px that the route's
            // constructor keeps free above the body: 8 above, 4 for the grip, 8 below.
            p.drawRoundedRect(QRectF(width() / 2.0 - 18, 8, 36, 4), 2, 2);
        }
    }

private:
    TabroRoute::Kind _kind;
};

// The height the content asks for at this width. Wrapped text grows taller as the width shrinks,
// so the width has to be settled before this is called.
int wantedHeight(QWidget* surface, int width) {
    if (QLayout* l = surface->layout()) {
        if (l->hasHeightForWidth())
            return l->totalHeightForWidth(width);
        return l->totalSizeHint().height();
    }
    return surface->sizeHint().height();
}
} // namespace

// placeCorner looks for this mark: a visible marked button in a side panel's body hides the
// panel's own close button.
void tabroMarkOwnClose(QWidget* button) {
    button->setProperty(ownCloseProperty, true);
}

// Gives the bottom edge of the nearest bar in window coordinates. The search widens from the
// context to its parents, so a bar close to the context wins over one further out.
std::optional<int> tabroBarBottom(const QWidget* context) {
    if (!context)
        return std::nullopt;
    // Matched by class name or by a property, so a bar needs no common base class.
    auto isBar = [](const QWidget* w) {
        return w->inherits("TabroWorkspaceBar") || w->inherits("TabroScreenHeader") ||
               w->property("tabroTopBar").toBool();
    };
    const QWidget* window = context->window();
    for (const QWidget* scope = context; scope; scope = scope->parentWidget()) {
        // Breadth first, so the shallowest bar of a scope is found. Separate windows and overlays
        // are left out, which keeps the header of an open page from being taken for the screen's
        // bar.
        QList<const QWidget*> queue{scope};
        while (!queue.isEmpty()) {
            const QWidget* w = queue.takeFirst();
            if (w != scope && isBar(w)) {
                // A bar that is hidden or has no size ends the whole search with no result; bars
                // further out are not tried.
                if (!w->isVisible() || w->size().isEmpty())
                    return std::nullopt;
                return w->mapTo(window, QPoint(0, w->height())).y();
            }
            for (QObject* child : w->children())
                if (auto* cw = qobject_cast<QWidget*>(child);
                    cw && !cw->isWindow() && !qobject_cast<TabroOverlay*>(cw))
                    queue.append(cw);
        }
        // A window can itself have a parent widget, so the climb has to stop here; a bar of
        // another window would not fit these coordinates.
        if (scope == window)
            break;
    }
    return std::nullopt;
}

// Places a dialog in coordinates of the area. With area 1000 x 600, top 100 and a wanted height of
// 300, the centred y is 150 and stays; at 460 it would be 70 and is pushed to 100. At 560 it does
// not fit the 500 below top: anchored cuts it to 500 at y = 100, otherwise it keeps 560 and is
// centred over the whole area at 20.
QRect tabroDialogPlacement(const QSize& area, const QSize& wanted, int maxWidth, int top, bool anchored) {
    const int w = std::max(0, std::min({wanted.width(), maxWidth, area.width()}));
    const int room = area.height() - top;
    // Held at 0 or more because std::clamp needs an upper bound that is not below the lower one.
    const int maxH = std::max(0, anchored ? room : area.height());
    const int h = std::clamp(wanted.height(), 0, maxH);
    const int x = (area.width() - w) / 2;
    const int centred = (area.height() - h) / 2;
    const int y = h > room ? centred : std::max(top, centred);
    return QRect(x, y, w, h);
}

// Opens right and down from the position, flips to the other side where it would cross the margin,
// and is then pushed inside. On a 1000 x 700 screen a 320 x 200 menu at (900, 650) would end at
// 1220 and 850, so it moves to (580, 450).
QRect tabroMenuPlacement(const QSize& screen, const QPoint& position, int wantedHeight, int width) {
    const int margin = 8;
    const int w = std::max(0, std::min(screen.width() - 2 * margin, width));
    const int h = std::clamp(wantedHeight, 0, std::max(screen.height() - 2 * margin, 0));
    int x = position.x();
    if (x + w > screen.width() - margin)
        x -= w;
    int y = position.y();
    if (y + h > screen.height() - margin)
        y -= h;
    // The flip alone can go past the near edge: on a screen 400 wide, a 320 wide menu at x = 100
    // flips to -220 and is brought back to 8. The inner max keeps the bounds in order on very
    // small screens.
    x = std::clamp(x, margin, std::max(margin, screen.width() - margin - w));
    y = std::clamp(y, margin, std::max(margin, screen.height() - margin - h));
    return QRect(x, y, w, h);
}

// ---------------------------------------------------------------------------------------------

TabroOverlay::TabroOverlay(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("tabroOverlay"));
    setGeometry(window->rect());
    // The layer is not in the window's layout, so it watches the window to follow its size and to
    // stay above children added later.
    window->installEventFilter(this);
    hide();
}

TabroOverlay* TabroOverlay::find(QWidget* context) {
    if (!context)
        return nullptr;
    return context->window()->findChild<TabroOverlay*>(QString(), Qt::FindDirectChildrenOnly);
}

// Makes the layer on first use and finds the same one afterwards, so pages opened from different
// widgets of a window share a stack. The window owns it.
TabroOverlay* TabroOverlay::of(QWidget* context) {
    if (!context)
        return nullptr;
    if (TabroOverlay* found = find(context))
        return found;
    return new TabroOverlay(context->window());
}

// Pages that are closed but still animating away are children too, and are left out here.
QList<TabroRoute*> TabroOverlay::routes() const {
    QList<TabroRoute*> open;
    for (TabroRoute* r : findChildren<TabroRoute*>(QString(), Qt::FindDirectChildrenOnly))
        if (!r->isClosed())
            open.append(r);
    return open;
}

// Qt keeps children in stacking order and moves a raised widget to the end of the list. open
// raises its page, so the last open one is on top.
TabroRoute* TabroOverlay::top() const {
    const QList<TabroRoute*> open = routes();
    return open.isEmpty() ? nullptr : open.last();
}

bool TabroOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            // Goes over all pages and not just the open ones, so a page that is fading out also
            // follows the new size.
            for (TabroRoute* r : findChildren<TabroRoute*>(QString(), Qt::FindDirectChildrenOnly)) {
                r->setGeometry(rect());
                r->relayout();
            }
        } else if (event->type() == QEvent::ChildAdded && isVisible()) {
            // Raised from the event loop, because the event comes while the child is still being
            // added and may be raised itself.
            QTimer::singleShot(0, this, [this] { raise(); });
        }
    }
    return false;
}

void TabroOverlay::routeAdded(TabroRoute*) {
    // Undoes the click-through that routeGone sets when no page is open but the last one is still
    // fading.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void TabroOverlay::routeGone() {
    // Runs twice for a page that closes: from finish, when it has just closed, and after its
    // destruction. The first run lets the mouse through to the window when no other page is open;
    // the layer hides only once the last page object is gone, so closing animations stay visible.
    const auto all = findChildren<TabroRoute*>(QString(), Qt::FindDirectChildrenOnly);
    const bool anyOpen = std::any_of(all.begin(), all.end(), [](TabroRoute* r) { return !r->isClosed(); });
    setAttribute(Qt::WA_TransparentForMouseEvents, !anyOpen);
    if (all.isEmpty())
        hide();
}

// ---------------------------------------------------------------------------------------------

TabroRoute::TabroRoute(TabroOverlay* overlay, QWidget* context, Params params)
    : TabroControl(overlay), _params(std::move(params)), _context(context) {
    setGeometry(overlay->rect());
    // The page can hold the focus itself, which open uses when the body has no control to take it,
    // so that keys still arrive here.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(_params.barrierLabel);
    auto* surface = new RouteSurface(_params.kind, this);
    surface->setObjectName(QStringLiteral("tabroSurface"));
    surface->handle = _params.dragHandle;
    _surface = surface;
    // The filter sees the surface's layout requests and the mouse presses that drag a sheet by its
    // handle.
    _surface->installEventFilter(this);
    auto* layout = new QVBoxLayout(_surface);
    // The route alone decides the surface's size; without this the layout would force its minimum
    // size on it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    int top = _params.dragHandle ? 20 : 0;
    const int inset = _params.kind == Kind::popup ? 6 : 0;
    layout->setContentsMargins(inset, inset + top, inset, inset);
    // A popup's shadow is painted by the route (paintEvent): a shadow effect on the surface
    // inside the route's own fade effect made two painters share one device.
}

namespace {
// Declared ahead because the close button made in open needs it.
void closeOrAsk(TabroRoute* route);
} // namespace

TabroRoute* TabroRoute::open(QWidget* context, Params params,
                             const std::function<QWidget*(TabroRoute*)>& builder) {
    TabroOverlay* overlay = TabroOverlay::of(context);
    if (!overlay)
        return nullptr;
    // A child of the layer, which destroys it with the window; a page that closes earlier deletes
    // itself.
    auto* route = new TabroRoute(overlay, context, std::move(params));
    // Remembered before the builder runs, as building the body may move the focus. finish gives
    // the focus back to this widget.
    route->_previousFocus =
        QApplication::focusWidget() ? QApplication::focusWidget() : context->window()->focusWidget();
    // The builder gets the route so that the body's controls can call pop or dismiss on it.
    // Without a builder, or when it returns null, the page opens with no body.
    route->_body = builder ? builder(route) : nullptr;
    if (route->_body) {
        route->_body->setParent(route->_surface);
        route->_surface->layout()->addWidget(route->_body);
        static_cast<RouteSurface*>(route->_surface)->body = route->_body;
    }
    if (route->_params.kind == Kind::sidePanel) {
        // A side panel always offers a way out beside Esc and the barrier: its own close
        // button when its body has none.
        route->_corner = new TabroCloseButton([r = QPointer<TabroRoute>(route)] {
            if (r)
                closeOrAsk(r);
        }, route->_surface);
        route->_corner->setObjectName(QStringLiteral("sideClose"));
        route->_corner->setToolTip(TabroStrings::of(context).close());
        route->_corner->setAccessibleName(TabroStrings::of(context).close());
    }
    // The order matters: the layer is shown and sized first, relayout then computes the resting
    // place, and animateIn moves the surface relative to that place.
    overlay->routeAdded(route);
    route->show();
    route->raise();
    route->relayout();
    route->animateIn();
    // Keyboard focus moves into the page: its first control that takes focus, else the page.
    QWidget* first = nullptr;
    for (QWidget* w : route->_surface->findChildren<QWidget*>()) {
        // A control named tabroClose is passed over, so the focus starts on the content when the
        // content has a control that takes it.
        if (w->isVisibleTo(route) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->objectName() != QLatin1String("tabroClose")) {
            first = w;
            break;
        }
    }
    (first ? first : static_cast<QWidget*>(route))->setFocus(Qt::PopupFocusReason);
    return route;
}

// Finds the page around a widget by climbing its parents, starting with the widget itself. Gives
// null when it is not inside a page.
TabroRoute* TabroRoute::of(const QWidget* widget) {
    for (const QObject* o = widget; o; o = o->parent())
        if (auto* route = qobject_cast<const TabroRoute*>(o))
            return const_cast<TabroRoute*>(route);
    return nullptr;
}

TabroRoute::~TabroRoute() {
    // A page destroyed without being closed still reports a dismissal, so a waiter in result does
    // not hang. The flag is set first, so a slot that calls pop or dismiss from this signal does
    // nothing.
    if (!_closed) {
        _closed = true;
        Q_EMIT closed(QVariant(), false);
    }
    // Queued, so the layer counts its pages once this one is gone (and not at all when the
    // layer itself is going).
    if (auto* overlay = qobject_cast<TabroOverlay*>(parentWidget()))
        QMetaObject::invokeMethod(
            overlay, [overlay] { overlay->routeGone(); }, Qt::QueuedConnection);
}

// The resting place of the surface inside the page, without the offset of an animation;
// applyProgress adds that.
QRect TabroRoute::computePlacement() const {
    const QSize screen = size();
    const int W = screen.width();
    const int H = screen.height();
    switch (_params.kind) {
    case Kind::dialog:
    case Kind::alert: {
        const int margin = 16;
        const QSize area(std::max(0, W - 2 * margin), std::max(0, H - 2 * margin));
        int top = 0;
        bool anchored = false;
        if (_params.kind == Kind::dialog) {
            const bool narrow = W < 600;
            const bool tall = H >= 800;
            std::optional<int> bar = tabroBarBottom(_context);
            // A narrow window without a bar is treated as if one ended at 56.
            if (!bar && narrow)
                bar = 56;
            // The dialog should start 8 below the bar, but the area already starts at the margin.
            // A bar ending at 56 gives 56 + 8 - 16 = 48, and the final shift by 16 puts the
            // earliest top edge at 64.
            if (bar)
                top = std::max(0, *bar + 8 - margin);
            // In narrow or tall windows a dialog has to stay below the bar and is cut to fit; in
            // wide, low ones it may cover the bar when it needs the height.
            anchored = narrow || tall;
        }
        const int maxWidth = _params.maxWidth > 0 ? _params.maxWidth : area.width();
        int width = std::min(maxWidth, area.width());
        // An alert shrinks to the width of its content, while a dialog takes the full width it is
        // allowed.
        if (_params.kind == Kind::alert)
            width = std::min(width, _surface->sizeHint().width());
        const QSize wanted(width, wantedHeight(_surface, width));
        return tabroDialogPlacement(area, wanted, maxWidth, top, anchored).translated(margin, margin);
    }
    case Kind::sidePanel:
        return QRect(W - 12 - 440, 12, std::min(440, W - 24), std::max(0, H - 24));
    case Kind::bottomSheet: {
        // Without a maximum the sheet is as wide as the window. Its height is what the content
        // wants up to the given share: with a share of 0.5 in a window 800 high, at most 400.
        const int w = _params.maxWidth > 0 ? std::min(_params.maxWidth, W) : W;
        const int maxH = int(H * _params.maxHeightShare);
        const int h = std::clamp(wantedHeight(_surface, w), 0, maxH);
        return QRect((W - w) / 2, H - h, w, h);
    }
    case Kind::popup:
    {
        const int width = _params.popupWidth > 0 ? _params.popupWidth : 320;
        // The height is measured at the width the placement will settle on, the window less 8 on
        // either side, so wrapped text gets the room it needs.
        return tabroMenuPlacement(screen, _params.position, wantedHeight(_surface, std::min(W - 16, width)), width);
    }
    }
    return {};
}

// Applies the progress reached so far to the new place, so a resize or a change of content during
// an animation does not make it jump to the end.
void TabroRoute::relayout() {
    _placement = computePlacement();
    applyProgress(_progress);
}

// v runs from 0, away, to 1, in place. At 0.5 a dialog stands 6 px low, a side panel 12 px to the
// right and a sheet half its height down; a popup does not move and only fades.
void TabroRoute::applyProgress(double v) {
    _progress = v;
    QPoint offset;
    switch (_params.kind) {
    case Kind::dialog:
    case Kind::alert:
        offset = QPoint(0, qRound((1 - v) * 12));
        break;
    case Kind::sidePanel:
        offset = QPoint(qRound((1 - v) * 24), 0);
        break;
    case Kind::bottomSheet:
        offset = QPoint(0, qRound((1 - v) * _placement.height()));
        break;
    case Kind::popup:
        break;
    }
    _surface->setGeometry(_placement.translated(offset));
    placeCorner();
    // A sheet slides without fading. The effect exists only around an animation, so its absence is
    // normal.
    if (_fade)
        _fade->setOpacity(_params.kind == Kind::bottomSheet ? 1.0 : v);
    update();
}

void TabroRoute::placeCorner() {
    if (!_corner)
        return;
    // Checked on every layout, because the body may show or hide its own close button while the
    // page is open.
    bool own = false;
    for (const QWidget* widget : _surface->findChildren<QWidget*>())
        own |= widget->property(ownCloseProperty).toBool() && widget->isVisibleTo(_surface);
    _corner->setVisible(!own);
    constexpr int inset = 8;
    const QSize size = _corner->sizeHint();
    _corner->setGeometry(_surface->width() - size.width() - inset, inset, size.width(), size.height());
    _corner->raise();
    // The body stands under the button's band, so nothing it scrolls passes beneath the button.
    QLayout* layout = _surface->layout();
    QMargins margins = layout->contentsMargins();
    const int top = own ? 0 : inset + size.height();
    // Changing the margins asks for a new layout, which comes back here through relayout; stopping
    // when nothing changes ends that circle.
    if (margins.top() == top)
        return;
    margins.setTop(top);
    layout->setContentsMargins(margins);
    // Places the body under the new margin at once instead of on the next layout event.
    layout->activate();
}

void TabroRoute::animateIn() {
    const int duration = TabroMotion::of(this, _params.durationMs);
    // With motion off no effect and no animation are made; finish copes with both being absent.
    if (duration <= 0) {
        applyProgress(1.0);
        return;
    }
    _fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(_fade);
    _animation = new QVariantAnimation(this);
    _animation->setDuration(duration);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { applyProgress(v.toDouble()); });
    // finish reuses this animation to close the page, so the same handler serves both ends: when
    // closed it deletes the page, otherwise it clears away the effect.
    connect(_animation, &QVariantAnimation::finished, this, [this] {
        if (_closed) {
            deleteLater();
            return;
        }
        // Drawn plainly once in place: the effect would keep rendering the page off screen.
        setGraphicsEffect(nullptr);
        // Taking the effect off deletes it, so the pointer must not be left for applyProgress to
        // use.
        _fade = nullptr;
    });
    // Set before the start, so the page is not painted once in its final place.
    applyProgress(0.0);
    _animation->start();
}

// pop hands over a result and dismiss ends without one. The two stay distinct even for pop with an
// invalid QVariant, as the picked flag tells them apart.
void TabroRoute::pop(const QVariant& value) {
    finish(value, true);
}
void TabroRoute::dismiss() {
    finish(QVariant(), false);
}

void TabroRoute::finish(const QVariant& value, bool picked) {
    // Only the first close counts, so closed goes out once however many presses or calls follow.
    if (_closed)
        return;
    // Set before routeGone, which counts the pages that are still open.
    _closed = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (auto* overlay = qobject_cast<TabroOverlay*>(parentWidget()))
        overlay->routeGone();
    if (_previousFocus && _previousFocus->isVisible())
        _previousFocus->setFocus(Qt::PopupFocusReason);
    const int duration = TabroMotion::of(this, _params.kind == Kind::popup ? 90 : _params.durationMs);
    if (duration <= 0) {
        hide();
        deleteLater();
    } else {
        if (!_fade) {
            _fade = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(_fade);
        }
        // An opening that is still running is stopped and turned round; its connections from
        // animateIn stay. A page that opened without motion has no animation yet and gets one with
        // its own handlers.
        if (_animation)
            _animation->stop();
        else {
            _animation = new QVariantAnimation(this);
            connect(_animation, &QVariantAnimation::valueChanged, this,
                    [this](const QVariant& v) { applyProgress(v.toDouble()); });
            connect(_animation, &QVariantAnimation::finished, this, [this] {
                if (_closed)
                    deleteLater();
            });
        }
        _animation->setDuration(duration);
        // Starts from the progress reached, so a page closed when 0.4 of the way in goes back from
        // there.
        _animation->setStartValue(_progress);
        _animation->setEndValue(0.0);
        _animation->setEasingCurve(QEasingCurve::InCubic);
        _animation->start();
    }
    // Sent last, with the closing already under way. The page still exists while slots run, since
    // it is deleted from the event loop.
    Q_EMIT closed(value, picked);
}

namespace {
// One page's end, handed to its one waiter from the event loop: the page may be going when it
// ends (its destructor reports the dismissal), and a connection bound to it would be dropped
// with it before the waiter ever ran.
struct RouteEnd {
    // The first end sets this; later ones are ignored. value stays empty when the page was
    // dismissed or its opener went away.
    bool done = false;
    std::optional<QVariant> value;
    std::coroutine_handle<> waiter;
    QMetaObject::Connection openerGone;
};
// Suspends only while the page has not ended, and leaves its handle in the shared state for the
// queued end to resume.
struct RouteEndAwaiter {
    std::shared_ptr<RouteEnd> end;
    bool await_ready() const noexcept { return end->done; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { end->waiter = handle; }
    std::optional<QVariant> await_resume() const { return std::move(end->value); }
};
} // namespace

QCoro::Task<std::optional<QVariant>> TabroRoute::result(TabroRoute* route) {
    // Nothing to wait for: no page, one that has already closed, or one whose opener is gone.
    if (!route || route->isClosed() || !route->context())
        co_return std::nullopt;
    const auto end = std::make_shared<RouteEnd>();
    const auto ended = [end](std::optional<QVariant> value) {
        QMetaObject::invokeMethod(
            qApp,
            [end, value = std::move(value)] {
                // The close and the loss of the opener can both be queued, and the first to run
                // decides the result.
                if (end->done)
                    return;
                end->done = true;
                end->value = value;
                QObject::disconnect(end->openerGone);
                // Taken out before resuming, so the handle cannot be resumed a second time. The
                // lambda holds its own share of the state, which therefore outlasts the coroutine.
                if (auto waiter = std::exchange(end->waiter, {}))
                    waiter.resume();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(route, &TabroRoute::closed, qApp, [ended](const QVariant& value, bool picked) {
        // A picked value counts as a result even when it is an invalid QVariant; only a dismissal
        // gives nullopt.
        ended(picked ? std::optional<QVariant>(value) : std::nullopt);
    });
    // The page it was opened for may go first (its tab or window closed): its waiter then ends
    // with no result rather than waiting for a page nobody may ever close.
    end->openerGone =
        QObject::connect(route->context(), &QObject::destroyed, qApp, [ended] { ended(std::nullopt); });
    const RouteEndAwaiter awaiter{end};
    co_return co_await awaiter;
}

void TabroRoute::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (_params.barrier.alpha() != 0) {
        // The surface covers the barrier: its middle, away from the rounded corners and the
        // edges' outline and smoothing, is painted opaque over it, and a frame of what lies on
        // the surface would otherwise blend the barrier over all of that first.
        QRegion barrier = event->region();
        // Left out only under an opaque surface; through a translucent one the barrier has to
        // show. For a surface of 560 x 400 the part skipped is 558 x 350.
        if (theme().neutrals.surface.alpha() == 255 && _surface->isVisible()) {
            constexpr int corner = 24;
            barrier -= _surface->geometry().adjusted(1, corner + 1, -1, -corner - 1);
        }
        // A translucent fill taller than a few dozen lines goes to the GUI thread pool, which
        // costs a narrow strip (the surface's edges) far more than filling it here.
        constexpr int band = 64;
        for (const QRect& part : barrier) {
            if (part.width() > band) {
                p.fillRect(part, _params.barrier);
                continue;
            }
            // A strip 200 high is filled in pieces of 64, 64, 64 and 8. QRect's bottom is the last
            // row inside, hence the + 1.
            for (int y = part.top(); y <= part.bottom(); y += band)
                p.fillRect(QRect(part.left(), y, part.width(), std::min(band, part.bottom() + 1 - y)), _params.barrier);
        }
    }
    if (_params.kind == Kind::popup) {
        // A soft shadow 4 below the surface, fading out over 12 px: layers of faint black.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF under = QRectF(_surface->geometry()).translated(0, 4);
        constexpr int spread = 12;
        // The layers overlap: close to the surface all twelve add up, at the outer edge only one
        // remains, which makes the fade. The corner radius grows with the layer, so the curves
        // stay parallel.
        for (int i = spread; i >= 1; --i) {
            p.setBrush(QColor(0, 0, 0, 5));
            p.drawRoundedRect(under.adjusted(-i, -i, i, i), 14 + i, 14 + i);
        }
    }
}

namespace {
// The one question shared by all pages. While it is empty, closeOrAsk closes without asking.
TabroDiscardQuestion& discardQuestion() {
    static TabroDiscardQuestion question;
    return question;
}

// Asks once; the page closes only on a yes, and only while it is still open.
QCoro::Task<void> askThenDismiss(TabroRoute* route) {
    const TabroOwnerWatch<TabroRoute> page(route);
    // Marks the page as being asked about, so another Escape or press beside it does not put the
    // question twice.
    route->setProperty("tabroAsking", true);
    auto answerCall = discardQuestion()(route);
    const bool discard = co_await page.step(answerCall);
    // An invalid QVariant removes the property, so a page that stays open can ask again.
    page->setProperty("tabroAsking", QVariant());
    // The page may have been closed in another way while the question was open.
    if (discard && !page->isClosed())
        page->dismiss();
}

// Typed text is not thrown away by a key or a press beside the page without asking.
void closeOrAsk(TabroRoute* route) {
    if (route->property("tabroAsking").toBool())
        return;
    const TabroRoute::Kind kind = route->kind();
    // Alerts and popups close at once, whatever they hold. The other kinds ask only when a
    // question is set and the surface has typed text.
    const bool form = kind == TabroRoute::Kind::dialog || kind == TabroRoute::Kind::sidePanel ||
                      kind == TabroRoute::Kind::bottomSheet;
    if (form && discardQuestion() && tabroHoldsEnteredData(route->surface()))
        spawn(askThenDismiss(route), QStringLiteral("asking before a form closes"));
    else
        route->dismiss();
}
} // namespace

void TabroRoute::mousePressEvent(QMouseEvent* event) {
    // Beside the page means outside the surface's rectangle. A press on the surface that its
    // content left alone ends here too and does nothing.
    if (!_surface->geometry().contains(event->position().toPoint()) && _params.barrierDismisses)
        closeOrAsk(this);
    event->accept();
}

// Replaces the question for all pages; an empty function turns asking off.
void tabroSetDiscardQuestion(TabroDiscardQuestion question) {
    discardQuestion() = std::move(question);
}

const TabroDiscardQuestion& tabroDiscardQuestion() {
    return discardQuestion();
}

// Counts only what a user could have typed: the field is enabled, editable, changed and not blank.
// setText on a line edit clears its modified flag, so a prefilled field does not count until it is
// edited.
bool tabroHoldsEnteredData(const QWidget* root) {
    if (!root)
        return false;
    for (const QLineEdit* field : root->findChildren<QLineEdit*>())
        if (field->isEnabled() && !field->isReadOnly() && field->isModified() && !field->text().trimmed().isEmpty())
            return true;
    for (const QPlainTextEdit* field : root->findChildren<QPlainTextEdit*>())
        if (field->isEnabled() && !field->isReadOnly() && field->document()->isModified() &&
            !field->toPlainText().trimmed().isEmpty())
            return true;
    // Searched apart from the plain editors, because neither class derives from the other.
    for (const QTextEdit* field : root->findChildren<QTextEdit*>())
        if (field->isEnabled() && !field->isReadOnly() && field->document()->isModified() &&
            !field->toPlainText().trimmed().isEmpty())
            return true;
    return false;
}

// Only the flags are cleared and the text stays, so the page can close without the question after
// a successful send. A later edit sets the flag again.
void tabroMarkEnteredDataSent(QWidget* root) {
    if (!root)
        return;
    for (QLineEdit* field : root->findChildren<QLineEdit*>())
        field->setModified(false);
    for (QPlainTextEdit* field : root->findChildren<QPlainTextEdit*>())
        field->document()->setModified(false);
    for (QTextEdit* field : root->findChildren<QTextEdit*>())
        field->document()->setModified(false);
}

void TabroRoute::keyPressEvent(QKeyEvent* event) {
    // Escape closes whether or not barrierDismisses is set; that setting governs presses only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        closeOrAsk(this);
        return;
    }
    event->accept(); // keys never fall through to the screen under the page
}

bool TabroRoute::event(QEvent* event) {
    // The posted layout request and the first show are the moments when the wanted size may have
    // changed.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        relayout();
    return TabroControl::event(event);
}

bool TabroRoute::eventFilter(QObject* watched, QEvent* event) {
    // Content that grows or shrinks moves the surface to fit. A closing page is left alone.
    if (watched == _surface && event->type() == QEvent::LayoutRequest && !_closed)
        relayout();
    // A bottom sheet with a handle follows a drag down from its top strip and closes when
    // pulled far enough; otherwise it returns to its place.
    if (watched == _surface && _params.kind == Kind::bottomSheet && _params.dragHandle && !_closed) {
        const bool isMouse = event->type() == QEvent::MouseButtonPress ||
                             event->type() == QEvent::MouseMove ||
                             event->type() == QEvent::MouseButtonRelease;
        auto* mouse = isMouse ? static_cast<QMouseEvent*>(event) : nullptr;
        switch (mouse ? event->type() : QEvent::None) {
        case QEvent::MouseButtonPress:
            // Only the top 28 px start a drag; returning true keeps the press from the surface
            // itself.
            if (mouse->button() == Qt::LeftButton && mouse->position().y() <= 28) {
                // Kept in global coordinates, because the surface moves under the pointer and
                // local ones would shift with it.
                _dragFrom = mouse->globalPosition().y();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (_dragFrom) {
                // Held at 0, so pulling up does not lift the sheet off the window's edge.
                const int dy = std::max(0, qRound(mouse->globalPosition().y() - *_dragFrom));
                _surface->move(_placement.topLeft() + QPoint(0, dy));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (_dragFrom) {
                const int dy = qRound(mouse->globalPosition().y() - *_dragFrom);
                _dragFrom.reset();
                // A sheet 300 high closes when pulled more than 100 down; from 360 on the limit
                // stays at 120.
                if (dy > std::min(120, _placement.height() / 3))
                    dismiss();
                else
                    applyProgress(_progress);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return TabroControl::eventFilter(watched, event);
}

// Keeps Tab inside the page: it walks the window's focus chain and stops only at visible, enabled
// controls of the surface that take Tab.
bool TabroRoute::focusNextPrevChild(bool next) {
    QWidget* current = QApplication::focusWidget();
    QWidget* w = current ? current : this;
    for (int guard = 0; guard < 10000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // The chain is a ring, so coming back to the start means there is no other candidate. With
        // no focused widget to compare with, the counter ends the loop.
        if (!w || w == current)
            break;
        if (_surface->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Reported as handled even when nothing was found, so the focus is not passed on to the screen
    // below.
    return true;
}

#include "moc_overlay.cpp"
