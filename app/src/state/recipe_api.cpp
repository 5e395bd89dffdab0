/*
 * Fetches one recipe version by its id. The member hands its controller to a static coroutine,
 * which keeps no pointer to a RecipeApi that may be a temporary.
 */
#include "state/recipe_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"

QCoro::Task<QJsonObject> RecipeApi::recipeVersion(QString versionId) const {
    return _recipeVersion(_c, std::move(versionId));
}

QCoro::Task<QJsonObject> RecipeApi::_recipeVersion(BusinessController& c, QString versionId) {
    auto versionCall = c.api().get(apiPath({QStringLiteral("recipe-versions"), versionId}));
    const QJsonValue answer = co_await std::move(versionCall);
    co_return answerObject(answer);
}
