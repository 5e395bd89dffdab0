#include "state/finance/cash_operation_records.h"

#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

std::optional<CashOperationCheck> CashOperation::newestCheck() const {
    return checks.isEmpty() ? std::nullopt : std::optional(checks.first());
}

bool CashOperation::checked() const {
    const std::optional<CashOperationCheck> check = newestCheck();
    return check && check->status == u"CHECKED";
}

QList<CashOperationCheck> CashOperation::marks() const {
    QList<CashOperationCheck> out;
    for (const CashOperationCheck& check : checks)
        if (check.map)
            out << check;
    return out;
}

std::optional<QString> CashOperation::lastCheck() const {
    for (const CashOperationCheck& check : checks)
        if (check.map)
            return check.status;
    return std::nullopt;
}

QString CashOperation::shiftId() const {
    if (!tillSessionId.isEmpty() || !tillSession)
        return tillSessionId;
    return tillSession->id;
}

CashOperationPlace CashOperationPlace::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .restaurantId = looseOptString(json, "restaurantId"_L1)};
}

CashOperationPlace CashOperationPlace::of(const CashOperations& list, qsizetype i) {
    if (const CashOperation* op = list.readAlready(i))
        return {.id = op->id, .occurredAt = op->occurredAt, .restaurantId = op->restaurantId};
    return fromJson(list.object(i));
}

QString CashOperationPlace::idOf(const CashOperations& list, qsizetype i) {
    if (const CashOperation* op = list.readAlready(i))
        return op->id;
    return looseString(list.object(i), "id"_L1);
}

CashOperations cashOperations(QList<QJsonObject> items) {
    return CashOperations(std::move(items), &CashOperation::fromJson);
}

CashOperation CashOperation::fromJson(const QJsonObject& json) {
    CashOperationPlace place = CashOperationPlace::fromJson(json);
    CashOperation operation{
        .id = std::move(place.id),
        .number = looseOptText(json.value("number"_L1)),
        .typeName = looseString(json, "typeName"_L1),
        .occurredAt = std::move(place.occurredAt),
        .restaurantId = std::move(place.restaurantId),
        .restaurantName = looseOptText(json.value("restaurantName"_L1)),
        .createdByName = looseOptText(json.value("createdByName"_L1)),
        .comment = looseOptText(json.value("comment"_L1)),
        .amount = looseOptText(json.value("amount"_L1)),
        .status = looseString(json, "status"_L1),
        .direction = looseString(json, "direction"_L1),
        .transactionType = looseString(json, "transactionType"_L1),
        .photoRequired = looseTrue(json.value("photoRequired"_L1)),
        .photos = looseObjects(json.value("photos"_L1),
                               [](const QJsonObject& photo) {
                                   return CashOperationPhoto{
                                       .id = looseText(photo, u"id"_s),
                                       .uploadedByName = looseOptText(photo.value("uploadedByName"_L1)),
                                       .createdAt = tillMoment(photo.value("createdAt"_L1))};
                               }),
        .tillSessionId = looseString(json, "tillSessionId"_L1),
        .categoryId = looseOptText(json.value("categoryId"_L1)),
        .categoryName = looseOptText(json.value("categoryName"_L1)),
        .accountDisplayName = looseOptText(json.value("accountDisplayName"_L1)),
        .accountName = looseOptText(json.value("accountName"_L1)),
        .counterparty = looseOptText(json.value("counterparty"_L1)),
        .approvedByName = looseOptText(json.value("approvedByName"_L1))};
    // A mark that is no map still holds its place: the shift's step counts only the first one.
    for (const QJsonValue& entry : json.value("checks"_L1).toArray()) {
        const QJsonObject check = entry.toObject();
        operation.checks << CashOperationCheck{.id = looseText(check, u"id"_s),
                                               .status = looseString(check, "status"_L1),
                                               .actualAmount = looseOptText(check.value("actualAmount"_L1)),
                                               .createdByName = looseOptText(check.value("createdByName"_L1)),
                                               .createdAt = tillMoment(check.value("createdAt"_L1)),
                                               .comment = looseOptText(check.value("comment"_L1)),
                                               .map = entry.isObject()};
    }
    if (const QJsonValue change = json.value("categoryChange"_L1); change.isObject()) {
        const QJsonObject c = change.toObject();
        operation.categoryChange = CashCategoryChange{.beforeName = looseOptText(c.value("beforeName"_L1)),
                                                      .afterName = looseOptText(c.value("afterName"_L1)),
                                                      .byName = looseOptText(c.value("byName"_L1)),
                                                      .at = tillMoment(c.value("at"_L1))};
    }
    if (const QJsonValue shift = json.value("tillSession"_L1); shift.isObject()) {
        const QJsonObject s = shift.toObject();
        operation.tillSession = CashOperationShift{.id = looseString(s, "id"_L1),
                                                   .number = looseOptText(s.value("number"_L1)),
                                                   .cashierName = looseOptText(s.value("cashierName"_L1))};
    }
    return operation;
}
