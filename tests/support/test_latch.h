#pragma once
// A door that a test opens by hand: coroutines waiting at it go on at once, in the order they
// came, inside open(). Lets a test decide in which order overlapping calls answer.

#include <QCoro/QCoroTask>

#include <coroutine>
#include <vector>

class TestLatch {
public:
    void open() {
        const auto ready = std::move(_waiting);
        _waiting.clear();
        for (const auto handle : ready)
            handle.resume();
    }
    bool waiting() const { return !_waiting.empty(); }

    struct Awaiter {
        TestLatch* latch;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { latch->_waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };

private:
    std::vector<std::coroutine_handle<>> _waiting;
};

// Waits at the latch until it opens.
inline QCoro::Task<void> through(TestLatch* latch) {
    TestLatch::Awaiter door{latch};
    co_await door;
}
