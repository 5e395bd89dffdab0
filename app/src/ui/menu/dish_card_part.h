#pragma once
// What the dish card's parts share: what each reads of the card and asks of it, and the sizes
// of the dish as they all name and count them.

#include "ui/menu/dish_draft.h"

#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class MenuData;
class QWidget;

// The card as its parts see it: read at each use, never a copy that a reload leaves behind.
struct DishCardLink {
    BusinessController* controller = nullptr;
    // Where dialogs and messages show; focus is kept within it.
    QWidget* card = nullptr;
    const MenuData* data = nullptr;
    std::function<bool(const QString& action)> allows;
    // The menu loads again.
    std::function<void()> onReload;
};

// The size's label, else its name.
QString dishSizeTitle(const DishSize& size);
// The dish's sizes (none for a new dish), and those on sale.
QList<DishSize> dishSizes(const std::optional<Dish>& dish);
QList<DishSize> dishActiveSizes(const std::optional<Dish>& dish);
