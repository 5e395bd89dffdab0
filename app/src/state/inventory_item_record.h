#pragma once
// An inventory item as the item lists send it (GET /inventory-items, GET /stock/unused-items),
// with the members the pages that take it show. A member of another type reads as none; the type
// code stays as it came.

#include <QJsonObject>
#include <QString>

#include <optional>

struct InventoryItem {
    // Text, or a whole number's digits.
    QString id;
    QString name;
    // "RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE", "GROCERY" or as it came.
    QString type;
    // The stock-keeping code.
    std::optional<QString> article;
    // The category's name.
    std::optional<QString> category;
    QString baseUnit;

    static InventoryItem fromJson(const QJsonObject& json);
    bool operator==(const InventoryItem&) const = default;
};
