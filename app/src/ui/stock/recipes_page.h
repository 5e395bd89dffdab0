#pragma once
// The stock section's recipes: one line per recipe, named after the dish size or the
// semi-finished item it makes, marked by whether a version is in force. A dish line leads to the
// menu section on that dish; a semi-finished line opens its recipe window.

#include "state/menu/dish_records.h"
#include "state/menu/recipe_records.h"
#include "state/stock/inventory_item_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QHBoxLayout;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

struct RecipeLine {
    bool active = false;
    bool dish = false;
    // The made item as the item list sent it: the recipe window takes it so.
    std::optional<InventoryItem> item;
    QString name;
    QString targetId;
};

// The lines of the recipes whose size or item is known, sorted by lower-cased name.
QList<RecipeLine> recipeLines(const QList<Recipe>& recipes, const QList<Dish>& products,
                              const QList<InventoryItem>& items);

class RecipesPage : public AppScreen {
    Q_OBJECT
public:
    explicit RecipesPage(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> load();
    QCoro::Task<void> open(RecipeLine line);
    const std::optional<QList<RecipeLine>>& lines() const { return _lines; }

private:
    void _rebuild();

    std::optional<QList<RecipeLine>> _lines;
    QString _search;
    QScrollArea* _scroll;
    QHBoxLayout* _outer;
    QLineEdit* _field;
    QWidget* _wait;
    QWidget* _rows;
    QVBoxLayout* _rowsBox;
};
