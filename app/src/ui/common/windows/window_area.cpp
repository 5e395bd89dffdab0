/*
 * Stacks in-app windows over a page widget, with a strip of buttons along the bottom. The list
 * `_windows` runs from back to front and its last entry was activated last; a window shows on its
 * own tab, or on every tab while it is pinned. Opening, closing and gestures change the fields of
 * a window and then call relayout(), which derives geometry, stacking, counts and the strip from
 * them. Closing a window completes a shared state, and the coroutine waiting on that state is
 * resumed later from the event loop. Sizes per kind and the list of pinned windows are handed out
 * for saving as they change.
 */
#include "ui/common/windows/window_area.h"

#include "api/uuid.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "store/settings_store.h"
#include "theme/tabro_style.h"
#include "ui/common/announcers.h"
#include "ui/common/card_parts.h"
#include "ui/common/leave_guard.h"
#include "ui/common/windows/window_frame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>

namespace {

// What a window gives once it is closed; the awaiter watches the window's state.
template <typename Awaiter, typename State>
QCoro::Task<std::optional<QVariant>> resultOf(std::shared_ptr<State> state) {
    // The coroutine holds its own share of the state, so the wait outlives the window and the area
    // that made it.
    const Awaiter done{state};
    co_return co_await done;
}

// What a flow left behind, once it ended however it ended.
QCoro::Task<bool> valueAfter(QCoro::Task<void> flow, std::shared_ptr<bool> value) {
    // The value is read only after the flow has finished; the flow writes through the same shared
    // pointer, so it does not matter that its own locals are gone by then.
    co_await std::move(flow);
    co_return *value;
}

// The bar between a docked window and the pages: dragging it changes the docked share.
class DockSplitter : public QWidget {
public:
    explicit DockSplitter(WindowArea* area) : QWidget(area), _area(area) {
        setObjectName(QStringLiteral("windowSplitter"));
        setCursor(Qt::SplitHCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(TabroTheme::of(this).neutrals.border);
        // A 3 by 40 grip centred in the bar: relayout() makes the bar 8 wide, so the grip starts
        // at x = 2.5.
        painter.drawRoundedRect(QRectF((width() - 3) / 2.0, (height() - 40) / 2.0, 3, 40), 2, 2);
    }
    // Global coordinates are needed because the bar moves under the pointer with each layout; a
    // local position would shift along with it and spoil the next difference.
    void mousePressEvent(QMouseEvent* event) override { _last = event->globalPosition().x(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const double x = event->globalPosition().x();
        // Hands over only the movement since the previous event, since the area adds it to the
        // share it already has.
        _area->splitterMoved(x - _last);
        _last = x;
    }

private:
    WindowArea* _area;
    double _last = 0;
};

// The half of the area a dragged window would dock to.
class DockPreview : public QWidget {
public:
    explicit DockPreview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("windowDockPreview"));
        // Lets pointer events through to whatever lies below, as the preview is raised over the
        // frames during a drag.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor action = TabroTheme::of(this).action();
        painter.setPen(QPen(action, 2));
        painter.setBrush(tabroAlpha(action, 0.14));
        // A pen 2 wide spreads 1 to each side of its path, so the path is drawn 1 inside the edge
        // to keep the outline from being clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

// Fills the strip and draws a line one high along its top edge; relayout() places the row of
// buttons one lower so that the line stays visible.
class StripBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const TabroTheme& theme = TabroTheme::of(this);
        painter.fillRect(rect(), theme.neutrals.surface);
        painter.fillRect(QRect(0, 0, width(), 1), theme.neutrals.border);
    }
};

// Draws a pin in the given colour. The 28 pixel map has a ratio of 2, so the coordinates run from
// 0 to 14: the head spans 4 to 10 across, and the needle goes down from its lowest point at (7,
// 7.5).
QPixmap pinMark(const QColor& color) {
    QPixmap pixmap(28, 28);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.4));
    painter.drawEllipse(QRectF(4, 1.5, 6, 6));
    painter.drawLine(QPointF(7, 7.5), QPointF(7, 12.5));
    return pixmap;
}

} // namespace

// ---- AreaWindow ---------------------------------------------------------------------------------

AreaWindow::AreaWindow(QString id, WindowSpec content, QString tab, QRectF rect, QObject* parent)
    : QObject(parent), id(std::move(id)), content(std::move(content)), tab(std::move(tab)), rect(rect) {}

// A window destroyed without a result still releases its waiter, with an empty value. After an
// earlier complete() this does nothing.
AreaWindow::~AreaWindow() {
    complete(std::nullopt);
}

// Looked up in the frame on each call and null without a frame or a scope in it, so callers have
// to check.
WindowScope* AreaWindow::scope() const {
    return frame ? frame->findChild<WindowScope*>() : nullptr;
}

// A title set by the page wins, then the live title if it yields one, then the title of the scope,
// and the title given at opening only when there is no scope.
QString AreaWindow::titleIn() const {
    const WindowScope* said = scope();
    if ((!said || !said->titledByPage) && content.liveTitle && frame) {
        if (const std::optional<QString> live = content.liveTitle(frame))
            return *live;
    }
    return said ? said->title() : content.title;
}

