#pragma once
// The staff section's employees, positions and the week timesheet, read once from the server's
// answers. A member of another type reads as absent; codes (a status, a problem) stay as they came.

#include "state/common/record_info.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// An employee's position, or a shift's.
struct EmployeePosition {
    QString id;
    QString name;

    bool operator==(const EmployeePosition&) const = default;
    RECORD_FIELDS(EmployeePosition)
};

// A branch the employee belongs to.
struct EmployeeBranch {
    QString restaurantId;
    QString name;

    bool operator==(const EmployeeBranch&) const = default;
    RECORD_FIELDS(EmployeeBranch)
};

// An employee of the branch's list. Texts absent read "" (no login, no user).
struct StaffEmployee {
    // A text, or a whole number's digits.
    QString id;
    QString fullName;
    // What some lists send in place of the full name.
    QString name;
    QString phone;
    QString login;
    QString userId;
    std::optional<EmployeePosition> position;
    QList<EmployeeBranch> restaurants;
    QString status;
    // Only a year-month-day date; anything else reads as none.
    std::optional<QDate> dismissedOn;
    bool training = false;
    bool pinSet = false;
    // The precondition of an edit; none when absent or no whole number (such a record is never saved).
    std::optional<qint64> version;

    bool dismissed() const { return status == QLatin1String("DISMISSED"); }
    // The position's name, "" without one.
    QString positionName() const { return position ? position->name : QString(); }
    // The full name, else the name.
    QString title() const { return fullName.isEmpty() ? name : fullName; }
    bool operator==(const StaffEmployee&) const = default;
    RECORD_FIELDS(StaffEmployee)
};

// A position of the network's catalogue; one without "active" counts as active.
struct Position {
    QString id;
    QString name;
    QString code;
    bool active = true;

    bool operator==(const Position&) const = default;
    RECORD_FIELDS(Position)
};

// A user account: the ones the server lists without a phone, and a person's sign-in, whose
// status "BLOCKED" means blocked and any other open.
struct StaffUser {
    QString id;
    QString status{};

    bool blocked() const { return status == QLatin1String("BLOCKED"); }
    bool operator==(const StaffUser&) const = default;
    RECORD_FIELDS(StaffUser)
};

// The answer to an invitation or to a new password: the temporary password comes only the
// first time, and only a text that is not empty counts.
struct IssuedPassword {
    QString employeeId{};
    // Any value as text ("" for none).
    QString login{};
    std::optional<QString> temporaryPassword{};

    bool operator==(const IssuedPassword&) const = default;
    RECORD_FIELDS(IssuedPassword)
};

// What the employee card sends for a new person, an invitation or an edit. The phone goes only
// when given; an invitation names a role of the network's own by roleId, a built-in one by its
// code in "role".
struct EmployeeDraft {
    QString fullName;
    std::optional<QString> phone;
    std::optional<QString> roleId;
    std::optional<QString> role;
    QStringList restaurantIds;
    std::optional<QString> positionId;

    QJsonObject toJson() const;
    bool operator==(const EmployeeDraft&) const = default;
    RECORD_FIELDS(EmployeeDraft)
};

// One acceptance of the personal-data policy by a person.
struct PolicyAcceptance {
    // A text or a number's digits; none for anything else.
    std::optional<QString> version{};
    // "versionPublishedAt" null or missing: the product's own notice was accepted.
    bool ownNotice = false;
    // None also when the text cannot be read.
    std::optional<QDateTime> versionPublishedAt{};
    // "COURIER", "BUSINESS" or another, as it came.
    QString app{};
    std::optional<QDateTime> acceptedAt{};

    bool operator==(const PolicyAcceptance&) const = default;
    RECORD_FIELDS(PolicyAcceptance)
};

// Whether a person accepted the network's personal-data policy. An entry of the acceptances
// that is no object reads as an empty acceptance.
struct EmployeeDataPolicy {
    bool hasLogin = false;
    bool accepted = false;
    std::optional<QString> currentVersion{};
    QList<PolicyAcceptance> items{};

    bool operator==(const EmployeeDataPolicy&) const = default;
    RECORD_FIELDS(EmployeeDataPolicy)
};

// An approval of overtime or of an unplanned shift.
struct ShiftPayApproval {
    // A whole number as its digits; "" for anything else.
    QString id{};
    // "createdByName" when it is a text, else "by" as a text.
    QString who{};
    std::optional<qint64> minutes{};
    QString reason{};

    bool operator==(const ShiftPayApproval&) const = default;
    RECORD_FIELDS(ShiftPayApproval)
};

// The shift's planned start and end, as the server wrote them.
struct PayPlan {
    QString start{};
    QString end{};

    bool operator==(const PayPlan&) const = default;
    RECORD_FIELDS(PayPlan)
};

