/*
 * Reads and changes staff, their roles and sign-in, shifts and check-in points through server
 * calls. A request passes through small coroutines: atBranch picks the branch where one is needed,
 * objectOf or itemsOf checks the answer's shape, and answerRecord or answerRecords builds the
 * typed result; unread serves calls whose answer is not used. The methods themselves are plain
 * functions, so the coroutines and lambdas hold the controller and copies of the arguments rather
 * than this. The controller has to outlive a running call. Failures travel inside the returned
 * task and surface when it is awaited.
 */
#include "state/staff/staff_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "api/uuid.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/data_policy_api.h"
#include "state/common/record_answers.h"

#include <QJsonArray>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using BranchRequest = std::function<QCoro::Task<QJsonValue>(QString branchId)>;

QCoro::Task<QJsonObject> objectOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}

// An empty answer (204) as an empty map.
QCoro::Task<QJsonObject> objectOrNothing(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    // Without this test an answer with no body would go to answerObject, which expects an object.
    if (answer.isNull() || answer.isUndefined())
        co_return QJsonObject();
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> itemsOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

// The request of the given branch, else of the current one; without either nothing is sent
// and the call fails.
QCoro::Task<QJsonValue> atBranch(BusinessController& c, std::optional<QString> given, BranchRequest send) {
    // Thrown inside a coroutine, so the error is stored in the task and appears at the caller's
    // await, not at the call itself.
    if (!given && !c.currentBranch())
        throw std::logic_error("a branch call without a current branch");
    // The id is handed over by value before the first await, so switching the current branch while
    // the request runs does not redirect it.
    auto sendCall = send(given ? *given : c.currentBranch()->id);
    co_return co_await std::move(sendCall);
}

// For calls that work on the current branch alone and answer with one object.
QCoro::Task<QJsonObject> branchObject(BusinessController& c, BranchRequest send) {
    return objectOf(atBranch(c, std::nullopt, std::move(send)));
}

// Goes through PermissionEntry::listOf instead of answerRecords, because that is where entries
// without a code are dropped.
QCoro::Task<QList<PermissionEntry>> catalogueOf(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> entries = co_await std::move(call);
    co_return PermissionEntry::listOf(entries);
}

// A task that is already finished. It lets a method that sends nothing pass a made-up answer
// through the same readers as a real one.
QCoro::Task<QJsonValue> answered(QJsonValue answer) {
    co_return answer;
}

// Awaits the call so that its failure still reaches the caller; just the content of the answer is
// dropped.
QCoro::Task<void> unread(QCoro::Task<QJsonValue> call) {
    co_await std::move(call);
}

QCoro::Task<QList<CheckinPoint>> activePoints(QCoro::Task<QList<QJsonObject>> listing) {
    const QList<QJsonObject> devices = co_await std::move(listing);
    QList<CheckinPoint> points;
    // The filter works on the raw JSON before a record is made. A missing kind does not match, and
    // toBool(false) accepts nothing but a JSON true, so a device with active "true" as text is
    // left out. The server's order is kept.
    for (const QJsonObject& device : devices)
        if (device.value(u"kind"_s) == u"CHECKIN_POINT"_s && device.value(u"active"_s).toBool(false))
            points.append(CheckinPoint::fromJson(device));
    co_return points;
}

// Shared by the read and by both changes of the QR, so a change returns the settings from its own
// answer without a second read.
QCoro::Task<ShiftQrSettings> qrSettingsOf(QCoro::Task<QJsonObject> call) {
    const QJsonObject answer = co_await std::move(call);
    co_return ShiftQrSettings::fromJson(answer);
}

// A record without a whole version is never saved, since it could overwrite a newer one.
QCoro::Task<QJsonValue> patchEmployee(BusinessController& c, StaffEmployee employee, QJsonObject changes) {
    if (!employee.version)
        throw FormatException(u"the employee has no whole version"_s);
    // The version sent is the one in the given record, so the caller has to pass the employee as
    // last read, not a copy rebuilt without its version.
    auto saveCall =
        c.api().patch(apiPath({u"employees"_s, employee.id}), changes, ApiVersion(*employee.version));
    co_return co_await std::move(saveCall);
}

QJsonObject reasonBody(const QString& reason) {
    return QJsonObject{{u"reason"_s, reason}};
}

// Converted to UTC first because Qt writes a local time in ISO form without an offset. 09:30 at
// +05:00 becomes 04:30:00Z; milliseconds are dropped.
QString utcText(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODate);
}

} // namespace

