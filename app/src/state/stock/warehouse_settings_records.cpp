#include "state/stock/warehouse_settings_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

// A text id; an empty one or another type names none.
std::optional<QString> idOf(const QJsonObject& json, QLatin1StringView key) {
    const std::optional<QString> id = looseOptString(json, key);
    return id && !id->isEmpty() ? id : std::nullopt;
}

} // namespace

BranchWarehouse BranchWarehouse::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .active = json.value("active"_L1) == QJsonValue(true)};
}

WarehouseStation WarehouseStation::fromJson(const QJsonObject& json) {
    return {.stationId = looseString(json, "stationId"_L1),
            .stationName = looseString(json, "stationName"_L1),
            .warehouseId = idOf(json, "warehouseId"_L1)};
}

BranchWarehouseSettings BranchWarehouseSettings::fromJson(const QJsonObject& json) {
    return {.warehouses = looseList(json, "warehouses"_L1, BranchWarehouse::fromJson),
            .mainWarehouseId = idOf(json, "mainWarehouseId"_L1),
            .receiptWarehouseId = idOf(json, "receiptWarehouseId"_L1),
            .stations = looseList(json, "stations"_L1, WarehouseStation::fromJson)};
}
