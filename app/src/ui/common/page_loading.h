#pragma once
// The view a page shows while its data is missing. While it is on screen it takes over the
// failures of its page's guarded actions: it shows the failure with a retry, and every
// guarded caller waits until a retry of its action succeeds or the page goes away.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class LoadFailed;
class QStackedLayout;

// A result that is given later, once, to the one coroutine that awaits it. Copies share the
// result (the awaiting side may hold a copy of its own).
template <typename T> class PageCompleter {
public:
    void complete(std::optional<T> value) const {
        if (_state->done)
            return;
        _state->done = true;
        _state->value = std::move(value);
        if (auto waiter = std::exchange(_state->waiter, {}))
            waiter.resume();
    }
    bool done() const { return _state->done; }

    bool await_ready() const noexcept { return _state->done; }
    void await_suspend(std::coroutine_handle<> waiter) const noexcept { _state->waiter = waiter; }
    std::optional<T> await_resume() const { return std::move(_state->value); }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

class PageLoading : public TabroControl {
    Q_OBJECT
public:
    // owner: the page this view belongs to; loadingView: what shows while waiting (a centred
    // progress circle when none).
    explicit PageLoading(QWidget* owner, QWidget* loadingView = nullptr, QWidget* parent = nullptr);
    ~PageLoading() override;

    // The first view on screen, in the order they appeared, that takes the failures of the
    // context's guarded actions; none when there is none.
    static PageLoading* takingFailuresOf(const QWidget* context);
    bool ownedBy(const QWidget* context) const;

    std::exception_ptr error() const { return _error; }
    // How many failed actions wait for the retry.
    int waiting() const { return int(_failed.size()); }
    // What the retry button does: repeats the failed actions in order.
    void retry();

    // Hands a failed action to the view; what is awaited gives the action's result once a retry
    // succeeded, or none when the view went away first.
    template <typename T, typename Make> PageCompleter<T> wait(std::exception_ptr failure, Make action);

private:
    struct Failed {
        quint64 id;
        std::function<QCoro::Task<void>()> retry;
        std::function<void()> cancel;
    };
    void add(std::exception_ptr failure, std::function<QCoro::Task<void>()> retry,
             std::function<void()> cancel);
    void remove(quint64 id);
    void setError(std::exception_ptr error);

    QPointer<QWidget> _owner;
    QStackedLayout* _stack;
    QWidget* _loadingView;
    LoadFailed* _failedView = nullptr;
    std::exception_ptr _error;
    std::vector<Failed> _failed;
    quint64 _nextId = 0;
    TabroScreenCalls _calls;
};

namespace page_frame_detail {
// One retry of a failed action: the one who waits gets its result, whatever became of the view.
template <typename T, typename Make> QCoro::Task<void> retryOnce(Make action, PageCompleter<T> pending) {
    auto again = action();
    if constexpr (std::is_void_v<typename decltype(again)::value_type>) {
        co_await std::move(again);
        pending.complete(T{});
    } else {
        T value = co_await std::move(again);
        pending.complete(std::move(value));
    }
}
} // namespace page_frame_detail

template <typename T, typename Make>
PageCompleter<T> PageLoading::wait(std::exception_ptr failure, Make action) {
    const PageCompleter<T> pending;
    add(
        failure, [action, pending] { return page_frame_detail::retryOnce<T>(action, pending); },
        [pending] { pending.complete(std::nullopt); });
    return pending;
}
