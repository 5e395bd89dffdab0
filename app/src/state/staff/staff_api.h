#pragma once
// Staff: the rights of the staff section and its server calls about employees, positions,
// roles and rights of users, sign-in blocks, the till PIN, the week timesheet, shifts opened,
// closed and corrected on someone's behalf, check-in points and the branch's shift QR code.
//
// A group is made as a temporary (StaffApi(c).positions()) and its tasks run past it: the
// public members hand the controller and their arguments by value to static coroutines. The
// calls of the current branch fail before sending when none is chosen.

#include "state/common/business_controller.h"
#include "state/common/city_records.h"
#include "state/common/rights.h"
#include "state/settings/device_records.h"
#include "state/staff/role_assignment_records.h"
#include "state/staff/roles_api.h"
#include "state/staff/shift_qr_records.h"
#include "state/staff/staff_records.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// A shift opened for an employee; branchId unset is the current branch, stationIds unset sends
// no lines and an unset entry is a line without a station.
struct ShiftOpening {
    QString employeeId;
    QString roleId;
    QString reason;
    std::optional<QString> branchId{};
    std::optional<QList<std::optional<QString>>> stationIds{};
    std::optional<QString> approvalRequestId{};
    std::optional<QString> note{};
};

// A shift's times set anew (each only when given) or the shift voided.
struct ShiftCorrection {
    std::optional<QDateTime> checkInAt{};
    std::optional<QDateTime> checkOutAt{};
    QString reason;
    bool voided = false;
};

class StaffApi {
public:
    explicit StaffApi(BusinessController& controller) : _c(controller) {}

