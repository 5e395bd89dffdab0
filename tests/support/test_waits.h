#pragma once
// The waits of every test: the sanitizer builds run slowly on a machine busy with other builds,
// and Qt's five seconds are too short there. A wait that is met returns at once; only a failing
// one takes the longer time.
//
// With TABRO_EAGER_WAITS set in the environment, a QTRY check runs after every single pass of the
// event loop rather than every 50 ms. A test that checks, right after its wait, something the
// program queues after the condition it waited for (a widget shown on the next turn of the loop,
// a request sent after the answer it waited for) then fails every time, not only on a busy machine.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

inline constexpr int kTabroTestWaitMs = 30000;

inline bool tabroEagerWaits() {
    static const bool eager = qEnvironmentVariableIsSet("TABRO_EAGER_WAITS");
    return eager;
}

// One pass of the event loop that waits for the next event (an answer of the in-process fake
// server, a timer), woken after wakeMs when nothing comes. Qt's own waits sleep 10 ms between
// passes instead, and every hop of an exchange with the fake server, which runs on this thread,
// then waits out such a sleep.
inline void tabroPass(int wakeMs) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(qMax(0, wakeMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// QTest::qWaitFor without its sleeps: runs the event loop until the predicate holds, checking it
// after each pass; false when the time is up.
template <typename Predicate>
[[nodiscard]] bool tabroWaitFor(Predicate predicate, int timeoutMs = kTabroTestWaitMs) {
    if (predicate())
        return true;
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    do {
        tabroPass(int(qMin<qint64>(10, deadline.remainingTime())));
        if (predicate())
            return true;
    } while (!deadline.hasExpired());
    return predicate();
}

// One step of a QTRY wait; gives how long the wait has lasted by the count it keeps.
inline int tabroTryStep(int step, int waited, const QElapsedTimer& since) {
    if (!tabroEagerWaits()) {
        // The loop runs for the step, then the check: as QTest::qWait(step) but without sleeping.
        const QDeadlineTimer until(step, Qt::PreciseTimer);
        do
            tabroPass(int(until.remainingTime()));
        while (!until.hasExpired());
        return waited + step;
    }
    // One pass, woken after the step when nothing else comes.
    tabroPass(step);
    return int(since.elapsed());
}

#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                        \
    QElapsedTimer qt_test_since;                                                                        \
    qt_test_since.start();                                                                              \
    if (!(expr))                                                                                        \
        (void)tabroTryStep(0, 0, qt_test_since);                                                        \
    int qt_test_i = 0;                                                                                  \
    for (; qt_test_i < timeoutValue && !(QTest::runningTest() && QTest::currentTestFailed()) && !(expr); \
         qt_test_i = tabroTryStep(step, qt_test_i, qt_test_since)) {                                    \
    }

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kTabroTestWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kTabroTestWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kTabroTestWaitMs)
