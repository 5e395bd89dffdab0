/*
 * Turns right clicks and long presses inside a wrapped widget into menu requests, and shows the
 * menu as a column of entry rows inside a route. openMenu picks a bottom sheet or a popup by the
 * window's width, builds a TabroMenuBody in a MenuScroll and gives the rows one shared onPick
 * callback. A pick only stores the item and pops the route; the stored item's action runs later,
 * from the route's closed signal. Row heights come from wrapped text, so measuring and painting
 * must keep to the same fonts and text width.
 */
#include "widgets/context_menu.h"

#include "i18n/tabro_strings.h"
#include "theme/tabro_style.h"
#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTapAndHoldGesture>
#include <QTextLayout>

#include <memory>

// ---- TabroMenuRegion -------------------------------------------------------------------------

TabroMenuRegion::TabroMenuRegion(QWidget* child, OnMenu onMenu, QWidget* parent) : QWidget(parent), _onMenu(std::move(onMenu)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The filter goes on the given child and its descendants, not on the region itself, so a
    // widget added straight to the region later is not watched.
    if (child) {
        layout->addWidget(child);
        watch(child);
    }
    // With the default flags a hold that starts over a child counts as well. It arrives in
    // event(), not in the event filter.
    grabGesture(Qt::TapAndHoldGesture);
    // It paints nothing: grown or shrunk with its child, only what it uncovers is painted.
    setAttribute(Qt::WA_StaticContents);
}

// Walks down the widget tree so that a click is seen even where a nested child accepts it. Layouts
// and other children that are not widgets are skipped. Watching an object twice does no harm: Qt
// keeps one entry per filter and moves it to the front.
void TabroMenuRegion::watch(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType())
            watch(child);
}

bool TabroMenuRegion::eventFilter(QObject* watched, QEvent* event) {
    // Widgets added after construction are watched from here on. The new child may still be inside
    // its constructor, so nothing is asked of it beyond being a widget.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType())
            watch(child);
    } else if (event->type() == QEvent::MouseButtonRelease && _onMenu) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release the child ignores travels on to its parents: it asks for the menu once.
        const bool seen = _lastEvent == event && _lastTimestamp == mouse->timestamp();
        if (mouse->button() == Qt::RightButton && !seen) {
            // Stored before the handler runs. The pointer is only compared, never read through;
            // the timestamp tells a later event that happens to reuse the same address from the
            // one already handled.
            _lastEvent = event;
            _lastTimestamp = mouse->timestamp();
            // The child keeps its own handling of the event.
            const QPoint at = mouse->globalPosition().toPoint();
            // A copy, so the handler may call setOnMenu without destroying the function that is
            // running.
            auto onMenu = _onMenu;
            onMenu(at);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TabroMenuRegion::event(QEvent* event) {
    if (event->type() == QEvent::Gesture && _onMenu) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        // A hold reports a start and then a finish; reacting to the start alone asks for the menu
        // once per hold.
        if (auto* hold = static_cast<QTapAndHoldGesture*>(gestures->gesture(Qt::TapAndHoldGesture));
            hold && hold->state() == Qt::GestureStarted) {
            auto onMenu = _onMenu;
            onMenu(hold->position().toPoint());
            return true;
        }
    }
    return QWidget::event(event);
}

// ---- Entry rows ------------------------------------------------------------------------------

