#pragma once
// Production: who sees the kitchen's production pages.

#include "state/business_controller.h"
#include "state/rights.h"

class ProductionApi {
public:
    static bool canSeeProduction(const BusinessController& c) {
        return holdsAny(c.permissions(), {"production.batch", "recipe.view", "stock.view"}) &&
               c.hasModule(QStringLiteral("production"));
    }
};
