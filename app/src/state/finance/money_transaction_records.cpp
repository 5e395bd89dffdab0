#include "state/finance/money_transaction_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<MoneyTransactionSnapshot> snapshotOf(const QJsonValue& value) {
    return value.isObject() ? std::optional(MoneyTransactionSnapshot::fromJson(value.toObject()))
                            : std::nullopt;
}

} // namespace

MoneyTransaction MoneyTransaction::fromJson(const QJsonObject& json) {
    const QJsonValue reversible = json.value("reversible"_L1);
    return {.id = looseOptText(json, "id"_L1).value_or(QString()),
            .type = looseString(json, "type"_L1),
            .status = looseString(json, "status"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .amount = looseOptText(json, "amount"_L1),
            .fromAccountId = looseOptText(json, "fromAccountId"_L1),
            .toAccountId = looseOptText(json, "toAccountId"_L1),
            .categoryId = looseOptText(json, "categoryId"_L1),
            .categoryName = looseOptText(json, "categoryName"_L1),
            .cashOperationTypeId = looseOptText(json, "cashOperationTypeId"_L1),
            .cashOperationTypeName = looseOptText(json, "cashOperationTypeName"_L1),
            .counterparty = looseOptText(json, "counterparty"_L1),
            .documentRef = looseOptText(json, "documentRef"_L1),
            .reason = looseOptText(json, "reason"_L1),
            .reversible = reversible.isBool() ? std::optional(reversible.toBool()) : std::nullopt,
            .sourceType = looseOptString(json, "sourceType"_L1),
            .deleted = looseTrue(json.value("deleted"_L1)),
            .revisionNo = jsonInteger(json.value("revisionNo"_L1)),
            .revisionOfId = looseOptText(json, "revisionOfId"_L1),
            .latestRevisionId = looseOptText(json, "latestRevisionId"_L1),
            .reversalOf = looseOptString(json, "reversalOf"_L1),
            .restaurantName = looseOptText(json, "restaurantName"_L1),
            .accountName = looseOptText(json, "accountName"_L1),
            .description = looseOptText(json, "description"_L1),
            .orderId = looseKey(json.value("orderId"_L1))};
}

MoneyTransactionSnapshot MoneyTransactionSnapshot::fromJson(const QJsonObject& json) {
    return {.amount = looseOptText(json, "amount"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .categoryId = looseOptText(json, "categoryId"_L1),
            .categoryName = looseOptText(json, "categoryName"_L1),
            .comment = looseOptText(json, "comment"_L1)};
}

MoneyRevision MoneyRevision::fromJson(const QJsonObject& json) {
    MoneyRevision revision{.revisionNo = jsonInteger(json.value("revisionNo"_L1)),
                           .action = looseString(json, "action"_L1),
                           .versionId = looseOptText(json, "versionId"_L1),
                           .createdAt = tillMoment(json.value("createdAt"_L1)),
                           .actorName = looseOptText(json, "actorName"_L1),
                           .reason = looseOptText(json, "reason"_L1)};
    // A change is shown only between two snapshots.
    revision.before = snapshotOf(json.value("before"_L1));
    revision.after = snapshotOf(json.value("after"_L1));
    if (!revision.before || !revision.after)
        revision.before = revision.after = std::nullopt;
    return revision;
}

MoneyRevisionHistory MoneyRevisionHistory::fromJson(const QJsonObject& json) {
    return {.items = looseObjects(json.value("items"_L1), MoneyRevision::fromJson)};
}

MoneyCategory MoneyCategory::fromJson(const QJsonObject& json) {
    const QJsonValue active = json.value("active"_L1);
    return {.id = looseOptText(json, "id"_L1).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .active = !(active.isBool() && !active.toBool()),
            .parentId = looseFilled(looseOptText(json, "parentId"_L1)),
            .system = looseTrue(json.value("system"_L1))};
}