// ---- Reading ----------------------------------------------------------------------------------

QCoro::Task<QList<StaffEmployee>> StaffApi::staffEmployees() const {
    // The lambda captures the controller through this reference and not this, so it stays usable
    // after a temporary StaffApi is gone. The other branch calls below do the same.
    BusinessController& c = _c;
    return answerRecords<StaffEmployee>(itemsOf(atBranch(c, std::nullopt, [&c](QString branchId) {
        return c.api().get(u"/employees"_s, ApiQuery{{u"restaurantId"_s, branchId}});
    })));
}

QCoro::Task<QList<Position>> StaffApi::positions() const {
    return answerRecords<Position>(itemsOf(_c.api().get(u"/positions"_s)));
}

QCoro::Task<TimesheetWeek> StaffApi::timesheetWeek(QDate day) const {
    // Without the right no request is sent, and the caller gets a week read from an empty object
    // instead of a refusal.
    if (!canSeeTimesheet(_c))
        return answerRecord<TimesheetWeek>(objectOf(answered(QJsonObject())));
    // The day goes to the server as given; the bounds of its week are not worked out here.
    BusinessController& c = _c;
    return answerRecord<TimesheetWeek>(branchObject(c, [&c, day](QString branchId) {
        return c.api().get(
            u"/timesheet"_s,
            ApiQuery{{u"restaurantId"_s, branchId}, {u"period"_s, u"week"_s}, {u"date"_s, ymd(day)}});
    }));
}

// A given branchId wins over the current branch. With neither, atBranch fails the call before
// anything is sent.
QCoro::Task<ShiftOptions> StaffApi::shiftChoices(QString employeeId, std::optional<QString> branchId) const {
    BusinessController& c = _c;
    return answerRecord<ShiftOptions>(
        objectOf(atBranch(c, std::move(branchId), [&c, employeeId](QString branch) {
            return c.api().get(apiPath({u"employees"_s, employeeId, u"shift-options"_s}),
                               ApiQuery{{u"restaurantId"_s, branch}});
        })));
}

QCoro::Task<QList<RoleRecord>> StaffApi::roles() const {
    // The made-up answer needs its empty "items" list, since itemsOf takes the records from there;
    // an empty object, as timesheetWeek uses, would not do.
    if (!canListRoles(_c))
        return answerRecords<RoleRecord>(itemsOf(answered(QJsonObject{{u"items"_s, QJsonArray()}})));
    return answerRecords<RoleRecord>(itemsOf(_c.api().get(u"/roles"_s)));
}

QCoro::Task<QList<PermissionEntry>> StaffApi::permissionCatalogue() const {
    return catalogueOf(itemsOf(_c.api().get(u"/permissions"_s)));
}

QCoro::Task<RoleRecord> StaffApi::networkRole(QString roleId) const {
    return answerRecord<RoleRecord>(objectOf(_c.api().get(apiPath({u"roles"_s, roleId}))));
}

// One request with a limit of 200; no further page is asked for. Both values are text because they
// go into the query.
QCoro::Task<QList<StaffUser>> StaffApi::usersWithoutPhone() const {
    return answerRecords<StaffUser>(
        itemsOf(_c.api().get(u"/users"_s, ApiQuery{{u"withoutPhone"_s, u"true"_s}, {u"limit"_s, u"200"_s}})));
}

QCoro::Task<QList<City>> StaffApi::cities() const {
    return _c.cities();
}

QCoro::Task<StaffUser> StaffApi::userOf(QString userId) const {
    return answerRecord<StaffUser>(objectOf(_c.api().get(apiPath({u"users"_s, userId}))));
}

QCoro::Task<QList<RoleAssignment>> StaffApi::roleAssignmentsOf(QString userId) const {
    return answerRecords<RoleAssignment>(
        itemsOf(_c.api().get(apiPath({u"users"_s, userId, u"role-assignments"_s}))));
}

QCoro::Task<QList<PermissionDenial>> StaffApi::permissionDenialsOf(QString userId) const {
    return answerRecords<PermissionDenial>(
        itemsOf(_c.api().get(apiPath({u"users"_s, userId, u"permission-denials"_s}))));
}

QCoro::Task<EmployeeDataPolicy> StaffApi::employeeDataPolicy(QString employeeId) const {
    return DataPolicyApi(_c).employeeDataPolicy(std::move(employeeId));
}

