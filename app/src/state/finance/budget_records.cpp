#include "state/finance/budget_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

BudgetVersion BudgetVersion::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .scenario = looseString(json, "scenario"_L1),
            .status = looseString(json, "status"_L1)};
}

BudgetCell BudgetCell::fromJson(const QJsonObject& json) {
    return {.month = looseString(json, "month"_L1),
            .plan = looseOptText(json, u"plan"_s),
            .fact = looseOptText(json, u"fact"_s),
            .varianceAmount = looseOptText(json, u"varianceAmount"_s),
            .variancePct = looseOptText(json, u"variancePct"_s)};
}

BudgetRow BudgetRow::fromJson(const QJsonObject& json) {
    return {.code = looseString(json, "code"_L1),
            .name = looseString(json, "name"_L1),
            .categoryId = looseText(json, u"categoryId"_s),
            .months = looseList(json, "months"_L1, BudgetCell::fromJson),
            .total = BudgetCell::fromJson(json.value("total"_L1).toObject())};
}

BudgetGrid BudgetGrid::fromJson(const QJsonObject& json) {
    const QJsonObject version = json.value("version"_L1).toObject();
    return {.version = version.isEmpty() ? std::nullopt : std::optional(BudgetVersion::fromJson(version)),
            .rows = looseList(json, "rows"_L1, BudgetRow::fromJson)};
}