TabroMenuPoint::TabroMenuPoint(TabroMenuItem item, std::function<void(const TabroMenuItem&)> onPick, bool tall, bool,
                               QWidget* parent)
    : TabroPressable(parent, 10, TabroPressable::Node::widget), _item(std::move(item)), _tall(tall) {
    setObjectName(_item.key.isEmpty() ? QStringLiteral("menu-") + _item.id : _item.key);
    setAccessibleName(_item.label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (_item.enabled()) {
        setOnTap([this, onPick] {
            if (onPick)
                onPick(_item);
        });
    } else {
        // An entry without an action, or with a disabled reason, gets no tap handler. Its row is
        // still drawn, in the faded ink and with the reason under the label.
        setOnTap(nullptr);
    }
}

QColor TabroMenuPoint::inkColor() const {
    const TabroTheme& t = theme();
    // Tested before danger, so a disabled dangerous entry is faded like the others and not red.
    if (!_item.enabled())
        return tabroAlpha(t.neutrals.muted, 0.75);
    return _item.danger ? t.problem.foreground : t.neutrals.text;
}

QString TabroMenuPoint::secondLine() const {
    // The reason wins over the note: an entry with both shows the reason alone. An empty reason
    // still disables the entry but leaves it without a second line.
    if (_item.disabledReason)
        return *_item.disabledReason;
    return _item.note.value_or(QString());
}

namespace {
// The 10000 is only a box tall enough not to limit the wrapping; the result is the height the text
// really takes. Empty text or no width gives 0.
int wrappedHeight(const QString& text, const QFont& font, int width) {
    if (text.isEmpty() || width <= 0)
        return 0;
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}
} // namespace

int TabroMenuPoint::heightForWidth(int width) const {
    const int textW = width - textLeft() - 10;
    const QString second = secondLine();
    int h = 7 + wrappedHeight(_item.label, tabroFont(14, 400), textW);
    if (!second.isEmpty())
        h += 2 + wrappedHeight(second, tabroFont(13, 400), textW);
    h += 7;
    return std::max(h, _tall ? 48 : 38);
}

QSize TabroMenuPoint::sizeHint() const { return {308, heightForWidth(308)}; }
QSize TabroMenuPoint::minimumSizeHint() const { return {120, _tall ? 48 : 38}; }

void TabroMenuPoint::paintSurface(QPainter& p) {
    const QColor ink = inkColor();
    const TabroTheme& t = theme();
    const int left = textLeft();
    const int textW = width() - left - 10;
    const QFont labelFont = tabroFont(14, 400);
    const int labelH = wrappedHeight(_item.label, labelFont, textW);
    const QString second = secondLine();
    const int secondH = second.isEmpty() ? 0 : wrappedHeight(second, tabroFont(13, 400), textW);
    const int block = labelH + (second.isEmpty() ? 0 : 2 + secondH);
    // Centres the text block in a row taller than it needs, with at least 7 above: a block of 19
    // in a row of 48 starts at 14.
    const int top = std::max(7, (height() - block) / 2);
    // Centred on the label's first line and not on the block, so the icon stays beside the first
    // words when the label wraps.
    const QRectF iconBox(10, top + (QFontMetrics(labelFont).height() - 18) / 2.0, 18, 18);
    // The glyph wins when an entry has both, and it takes the ink colour; a QIcon keeps its own
    // colours and shows being disabled through its mode.
    if (_item.glyph)
        _item.glyph.paint(p, iconBox, ink);
    else if (!_item.icon.isNull())
        _item.icon.paint(&p, iconBox.toRect(), Qt::AlignCenter, _item.enabled() ? QIcon::Normal : QIcon::Disabled);
    p.setFont(labelFont);
    p.setPen(ink);
    p.drawText(QRect(left, top, textW, labelH), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, _item.label);
    if (!second.isEmpty()) {
        p.setFont(tabroFont(13, 400));
        p.setPen(t.neutrals.muted);
        p.drawText(QRect(left, top + labelH + 2, textW, secondH), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, second);
    }
}

// ---- Menu body -------------------------------------------------------------------------------

TabroMenuBody::TabroMenuBody(const std::vector<TabroMenuItem>& items, std::function<void(const TabroMenuItem&)> onPick,
                             const QString& title, bool inSheet, QWidget* parent, bool tallEntries)
    : TabroControl(parent), _inSheet(inSheet) {
    setObjectName(QStringLiteral("contextMenu"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(inSheet ? 8 : 0, 0, inSheet ? 8 : 0, inSheet ? 16 : 0);
    outer->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    if (!title.isEmpty()) {
        _title = tabroMakeLabel(this, title);
        _title->setContentsMargins(10, 6, 10, 6);
        column->addWidget(_title);
    }
    for (const TabroMenuItem& item : items) {
        // Only the flag of a divider item is read. The line takes 4 + 1 + 4 = 9 px of height and
        // is kept in _dividers so that restyle can recolour it.
        if (item.divider) {
            column->addSpacing(4);
            auto* line = new QWidget(this);
            line->setFixedHeight(1);
            _dividers.push_back(line);
            column->addWidget(line);
            column->addSpacing(4);
        } else {
            // Rows are tall in a sheet and in a menu anchored to a control; in a popup at the
            // pointer they may be 38 high.
            column->addWidget(new TabroMenuPoint(item, onPick, inSheet || tallEntries, false, this));
        }
    }
    outer->addLayout(column);
    // Last, because it colours the title and the dividers made above.
    restyle();
}

void TabroMenuBody::restyle() {
    const TabroTheme& t = theme();
    if (_title)
        tabroStyleLabel(_title, 13, 600, t.neutrals.muted);
    for (QWidget* line : _dividers)
        tabroSetFill(line, t.neutrals.divider);
}

void TabroMenuBody::keyPressEvent(QKeyEvent* event) {
    // The key gets here when the focused row leaves it unhandled. It is accepted even if the focus
    // could not move, so the scroll area above does not scroll on it too.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        focusNextPrevChild(event->key() == Qt::Key_Down);
        event->accept();
        return;
    }
    TabroControl::keyPressEvent(event);
}

namespace {
// The scrolling holder of the body: it asks for the body's whole height and the page limits it.
class MenuScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea's own hint is capped at a modest size, which would make a long menu scroll while
    // there is still room.
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        QWidget* w = widget();
        if (!w)
            return 0;
        return w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    }
    // Lets the page squeeze the menu to any height; the body then scrolls.
    QSize minimumSizeHint() const override { return {0, 0}; }
};
} // namespace

