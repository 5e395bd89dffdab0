#pragma once
// Loyalty and promotions: who sees the promo section.

#include "state/business_controller.h"
#include "state/rights.h"

class LoyaltyApi {
public:
    static bool canSeeLoyalty(const BusinessController& c) {
        return holdsAny(c.permissions(), {"loyalty.manage", "campaign.manage"});
    }
};
