#pragma once
// A warehouse's balances (GET /stock/balances) read once: the balances page, its summary over
// the branch's warehouses, the items list and the opening balance check take them. A member of
// another type reads as absent; the item type stays as it came; quantities and amounts are their
// exact decimal texts (a number the server writes keeps its digits).

#include "state/common/record_info.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One item's balance at a warehouse, or a summary row over several warehouses.
struct StockBalance {
    // A text or a whole number's digits; "" for none.
    QString itemId;
    QString itemName;
    // "RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE" or as it came.
    QString itemType;
    // A text or a number's digits.
    std::optional<QString> itemArticle;
    std::optional<QString> itemCategory;
    QString baseUnit;
    // Signed.
    std::optional<QString> onHand;
    std::optional<QString> reserved;
    std::optional<QString> available;
    // Per base unit; absent when the server does not know it.
    std::optional<QString> avgUnitCost;
    std::optional<QString> value;
    // A summary row only: each warehouse's on hand by warehouse id, for the warehouses that had
    // a figure for the item.
    QHash<QString, QString> qty;

    RECORD_FIELDS(StockBalance)
    // The row in the server's shape (a summary row with its "qty"), for the pages that take a
    // balance row whole.
    QJsonObject toJson() const;
    bool operator==(const StockBalance&) const = default;
};

struct StockBalances {
    QList<StockBalance> items;
    // The items a blind count hides; none when the answer names none.
    QList<StockBalance> hidden;

    // FormatException when "items" is no list of objects.
    RECORD_FIELDS(StockBalances)
};

// An item's minimum level in a warehouse (GET /warehouses/{id}/min-levels).
struct StockMinLevel {
    // A text or a whole number's digits; "" for none.
    QString itemId;
    // Exact decimal text in the item's base unit (a number by its digits); none else.
    std::optional<QString> minQty;
    // A whole number only; sent back with a change.
    std::optional<qint64> version;

    RECORD_FIELDS(StockMinLevel)
    bool operator==(const StockMinLevel&) const = default;
};
