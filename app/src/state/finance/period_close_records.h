#pragma once
// The closing of financial months and weeks: the period and week rows (GET /financial-periods,
// /financial-weeks), a period's or week's checks (GET .../{id}/checks) and the network's closing
// units (GET and PUT /close-periods). Read once; a member of another type reads as none, codes
// stay as they came, times stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One thing that still blocks the closing.
struct PeriodCheck {
    // A text or a number's digits; "" for anything else.
    QString code;
    QString message;
    // The number of cases as shown: a number's digits or a text as it came.
    QString count;

    RECORD_FIELDS(PeriodCheck)
    bool operator==(const PeriodCheck&) const = default;
};

// The checks of a month or a week.
struct PeriodChecks {
    // "YYYY-MM" of a month's checks; "" when absent.
    QString month;
    // "OPEN", "CLOSING", "CLOSED" or another; "OPEN" when absent or empty.
    QString status = QStringLiteral("OPEN");
    // An entry that is no object reads as a check without members.
    QList<PeriodCheck> checks;

    RECORD_FIELDS(PeriodChecks)
    bool operator==(const PeriodChecks&) const = default;
};

struct FinancialPeriodRow {
    // Shown as it came.
    QString month;
    QString status;
    std::optional<QString> closingStartedAt;
    std::optional<QString> closedAt;

    RECORD_FIELDS(FinancialPeriodRow)
    bool operator==(const FinancialPeriodRow&) const = default;
};

struct FinancialWeekRow {
    // Normally the Monday "YYYY-MM-DD"; shown as it came otherwise.
    QString week;
    QString status;
    std::optional<QString> closingStartedAt;
    std::optional<QString> closedAt;

    RECORD_FIELDS(FinancialWeekRow)
    bool operator==(const FinancialWeekRow&) const = default;
};

struct ClosePeriodUnit {
    // "DAY", "WEEK", "MONTH" or another, as it came.
    QString unit;
    QString name;
    QString description;
    // Always on: only a JSON true.
    bool system = false;
    bool enabled = false;

    RECORD_FIELDS(ClosePeriodUnit)
    bool operator==(const ClosePeriodUnit&) const = default;
};

// The codes of the units that are on once `unit` is switched to `on`, in the units' order: the
// body of PUT /close-periods.
QStringList closePeriodCodes(const QList<ClosePeriodUnit>& units, const QString& unit, bool on);
