#pragma once
// The test's own clock for a screen's timers: the test gives a timer a pause that never passes by
// itself and says when it has passed, so what a test sees never depends on how fast the machine
// runs. "Nothing sent yet" is then read once every answer is in and the queued work has run.

#include <QTimer>

// A pause no test run reaches.
inline constexpr int kTabroNeverMs = 24 * 3600 * 1000;

// The pause of an armed timer passes now: it fires as the event loop would fire it (a single-shot
// timer stops first, a repeating one runs on). False, and nothing fires, when it is not armed.
[[nodiscard]] inline bool pausePasses(QTimer* timer) {
    if (!timer || !timer->isActive())
        return false;
    if (timer->isSingleShot())
        timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
