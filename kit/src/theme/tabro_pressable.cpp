#include "theme/tabro_pressable.h"

#include "theme/tabro_theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

// Drawn above the content: the hover wash and the focus ring.
class TabroPressable::Overlay : public QWidget {
public:
    explicit Overlay(TabroPressable* owner) : QWidget(owner), _owner(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!_owner->enabledForTaps() || (!_owner->hovered() && !_owner->focused()))
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor onSurface = TabroTheme::of(this).neutrals.text;
        const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (_owner->hovered()) {
            QColor wash = onSurface;
            wash.setAlphaF(0.05);
            p.setPen(Qt::NoPen);
            p.setBrush(wash);
            p.drawRoundedRect(area, _owner->_radius, _owner->_radius);
        }
        if (_owner->focused()) {
            p.setPen(QPen(onSurface, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(area, _owner->_radius, _owner->_radius);
        }
    }

private:
    TabroPressable* _owner;
};

TabroPressable::TabroPressable(QWidget* child, std::function<void()> onTap, int radius, QWidget* parent)
    : QWidget(parent), _onTap(std::move(onTap)), _radius(radius), _scale(new TabroPressScale(this)),
      _overlay(new Overlay(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
    setAttribute(Qt::WA_Hover);
    connect(_scale, &TabroPressScale::scaleChanged, this, [this] { update(); });
    applyEnabled();
    _overlay->raise();
}

void TabroPressable::setOnTap(std::function<void()> onTap) {
    _onTap = std::move(onTap);
    applyEnabled();
}

void TabroPressable::applyEnabled() {
    const bool on = enabledForTaps();
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    if (!on) {
        setPressed(false);
        if (hasFocus())
            clearFocus();
    }
    _overlay->update();
}

void TabroPressable::setPressed(bool pressed) {
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    _scale->setPressed(pressed);
    update();
}

void TabroPressable::mousePressEvent(QMouseEvent* event) {
    if (enabledForTaps() && event->button() == Qt::LeftButton)
        setPressed(true);
    QWidget::mousePressEvent(event);
}

void TabroPressable::mouseReleaseEvent(QMouseEvent* event) {
    const bool tap = _pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    setPressed(false);
    if (tap && _onTap) {
        const auto onTap = _onTap;  // the callback may replace this control's callback
        onTap();
    }
}

void TabroPressable::keyPressEvent(QKeyEvent* event) {
    const bool activate = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (activate && _onTap) {
        const auto onTap = _onTap;
        onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabroPressable::enterEvent(QEnterEvent* event) {
    if (!_hovered && isVisible()) {
        _hovered = true;
        _overlay->update();
    }
    QWidget::enterEvent(event);
}

void TabroPressable::leaveEvent(QEvent* event) {
    if (_hovered) {
        _hovered = false;
        _overlay->update();
    }
    QWidget::leaveEvent(event);
}

void TabroPressable::focusInEvent(QFocusEvent* event) {
    if (!_focused) {
        _focused = true;
        _overlay->update();
    }
    QWidget::focusInEvent(event);
}

void TabroPressable::focusOutEvent(QFocusEvent* event) {
    if (_focused) {
        _focused = false;
        _overlay->update();
    }
    QWidget::focusOutEvent(event);
}

void TabroPressable::resizeEvent(QResizeEvent* event) {
    _overlay->setGeometry(rect());
    _overlay->raise();
    QWidget::resizeEvent(event);
}
