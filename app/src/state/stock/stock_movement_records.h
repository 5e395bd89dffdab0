#pragma once
// An item's stock movements (GET /stock/movements) and lots (GET /stock/lots) read once: the
// movements page, the item card and the opening balance check take them. A member of another
// type reads as absent; types and states stay as they came; quantities and amounts are their
// exact decimal texts; moments are instants, none when they do not read.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct StockMovement {
    // Ids as text, or a whole number's digits; "" for none.
    QString id;
    QString type;
    // Present on a revaluation that recalculates the cost of another movement.
    std::optional<QString> recostOf;
    std::optional<QDateTime> occurredAt;
    std::optional<QDateTime> postedAt;
    // Signed.
    std::optional<QString> quantity;
    std::optional<QString> unitCost;
    // Signed money.
    std::optional<QString> amount;
    std::optional<QString> balanceAfter;
    QString documentId;
    QString documentType;
    // A text or a number's digits.
    std::optional<QString> documentExternalNo;
    std::optional<QString> documentSupplierName;
    std::optional<QString> documentReasonCode;
    std::optional<QString> actorName;
    // Only a truth value true counts.
    bool offline = false;
    bool tempNegative = false;

    RECORD_FIELDS(StockMovement)
    bool operator==(const StockMovement&) const = default;
};

// A page of movements and the cursor of the next one (none at the end).
struct StockMovementPage {
    QList<StockMovement> items;
    std::optional<QString> nextCursor;

    RECORD_FIELDS(StockMovementPage)
    bool operator==(const StockMovementPage&) const = default;
};

struct StockLot {
    QString id;
    std::optional<QDateTime> expiresAt;
    // An ISO day as it came.
    std::optional<QString> expiryDate;
    // "EXPIRED", "EXPIRING" or as it came.
    QString state;
    // A text or a number's digits.
    std::optional<QString> lotNo;
    std::optional<QString> onHand;
    // What an older answer sends in place of onHand.
    std::optional<QString> qty;

    RECORD_FIELDS(StockLot)
    bool operator==(const StockLot&) const = default;
};
