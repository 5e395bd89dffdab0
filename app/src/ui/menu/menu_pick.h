#pragma once
// What the menu screen's card shows, handed between the menu list, its cards and the dish card.

#include <QString>

#include <functional>
#include <optional>

struct InventoryItem;

// In this order; the names stand in card keys.
enum class MenuKind { category, dish, semi, group, addon, checks };
QString menuKindName(MenuKind kind);

struct MenuPick {
    MenuKind kind = MenuKind::dish;
    // None for a record being created (or, for checks, the history of earlier checks).
    std::optional<QString> id{};
    // A new dish's category, a new add-on's group.
    std::optional<QString> parentId{};
    std::optional<QString> productVariantId{};
    std::optional<QString> recipeVersionId{};

    // The same record: kind and id agree.
    bool same(const MenuPick& other) const { return kind == other.kind && id == other.id; }
};

// The callbacks every menu card is given.
struct MenuCardCalls {
    std::function<void(bool)> onDirty{};
    std::function<void(const QString&)> onSaved{};
    std::function<void(const QString&)> onCreated{};
    std::function<void(bool quiet)> onReload{};
    std::function<void(const InventoryItem&)> onItemCreated{};
    std::function<void(const MenuPick&)> onSelect{};
};