// Adds the place to the title, as in "Report · Sales". An existing scope decides the place alone:
// if it has none, the place given at opening is not used instead.
QString AreaWindow::pinnedTitleIn() const {
    const WindowScope* said = scope();
    const std::optional<QString> place = said ? said->place() : content.place;
    return place && !place->isEmpty() ? titleIn() + QStringLiteral(" · ") + *place : titleIn();
}

// The first call settles the result and later ones are ignored, so remove() and both destructors
// may all call it.
void AreaWindow::complete(std::optional<QVariant> result) {
    if (_state->done)
        return;
    _state->done = true;
    _state->value = std::move(result);
    // From the event loop: whoever waits may close or open windows in turn.
    QMetaObject::invokeMethod(
        qApp,
        [state = _state] {
            // The handle is taken out of the state before it is resumed, so it cannot be resumed
            // twice. The lambda owns a share of the state because the window may be deleted before
            // the event loop gets here.
            if (auto waiter = std::exchange(state->waiter, {}))
                waiter.resume();
        },
        Qt::QueuedConnection);
}

// Gives the value at once if the window is already done, otherwise suspends until complete(). The
// state has room for one waiting handle, so a window's result is meant for a single awaiter.
QCoro::Task<std::optional<QVariant>> AreaWindow::result() const {
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) const noexcept { state->waiter = handle; }
        std::optional<QVariant> await_resume() const { return state->value; }
    };
    return resultOf<Awaiter>(_state);
}

// ---- WindowArea ---------------------------------------------------------------------------------

WindowArea::WindowArea(Params params, QWidget* pages, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)), _pages(pages) {
    setObjectName(QStringLiteral("windowArea"));
    setFocusPolicy(Qt::ClickFocus);
    if (pages)
        pages->setParent(this);
    // A hidden child of the area, never shown here.
    _offStage = new QWidget(this);
    _offStage->hide();
    _splitter = new DockSplitter(this);
    _splitter->setAccessibleName(Strings::of(this).windows().width());
    _splitter->hide();
    _preview = new DockPreview(this);
    _preview->hide();
    _strip = new StripBar(this);
    _strip->setObjectName(QStringLiteral("windowStrip"));
    _stripRow = new QWidget(_strip);
    new QHBoxLayout(_stripRow);
    _tabsCaption = tabroMakeLabel(_stripRow, QString(), false);
    _pinnedCaption = tabroMakeLabel(_stripRow, QString(), false);
    _strip->hide();
    // Installed on the application, because a press inside a frame goes to the child widget under
    // the pointer and would not reach the area by itself.
    qApp->installEventFilter(this);
    // The stored sizes arrive asynchronously; a window opened before that is sized without them.
    if (_params.prefs)
        _calls.run(QStringLiteral("sizes"),
                   [this, prefs = _params.prefs](TabroCallTicket& ticket) -> QCoro::Task<void> {
                       auto sizesRead = prefs->read(sizesKey);
                       const std::optional<QString> text = co_await ticket.step(sizesRead);
                       if (!text)
                           co_return;
                       for (auto [kind, size] : readWindowSizes(*text).asKeyValueRange())
                           _sizes.insert(kind, size);
                   });
}

WindowArea::~WindowArea() {
    // Comes first, so that no further event is filtered by an area that is being taken apart.
    qApp->removeEventFilter(this);
    // Nobody waits for ever on a window that goes with its area.
    for (AreaWindow* window : std::as_const(_windows)) {
        // Frames and scopes are still alive here, since the base class deletes the children only
        // after this body has run.
        window->gone = true;
        if (WindowScope* scope = window->scope())
            scope->gone = true;
        window->complete(std::nullopt);
    }
}

// Walks up from the widget itself, so the nearest enclosing area wins and an area finds itself.
// Null when the widget is in no area.
WindowArea* WindowArea::of(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<const WindowArea*>(w))
            return const_cast<WindowArea*>(area);
    }
    return nullptr;
}

void WindowArea::setTab(QString tab) {
    if (_tab == tab)
        return;
    _tab = std::move(tab);
    // Windows of the former tab are only hidden by this and keep their frames, pages and geometry.
    relayout();
}

// The space windows may fill: the area without the strip, whose height is taken off even while the
// strip is hidden. It rests on the size relayout() last stored, and never goes below zero.
QSizeF WindowArea::room() const {
    return {std::max(0.0, _size.width()), std::max(0.0, _size.height() - kStrip)};
}

bool WindowArea::shown(const AreaWindow* window) const {
    return window->pinned || window->tab == _tab;
}

// The active window: the last one in the list that is shown and not minimized, or null. Pinned
// frames are stacked above the others, so the active one can still lie partly under a pinned
// window.
AreaWindow* WindowArea::top() const {
    for (auto it = _windows.crbegin(); it != _windows.crend(); ++it) {
        if (shown(*it) && !(*it)->minimized)
            return *it;
    }
    return nullptr;
}