namespace {
TabroRoute* openMenu(QWidget* context, const std::vector<TabroMenuItem>& items, const QPoint& globalPosition,
                     const QString& title, const std::optional<TabroMenuAnchor>& anchor) {
    if (items.empty() || !context)
        return nullptr;
    // Shared by the rows' callback and the closed handler below, so it outlives the rows. It stays
    // empty when the menu is dismissed without a pick.
    auto picked = std::make_shared<std::optional<TabroMenuItem>>();
    const bool sheet = context->window()->width() < 600;
    TabroRoute::Params params;
    params.barrierLabel = TabroStrings::of(context).close();
    if (sheet) {
        params.kind = TabroRoute::Kind::bottomSheet;
        params.maxHeightShare = 0.9;
        params.dragHandle = true;
        params.barrier = TabroTheme::of().scrim();
    } else {
        params.kind = TabroRoute::Kind::popup;
        params.durationMs = 90;
        params.barrier = QColor(0, 0, 0, 0);
        TabroOverlay* overlay = TabroOverlay::of(context);
        // The position is wanted in the overlay's coordinates. An overlay that is hidden and has
        // no width yet cannot map it, so the global point is used as it is.
        params.position = overlay->isVisible() || overlay->width() > 0 ? overlay->mapFromGlobal(globalPosition) : globalPosition;
        if (anchor)
            params.popupWidth = std::clamp(anchor->globalRect.width(), anchor->minWidth, anchor->maxWidth);
    }
    // Rows under a control are tall in the popup too, although the anchor's width counts only
    // there.
    const bool tall = anchor.has_value();
    TabroRoute* route = TabroRoute::open(context, params, [items, title, sheet, picked, tall](TabroRoute* route) {
        // Guards a pick that comes after the route is gone. The item is copied before the pop
        // because the reference points into a row of the menu being closed.
        QPointer<TabroRoute> page(route);
        auto onPick = [page, picked](const TabroMenuItem& item) {
            *picked = item;
            if (page)
                page->pop(QVariant());
        };
        auto* scroll = new MenuScroll;
        scroll->setObjectName(QStringLiteral("contextMenu.scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);  // focus goes to the entries
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        auto* body = new TabroMenuBody(items, onPick, title, sheet, nullptr, tall);
        scroll->setWidget(body);
        // Must follow setWidget, which switches the background fill on.
        body->setAutoFillBackground(false);  // the page's surface shows through
        return scroll;
    });
    // The route's own closed handler runs first: the action comes after the menu has gone.
    QObject::connect(route, &TabroRoute::closed, route, [picked](const QVariant&, bool) {
        // Empty after a dismissal, so nothing runs then.
        if (*picked && (*picked)->action) {
            auto action = (*picked)->action;
            action();
        }
    }, Qt::DirectConnection);
    return route;
}
} // namespace

TabroRoute* showTabroMenu(QWidget* context, const std::vector<TabroMenuItem>& items, const QPoint& globalPosition,
                          const QString& title) {
    return openMenu(context, items, globalPosition, title, std::nullopt);
}

TabroRoute* showTabroMenu(QWidget* context, const std::vector<TabroMenuItem>& items, const TabroMenuAnchor& anchor,
                          const QString& title) {
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A control at top 100
    // and 40 high has its bottom at 139, and with a gap of 4 the menu starts at 144.
    const QPoint below(anchor.globalRect.left(), anchor.globalRect.bottom() + 1 + anchor.gap);
    return openMenu(context, items, below, title, anchor);
}

#include "moc_context_menu.cpp"
