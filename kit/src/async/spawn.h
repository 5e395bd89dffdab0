#pragma once
// Work that runs on without being awaited: the task is kept alive until it ends, and a
// failure is logged instead of escaping into the event loop or vanishing.

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

// How a step ends a flow whose owner is gone or which a newer flow of its key overtook
// (screen_calls.h, owner_watch.h). It is no std::exception, so that the flow's own handlers of
// failures pass it by, and no failure of spawned work either: the work was no longer wanted.
class TabroFlowEnded {};

// What a failure says, for the log: the what() of a std::exception, else nothing.
QString tabroFailureText(std::exception_ptr error);

namespace tabro_async_detail {
void logFailure(const QString& what, std::exception_ptr error);

template <typename T> QCoro::Task<void> guarded(QCoro::Task<T> task, QString what) {
    try {
        co_await std::move(task);
    } catch (const TabroFlowEnded&) {
    } catch (...) {
        logFailure(what, std::current_exception());
    }
}

template <typename F> QCoro::Task<void> guardedCallable(F make, QString what) {
    try {
        co_await make();
    } catch (const TabroFlowEnded&) {
    } catch (...) {
        logFailure(what, std::current_exception());
    }
}
} // namespace tabro_async_detail

// Runs a task that is already started on to its end.
template <typename T> void spawn(QCoro::Task<T>&& task, const QString& what = {}) {
    tabro_async_detail::guarded(std::move(task), what);
}

// Starts the task a callable makes; the callable (and its captures) lives until the end.
template <typename F>
requires std::is_invocable_v<F&>
void spawn(F make, const QString& what = {}) {
    tabro_async_detail::guardedCallable(std::move(make), what);
}

// How many spawned tasks failed so far in this process (for tests).
int spawnFailures();
