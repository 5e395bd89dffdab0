/*
 * Builds one floating window out of a title bar, a stack of pages and resize handles, and turns
 * mouse input into calls on the area. State runs in a circle: a gesture or button calls the area,
 * the area changes the AreaWindow, and apply() reads that object again to refresh icons, tips,
 * handles and title. The drag zone and the handles remember only the last pointer position, so the
 * area stays the one place that knows the rectangle. follow() is the smaller refresh, for page
 * depth and title alone. The constructor has to create every child before the first apply(), which
 * reads them unchecked.
 */
#include "ui/common/windows/window_frame.h"

#include "ui/common/bound_texts.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/announcers.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/window_area.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The title bar's icons. restore serves docked windows as well as maximised ones, since apply()
// treats both as fixed.
enum class Mark { back, pin, pinned, minimize, maximize, restore, close };

QIcon markIcon(Mark mark, const QColor& color) {
    switch (mark) {
    case Mark::back:
        return TabroIcon::named(u"arrow_back").toIcon(color);
    case Mark::pin:
    case Mark::pinned: {
        // Drawn: the font has no hollow pin, and hollow or filled is what tells the two apart.
        QPixmap pixmap(32, 32);
        // 32 device pixels at ratio 2 make a canvas of 16 by 16 logical units, the icon size
        // button() sets. The ratio is set before the painter opens, so the coordinates below are
        // in those logical units: the head spans 5 to 11 across, and the needle ends at 14.
        pixmap.setDevicePixelRatio(2);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (mark == Mark::pinned)
            p.setBrush(color);
        p.drawEllipse(QRectF(5, 2, 6, 6));
        p.drawLine(QPointF(8, 8), QPointF(8, 14));
        return QIcon(pixmap);
    }
    case Mark::minimize:
        return TabroIcon::named(u"minimize").toIcon(color);
    case Mark::maximize:
        return TabroIcon::named(u"crop_square").toIcon(color);
    case Mark::restore:
        return TabroIcon::named(u"filter_none").toIcon(color);
    case Mark::close:
        return TabroIcon::named(u"close").toIcon(color);
    }
    return {};
}

// The title's drag zone: moves the window, a double click maximises or restores it.
class DragZone : public QWidget {
public:
    // The window is held by a guarded pointer because its object can go before this widget does;
    // each handler checks it before calling the area.
    DragZone(WindowArea* area, AreaWindow* window, QWidget* parent)
        : QWidget(parent), _area(area), _window(window) {
        setObjectName(QStringLiteral("windowDrag"));
        setCursor(Qt::SizeAllCursor);
        setMinimumHeight(35);
    }

protected:
    // Only the left button starts a drag. The window is activated on the press itself, so a plain
    // click on the title activates it too.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !_window)
            return;
        _area->activate(_window);
        _last = event->globalPosition();
        _dragging = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!_dragging || !_window)
            return;
        // Global positions are needed because the zone moves along with its window; a local
        // position would shift under a resting pointer. Going from (300, 200) to (310, 195) sends
        // a movement of (10, -5), and the next step is measured from the new point.
        const QPointF now = event->globalPosition();
        _area->drag(_window, now - _last, now);
        _last = now;
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!_dragging || !_window)
            return;
        _dragging = false;
        _area->dragEnd(_window);
    }
    // Qt sends a double click in place of the second press, and one more release after it.
    // Clearing the flag makes that release return early, so no dragEnd() follows the toggle.
    void mouseDoubleClickEvent(QMouseEvent*) override {
        _dragging = false;
        if (_window)
            _area->toggleMax(_window);
    }

private:
    WindowArea* _area;
    QPointer<AreaWindow> _window;
    QPointF _last;
    bool _dragging = false;
};

