#pragma once
// A one-shot timer the updater arms for its re-checks and its launch watchdog; tests give
// their own so that nothing waits for real.

#include <QString>

#include <functional>
#include <memory>

class TabroUpdateTimer {
public:
    virtual ~TabroUpdateTimer() = default;
    // Replaces any earlier arming.
    virtual void arm(int ms, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
};

// Makes the updater's timers; the name says which ("check" or "launchWatchdog").
using TabroUpdateTimerFactory = std::function<std::unique_ptr<TabroUpdateTimer>(const QString& name)>;

// Timers on the event loop.
std::unique_ptr<TabroUpdateTimer> tabroEventLoopTimer(const QString& name);
