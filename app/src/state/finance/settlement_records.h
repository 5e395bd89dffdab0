#pragma once
// Employee settlements on a day, read once: the totals and one line per employee, and one
// employee's rows with the way on to each. Money stays the decimal text the server wrote (a
// number by its shortest digits); none when absent or null.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct SettlementFigures {
    std::optional<QString> accrued;
    std::optional<QString> withheld;
    std::optional<QString> paidOut;
    std::optional<QString> received;
    std::optional<QString> balance;
    std::optional<QString> pendingMeals;
    std::optional<QString> pendingShortages;

    bool operator==(const SettlementFigures&) const = default;
    RECORD_FIELDS(SettlementFigures)
};

struct SettlementLine {
    QString employeeId;
    QString employeeName;
    QString positionName;
    // Some of the employee's rows could not be read.
    bool partial = false;
    SettlementFigures figures;

    bool operator==(const SettlementLine&) const = default;
    RECORD_FIELDS(SettlementLine)
};

struct Settlements {
    bool partial = false;
    SettlementFigures totals;
    QList<SettlementLine> items;

    bool operator==(const Settlements&) const = default;
    RECORD_FIELDS(Settlements)
};

// One row of an employee's balance: what it is, when, where, how much and where it leads.
struct SettlementRow {
    // A day as the server wrote it ("2026-03-01").
    QString date;
    QString restaurantName;
    QString label;
    std::optional<QString> amount;
    // "PERIOD_LINE", "MEAL", "SHORTAGE" or another kind, as it came.
    QString kind;
    QString path;

    bool operator==(const SettlementRow&) const = default;
    RECORD_FIELDS(SettlementRow)
};

struct EmployeeSettlement {
    QString employeeName;
    bool partial = false;
    SettlementFigures figures;
    QList<SettlementRow> rows;

    bool operator==(const EmployeeSettlement&) const = default;
    RECORD_FIELDS(EmployeeSettlement)
};
