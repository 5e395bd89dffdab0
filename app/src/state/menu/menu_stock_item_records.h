#pragma once
// A stock item as the menu's cards name it and offer it: as what a new add-on replaces, in an
// add-on's stock rows and in a size's packaging. Read once; a member of another type reads as none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct InventoryItem;

struct MenuStockItem {
    // Texts in their text form: a number by its digits, "" for none.
    QString id;
    QString name;
    // "PACKAGING", "CONSUMABLE" or another type as it came.
    QString type;
    // A text only; none for anything else (stock rows then send a null unit).
    std::optional<QString> baseUnit;
    // Offered unless the server says false.
    bool offered = true;

    RECORD_FIELDS(MenuStockItem)
    // The item's own object read as the menu's cards read it (the item lists send both alike).
    static MenuStockItem of(const InventoryItem& item);
    bool operator==(const MenuStockItem&) const = default;
};
