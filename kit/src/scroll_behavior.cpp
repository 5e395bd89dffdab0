/*
 * Watches events application-wide and acts on two kinds. A Polish event on a scroll area attaches
 * the kit's scrollbars and is passed on. A Wheel event on a scroll area's viewport may become
 * sideways movement, and is consumed only if the horizontal bar really moved.
 */
#include "scroll_behavior.h"

#include "scrollbar_theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

void TabroScrollBehavior::install() {
    static TabroScrollBehavior* behavior = nullptr;
    // Without an application object nothing is created, so a later call can still install; once
    // installed, further calls do nothing.
    if (behavior || !qApp)
        return;
    behavior = new TabroScrollBehavior;
    behavior->setParent(qApp);
    qApp->installEventFilter(behavior);
}

bool TabroScrollBehavior::wheelScrollsAcross(QAbstractScrollArea* area, QPoint angleDelta, QPoint pixelDelta) {
    if (!area)
        return false;
    const QPoint delta = pixelDelta.isNull() ? angleDelta : pixelDelta;
    if (delta.y() == 0 || delta.x() != 0)
        return false;
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    // Only a strip that scrolls sideways and not down.
    if (across->maximum() <= across->minimum() || down->maximum() > down->minimum())
        return false;
    // A wheel notch is 120 units: with an angle of -120, a single step of 20 and 3 lines, step is
    // -60, and subtracting it moves the value 60 forward. Multiplying before dividing keeps
    // partial notches from being rounded to zero too early.
    const int step = pixelDelta.isNull()
                         ? angleDelta.y() * across->singleStep() * QApplication::wheelScrollLines() / 120
                         : pixelDelta.y();
    const int target = std::clamp(across->value() - step, across->minimum(), across->maximum());
    if (target == across->value())
        return false;
    across->setValue(target);
    return true;
}

bool TabroScrollBehavior::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) {
        // Every scroll area gets the kit's thin, fading bars instead of the platform's.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(watched))
            TabroScrollbar::attach(area);
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The viewport receives the wheel; its scroll area is the parent.
    auto* area = widget ? qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) : nullptr;
    if (!area || area->viewport() != widget)
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    return wheelScrollsAcross(area, wheel->angleDelta(), wheel->pixelDelta());
}

#include "moc_scroll_behavior.cpp"
