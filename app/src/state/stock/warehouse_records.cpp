#include "state/stock/warehouse_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

Warehouse Warehouse::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .restaurantId = looseKey(json.value("restaurantId"_L1)),
            .active = looseTrue(json.value("active"_L1)),
            .json = json};
}
