#include "state/menu/menu_stock_item_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(MenuStockItem, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(type, LooseText),
             FIELD(baseUnit, LooseOptString), member<&R::offered, LooseNotFalse>("active"))
