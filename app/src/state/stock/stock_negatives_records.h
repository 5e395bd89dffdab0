#pragma once
// The negative balances report (GET /stock/reports/negatives): the items whose balance went
// below zero in a period, each with the movements that took it there. A member of another type
// reads as none (missing lists as empty); codes stay as they came.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct NegativeMovement {
    QString movementId;
    QString documentId;
    QString documentType;
    QString movementType;
    std::optional<QDateTime> occurredAt;
    // Signed exact decimal text (a number by its digits).
    std::optional<QString> quantity;
    // Only a JSON true.
    bool offline = false;

    RECORD_FIELDS(NegativeMovement)
    bool operator==(const NegativeMovement&) const = default;
};

struct NegativeItem {
    QString itemId;
    QString itemName;
    QString baseUnit;
    // A number's whole part, within int; 0 for anything else.
    int cases = 0;
    std::optional<QDateTime> lastAt;
    QList<NegativeMovement> movements;

    RECORD_FIELDS(NegativeItem)
    bool operator==(const NegativeItem&) const = default;
};

struct StockNegatives {
    QList<NegativeItem> items;
    // A number's whole part, within int; 0 for anything else.
    int total = 0;
    // Only a JSON true: the server left movements out.
    bool truncated = false;

    RECORD_FIELDS(StockNegatives)
    bool operator==(const StockNegatives&) const = default;
};
