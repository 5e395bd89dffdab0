/*
 * Opens document pages in one of two hosts and works out where floating windows stand. openWindow
 * asks for the window area around the context: with one, it hands over the spec with its opener
 * and tab; without one, the page becomes a dialog route over the main window. closeWindowOf and
 * pushWindowPage look up the parents in the same way, so a page can call them without knowing its
 * host. The geometry functions only compute and keep no state. WindowFit works from the inside
 * out, measuring its content and asking the area for a different height.
 */
#include "ui/common/windows/floating_windows.h"

#include "async/owner_watch.h"
#include "i18n/tabro_strings.h"
#include "ui/common/page_loading.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/windows/window_frame.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Walks up from the context itself, so the nearest enclosing frame wins; a null context gives
// null.
WindowFrame* frameOf(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<const WindowFrame*>(w))
            return const_cast<WindowFrame*>(frame);
    }
    return nullptr;
}

double round4(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

// A full page over the main window, standing for a window where there is no area.
TabroRoute* fullPageRoute(QWidget* context, const QString& name, const QString& bodyName,
                          const std::function<QWidget*(QWidget*)>& page) {
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    params.maxWidth = context && context->window() ? context->window()->width() : 0;
    params.barrier = TabroTheme::of().scrim();
    params.barrierLabel = TabroStrings::of(context).close();
    // The builder holds page and bodyName by reference, so it must run before this function
    // returns.
    TabroRoute* route = TabroRoute::open(context, params, [&page, &bodyName](TabroRoute* opened) {
        auto* window = new TabroControl;
        window->setObjectName(bodyName);
        window->setAutoFillBackground(true);
        if (opened->context()) {
            const QSize room = opened->context()->window()->size();
            // In a 1280 x 900 window the least size starts at 1232 x 852; with the bar's bottom at
            // 56 the height drops to 900 - 56 - 24 = 820.
            QSize least = room - QSize(48, 48);
            // A tall or narrow window keeps the page under its top bar (the kit's dialog
            // placement): a page taller than the room under the bar would put its foot, and the
            // buttons there, below the window.
            if (room.height() >= 800 || room.width() < 600)
                if (const std::optional<int> bar = tabroBarBottom(opened->context()))
                    least.setHeight(std::min(least.height(), room.height() - *bar - 24));
            // A main window smaller than 48 in either direction would give a negative size, so it
            // is raised to zero.
            window->setMinimumSize(least.expandedTo(QSize(0, 0)));
        }
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        if (page)
            layout->addWidget(page(window));
        return window;
    });
    if (route)
        route->setObjectName(name);
    return route;
}

// The spec is taken by value because a reference could dangle once the coroutine suspends.
QCoro::Task<std::optional<QVariant>> fullPageWindow(QWidget* context, WindowSpec spec) {
    const TabroOwnerWatch<QWidget> watched(context);
    TabroRoute* route = fullPageRoute(context, QStringLiteral("window:") + spec.kind,
                                      QStringLiteral("window-") + spec.kind, spec.page);
    auto resultCall = TabroRoute::result(route);
    co_return co_await watched.step(resultCall);
}

} // namespace

QCoro::Task<std::optional<QVariant>> openFullPage(QWidget* context, QString name,
                                                  std::function<QWidget*(QWidget*)> page) {
    const TabroOwnerWatch<QWidget> watched(context);
    TabroRoute* route = fullPageRoute(context, name, name + QStringLiteral("Body"), page);
    auto resultCall = TabroRoute::result(route);
    co_return co_await watched.step(resultCall);
}

QCoro::Task<bool> routeEnded(TabroRoute* route) {
    auto resultCall = TabroRoute::result(route);
    const std::optional<QVariant> value = co_await std::move(resultCall);
    // Closing without a value and closing with false both give false.
    co_return value && value->toBool();
}

QCoro::Task<std::optional<QVariant>> openWindow(QWidget* context, WindowSpec spec) {
    WindowArea* area = WindowArea::of(context);
    if (!area)
        return fullPageWindow(context, std::move(spec));
    WindowFrame* frame = frameOf(context);
    AreaWindow* opener = frame ? frame->areaWindow() : nullptr;
    // The opener's tab wins, so a window opened from another window stays with the same tab; next
    // comes the nearest tab marker above the context, and last the area's own tab.
    const QString tab = opener ? opener->tab : WindowTab::maybeOf(context).value_or(area->tab());
    return area->open(std::move(spec), opener, tab);
}

