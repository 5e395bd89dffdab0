/*
 * Binds the members of the stock item records to JSON fields, one table per record, each field
 * paired with the kind that decides how loosely it is read. An item also keeps the whole object it
 * came from beside its typed members, and itemMaps hands those objects back for pages that work on
 * maps. The two views are not tied together: a typed member changed later does not show in the
 * map.
 */
#include "state/stock/inventory_item_records.h"

#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(InventoryItemStock, FIELD(warehouseName, LooseString))

RECORD_TABLE(InventoryItem, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(type, LooseString),
             FIELD(article, LooseOptString), FIELD(category, LooseOptString), FIELD(baseUnit, LooseString),
             FIELD(nameKk, LooseOptString), FIELD(barcode, LooseOptText), FIELD(code, LooseOptString),
             FIELD(shelfLifeDays, LooseSafeWhole), FIELD(trackLot, LooseTrue), FIELD(trackExpiry, LooseTrue),
             FIELD(active, LooseTrue), FIELD(onHand, Filled<LooseOptText>),
             FIELD(recipeOutputQty, Filled<LooseOptText>), FIELD(recipeCost, Filled<LooseOptText>),
             FIELD(recipeUnitCost, Filled<LooseOptText>), FIELD(accountingUnitCost, Filled<LooseOptText>),
             FIELD(lastPurchasePrice, Filled<LooseOptText>), FIELD(folderId, Filled<LooseOptString>),
             FIELD(stocks, LooseList<InventoryItemStock>), FIELD(version, LooseSafeWhole),
             member<&R::json, WholeObject>("").readOnly())

RECORD_TABLE(StockCategory, FIELD(code, LooseString), FIELD(name, LooseString))

RECORD_TABLE(ItemConversion, FIELD(fromUnit, LooseString), FIELD(factorToBase, Filled<LooseOptText>),
             FIELD(validTo, LooseOptString))

RECORD_TABLE(ItemLastReceipt, FIELD(inputUnit, LooseOptString), FIELD(inputUnitPrice, Filled<LooseOptText>),
             FIELD(baseUnitCost, Filled<LooseOptText>), FIELD(supplierName, LooseOptString),
             FIELD(occurredAt, LooseOptString))

RECORD_TABLE(ItemActivation, FIELD(warning, LooseOptString))

QList<QJsonObject> itemMaps(const QList<InventoryItem>& items) {
    // The maps keep the order and count of the items, so an index in one list fits the other. An
    // item filled in by code, with json never set, gives an empty object.
    QList<QJsonObject> maps;
    maps.reserve(items.size());
    for (const InventoryItem& item : items)
        maps << item.json;
    return maps;
}
