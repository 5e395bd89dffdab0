#pragma once
// Staff: who sees the staff section and manages employees.

#include "state/business_controller.h"
#include "state/rights.h"

class StaffApi {
public:
    static bool canManageEmployees(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("employee.manage"));
    }
    static bool canSeeStaff(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"employee.manage", "timesheet.view", "shift.correct", "checklist.manage"});
    }
};