// The request lists the branch's devices of whatever kind; activePoints narrows the answer down
// here.
QCoro::Task<QList<CheckinPoint>> StaffApi::checkinPoints() const {
    BusinessController& c = _c;
    auto devicesCall = itemsOf(atBranch(c, std::nullopt, [&c](QString branchId) {
        return c.api().get(u"/devices"_s, ApiQuery{{u"restaurantId"_s, branchId}});
    }));
    return activePoints(std::move(devicesCall));
}

QCoro::Task<ShiftQrSettings> StaffApi::shiftQrSettings() const {
    BusinessController& c = _c;
    return qrSettingsOf(branchObject(c, [&c](QString branchId) {
        return c.api().get(apiPath({u"restaurants"_s, branchId, u"shift-qr"_s}));
    }));
}

// ---- Employees --------------------------------------------------------------------------------

QCoro::Task<StaffEmployee> StaffApi::createEmployee(QString fullName, QString phone, QString positionId,
                                                    QStringList branchIds) const {
    QJsonObject body{{u"fullName"_s, fullName},
                     {u"positionId"_s, positionId},
                     {u"restaurantIds"_s, QJsonArray::fromStringList(branchIds)}};
    // Spaces around the number are cut, and a phone of spaces alone leaves the key out, so the
    // server gets no phone rather than an empty one.
    if (const QString trimmed = phone.trimmed(); !trimmed.isEmpty())
        body.insert(u"phone"_s, trimmed);
    return answerRecord<StaffEmployee>(objectOf(_c.api().post(u"/employees"_s, body)));
}

// The record supplies the id and the version, the draft supplies the changes; editing fields of
// the record itself sends nothing.
QCoro::Task<StaffEmployee> StaffApi::updateEmployee(StaffEmployee employee, EmployeeDraft changes) const {
    return answerRecord<StaffEmployee>(objectOf(patchEmployee(_c, std::move(employee), changes.toJson())));
}

// The key is the caller's: repeating the same invitation under the same key, or a new one under a
// new key, is decided there and not here.
QCoro::Task<IssuedPassword> StaffApi::inviteStaff(EmployeeDraft invitation, QString key) const {
    return answerRecord<IssuedPassword>(
        objectOf(_c.api().postDraft(u"/employees/invite"_s, invitation.toJson(), key)));
}

QCoro::Task<void> StaffApi::dismissEmployee(QString employeeId, QString dismissedOn, QString reason) const {
    return unread(_c.api().post(apiPath({u"employees"_s, employeeId, u"dismiss"_s}),
                                QJsonObject{{u"dismissedOn"_s, dismissedOn}, {u"reason"_s, reason}}));
}

QCoro::Task<void> StaffApi::reinstateEmployee(QString employeeId, QString key, QString reason) const {
    return unread(
        _c.api().postDraft(apiPath({u"employees"_s, employeeId, u"reinstate"_s}), reasonBody(reason), key));
}

// Sends the wanted state rather than a toggle, so repeating the call with the same value asks for
// the same result.
QCoro::Task<void> StaffApi::setEmployeeTraining(QString employeeId, bool on, QString reason) const {
    return unread(_c.api().put(apiPath({u"employees"_s, employeeId, u"training"_s}),
                               QJsonObject{{u"on"_s, on}, {u"reason"_s, reason}}));
}

QCoro::Task<void> StaffApi::setEmployeePin(QString employeeId, QString pin) const {
    // The PIN travels in the body, so it does not become part of the request's path.
    auto pinCall =
        _c.api().put(apiPath({u"employees"_s, employeeId, u"pin"_s}), QJsonObject{{u"pin"_s, pin}});
    return unread(std::move(pinCall));
}

QCoro::Task<IssuedPassword> StaffApi::newEmployeePassword(QString employeeId) const {
    return answerRecord<IssuedPassword>(
        objectOf(_c.api().post(apiPath({u"employees"_s, employeeId, u"new-password"_s}), QJsonObject())));
}

// ---- Roles, rights and sign-in ----------------------------------------------------------------

QCoro::Task<void> StaffApi::giveRole(QString userId, RoleGrant grant) const {
    return unread(_c.api().post(apiPath({u"users"_s, userId, u"role-assignments"_s}), grant.toJson()));
}

// Takes the id of the assignment, as found in RoleAssignment, not the id of the role or of the
// person.
QCoro::Task<void> StaffApi::revokeRole(QString assignmentId, QString reason) const {
    return unread(
        _c.api().post(apiPath({u"role-assignments"_s, assignmentId, u"revoke"_s}), reasonBody(reason)));
}