// One resize handle; each movement is applied to the displayed rectangle.
class EdgeHandle : public QWidget {
public:
    // Bits, so that a corner is the sum of its sides: right and bottom give 10, left and bottom
    // give 9. The number also ends the object name of a single edge, as in "windowEdge-8" for the
    // bottom.
    enum Edge { left = 1, right = 2, top = 4, bottom = 8 };
    EdgeHandle(WindowArea* area, AreaWindow* window, int edges, QWidget* parent)
        : QWidget(parent), _area(area), _window(window), _edges(edges) {
        if (edges == (right | bottom)) {
            setCursor(Qt::SizeFDiagCursor);
            setObjectName(QStringLiteral("windowCorner"));
        } else if (edges == (left | bottom)) {
            setCursor(Qt::SizeBDiagCursor);
            setObjectName(QStringLiteral("windowCornerLeft"));
        } else {
            setCursor((edges & (left | right)) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
            setObjectName(QStringLiteral("windowEdge-") + QString::number(edges));
        }
    }
    int edges() const { return _edges; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !_window)
            return;
        _area->activate(_window);
        _last = event->globalPosition();
        _dragging = true;
    }
    // Each set call moves one side and leaves the opposite one in place. With the left handle, a
    // rectangle at x 100 and 400 wide that is pulled by -20 becomes x 80 and 420 wide. No smallest
    // size is applied here; the result goes to resizeTo() as computed.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!_dragging || !_window)
            return;
        const QPointF now = event->globalPosition();
        const QPointF d = now - _last;
        _last = now;
        QRectF r = _area->rectOf(_window);
        if (_edges & left)
            r.setLeft(r.left() + d.x());
        if (_edges & right)
            r.setRight(r.right() + d.x());
        if (_edges & top)
            r.setTop(r.top() + d.y());
        if (_edges & bottom)
            r.setBottom(r.bottom() + d.y());
        _area->resizeTo(_window, r);
    }
    // resizeEnd() is sent once per gesture, and only if a left press began it.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!_dragging || !_window)
            return;
        _dragging = false;
        _area->resizeEnd(_window);
    }

private:
    WindowArea* _area;
    QPointer<AreaWindow> _window;
    int _edges;
    QPointF _last;
    bool _dragging = false;
};

} // namespace

// The window must not be null: its id, title and page factory are read straight away. The object
// name and the accessible name are set here once and do not follow later title changes.
WindowFrame::WindowFrame(WindowArea* area, AreaWindow* window, QWidget* parent)
    : TabroControl(parent), _area(area), _window(window) {
    setObjectName(QStringLiteral("frame-") + window->id);
    setAccessibleName(QStringLiteral("window ") + window->content.title);
    setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(this);
    // The margin of 2 leaves room for the outline, which is 2 wide when pinned. paintEvent()
    // widens the bar's fill by the same 2, so the two numbers must change together.
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);

    _bar = new QWidget(this);
    _bar->setObjectName(QStringLiteral("windowTitleBar"));
    _bar->setMinimumHeight(36);
    auto* row = new QHBoxLayout(_bar);
    row->setContentsMargins(6, 0, 4, 0);
    row->setSpacing(2);
    BoundTexts& texts = boundTexts(this);
    // Tips that never vary are bound to the language here. Those of the pin and the size button
    // depend on the window's state, so apply() sets them.
    _back = texts.toolTip(button(QStringLiteral("windowBack"), [this] { back(); }), &WindowTexts::back);
    row->addWidget(_back);
    _drag = new DragZone(area, window, _bar);
    auto* dragRow = new QHBoxLayout(_drag);
    dragRow->setContentsMargins(6, 0, 6, 0);
    _title = new QLabel(_drag);
    _title->setObjectName(QStringLiteral("windowTitle"));
    _title->setTextFormat(Qt::PlainText);
    _title->setWordWrap(true);
    // Mouse events pass through the label to the drag zone beneath, so the window can be dragged
    // by its title text.
    _title->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragRow->addWidget(_title, 1);
    row->addWidget(_drag, 1);
    // The button actions capture this guarded pointer, so a click that arrives after the window
    // object is gone does nothing.
    const QPointer<AreaWindow> target(window);
    // togglePin() is a coroutine, so the click hands it to spawn() instead of calling it like the
    // plain functions behind the other buttons.
    _pin = button(QStringLiteral("windowPin"), [area, target] {
        if (target)
            spawn(area->togglePin(target), QStringLiteral("pin window"));
    });
    row->addWidget(_pin);
    _minimize = button(QStringLiteral("windowMinimize"), [area, target] {
        if (target)
            area->minimize(target);
    });
    texts.toolTip(_minimize, &WindowTexts::minimize);
    row->addWidget(_minimize);
    _maximize = button(QStringLiteral("windowMaximize"), [area, target] {
        if (target)
            area->toggleMax(target);
    });
    row->addWidget(_maximize);
    _close = button(QStringLiteral("windowClose"), [area, target] {
        if (target)
            area->close(target, std::nullopt, true);
    });
    texts.toolTip(_close, &WindowTexts::close);
    row->addWidget(_close);
    column->addWidget(_bar);

    _body = new QWidget(this);
    _body->setObjectName(QStringLiteral("windowBody"));
    auto* scope = new WindowScope(_body);
    // Title and place are set before the signal is connected. follow() reads _pages, which is
    // created further down, so a title change must not reach it yet.
    scope->setTitle(window->content.title);
    scope->setPlace(window->content.place);
    // A new title can wrap onto another number of lines, so the area lays out again after the text
    // is set. relayout() is private there; the frame reaches it as a friend.
    connect(scope, &WindowScope::titleChanged, this, [this] {
        follow();
        if (_area)
            _area->relayout();
    });
    auto* bodyColumn = new QVBoxLayout(_body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    _pages = new QStackedWidget(_body);
    _pages->setObjectName(QStringLiteral("windowPages"));
    bodyColumn->addWidget(_pages);
    MessageArea::host(_body);
    // The root page stays at index 0 for the frame's whole life, and back() never removes it. A
    // spec without a page factory leaves it empty.
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("window-page"));
    auto* rootColumn = new QVBoxLayout(root);
    rootColumn->setContentsMargins(0, 0, 0, 0);
    if (window->content.page)
        rootColumn->addWidget(window->content.page(root));
    _pages->addWidget(root);
    column->addWidget(_body, 1);

    // The handles belong to no layout; placeEdges() positions them by hand. Only the two lower
    // corners have a handle, the upper ones have none.
    for (const int edges :
         {int(EdgeHandle::bottom), int(EdgeHandle::right), int(EdgeHandle::left), int(EdgeHandle::top),
          EdgeHandle::right | EdgeHandle::bottom, EdgeHandle::left | EdgeHandle::bottom})
        _edges.append(new EdgeHandle(area, window, edges, this));
    apply();
    restyle();
    follow();
}

