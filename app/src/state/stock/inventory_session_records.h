#pragma once
// An inventory count (GET /inventory-sessions/{id} and every step's answer) read once: the count
// screen takes it. A member of another type reads as absent; statuses, kinds and codes stay as
// they came; quantities and amounts are their exact decimal texts; moments are instants, none
// when they do not read. Lists the server leaves out read as empty; entries that are no object
// are left out.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct InventoryAttempt {
    QString id;
    std::optional<qint64> attemptNo;
    std::optional<QString> actualQty;
    std::optional<QDateTime> countedAt;
    // The book balance at the attempt's moment.
    std::optional<QString> provisionalSystemQty;

    RECORD_FIELDS(InventoryAttempt)
    bool operator==(const InventoryAttempt&) const = default;
};

// A document posted later than the count that touches the position.
struct InventoryLineChange {
    // Signed.
    std::optional<QString> quantity;
    QString documentType;
    std::optional<QString> externalNo;
    std::optional<QDateTime> occurredAt;
    std::optional<QDateTime> postedAt;

    RECORD_FIELDS(InventoryLineChange)
    bool operator==(const InventoryLineChange&) const = default;
};

struct InventorySessionLine {
    QString id;
    QString itemId;
    QString itemName;
    // The unit every quantity of the line is written in.
    QString baseUnit;
    std::optional<QString> countedQty;
    // In the server's order; empty until counted.
    QList<InventoryAttempt> attempts;
    QString finalAttemptId;
    std::optional<QString> finalSystemQty;
    std::optional<QString> provisionalSystemQty;
    // Signed.
    std::optional<QString> varianceQty;
    std::optional<QString> variancePct;
    std::optional<QString> varianceValue;
    // Only a truth value true counts.
    bool notCounted = false;
    bool recountRequired = false;
    std::optional<QString> reasonCode;
    std::optional<QString> finalReason;
    QList<InventoryLineChange> changes;

    // The final attempt when named, else the last; none before the first.
    const InventoryAttempt* chosenAttempt() const;

    RECORD_FIELDS(InventorySessionLine)
    bool operator==(const InventorySessionLine&) const = default;
};

struct InventorySession {
    QString id;
    std::optional<qint64> version;
    QString status;
    // "CYCLE", "FULL" or as it came.
    QString kind;
    bool blind = false;
    std::optional<QString> comment;
    QStringList counterIds;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> approvedAt;
    std::optional<QDateTime> createdAt;
    std::optional<QString> createdByName;
    std::optional<QDateTime> postedAt;
    std::optional<QString> cancelReason;
    std::optional<QString> notCountedReason;
    std::optional<QString> adjustmentDocumentId;
    QList<InventorySessionLine> lines;

    RECORD_FIELDS(InventorySession)
    // The positions a review refusal ("UNCOUNTED_LINES") names in its details; none when the
    // details hold no list of them.
    static std::optional<QList<InventorySessionLine>> uncountedOf(const QJsonObject& details);
    bool operator==(const InventorySession&) const = default;
};
