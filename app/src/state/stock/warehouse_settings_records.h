#pragma once
// The warehouses of a branch and its defaults as GET /restaurants/{id}/warehouses answers them,
// read once. A member of another type reads as none; an empty id names no warehouse.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct BranchWarehouse {
    QString id;
    QString name;
    // Only a truth value true is on.
    bool active = false;

    RECORD_FIELDS(BranchWarehouse)
    bool operator==(const BranchWarehouse&) const = default;
};

// A production station and the warehouse it takes from; none for the main one.
struct WarehouseStation {
    QString stationId;
    QString stationName;
    std::optional<QString> warehouseId;

    RECORD_FIELDS(WarehouseStation)
    bool operator==(const WarehouseStation&) const = default;
};

struct BranchWarehouseSettings {
    QList<BranchWarehouse> warehouses;
    std::optional<QString> mainWarehouseId;
    // None: receipts go to the main warehouse.
    std::optional<QString> receiptWarehouseId;
    QList<WarehouseStation> stations;

    RECORD_FIELDS(BranchWarehouseSettings)
    bool operator==(const BranchWarehouseSettings&) const = default;
};
