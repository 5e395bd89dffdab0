/*
 * Fills the menu cards' short form of a stock item from the item's own JSON, reading `offered`
 * from "active".
 */
#include "state/menu/menu_stock_item_records.h"

#include "state/menu/menu_fields.h"
#include "state/stock/inventory_item_records.h"

RECORD_TABLE(MenuStockItem, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(type, LooseText),
             FIELD(baseUnit, LooseOptString), member<&R::offered, LooseNotFalse>("active"))

MenuStockItem MenuStockItem::of(const InventoryItem& item) {
    return fromJson(item.json);
}
