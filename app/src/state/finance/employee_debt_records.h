#pragma once
// Employees' debts (GET /employee-debts), the operations of one debt (GET
// /employee-debts/{id}/operations), the till surpluses that wait for a decision (GET
// /till-surpluses) and the employees a debt is recorded for. Read once; a member of another
// type reads as none, amounts keep the server's digits, kinds stay as they came.

#include "state/common/record_info.h"
#include "state/staff/staff_records.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One employee's debt.
struct EmployeeDebtEntry {
    QString employeeId;
    QString name;
    std::optional<QString> debt;
    std::optional<QString> toWithhold;
    std::optional<QString> open;
    // None when absent or no whole number within int.
    std::optional<int> ageDays;
    // The server's mark of an old debt: only a JSON true.
    bool old = false;

    RECORD_FIELDS(EmployeeDebtEntry)
    bool operator==(const EmployeeDebtEntry&) const = default;
};

// The sums of every debt, each "0.00" when missing.
struct EmployeeDebtTotals {
    QString debt = QStringLiteral("0.00");
    QString toWithhold = QStringLiteral("0.00");
    QString open = QStringLiteral("0.00");

    bool operator==(const EmployeeDebtTotals&) const = default;
    RECORD_FIELDS(EmployeeDebtTotals)
};

struct EmployeeDebtList {
    // In the server's order; entries that are no objects left out.
    QList<EmployeeDebtEntry> items;
    EmployeeDebtTotals totals;

    // The row of the employee, none without one.
    std::optional<EmployeeDebtEntry> of(const QString& employeeId) const;
    RECORD_FIELDS(EmployeeDebtList)
    bool operator==(const EmployeeDebtList&) const = default;
};

// A movement of a debt; its amount carries its sign.
struct EmployeeDebtOperation {
    std::optional<QDate> date;
    // "SHORTAGE", "GIVEN", "RETURNED", ... as it came.
    QString kind;
    std::optional<QString> label;
    std::optional<QString> restaurantName;
    std::optional<QString> amount;

    RECORD_FIELDS(EmployeeDebtOperation)
    bool operator==(const EmployeeDebtOperation&) const = default;
};

// The debt at the start and the end of a range and the movements between.
struct EmployeeDebtOperations {
    std::optional<QString> opening;
    std::optional<QString> closing;
    QList<EmployeeDebtOperation> items;

    RECORD_FIELDS(EmployeeDebtOperations)
    bool operator==(const EmployeeDebtOperations&) const = default;
};

// A till shift whose cash surplus waits for a decision.
struct TillSurplus {
    QString tillSessionId;
    // None when absent or no whole number within int.
    std::optional<int> number;
    std::optional<QDate> businessDate;
    QString restaurantName;
    std::optional<QString> cashierName;
    // The cashier as an employee.
    std::optional<QString> employeeId;
    std::optional<QString> surplus;
    // The part not decided yet.
    std::optional<QString> left;
    std::optional<QString> cashierDebt;

    RECORD_FIELDS(TillSurplus)
    bool operator==(const TillSurplus&) const = default;
};

struct TillSurplusList {
    QList<TillSurplus> items;

    std::optional<TillSurplus> of(const QString& tillSessionId) const;
    RECORD_FIELDS(TillSurplusList)
    bool operator==(const TillSurplusList&) const = default;
};

// The answer of a recorded debt: the transaction the server made for it.
struct RecordedEmployeeDebt {
    // A text, or a whole number's digits; none for anything else.
    std::optional<QString> transactionId;

    RECORD_FIELDS(RecordedEmployeeDebt)
    bool operator==(const RecordedEmployeeDebt&) const = default;
};

// An employee a debt can be recorded for: an entry of the branch's employees.
struct DebtEmployee {
    QString id;
    QString fullName;
    QString name;

    // The full name, else the name.
    QString title() const { return fullName.isEmpty() ? name : fullName; }
    static DebtEmployee of(const StaffEmployee& employee);
    bool operator==(const DebtEmployee&) const = default;
};
