#include "state/stock/inventory_item_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

InventoryItemStock InventoryItemStock::fromJson(const QJsonObject& json) {
    return {.warehouseName = looseString(json, "warehouseName"_L1)};
}

InventoryItem InventoryItem::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .type = looseString(json, "type"_L1),
            .article = looseOptString(json, "article"_L1),
            .category = looseOptString(json, "category"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .nameKk = looseOptString(json, "nameKk"_L1),
            .barcode = looseOptText(json.value("barcode"_L1)),
            .code = looseOptString(json, "code"_L1),
            .shelfLifeDays = looseWhole(json.value("shelfLifeDays"_L1)),
            .trackLot = looseTrue(json.value("trackLot"_L1)),
            .trackExpiry = looseTrue(json.value("trackExpiry"_L1)),
            .active = looseTrue(json.value("active"_L1)),
            .onHand = looseFilled(looseOptText(json.value("onHand"_L1))),
            .recipeOutputQty = looseFilled(looseOptText(json.value("recipeOutputQty"_L1))),
            .recipeCost = looseFilled(looseOptText(json.value("recipeCost"_L1))),
            .recipeUnitCost = looseFilled(looseOptText(json.value("recipeUnitCost"_L1))),
            .accountingUnitCost = looseFilled(looseOptText(json.value("accountingUnitCost"_L1))),
            .lastPurchasePrice = looseFilled(looseOptText(json.value("lastPurchasePrice"_L1))),
            .folderId = looseFilled(looseOptString(json, "folderId"_L1)),
            .stocks = looseList(json, "stocks"_L1, InventoryItemStock::fromJson),
            .version = looseWhole(json.value("version"_L1)),
            .json = json};
}

QList<QJsonObject> itemMaps(const QList<InventoryItem>& items) {
    QList<QJsonObject> maps;
    maps.reserve(items.size());
    for (const InventoryItem& item : items)
        maps << item.json;
    return maps;
}

StockCategory StockCategory::fromJson(const QJsonObject& json) {
    return {.code = looseString(json, "code"_L1), .name = looseString(json, "name"_L1)};
}

ItemConversion ItemConversion::fromJson(const QJsonObject& json) {
    return {.fromUnit = looseString(json, "fromUnit"_L1),
            .factorToBase = looseFilled(looseOptText(json.value("factorToBase"_L1))),
            .validTo = looseOptString(json, "validTo"_L1)};
}

ItemLastReceipt ItemLastReceipt::fromJson(const QJsonObject& json) {
    return {.inputUnit = looseOptString(json, "inputUnit"_L1),
            .inputUnitPrice = looseFilled(looseOptText(json.value("inputUnitPrice"_L1))),
            .baseUnitCost = looseFilled(looseOptText(json.value("baseUnitCost"_L1))),
            .supplierName = looseOptString(json, "supplierName"_L1),
            .occurredAt = looseOptString(json, "occurredAt"_L1)};
}

ItemActivation ItemActivation::fromJson(const QJsonObject& json) {
    return {.warning = looseOptString(json, "warning"_L1)};
}
