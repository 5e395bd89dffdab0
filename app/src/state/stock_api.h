#pragma once
// Stock: who sees the stock section.

#include "state/business_controller.h"
#include "state/rights.h"

class StockApi {
public:
    static bool canSeeStock(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"stock.view", "inventory.post", "receipt.post", "writeoff.approve"});
    }
};
