#include "state/menu/menu_stock_item_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

MenuStockItem MenuStockItem::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .name = looseText(json, u"name"_s),
            .type = looseText(json, u"type"_s),
            .baseUnit = looseOptString(json, "baseUnit"_L1),
            .offered = json.value("active"_L1) != QJsonValue(false)};
}
