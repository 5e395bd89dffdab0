#pragma once
// Press, hover and keyboard-focus feedback around a kit control's content. Enabled exactly when
// it has a tap callback; without one it takes no taps, no focus and keeps the default cursor.

#include "theme/motion.h"

#include <QWidget>

#include <functional>

class TabroPressable : public QWidget {
    Q_OBJECT
public:
    TabroPressable(QWidget* child, std::function<void()> onTap, int radius = 12, QWidget* parent = nullptr);

    void setOnTap(std::function<void()> onTap);
    bool enabledForTaps() const { return bool(_onTap); }
    bool pressed() const { return _pressed; }
    bool hovered() const { return _hovered; }
    bool focused() const { return _focused; }
    // The content's scale while pressed (0.98) for controls that paint themselves.
    double pressScale() const { return _scale->scale(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPressed(bool pressed);
    void applyEnabled();

    class Overlay;
    std::function<void()> _onTap;
    int _radius;
    bool _pressed = false;
    bool _hovered = false;
    bool _focused = false;
    TabroPressScale* _scale;
    Overlay* _overlay;
};
