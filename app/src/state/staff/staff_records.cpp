/*
 * Maps the staff section's JSON answers to records and back through one field table per record,
 * where the kind beside each field decides what a missing or mistyped value becomes. The small
 * kinds at the top cover cases that need their own rule, such as a flag drawn from a count or a
 * name taken from one of two keys. A week's shifts take a slower path: reading the week only
 * collects their objects, and the first request for the shifts turns them all into records. Copies
 * of the week share that result, so the work is done once for all of them.
 */
#include "state/staff/staff_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A count within int: a number's whole part; 0 for anything else.
struct IntTally : KindOf<int, true> {
    // The whole part is taken first and then narrowed to int, so 3.7 reads as 3 and 3000000000 as
    // 2147483647.
    static int read(const QJsonValue& value) { return clampedInt(Tally::read(value)); }
};

// Whether a number above 0 is there.
struct Positive : KindOf<bool, true> {
    // The type check comes first, so 2 reads as true, while 0, -1 and the text "2" read as false.
    static bool read(const QJsonValue& value) { return value.isDouble() && value.toDouble() > 0; }
    // The count itself is not kept: a row read with 3 is written back as 1, which still reads as
    // true.
    static QJsonValue write(bool awaiting) { return awaiting ? 1 : 0; }
};

// A notice of the network's own: no publication date given.
struct NotGiven : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return !record_fields::given(value); }
};

// Who approved: the creator's name where the server gives it, else "by".
struct Approver : KindOf<QString, true> {
    // Takes the whole approval object, since the name may sit under either of two keys. An empty
    // "createdByName" is still a text and wins over "by".
    static QString read(const QJsonValue& json) {
        const QJsonValue byName = json.toObject().value("createdByName"_L1);
        return byName.isString() ? byName.toString() : looseString(json.toObject(), "by"_L1);
    }
    // Once read, the name no longer tells which key it came from, so there is no single member to
    // write it to; the table marks the field read-only.
    static QJsonValue write(const QString&) { return QJsonValue(); }
};

// An overtime state; "NONE" unless the server sends a text.
struct Overtime : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return value.isString() ? value.toString() : u"NONE"_s; }
};

// The week's shifts, kept as their objects and read on first use.
struct LazyShifts : KindOf<TimesheetShifts, true> {
    // A value that is no array gives an empty list. Entries that are not objects are dropped here,
    // so the later reading can take each one as a shift.
    static TimesheetShifts read(const QJsonValue& list) {
        QList<QJsonObject> objects;
        for (const QJsonValue& entry : list.toArray())
            if (entry.isObject())
                objects << entry.toObject();
        return TimesheetShifts(objects);
    }
    // Writes from the records, not from the stored objects, so writing a week forces its shifts to
    // be read.
    static QJsonValue write(const TimesheetShifts& shifts) {
        QJsonArray out;
        for (const TimesheetShift& shift : shifts.all())
            out << recordBody(shift);
        return out;
    }
    static bool kept(const TimesheetShifts& a, const TimesheetShifts& b) {
        return ListOf<Nested<TimesheetShift>>::kept(a.all(), b.all());
    }
};

} // namespace

// Cutting toward zero treats both signs alike: 7.9 gives 7 and -7.9 gives -7, where rounding down
// would give -8.
std::optional<qint64> staffMinutes(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
}

RECORD_TABLE(EmployeePosition, FIELD(id, LooseString), FIELD(name, LooseString))

RECORD_TABLE(EmployeeBranch, FIELD(restaurantId, LooseString), FIELD(name, LooseString))

RECORD_TABLE(StaffEmployee, FIELD(id, LooseKey), FIELD(fullName, LooseString), FIELD(name, LooseString),
             FIELD(phone, LooseString), FIELD(login, LooseString), FIELD(userId, LooseString),
             FIELD(position, LooseOptNested<EmployeePosition>),
             FIELD(restaurants, LooseObjects<EmployeeBranch>), FIELD(status, LooseString),
             FIELD(dismissedOn, LooseDay), FIELD(training, LooseTrue), FIELD(pinSet, LooseTrue),
             FIELD(version, LooseWhole))

RECORD_TABLE(Position, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(code, LooseString),
             FIELD(active, LooseNotFalse))

RECORD_TABLE(StaffUser, FIELD(id, LooseString), FIELD(status, LooseString))

RECORD_TABLE(IssuedPassword, FIELD(employeeId, LooseString), FIELD(login, OrEmpty<LooseShown>),
             FIELD(temporaryPassword, Filled<LooseOptString>))

RECORD_TABLE(PolicyAcceptance, FIELD(version, LooseOptText),
             member<&R::ownNotice, NotGiven>("versionPublishedAt").readOnly(),
             FIELD(versionPublishedAt, LooseInstant), FIELD(app, LooseString),
             FIELD(acceptedAt, LooseInstant))

RECORD_TABLE(EmployeeDataPolicy, FIELD(hasLogin, LooseTrue), FIELD(accepted, LooseTrue),
             FIELD(currentVersion, LooseOptText), FIELD(items, LooseList<PolicyAcceptance>))

