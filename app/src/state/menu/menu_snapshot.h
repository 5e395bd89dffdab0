#pragma once
// The menu page's load as one value: the catalogue, the links and answers the list rules read,
// and the availability summary and prices of the view's place. Read here once, in the order the
// server is asked (MenuApi::snapshot()), so the screens look at typed fields, not at answers.

#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/dish_records.h"
#include "state/menu/menu_availability_records.h"
#include "state/menu/menu_category_records.h"
#include "state/menu/menu_scope_records.h"
#include "state/menu/menu_stop_records.h"
#include "state/menu/recipe_records.h"
#include "state/settings/kitchen_records.h"
#include "state/stock/inventory_item_records.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// A record's value as the menu shows and compares it: a string as it is, a number in its
// shortest digits, "true"/"false", "null" for null or missing, "" for a list or an object.
QString menuValueText(const QJsonValue& value);

// One size of a branch menu (GET /menu) with its category's name.
struct BranchMenuSize {
    QString category;
    // Texts in their text form: a number by its digits, "" for none.
    QString name;
    std::optional<QString> sizeLabel;
    // What it sells for and whether it sells now.
    SizeAvailability sale;
    // Its stop as the menu's rules read it, with the dish's "availableFrom".
    MenuAvailability stop;

    // `size` is the size's object, `dish` that of its dish.
    static BranchMenuSize of(const QString& category, const QJsonObject& dish, const QJsonObject& size);
    // A size's object alone, with its dish's "availableFrom" as "productAvailableFrom".
    static BranchMenuSize fromJson(const QJsonObject& json);
};

// A branch's menu for a channel: its sizes, categories, then dishes, then sizes in answer order.
struct BranchMenu {
    QList<BranchMenuSize> sizes;

    // FormatException when "categories", a "products" or a "variants" is not a list.
    static BranchMenu fromJson(const QJsonObject& json);
    // The sizes by id; a later size of an id wins.
    QHash<QString, BranchMenuSize> byId() const;
};

// The availability summary of the view's place (GET /menu/availability-summary).
struct MenuSummary {
    // The branches the summary covers; an id that is not a text reads as "".
    QStringList restaurantIds;
    // Entries that are not objects read as empty ones.
    QList<MenuSummaryEntry> items;

    RECORD_FIELDS(MenuSummary)
    bool operator==(const MenuSummary&) const = default;
};

// The prices of the view's place (GET /menu/prices).
struct MenuScopePrices {
    QList<MenuScopePrice> items;

    RECORD_FIELDS(MenuScopePrices)
    bool operator==(const MenuScopePrices&) const = default;
};

// The records of the menu. Add-ons of every kind are kept for the look-up by id and their group.
struct MenuCatalogue {
    QList<MenuCategory> categories;
    QList<Dish> products;
    QList<KitchenStation> stations;
    QList<AddonGroup> groups;
    QList<Addon> modifiers;
    QList<InventoryItem> items;
    // None when the user may not see recipes or they did not load.
    std::optional<QList<Recipe>> recipes;
    // The current branch's POS menu by size id.
    QHash<QString, BranchMenuSize> availability;
    QList<MenuStop> variantStops;
    QList<MenuStop> modifierStops;
    QList<RecipeReviewFlag> flags;
};

// The availability summary and the prices of the view's place; each none when it did not load.
struct MenuScopeSnapshot {
    std::optional<MenuSummary> summary;
    std::optional<MenuScopePrices> prices;
    // The summary's entries by id, the prices by size id: the first entry of an id counts.
    QHash<QString, MenuSummaryEntry> summaryItems;
    QHash<QString, MenuScopePrice> priceItems;
    // The branches the summary covers.
    int branches = 0;

    static MenuScopeSnapshot of(std::optional<MenuSummary> summary, std::optional<MenuScopePrices> prices);
    // The summary entry of a dish or category, or none.
    std::optional<MenuSummaryEntry> entryOf(const QString& id) const;
    std::optional<MenuScopePrice> priceOf(const QString& sizeId) const;
};

struct MenuSnapshot {
    MenuCatalogue catalogue;
    // The dishes that have add-on groups; none when the links did not load.
    std::optional<QSet<QString>> withAddons;
    // The categories someone answered are dishes, not add-ons.
    QSet<QString> notAddons;
    MenuScopeSnapshot scope;
};
