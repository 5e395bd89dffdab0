#include "state/finance/payment_type_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonValue>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

std::optional<bool> flag(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

// A whole number from lowest to highest, else none.
std::optional<int> whole(const QJsonObject& json, QLatin1StringView key, int lowest, int highest) {
    const std::optional<qint64> number = jsonInteger(json.value(key));
    return number && *number >= lowest && *number <= highest ? std::optional(int(*number)) : std::nullopt;
}

} // namespace

PaymentType PaymentType::fromJson(const QJsonObject& json) {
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
            .active = flag(json, "active"_L1),
            .restaurantIds = looseTexts(json.value("restaurantIds"_L1)),
            .tillManual = looseTrue(json.value("tillManual"_L1)),
            .approvalRequired = looseTrue(json.value("approvalRequired"_L1)),
            .arrivalDays = whole(json, "arrivalDays"_L1, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max()),
            .arrivalWeekday = whole(json, "arrivalWeekday"_L1, 1, 7)};
}