// Where the window appears now. Maximizing and docking leave the free rectangle in `rect`
// untouched and change only what is returned here.
QRectF WindowArea::rectOf(const AreaWindow* window) const {
    return shownWindowRect(window->rect, window->maximized, window->dock, window->share, room());
}

// ---- Opening and closing --------------------------------------------------------------------------

QCoro::Task<std::optional<QVariant>> WindowArea::open(WindowSpec spec, AreaWindow* opener, QString tab) {
    // The size has to be worked out before `spec` is moved into the window below.
    const QSizeF wanted = wantedWindowSize(spec, _sizes, _size, room());
    const std::optional<QRectF> openerRect = opener ? std::optional<QRectF>(rectOf(opener)) : std::nullopt;
    const QRectF rect = placeWindow(room(), openerRect, wanted);
    auto* window = new AreaWindow(uuidV7(), std::move(spec), std::move(tab), rect, this);
    // Noted before the frame exists, so that remove() can give the focus back to the widget that
    // had it.
    window->previousFocus = QApplication::focusWidget();
    window->frame = new WindowFrame(this, window, this);
    _windows.append(window);
    relayout();
    Q_EMIT windowsChanged();
    const QPointer<WindowFrame> frame = window->frame;
    // Focus is set once the event now being handled is over; by then the window may already be
    // closed or hidden, hence the checks.
    QTimer::singleShot(0, this, [frame] {
        if (frame && frame->isVisible())
            frame->setFocus(Qt::OtherFocusReason);
    });
    // This is no coroutine: the window stands and is laid out when the call returns, and only its
    // result is awaited.
    return window->result();
}

// True means the window is gone, or was not there to begin with. False means it is still open
// while the user is being asked, and a later answer may close it.
bool WindowArea::close(AreaWindow* window, std::optional<QVariant> result, bool viaPage) {
    if (!window || window->gone || !_windows.contains(window))
        return true;
    QWidget* root = window->frame ? window->frame->pages()->widget(0) : nullptr;
    // The question is put only for a close via the page, while the root page is the only one in
    // the frame and holds something back; in other cases the window goes at once.
    if (viaPage && window->frame && window->frame->pages()->count() <= 1 && holdsBack(root)) {
        // The page keeps its edits unless the user lets them go.
        // A window's close is its own: asking for one does not give up another's.
        _calls.run(u"close/" + window->id,
                   [this, target = QPointer<AreaWindow>(window), root,
                    result](TabroCallTicket& ticket) -> QCoro::Task<void> {
                       auto askCall = askToLeave(root);
                       const bool leave = co_await ticket.step(askCall);
                       // The window may have been closed another way while the question was open;
                       // the guarded pointer is null once it is deleted, and remove() turns away
                       // one already marked as gone.
                       if (leave && target)
                           remove(target, result);
                   });
        return false;
    }
    remove(window, std::move(result));
    return true;
}

// Closes without asking; every close made here ends in this method. A window already gone or not
// in the list is left alone, so repeated calls do no harm.
void WindowArea::remove(AreaWindow* window, std::optional<QVariant> result) {
    if (!window || window->gone || !_windows.contains(window))
        return;
    // Has to happen while the window still has its geometry; the next window of this kind can then
    // open at the same size.
    keepSize(window);
    _windows.removeAll(window);
    // Saved after the window has left the list, otherwise it would be written back as pinned and
    // return at the next restore.
    if (window->pinned)
        savePinned();
    window->complete(std::move(result));
    window->gone = true;
    if (WindowScope* scope = window->scope())
        scope->gone = true;
    const QPointer<QWidget> previous = window->previousFocus;
    if (window->frame) {
        window->frame->hide();
        // Deleted later rather than now, because the close may come from an event handler inside
        // this very frame.
        window->frame->deleteLater();
    }
    window->deleteLater();
    relayout();
    Q_EMIT windowsChanged();
    // The focus goes back after the present event, and only to a widget that still exists and is
    // visible.
    QTimer::singleShot(0, this, [previous] {
        if (previous && previous->isVisible())
            previous->setFocus(Qt::OtherFocusReason);
    });
}

// Closes the unpinned windows of a tab from front to back, asking where a page holds back. The
// first refusal stops it with false, and windows closed before that stay closed: with A, B and C
// in front, a refusal at A leaves only A.
QCoro::Task<bool> WindowArea::closeTab(QString tab) {
    // An area gone meanwhile holds nothing back: its tab counts as closed.
    const auto closed = std::make_shared<bool>(true);
    auto flowCall = _calls.runAwaited(
        u"closeTab/" + tab, [this, tab, closed](TabroCallTicket& ticket) -> QCoro::Task<void> {
            for (;;) {
                // The search starts afresh on each pass, since windows can come, go or change
                // their order while a question is open, and an iterator kept across the wait would
                // no longer hold.
                AreaWindow* next = nullptr;
                for (auto it = _windows.crbegin(); it != _windows.crend(); ++it) {
                    if ((*it)->tab == tab && !(*it)->pinned) {
                        next = *it;
                        break;
                    }
                }
                if (!next)
                    co_return;
                const QPointer<AreaWindow> window(next);
                QWidget* root = next->frame ? next->frame->pages()->widget(0) : nullptr;
                if (holdsBack(root)) {
                    auto askCall = askToLeave(root);
                    const bool leave = co_await ticket.step(askCall);
                    if (!leave) {
                        *closed = false;
                        co_return;
                    }
                }
                if (window)
                    remove(window, std::nullopt);
            }
        });
    return valueAfter(std::move(flowCall), closed);
}

