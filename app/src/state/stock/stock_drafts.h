#pragma once
// What the stock screens send beside their documents: a branch's warehouse defaults, the
// changes of one warehouse and of one stock item, a new inventory count, the lines of a transfer
// as received.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// The branch's warehouse defaults as chosen: no main choice leaves it out; the receipt and each
// station's choice (station id, warehouse id) are null for the main warehouse.
struct WarehouseDefaults {
    std::optional<QString> mainWarehouseId{};
    std::optional<QString> receiptWarehouseId{};
    QList<QPair<QString, std::optional<QString>>> stations{};
    bool operator==(const WarehouseDefaults&) const = default;
    QJsonObject toJson() const;
};

// A change of one warehouse: switched on or off, or renamed; none leaves it.
struct WarehouseChange {
    std::optional<bool> active{};
    std::optional<QString> name{};
    bool operator==(const WarehouseChange&) const = default;
    RECORD_FIELDS(WarehouseChange)
    QJsonObject toJson() const { return recordBody(*this); }
};

// The members of a stock item that a save changes; none leaves a member as it is, a none inside
// clears it (null).
struct InventoryItemChanges {
    std::optional<QString> name{};
    std::optional<std::optional<QString>> nameKk{};
    std::optional<std::optional<QString>> barcode{};
    std::optional<QString> category{};
    std::optional<std::optional<qint64>> shelfLifeDays{};
    std::optional<bool> trackLot{};
    std::optional<bool> trackExpiry{};
    bool operator==(const InventoryItemChanges&) const = default;
    bool isEmpty() const { return *this == InventoryItemChanges{}; }
    QJsonObject toJson() const;
};

// A new inventory count of a warehouse: a full one, or a cycle count of the items listed.
struct NewInventoryCount {
    QString warehouseId;
    QString kind;
    // A cycle count's items; a full count sends none.
    std::optional<QStringList> itemIds{};
    bool blind = false;
    std::optional<QString> comment{};
    bool operator==(const NewInventoryCount&) const = default;
    RECORD_FIELDS(NewInventoryCount)
    QJsonObject toJson() const { return recordBody(*this); }
};

// One sent line of a transfer as received, in the item's base unit; the reason goes for less.
struct ReceivedTransferLine {
    QString lineId;
    QString receivedQty;
    std::optional<QString> discrepancyReason{};
    bool operator==(const ReceivedTransferLine&) const = default;
    RECORD_FIELDS(ReceivedTransferLine)
    QJsonObject toJson() const { return recordBody(*this); }
};
