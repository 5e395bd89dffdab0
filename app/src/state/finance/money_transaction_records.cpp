#include "state/finance/money_transaction_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textOf(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key));
}

std::optional<MoneyTransactionSnapshot> snapshotOf(const QJsonValue& value) {
    return value.isObject() ? std::optional(MoneyTransactionSnapshot::fromJson(value.toObject()))
                            : std::nullopt;
}

} // namespace

MoneyTransaction MoneyTransaction::fromJson(const QJsonObject& json) {
    const QJsonValue reversible = json.value("reversible"_L1);
    return {.id = textOf(json, "id"_L1).value_or(QString()),
            .type = looseString(json, "type"_L1),
            .status = looseString(json, "status"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .amount = textOf(json, "amount"_L1),
            .fromAccountId = textOf(json, "fromAccountId"_L1),
            .toAccountId = textOf(json, "toAccountId"_L1),
            .categoryId = textOf(json, "categoryId"_L1),
            .categoryName = textOf(json, "categoryName"_L1),
            .cashOperationTypeId = textOf(json, "cashOperationTypeId"_L1),
            .cashOperationTypeName = textOf(json, "cashOperationTypeName"_L1),
            .counterparty = textOf(json, "counterparty"_L1),
            .documentRef = textOf(json, "documentRef"_L1),
            .reason = textOf(json, "reason"_L1),
            .reversible = reversible.isBool() ? std::optional(reversible.toBool()) : std::nullopt,
            .sourceType = looseOptString(json, "sourceType"_L1),
            .deleted = looseTrue(json.value("deleted"_L1)),
            .revisionNo = jsonInteger(json.value("revisionNo"_L1)),
            .revisionOfId = textOf(json, "revisionOfId"_L1),
            .latestRevisionId = textOf(json, "latestRevisionId"_L1),
            .reversalOf = looseOptString(json, "reversalOf"_L1),
            .restaurantName = textOf(json, "restaurantName"_L1),
            .accountName = textOf(json, "accountName"_L1),
            .description = textOf(json, "description"_L1),
            .orderId = looseKey(json.value("orderId"_L1))};
}

MoneyTransactionSnapshot MoneyTransactionSnapshot::fromJson(const QJsonObject& json) {
    return {.amount = textOf(json, "amount"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .categoryId = textOf(json, "categoryId"_L1),
            .categoryName = textOf(json, "categoryName"_L1),
            .comment = textOf(json, "comment"_L1)};
}

MoneyRevision MoneyRevision::fromJson(const QJsonObject& json) {
    MoneyRevision revision{.revisionNo = jsonInteger(json.value("revisionNo"_L1)),
                           .action = looseString(json, "action"_L1),
                           .versionId = textOf(json, "versionId"_L1),
                           .createdAt = tillMoment(json.value("createdAt"_L1)),
                           .actorName = textOf(json, "actorName"_L1),
                           .reason = textOf(json, "reason"_L1)};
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
    return {.id = textOf(json, "id"_L1).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .kind = looseString(json, "kind"_L1),
            .active = !(active.isBool() && !active.toBool()),
            .parentId = looseFilled(textOf(json, "parentId"_L1)),
            .system = looseTrue(json.value("system"_L1))};
}