// Tells whether closeTab() would have to ask, without asking or closing. Pinned windows do not
// count, as they stay when their tab closes.
bool WindowArea::tabHoldsBack(const QString& tab) const {
    for (const AreaWindow* window : _windows) {
        if (window->tab == tab && !window->pinned && window->frame &&
            holdsBack(window->frame->pages()->widget(0)))
            return true;
    }
    return false;
}

// Removes the unpinned windows of a tab without a question, so edits held in their pages are
// dropped.
void WindowArea::dropTab(const QString& tab) {
    for (qsizetype i = _windows.size() - 1; i >= 0; --i) {
        // The index is checked again because remove() emits a signal, and a receiver may shorten
        // the list in the meantime.
        if (i < _windows.size() && _windows[i]->tab == tab && !_windows[i]->pinned)
            remove(_windows[i], std::nullopt);
    }
}

// Considers only unpinned windows of the current tab, so Escape does not close a pinned one. True
// also covers a close that is still waiting for an answer, so the key counts as used.
bool WindowArea::closeTop() {
    for (auto it = _windows.crbegin(); it != _windows.crend(); ++it) {
        if ((*it)->tab == _tab && !(*it)->pinned && !(*it)->minimized) {
            close(*it, std::nullopt, true);
            return true;
        }
    }
    return false;
}

// ---- Gestures -----------------------------------------------------------------------------------

void WindowArea::activate(AreaWindow* window) {
    if (!window || !_windows.contains(window))
        return;
    // Already in front and not minimized: no layout is needed, which matters because each press
    // inside a frame leads here.
    if (_windows.last() == window && !window->minimized)
        return;
    _windows.removeAll(window);
    _windows.append(window);
    window->minimized = false;
    relayout();
    // Focus already inside the frame is left where it is, so that activating does not take it from
    // a field.
    if (window->frame && !window->frame->isAncestorOf(QApplication::focusWidget()))
        window->frame->setFocus(Qt::OtherFocusReason);
}

void WindowArea::drag(AreaWindow* window, QPointF movement, QPointF globalPointer) {
    // While this box is set, relayout() computes the rectangle from it each time and would undo
    // the movement.
    window->restoredBox.reset();
    const QPointF pointer = _size.isEmpty() ? QPointF() : QPointF(mapFromGlobal(globalPointer.toPoint()));
    if (window->maximized || window->dock != WindowDock::none) {
        // Dragging a maximized or docked window frees it at its former size, centred under the
        // pointer with its top 16 above. With a width of 600 and the pointer at (500, 30), it
        // starts at (200, 14).
        const QRectF base = window->restoreRect.value_or(window->rect);
        window->maximized = false;
        window->dock = WindowDock::none;
        window->rect = QRectF(pointer.x() - base.width() / 2, pointer.y() - 16, base.width(), base.height());
        _dockPreview = WindowDock::none;
    } else {
        window->rect.translate(movement);
        // Within 12 of the left or right edge the drag offers to dock there; dragEnd() then acts
        // on the last offer. Pinned windows are never offered a side.
        if (window->pinned)
            _dockPreview = WindowDock::none;
        else if (pointer.x() <= 12)
            _dockPreview = WindowDock::left;
        else if (pointer.x() >= _size.width() - 12)
            _dockPreview = WindowDock::right;
        else
            _dockPreview = WindowDock::none;
    }
    relayout();
}

void WindowArea::dragEnd(AreaWindow* window) {
    if (_dockPreview == WindowDock::none) {
        // With no side on offer, the free rectangle goes through fitWindow() once at the end, so
        // it may follow the pointer freely during the drag.
        window->rect = fitWindow(window->rect, room());
    } else {
        // One docked window per tab: the earlier one returns to its free rectangle, as relayout()
        // and splitterMoved() deal only with the first docked window they find.
        for (AreaWindow* other : std::as_const(_windows)) {
            if (other != window && other->tab == window->tab && other->dock != WindowDock::none) {
                other->dock = WindowDock::none;
                if (other->restoreRect)
                    other->rect = *other->restoreRect;
            }
        }
        // Remembered before docking, so that dragging away or toggleMax() can bring the free size
        // back.
        window->restoreRect = fitWindow(window->rect, room());
        window->dock = _dockPreview;
        window->share = 0.5;
    }
    _dockPreview = WindowDock::none;
    if (window->pinned)
        savePinned();
    relayout();
}

void WindowArea::resizeTo(AreaWindow* window, QRectF rect) {
    window->restoredBox.reset();
    window->rect = rect;
    relayout();
}