// Needs _bar to exist, as it becomes the parent. Without focus on click, the keyboard stays with
// the page while a title button is used. The caller adds the button to the row.
QToolButton* WindowFrame::button(const QString& key, std::function<void()> action) {
    auto* b = new QToolButton(_bar);
    b->setObjectName(key);
    b->setAutoRaise(true);
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(30, 30);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    return b;
}

void WindowFrame::push(QWidget* page) {
    _pages->addWidget(page);
    _pages->setCurrentWidget(page);
    follow();
}

// Pops pages above the root only; with one page left it returns without a change.
void WindowFrame::back() {
    if (_pages->count() <= 1)
        return;
    QWidget* page = _pages->widget(_pages->count() - 1);
    // Taking a page out of the stack does not delete it. The deletion waits for the event loop
    // because the call may come from a handler of that very page.
    _pages->removeWidget(page);
    page->deleteLater();
    _pages->setCurrentIndex(_pages->count() - 1);
    follow();
}

// Brings the back button and title in line with the stack and the window. canGoBackChanged is
// emitted only when the value flips: pushing a third page onto two sends nothing.
void WindowFrame::follow() {
    if (!_window)
        return;
    const bool canGoBack = _pages->count() > 1;
    if (_window->canGoBack != canGoBack) {
        _window->canGoBack = canGoBack;
        Q_EMIT _window->canGoBackChanged();
    }
    _back->setVisible(canGoBack);
    const QString title = _window->pinned ? _window->pinnedTitleIn() : _window->titleIn();
    _title->setText(title);
    _title->setToolTip(title);
}

void WindowFrame::apply() {
    if (!_window)
        return;
    // Maximised and docked windows count as fixed: they offer restore and lose their resize
    // handles. paintEvent() uses the same test to drop the rounded corners.
    const bool fixed = _window->maximized || _window->dock != WindowDock::none;
    _pin->setVisible(_area->pinning());
    const WindowTexts& texts = Strings::of(this).windows();
    const TabroTheme& theme = this->theme();
    _pin->setIcon(markIcon(_window->pinned ? Mark::pinned : Mark::pin, theme.info.foreground));
    _pin->setToolTip(_window->pinned ? texts.unpinHint() : texts.pinHint());
    _maximize->setIcon(markIcon(fixed ? Mark::restore : Mark::maximize, theme.neutrals.icon));
    _maximize->setToolTip(fixed ? texts.restore() : texts.maximize());
    for (QWidget* edge : std::as_const(_edges))
        edge->setVisible(!fixed);
    follow();
    placeEdges();
    update();
}

