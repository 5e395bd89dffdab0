#pragma once
// An entry of the day's expenses: a cash operation of GET /cash-operations or an expense
// transaction of GET /financial-transactions, marked with the list it came from. Read once; texts
// the screen shows read a number by its digits and a truth value as "true"/"false", and an empty
// one as none; codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct DailyExpense {
    // "CASH" or "EXPENSE" as the merge marks it; "" until then.
    QString kind;
    QString id;
    // None for an entry of the company itself.
    std::optional<QString> restaurantId;
    // "IN", "OUT" or another, as it came; anything but "IN" counts as "OUT".
    QString direction;
    // The exact decimal text the server sent (a number by its shortest digits).
    std::optional<QString> amount;
    // "POSTED", "REVERSED", "CANCELLED", "PENDING" or another, as it came.
    QString status;
    QString typeName;
    std::optional<QString> categoryName;
    std::optional<QString> accountName;
    std::optional<QString> counterparty;
    std::optional<QString> comment;
    std::optional<QString> reason;
    std::optional<QString> createdByName;
    // The text the server wrote, read in the branch's zone where it is shown; none when no text.
    std::optional<QString> occurredAt;
    std::optional<QString> tillBalance;

    bool in() const { return direction == QLatin1String("IN"); }
    bool reversed() const { return status == QLatin1String("REVERSED"); }
    bool cash() const { return kind == QLatin1String("CASH"); }
    // The comment, else the reason.
    std::optional<QString> note() const { return comment ? comment : reason; }
    RECORD_FIELDS(DailyExpense)
    bool operator==(const DailyExpense&) const = default;
};
