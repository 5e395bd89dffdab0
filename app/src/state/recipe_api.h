#pragma once
// Recipes: who sees them, and the recipe list.
//
// A group is made as a temporary (RecipeApi(c).recipes()) and its tasks run past it.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class RecipeApi {
public:
    explicit RecipeApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeRecipes(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit"});
    }

    // The recipes of a dish size, of a made item, or found by text, for the current branch.
    QCoro::Task<QList<QJsonObject>> recipes(std::optional<QString> productVariantId = std::nullopt,
                                            std::optional<QString> outputItemId = std::nullopt,
                                            std::optional<QString> q = std::nullopt) const;

private:
    static QCoro::Task<QList<QJsonObject>> _recipes(BusinessController& c,
                                                    std::optional<QString> productVariantId,
                                                    std::optional<QString> outputItemId,
                                                    std::optional<QString> q);

    BusinessController& _c;
};
