#pragma once
// The sample user has not accepted the network's data policy yet: a test that signs in to the
// stand-in's data accepts it as the user does, once, before going on.

#include "screen_harness.h"
#include "test_main.h"

#include <QTest>
#include <QWidget>

// Waits for the policy screen or the home screen after a sign-in, and presses the policy's accept
// button when that came; true when it was pressed.
inline bool acceptDataPolicyIn(QWidget* root) {
    QWidget* accept = nullptr;
    (void)tabroWaitFor(
        [root, &accept] {
            if (!root || root->findChild<QWidget*>(QStringLiteral("homeScreen")))
                return true;
            accept = root->findChild<QWidget*>(QStringLiteral("dataPolicyAccept"));
            return accept && accept->isVisible();
        },
        kTabroTestWaitMs);
    if (!accept || !accept->isVisible())
        return false;
    pressControl(accept);
    return true;
}
