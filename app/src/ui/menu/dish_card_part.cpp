/*
 * Lookups the parts share over a dish's sizes and costs: a missing dish gives an empty list, and a
 * cost not yet loaded reads the same as one stored as none.
 */
#include "ui/menu/dish_card_part.h"

QString dishSizeTitle(const DishSize& size) {
    const QString label = size.sizeLabel.trimmed();
    return label.isEmpty() ? size.name : label;
}

QList<DishSize> dishSizes(const std::optional<Dish>& dish) {
    return dish ? dish->sizes : QList<DishSize>();
}

QList<DishSize> dishActiveSizes(const std::optional<Dish>& dish) {
    QList<DishSize> active;
    for (const DishSize& s : dishSizes(dish))
        if (s.active)
            active << s;
    return active;
}

std::optional<QString> dishCostOf(const DishSizeRow& row,
                                  const QHash<QString, std::optional<QString>>& costs) {
    // A new row has no id to look up.
    if (!row.variant)
        return std::nullopt;
    return costs.value(row.id());
}
