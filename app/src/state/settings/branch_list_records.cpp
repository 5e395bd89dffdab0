#include "state/settings/branch_list_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

BranchListEntry BranchListEntry::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .active = json.value("active"_L1) != QJsonValue(false),
            .cityId = looseOptString(json, "cityId"_L1),
            .address = looseOptString(json, "address"_L1),
            .closedAt = looseOptString(json, "closedAt"_L1),
            .closedReason = looseOptString(json, "closedReason"_L1),
            .timezone = looseOptString(json, "timezone"_L1)};
}

std::optional<QList<BranchListEntry>> branchListOf(const QJsonValue& answer) {
    const QJsonValue items = answer.toObject().value("items"_L1);
    if (!items.isArray())
        return std::nullopt;
    return looseList(answer.toObject(), "items"_L1, BranchListEntry::fromJson);
}
