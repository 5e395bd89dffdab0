#include "state/inventory_item_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

InventoryItem InventoryItem::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .type = looseString(json, "type"_L1),
            .article = looseOptString(json, "article"_L1),
            .category = looseOptString(json, "category"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1)};
}