// Ends a series of resizeTo() calls. The rectangle is fitted first, so the size remembered for
// this kind is the fitted one, and from now on fitContent() leaves the height to the user.
void WindowArea::resizeEnd(AreaWindow* window) {
    window->rect = fitWindow(window->rect, room());
    window->userSized = true;
    keepSize(window);
    if (window->pinned)
        savePinned();
    relayout();
}

// Works as a switch between free and not free: a docked window is not maximized by it but goes
// back to its free rectangle, just like a maximized one.
void WindowArea::toggleMax(AreaWindow* window) {
    window->restoredBox.reset();
    if (!window->maximized && window->dock == WindowDock::none) {
        window->restoreRect = window->rect;
        window->maximized = true;
    } else {
        window->maximized = false;
        window->dock = WindowDock::none;
        if (window->restoreRect)
            window->rect = *window->restoreRect;
    }
    if (window->pinned)
        savePinned();
    relayout();
}

// The window keeps its position in the list and its button in the strip; top() passes over it, so
// the next one below becomes active. activate() brings it back.
void WindowArea::minimize(AreaWindow* window) {
    window->minimized = true;
    if (window->pinned)
        savePinned();
    relayout();
}

void WindowArea::splitterMoved(double dx) {
    for (AreaWindow* window : std::as_const(_windows)) {
        if (shown(window) && window->dock != WindowDock::none && !window->pinned && !window->minimized) {
            // Turns the movement into a share of the area's width; a right-hand window grows when
            // the bar goes left. At width 1000, a move of 50 takes a share of 0.5 to 0.55 on the
            // left or 0.45 on the right. The limits leave both sides at least a quarter.
            const double step = dx / std::max(1.0, _size.width());
            window->share =
                std::clamp(window->share + (window->dock == WindowDock::left ? step : -step), 0.25, 0.75);
            relayout();
            return;
        }
    }
}

// Grows or shrinks a free window along with its content, where `difference` is the change in
// height. Windows the user has sized, and maximized or docked ones, keep theirs.
void WindowArea::fitContent(AreaWindow* window, double difference) {
    if (!window || window->gone || window->userSized || window->maximized ||
        window->dock != WindowDock::none || !_windows.contains(window))
        return;
    const double RH = room().height();
    const double low = std::min(220.0, RH);
    const double high = std::max(0.0, RH - window->rect.top());
    // Too low in the room for the smallest height: leave it as it is.
    if (low > high)
        return;
    // With a room 600 high, a top at 100 and a height of 300, a difference of 250 asks for 550 and
    // gets 500. The check above also guarantees the ordered limits std::clamp requires.
    const double height = std::clamp(window->rect.height() + difference, low, high);
    // A change of less than one is dropped, which spares a full layout for something hardly
    // visible.
    if (std::abs(height - window->rect.height()) < 1)
        return;
    window->rect.setHeight(height);
    relayout();
}

// Pins or unpins a window, asking first when the places are full. The call is keyed by the
// window's id and holds a guarded pointer, since the window may go while the question is open.
QCoro::Task<void> WindowArea::togglePin(AreaWindow* window) {
    // Each window's pin is its own.
    const QString key = u"pin/" + (window ? window->id : QString());
    return _calls.runAwaited(
        key, [this, window = QPointer<AreaWindow>(window)](TabroCallTicket& ticket) -> QCoro::Task<void> {
            if (!window || window->gone)
                co_return;
            if (window->pinned) {
                window->restoredBox.reset();
                window->pinned = false;
                window->pinnedAt.reset();
                // An unpinned window joins the tab in view, whichever it was opened on, so it does
                // not vanish from under the user.
                window->tab = _tab;
                savePinned();
                relayout();
                co_return;
            }
            QList<AreaWindow*> pinned;
            for (AreaWindow* w : std::as_const(_windows)) {
                if (w->pinned)
                    pinned.append(w);
            }
            // The times are UTC text in one ISO format, so comparing the text orders them by time.
            // A window without a time sorts as the oldest, and equal times keep the order of the
            // list.
            std::stable_sort(pinned.begin(), pinned.end(), [](const AreaWindow* a, const AreaWindow* b) {
                return a->pinnedAt.value_or(QString()) < b->pinnedAt.value_or(QString());
            });
            // Stored entries that could not be turned into windows take up places too, because
            // savePinned() writes them back together with the open ones.
            if (pinned.size() + _keptEntries.size() >= kPinLimit) {
                const WindowTexts& texts = Strings::of(this).windows();
                QPointer<AreaWindow> oldest = pinned.isEmpty() ? nullptr : pinned.first();
                // Entries this build cannot show may fill the places alone: the oldest of them goes.
                std::optional<qsizetype> oldestKept;
                QString oldestTitle;
                if (oldest) {
                    oldestTitle = oldest->pinnedTitleIn();
                } else {
                    qsizetype at = 0;
                    for (qsizetype i = 1; i < _keptEntries.size(); ++i) {
                        if (_keptEntries[i].pinnedAt.value_or(QString()) <
                            _keptEntries[at].pinnedAt.value_or(QString()))
                            at = i;
                    }
                    oldestKept = at;
                    oldestTitle = _keptEntries[at].kind.value_or(QString());
                }
                auto askCall =
                    confirmKeyed(this, QStringLiteral("windowPinFull"), texts.fullTitle(),
                                 texts.fullText(window->pinnedTitleIn(), oldestTitle), texts.cancel(),
                                 texts.replace(), QStringLiteral("windowPinReplace"));
                const bool replace = co_await ticket.step(askCall);
                // Everything read before the wait may be out of date by now, so the window is
                // checked again, as are the index and the pointer of the one to be replaced.
                if (!replace || !window || window->gone)
                    co_return;
                if (oldestKept) {
                    if (*oldestKept < _keptEntries.size())
                        _keptEntries.removeAt(*oldestKept);
                } else if (oldest) {
                    // The replaced window only loses its pin: it stays open on the tab it carries.
                    oldest->restoredBox.reset();
                    oldest->pinned = false;
                    oldest->pinnedAt.reset();
                } else {
                    co_return;
                }
            }
            window->restoredBox.reset();
            window->pinned = true;
            // Pinning frees a docked or maximized window, in keeping with drag(), which offers
            // pinned ones no side.
            window->dock = WindowDock::none;
            window->maximized = false;
            window->rect = fitWindow(window->rect, room());
            // The time source can be supplied by the caller. Converting to UTC keeps the texts
            // comparable in the sort above.
            window->pinnedAt = (_params.now ? _params.now() : QDateTime::currentDateTimeUtc())
                                  .toUTC()
                                  .toString(Qt::ISODateWithMs);
            savePinned();
            relayout();
        });
}

