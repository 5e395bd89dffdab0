#pragma once
// An inventory item as the item lists send it (GET /inventory-items, GET /stock/unused-items,
// GET /stock/items-register), with the members the pages that take it show. A member of another
// type reads as none; the type code stays as it came. A list that does not send a member leaves
// it none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One warehouse row of an item's stock in the items register.
struct InventoryItemStock {
    QString warehouseName;

    RECORD_FIELDS(InventoryItemStock)
    bool operator==(const InventoryItemStock&) const = default;
};

struct InventoryItem {
    // Text, or a whole number's digits.
    QString id;
    QString name;
    // "RAW", "SEMI_FINISHED", "PACKAGING", "CONSUMABLE", "GROCERY" or as it came.
    QString type;
    // The stock-keeping code.
    std::optional<QString> article;
    // The category's code (the name in the lists that send no codes).
    std::optional<QString> category;
    QString baseUnit;
    std::optional<QString> nameKk;
    // Text, or a number's digits.
    std::optional<QString> barcode;
    std::optional<QString> code;
    // A whole number of days only.
    std::optional<qint64> shelfLifeDays;
    // Only a JSON true.
    bool trackLot = false;
    bool trackExpiry = false;
    bool active = false;
    // Exact decimal texts (a number by its digits); an empty text reads as none.
    std::optional<QString> onHand;
    std::optional<QString> recipeOutputQty;
    std::optional<QString> recipeCost;
    std::optional<QString> recipeUnitCost;
    std::optional<QString> accountingUnitCost;
    std::optional<QString> lastPurchasePrice;
    // The folder it is filed in: a text; none for the root (null or empty).
    std::optional<QString> folderId;
    // The warehouses holding it; a row that is no object counts with no name.
    QList<InventoryItemStock> stocks;
    // What a save sends in If-Match; none refuses the save.
    std::optional<qint64> version;
    // The map as it came, for the pages that still take maps.
    QJsonObject json;

    RECORD_FIELDS(InventoryItem)
    bool operator==(const InventoryItem&) const = default;
};

// The maps the items came as, for the pages that still take maps.
QList<QJsonObject> itemMaps(const QList<InventoryItem>& items);

// A category items are grouped in (the item categories of the menu calls): its code and name.
struct StockCategory {
    // Text only.
    QString code;
    QString name;

    RECORD_FIELDS(StockCategory)
    bool operator==(const StockCategory&) const = default;
};

// A package of an item (GET /inventory-items/{id}/conversions): how many base units one of it holds.
struct ItemConversion {
    QString fromUnit;
    // Exact decimal text.
    std::optional<QString> factorToBase;
    // None or empty while the package is in force.
    std::optional<QString> validTo;

    RECORD_FIELDS(ItemConversion)
    bool operator==(const ItemConversion&) const = default;
};

// An item's last receipt (the "receipt" of GET /inventory-items/{id}/last-receipt), as far as a
// line's price reads it.
struct ItemLastReceipt {
    // Text only.
    std::optional<QString> inputUnit;
    // Exact decimal texts (a number by its digits); an empty text reads as none.
    std::optional<QString> inputUnitPrice;
    std::optional<QString> baseUnitCost;
    // Texts only; the moment as the server wrote it, its day shown in the branch's zone.
    std::optional<QString> supplierName;
    std::optional<QString> occurredAt;

    RECORD_FIELDS(ItemLastReceipt)
    bool operator==(const ItemLastReceipt&) const = default;
};

// The answer of taking an item out of use or back.
struct ItemActivation {
    // What the server warns of (recipes that still use the item); none without one.
    std::optional<QString> warning;

    RECORD_FIELDS(ItemActivation)
    bool operator==(const ItemActivation&) const = default;
};
