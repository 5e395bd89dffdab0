/*
 * Builds an inventory item from one JSON object, member by member, through the loose readers.
 */
#include "state/inventory_item_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

// Quantities and costs stay text, so no digits are lost to arithmetic here: "12.50" remains
// "12.50". An empty text counts as none, like an absent member.
std::optional<QString> decimalText(const QJsonValue& value) {
    std::optional<QString> text = looseOptText(value);
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

InventoryItemStock InventoryItemStock::fromJson(const QJsonObject& json) {
    return {.warehouseName = looseString(json, "warehouseName"_L1)};
}

InventoryItem InventoryItem::fromJson(const QJsonObject& json) {
    // An id that cannot be read becomes "" and does not fail the item, so users of the record must
    // expect an empty id.
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .type = looseString(json, "type"_L1),
            .article = looseOptString(json, "article"_L1),
            .category = looseOptString(json, "category"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .barcode = looseOptString(json, "barcode"_L1),
            .code = looseOptString(json, "code"_L1),
            .active = looseTrue(json.value("active"_L1)),
            .onHand = decimalText(json.value("onHand"_L1)),
            .recipeOutputQty = decimalText(json.value("recipeOutputQty"_L1)),
            .recipeCost = decimalText(json.value("recipeCost"_L1)),
            .recipeUnitCost = decimalText(json.value("recipeUnitCost"_L1)),
            .stocks = looseList(json, "stocks"_L1, InventoryItemStock::fromJson)};
}
