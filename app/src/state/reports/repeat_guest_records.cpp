#include "state/reports/repeat_guest_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {
qint64 countOf(const QJsonObject& json, QLatin1StringView key) {
    return looseWhole(json.value(key)).value_or(0);
}

bool isTrue(const QJsonObject& json, QLatin1StringView key) {
    return json.value(key) == QJsonValue(true);
}
} // namespace

RepeatGuestOrder RepeatGuestOrder::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .quantity = looseOptText(json, u"quantity"_s),
            .orderNo = looseOptText(json, u"orderNo"_s),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .businessDate = looseString(json, "businessDate"_L1)};
}

RepeatGuest RepeatGuest::fromJson(const QJsonObject& json) {
    return {.customerId = looseString(json, "customerId"_L1),
            .name = looseString(json, "name"_L1),
            .phone = looseString(json, "phone"_L1),
            .firstDate = looseString(json, "firstDate"_L1),
            .repeated = isTrue(json, "repeated"_L1),
            .daysToRepeat = looseWhole(json.value("daysToRepeat"_L1)),
            .orders = looseObjects(json.value("orders"_L1), RepeatGuestOrder::fromJson)};
}

RepeatGuestsPage RepeatGuestsPage::fromJson(const QJsonObject& json) {
    return {.count = countOf(json, "count"_L1),
            .guests = countOf(json, "guests"_L1),
            .repeatedCount = countOf(json, "repeatedCount"_L1),
            .repeatDays = countOf(json, "repeatDays"_L1),
            .repeatLastFirstDay = looseString(json, "repeatLastFirstDay"_L1),
            .fullPhones = isTrue(json, "fullPhones"_L1),
            .items = looseObjects(json.value("items"_L1), RepeatGuest::fromJson)};
}
