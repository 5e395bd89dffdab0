#pragma once
// Orders: refunds and the preorders section.

#include "state/business_controller.h"
#include "state/rights.h"

class OrdersApi {
public:
    static bool canRefund(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("refund.create"));
    }
    static bool canSeePreorders(const BusinessController& c) {
        return holdsAny(c.permissions(), {"order.create", "order.accept", "order.cancel", "payment.create",
                                          "refund.create", "kitchen.start", "kitchen.ready", "assembly.ready",
                                          "assembly.override", "delivery.view"});
    }
};
