#pragma once
// The warehouses of a branch and its defaults as GET /restaurants/{id}/warehouses answers them,
// read once. A member of another type reads as none; an empty id names no warehouse.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct BranchWarehouse {
    QString id;
    QString name;
    // Only a truth value true is on.
    bool active = false;

    static BranchWarehouse fromJson(const QJsonObject& json);
    bool operator==(const BranchWarehouse&) const = default;
};

// A production station and the warehouse it takes from; none for the main one.
struct WarehouseStation {
    QString stationId;
    QString stationName;
    std::optional<QString> warehouseId;

    static WarehouseStation fromJson(const QJsonObject& json);
    bool operator==(const WarehouseStation&) const = default;
};

struct BranchWarehouseSettings {
    QList<BranchWarehouse> warehouses;
    std::optional<QString> mainWarehouseId;
    // None: receipts go to the main warehouse.
    std::optional<QString> receiptWarehouseId;
    QList<WarehouseStation> stations;

    static BranchWarehouseSettings fromJson(const QJsonObject& json);
    bool operator==(const BranchWarehouseSettings&) const = default;
};
