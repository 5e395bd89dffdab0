#include "state/delivery/courier_stats_records.h"

#include "state/common/loose_fields.h"
#include "state/common/money.h"

using namespace Qt::StringLiterals;

namespace {

// A number's shortest digits; none for anything else (a text, null).
std::optional<QString> numberText(const QJsonValue& value) {
    return value.isDouble() ? std::optional(jsonDecimalText(value)) : std::nullopt;
}

CourierZoneStats zoneOf(const QJsonObject& json) {
    const QJsonValue zoneId = json.value("zoneId"_L1);
    return {.zoneId = looseOptText(zoneId),
            .name = looseText(json, u"name"_s),
            .orders = looseOptText(json, u"orders"_s),
            .revenue = looseOptText(json, u"revenue"_s),
            .earnings = looseOptText(json, u"earnings"_s),
            .manualPrice = looseWhole(json.value("manualPrice"_L1))};
}

CourierReturnKind returnKindOf(const QJsonObject& json) {
    return {.kind = looseText(json, u"kind"_s),
            .name = looseText(json, u"name"_s),
            .count = looseOptText(json, u"count"_s)};
}

std::optional<qint64> orderNumber(const QJsonValue& value) {
    if (value.isString()) {
        bool whole = false;
        const qint64 n = value.toString().toLongLong(&whole);
        return whole ? std::optional(n) : std::nullopt;
    }
    return looseWhole(value);
}

} // namespace

CourierStats CourierStats::fromJson(const QJsonObject& json) {
    const QJsonObject main = json.value("main"_L1).toObject();
    const QJsonObject time = json.value("time"_L1).toObject();
    const QJsonObject cash = json.value("cash"_L1).toObject();
    const QJsonObject returns = json.value("returns"_L1).toObject();
    const QJsonObject shifts = json.value("shifts"_L1).toObject();
    const QJsonObject other = json.value("other"_L1).toObject();
    return {.userId = looseOptString(json, "userId"_L1),
            .name = looseText(json, u"name"_s),
            .deliveries = looseOptText(main, u"deliveries"_s),
            .revenue = looseOptText(main, u"revenue"_s),
            .earnings = looseOptText(main, u"earnings"_s),
            .zones = looseList(main, "zones"_L1, zoneOf),
            .avgRideMinutes = numberText(time.value("avgRideMinutes"_L1)),
            .late = looseOptText(time, u"late"_s),
            .lateForGuest = looseOptText(time, u"lateForGuest"_s),
            .cashStart = looseOptText(cash, u"start"_s),
            .cashAccepted = looseOptText(cash, u"accepted"_s),
            .cashHandedOver = looseOptText(cash, u"handedOver"_s),
            .cashEnd = looseOptText(cash, u"end"_s),
            .notDelivered = looseOptText(returns, u"notDelivered"_s),
            .returnsByKind = looseList(returns, "byKind"_L1, returnKindOf),
            .cancelledAfterAssign = looseOptText(returns, u"cancelledAfterAssign"_s),
            .shifts = looseOptText(shifts, u"shifts"_s),
            .shiftMinutes = looseWhole(shifts.value("minutes"_L1)),
            .deliveriesPerHour = numberText(shifts.value("deliveriesPerHour"_L1)),
            .trips = looseOptText(other, u"trips"_s),
            .tripOrders = looseOptText(other, u"tripOrders"_s)};
}

CourierStatsReport CourierStatsReport::fromJson(const QJsonObject& json) {
    return {.couriers = looseList(json, "couriers"_L1, CourierStats::fromJson),
            .total = CourierStats::fromJson(json.value("total"_L1).toObject()),
            .earningsVisible = looseTrue(json.value("earningsVisible"_L1))};
}

QList<std::pair<QString, QString>> CourierStatsReport::courierNames(const QJsonObject& json) {
    QList<std::pair<QString, QString>> names;
    for (const QJsonValue& entry : json.value("couriers"_L1).toArray()) {
        const QJsonObject courier = entry.toObject();
        if (const std::optional<QString> id = looseOptString(courier, "userId"_L1))
            names.append({*id, looseText(courier, u"name"_s)});
    }
    return names;
}

CourierStatsItem CourierStatsItem::fromJson(const QJsonObject& json) {
    CourierStatsItem item{.kind = looseText(json, u"kind"_s),
                          .id = looseText(json, u"id"_s),
                          .date = looseText(json, u"date"_s),
                          .at = looseInstant(json.value("at"_L1)),
                          .until = looseInstant(json.value("until"_L1)),
                          .minutes = looseWhole(json.value("minutes"_L1)),
                          .amount = looseOptText(json, u"amount"_s),
                          .orderNo = orderNumber(json.value("orderNo"_L1)),
                          .orderId = looseKey(json.value("orderId"_L1)),
                          .restaurantName = looseOptText(json, u"restaurantName"_s),
                          .reason = looseOptText(json, u"reason"_s),
                          .zoneName = looseOptText(json, u"zoneName"_s),
                          .rideMinutes = looseOptText(json, u"rideMinutes"_s),
                          .earnings = looseOptText(json, u"earnings"_s),
                          .courierName = looseOptText(json, u"courierName"_s)};
    if (const QJsonValue fee = json.value("deliveryFeeManual"_L1); fee.isObject())
        item.deliveryFeeManual = CourierManualFee{.amount = looseOptText(fee.toObject(), u"amount"_s),
                                                  .reason = looseText(fee.toObject(), u"reason"_s)};
    return item;
}
