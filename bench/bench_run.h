#pragma once
// What the benchmarks of the program's own code share: running a task to its end on the event
// loop, and timing.

#include "async/shared_task.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <vector>

template <typename T> T run(QCoro::Task<T>&& task) {
    const TabroSharedTask<T> shared(std::move(task));
    while (!shared.isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return shared.result();
}

inline double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
