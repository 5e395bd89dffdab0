#pragma once
// A task that any number of callers can await, and at most one such task in flight.
// A QCoro::Task can be awaited once; a shared task keeps its result (or its failure)
// for every caller, also for those that come after it finished.

#include <QCoro/QCoroTask>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

template <typename T = void> class TabroSharedTask {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        void finish() {
            done = true;
            // Waiters may start new work that touches this state; resume from a copy.
            const auto ready = std::move(waiters);
            waiters.clear();
            for (const auto handle : ready)
                handle.resume();
        }
    };

public:
    // No task: not valid, awaiting it is an error.
    TabroSharedTask() = default;

    // Shares a task that is already running.
    explicit TabroSharedTask(QCoro::Task<T>&& task) : _state(std::make_shared<State>()) {
        drive(std::move(task), _state);
    }

    // Starts the work of a callable that makes a task. The callable is kept alive until the
    // work ends, so a lambda's captures stay valid across its waits.
    template <typename F> static TabroSharedTask start(F make) {
        TabroSharedTask shared;
        shared._state = std::make_shared<State>();
        driveCallable(std::move(make), shared._state);
        return shared;
    }

    bool isValid() const { return static_cast<bool>(_state); }
    bool isDone() const { return _state && _state->done; }
    bool failed() const { return _state && _state->done && _state->error; }

    // The result of finished work, or its failure raised again.
    T result() const {
        if (_state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
        T await_resume() const {
            if (state->error)
                std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>)
                return *state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    // A plain task over the shared one, for APIs that hand out QCoro::Task.
    QCoro::Task<T> wait() const {
        const TabroSharedTask self = *this;
        co_return co_await self;
    }

private:
    static QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->value.emplace();
            } else {
                state->value.emplace(co_await std::move(task));
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->finish();
    }

    template <typename F> static QCoro::Task<void> driveCallable(F make, std::shared_ptr<State> state) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await make();
                state->value.emplace();
            } else {
                state->value.emplace(co_await make());
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->finish();
    }

    std::shared_ptr<State> _state;
};

// At most one run of the work in flight: while one runs, every caller joins it; once it has
// ended (success or failure), the next caller starts a new one.
template <typename T = void> class TabroSingleFlight {
public:
    template <typename F> TabroSharedTask<T> run(F make) {
        if (running())
            return _current;
        TabroSharedTask<T> started = TabroSharedTask<T>::start(std::move(make));
        _current = started;
        return started;
    }

    bool running() const { return _current.isValid() && !_current.isDone(); }
    // The work in flight; not valid when none runs.
    TabroSharedTask<T> current() const { return running() ? _current : TabroSharedTask<T>(); }

private:
    TabroSharedTask<T> _current;
};
