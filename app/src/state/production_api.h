#pragma once
// Production: who sees the kitchen's production pages and the labels.

#include "state/business_controller.h"
#include "state/rights.h"

class ProductionApi {
public:
    static bool canSeeProduction(const BusinessController& c) {
        return holdsAny(c.permissions(), {"production.batch", "recipe.view", "stock.view"}) &&
               c.hasModule(QStringLiteral("production"));
    }
    static bool canSeeLabels(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit"});
    }
};
