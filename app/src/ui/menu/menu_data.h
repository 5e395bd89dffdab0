#pragma once
// One loaded snapshot of the menu, shared by the menu list and its cards, and the rules that
// classify a dish or an add-on from it. The list reads the records made once when the snapshot is
// made; what the rules look up by id is indexed then too, so no rule walks whole lists.

#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_availability_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_snapshot.h"
#include "state/menu/menu_stock_item_records.h"
#include "state/menu/recipe_records.h"
#include "state/stock/inventory_item_records.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

class MenuTexts;

// The state mark of a dish in the list; the first rule that matches wins, in this order.
enum class DishMark {
    hidden,
    stop,
    autoStop,
    noRecipe,
    noSizes,
    notSelling,
    noStation,
    untranslated,
    onSale
};

class MenuData {
public:
    MenuData();
    // The snapshot's records as loaded.
    explicit MenuData(MenuCatalogue catalogue);

    const QList<MenuCategory>& categories() const;
    const QList<Dish>& dishes() const;
    const QList<KitchenStation>& stations() const;
    const QList<AddonGroup>& groups() const;
    const QList<InventoryItem>& items() const;
    const std::optional<QList<Recipe>>& recipes() const;
    // The current branch's POS menu by size id.
    const QHash<QString, BranchMenuSize>& availability() const;
    const QList<MenuStop>& variantStops() const;
    const QList<MenuStop>& modifierStops() const;
    const QList<RecipeReviewFlag>& flags() const;

    // The add-ons of kind "ADD" (the lists that offer add-ons to dishes hold only those), and
    // those of a group, in snapshot order.
    const QList<Addon>& addons() const;
    QList<Addon> addonsOf(const QString& groupId) const;
    // The group's add-ons of every kind, in snapshot order.
    QList<Addon> groupModifiers(const QString& groupId) const;
    // The semi-finished stock items, in snapshot order.
    QList<InventoryItem> semis() const;

    DishMark markOf(const Dish& dish) const;
    // A size id, or "item:" and a stock item id for that item's recipe.
    QList<RecipeReviewFlag> flagsOf(const QString& target) const;
    bool dishFlagged(const Dish& dish) const;
    QList<DishSize> sizesWithoutRecipe(const Dish& dish) const;
    bool lacksRecipe(const Dish& dish) const;
    // The branch's row of the first size that does not sell, or none.
    std::optional<MenuAvailability> autoStopOf(const Dish& dish) const;
    // The stop records set by hand on the dish's sizes, in the order of the stop list.
    QList<MenuStop> manualStops(const Dish& dish) const;
    bool modifierStopped(const QString& modifierId) const;
    // Flags shown on no dish card, by target name ("null" for none) in the order first met.
    QList<QPair<QString, QList<RecipeReviewFlag>>> orphanFlags() const;
    std::optional<InventoryItem> item(const QString& id) const;
    // The stock items (as items()) as the menu's cards name and offer them.
    const QList<MenuStockItem>& stockItems() const;
    std::optional<MenuStockItem> stockItem(const QString& id) const;

    std::optional<MenuCategory> category(const QString& id) const;
    std::optional<Dish> product(const QString& id) const;
    std::optional<AddonGroup> group(const QString& id) const;
    // An add-on of any kind.
    std::optional<Addon> modifier(const QString& id) const;
    // Both are copies of one snapshot.
    bool sameAs(const MenuData& other) const { return _s == other._s; }
    // Both hold equal records, as a read that brings the menu again (in another language) does.
    bool sameRecords(const MenuData& other) const;
    // A new snapshot with one more stock item (made inside a card).
    MenuData withItem(const InventoryItem& item) const;

private:
    // The flags of orphanFlags by their places in the snapshot's list.
    QList<QPair<QString, QList<qsizetype>>> orphanFlagsAt() const;

    struct State;
    std::shared_ptr<const State> _s;
};

DishMark dishMark(const MenuData& data, const Dish& dish);
QString dishMarkText(DishMark mark, const MenuTexts& texts, const MenuData& data, const Dish& dish);
// "без техкарты: " and the labels of the sizes without a recipe; none when no size has a label.
std::optional<QString> recipeGapNote(const MenuData& data, const Dish& dish, const MenuTexts& texts);
// Why a size does not sell in the branch, from its stop record.
QString autoStopLabel(const MenuAvailability& row, const MenuTexts& texts);
