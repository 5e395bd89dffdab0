#pragma once
// Purchasing: who sees the purchase section.

#include "state/business_controller.h"
#include "state/rights.h"

class PurchaseApi {
public:
    static bool canSeePurchase(const BusinessController& c) {
        return holdsAny(c.permissions(), {"po.create", "po.send"});
    }
    static bool canDraftGoodsReceipt(const BusinessController& c) {
        return holdsAny(c.permissions(), {"receipt.post", "po.create"});
    }
};
