/*
 * Implements the updater's one-shot timer on a QTimer, holding one callback that arm replaces,
 * cancel drops and a timeout uses up.
 */
#include "update/update_timer.h"

#include <QTimer>

namespace {

class EventLoopTimer final : public TabroUpdateTimer {
public:
    EventLoopTimer() {
        _timer.setSingleShot(true);
        QObject::connect(&_timer, &QTimer::timeout, &_timer, [this] {
            // The callback may arm this timer again.
            const std::function<void()> fire = std::move(_fire);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly,
            // and before the call, so that a callback armed from within is not wiped afterwards.
            _fire = nullptr;
            if (fire)
                fire();
        });
    }
    void arm(int ms, std::function<void()> fire) override {
        _fire = std::move(fire);
        _timer.start(ms);
    }
    void cancel() override {
        _timer.stop();
        _fire = nullptr;
    }

private:
    QTimer _timer;
    std::function<void()> _fire;
};

} // namespace

std::unique_ptr<TabroUpdateTimer> tabroEventLoopTimer(const QString&) {
    return std::make_unique<EventLoopTimer>();
}
