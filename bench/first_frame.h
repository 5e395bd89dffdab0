#pragma once
// Leaves the event loop on the turn after a window's first expose, the way the program
// does under OVELKA_EXIT_AFTER_FIRST_FRAME, so that the reference programs are measured alike.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

class QuitAfterFirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }
};
