#pragma once
// A financial transaction (an item of GET /financial-transactions, the answer of GET
// /financial-transactions/{id} and of a save), its version history and the management
// categories an edit offers. Read once; a member of another type reads as none, codes stay as
// they came, amounts keep the server's digits and times are instants (a time without an offset
// stays the local time it names).

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct MoneyTransaction {
    QString id;
    // "EXPENSE", "INTERNAL_TRANSFER", ... as it came.
    QString type;
    // "PENDING", "POSTED", "CANCELLED", "REVERSED", or as it came.
    QString status;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> amount;
    std::optional<QString> fromAccountId;
    std::optional<QString> toAccountId;
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> cashOperationTypeId;
    std::optional<QString> cashOperationTypeName;
    std::optional<QString> counterparty;
    std::optional<QString> documentRef;
    std::optional<QString> reason;
    // None when absent: neither revisable here nor made by a process.
    std::optional<bool> reversible;
    std::optional<QString> sourceType;
    bool deleted = false;
    // None when absent or no whole number.
    std::optional<qint64> revisionNo;
    std::optional<QString> revisionOfId;
    std::optional<QString> latestRevisionId;
    // The operation this one reverses; a text only.
    std::optional<QString> reversalOf;
    // The names a pending expense is shown with.
    std::optional<QString> restaurantName;
    std::optional<QString> accountName;
    std::optional<QString> description;
    // The order the money came with: a text or a whole number's digits; none without one.
    std::optional<QString> orderId;

    // The version's number, 1 when it names none.
    qint64 revision() const { return revisionNo.value_or(1); }
    // This record is the newest version of its transaction.
    bool latest() const { return !latestRevisionId || *latestRevisionId == id; }
    RECORD_FIELDS(MoneyTransaction)
    bool operator==(const MoneyTransaction&) const = default;
};

// What a revision's snapshot holds of the transaction.
struct MoneyTransactionSnapshot {
    std::optional<QString> amount;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> categoryId;
    std::optional<QString> categoryName;
    std::optional<QString> comment;

    RECORD_FIELDS(MoneyTransactionSnapshot)
    bool operator==(const MoneyTransactionSnapshot&) const = default;
};

// One entry of GET /financial-transactions/{id}/revisions.
struct MoneyRevision {
    std::optional<qint64> revisionNo;
    // "SAVE", "UNPOST", "POST", "DELETE", "RESTORE", or as it came.
    QString action;
    std::optional<QString> versionId;
    std::optional<QDateTime> createdAt;
    std::optional<QString> actorName;
    std::optional<QString> reason;
    // Both present only when the server sent both as maps.
    std::optional<MoneyTransactionSnapshot> before;
    std::optional<MoneyTransactionSnapshot> after;

    qint64 revision() const { return revisionNo.value_or(1); }
    RECORD_FIELDS(MoneyRevision)
    bool operator==(const MoneyRevision&) const = default;
};

// The whole answer: its "items" in the order they came (none when absent).
struct MoneyRevisionHistory {
    QList<MoneyRevision> items;

    RECORD_FIELDS(MoneyRevisionHistory)
    bool operator==(const MoneyRevisionHistory&) const = default;
};

// A management category as GET /management-categories lists it.
struct MoneyCategory {
    QString id;
    QString name;
    // "REVENUE", "CONTRA_REVENUE", "REFUND", "COGS", ... as it came.
    QString kind;
    // False only when the server says false.
    bool active = true;
    // The category it is nested in, read as the id is; none at the top level.
    std::optional<QString> parentId;
    // One of the network's default categories, which stay on and cannot be deleted.
    bool system = false;

    RECORD_FIELDS(MoneyCategory)
    bool operator==(const MoneyCategory&) const = default;
};