RECORD_TABLE(EmployeeDraft, FIELD(fullName, Text), FIELD(phone, Text), FIELD(roleId, Id), FIELD(role, Text),
             FIELD(restaurantIds, Texts), FIELD(positionId, Id))

QJsonObject EmployeeDraft::toJson() const {
    // The body follows the table above, so a field added to the draft is sent only once it has an
    // entry there.
    return recordBody(*this);
}

RECORD_TABLE(ShiftPayApproval, FIELD(id, LooseKey), member<&R::who, Approver>("").readOnly(),
             FIELD(minutes, OptTally), FIELD(reason, LooseString))

RECORD_TABLE(PayPlan, FIELD(start, LooseString), FIELD(end, LooseString))

RECORD_TABLE(ShiftPay, FIELD(plan, LooseOptNested<PayPlan>), FIELD(factMinutes, OptTally),
             FIELD(paidMinutes, OptTally), FIELD(earlyArrivalMinutes, OptTally), FIELD(lateMinutes, OptTally),
             FIELD(leftEarlyMinutes, OptTally), FIELD(lateStayMinutes, OptTally),
             FIELD(overtimeMinutes, OptTally), FIELD(overtime, Overtime), FIELD(unplanned, LooseString),
             FIELD(overtimeApproval, LooseOptNested<ShiftPayApproval>),
             FIELD(unplannedApproval, LooseOptNested<ShiftPayApproval>))

RECORD_TABLE(TimesheetShift, FIELD(id, LooseString), FIELD(employeeId, LooseString),
             FIELD(businessDate, LooseDay), FIELD(status, LooseString), FIELD(problem, LooseString),
             FIELD(minutes, OptTally), FIELD(checkInAt, LooseInstant), FIELD(checkOutAt, LooseInstant),
             FIELD(effectiveCheckInAt, LooseInstant), FIELD(effectiveCheckOutAt, LooseInstant),
             FIELD(voided, LooseTrue), FIELD(pay, LooseOptNested<ShiftPay>), FIELD(hours, LooseOptText),
             FIELD(restaurantName, LooseString), FIELD(employeeName, LooseString),
             FIELD(position, LooseOptNested<EmployeePosition>))

RECORD_TABLE(TimesheetRow, FIELD(employeeId, LooseString), FIELD(fullName, LooseString),
             FIELD(positionName, LooseString), FIELD(shifts, IntTally), FIELD(problems, IntTally),
             FIELD(paidMinutes, OptTally), FIELD(awaiting, Positive), FIELD(hours, LooseOptText))

RECORD_TABLE(TimesheetWeek, FIELD(from, LooseDay), FIELD(to, LooseDay), FIELD(totalHours, LooseOptText),
             FIELD(employees, LooseObjects<TimesheetRow>), FIELD(shifts, LazyShifts))

TimesheetShifts::TimesheetShifts(QList<QJsonObject> objects)
    : _d(std::make_shared<Data>(Data{.objects = std::move(objects), .read = std::nullopt})) {}

// Writing, comparing and shiftsOf all come through here. The method is const, yet the first call
// fills the data shared by all copies. The returned reference points into that data and is valid
// only while some copy still holds it.
const QList<TimesheetShift>& TimesheetShifts::all() const {
    static const QList<TimesheetShift> none;
    // A default-made value has no data; the static list gives the reference something that
    // outlives the call.
    if (!_d)
        return none;
    // An unset optional, not an empty list, marks "not read yet", so a week without shifts is also
    // read just once.
    if (!_d->read) {
        QList<TimesheetShift> read;
        read.reserve(_d->objects.size());
        // Without as_const, the loop over a non-const QList could detach it and copy the objects
        // if the list is shared.
        for (const QJsonObject& object : std::as_const(_d->objects))
            read << TimesheetShift::fromJson(object);
        _d->read = std::move(read);
    }
    return *_d->read;
}

// Compares ids exactly and returns copies, empty when nobody matches. The first call reads the
// whole week's shifts, not just this employee's.
QList<TimesheetShift> TimesheetWeek::shiftsOf(const QString& employeeId) const {
    QList<TimesheetShift> out;
    for (const TimesheetShift& shift : shifts.all())
        if (shift.employeeId == employeeId)
            out << shift;
    return out;
}

// Looks only at the rows, so it does not set off the reading of the shifts. If an id appears
// twice, the first row wins.
std::optional<TimesheetRow> TimesheetWeek::rowOf(const QString& employeeId) const {
    for (const TimesheetRow& row : employees)
        if (row.employeeId == employeeId)
            return row;
    return std::nullopt;
}

// The station stays optional because its absence has a meaning of its own, the assembly line,
// whereas a missing name can simply read as "".
RECORD_TABLE(ShiftLine, FIELD(stationId, LooseOptString), FIELD(name, LooseString))

RECORD_TABLE(ShiftRole, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(opensTill, LooseTrue),
             FIELD(lines, LooseObjects<ShiftLine>))

RECORD_TABLE(ShiftOptions, FIELD(roles, LooseObjects<ShiftRole>))
