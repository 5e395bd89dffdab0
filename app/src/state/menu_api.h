#pragma once
// Menu: who sees the menu section.

#include "state/business_controller.h"
#include "state/rights.h"

class MenuApi {
public:
    static bool canSeeMenu(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit", "price.manage", "stoplist.manage"});
    }
};
