#pragma once
// Awaiting a timer's timeout and a pause. QCoro keeps these in its shared libraries, which the
// program would otherwise load at start for them alone; its task and signal awaiting are
// header-only and stay.

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <optional>

// Ready at once when there is no timer or it is not running; otherwise resumes once, at its next
// timeout. A timer deleted before it fires never resumes the waiter.
class TimerTimeoutAwaiter {
public:
    explicit TimerTimeoutAwaiter(QTimer* timer) : _timer(timer) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

private:
    QPointer<QTimer> _timer;
};

inline TimerTimeoutAwaiter timerTimeout(QTimer* timer) {
    return TimerTimeoutAwaiter(timer);
}

// Resumes after the time, from the event loop: even a zero time goes on only on a later turn.
QCoro::Task<void> sleepFor(std::chrono::milliseconds time);

// A task that is done already: for a callback that must give a task and has nothing to do.
QCoro::Task<void> doneTask();

// What a flow that gives a value gave, or `otherwise` when it ended without one (its screen went first).
template <typename Value> QCoro::Task<Value> valueOr(QCoro::Task<std::optional<Value>> given, Value otherwise) {
    std::optional<Value> value = co_await std::move(given);
    co_return value ? std::move(*value) : std::move(otherwise);
}
