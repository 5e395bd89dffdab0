#pragma once
// Finance calls and the rights that open the money pages.

#include "state/business_controller.h"
#include "state/rights.h"

class FinanceApi {
public:
    static bool has(const BusinessController& c, const QString& permission) {
        return c.permissions().contains(permission);
    }
    static bool canSeeFinance(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"pnl.view", "dds.view", "payroll.view", "finance.transaction.create",
                         "budget.manage", "period.close", "reconciliation.close"});
    }
    static bool canSeeTillReports(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"till.accept", "till.accept_full", "finance.transaction.create", "dds.view"});
    }
    static bool canSeeCustody(const BusinessController& c) {
        return holdsAny(c.permissions(), {"till.accept", "till.accept_full", "till.custody.adjust",
                                          "finance.transaction.create", "dds.view"});
    }
    static bool canSeePayroll(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("payroll.view")) &&
               c.hasModule(QStringLiteral("payroll"));
    }
    static bool canConfirmCourierTransfers(const BusinessController& c) {
        return holdsAny(c.permissions(), {"payment.create", "finance.transaction.create", "cash.operation"});
    }
};

// The money section is there for any of the finance, till-report or custody rights.
inline bool seesFinance(const BusinessController& c) {
    return FinanceApi::canSeeFinance(c) || FinanceApi::canSeeTillReports(c) || FinanceApi::canSeeCustody(c);
}
