#include "state/finance/daily_expense_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> shown(const QJsonObject& json, QLatin1StringView key) {
    return looseFilled(looseShown(json.value(key)));
}

} // namespace

DailyExpense DailyExpense::fromJson(const QJsonObject& json) {
    return {.kind = looseString(json, "kind"_L1),
            .id = looseShown(json.value("id"_L1)).value_or(QString()),
            .restaurantId = shown(json, "restaurantId"_L1),
            .direction = looseString(json, "direction"_L1),
            .amount = looseFilled(looseOptText(json.value("amount"_L1))),
            .status = looseString(json, "status"_L1),
            .typeName = looseShown(json.value("typeName"_L1)).value_or(QString()),
            .categoryName = shown(json, "categoryName"_L1),
            .accountName = shown(json, "accountName"_L1),
            .counterparty = shown(json, "counterparty"_L1),
            .comment = shown(json, "comment"_L1),
            .reason = shown(json, "reason"_L1),
            .createdByName = shown(json, "createdByName"_L1),
            .occurredAt = looseOptString(json, "occurredAt"_L1),
            .tillBalance = looseFilled(looseOptText(json.value("tillBalance"_L1)))};
}