// One request covers the person's assignments, so there is no half-done state as a loop over
// revokeRole could leave.
QCoro::Task<void> StaffApi::revokeAllRoles(QString userId, QString reason) const {
    return unread(_c.api().post(apiPath({u"users"_s, userId, u"role-assignments"_s, u"revoke-all"_s}),
                                reasonBody(reason)));
}

// Denying puts an entry at the right's own path and allowPermission deletes that same path, so the
// two undo each other. The deletion carries its reason in a body as well.
QCoro::Task<void> StaffApi::denyPermission(QString userId, QString right, QString reason) const {
    return unread(
        _c.api().put(apiPath({u"users"_s, userId, u"permission-denials"_s, right}), reasonBody(reason)));
}

QCoro::Task<void> StaffApi::allowPermission(QString userId, QString right, QString reason) const {
    return unread(
        _c.api().del(apiPath({u"users"_s, userId, u"permission-denials"_s, right}), reasonBody(reason)));
}

QCoro::Task<void> StaffApi::unlockSignIn(QString userId) const {
    return unread(_c.api().post(apiPath({u"users"_s, userId, u"unlock"_s}), QJsonObject()));
}

QCoro::Task<void> StaffApi::resetSecondFactor(QString userId, QString reason) const {
    // The key is made anew here, so two calls carry different keys, unlike the calls that take
    // their key from the caller.
    return unread(_c.api().postDraft(apiPath({u"users"_s, userId, u"second-factor"_s, u"reset"_s}),
                                     reasonBody(reason), uuidV7()));
}

QCoro::Task<void> StaffApi::blockUser(QString userId, QString reason) const {
    return unread(_c.api().post(apiPath({u"users"_s, userId, u"block"_s}), reasonBody(reason)));
}

QCoro::Task<void> StaffApi::unblockUser(QString userId, QString reason) const {
    return unread(_c.api().post(apiPath({u"users"_s, userId, u"unblock"_s}), reasonBody(reason)));
}

QCoro::Task<RoleRecord> StaffApi::createRole(RoleDraft role, QString key) const {
    return answerRecord<RoleRecord>(objectOf(_c.api().postDraft(u"/roles"_s, role.toJson(), key)));
}

// Carries just the changes that are set and no version, unlike updateEmployee.
QCoro::Task<RoleRecord> StaffApi::updateRole(QString roleId, RoleChanges changes) const {
    return answerRecord<RoleRecord>(
        objectOf(_c.api().patch(apiPath({u"roles"_s, roleId}), changes.toJson())));
}

namespace {
// Names the app for reading and resetting a role's side-bar order. setRoleNavDefault puts the same
// value into its body, and the two have to stay equal for the three calls to concern one app.
const ApiQuery kBusinessApp{{u"app"_s, u"BUSINESS"_s}};
} // namespace

QCoro::Task<RoleNavDefault> StaffApi::roleNavDefault(QString roleId) const {
    return answerRecord<RoleNavDefault>(
        objectOf(_c.api().get(apiPath({u"roles"_s, roleId, u"nav-default"_s}), kBusinessApp)));
}

QCoro::Task<RoleNavDefault>
StaffApi::setRoleNavDefault(QString roleId, QStringList groupOrder,
                            QList<QPair<QString, QStringList>> sectionOrder) const {
    QJsonArray sections;
    // The pairs become an array, which keeps the order of the groups as well as of their sections:
    // ("pay", [rates, bonus]) gives {"group": "pay", "sections": ["rates", "bonus"]}.
    for (const auto& [group, ids] : sectionOrder)
        sections.append(QJsonObject{{u"group"_s, group}, {u"sections"_s, QJsonArray::fromStringList(ids)}});
    const QJsonObject body{{u"app"_s, u"BUSINESS"_s},
                           {u"groupOrder"_s, QJsonArray::fromStringList(groupOrder)},
                           {u"sectionOrder"_s, sections}};
    return answerRecord<RoleNavDefault>(
        objectOf(_c.api().put(apiPath({u"roles"_s, roleId, u"nav-default"_s}), body)));
}

// The deletion may answer with no body. objectOrNothing turns that into an empty object, which
// reads as a default without updatedAt, meaning that the network has no order of its own.
QCoro::Task<RoleNavDefault> StaffApi::resetRoleNavDefault(QString roleId) const {
    return answerRecord<RoleNavDefault>(objectOrNothing(
        _c.api().del(apiPath({u"roles"_s, roleId, u"nav-default"_s}), QJsonObject(), kBusinessApp)));
}