// ---- Sizes and pinned windows ---------------------------------------------------------------------

void WindowArea::keepSize(AreaWindow* window) {
    // Only the size of a free window is worth remembering; a docked or maximized one takes its
    // size from the area.
    if (window->maximized || window->dock != WindowDock::none)
        return;
    const QRectF shown = rectOf(window);
    _sizes.insert(window->content.kind, shown.size());
    if (_params.prefs)
        spawn(_params.prefs->write(sizesKey, writeWindowSizes(_sizes)), QStringLiteral("window sizes"));
}

void WindowArea::savePinned() {
    // Boxes are stored relative to the room, which means nothing until the area has a size.
    if (!pinning() || _size.width() <= 0 || _size.height() <= 0)
        return;
    // Starting from the entries that could not be shown keeps them in the saved list instead of
    // losing them at the first change.
    QList<PinnedWindow> list = _keptEntries;
    for (const AreaWindow* window : std::as_const(_windows)) {
        if (!window->pinned)
            continue;
        list.append(pinnedWindow(window->id, window->content.kind, window->content.ref,
                                 pinnedBox(rectOf(window), room()), window->minimized));
    }
    if (_params.onPinned)
        _params.onPinned(list);
}

void WindowArea::restore() {
    // Only once laid out on screen: before that the size is a placeholder.
    if (_restored || !pinning() || !isVisible() || _size.width() <= 0 || _size.height() <= 0)
        return;
    // Set before any window is made: the signal below may lead to another relayout(), which calls
    // restore() again.
    _restored = true;
    const double width = _size.width();
    const double height = std::max(0.0, _size.height() - kStrip);
    for (const PinnedWindow& entry : *_params.pinnedEntries) {
        const auto factory = entry.kind ? _params.kinds.constFind(*entry.kind) : _params.kinds.cend();
        const std::optional<WindowRef> ref = pinnedRef(entry);
        // An entry of unknown kind, without a usable reference or without a box is set aside as it
        // is, so it can be saved again unchanged.
        if (factory == _params.kinds.cend() || !ref || !entry.box) {
            _keptEntries.append(entry);
            continue;
        }
        // The box holds fractions of the room. At 1000 by 600, the box (0.1, 0.2, 0.5, 0.5) spans
        // from (100, 120) to (600, 420).
        const auto [x, y, w, h] = *entry.box;
        auto* window = new AreaWindow(
            entry.id.value_or(uuidV7()), (*factory)(*ref), _tab,
            QRectF(QPointF(x * width, y * height), QPointF((x + w) * width, (y + h) * height)), this);
        // Kept until the user moves, resizes, maximizes or repins the window; until then
        // relayout() scales it with the area, so 500 of 1000 becomes 600 of 1200.
        window->restoredBox = QRectF(x, y, w, h);
        window->pinnedAt = entry.pinnedAt;
        window->pinned = true;
        // Counts as sized by the user, so that fitContent() does not alter the restored height.
        window->userSized = true;
        window->minimized = entry.minimized;
        window->frame = new WindowFrame(this, window, this);
        _windows.append(window);
    }
    Q_EMIT windowsChanged();
}

// Reports the number of unpinned windows per tab, and only when it has changed. A tab without any
// is missing from the table rather than listed with zero.
void WindowArea::tellCounts() {
    QHash<QString, int> counts;
    for (const AreaWindow* window : std::as_const(_windows)) {
        if (!window->pinned)
            ++counts[window->tab];
    }
    if (counts == _lastCounts)
        return;
    _lastCounts = counts;
    if (_params.onCounts) {
        const std::function<void(QHash<QString, int>)> tell = _params.onCounts;
        // Told from the event loop, as this runs in the middle of relayout() and the receiver may
        // well call back into the area.
        QTimer::singleShot(0, this, [tell, counts] { tell(counts); });
    }
}

