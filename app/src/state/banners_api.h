#pragma once
// Guest-site banners: who manages them.

#include "state/business_controller.h"
#include "state/rights.h"

class BannersApi {
public:
    static bool canManageBanners(const BusinessController& c) {
        return holdsAny(c.permissions(), {"loyalty.manage", "site.banner.manage"});
    }
};
