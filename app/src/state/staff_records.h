#pragma once
// The staff section's employees, positions and the week timesheet, read once from the server's
// answers. A member of another type reads as absent; codes (a status, a problem) stay as they came.

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// An employee's position, or a shift's.
struct EmployeePosition {
    QString id;
    QString name;

    bool operator==(const EmployeePosition&) const = default;
};

// A branch the employee belongs to.
struct EmployeeBranch {
    QString restaurantId;
    QString name;

    bool operator==(const EmployeeBranch&) const = default;
};

// An employee of the branch's list. Texts absent read "" (no login, no user).
struct StaffEmployee {
    QString id;
    QString fullName;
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
    bool operator==(const StaffEmployee&) const = default;
    static StaffEmployee fromJson(const QJsonObject& json);
};

// A position of the network's catalogue; one without "active" counts as active.
struct Position {
    QString id;
    QString name;
    QString code;
    bool active = true;

    bool operator==(const Position&) const = default;
    static Position fromJson(const QJsonObject& json);
};

// A user account the server lists without a phone: only its id is used.
struct StaffUser {
    QString id;

    bool operator==(const StaffUser&) const = default;
    static StaffUser fromJson(const QJsonObject& json);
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
    std::optional<QJsonObject> pay;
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
    static TimesheetShift fromJson(const QJsonObject& json);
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
    static TimesheetRow fromJson(const QJsonObject& json);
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
    static TimesheetWeek fromJson(const QJsonObject& json);
};

// A line (station) a shift may be opened on; a line without a station is the assembly line.
struct ShiftLine {
    std::optional<QString> stationId;
    QString name;

    bool operator==(const ShiftLine&) const = default;
};

// A role an employee may open a shift in, with its lines; opensTill when the shift opens a till.
struct ShiftRole {
    QString id;
    QString name;
    bool opensTill = false;
    QList<ShiftLine> lines;

    bool operator==(const ShiftRole&) const = default;
};

// What a shift may be opened with for an employee (the answer of the shift options).
struct ShiftOptions {
    QList<ShiftRole> roles;

    bool operator==(const ShiftOptions&) const = default;
    static ShiftOptions fromJson(const QJsonObject& json);
};

// A whole number of minutes as the staff screens count them: a fraction cut toward zero, a
// value past the range clamped; none for anything but a number.
std::optional<qint64> staffMinutes(const QJsonValue& value);