// ---- Layout -------------------------------------------------------------------------------------

void WindowArea::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    relayout();
}

void WindowArea::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    relayout();
}

// Brings all widgets in line with the state and may be called at any time. The order matters: the
// size is stored first because room() and restore() depend on it, and restored windows must be in
// the list before frames are placed.
void WindowArea::relayout() {
    _size = size();
    restore();
    tellCounts();
    const QSizeF roomNow = room();
    for (AreaWindow* window : std::as_const(_windows)) {
        if (const std::optional<QRectF> box = window->restoredBox)
            window->rect = QRectF(QPointF(box->left() * roomNow.width(), box->top() * roomNow.height()),
                                  QPointF(box->right() * roomNow.width(), box->bottom() * roomNow.height()));
    }
    const int W = width();
    const int H = height();
    bool anyShown = false;
    AreaWindow* docked = nullptr;
    for (AreaWindow* window : std::as_const(_windows)) {
        if (!shown(window))
            continue;
        // A minimized window counts as shown here, since its button must stay reachable in the
        // strip.
        anyShown = true;
        if (!docked && window->dock != WindowDock::none && !window->pinned && !window->minimized)
            docked = window;
    }
    int left = 0;
    int right = W;
    if (docked) {
        const QRect dockRect = rectOf(docked).toRect();
        if (docked->dock == WindowDock::left)
            left = dockRect.width();
        else
            right = W - dockRect.width();
    }
    // The pages give up the height of the strip only while there is something to show in it.
    const int bottom = anyShown ? H - kStrip : H;
    if (_pages)
        _pages->setGeometry(left, 0, std::max(0, right - left), std::max(0, bottom));
    AreaWindow* active = top();
    // Each visible frame is raised in this order, so pinned windows end up above all others while
    // both groups keep their order from the list.
    QList<AreaWindow*> order;
    for (AreaWindow* window : std::as_const(_windows)) {
        if (!window->pinned)
            order.append(window);
    }
    for (AreaWindow* window : std::as_const(_windows)) {
        if (window->pinned)
            order.append(window);
    }
    for (AreaWindow* window : std::as_const(order)) {
        WindowFrame* frame = window->frame;
        if (!frame)
            continue;
        frame->setGeometry(rectOf(window).toRect());
        const bool visible = shown(window) && !window->minimized;
        // Off stage the frame keeps its pages and their state, only hidden.
        frame->setVisible(visible);
        if (visible)
            frame->raise();
        frame->setProperty("active", window == active);
        frame->apply();
    }
    if (docked) {
        const QRect dockRect = rectOf(docked).toRect();
        // QRect::right() is the last column inside, hence the 1: a left window 500 wide has
        // right() 499 and its edge at 500, so the bar covers 496 to 503, half on each side.
        const int edge = docked->dock == WindowDock::left ? dockRect.right() + 1 : dockRect.left();
        _splitter->setGeometry(edge - 4, 0, 8, std::max(0, H - kStrip));
        _splitter->show();
        // Raised after the frames, or the docked frame would cover half of the bar.
        _splitter->raise();
    } else {
        _splitter->hide();
    }
    if (_dockPreview != WindowDock::none) {
        const int half = W / 2;
        // The right half is measured from the right edge, so it ends there at odd widths too: with
        // 1001, half is 500 and it starts at 501.
        _preview->setGeometry(_dockPreview == WindowDock::left ? 0 : W - half, 0, half,
                              std::max(0, H - kStrip));
        _preview->show();
        _preview->raise();
    } else {
        _preview->hide();
    }
    _strip->setGeometry(0, H - kStrip, W, kStrip);
    _stripRow->setGeometry(0, 1, W, kStrip - 1);
    _strip->setVisible(anyShown);
    if (anyShown) {
        rebuildStrip();
        _strip->raise();
    }
}

