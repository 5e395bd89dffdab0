/*
 * Reads the network's cash operation types and builds the request body that creates or changes
 * one. The body always carries the name, the key of the chosen destination and the flags; the rest
 * depends on whether an edited type is held. A create leaves empty members out, while a change
 * sends them as null or as an empty list, so that a value the type had before is cleared.
 */
#include "state/finance/cash_operation_type_records.h"

#include "state/common/money.h"
#include "state/finance/finance_kinds.h"

using namespace Qt::StringLiterals;

namespace {

QJsonValue textOrNull(const QString& text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// A limit as the server wrote it; none for null, absent or empty.
struct Limit : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        QString text = jsonDecimalText(value);
        return text.isEmpty() ? std::nullopt : Value(std::move(text));
    }
};

using FilledString = Filled<LooseOptString>;

} // namespace

RECORD_TABLE(CashOperationType, FIELD(id, LooseString), FIELD(name, LooseString),
             FIELD(description, FilledString), FIELD(direction, LooseString), FIELD(effect, LooseString),
             FIELD(counterpartyKind, LooseString), FIELD(branchSafe, LooseTrue), FIELD(categoryId, FilledString),
             FIELD(categoryName, FilledString), FIELD(accountId, FilledString), FIELD(accountName, FilledString),
             FIELD(amountLimit, Limit), FIELD(commentRequired, LooseTrue), FIELD(photoRequired, LooseTrue),
             FIELD(approvalRequired, LooseTrue), FIELD(smallPurchase, LooseTrue), FIELD(sourceChoice, LooseTrue),
             FIELD(restaurantIds, LooseTexts), FIELD(active, OrTrue))

QJsonObject CashOperationTypeChange::toJson() const {
    QJsonObject body{{u"name"_s, name}};
    // Any target but "SAFE" and "ACCOUNT" counts as the category. An id that is none goes out as
    // an empty text, so the destination's key is in the body either way.
    if (target == u"SAFE"_s)
        body.insert(u"branchSafe"_s, true);
    else if (target == u"ACCOUNT"_s)
        body.insert(u"accountId"_s, accountId.value_or(QString()));
    else
        body.insert(u"categoryId"_s, categoryId.value_or(QString()));
    // For example, a type that went to the safe and now has target "ACCOUNT" sends the new
    // accountId together with branchSafe false.
    if (type) {
        // The server keeps the destination keys not sent: a type that leaves the safe or an
        // account would otherwise still be read as going there.
        if (type->branchSafe && target != u"SAFE"_s)
            body.insert(u"branchSafe"_s, false);
        if (type->accountId && target != u"ACCOUNT"_s)
            body.insert(u"accountId"_s, QJsonValue(QJsonValue::Null));
    }
    // Empty stands for no limit: the key is then left out of a create and null in a change.
    const QString limitText = amountLimit ? amountLimit->toApi() : QString();
    body.insert(u"commentRequired"_s, commentRequired);
    body.insert(u"photoRequired"_s, photoRequired);
    body.insert(u"approvalRequired"_s, approvalRequired);
    // The two flags below go out as true only where they apply: with direction "IN", smallPurchase
    // is sent as false even when the member is set.
    body.insert(u"smallPurchase"_s, smallPurchase && direction == u"OUT"_s && target == u"CATEGORY"_s);
    body.insert(u"sourceChoice"_s, sourceChoice && direction == u"IN"_s);
    // A change does not send the direction, yet the flags above still depend on it. It must
    // therefore be filled from the edited type: left at its default "OUT", it would turn off
    // sourceChoice of an "IN" type.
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
