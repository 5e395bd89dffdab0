#pragma once
// Runs the event loop until a task has ended and gives its result or raises its failure.
// (QCoro::waitFor never returns when the task fails.)

#include "test_waits.h"
#include "async/shared_task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <stdexcept>

template <typename T> T awaitTask(QCoro::Task<T>&& task, int timeoutMs = kTabroTestWaitMs) {
    const TabroSharedTask<T> shared(std::move(task));
    QDeadlineTimer deadline(timeoutMs);
    while (!shared.isDone()) {
        if (deadline.hasExpired())
            throw std::runtime_error("awaitTask: the task did not end in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return shared.result();
}
