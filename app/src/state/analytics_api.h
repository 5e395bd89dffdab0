#pragma once
// Analytics: who sees the purchase analytics reports.

#include "state/business_controller.h"
#include "state/rights.h"

class AnalyticsApi {
public:
    static bool canSeePurchaseAnalytics(const BusinessController& c) {
        return holdsAny(c.permissions(), {"analytics.view", "pnl.view", "budget.manage", "period.close",
                                          "dds.view", "po.create", "receipt.post"});
    }
};
