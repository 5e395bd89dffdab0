#pragma once
// The accountant's day as GET /accountant-day answers it: the counters of what does not add up,
// each with the cases behind it. Read once; a member of another type reads as none, codes stay as
// they came, amounts are the exact decimal text the server sent (a number by its shortest
// digits), days stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One case: a till shift, a money account or a money transaction.
struct AccountantCase {
    // "TILL_SESSION", "FINANCIAL_ACCOUNT", "FINANCIAL_TRANSACTION" or another, as it came.
    QString entityType;
    // Ids and texts: a text, or a number by its digits; "" for anything else.
    QString entityId;
    QString title;
    QString note;
    QString day;
    // None when absent, empty or of another type.
    std::optional<QString> amount;

    // The key of a case on display: its entity id and day joined by a hyphen.
    QString key() const { return entityId + u'-' + day; }
    RECORD_FIELDS(AccountantCase)
    bool operator==(const AccountantCase&) const = default;
};

struct AccountantCounter {
    // "PENDING", "UNCLASSIFIED" or another, as it came.
    QString code;
    QString title;
    std::optional<QString> amount;
    // The cases counted, also those not sent; none when absent or no whole number.
    std::optional<qint64> count;
    // An entry that is no object reads as a case without members.
    QList<AccountantCase> items;

    RECORD_FIELDS(AccountantCounter)
    bool operator==(const AccountantCounter&) const = default;
};

struct AccountantDay {
    QString today;
    QList<AccountantCounter> counters;

    RECORD_FIELDS(AccountantDay)
    bool operator==(const AccountantDay&) const = default;
};
