#pragma once
// The cash on cashiers: a custody row (an item of GET /till-custody: one cashier on one till
// account) and the entries of its ledger (GET /till-custody/entries). Read once; a member of
// another type reads as none. Amounts are the decimal texts the server sent.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

struct TillCustodyRow {
    // Ids in their text form ("" when absent): together they name the row.
    QString accountId;
    QString userId;
    std::optional<QString> name;
    QString accountName;
    // None when the row names no branch by a text; its zone is then the chosen branch's.
    std::optional<QString> restaurantId;
    // The branch the row is grouped under, whatever the server sent it as.
    QString restaurantName;
    bool responsible = false;
    std::optional<QString> amount;
    std::optional<QDateTime> since;

    RECORD_FIELDS(TillCustodyRow)
    bool operator==(const TillCustodyRow&) const = default;
};

struct TillCustodyEntry {
    QString id;
    // As it came.
    QString kind;
    std::optional<QString> amount;
    std::optional<QString> balanceAfter;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> restaurantId;
    std::optional<QString> createdByName;
    std::optional<QString> tillSessionId;
    std::optional<QString> tillSessionNumber;
    std::optional<QString> handoverId;
    std::optional<QString> reason;
    std::optional<QString> comment;

    RECORD_FIELDS(TillCustodyEntry)
    bool operator==(const TillCustodyEntry&) const = default;
};