void closeWindowOf(QWidget* page, std::optional<QVariant> result) {
    if (WindowFrame* frame = frameOf(page); frame && frame->areaWindow()) {
        QStackedWidget* pages = frame->pages();
        // Index 0 is the window's first page and is left out on purpose: only from there does the
        // call close the window. From a further page it goes back instead, and the result is
        // dropped. The page is compared as well because isAncestorOf is false for the widget
        // itself.
        for (int i = pages->count() - 1; i > 0; --i) {
            if (pages->widget(i)->isAncestorOf(page) || pages->widget(i) == page) {
                frame->back();
                return;
            }
        }
        if (WindowArea* area = WindowArea::of(frame))
            area->close(frame->areaWindow(), std::move(result), false);
        return;
    }
    if (TabroRoute* route = TabroRoute::of(page)) {
        // pop needs a value, so an absent result takes the dismiss path.
        if (result)
            route->pop(*result);
        else
            route->dismiss();
    }
}

void pushWindowPage(QWidget* context, QWidget* page) {
    if (WindowFrame* frame = frameOf(context)) {
        frame->push(page);
        return;
    }
    // The page is already built; the builder just returns it, and adding it to the route's layout
    // gives it its new parent.
    fullPageRoute(context, QStringLiteral("windowPage"), QStringLiteral("windowPage"),
                  [page](QWidget*) { return page; });
}

// ---- WindowTab ----------------------------------------------------------------------------------

WindowTab::WindowTab(QWidget* tabPage, QString id) : QObject(tabPage), _id(std::move(id)) {
    setObjectName(QStringLiteral("windowTab"));
}

std::optional<QString> WindowTab::maybeOf(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        // Only direct children are searched at each level; a deep search would also find the
        // marker of a tab page that merely shares an ancestor with the context.
        if (auto* marker = w->findChild<WindowTab*>(QString(), Qt::FindDirectChildrenOnly))
            return marker->id();
    }
    return std::nullopt;
}

// ---- Geometry -----------------------------------------------------------------------------------

QRectF placeWindow(QSizeF room, std::optional<QRectF> opener, QSizeF wanted) {
    // R and B are the right and bottom limits, 12 inside the room; mw and mh are the least size,
    // cut down in a small room. In a 1400 x 900 room R is 1388 and L0 is 700, so a first window
    // wanting 756 x 600 stands at 700, 24 and is 688 wide.
    const double W = room.width();
    const double H = room.height();
    const double R = std::max(12.0, W - 12);
    const double B = std::max(12.0, H - 12);
    const double mw = std::min(480.0, R - 12);
    const double mh = std::min(220.0, B - 12);
    const double L0 = std::max(12.0, std::min(W / 2, R - mw));
    double left = 0;
    double top = 24;
    double width = 0;
    if (!opener) {
        width = std::min(wanted.width(), R - L0);
        left = R - width;
    } else {
        // A cascaded window steps 32 right and down and keeps its opener's right edge, so it gets
        // narrower each time: from 700 to 1388 the next runs from 732 and is 656 wide. Once less
        // than mw would be left, it takes mw and stands against R.
        left = opener->left() + 32;
        top = opener->top() + 32;
        width = std::min(opener->right(), R) - left;
        if (width < mw) {
            width = mw;
            left = R - mw;
        }
    }
    // Too little height left below restarts the cascade at the top: with B at 888, a top of 672
    // needs 892 and goes back to 24.
    if (top + mh > B)
        top = 24;
    const double height = std::min(wanted.height(), B - top);
    // The inner max keeps the upper bound from falling below 12, as std::clamp requires ordered
    // bounds.
    left = std::clamp(left, 12.0, std::max(12.0, R - width));
    return {left, top, width, height};
}

// The size is settled before the position, since the largest left and top depend on it. In a 1000
// x 700 room, a rectangle at left 900 and 300 wide becomes 480 wide and moves to left 520. In a
// room under 480 x 220 the minimum shrinks with it, which keeps the clamp bounds in order.
QRectF fitWindow(QRectF rect, QSizeF room) {
    const double RW = std::max(0.0, room.width());
    const double RH = std::max(0.0, room.height());
    const double width = std::clamp(rect.width(), std::min(480.0, RW), RW);
    const double height = std::clamp(rect.height(), std::min(220.0, RH), RH);
    const double left = std::clamp(rect.left(), 0.0, RW - width);
    const double top = std::clamp(rect.top(), 0.0, RH - height);
    return {left, top, width, height};
}

