#pragma once
// Receipts control: approving till operations and the risk journal.

#include "state/business_controller.h"
#include "state/rights.h"

class ReceiptsControlApi {
public:
    static bool canApproveOperations(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("operation.approve"));
    }
    static bool canSeeRiskJournal(const BusinessController& c) {
        return holdsAny(c.permissions(), {"audit.view", "risk.view"});
    }
};
