#include "state/finance/cash_operation_type_records.h"

#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A text with something in it; none for an empty one or another type.
std::optional<QString> filledText(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
}

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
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

QJsonObject CashOperationTypeChange::toJson() const {
    QJsonObject body{{u"name"_s, name}};
    if (target == u"SAFE"_s)
        body.insert(u"branchSafe"_s, true);
    else if (target == u"ACCOUNT"_s)
        body.insert(u"accountId"_s, accountId.value_or(QString()));
    else
        body.insert(u"categoryId"_s, categoryId.value_or(QString()));
    if (type) {
        // The server keeps the destination keys not sent: a type that leaves the safe or an
        // account would otherwise still be read as going there.
        if (type->branchSafe && target != u"SAFE"_s)
            body.insert(u"branchSafe"_s, false);
        if (type->accountId && target != u"ACCOUNT"_s)
            body.insert(u"accountId"_s, QJsonValue(QJsonValue::Null));
    }
    const QString limitText = amountLimit ? amountLimit->toApi() : QString();
    body.insert(u"commentRequired"_s, commentRequired);
    body.insert(u"photoRequired"_s, photoRequired);
    body.insert(u"approvalRequired"_s, approvalRequired);
    body.insert(u"smallPurchase"_s, smallPurchase && direction == u"OUT"_s && target == u"CATEGORY"_s);
    body.insert(u"sourceChoice"_s, sourceChoice && direction == u"IN"_s);
    if (!type) {
        body.insert(u"direction"_s, direction);
        body.insert(u"counterpartyKind"_s, counterpartyKind);
        if (!limitText.isEmpty())
            body.insert(u"amountLimit"_s, limitText);
        if (!description.isEmpty())
            body.insert(u"description"_s, description);
        if (!restaurantIds.isEmpty())
            body.insert(u"restaurantIds"_s, QJsonArray::fromStringList(restaurantIds));
    } else {
        body.insert(u"amountLimit"_s, textOrNull(limitText));
        body.insert(u"active"_s, active);
        body.insert(u"description"_s, textOrNull(description));
        // Always sent: an empty list means every branch.
        body.insert(u"restaurantIds"_s, QJsonArray::fromStringList(restaurantIds));
    }
    return body;
}
