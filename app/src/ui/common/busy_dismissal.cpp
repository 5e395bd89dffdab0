/*
 * Decides for a dialog's event filter whether to swallow an event, from its arguments alone and
 * without keeping state.
 */
#include "ui/common/busy_dismissal.h"

#include <QKeyEvent>

bool holdsDismissal(bool busy, const QObject* route, const QObject* watched, const QEvent* event) {
    if (!busy || watched != route)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    return event->type() == QEvent::MouseButtonPress;
}
