#pragma once
// Staff: who sees the staff section and manages employees.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QJsonObject>
#include <QList>

#include <QCoro/QCoroTask>

class StaffApi {
public:
    explicit StaffApi(BusinessController& controller) : _c(controller) {}

    static bool canManageEmployees(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("employee.manage"));
    }
    static bool canSeeStaff(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"employee.manage", "timesheet.view", "shift.correct", "checklist.manage"});
    }

    // The employees of the current branch; fails without one.
    QCoro::Task<QList<QJsonObject>> staffEmployees() const;
    // PUT "/employees/{id}/pin" with the PIN only.
    QCoro::Task<void> setEmployeePin(QString employeeId, QString pin) const {
        return _setEmployeePin(_c, std::move(employeeId), std::move(pin));
    }

private:
    static QCoro::Task<QList<QJsonObject>> _staffEmployees(BusinessController& c);
    static QCoro::Task<void> _setEmployeePin(BusinessController& c, QString employeeId, QString pin);

    BusinessController& _c;
};
