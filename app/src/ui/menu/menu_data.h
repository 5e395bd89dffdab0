#pragma once
// One loaded snapshot of the menu, shared by the menu list and its cards, and the rules that
// classify a dish or an add-on from it. The list reads the records made once when the snapshot is
// made (the cards still take the server's objects); what the rules look up by id is indexed then
// too, so no rule walks whole lists.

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
#include <QJsonObject>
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

// A snapshot given as the server's maps, read into its records when the data is made. The
// availability rows carry their dish's "availableFrom" as "productAvailableFrom".
struct MenuMaps {
    QList<QJsonObject> categories;
    QList<QJsonObject> products;
    QList<QJsonObject> stations;
    QList<QJsonObject> groups;
    QList<QJsonObject> modifiers;
    QList<QJsonObject> items;
    std::optional<QList<QJsonObject>> recipes;
    QHash<QString, QJsonObject> availability;
    QList<QJsonObject> variantStops;
    QList<QJsonObject> modifierStops;
    QList<QJsonObject> flags;
};

class MenuData {
public:
    // What a load brings as maps. The lists that offer add-ons to dishes hold only those of kind
    // "ADD".
    using Fields = MenuMaps;

    MenuData();
    explicit MenuData(Fields fields);
    // The snapshot's records as loaded.
    explicit MenuData(MenuCatalogue catalogue);

    const QList<QJsonObject>& categories() const;
    const QList<QJsonObject>& products() const;
    const QList<KitchenStation>& stations() const;
    const QList<QJsonObject>& groups() const;
    const QList<QJsonObject>& modifiers() const;
    const QList<InventoryItem>& items() const;
    const std::optional<QList<Recipe>>& recipes() const;
    // The current branch's POS menu by size id.
    const QHash<QString, BranchMenuSize>& availability() const;
    const QList<MenuStop>& variantStops() const;
    const QList<MenuStop>& modifierStops() const;
    const QList<RecipeReviewFlag>& flags() const;

    // The same lists read once into records when the snapshot is made, in the same order.
    const QList<MenuCategory>& categoryRecords() const;
    const QList<Dish>& dishes() const;
    const QList<AddonGroup>& groupRecords() const;
    // The add-ons of kind "ADD" (as modifiers()), and those of a group, in snapshot order.
    const QList<Addon>& addons() const;
    QList<Addon> addonsOf(const QString& groupId) const;
    // The semi-finished stock items, in snapshot order.
    QList<InventoryItem> semis() const;

    static QList<QJsonObject> variantsOf(const QJsonObject& product);
    // The dish record of a product: the snapshot's own, read when it was made, when the product
    // is one of the snapshot's.
    Dish dishOf(const QJsonObject& product) const;
    DishMark markOf(const Dish& dish) const;
    // A size id, or "item:" and a stock item id for that item's recipe.
    QList<RecipeReviewFlag> flagsOf(const QString& target) const;
    bool dishFlagged(const QJsonObject& product) const;
    bool dishFlagged(const Dish& dish) const;
    static bool untranslated(const QJsonObject& record);
    QList<QJsonObject> sizesWithoutRecipe(const QJsonObject& product) const;
    QList<DishSize> sizesWithoutRecipe(const Dish& dish) const;
    bool lacksRecipe(const QJsonObject& product) const;
    bool lacksRecipe(const Dish& dish) const;
    std::optional<QJsonObject> autoStopped(const QJsonObject& product) const;
    // The branch's row of the first size that does not sell, or none.
    std::optional<MenuAvailability> autoStopOf(const Dish& dish) const;
    QList<MenuStop> manualStops(const QJsonObject& product) const;
    // Some size of the dish is on the stop list by hand (manualStops is not empty).
    bool stoppedByHand(const QJsonObject& product) const;
    bool modifierStopped(const QString& modifierId) const;
    // The group's add-ons of kind "ADD", in snapshot order.
    QList<QJsonObject> modifiersOf(const QString& groupId) const;
    // The group's add-ons of every kind, in snapshot order.
    QList<QJsonObject> groupModifiers(const QString& groupId) const;
    // Flags shown on no dish card, by target name ("null" for none) in the order first met.
    QList<QPair<QString, QList<RecipeReviewFlag>>> orphanFlags() const;
    std::optional<InventoryItem> item(const QString& id) const;
    // The stock items (as items()) as the menu's cards name and offer them.
    const QList<MenuStockItem>& stockItems() const;
    std::optional<MenuStockItem> stockItem(const QString& id) const;

    std::optional<QJsonObject> category(const QString& id) const;
    std::optional<QJsonObject> product(const QString& id) const;
    std::optional<QJsonObject> group(const QString& id) const;
    std::optional<QJsonObject> modifier(const QString& id) const;
    // Both are copies of one snapshot.
    bool sameAs(const MenuData& other) const { return _s == other._s; }
    // A new snapshot with one more stock item (made inside a card).
    MenuData withItem(const InventoryItem& item) const;

private:
    // The flags of orphanFlags by their places in the snapshot's list.
    QList<QPair<QString, QList<qsizetype>>> orphanFlagsAt() const;

    struct State;
    std::shared_ptr<const State> _s;
};

DishMark dishMark(const MenuData& data, const QJsonObject& product);
DishMark dishMark(const MenuData& data, const Dish& dish);
QString dishMarkText(DishMark mark, const MenuTexts& texts, const MenuData& data, const Dish& dish);
// "без техкарты: " and the labels of the sizes without a recipe; none when no size has a label.
std::optional<QString> recipeGapNote(const MenuData& data, const Dish& dish, const MenuTexts& texts);
// Why a size does not sell in the branch, from its stop record.
QString autoStopLabel(const MenuAvailability& row, const MenuTexts& texts);
