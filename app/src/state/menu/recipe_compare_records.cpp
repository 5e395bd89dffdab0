#include "state/menu/recipe_compare_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

RecipeComparison RecipeComparison::fromJson(const QJsonObject& json) {
    const auto qty = [](const QJsonObject& line, QLatin1StringView key) {
        return looseOptText(line.value(key)).value_or(QString());
    };
    return {.costBefore = looseOptText(json.value("costBefore"_L1)),
            .costAfter = looseOptText(json.value("costAfter"_L1)),
            .costDeltaPct = looseOptText(json.value("costDeltaPct"_L1)),
            .lines = looseObjects(json.value("lines"_L1), [&](const QJsonObject& line) {
                return RecipeCompareLine{.itemId = looseString(line, "itemId"_L1),
                                         .itemName = looseString(line, "itemName"_L1),
                                         .change = looseString(line, "change"_L1),
                                         .grossBefore = qty(line, "grossBefore"_L1),
                                         .grossAfter = qty(line, "grossAfter"_L1),
                                         .netBefore = qty(line, "netBefore"_L1),
                                         .netAfter = qty(line, "netAfter"_L1)};
            })};
}
