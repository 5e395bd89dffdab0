// The recipe list of the current branch.
#include "api/core_api.h"
#include "state/answers.h"
#include "state/recipe_api.h"

// Not a coroutine itself: it passes the controller reference and the moved filters to the static
// coroutine, whose frame holds no this, so the task can outlive the temporary it was called on.
QCoro::Task<QList<QJsonObject>> RecipeApi::recipes(std::optional<QString> productVariantId,
                                                   std::optional<QString> outputItemId,
                                                   std::optional<QString> q) const {
    return _recipes(_c, std::move(productVariantId), std::move(outputItemId), std::move(q));
}

QCoro::Task<QList<QJsonObject>> RecipeApi::_recipes(BusinessController& c,
                                                    std::optional<QString> productVariantId,
                                                    std::optional<QString> outputItemId,
                                                    std::optional<QString> q) {
    ApiQuery query;
    // The filters are independent and add up: q "soup" in branch "7" gives q=soup and
    // restaurantId=7.
    if (productVariantId)
        query.append({QStringLiteral("productVariantId"), *productVariantId});
    if (outputItemId)
        query.append({QStringLiteral("outputItemId"), *outputItemId});
    if (q)
        query.append({QStringLiteral("q"), *q});
    // The branch is read before the suspension, so switching it later does not change this
    // request. With no branch chosen the key is left out.
    if (c.currentBranch())
        query.append({QStringLiteral("restaurantId"), c.currentBranch()->id});
    auto recipesCall = c.api().get(QStringLiteral("/recipes"), query);
    const QJsonValue answer = co_await std::move(recipesCall);
    co_return answerItems(answer);
}
