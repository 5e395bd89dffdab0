#pragma once
// A menu snapshot written as the server's objects, read into its records as a load reads them:
// what the menu tests and benchmarks hand the menu data. The availability rows carry their
// dish's "availableFrom" as "productAvailableFrom".

#include "state/common/record_answers.h"
#include "ui/menu/menu_data.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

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

inline MenuCatalogue menuCatalogueOf(const MenuMaps& maps) {
    MenuCatalogue f{.categories = recordsOf<MenuCategory>(maps.categories),
                    .products = recordsOf<Dish>(maps.products),
                    .stations = recordsOf<KitchenStation>(maps.stations),
                    .groups = recordsOf<AddonGroup>(maps.groups),
                    .modifiers = recordsOf<Addon>(maps.modifiers),
                    .items = recordsOf<InventoryItem>(maps.items),
                    .recipes = std::nullopt,
                    .availability = {},
                    .variantStops = recordsOf<MenuStop>(maps.variantStops),
                    .modifierStops = recordsOf<MenuStop>(maps.modifierStops),
                    .flags = recordsOf<RecipeReviewFlag>(maps.flags)};
    if (maps.recipes)
        f.recipes = recordsOf<Recipe>(*maps.recipes);
    for (auto it = maps.availability.constBegin(); it != maps.availability.constEnd(); ++it)
        f.availability.insert(it.key(), BranchMenuSize::fromJson(it.value()));
    return f;
}

inline MenuData menuDataOf(const MenuMaps& maps) {
    return MenuData(menuCatalogueOf(maps));
}
