#pragma once
// Awaiting a network reply's end, a timer's timeout and a pause. QCoro keeps these three in its
// shared libraries, which the program would otherwise load at start for them alone; its task
// and signal awaiting are header-only and stay.

#include <QCoro/QCoroTask>

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>

// Ready at once when there is no reply or it has already finished; otherwise resumes once, when
// it finishes. Gives the reply, or null when it is gone by then.
class ReplyFinishedAwaiter {
public:
    explicit ReplyFinishedAwaiter(QNetworkReply* reply) : _reply(reply) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiting);
    QNetworkReply* await_resume() const noexcept { return _reply.data(); }

private:
    QPointer<QNetworkReply> _reply;
};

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

inline ReplyFinishedAwaiter replyFinished(QNetworkReply* reply) {
    return ReplyFinishedAwaiter(reply);
}

inline TimerTimeoutAwaiter timerTimeout(QTimer* timer) {
    return TimerTimeoutAwaiter(timer);
}

// Resumes after the time, from the event loop: even a zero time goes on only on a later turn.
QCoro::Task<void> sleepFor(std::chrono::milliseconds time);