    // Place rights unless named network; none depends on a module.
    static bool canSeeStaff(const BusinessController& c) {
        return holdsAny(c.permissions(),
                        {"employee.manage", "timesheet.view", "shift.correct", "checklist.manage"});
    }
    static bool canManageEmployees(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("employee.manage"));
    }
    static bool canCorrectShifts(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("shift.correct"));
    }
    static bool canSeeTimesheet(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("timesheet.view")) || canCorrectShifts(c);
    }
    static bool canOpenShiftsFor(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("shift.open_for_employee"));
    }
    static bool canManageRoles(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("role.manage"));
    }
    static bool canManageNetworkRoles(const BusinessController& c) {
        return c.onNetwork(QStringLiteral("role.manage"));
    }
    static bool canListRoles(const BusinessController& c) {
        return c.onNetwork(QStringLiteral("role.manage")) || c.onNetwork(QStringLiteral("user.manage"));
    }
    static bool canSetPasswords(const BusinessController& c) {
        return c.onNetwork(QStringLiteral("user.manage"));
    }

    // Reading. Lists are the answer's "items"; any other shape fails the call.
    // The current branch's employees, the dismissed ones too.
    QCoro::Task<QList<StaffEmployee>> staffEmployees() const;
    QCoro::Task<QList<Position>> positions() const;
    // The current branch's week around the day; nothing is asked without canSeeTimesheet (the
    // week is then empty).
    QCoro::Task<TimesheetWeek> timesheetWeek(QDate day) const;
    // The roles and the permission catalogue (entries without a code left out). Nothing is
    // asked for the roles without canListRoles: the list is empty.
    QCoro::Task<QList<RoleRecord>> roles() const;
    QCoro::Task<QList<PermissionEntry>> permissionCatalogue() const;
    // One role as the network holds it, with who holds it.
    QCoro::Task<RoleRecord> networkRole(QString roleId) const;
    QCoro::Task<QList<StaffUser>> usersWithoutPhone() const;
    // The network's cities.
    QCoro::Task<QList<City>> cities() const;
    // A person's sign-in.
    QCoro::Task<StaffUser> userOf(QString userId) const;
    QCoro::Task<QList<RoleAssignment>> roleAssignmentsOf(QString userId) const;
    QCoro::Task<QList<PermissionDenial>> permissionDenialsOf(QString userId) const;
    // Whether the employee accepted the personal-data policy (the data policy group's call).
    QCoro::Task<EmployeeDataPolicy> employeeDataPolicy(QString employeeId) const;
    // Roles, stations and limits for opening a shift; branchId unset is the current branch.
    QCoro::Task<ShiftOptions> shiftChoices(QString employeeId,
                                           std::optional<QString> branchId = std::nullopt) const;
    // The current branch's active check-in points, in the server's order.
    QCoro::Task<QList<CheckinPoint>> checkinPoints() const;
    QCoro::Task<ShiftQrSettings> shiftQrSettings() const;

    // Changing: plain requests with a fresh key each unless said otherwise. Answers no screen
    // reads are not read.
    // The phone is trimmed and sent only when something is left. The answer is the employee.
    QCoro::Task<StaffEmployee> createEmployee(QString fullName, QString phone, QString positionId,
                                              QStringList branchIds) const;
    // The draft's body, under the record's version.
    QCoro::Task<StaffEmployee> updateEmployee(StaffEmployee employee, EmployeeDraft changes) const;
    // With the caller's key, so that a repeated press is the same invitation.
    QCoro::Task<IssuedPassword> inviteStaff(EmployeeDraft invitation, QString key) const;
    QCoro::Task<void> dismissEmployee(QString employeeId, QString dismissedOn, QString reason) const;
    QCoro::Task<void> reinstateEmployee(QString employeeId, QString key, QString reason) const;
    QCoro::Task<void> setEmployeeTraining(QString employeeId, bool on, QString reason) const;
    // PUT "/employees/{id}/pin" with the PIN only.
    QCoro::Task<void> setEmployeePin(QString employeeId, QString pin) const;
    QCoro::Task<IssuedPassword> newEmployeePassword(QString employeeId) const;
    QCoro::Task<void> giveRole(QString userId, RoleGrant grant) const;
    QCoro::Task<void> revokeRole(QString assignmentId, QString reason) const;
    QCoro::Task<void> revokeAllRoles(QString userId, QString reason) const;
    QCoro::Task<void> denyPermission(QString userId, QString right, QString reason) const;
    // A DELETE that carries the reason.
    QCoro::Task<void> allowPermission(QString userId, QString right, QString reason) const;
    QCoro::Task<void> unlockSignIn(QString userId) const;
    // Under a key of its own made for the call.
    QCoro::Task<void> resetSecondFactor(QString userId, QString reason) const;
    QCoro::Task<void> blockUser(QString userId, QString reason) const;
    QCoro::Task<void> unblockUser(QString userId, QString reason) const;
    // Each answers the role as saved.
    QCoro::Task<RoleRecord> createRole(RoleDraft role, QString key) const;
    // Without a version precondition.
    QCoro::Task<RoleRecord> updateRole(QString roleId, RoleChanges changes) const;
    // A role's default side-bar order of the business app: read, set from an order (group ids,
    // and each group's section ids), and back to the program's own; each answers the order.
    QCoro::Task<RoleNavDefault> roleNavDefault(QString roleId) const;
    QCoro::Task<RoleNavDefault> setRoleNavDefault(QString roleId, QStringList groupOrder,
                                                  QList<QPair<QString, QStringList>> sectionOrder) const;
    QCoro::Task<RoleNavDefault> resetRoleNavDefault(QString roleId) const;
    // Each answers the shift.
    QCoro::Task<TimesheetShift> openShiftFor(ShiftOpening opening) const;
    QCoro::Task<TimesheetShift> closeShiftFor(QString shiftId, std::optional<QString> note,
                                              QString reason) const;
    // Instants go out in UTC.
    QCoro::Task<void> correctShift(QString shiftId, ShiftCorrection correction) const;
    // The new point's one-time code.
    QCoro::Task<PairingCode> addCheckinPoint(QString name) const;
    QCoro::Task<ShiftQrSettings> rotateShiftQr(QString reason) const;
    QCoro::Task<ShiftQrSettings> setShiftQrMode(QString mode) const;

private:
    BusinessController& _c;
};
