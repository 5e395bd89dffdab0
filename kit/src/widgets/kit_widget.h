#pragma once
// Text scale, fonts at fractional sizes (label fitting works below whole pixels) and the
// tappable area of the workspace, table, chart and screen-part controls.

#include "theme/tabro_theme.h"
#include "widgets/kit_control.h"

#include <QFont>
#include <QWidget>

#include <functional>

class TabroPressScale;

// The text scale of a widget: the "tabroTextScale" property of the nearest ancestor that sets
// it, else of the application, else 1.
double tabroTextScale(const QWidget* widget);
void tabroSetTextScale(QWidget* widget, double scale);

// The text colour of a plain child widget (a label). The application's style sheet sets the
// colour of every widget, so a palette alone would not show.
void tabroSetTextColor(QWidget* widget, const QColor& color);

// Inter at any pixel size (fractions kept), with the kit's tracking.
QFont tabroKitFont(double pixelSize, int weight = 400);


// A pressable area: enabled exactly when it has a tap callback; Enter and Space activate it,
// the cursor is a hand, hover tints with the text colour at 5 %, focus draws a 2 px outline
// in the given radius, and a press scales the content through TabroPressScale.
class TabroTapArea : public TabroControl {
    Q_OBJECT
public:
    explicit TabroTapArea(QWidget* parent = nullptr);
    void setOnTap(std::function<void()> onTap);
    bool hasTap() const { return bool(_onTap); }
    void setRadius(double radius) { _radius = radius; update(); }
    bool hovered() const { return _hovered; }
    bool pressed() const { return _pressed; }
    double pressScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the hover tint and the focus ring over what the subclass painted.
    void paintOverlay(class QPainter& painter);
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void activate();
    std::function<void()> _onTap;
    double _radius = 12;
    bool _hovered = false;
    bool _pressed = false;
    TabroPressScale* _scale;
};
