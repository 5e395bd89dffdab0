#pragma once
// The dish card's recipe section: the recipe of the chosen size (a switch between sizes when
// there are several), or the note that a bought size has none. Made anew only when the size,
// its record, the card's dirtiness or the count of sizes changed; its texts follow the language
// in place.

#include "ui/menu/dish_card_part.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

struct InventoryItem;

class RecipeBlock;

class DishRecipe : public QWidget {
    Q_OBJECT
public:
    struct Params {
        DishCardLink link;
        std::function<bool()> dirty;
        // The recipe to open: of that size, at that version.
        std::optional<QString> focusSizeId{};
        std::optional<QString> focusVersionId{};
        std::function<void(const InventoryItem&)> onItemCreated;
        // The recipe changed: the menu and the card's details load again.
        std::function<void()> onChanged;
        // Another size was chosen: the card draws again.
        std::function<void()> onChosen;
    };
    DishRecipe(Params params, QWidget* parent);

    const std::optional<QString>& sizeId() const { return _sizeId; }
    void choose(const std::optional<QString>& sizeId) { _sizeId = sizeId; }
    void redraw();

private:
    QWidget* sizeSwitch();

    Params _p;
    std::optional<QString> _sizeId;
    QPointer<RecipeBlock> _recipe;
    // What the section was made for: the size's record, the card's dirtiness, the count of sizes.
    struct Shown {
        DishSize size;
        bool dirty = false;
        qsizetype sizes = 0;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> _shown;
};
