#pragma once
// The one pressable base of the kit. Enabled exactly when it has a tap callback: then a click or
// Enter or Space runs it, the cursor is a hand, hovering tints the area with the text colour at
// 5 %, keyboard focus draws a 2 px outline in the given radius, and a press scales the content
// through TabroPressScale. Without a callback: no tap, no focus, the default cursor, no tint.
//
// It wraps a child, or is the base of a control that paints itself: such a control paints in
// paintSurface(), or overrides paintEvent() and ends it with paintOverlay().

#include "theme/motion.h"
#include "widgets/kit_control.h"

#include <functional>

class QPainter;

class TabroPressable : public TabroControl {
    Q_OBJECT
public:
    // How assistive technology sees the area: one button node, enabled only with a tap and with
    // its "selected", "toggled" and "expanded" properties, its inner parts not announced; or a
    // plain widget whose parts are announced as they are (rows and cards that hold other controls).
    enum class Node { button, widget };

    TabroPressable(QWidget* child, std::function<void()> onTap, int radius = 12, QWidget* parent = nullptr);
    explicit TabroPressable(QWidget* parent = nullptr, double radius = 12, Node node = Node::button);

    void setOnTap(std::function<void()> onTap);
    bool hasTap() const { return bool(_onTap); }
    bool hovered() const { return _hovered; }
    bool pressed() const { return _press->pressed(); }
    // The content's scale while pressed (0.98), for controls that paint themselves.
    double pressScale() const { return _press->scale(); }
    void setRadius(double radius);
    Node node() const { return _node; }
    // The hover tint and the focus ring over an area, for lists that paint their rows.
    static void paintTint(QPainter& painter, const QRectF& area, double radius, const TabroTheme& theme,
                          bool hovered, bool focused);

protected:
    virtual void paintSurface(QPainter&) {}
    void paintEvent(QPaintEvent* event) override;
    // The hover tint and the focus ring, over what the control painted.
    void paintOverlay(QPainter& painter);
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void tap();

    double _radius;

private:
    class Overlay;
    std::function<void()> _onTap;
    Node _node;
    bool _hovered = false;
    TabroPressScale* _press;
    Overlay* _overlay = nullptr; // above a wrapped child
};
