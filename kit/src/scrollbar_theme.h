#pragma once
// The kit's thin scrollbars: no track, a rounded thumb in the muted colour at half opacity.

#include "theme/tabro_theme.h"

#include <QString>

// Thickness of the thumb: 3 on touch platforms, else 4.
int tabroScrollbarThickness();
// The thumb colour: the neutral muted colour at 50 % opacity.
QColor tabroScrollbarColor(const TabroTheme& theme);

#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QScrollBar;
class QTimer;
class QVariantAnimation;

// The kit's scrollbar over one axis of a scroll area: a thin thumb shown only while scrolling,
// fading out 700 ms after scrolling stops (over 300 ms); no track, never dragged.
class TabroScrollbar : public QWidget {
    Q_OBJECT
public:
    TabroScrollbar(QAbstractScrollArea* area, Qt::Orientation orientation);
    // Puts the kit's bars on both axes of an area and hides the area's own.
    static void attach(QAbstractScrollArea* area);

    static constexpr int fadeDelayMs = 700;
    static constexpr int fadeMs = 300;
    static constexpr int minThumb = 24;

    double thumbOpacity() const { return _opacity; }
    QRectF thumbRect() const;
    // For tests: shorter delays, so no test has to sleep through the real ones.
    void setTimings(int delayMs, int fadeMs);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrolled();
    void place();

    QAbstractScrollArea* _area;
    QPointer<QWidget> _viewport;
    QScrollBar* _bar;
    Qt::Orientation _orientation;
    QTimer* _delay;
    QVariantAnimation* _fade;
    double _opacity = 0;
};
