/*
 * Maps a branch's warehouses, stations and default ids to JSON, with `Filled` and `idOf` both
 * turning an empty id into none.
 */
#include "state/stock/warehouse_settings_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(BranchWarehouse, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(active, LooseTrue))

// A text id; an empty one or another type names none.
RECORD_TABLE(WarehouseStation, FIELD(stationId, LooseString), FIELD(stationName, LooseString),
             FIELD(warehouseId, Filled<LooseOptString>))

RECORD_TABLE(BranchWarehouseSettings, FIELD(warehouses, LooseList<BranchWarehouse>),
             FIELD(mainWarehouseId, Filled<LooseOptString>),
             FIELD(receiptWarehouseId, Filled<LooseOptString>), FIELD(stations, LooseList<WarehouseStation>))

std::optional<QString> idOf(const QJsonObject& json, QLatin1StringView key) {
    // Callers need to test only for presence: "" and a missing member both give none, while "w1"
    // comes back unchanged.
    const std::optional<QString> id = looseOptString(json, key);
    return id && !id->isEmpty() ? id : std::nullopt;
}
