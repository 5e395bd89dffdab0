#include "state/finance/cash_operation_type_records.h"

#include "state/common/loose_fields.h"
#include "state/common/money.h"

using namespace Qt::StringLiterals;

namespace {

// A text with something in it; none for an empty one or another type.
std::optional<QString> filledText(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

} // namespace

CashOperationType CashOperationType::fromJson(const QJsonObject& json) {
    const QJsonValue limit = json.value("amountLimit"_L1);
    const QString limitText = limit.isNull() || limit.isUndefined() ? QString() : jsonDecimalText(limit);
    const QJsonValue active = json.value("active"_L1);
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .description = filledText(json, "description"_L1),
            .direction = looseString(json, "direction"_L1),
            .effect = looseString(json, "effect"_L1),
            .counterpartyKind = looseString(json, "counterpartyKind"_L1),
            .branchSafe = looseTrue(json.value("branchSafe"_L1)),
            .categoryId = filledText(json, "categoryId"_L1),
            .categoryName = filledText(json, "categoryName"_L1),
            .accountId = filledText(json, "accountId"_L1),
            .accountName = filledText(json, "accountName"_L1),
            .amountLimit = limitText.isEmpty() ? std::nullopt : std::optional(limitText),
            .commentRequired = looseTrue(json.value("commentRequired"_L1)),
            .photoRequired = looseTrue(json.value("photoRequired"_L1)),
            .approvalRequired = looseTrue(json.value("approvalRequired"_L1)),
            .smallPurchase = looseTrue(json.value("smallPurchase"_L1)),
            .sourceChoice = looseTrue(json.value("sourceChoice"_L1)),
            .restaurantIds = looseTexts(json.value("restaurantIds"_L1)),
            .active = !(active.isBool() && !active.toBool())};
}
