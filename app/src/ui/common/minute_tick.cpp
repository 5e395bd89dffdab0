/*
 * Runs one single-shot timer that is armed again after each tick, so every wait is measured afresh
 * from the clock and small delays don't add up.
 */
#include "ui/common/minute_tick.h"

#include "ui/common/branch_clock.h"

#include <QCoreApplication>
#include <QPointer>

MinuteTick& MinuteTick::instance() {
    static QPointer<MinuteTick> one;
    // The application object owns the ticker; once it is destroyed the QPointer reads null and the
    // next call makes a new one.
    if (!one)
        one = new MinuteTick(QCoreApplication::instance());
    return *one;
}

QDateTime MinuteTick::now() {
    return BranchClock::menuNow()();
}

void MinuteTick::follow(QObject* screen, std::function<void()> rerender) {
    connect(&instance(), &MinuteTick::ticked, screen, std::move(rerender));
}

MinuteTick::MinuteTick(QObject* parent) : QObject(parent) {
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::CoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &MinuteTick::tick);
    _arm();
}

void MinuteTick::tick() {
    Q_EMIT ticked();
    _arm();
}

void MinuteTick::_arm() {
    // A little past the turn, so that the texts read the new minute.
    const qint64 intoMinute = (now().toMSecsSinceEpoch() % 60'000 + 60'000) % 60'000;
    // At 20.000 s into a minute, intoMinute is 20'000 and the wait 40'050 ms.
    _timer.start(int(60'000 - intoMinute + 50));
}

#include "moc_minute_tick.cpp"
