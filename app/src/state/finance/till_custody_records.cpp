#include "state/finance/till_custody_records.h"

#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

using namespace Qt::StringLiterals;

namespace {
std::optional<QString> textOf(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}
} // namespace

TillCustodyRow TillCustodyRow::fromJson(const QJsonObject& json) {
    const QJsonValue responsible = json.value("responsible"_L1);
    return {.accountId = textOf(json, "accountId"_L1).value_or(QString()),
            .userId = textOf(json, "userId"_L1).value_or(QString()),
            .name = textOf(json, "name"_L1),
            .accountName = textOf(json, "accountName"_L1).value_or(QString()),
            .restaurantId = looseOptString(json, "restaurantId"_L1),
            .restaurantName = looseShown(json.value("restaurantName"_L1)).value_or(QString()),
            .responsible = responsible.isBool() && responsible.toBool(),
            .amount = textOf(json, "amount"_L1),
            .since = tillMoment(json.value("since"_L1))};
}

TillCustodyEntry TillCustodyEntry::fromJson(const QJsonObject& json) {
    return {.id = textOf(json, "id"_L1).value_or(QString()),
            .kind = textOf(json, "kind"_L1).value_or(QString()),
            .amount = textOf(json, "amount"_L1),
            .balanceAfter = textOf(json, "balanceAfter"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .restaurantId = looseOptString(json, "restaurantId"_L1),
            .createdByName = textOf(json, "createdByName"_L1),
            .tillSessionId = textOf(json, "tillSessionId"_L1),
            .tillSessionNumber = textOf(json, "tillSessionNumber"_L1),
            .handoverId = textOf(json, "handoverId"_L1),
            .reason = textOf(json, "reason"_L1),
            .comment = textOf(json, "comment"_L1)};
}
