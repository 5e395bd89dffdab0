#pragma once
// Work that would hold the window up (a check over many thousand points) runs on the program's
// own thread pool; the awaiting coroutine goes on on its own thread, from the event loop, with
// the work's result. The work takes its inputs by value, touches no widget and must not throw.

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

// Not Qt's global pool, which Qt's own painting uses: our work never waits behind it, nor it
// behind ours.
QThreadPool& tabroWorkPool();

template <typename Value> QCoro::Task<Value> tabroOffThread(std::function<Value()> work) {
    // Shared with the pool's thread: the awaiting side may be gone by the time the work ends.
    auto promise = std::make_shared<QPromise<Value>>();
    QFuture<Value> done = promise->future();
    promise->start();
    tabroWorkPool().start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
    co_return co_await done;
}
