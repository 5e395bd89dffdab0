#pragma once
// The rows of the menu list for one state of the page: the semi-finished items a search finds,
// the dishes area (its head, the column titles, each listed category's header, add-ons hint
// and dishes), the chef's checks, and the add-on groups with their add-ons. Each row is a
// description the list makes a widget of only when it comes into view; dish rows of one shape
// are filled again as the list scrolls. What a row does goes through the actions given.

#include "ui/menu/dish_row.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_list.h"
#include "ui/menu/menu_pick.h"
#include "ui/menu/menu_row_actions.h"
#include "ui/menu/menu_rules.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MenuTexts;

// What the list shows, as values read once per build.
struct MenuListState {
    MenuData data;
    MenuView view;
    std::optional<MenuPick> pick;
    QSet<QString> picked;
    bool selecting = false;
    QSet<QString> notAddons;
    // The view's place ("NETWORK", "CITY", "RESTAURANT"): the price cells are keyed by it.
    QString level;
    bool wide = true;
    // The rights: recipe.edit, recipe.approve, seeing recipes, prices, stops.
    bool editor = false;
    bool approver = false;
    bool seesRecipes = false;
    bool managesPrices = false;
    bool managesStops = false;
};

// What the rows do.
struct MenuListActions {
    std::function<void(const MenuPick&)> select;
    // A dish's pick box ("p:" and its id).
    std::function<void(const QString& key)> toggle;
    std::function<void(const QStringList& ids, bool picked)> setPicked;
    std::function<void(const QStringList& categoryIds, bool fold)> fold;
    std::function<void(const QString& itemId)> openSemi;
    std::function<void(const Dish& dish, int off)> stop;
    std::function<void(const MenuChannelChange& change)> channel;
    MenuPriceCell::Save savePrice;
    std::function<void(const QString& categoryId, const QString& name)> addonsOff;
    std::function<void(const QString& categoryId, const QString& name)> addonsAreDishes;
    std::function<QString(const QString& id)> branchName;
    std::function<QString(const QString& id)> cityName;
};

class MenuListBuilder {
public:
    MenuListBuilder(MenuListState state, MenuListActions actions, const MenuTexts& texts);

    // Every row, in list order.
    std::vector<MenuList::Entry> entries() const;
    // A dish row's parameters.
    MenuDishRow::Params dishParams(const Dish& dish) const;
    // What a tap on a dish row opens: under the chef filter, the first flagged size's version.
    MenuPick dishPick(const Dish& dish) const;

private:
    struct Shared;
    std::shared_ptr<const Shared> _s;
};
