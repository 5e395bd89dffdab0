/*
 * Turns application state changes into one returned() for each trip away: leaving the active state
 * sets a flag, and the next activation clears it and emits, so an activation with no departure
 * before it stays silent.
 */
#include "ui/common/app_foreground.h"

#include <QGuiApplication>

AppForeground& AppForeground::instance() {
    static AppForeground* notice = new AppForeground;
    return *notice;
}

AppForeground::AppForeground() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        setParent(app);
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) {
                _away = true;
                return;
            }
            if (std::exchange(_away, false))
                Q_EMIT returned();
        });
    }
}

void AppForeground::tellReturned() {
    Q_EMIT returned();
}

#include "moc_app_foreground.cpp"