// Lays out the strip again: first the windows of the tab, then the pinned ones, each group in list
// order behind its caption.
void WindowArea::rebuildStrip() {
    auto* row = static_cast<QHBoxLayout*>(_stripRow->layout());
    // Only the order, the words and the colours are set again: the parts stay, and a chip goes
    // with its window.
    while (QLayoutItem* item = row->takeAt(0))
        delete item;
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(0);
    const TabroTheme& theme = this->theme();
    const WindowTexts& texts = Strings::of(this).windows();
    const AreaWindow* active = top();
    const auto caption = [&](QLabel* label, const QString& text) {
        label->setText(text);
        tabroStyleLabel(label, 12, 600, theme.neutrals.muted);
        label->show();
        row->addWidget(label);
        row->addSpacing(6);
    };
    const auto chip = [&](AreaWindow* window) {
        // A reference to the slot in the table, so a button created here is stored under the
        // window's id and found again at the next rebuild.
        QPushButton*& button = _chips[window->id];
        if (!button) {
            button = new QPushButton(_stripRow);
            button->setObjectName(QStringLiteral("windowChip-") + window->id);
            button->setCheckable(true);
            // A click on the strip should not take the focus, which activate() gives to the
            // window.
            button->setFocusPolicy(Qt::NoFocus);
            button->setFixedHeight(24);
            const QPointer<AreaWindow> target(window);
            // The button is the area's own; the timer goes with the area.
            connect(button, &QPushButton::clicked, this, [this, target] {
                // Activation waits for the event loop because it rebuilds the strip, this button
                // included, while the click is still being handled. The window is checked once
                // more by then.
                if (target)
                    QTimer::singleShot(0, this, [this, target] {
                        if (target)
                            activate(target);
                    });
            });
        }
        QString text = window->pinned ? window->pinnedTitleIn() : window->titleIn();
        if (window->minimized)
            text += QStringLiteral(" · ") + texts.minimized();
        button->setChecked(window == active);
        // Shortened to a width of 220; the tooltip carries the full text.
        button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, 220));
        button->setToolTip(text);
        button->setIcon(window->pinned ? QIcon(pinMark(theme.info.foreground)) : QIcon());
        const QColor border = window == active ? theme.action() : theme.neutrals.border;
        const QColor fill = window == active ? (theme.isDark() ? theme.palette.darkSoft : theme.palette.soft)
                                             : theme.neutrals.surface;
        tabroSetButtonLook(button, {.ink = theme.neutrals.text,
                                    .fill = fill,
                                    .border = border,
                                    .borderWidth = 1,
                                    .radius = 8,
                                    .padding = QMargins(10, 0, 10, 0),
                                    .minimum = QSize(64, 22)});
        tabroSetButtonFont(button, 12, QFont::DemiBold);
        button->show();
        row->addWidget(button);
        row->addSpacing(6);
    };
    QList<AreaWindow*> tabWindows;
    QList<AreaWindow*> pinnedWindows;
    QSet<QString> chipped;
    for (AreaWindow* window : std::as_const(_windows)) {
        if (!shown(window))
            continue;
        (window->pinned ? pinnedWindows : tabWindows).append(window);
        chipped.insert(window->id);
    }
    // Drops the buttons of windows that were closed or belong to another tab; those are made anew
    // when their tab returns.
    for (auto it = _chips.begin(); it != _chips.end();) {
        if (chipped.contains(it.key())) {
            ++it;
            continue;
        }
        tabroDropLater(it.value());
        it = _chips.erase(it);
    }
    _tabsCaption->setVisible(!tabWindows.isEmpty());
    if (!tabWindows.isEmpty()) {
        caption(_tabsCaption, texts.stripTab());
        for (AreaWindow* window : tabWindows)
            chip(window);
    }
    _pinnedCaption->setVisible(!pinnedWindows.isEmpty());
    if (!pinnedWindows.isEmpty()) {
        row->addSpacing(10);
        caption(_pinnedCaption, texts.stripPinned());
        for (AreaWindow* window : pinnedWindows)
            chip(window);
    }
    // Takes up the remaining width, so the buttons stay together at the start of the row.
    row->addStretch(1);
}

void WindowArea::restyle() {
    // Button colours, caption colours and the pin are set while the strip is rebuilt, so a repaint
    // alone would leave the old theme in them.
    relayout();
    update();
}

void WindowArea::retranslate() {
    _splitter->setAccessibleName(Strings::of(this).windows().width());
    // The words in the strip are read afresh at each rebuild; only the name of the splitter has to
    // be set by hand.
    relayout();
}

// ---- Keys and pointer -----------------------------------------------------------------------------

void WindowArea::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (closeTop()) {
            event->accept();
            return;
        }
    } else if (event->key() == Qt::Key_F6 && (event->modifiers() & Qt::ControlModifier)) {
        // Takes the hindmost shown window and moves it to the front, so repeated presses go round:
        // A, B, C becomes B, C, A and then C, A, B. Minimized windows are opened again on their
        // turn.
        for (AreaWindow* window : std::as_const(_windows)) {
            if (shown(window)) {
                activate(window);
                event->accept();
                return;
            }
        }
    }
    // Unused keys, including Escape with nothing to close, go on to the parent widget.
    event->ignore();
}

bool WindowArea::eventFilter(QObject* watched, QEvent* event) {
    // An application-wide filter also sees objects that are not widgets, such as native windows,
    // so the type is checked before the cast.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // Climbs from the pressed widget to the nearest frame and activates its window if the
        // frame belongs to this area. The press is not consumed on that account, so the widget
        // under the pointer still gets it.
        for (QWidget* w = static_cast<QWidget*>(watched); w && w != this; w = w->parentWidget()) {
            if (auto* frame = qobject_cast<WindowFrame*>(w)) {
                if (frame->parentWidget() == this && frame->areaWindow())
                    activate(frame->areaWindow());
                break;
            }
        }
    }
    return TabroControl::eventFilter(watched, event);
}

#include "moc_window_area.cpp"
