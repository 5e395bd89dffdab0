/*
 * Builds one payment type record from the server's JSON through the shared loose readers, with a
 * local reader for flags that may be unanswered.
 */
#include "state/payment_type_record.h"

#include "state/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// Three outcomes: true, false, and none for an absent member or one that is not a boolean, so 1 or
// "true" reads as none.
std::optional<bool> flag(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

} // namespace

PaymentType PaymentType::fromJson(const QJsonObject& json) {
    // When looseKey finds no id, the record gets an empty text, since its id field has no form for
    // "none".
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .displayName = looseOptString(json, "displayName"_L1),
            .receiptName = looseString(json, "receiptName"_L1),
            .kind = looseFilled(looseOptString(json, "kind"_L1)),
            .method = looseString(json, "method"_L1),
            .system = looseTrue(json.value("system"_L1)),
            .categoryId = looseFilled(looseOptString(json, "categoryId"_L1)),
            .categoryName = looseFilled(looseOptString(json, "categoryName"_L1)),
            .accountId = looseFilled(looseOptString(json, "accountId"_L1)),
            .accountName = looseFilled(looseOptString(json, "accountName"_L1)),
            .orderLimit = looseOptText(json.value("orderLimit"_L1)),
            .combinable = flag(json, "combinable"_L1),
            .active = flag(json, "active"_L1)};
}
