#pragma once
// Waiting for the shared dish-picture fetch of one address to end.

#include "test_waits.h"
#include "ui/common/menu_pictures.h"

#include <QObject>
#include <QTest>

// Runs the event loop until the fetch of the address has ended, with a picture or none: a later
// wait for the same address is answered with the same outcome, after every earlier waiter.
[[nodiscard]] inline bool pictureEnded(const QString& address, int timeoutMs = 30000) {
    QObject context;
    bool ended = false;
    MenuPictures::instance().load(address, &context, [&ended](const std::optional<QImage>&) { ended = true; });
    return tabroWaitFor([&ended] { return ended; }, timeoutMs);
}
