#pragma once
// What a money account's card lists besides the account: its recounts
// (GET /financial-accounts/{id}/counts), the till payment checks that sent money to it
// (GET /till-payment-checks) and its register entries (GET /financial-accounts/{id}/entries).
// Read once; a member of another type reads as none, codes stay as they came, amounts are the
// exact decimal text the server sent (a number by its shortest digits), times are instants (one
// with an offset in UTC, one without the local time it names).

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A recount of the account against the balance its journal gave.
struct AccountCount {
    QString id;
    QString createdByName;
    std::optional<QDateTime> createdAt;
    QString reason;
    QString categoryName;
    // "REVERSED" or another, as it came.
    QString status;
    // The decimal text of counted minus journal; "" when absent.
    QString difference;
    std::optional<QString> systemAmount;
    std::optional<QString> countedAmount;

    bool reversed() const { return status == QLatin1String("REVERSED"); }
    RECORD_FIELDS(AccountCount)
    bool operator==(const AccountCount&) const = default;
};

// A till shift's confirmation of one payment type, with what each account got of it.
struct AccountTillCheck {
    QString id;
    QString tillSessionId;
    QString sessionNumber;
    QString paymentTypeName;
    // yyyy-mm-dd as the server wrote it.
    QString businessDate;
    QString confirmedByName;
    std::optional<QDateTime> confirmedAt;
    struct Allocation {
        QString accountId;
        std::optional<QString> amount;
        QString accountName;
        bool operator==(const Allocation&) const = default;
        RECORD_FIELDS(Allocation)
    };
    QList<Allocation> allocations;
    // None when the check names no branch by a text.
    std::optional<QString> restaurantId;
    std::optional<QString> amount;
    // The time as the server wrote it: the check journal keeps the newest first by it.
    QString confirmedAtText;

    // The amount the first allocation to the account names; none when there is none.
    std::optional<QString> amountFor(const QString& accountId) const;
    RECORD_FIELDS(AccountTillCheck)
    bool operator==(const AccountTillCheck&) const = default;
};

// An entry of the account's register.
struct AccountEntry {
    // Transaction type, status and source codes as they came.
    QString type;
    QString status;
    QString sourceType;
    QString reason;
    std::optional<QDateTime> postedAt;
    std::optional<QString> amount;

    RECORD_FIELDS(AccountEntry)
    bool operator==(const AccountEntry&) const = default;
};
