#pragma once
// Receipt templates: who may set up the kitchen and receipt tickets.

#include "state/business_controller.h"
#include "state/rights.h"

class ReceiptTemplatesApi {
public:
    static bool canSetUpTickets(const BusinessController& c) {
        return holdsAny(c.permissions(), {"device.manage", "ert.manage"});
    }
};
