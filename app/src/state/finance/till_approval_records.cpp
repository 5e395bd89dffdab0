#include "state/finance/till_approval_records.h"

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

std::optional<QString> amountOf(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (!sent(value))
        return std::nullopt;
    return jsonDecimalText(value);
}

// Seconds as a whole number, a fraction cut and a value past the range clamped; 0 for no number.
qint64 secondsOf(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
}

} // namespace

TillApprovalRefund TillApprovalRefund::fromJson(const QJsonObject& json) {
    TillApprovalRefund refund{.total = amountOf(json, "total"_L1),
                              .channel = looseString(json, "channel"_L1)};
    refund.payments = looseObjects(json.value("payments"_L1), [](const QJsonObject& payment) {
        return Payment{.amount = amountOf(payment, "amount"_L1), .method = looseString(payment, "method"_L1)};
    });
    refund.items = looseTexts(json.value("items"_L1));
    return refund;
}

TillApprovalMovement TillApprovalMovement::fromJson(const QJsonObject& json) {
    return {.direction = looseString(json, "direction"_L1),
            .amount = amountOf(json, "amount"_L1),
            .typeName = looseString(json, "typeName"_L1)};
}

TillApprovalRequest TillApprovalRequest::fromJson(const QJsonObject& json) {
    const QJsonObject payload = json.value("payload"_L1).toObject();
    const auto movement = [&json](QLatin1StringView key) -> std::optional<TillApprovalMovement> {
        const QJsonValue value = json.value(key);
        return value.isObject() ? std::optional(TillApprovalMovement::fromJson(value.toObject()))
                                : std::nullopt;
    };
    return {.id = looseString(json, "id"_L1),
            .kind = looseString(json, "kind"_L1),
            .status = looseString(json, "status"_L1),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .orderNumber = amountOf(json, "orderNumber"_L1),
            .orderTotal = amountOf(json, "orderTotal"_L1),
            .cancelReason = looseString(json, "cancelReason"_L1),
            .reason = looseString(json, "reason"_L1),
            .requestedByName = looseString(json, "requestedByName"_L1),
            .createdAt = looseInstant(json.value("createdAt"_L1)),
            .decidedByName = looseString(json, "decidedByName"_L1),
            .decisionComment = looseString(json, "decisionComment"_L1),
            .payload = {.confirm = payload.contains("confirm"_L1),
                        .percent = amountOf(payload, "percent"_L1),
                        .amount = amountOf(payload, "amount"_L1),
                        .employeeId = looseString(payload, "employeeId"_L1),
                        .restaurantId = looseString(payload, "restaurantId"_L1)},
            .refund = TillApprovalRefund::fromJson(json.value("refund"_L1).toObject()),
            .cashOperation = movement("cashOperation"_L1),
            .noRevenue = movement("noRevenue"_L1)};
}

ApprovalPins ApprovalPins::fromJson(const QJsonObject& json) {
    ApprovalPins pins{.branchPauseSeconds = secondsOf(json.value("branchPauseSeconds"_L1))};
    for (const QJsonValue& person : json.value("withoutPin"_L1).toArray())
        if (person.isObject())
            pins.withoutPin << looseString(person.toObject(), "name"_L1);
    pins.pausedCashiers = looseObjects(json.value("pausedCashiers"_L1), [](const QJsonObject& cashier) {
        return Paused{.name = looseString(cashier, "name"_L1),
                      .seconds = secondsOf(cashier.value("seconds"_L1))};
    });
    return pins;
}
