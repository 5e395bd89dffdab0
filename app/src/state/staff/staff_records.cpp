#include "state/staff/staff_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

std::optional<QDate> dayOf(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

std::optional<EmployeePosition> positionOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    return EmployeePosition{.id = looseString(o, "id"_L1), .name = looseString(o, "name"_L1)};
}

// Hours come as a number or a decimal text.
std::optional<QString> hoursOf(const QJsonValue& value) {
    return looseOptText(value);
}

int countOf(const QJsonValue& value) {
    return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
}

template <typename Record> QList<Record> objectsOf(const QJsonValue& value) {
    QList<Record> out;
    for (const QJsonValue& entry : value.toArray())
        if (entry.isObject())
            out << Record::fromJson(entry.toObject());
    return out;
}

} // namespace

std::optional<qint64> staffMinutes(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
}

StaffEmployee StaffEmployee::fromJson(const QJsonObject& o) {
    QList<EmployeeBranch> branches;
    for (const QJsonValue& entry : o.value("restaurants"_L1).toArray())
        if (entry.isObject())
            branches << EmployeeBranch{.restaurantId = looseString(entry.toObject(), "restaurantId"_L1),
                                       .name = looseString(entry.toObject(), "name"_L1)};
    return {.id = looseKey(o.value("id"_L1)).value_or(QString()),
            .fullName = looseString(o, "fullName"_L1),
            .name = looseString(o, "name"_L1),
            .phone = looseString(o, "phone"_L1),
            .login = looseString(o, "login"_L1),
            .userId = looseString(o, "userId"_L1),
            .position = positionOf(o.value("position"_L1)),
            .restaurants = std::move(branches),
            .status = looseString(o, "status"_L1),
            .dismissedOn = dayOf(o.value("dismissedOn"_L1)),
            .training = o.value("training"_L1) == QJsonValue(true),
            .pinSet = o.value("pinSet"_L1) == QJsonValue(true),
            .version = jsonInteger(o.value("version"_L1))};
}

Position Position::fromJson(const QJsonObject& o) {
    return {.id = looseString(o, "id"_L1),
            .name = looseString(o, "name"_L1),
            .code = looseString(o, "code"_L1),
            .active = o.value("active"_L1) != QJsonValue(false)};
}

StaffUser StaffUser::fromJson(const QJsonObject& o) {
    return {.id = looseString(o, "id"_L1), .status = looseString(o, "status"_L1)};
}

IssuedPassword IssuedPassword::fromJson(const QJsonObject& o) {
    std::optional<QString> password = looseOptString(o, "temporaryPassword"_L1);
    if (password && password->isEmpty())
        password.reset();
    return {.employeeId = looseString(o, "employeeId"_L1),
            .login = looseShown(o.value("login"_L1)).value_or(QString()),
            .temporaryPassword = std::move(password)};
}

PolicyAcceptance PolicyAcceptance::fromJson(const QJsonObject& o) {
    const QJsonValue published = o.value("versionPublishedAt"_L1);
    return {.version = looseOptText(o.value("version"_L1)),
            .ownNotice = published.isNull() || published.isUndefined(),
            .versionPublishedAt = looseInstant(published),
            .app = looseString(o, "app"_L1),
            .acceptedAt = looseInstant(o.value("acceptedAt"_L1))};
}

EmployeeDataPolicy EmployeeDataPolicy::fromJson(const QJsonObject& o) {
    return {.hasLogin = looseTrue(o.value("hasLogin"_L1)),
            .accepted = looseTrue(o.value("accepted"_L1)),
            .currentVersion = looseOptText(o.value("currentVersion"_L1)),
            .items = looseList(o, "items"_L1, PolicyAcceptance::fromJson)};
}

QJsonObject EmployeeDraft::toJson() const {
    QJsonObject body{{u"fullName"_s, fullName},
                     {u"restaurantIds"_s, QJsonArray::fromStringList(restaurantIds)}};
    if (phone)
        body.insert(u"phone"_s, *phone);
    if (roleId)
        body.insert(u"roleId"_s, *roleId);
    if (role)
        body.insert(u"role"_s, *role);
    if (positionId)
        body.insert(u"positionId"_s, *positionId);
    return body;
}

namespace {

std::optional<ShiftPayApproval> approvalOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue byName = o.value("createdByName"_L1);
    return ShiftPayApproval{.id = looseKey(o.value("id"_L1)).value_or(QString()),
                            .who = byName.isString() ? byName.toString() : looseString(o, "by"_L1),
                            .minutes = staffMinutes(o.value("minutes"_L1)),
                            .reason = looseString(o, "reason"_L1)};
}

} // namespace

