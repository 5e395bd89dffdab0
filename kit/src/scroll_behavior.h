#pragma once
// The application's scroll behaviour: a vertical mouse wheel moves horizontal strips sideways,
// and every scroll area gets the kit's thin scrollbars, shown only while it scrolls.

#include <QObject>

class QAbstractScrollArea;

class TabroScrollBehavior : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application for the whole run.
    static void install();
    // Moves a horizontal strip by a vertical wheel step; false when the strip cannot move that
    // way (its end, a vertical area, a step with a horizontal part), so the page scrolls instead.
    static bool wheelScrollsAcross(QAbstractScrollArea* area, QPoint angleDelta, QPoint pixelDelta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
