#pragma once
// The sample user has not accepted the network's data policy yet: a test that signs in to the
// stand-in's data accepts it as the user does, once, before going on.

#include "screen_harness.h"

#include <QWidget>

// Presses the policy screen's accept button when the screen is there; true when it was.
inline bool acceptDataPolicyIn(QWidget* root) {
    QWidget* accept = root ? root->findChild<QWidget*>(QStringLiteral("dataPolicyAccept")) : nullptr;
    if (!accept || !accept->isVisible())
        return false;
    pressControl(accept);
    return true;
}