ShiftPay ShiftPay::fromJson(const QJsonObject& o) {
    const QJsonValue plan = o.value("plan"_L1);
    const QJsonValue unplanned = o.value("unplanned"_L1);
    return {.plan = plan.isObject() ? std::optional(PayPlan{.start = looseString(plan.toObject(), "start"_L1),
                                                            .end = looseString(plan.toObject(), "end"_L1)})
                                    : std::nullopt,
            .factMinutes = staffMinutes(o.value("factMinutes"_L1)),
            .paidMinutes = staffMinutes(o.value("paidMinutes"_L1)),
            .earlyArrivalMinutes = staffMinutes(o.value("earlyArrivalMinutes"_L1)),
            .lateMinutes = staffMinutes(o.value("lateMinutes"_L1)),
            .leftEarlyMinutes = staffMinutes(o.value("leftEarlyMinutes"_L1)),
            .lateStayMinutes = staffMinutes(o.value("lateStayMinutes"_L1)),
            .overtimeMinutes = staffMinutes(o.value("overtimeMinutes"_L1)),
            .overtime = looseOptString(o, "overtime"_L1).value_or(u"NONE"_s),
            .unplanned = unplanned.isUndefined() || unplanned.isNull()
                             ? std::nullopt
                             : std::optional(looseString(o, "unplanned"_L1)),
            .overtimeApproval = approvalOf(o.value("overtimeApproval"_L1)),
            .unplannedApproval = approvalOf(o.value("unplannedApproval"_L1))};
}

TimesheetShift TimesheetShift::fromJson(const QJsonObject& o) {
    const QJsonValue pay = o.value("pay"_L1);
    return {.id = looseString(o, "id"_L1),
            .employeeId = looseString(o, "employeeId"_L1),
            .businessDate = dayOf(o.value("businessDate"_L1)),
            .status = looseString(o, "status"_L1),
            .problem = looseString(o, "problem"_L1),
            .minutes = staffMinutes(o.value("minutes"_L1)),
            .checkInAt = looseInstant(o.value("checkInAt"_L1)),
            .checkOutAt = looseInstant(o.value("checkOutAt"_L1)),
            .effectiveCheckInAt = looseInstant(o.value("effectiveCheckInAt"_L1)),
            .effectiveCheckOutAt = looseInstant(o.value("effectiveCheckOutAt"_L1)),
            .voided = o.value("voided"_L1) == QJsonValue(true),
            .pay = pay.isObject() ? std::optional(ShiftPay::fromJson(pay.toObject())) : std::nullopt,
            .hours = hoursOf(o.value("hours"_L1)),
            .restaurantName = looseString(o, "restaurantName"_L1),
            .employeeName = looseString(o, "employeeName"_L1),
            .position = positionOf(o.value("position"_L1))};
}

TimesheetRow TimesheetRow::fromJson(const QJsonObject& o) {
    const QJsonValue paid = o.value("paidMinutes"_L1);
    const QJsonValue awaiting = o.value("awaiting"_L1);
    return {.employeeId = looseString(o, "employeeId"_L1),
            .fullName = looseString(o, "fullName"_L1),
            .positionName = looseString(o, "positionName"_L1),
            .shifts = countOf(o.value("shifts"_L1)),
            .problems = countOf(o.value("problems"_L1)),
            .paidMinutes = staffMinutes(paid),
            .awaiting = awaiting.isDouble() && awaiting.toDouble() > 0,
            .hours = hoursOf(o.value("hours"_L1))};
}

TimesheetWeek TimesheetWeek::fromJson(const QJsonObject& o) {
    QList<QJsonObject> objects;
    for (const QJsonValue& entry : o.value("shifts"_L1).toArray())
        if (entry.isObject())
            objects << entry.toObject();
    return {.from = dayOf(o.value("from"_L1)),
            .to = dayOf(o.value("to"_L1)),
            .totalHours = hoursOf(o.value("totalHours"_L1)),
            .employees = objectsOf<TimesheetRow>(o.value("employees"_L1)),
            .shifts = TimesheetShifts(objects)};
}

TimesheetShifts::TimesheetShifts(QList<QJsonObject> objects)
    : _d(std::make_shared<Data>(Data{.objects = std::move(objects), .read = std::nullopt})) {}

const QList<TimesheetShift>& TimesheetShifts::all() const {
    static const QList<TimesheetShift> none;
    if (!_d)
        return none;
    if (!_d->read) {
        QList<TimesheetShift> read;
        read.reserve(_d->objects.size());
        for (const QJsonObject& object : std::as_const(_d->objects))
            read << TimesheetShift::fromJson(object);
        _d->read = std::move(read);
    }
    return *_d->read;
}

QList<TimesheetShift> TimesheetWeek::shiftsOf(const QString& employeeId) const {
    QList<TimesheetShift> out;
    for (const TimesheetShift& shift : shifts.all())
        if (shift.employeeId == employeeId)
            out << shift;
    return out;
}

std::optional<TimesheetRow> TimesheetWeek::rowOf(const QString& employeeId) const {
    for (const TimesheetRow& row : employees)
        if (row.employeeId == employeeId)
            return row;
    return std::nullopt;
}

ShiftOptions ShiftOptions::fromJson(const QJsonObject& o) {
    ShiftOptions options;
    for (const QJsonValue& entry : o.value("roles"_L1).toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject role = entry.toObject();
        ShiftRole read{.id = looseString(role, "id"_L1),
                       .name = looseString(role, "name"_L1),
                       .opensTill = role.value("opensTill"_L1) == QJsonValue(true),
                       .lines = {}};
        for (const QJsonValue& line : role.value("lines"_L1).toArray())
            if (line.isObject())
                read.lines << ShiftLine{.stationId = looseOptString(line.toObject(), "stationId"_L1),
                                        .name = looseString(line.toObject(), "name"_L1)};
        options.roles << std::move(read);
    }
    return options;
}
