#include "state/control/risk_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RiskEvent RiskEvent::fromJson(const QJsonObject& json) {
    const QJsonObject details = json.value("details"_L1).toObject();
    return {.id = looseString(json, "id"_L1),
            .kind = looseString(json, "kind"_L1),
            .afterKitchen = looseTrue(json.value("afterKitchen"_L1)),
            .failed = looseTrue(details.value("failed"_L1)),
            .change = looseOptText(details, u"amount"_s),
            .cashierUserId = looseKey(details.value("cashierUserId"_L1)),
            .accountId = looseKey(details.value("accountId"_L1)),
            .occurredAt = looseString(json, "occurredAt"_L1),
            .userId = looseOptString(json, "userId"_L1),
            .userName = looseOptString(json, "userName"_L1),
            .approvedByName = looseOptString(json, "approvedByName"_L1),
            .restaurantId = looseOptString(json, "restaurantId"_L1),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .reason = looseOptString(json, "reason"_L1),
            .orderId = looseOptString(json, "orderId"_L1),
            .orderNumber = looseOptText(json, u"orderNumber"_s),
            .amount = looseOptText(json, u"amount"_s),
            .entityType = looseOptString(json, "entityType"_L1),
            .entityId = looseOptString(json, "entityId"_L1)};
}

RiskEvents RiskEvents::fromJson(const QJsonObject& answer) {
    return RiskEvents(answer.value("items"_L1).toArray());
}

std::optional<QString> RiskEvents::userIdOf(qsizetype i) const {
    if (const std::optional<RiskEvent>& event = readAlready(i))
        return event->userId;
    return looseOptString(object(i), "userId"_L1);
}

std::optional<QString> RiskEvents::userNameOf(qsizetype i) const {
    if (const std::optional<RiskEvent>& event = readAlready(i))
        return event->userName;
    return looseOptString(object(i), "userName"_L1);
}

bool RiskEvents::hasReason(qsizetype i) const {
    if (const std::optional<RiskEvent>& event = readAlready(i))
        return event->reason && !event->reason->isEmpty();
    return !looseString(object(i), "reason"_L1).isEmpty();
}

RiskKindCount RiskKindCount::fromJson(const QJsonObject& json) {
    const QJsonValue count = json.value("count"_L1);
    // A text count is its leading whole number or 0; a number must be whole and in range.
    const qint64 whole = count.isString() ? count.toString().toLongLong() : looseWhole(count).value_or(0);
    return {.kind = looseString(json, "kind"_L1), .count = looseOptText(count), .whole = whole};
}

qint64 ExceptionLine::operations() const {
    qint64 total = 0;
    for (const RiskKindCount& kind : kinds)
        total += kind.whole;
    return total;
}

ExceptionLine ExceptionLine::fromJson(const QJsonObject& json) {
    return {.userId = looseString(json, "userId"_L1),
            .name = looseString(json, "name"_L1),
            .amount = looseOptText(json, u"amount"_s),
            .revenue = looseOptText(json, u"revenue"_s),
            .sharePct = looseOptText(json, u"sharePct"_s),
            .flagged = looseTrue(json.value("flagged"_L1)),
            .count = looseOptText(json, u"count"_s),
            .kinds = looseObjects(json.value("kinds"_L1), RiskKindCount::fromJson)};
}

ExceptionsAnswer ExceptionsAnswer::fromJson(const QJsonObject& json) {
    const QJsonValue online = json.value("online"_L1);
    return {.employees = looseObjects(json.value("employees"_L1), ExceptionLine::fromJson),
            .approvers = looseObjects(json.value("approvers"_L1), ExceptionLine::fromJson),
            .online =
                online.isObject() ? std::optional(ExceptionLine::fromJson(online.toObject())) : std::nullopt,
            .factor = looseOptText(json, u"factor"_s),
            .networkSharePct = looseOptText(json, u"networkSharePct"_s)};
}
