#include "state/finance/account_register_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_money.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString idOf(const QJsonObject& json, QLatin1StringView key) {
    return looseKey(json.value(key)).value_or(QString());
}

std::optional<RegisterRef> refOf(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (!value.isObject())
        return std::nullopt;
    return RegisterRef::fromJson(value.toObject());
}

std::optional<RegisterChange> changeOf(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    return RegisterChange{.byName = looseString(json, "byName"_L1),
                          .at = looseString(json, "at"_L1),
                          .before = looseOptString(json, "before"_L1),
                          .after = looseOptString(json, "after"_L1)};
}

std::optional<int> countOf(const QJsonValue& value) {
    const std::optional<qint64> n = jsonInteger(value);
    if (!n || *n < 0 || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*n);
}

} // namespace

RegisterRef RegisterRef::fromJson(const QJsonObject& json) {
    return {.entityType = looseString(json, "entityType"_L1),
            .entityId = idOf(json, "entityId"_L1),
            .name = looseString(json, "name"_L1)};
}

AccountRegisterLine AccountRegisterLine::fromJson(const QJsonObject& json) {
    return {.entryId = idOf(json, "entryId"_L1),
            .transactionId = idOf(json, "transactionId"_L1),
            .kind = looseString(json, "kind"_L1),
            .shiftKind = looseString(json, "shiftKind"_L1),
            .cashOperationType = looseOptString(json, "cashOperationType"_L1),
            .number = looseOptText(json, u"number"_s),
            .status = looseString(json, "status"_L1),
            .amount = looseMoney(json.value("amount"_L1)),
            .balanceAfter = looseMoney(json.value("balanceAfter"_L1)),
            .occurredAt = looseString(json, "occurredAt"_L1),
            .postedAt = looseString(json, "postedAt"_L1),
            .postedByName = looseString(json, "postedByName"_L1),
            .comment = looseOptString(json, "comment"_L1),
            .category = refOf(json, "category"_L1),
            .counterAccount = refOf(json, "counterAccount"_L1),
            .counterparty = refOf(json, "counterparty"_L1),
            .source = refOf(json, "source"_L1),
            .changed = changeOf(json.value("changed"_L1)),
            .reversible = looseTrue(json.value("reversible"_L1)),
            .classifiable = looseTrue(json.value("classifiable"_L1))};
}

std::optional<AccountRegisterLine> AccountRegister::line(const QString& entryId) const {
    for (const AccountRegisterLine& each : lines)
        if (each.entryId == entryId)
            return each;
    return std::nullopt;
}

AccountRegister AccountRegister::fromJson(const QJsonObject& json) {
    return {.from = looseString(json, "from"_L1),
            .to = looseString(json, "to"_L1),
            .opening = looseMoney(json.value("opening"_L1)),
            .totalIn = looseMoney(json.value("totalIn"_L1)),
            .totalOut = looseMoney(json.value("totalOut"_L1)),
            .change = looseMoney(json.value("change"_L1)),
            .closing = looseMoney(json.value("closing"_L1)),
            .count = countOf(json.value("count"_L1)),
            .lines = looseObjects(json.value("lines"_L1), AccountRegisterLine::fromJson)};
}