// ---- Shifts -----------------------------------------------------------------------------------

QCoro::Task<TimesheetShift> StaffApi::openShiftFor(ShiftOpening opening) const {
    BusinessController& c = _c;
    // A copy of its own, so that moving it into atBranch leaves the opening captured by the lambda
    // whole.
    std::optional<QString> branchId = opening.branchId;
    return answerRecord<
        TimesheetShift>(objectOf(atBranch(c, std::move(branchId), [&c, opening](QString branch) {
        // Uses the branch atBranch settled on, since opening.branchId may be unset.
        QJsonObject body{{u"restaurantId"_s, branch}, {u"reason"_s, opening.reason}};
        if (opening.note)
            body.insert(u"note"_s, *opening.note);
        body.insert(u"roleId"_s, opening.roleId);
        // Three cases differ: no list leaves "lines" out, an empty list sends [], and an entry
        // without a station is sent with a null. So [s1, none] gives [{"stationId": "s1"},
        // {"stationId": null}].
        if (opening.stationIds) {
            QJsonArray lines;
            for (const std::optional<QString>& station : *opening.stationIds)
                lines.append(QJsonObject{{u"stationId"_s, station ? QJsonValue(*station) : QJsonValue()}});
            body.insert(u"lines"_s, lines);
        }
        if (opening.approvalRequestId)
            body.insert(u"approvalRequestId"_s, *opening.approvalRequestId);
        return c.api().post(apiPath({u"employees"_s, opening.employeeId, u"shift-open"_s}), body);
    })));
}

QCoro::Task<TimesheetShift> StaffApi::closeShiftFor(QString shiftId, std::optional<QString> note,
                                                    QString reason) const {
    QJsonObject body = reasonBody(reason);
    // A note that is set but empty is still sent; only an absent one is left out.
    if (note)
        body.insert(u"note"_s, *note);
    return answerRecord<TimesheetShift>(
        objectOf(_c.api().post(apiPath({u"shifts"_s, shiftId, u"close"_s}), body)));
}

QCoro::Task<void> StaffApi::correctShift(QString shiftId, ShiftCorrection correction) const {
    QJsonObject body;
    // Each moment goes only when given, so correcting the check-out alone does not send a
    // check-in.
    if (correction.checkInAt)
        body.insert(u"checkInAt"_s, utcText(*correction.checkInAt));
    if (correction.checkOutAt)
        body.insert(u"checkOutAt"_s, utcText(*correction.checkOutAt));
    // Sent as true or not at all, so a correction of the times makes no statement about voiding.
    if (correction.voided)
        body.insert(u"void"_s, true);
    body.insert(u"reason"_s, correction.reason);
    return unread(_c.api().post(apiPath({u"shifts"_s, shiftId, u"corrections"_s}), body));
}

// ---- Check-in points and the shift QR ---------------------------------------------------------

QCoro::Task<PairingCode> StaffApi::addCheckinPoint(QString name) const {
    BusinessController& c = _c;
    // The kind must match the one activePoints filters by, or the new point would not appear in
    // checkinPoints.
    return answerRecord<PairingCode>(branchObject(c, [&c, name](QString branchId) {
        return c.api().post(
            u"/devices"_s,
            QJsonObject{{u"restaurantId"_s, branchId}, {u"kind"_s, u"CHECKIN_POINT"_s}, {u"name"_s, name}});
    }));
}

QCoro::Task<ShiftQrSettings> StaffApi::rotateShiftQr(QString reason) const {
    BusinessController& c = _c;
    return qrSettingsOf(branchObject(c, [&c, reason](QString branchId) {
        return c.api().post(apiPath({u"restaurants"_s, branchId, u"shift-qr"_s, u"rotate"_s}),
                            reasonBody(reason));
    }));
}

// The mode is passed on unchecked against a list of known modes, so an unknown one is for the
// server to judge.
QCoro::Task<ShiftQrSettings> StaffApi::setShiftQrMode(QString mode) const {
    BusinessController& c = _c;
    return qrSettingsOf(branchObject(c, [&c, mode](QString branchId) {
        return c.api().put(apiPath({u"restaurants"_s, branchId, u"shift-qr"_s}),
                           QJsonObject{{u"mode"_s, mode}});
    }));
}
