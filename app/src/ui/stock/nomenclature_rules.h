#pragma once
// The rules of the items page without its widgets: the view state that decides which items show,
// the price and sign of an item, and the table's rows made once per load.

#include "state/stock/inventory_item_records.h"
#include "state/stock/nomenclature_drag.h"
#include "ui/stock/folder_tree.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Strings;
struct TabroTableColumn;
struct TabroTableRow;

// What decides the shown items; the page's state, as one value so the rules stay pure.
struct NomenclatureView {
    std::optional<QString> selected;
    // Trimmed and lower-cased.
    QString search;
    bool searchHere = false;
    bool noPrice = false;
    bool negative = false;
    std::optional<QString> kind;
    bool costRight = false;
};

// The unit price: a semi-finished item's recipe cost, else its accounting cost; any other
// item's accounting cost, else its last purchase price. None: no price.
std::optional<QString> nomenclaturePrice(const InventoryItem& item);
// Below zero by the sign of the exact decimal text; null or unreadable counts as zero.
bool nomenclatureNegative(const InventoryItem& item);
bool nomenclatureMatches(const InventoryItem& item, const QString& search);
// Whether an item of the scope passes the kind, no-price and negative filters.
bool nomenclatureFiltered(const InventoryItem& item, const NomenclatureView& view);
// The items of the scope in server order, after the filters when asked.
QList<InventoryItem> nomenclatureShown(const QList<InventoryItem>& items, const FolderTree& tree,
                                       const NomenclatureView& view, bool filters = true);
// The table's columns and one row per shown item (the actions are left to the page).
std::vector<TabroTableColumn> nomenclatureColumns(const Strings& s, bool costRight);
// The rows are made as the table first paints them: a keystroke over thousands of items words
// only those in view. Each folder's path is joined once, when the rows are laid out.
struct NomenclatureRows {
    int count = 0;
    bool twoLines = false; // whether any row carries a second line
    std::function<TabroTableRow(int row)> make;
};
NomenclatureRows nomenclatureRows(const Strings& s, const QList<InventoryItem>& shown, const FolderTree& tree,
                                  bool pathLine, bool costRight);

// The folder an item is filed in; none for the root.
std::optional<QString> nomenclatureFolderOf(const InventoryItem& item);
