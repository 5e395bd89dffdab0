/*
 * Makes a wrapped child, or a control that paints its own surface, respond to mouse and keyboard
 * taps, with a hover tint, a focus ring and press feedback. The callback given to setOnTap()
 * decides whether the control is enabled and can take focus. Mouse and key events both end in
 * tap(), while _press holds the pressed state and asks for a repaint as its scale changes. Without
 * a child the tint is painted over the surface; with one, an Overlay above the child paints it, so
 * hover and focus changes update both widgets.
 */
#include "theme/tabro_pressable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
// Reports a button whose extra states come from the widget's properties. A property that was never
// set is invalid and adds nothing, while one set to false still counts: "expanded" set to false
// gives expandable and collapsed.
class ButtonNode : public QAccessibleWidget {
public:
    explicit ButtonNode(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* w = widget();
        s.disabled = !w->isEnabled();
        s.focusable = w->isEnabled();
        if (w->property("selected").isValid()) {
            s.selectable = true;
            s.selected = w->property("selected").toBool();
        }
        if (w->property("toggled").isValid()) {
            s.checkable = true;
            s.checked = w->property("toggled").toBool();
        }
        // Some but not all: a check box of many choices.
        if (w->property("mixed").toBool()) {
            s.checkable = true;
            s.checkStateMixed = true;
        }
        if (w->property("expanded").isValid()) {
            s.expandable = true;
            s.expanded = w->property("expanded").toBool();
            s.collapsed = !s.expanded;
        }
        return s;
    }
    // The button is a single node, so widgets inside it are not offered separately; child() has to
    // agree with this count.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// Qt asks this for objects of all kinds; nullptr leaves the object to the other factories or Qt's
// default node.
QAccessibleInterface* buttonNodes(const QString&, QObject* object) {
    auto* area = qobject_cast<TabroPressable*>(object);
    if (area && area->node() == TabroPressable::Node::button)
        return new ButtonNode(area);
    return nullptr;
}
} // namespace

// Drawn above a wrapped child: the hover tint and the focus ring.
class TabroPressable::Overlay : public QWidget {
public:
    explicit Overlay(TabroPressable* owner) : QWidget(owner), _owner(owner) {
        // The overlay covers the whole control, so without this it would take the clicks meant for
        // what lies below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        _owner->paintOverlay(p);
    }

private:
    TabroPressable* _owner;
};

TabroPressable::TabroPressable(QWidget* child, std::function<void()> onTap, int radius, QWidget* parent)
    : TabroPressable(parent, radius, Node::widget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
    // Kept out of the layout, so resizeEvent() has to size it.
    _overlay = new Overlay(this);
    _overlay->raise();
    setOnTap(std::move(onTap));
}

TabroPressable::TabroPressable(QWidget* parent, double radius, Node node)
    : TabroControl(parent), _radius(radius), _node(node), _press(new TabroPressScale(this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(buttonNodes);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    connect(_press, &TabroPressScale::scaleChanged, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_Hover);
    // Starts disabled and without focus until a callback is set.
    setOnTap(nullptr);
}

void TabroPressable::setOnTap(std::function<void()> onTap) {
    _onTap = std::move(onTap);
    const bool on = bool(_onTap);
    setEnabled(on);
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // A disabled widget receives no mouse release, so a press or hover under way is ended here and
    // does not linger.
    if (!on) {
        _hovered = false;
        _press->setPressed(false);
    }
    update();
    if (_overlay)
        _overlay->update();
}

void TabroPressable::setRadius(double radius) {
    _radius = radius;
    update();
}

void TabroPressable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintSurface(p);
    if (!_overlay)
        paintOverlay(p);
}

void TabroPressable::paintOverlay(QPainter& p) {
    if (!hasTap() || (!_hovered && !hasFocus()))
        return;
    paintTint(p, QRectF(rect()), _radius, theme(), _hovered, hasFocus());
}

void TabroPressable::paintTint(QPainter& p, const QRectF& area, double radius, const TabroTheme& t, bool hovered,
                               bool focused) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The ring's pen is 2 wide and centred on its path, so it reaches 1 beyond it. In a 100 by 40
    // area the path is 98 by 38 and the ring's outer edge meets the area's edge without being cut
    // off.
    const QRectF r = area.adjusted(1, 1, -1, -1);
    if (hovered) {
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        p.fillPath(path, tabroAlpha(t.neutrals.text, 0.05));
    }
    if (focused) {
        p.setPen(QPen(t.neutrals.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, radius, radius);
    }
    p.restore();
}

void TabroPressable::enterEvent(QEnterEvent* event) {
    _hovered = hasTap();
    update();
    if (_overlay)
        _overlay->update();
    TabroControl::enterEvent(event);
}

void TabroPressable::leaveEvent(QEvent* event) {
    _hovered = false;
    _press->setPressed(false);
    update();
    if (_overlay)
        _overlay->update();
    TabroControl::leaveEvent(event);
}

void TabroPressable::mousePressEvent(QMouseEvent* event) {
    if (hasTap() && event->button() == Qt::LeftButton) {
        _press->setPressed(true);
        event->accept();
        return;
    }
    TabroControl::mousePressEvent(event);
}

void TabroPressable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && _press->pressed()) {
        // Cleared before tap(), since the callback may delete this control; afterwards only the
        // event is touched.
        _press->setPressed(false);
        // Qt keeps sending mouse events to the pressed widget while the button is held, so the
        // release can fall outside; that cancels the tap.
        if (rect().contains(event->position().toPoint()))
            tap();
        event->accept();
        return;
    }
    TabroControl::mouseReleaseEvent(event);
}

void TabroPressable::keyPressEvent(QKeyEvent* event) {
    const int k = event->key();
    // Holding the key down taps once, as repeats are passed to the base class. Key taps run at
    // once on the press and do not use the press scale.
    if (hasTap() && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        tap();
        event->accept();
        return;
    }
    TabroControl::keyPressEvent(event);
}

void TabroPressable::focusInEvent(QFocusEvent* event) {
    update();
    if (_overlay)
        _overlay->update();
    TabroControl::focusInEvent(event);
}

void TabroPressable::focusOutEvent(QFocusEvent* event) {
    update();
    if (_overlay)
        _overlay->update();
    TabroControl::focusOutEvent(event);
}

void TabroPressable::resizeEvent(QResizeEvent* event) {
    if (_overlay) {
        _overlay->setGeometry(rect());
        // Raised again so that it also covers children added since the last resize.
        _overlay->raise();
    }
    TabroControl::resizeEvent(event);
}

void TabroPressable::tap() {
    if (auto onTap = _onTap) // a copy: the callback may hand this control new parameters, or delete it
        onTap();
}

#include "moc_tabro_pressable.cpp"
