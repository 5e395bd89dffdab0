#pragma once
// The semi-finished products of the stock section: one line per item with its stock, where it
// lies, its planned output by recipe and, for those who see costs, what that output costs.
// Filtered by text and category in memory; deleted items on a switch; a spreadsheet of the
// shown lines; the items tab opened as a page to add or change items.

#include "state/stock/inventory_item_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "widgets/table.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QScrollArea;
class SearchField;
class Strings;

// Whether a line passes the category (none: all) and the query (trimmed, lower-cased).
bool registerLineMatches(const InventoryItem& line, const std::optional<QString>& category,
                         const QString& query);
// Empty without stocks, the one warehouse's name, else the count of warehouses.
QString registerWhere(const InventoryItem& line);

class ItemsRegisterPage : public AppScreen {
    Q_OBJECT
public:
    ItemsRegisterPage(BusinessController& controller, Warehouse warehouse, QWidget* chooser = nullptr,
                      QWidget* parent = nullptr);

    QCoro::Task<void> load();
    QCoro::Task<void> excel();
    QCoro::Task<void> openCards(std::optional<QString> itemId = std::nullopt);
    const std::optional<QList<InventoryItem>>& lines() const { return _lines; }
    QList<InventoryItem> matching() const;

protected:
    void widthChanged(WidthClass now) override;

private:
    void _rebuild();
    // The wide table's columns and lines in a language.
    TabroTable::Params _tableParams(const Strings& s, const QList<InventoryItem>& shown, bool cost);
    QString _category(const InventoryItem& line) const;
    bool _allows(const QString& action) const;

    Warehouse _warehouse;
    QPointer<QWidget> _chooser;
    std::optional<QList<InventoryItem>> _lines;
    QList<StockCategory> _categories;
    QString _query;
    std::optional<QString> _chosenCategory;
    bool _deleted = false;
    int _builtWide = -1;
    QScrollArea* _scroll;
    SearchField* _search;
};
