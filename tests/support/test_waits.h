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
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

inline constexpr int kTabroTestWaitMs = 30000;

inline bool tabroEagerWaits() {
    static const bool eager = qEnvironmentVariableIsSet("TABRO_EAGER_WAITS");
    return eager;
}

// One step of a QTRY wait; gives how long the wait has lasted by the count it keeps.
inline int tabroTryStep(int step, int waited, const QElapsedTimer& since) {
    if (!tabroEagerWaits()) {
        QTest::qWait(step);
        return waited + step;
    }
    // One pass, woken after the step when nothing else comes.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(step);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
