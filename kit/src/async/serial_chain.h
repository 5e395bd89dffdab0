#pragma once
// Steps that run one after another in the order they were given, each when the one before
// it has ended, whether it succeeded or failed. A step starts even if nobody awaits it.

#include "async/shared_task.h"

#include <QCoro/QCoroTask>

#include <type_traits>
#include <utility>

class TabroSerialChain {
public:
    template <typename F> auto run(F step) -> QCoro::Task<typename std::invoke_result_t<F&>::value_type> {
        using T = typename std::invoke_result_t<F&>::value_type;
        const TabroSharedTask<void> previous = _tail;
        const TabroSharedTask<T> mine =
            TabroSharedTask<T>::start([previous, step = std::move(step)]() mutable -> QCoro::Task<T> {
                if (previous.isValid()) {
                    try {
                        co_await previous;
                    } catch (...) {
                        // The step before failed; its caller hears of it, this step runs anyway.
                    }
                }
                co_return co_await step();
            });
        _tail = TabroSharedTask<void>::start([mine]() -> QCoro::Task<void> {
            try {
                co_await mine;
            } catch (...) {
            }
        });
        return mine.wait();
    }

    // Done when every step given so far has ended.
    QCoro::Task<void> idle() const {
        const TabroSharedTask<void> tail = _tail;
        if (tail.isValid())
            co_await tail;
    }

    bool busy() const { return _tail.isValid() && !_tail.isDone(); }

private:
    TabroSharedTask<void> _tail;
};
