#include "state/orders/order_history_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

bool sent(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

// An amount or quantity as its text when sent (a number by its digits).
std::optional<QString> decimalOf(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (!sent(value))
        return std::nullopt;
    return jsonDecimalText(value);
}

} // namespace

OrderHistoryItem OrderHistoryItem::fromJson(const QJsonObject& json) {
    OrderHistoryItem item{.name = looseString(json, "name"_L1),
                          .sizeLabel = looseString(json, "sizeLabel"_L1)};
    for (const QJsonValue& modifier : json.value("modifiers"_L1).toArray()) {
        const QString name =
            modifier.isObject() ? looseString(modifier.toObject(), "name"_L1) : modifier.toString();
        if (!name.isEmpty())
            item.modifiers << name;
    }
    return item;
}

OrderHistoryState OrderHistoryState::fromJson(const QJsonObject& json) {
    std::optional<int> reprintNo;
    if (sent(json.value("reprintNo"_L1)))
        reprintNo = clampedInt(jsonWhole(json.value("reprintNo"_L1)).value_or(0));
    return {.quantity = decimalOf(json, "quantity"_L1),
            .unitPrice = decimalOf(json, "unitPrice"_L1),
            .lineTotal = decimalOf(json, "lineTotal"_L1),
            .discountTotal = decimalOf(json, "discountTotal"_L1),
            .total = decimalOf(json, "total"_L1),
            .amount = decimalOf(json, "amount"_L1),
            .paidTotal = decimalOf(json, "paidTotal"_L1),
            .orderTotal = decimalOf(json, "orderTotal"_L1),
            .method = looseOptString(json, "method"_L1),
            .paymentType = looseOptString(json, "paymentType"_L1),
            .status = looseOptString(json, "status"_L1),
            .channel = looseOptString(json, "channel"_L1),
            .printer = looseOptString(json, "printer"_L1),
            .reprintNo = reprintNo};
}

OrderHistoryDetails OrderHistoryDetails::fromJson(const QJsonObject& json) {
    return {.amount = decimalOf(json, "amount"_L1),
            .percent = decimalOf(json, "percent"_L1),
            .code = looseOptString(json, "code"_L1),
            .kind = looseString(json, "kind"_L1),
            .action = looseString(json, "action"_L1),
            .riskKind = looseString(json, "riskKind"_L1),
            .approved = sent(json.value("approvedBy"_L1))};
}

OrderHistoryEvent OrderHistoryEvent::fromJson(const QJsonObject& json) {
    const auto stateOf = [&json](QLatin1StringView key) -> std::optional<OrderHistoryState> {
        const QJsonValue value = json.value(key);
        return value.isObject() ? std::optional(OrderHistoryState::fromJson(value.toObject())) : std::nullopt;
    };
    const QJsonValue item = json.value("item"_L1);
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .occurredAt = looseInstant(json.value("occurredAt"_L1)),
            .kind = looseString(json, "kind"_L1),
            .userName = looseString(json, "userName"_L1),
            .item =
                item.isObject() ? std::optional(OrderHistoryItem::fromJson(item.toObject())) : std::nullopt,
            .before = stateOf("before"_L1),
            .after = stateOf("after"_L1),
            .details = OrderHistoryDetails::fromJson(json.value("details"_L1).toObject()),
            .reason = looseString(json, "reason"_L1),
            .comment = looseString(json, "comment"_L1)};
}

OrderHistory OrderHistory::fromJson(const QJsonObject& json) {
    return {.itemsRecordedSince = looseInstant(json.value("itemsRecordedSince"_L1)),
            .items = looseObjects(json.value("items"_L1), OrderHistoryEvent::fromJson)};
}
