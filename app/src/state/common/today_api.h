#pragma once
// The waiting decisions: who sees the approvals section, and the counter of the central state.

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/finance/finance_api.h"

#include <QCoro/QCoroTask>

// Reads how many decisions wait for the user into the counter. Never fails: on any failure
// the counter keeps its count; of overlapping refreshes the newest answer wins.
QCoro::Task<void> refreshWaiting(BusinessController& c);

// The approvals section: finance rights with something to approve, courier transfers to
// confirm, or tills to accept.
inline bool seesApprovals(BusinessController& c) {
    return (FinanceApi(c).canSeeFinance() &&
            holdsAny(c.permissions(), {"payroll.manage", "finance.transaction.create", "recipe.approve"})) ||
           FinanceApi(c).canConfirmCourierTransfers() ||
           c.permissions().contains(QStringLiteral("till.accept"));
}
