#pragma once
// Receipts control: approving till operations and the risk journal.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>

class ReceiptsControlApi {
public:
    static bool canApproveOperations(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("operation.approve"));
    }
    static bool canSeeRiskJournal(const BusinessController& c) {
        return holdsAny(c.permissions(), {"audit.view", "risk.view"});
    }
    // The network's company settings (its name for printed pages among them).
    static QCoro::Task<QJsonObject> companySettings(BusinessController& c);
};
