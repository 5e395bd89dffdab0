#pragma once
// Integrations: who sees the integrations section.

#include "state/business_controller.h"
#include "state/rights.h"

class IntegrationsApi {
public:
    static bool canSeeIntegrations(const BusinessController& c) {
        return holdsAny(c.permissions(), {"integration.view", "integration.manage"});
    }
};