// How the server paid one shift. Minutes are whole (a fraction cut toward zero, past the range
// clamped), none when not a number.
struct ShiftPay {
    std::optional<PayPlan> plan{};
    std::optional<qint64> factMinutes{};
    std::optional<qint64> paidMinutes{};
    std::optional<qint64> earlyArrivalMinutes{};
    std::optional<qint64> lateMinutes{};
    std::optional<qint64> leftEarlyMinutes{};
    std::optional<qint64> lateStayMinutes{};
    std::optional<qint64> overtimeMinutes{};
    // "AWAITING", "PAID", "NOT_PAID" or another as it came; "NONE" when not a text.
    QString overtime = QStringLiteral("NONE");
    // None when absent or null; a value of another type reads as "".
    std::optional<QString> unplanned{};
    // Only objects count.
    std::optional<ShiftPayApproval> overtimeApproval{};
    std::optional<ShiftPayApproval> unplannedApproval{};

    bool awaiting() const {
        return overtime == QLatin1String("AWAITING") || unplanned == QLatin1String("AWAITING");
    }
    bool operator==(const ShiftPay&) const = default;
    RECORD_FIELDS(ShiftPay)
};

// One shift of the week. Instants are ISO-8601 texts parsed once (one without a zone is the
// machine's local time), none when absent or unreadable; hours are the server's digits.
struct TimesheetShift {
    QString id;
    QString employeeId;
    std::optional<QDate> businessDate;
    QString status;
    QString problem;
    // Whole minutes, a fraction cut toward zero; none when absent or no number.
    std::optional<qint64> minutes;
    std::optional<QDateTime> checkInAt;
    std::optional<QDateTime> checkOutAt;
    std::optional<QDateTime> effectiveCheckInAt;
    std::optional<QDateTime> effectiveCheckOutAt;
    bool voided = false;
    // How the shift is paid; only an object counts.
    std::optional<ShiftPay> pay;
    // A number's shortest digits or a text as it came; none for anything else.
    std::optional<QString> hours;
    QString restaurantName;
    QString employeeName;
    std::optional<EmployeePosition> position;

    bool problemShift() const { return status == QLatin1String("PROBLEM"); }
    bool open() const { return status == QLatin1String("OPEN"); }
    // After corrections when there are any, else as marked.
    std::optional<QDateTime> start() const { return effectiveCheckInAt ? effectiveCheckInAt : checkInAt; }
    std::optional<QDateTime> end() const { return effectiveCheckOutAt ? effectiveCheckOutAt : checkOutAt; }
    bool operator==(const TimesheetShift&) const = default;
    RECORD_FIELDS(TimesheetShift)
};

// One employee's line of the week.
struct TimesheetRow {
    QString employeeId;
    QString fullName;
    QString positionName;
    // Counts cut to whole and clamped; 0 when absent.
    int shifts = 0;
    int problems = 0;
    // Shown only when the server sent a number.
    std::optional<qint64> paidMinutes;
    // Some overtime or unplanned shift waits for approval.
    bool awaiting = false;
    std::optional<QString> hours;

    bool operator==(const TimesheetRow&) const = default;
    RECORD_FIELDS(TimesheetRow)
};

// The week's shifts: the answer's objects, all read into records when first asked for (a week
// holds thousands, and the employees' list of the timesheet shows none of them). Copies share
// the one reading.
class TimesheetShifts {
public:
    TimesheetShifts() = default;
    explicit TimesheetShifts(QList<QJsonObject> objects);
    const QList<TimesheetShift>& all() const;
    bool operator==(const TimesheetShifts& other) const { return all() == other.all(); }

private:
    struct Data {
        QList<QJsonObject> objects;
        std::optional<QList<TimesheetShift>> read;
    };
    std::shared_ptr<Data> _d;
};

// The week timesheet: its bounds, the branch's hours, one row per employee, all shifts.
struct TimesheetWeek {
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<QString> totalHours;
    QList<TimesheetRow> employees;
    TimesheetShifts shifts;

    // The employee's shifts in the server's order; the employee's row, if any.
    QList<TimesheetShift> shiftsOf(const QString& employeeId) const;
    std::optional<TimesheetRow> rowOf(const QString& employeeId) const;
    bool operator==(const TimesheetWeek&) const = default;
    RECORD_FIELDS(TimesheetWeek)
};

// A line (station) a shift may be opened on; a line without a station is the assembly line.
struct ShiftLine {
    std::optional<QString> stationId;
    QString name;

    bool operator==(const ShiftLine&) const = default;
    RECORD_FIELDS(ShiftLine)
};

// A role an employee may open a shift in, with its lines; opensTill when the shift opens a till.
struct ShiftRole {
    QString id;
    QString name;
    bool opensTill = false;
    QList<ShiftLine> lines;

    bool operator==(const ShiftRole&) const = default;
    RECORD_FIELDS(ShiftRole)
};

// What a shift may be opened with for an employee (the answer of the shift options).
struct ShiftOptions {
    QList<ShiftRole> roles;

    bool operator==(const ShiftOptions&) const = default;
    RECORD_FIELDS(ShiftOptions)
};

// A whole number of minutes as the staff screens count them: a fraction cut toward zero, a
// value past the range clamped; none for anything but a number.
std::optional<qint64> staffMinutes(const QJsonValue& value);
