#pragma once
// The receipt journal of chosen till shifts (GET /till-sessions/journal): the set's totals and
// every sale, refund, cash-in and cash-out as one line. Read once; a member of another type
// reads as none, amounts keep the server's digits, kinds stay as they came, times are instants
// as the till shift record reads them.

#include "state/common/record_info.h"
#include "state/common/lazy_records.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

struct TillJournalLine {
    QString id;
    // "SALE", "REFUND", "CASH_IN", "CASH_OUT", or as it came.
    QString kind;
    std::optional<QString> orderId;
    std::optional<QString> orderNo;
    // The order number as it came (a text or a number), handed to the order window unread.
    std::optional<QJsonValue> orderNoAsSent;
    std::optional<QString> name;
    std::optional<QDate> businessDate;
    std::optional<QDateTime> at;
    std::optional<QString> sessionNumber;
    std::optional<QString> restaurantName;
    std::optional<QString> cashierName;
    std::optional<QString> fullAmount;
    std::optional<QString> discountAmount;
    std::optional<QString> discountPercent;
    std::optional<QString> total;
    // Texts and numbers of the lists; other entries left out.
    QStringList paymentTypes;
    QStringList authorizedBy;
    // The count of dangerous operations as it came.
    std::optional<QString> problems;

    RECORD_FIELDS(TillJournalLine)
    bool operator==(const TillJournalLine&) const = default;
};

// The lines, each read when first asked for: a journal may hold tens of thousands.
class TillJournalLines : public JsonRows<TillJournalLine> {
public:
    using JsonRows::JsonRows;
    // The line names payment types or a discount (its card has a third line); read from its
    // object alone while the line is not read yet.
    bool paysOrDiscounts(qsizetype i) const;
};

struct TillJournal {
    TillJournalLines rows;
    std::optional<QString> total;
    std::optional<QString> salesSum;
    // None when no whole number.
    std::optional<qint64> salesCount;
    std::optional<QString> refundsSum;
    std::optional<QString> cashIn;
    std::optional<QString> cashOut;

    RECORD_FIELDS(TillJournal)
    bool operator==(const TillJournal&) const = default;
};
