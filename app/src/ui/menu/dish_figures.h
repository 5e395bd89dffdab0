#pragma once
// The dish's figures, drawn from the form and the loaded costs: the price, cost and margin of
// each saved size, and the menu checks' warnings where a size's cost share leaves their bounds.

#include "ui/menu/dish_draft.h"

#include <QHash>
#include <QString>

#include <optional>

class QWidget;

class DishFigures {
public:
    // Colours are those of the context; texts are bound to its set.
    DishFigures(const QList<DishSizeRow>& rows, const QHash<QString, std::optional<QString>>& costs,
                QWidget* context);

    // The three tiles side by side when wide, else one under another.
    QWidget* tiles(bool wide) const;
    // None when the checks did not load or no size leaves their bounds.
    QWidget* checks(const std::optional<MenuCostChecks>& checks) const;

private:
    const QList<DishSizeRow>& _rows;
    const QHash<QString, std::optional<QString>>& _costs;
    QWidget* _context;
};
