#pragma once
// A branch's cash book (GET /restaurants/{id}/cash-book) as the server compiled it: the period's
// balances and, per day with cash movements, its balances and lines. Read once; a member of
// another type reads as none, amounts keep the server's digits, dates stay the texts they came
// as, kinds and codes stay as they came.

#include "state/common/record_info.h"
#include "state/common/lazy_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What stands behind a line.
struct CashBookSource {
    // "TILL_SESSION" or another kind, as it came.
    QString entityType;
    std::optional<QString> entityId;

    bool operator==(const CashBookSource&) const = default;
    RECORD_FIELDS(CashBookSource)
};

// One receipt or payment of cash.
struct CashBookLine {
    // A text, or a number's digits.
    std::optional<QString> number;
    // The server wrote the number as a JSON number.
    bool numberIsFigure = false;
    // "IN" or "OUT", as it came.
    QString direction;
    std::optional<QString> amount;
    std::optional<QString> counterparty;
    std::optional<QString> corresponding;
    std::optional<QString> comment;
    // Present on a shift line: "CASH_SALE", "REFUND", "CORRECTION", as it came.
    std::optional<QString> shiftKind;
    std::optional<QString> shiftNumber;
    // The payments merged into a shift line; 0 when absent or no whole number, within 0 and int.
    int count = 0;
    std::optional<QString> cashOperationType;
    QString kind;
    bool reversal = false;
    // Present when "source" is a map.
    std::optional<CashBookSource> source;

    bool incoming() const { return direction == QLatin1String("IN"); }
    RECORD_FIELDS(CashBookLine)
    bool operator==(const CashBookLine&) const = default;
};

// A day's lines, each read when first asked for: a busy month holds thousands, of which a frame
// shows a few. What every line is measured by is read from its object alone until then.
class CashBookLines : public JsonRows<CashBookLine> {
public:
    using JsonRows::JsonRows;
    // The line's comment is there and not empty.
    bool hasComment(qsizetype i) const;
    // The line's amount.
    std::optional<QString> amount(qsizetype i) const;
};

struct CashBookDay {
    // The date text as it came, a number by its digits (keys are made of it).
    QString day;
    std::optional<QString> opening;
    std::optional<QString> totalIn;
    std::optional<QString> totalOut;
    std::optional<QString> closing;
    // Entries that are no maps read as empty lines.
    CashBookLines lines;

    RECORD_FIELDS(CashBookDay)
    bool operator==(const CashBookDay&) const = default;
};

struct CashBook {
    std::optional<QString> organization;
    std::optional<QString> taxId;
    QString restaurantName;
    // Date texts as they came.
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> opening;
    std::optional<QString> totalIn;
    std::optional<QString> totalOut;
    std::optional<QString> closing;
    QList<CashBookDay> days;

    RECORD_FIELDS(CashBook)
    bool operator==(const CashBook&) const = default;
};
