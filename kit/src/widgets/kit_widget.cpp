#include "widgets/kit_widget.h"

#include "theme/motion.h"
#include "theme/tabro_theme_data.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

double tabroTextScale(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property("tabroTextScale");
        if (v.isValid())
            return v.toDouble() > 0 ? v.toDouble() : 1.0;
    }
    const QVariant app = qApp ? qApp->property("tabroTextScale") : QVariant();
    return app.isValid() && app.toDouble() > 0 ? app.toDouble() : 1.0;
}

void tabroSetTextScale(QWidget* widget, double scale) { widget->setProperty("tabroTextScale", scale); }

void tabroSetTextColor(QWidget* widget, const QColor& color) {
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
}

QFont tabroKitFont(double pixelSize, int weight) {
    QFont f = tabroFont(std::max(1.0, pixelSize), weight);
    // Unhinted outlines: widths then follow the size, the same on every machine.
    f.setHintingPreference(QFont::PreferNoHinting);
    if (std::abs(pixelSize - std::round(pixelSize)) > 1e-9) {
        // Qt keeps pixel sizes whole; points carry the fraction (the kit lays out at 96 dpi).
        f.setPointSizeF(pixelSize * 72.0 / 96.0);
        f.setLetterSpacing(QFont::AbsoluteSpacing, interTracking(pixelSize));
    }
    return f;
}

namespace {
// Every tappable kit area is one button node: enabled only with an action, selected or
// toggled as its "selected" and "toggled" properties say; its inner parts are not announced.
class TapAreaAccessible : public QAccessibleWidget {
public:
    explicit TapAreaAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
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
        if (w->property("expanded").isValid()) {
            s.expandable = true;
            s.expanded = w->property("expanded").toBool();
            s.collapsed = !s.expanded;
        }
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* tapAreaFactory(const QString&, QObject* object) {
    if (auto* area = qobject_cast<TabroTapArea*>(object))
        return new TapAreaAccessible(area);
    return nullptr;
}
} // namespace

TabroTapArea::TabroTapArea(QWidget* parent) : TabroControl(parent), _scale(new TabroPressScale(this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(tapAreaFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    connect(_scale, &TabroPressScale::scaleChanged, this, qOverload<>(&QWidget::update));
    setAttribute(Qt::WA_Hover);
    setOnTap(nullptr);
}

void TabroTapArea::setOnTap(std::function<void()> onTap) {
    _onTap = std::move(onTap);
    const bool on = bool(_onTap);
    setEnabled(on);
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!on) {
        _hovered = _pressed = false;
        _scale->setPressed(false);
    }
    update();
}

double TabroTapArea::pressScale() const { return _scale->scale(); }

void TabroTapArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintOverlay(p);
}

void TabroTapArea::paintOverlay(QPainter& p) {
    if (!hasTap())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (_hovered) {
        QColor tint = theme().neutrals.text;
        tint.setAlphaF(0.05);
        QPainterPath path;
        path.addRoundedRect(r, _radius, _radius);
        p.fillPath(path, tint);
    }
    if (hasFocus()) {
        p.setPen(QPen(theme().neutrals.text, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, _radius, _radius);
    }
    p.restore();
}

void TabroTapArea::enterEvent(QEnterEvent* event) {
    _hovered = hasTap();
    update();
    TabroControl::enterEvent(event);
}

void TabroTapArea::leaveEvent(QEvent* event) {
    _hovered = false;
    _pressed = false;
    _scale->setPressed(false);
    update();
    TabroControl::leaveEvent(event);
}

void TabroTapArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && hasTap()) {
        _pressed = true;
        _scale->setPressed(true);
        event->accept();
        return;
    }
    TabroControl::mousePressEvent(event);
}

void TabroTapArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && _pressed) {
        _pressed = false;
        _scale->setPressed(false);
        if (rect().contains(event->position().toPoint()))
            activate();
        event->accept();
        return;
    }
    TabroControl::mouseReleaseEvent(event);
}

void TabroTapArea::keyPressEvent(QKeyEvent* event) {
    const int k = event->key();
    if (hasTap() && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
        activate();
        event->accept();
        return;
    }
    TabroControl::keyPressEvent(event);
}

void TabroTapArea::focusInEvent(QFocusEvent* event) {
    update();
    TabroControl::focusInEvent(event);
}

void TabroTapArea::focusOutEvent(QFocusEvent* event) {
    update();
    TabroControl::focusOutEvent(event);
}

void TabroTapArea::activate() {
    // The callback may rebuild or delete this area; copy it first.
    auto onTap = _onTap;
    if (onTap)
        onTap();
}
