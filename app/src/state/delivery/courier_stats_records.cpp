/*
 * Ties the members of the courier statistics records to the JSON names they are read from and to
 * the reader that decides which JSON types count. Inner records come first: zones and return kinds
 * feed the list fields of one courier, and couriers feed the report as its list and its total. A
 * separate pass over the same answer takes just ids and names, and the last tables describe the
 * items behind a figure.
 */
#include "state/delivery/courier_stats_records.h"

#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

namespace {


// A number, or a text of digits; none for anything else.
struct OrderNo : KindOf<std::optional<qint64>, true> {
    // The text "1042" and the number 1042 give the same order number. "12a" gives none, and so
    // does a run of digits too long for a qint64, because the conversion then reports failure.
    static Value read(const QJsonValue& value) {
        if (value.isString()) {
            bool whole = false;
            const qint64 n = value.toString().toLongLong(&whole);
            // Value(n) gives both branches a common type; a bare qint64 beside std::nullopt would
            // not compile.
            return whole ? Value(n) : std::nullopt;
        }
        return looseWhole(value);
    }
};

} // namespace

// FIELD uses the member's own name as the JSON key. Where the two differ, as in the courier's
// table below, member<> spells the name out, and its dotted names follow the groups main, time,
// cash, returns, shifts and other.
RECORD_TABLE(CourierZoneStats, FIELD(zoneId, LooseOptText), FIELD(name, LooseText),
             FIELD(orders, LooseOptText), FIELD(revenue, LooseOptText), FIELD(earnings, LooseOptText),
             FIELD(manualPrice, LooseSafeWhole))

RECORD_TABLE(CourierReturnKind, FIELD(kind, LooseText), FIELD(name, LooseText), FIELD(count, LooseOptText))

RECORD_TABLE(CourierStats, FIELD(userId, LooseOptString), FIELD(name, LooseText),
             member<&R::deliveries, LooseOptText>("main.deliveries"),
             member<&R::revenue, LooseOptText>("main.revenue"),
             member<&R::earnings, LooseOptText>("main.earnings"),
             member<&R::zones, LooseList<CourierZoneStats>>("main.zones"),
             member<&R::avgRideMinutes, LooseNumberText>("time.avgRideMinutes"),
             member<&R::late, LooseOptText>("time.late"),
             member<&R::lateForGuest, LooseOptText>("time.lateForGuest"),
             member<&R::cashStart, LooseOptText>("cash.start"),
             member<&R::cashAccepted, LooseOptText>("cash.accepted"),
             member<&R::cashHandedOver, LooseOptText>("cash.handedOver"),
             member<&R::cashEnd, LooseOptText>("cash.end"),
             member<&R::notDelivered, LooseOptText>("returns.notDelivered"),
             member<&R::returnsByKind, LooseList<CourierReturnKind>>("returns.byKind"),
             member<&R::cancelledAfterAssign, LooseOptText>("returns.cancelledAfterAssign"),
             member<&R::shifts, LooseOptText>("shifts.shifts"),
             member<&R::shiftMinutes, LooseSafeWhole>("shifts.minutes"),
             member<&R::deliveriesPerHour, LooseNumberText>("shifts.deliveriesPerHour"),
             member<&R::trips, LooseOptText>("other.trips"),
             member<&R::tripOrders, LooseOptText>("other.tripOrders"))

RECORD_TABLE(CourierStatsReport, FIELD(couriers, LooseList<CourierStats>),
             FIELD(total, LooseNested<CourierStats>), FIELD(earningsVisible, LooseTrue))

QList<std::pair<QString, QString>> CourierStatsReport::courierNames(const QJsonObject& json) {
    // Keeps the server's order and does not merge repeated ids. A missing "couriers", or one that
    // is not an array, gives an empty list.
    QList<std::pair<QString, QString>> names;
    for (const QJsonValue& entry : json.value("couriers"_L1).toArray()) {
        // An entry that is not an object turns into an empty one, has no user id and is skipped by
        // the test below.
        const QJsonObject courier = entry.toObject();
        if (const std::optional<QString> id = looseOptString(courier, "userId"_L1))
            names.append({*id, looseText(courier, u"name"_s)});
    }
    return names;
}

// One item table serves shifts, cash and orders alike, so fields that belong to some kinds only
// are optional, and their absence is no error.
RECORD_TABLE(CourierManualFee, FIELD(amount, LooseOptText), FIELD(reason, LooseText))

RECORD_TABLE(CourierStatsItem, FIELD(kind, LooseText), FIELD(id, LooseText), FIELD(date, LooseText),
             FIELD(at, LooseInstant), FIELD(until, LooseInstant), FIELD(minutes, LooseSafeWhole),
             FIELD(amount, LooseOptText), FIELD(orderNo, OrderNo), FIELD(orderId, LooseOptKey),
             FIELD(restaurantName, LooseOptText), FIELD(reason, LooseOptText), FIELD(zoneName, LooseOptText),
             FIELD(deliveryFeeManual, LooseOptNested<CourierManualFee>), FIELD(rideMinutes, LooseOptText),
             FIELD(earnings, LooseOptText), FIELD(courierName, LooseOptText))
