#pragma once
// The program's work pool held by a test: one thread, kept busy until release(), so that work
// handed to the pool waits for the test. Holding it shows that the work runs there and nowhere
// else; the pool's own size comes back when the holder goes.

#include "async/off_thread.h"

#include <QSemaphore>
#include <QThreadPool>

class HeldPool {
public:
    HeldPool() : _threads(tabroWorkPool().maxThreadCount()) {
        tabroWorkPool().setMaxThreadCount(1);
        tabroWorkPool().start([this] {
            _held.release();
            _release.acquire();
        });
        _held.acquire();
    }
    ~HeldPool() {
        release();
        tabroWorkPool().waitForDone();
        tabroWorkPool().setMaxThreadCount(_threads);
    }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

    void release() {
        if (!_released) {
            _released = true;
            _release.release();
        }
    }

private:
    int _threads;
    QSemaphore _held;
    QSemaphore _release;
    bool _released = false;
};
