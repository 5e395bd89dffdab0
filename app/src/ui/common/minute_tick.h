#pragma once
// The program's clock ticking at every whole minute: a screen that shows times relative to now
// ("через 12 мин", "+4 мин") re-renders those texts on it, reading nothing and rebuilding only
// what now reads otherwise. "Now" is the one source of every branch clock, which tests set.
//
//     MinuteTick::follow(this, [this] { _retext(); });

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class MinuteTick : public QObject {
    Q_OBJECT
public:
    // The one of the program, made on first use.
    static MinuteTick& instance();
    // The program's now: what every branch clock reads.
    static QDateTime now();
    // Calls rerender at every tick for as long as screen lives.
    static void follow(QObject* screen, std::function<void()> rerender);

    // The minute turns now: ticked is sent, and the next tick is set for the next whole minute.
    // Tests move the clock, then call it.
    void tick();

Q_SIGNALS:
    void ticked();

private:
    explicit MinuteTick(QObject* parent);
    void _arm();
    QTimer _timer;
};
