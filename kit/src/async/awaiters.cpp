/*
 * Resumes a coroutine from a QTimer's timeout, and builds a pause on that.
 */
#include "async/awaiters.h"

bool TimerTimeoutAwaiter::await_ready() const noexcept {
    return !_timer || !_timer->isActive();
}

void TimerTimeoutAwaiter::await_suspend(std::coroutine_handle<> waiting) {
    QObject::connect(_timer.data(), &QTimer::timeout, _timer.data(), [waiting] { waiting.resume(); },
                     Qt::SingleShotConnection);
}

QCoro::Task<void> sleepFor(std::chrono::milliseconds time) {
    // Lives in the coroutine's frame, so it stays alive through the wait below.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(time);
    co_await timerTimeout(&timer);
}

QCoro::Task<void> doneTask() {
    co_return;
}
