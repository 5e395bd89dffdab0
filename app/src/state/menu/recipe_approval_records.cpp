#include "state/menu/recipe_approval_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RecipeApprovalReport RecipeApprovalReport::fromJson(const QJsonObject& json) {
    return {.approved = clampedInt(json.value("approved"_L1).toArray().size()),
            .failed = looseList(json, "failed"_L1, [](const QJsonObject& entry) {
                return RecipeApprovalFailure{.name = looseString(entry, "name"_L1),
                                             .reason = looseString(entry, "reason"_L1)};
            })};
}
