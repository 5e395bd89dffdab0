#pragma once
// The cash flow statement of a period (GET /cashflow) and the operations behind one of its lines
// (GET /cashflow/drill-down).
// Read once; a member of another type reads as none, codes stay as they came, amounts are the
// exact decimal text the server sent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A line of the statement, or of one period: a section's category with its movements.
struct CashflowLine {
    // The section code as it came ("OPERATING", …).
    QString section;
    QString code;
    QString name;
    std::optional<QString> inflow;
    std::optional<QString> outflow;
    std::optional<QString> net;

    RECORD_FIELDS(CashflowLine)
    bool operator==(const CashflowLine&) const = default;
};

// A day (YYYY-MM-DD) or a month (YYYY-MM) of the statement.
struct CashflowPeriod {
    QString period;
    std::optional<QString> openingBalance;
    std::optional<QString> inflow;
    std::optional<QString> outflow;
    std::optional<QString> closingBalance;
    // Each with its section, code, name and net.
    QList<CashflowLine> lines;

    RECORD_FIELDS(CashflowPeriod)
    bool operator==(const CashflowPeriod&) const = default;
};

struct CashflowReport {
    std::optional<QString> openingBalance;
    std::optional<QString> inflow;
    std::optional<QString> outflow;
    std::optional<QString> closingBalance;
    // Each section's net by its code: the known sections in the statement's order, then the
    // others (the parsed answer holds its keys sorted, not in the server's order).
    QList<std::pair<QString, std::optional<QString>>> sections;
    QString formula;
    QList<CashflowLine> lines;
    QList<CashflowPeriod> periods;

    RECORD_FIELDS(CashflowReport)
    bool operator==(const CashflowReport&) const = default;
};

// An operation behind a line.
struct CashflowOperation {
    // A text, or a whole number's digits; "" for anything else.
    QString transactionId;
    // The transaction type code as it came.
    QString type;
    QString documentRef;
    QString comment;
    // The date and date-time texts as they came: the screen shows them in the branch's time.
    std::optional<QString> businessDate;
    std::optional<QString> occurredAt;
    std::optional<QString> inflow;
    std::optional<QString> outflow;

    // The inflow when it is not zero, else the outflow with a leading "-" (none reads as "0").
    // An unreadable inflow counts as zero.
    QString signedAmount() const;
    RECORD_FIELDS(CashflowOperation)
    bool operator==(const CashflowOperation&) const = default;
};

struct CashflowDrill {
    QList<CashflowOperation> items;
    std::optional<QString> inflow;
    std::optional<QString> outflow;
    std::optional<QString> total;
    // True only for a JSON true: the server cut the list.
    bool truncated = false;
    // The line's operations, a whole number kept within 0 to 1 000 000 000; 0 when absent.
    int count = 0;

    RECORD_FIELDS(CashflowDrill)
    bool operator==(const CashflowDrill&) const = default;
};