// Maximized wins over docked, and docked over the free rectangle. A docked width follows the share
// alone, without the 480 minimum: 0.3 of 1000 gives 300.
QRectF shownWindowRect(QRectF rect, bool maximized, WindowDock dock, double share, QSizeF room) {
    const double RW = std::max(0.0, room.width());
    const double RH = std::max(0.0, room.height());
    if (maximized)
        return {0, 0, RW, RH};
    if (dock != WindowDock::none) {
        const double width = std::round(share * RW);
        return dock == WindowDock::left ? QRectF(0, 0, width, RH) : QRectF(RW - width, 0, width, RH);
    }
    return fitWindow(rect, room);
}

// A remembered size is returned as it is, without limits; placeWindow cuts it to the room.
// Otherwise an area 1400 wide gives 756, while one 1000 wide gives the minimum of 600.
QSizeF wantedWindowSize(const WindowSpec& spec, const QHash<QString, QSizeF>& sizes, QSizeF area,
                        QSizeF room) {
    if (const auto found = sizes.constFind(spec.kind); found != sizes.cend())
        return *found;
    const double width = std::clamp(area.width() * 0.54, 600.0, 860.0);
    const double height = spec.heightShare ? room.height() * *spec.heightShare : 600.0;
    return {width, height};
}

// Each share is clamped by itself, so position and size together could still pass 1; the size is
// therefore limited to what the position leaves. In a room 1000 wide, left 600 and width 700 give
// x 0.6 and w 0.4. A room without extent gives zeros instead of a division by zero.
PinnedWindowBox pinnedBox(QRectF shown, QSizeF room) {
    const auto share = [](double value, double total) {
        return total <= 0 ? 0.0 : round4(std::clamp(value / total, 0.0, 1.0));
    };
    const double x = share(shown.left(), room.width());
    const double y = share(shown.top(), room.height());
    const double w = std::min(share(shown.width(), room.width()), round4(1 - x));
    const double h = std::min(share(shown.height(), room.height()), round4(1 - y));
    return {.x = x, .y = y, .w = w, .h = h};
}

// ---- WindowFit ----------------------------------------------------------------------------------

WindowFit::WindowFit(QWidget* content, int padding, QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("windowFit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _holder = new QWidget;
    auto* column = new QVBoxLayout(_holder);
    column->setContentsMargins(padding, padding, padding, padding);
    column->addWidget(content);
    // The stretch takes the spare height, so short content stays at the top.
    column->addStretch(1);
    _scroll->setWidget(_holder);
    layout->addWidget(_scroll);
    // The holder reports changes of the content, the viewport changes of the room it is shown in;
    // measure needs both.
    _holder->installEventFilter(this);
    _scroll->viewport()->installEventFilter(this);
}

// A burst of layout events leads to one measurement, taken from the event loop after the current
// event is handled. With this as the timer's context, the call is dropped if the control is
// destroyed first. The event itself still goes on to the base class.
bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::LayoutRequest || type == QEvent::Resize || type == QEvent::Show) && !_queued) {
        _queued = true;
        QTimer::singleShot(0, this, [this] {
            _queued = false;
            measure();
        });
    }
    return TabroControl::eventFilter(watched, event);
}

void WindowFit::measure() {
    WindowFrame* frame = frameOf(this);
    // Outside a floating window there is nothing to resize and the content just scrolls. While
    // hidden nothing is measured; a later show event queues a new try.
    if (!frame || !frame->areaWindow() || !isVisible())
        return;
    WindowArea* area = WindowArea::of(frame);
    if (!area)
        return;
    const int child = _holder->sizeHint().height();
    const int body = _scroll->viewport()->height();
    // Report a height once per change of the content or of the room it is shown in.
    const int seen = child * 100000 + body;
    // Without this check, a window that the area leaves at its old size would ask for the same
    // change at each further layout event.
    if (seen == _reported)
        return;
    _reported = seen;
    // Positive asks for more height, negative for less: content of 700 in a body of 560 gives 140.
    const double difference = child - body;
    if (std::abs(difference) >= 1)
        area->fitContent(frame->areaWindow(), difference);
}

#include "moc_floating_windows.cpp"
