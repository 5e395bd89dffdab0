#pragma once
// Network settings: who sees the settings section.

#include "state/common/business_controller.h"

// The settings section: the first test that holds.
inline bool seesNetworkSettings(const BusinessController& c) {
    return c.networkSettings() || c.permissions().contains(QStringLiteral("site.document.manage")) ||
           c.onNetwork(QStringLiteral("integration.manage")) || c.onNetwork(QStringLiteral("role.manage")) ||
           c.canSeeRules() || c.permissions().contains(QStringLiteral("notification.subscribe")) ||
           c.onNetwork(QStringLiteral("network.store_review.manage")) ||
           c.onNetwork(QStringLiteral("network.settings")) ||
           c.onNetwork(QStringLiteral("finance.transaction.create"));
}
