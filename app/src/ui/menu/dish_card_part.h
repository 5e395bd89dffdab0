#pragma once
// What the dish card's parts share: what each reads of the card and asks of it, and the sizes
// of the dish as they all name and count them.

#include "ui/menu/dish_draft.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class MenuData;
class TabroScreenCalls;
class QWidget;

// The card as its parts see it: read at each use, never a copy that a reload leaves behind.
struct DishCardLink {
    BusinessController* controller = nullptr;
    // Where dialogs and messages show; focus is kept within it.
    QWidget* card = nullptr;
    // The card's calls: a part's flows run under them.
    TabroScreenCalls* calls = nullptr;
    const MenuData* data = nullptr;
    // The dish as read; none for a new one.
    const std::optional<Dish>* dish = nullptr;
    std::function<bool(const QString& action)> allows;
    // The menu loads again.
    std::function<void()> onReload;
    // A change of the dish went at once: the screen reads it again.
    std::function<void()> onSaved;
};

// The size's label, else its name.
QString dishSizeTitle(const DishSize& size);
// The dish's sizes (none for a new dish), and those on sale.
QList<DishSize> dishSizes(const std::optional<Dish>& dish);
QList<DishSize> dishActiveSizes(const std::optional<Dish>& dish);
// A saved size's cost when it loaded; none for a new row.
std::optional<QString> dishCostOf(const DishSizeRow& row,
                                  const QHash<QString, std::optional<QString>>& costs);