void WindowFrame::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    placeEdges();
}

// In a frame of 400 by 300 the bottom strip is at (14, 294), 372 by 6, and the right corner at
// (386, 286), 14 by 14. Strips stop 14 short of each end to leave room for the corners; below 28
// the strip's length is held at 0 instead of going negative.
void WindowFrame::placeEdges() {
    const int W = width();
    const int H = height();
    for (QWidget* widget : std::as_const(_edges)) {
        auto* edge = static_cast<EdgeHandle*>(widget);
        switch (edge->edges()) {
        case EdgeHandle::bottom:
            edge->setGeometry(14, H - 6, std::max(0, W - 28), 6);
            break;
        case EdgeHandle::right:
            edge->setGeometry(W - 6, 14, 6, std::max(0, H - 28));
            break;
        case EdgeHandle::left:
            edge->setGeometry(0, 14, 6, std::max(0, H - 28));
            break;
        case EdgeHandle::top:
            edge->setGeometry(14, 0, std::max(0, W - 28), 4);
            break;
        case EdgeHandle::right | EdgeHandle::bottom:
            edge->setGeometry(W - 14, H - 14, 14, 14);
            break;
        // Left with bottom, the one combination the constructor creates that has no case of its
        // own.
        default:
            edge->setGeometry(0, H - 14, 14, 14);
            break;
        }
        // The handles overlap the title bar and the body, and must lie above them to receive the
        // mouse.
        edge->raise();
    }
}

void WindowFrame::paintEvent(QPaintEvent*) {
    if (!_window)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& theme = this->theme();
    const bool fixed = _window->maximized || _window->dock != WindowDock::none;
    // A dynamic property set from outside the frame; while unset it reads as false.
    const bool active = property("active").toBool();
    const double radius = fixed ? 0 : 10;
    QColor outline = theme.neutrals.border;
    double outlineWidth = 1;
    QColor barColor = theme.neutrals.surface;
    // Pinned is tested first, so a pinned window keeps its own colours even while active.
    if (_window->pinned) {
        outline = theme.info.foreground;
        outlineWidth = 2;
        barColor = theme.info.background;
    } else if (active) {
        outline = theme.action();
        barColor = theme.isDark() ? theme.palette.darkSoft : theme.palette.soft;
    }
    // Half a pixel inwards puts the centre of a 1 wide pen on a pixel centre, which keeps the
    // outline sharp and inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, theme.neutrals.surface);
    painter.save();
    // The clip keeps the square bar fill within the rounded corners. It is lifted again before the
    // outline is drawn, or it would cut off the pen's outer half.
    painter.setClipPath(shape);
    const QRect bar = _bar->geometry().adjusted(-2, -2, 2, 0);
    painter.fillRect(bar, barColor);
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // bar: a bar at y 2 and 36 high ends at 37, and the divider takes row 38.
    painter.fillRect(QRect(0, _bar->geometry().bottom() + 1, width(), 1), theme.neutrals.border);
    painter.restore();
    painter.setPen(QPen(outline, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

// Recolours what depends on the theme alone, then leaves the pin and size icons, which also depend
// on the window, to apply(). That call schedules the repaint too.
void WindowFrame::restyle() {
    const TabroTheme& theme = this->theme();
    _back->setIcon(markIcon(Mark::back, theme.neutrals.icon));
    _minimize->setIcon(markIcon(Mark::minimize, theme.neutrals.icon));
    _close->setIcon(markIcon(Mark::close, theme.neutrals.icon));
    _title->setFont(tabroFont(14, 700));
    QPalette palette = _title->palette();
    palette.setColor(QPalette::WindowText, theme.neutrals.text);
    _title->setPalette(palette);
    apply();
}

void WindowFrame::retranslate() {
    // The pin's and the size button's tips follow the window's state.
    apply();
}

#include "moc_window_frame.cpp"
