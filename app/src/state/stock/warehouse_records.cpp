/*
 * Maps a warehouse's members to JSON, keeping the whole source object as read-only `json`.
 */
#include "state/stock/warehouse_records.h"

#include "state/common/record_fields.h"

RECORD_TABLE(Warehouse, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(kind, LooseString),
             FIELD(restaurantId, LooseOptKey), FIELD(active, LooseTrue),
             member<&R::json, WholeObject>("").readOnly())
