/*
 * Turns the server's JSON for a compensation rule into a record and tests by plain text comparison
 * whether it applies on a day, which relies on the fixed-width day form.
 */
#include "state/pay_rule_records.h"

#include "state/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A member there with a text of its own, or a number; an empty text is none.
std::optional<QString> presentKey(const QJsonValue& value) {
    const std::optional<QString> key = looseKey(value);
    return key && !key->isEmpty() ? key : std::nullopt;
}

// An empty text must not get through as a day: as an end it would sort before every day, and
// inForce would take the rule as ended.
std::optional<QString> dayOf(const QJsonValue& value) {
    return value.isString() && !value.toString().isEmpty() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

// Both bounds are inclusive and a missing one is open: a rule from the 5th to the 10th of a month
// holds on the 10th and not on the 11th.
bool CompensationRule::inForce(const QString& day) const {
    return effectiveFrom.value_or(QString()) <= day && !(effectiveTo && *effectiveTo < day);
}

CompensationRule CompensationRule::fromJson(const QJsonObject& o) {
    QList<RateZone> zones;
    // A missing or non-array member gives no zones, but an entry that is not an object still adds
    // a RateZone, read from an empty object.
    for (const QJsonValue& entry : o.value("zoneRates"_L1).toArray()) {
        const QJsonObject zone = entry.toObject();
        zones << RateZone{.zoneId = looseString(zone, "zoneId"_L1),
                          .zoneName = looseString(zone, "zoneName"_L1),
                          .rate = looseOptText(zone.value("rate"_L1))};
    }
    return {.id = looseString(o, "id"_L1),
            .positionId = looseString(o, "positionId"_L1),
            .restaurantId = presentKey(o.value("restaurantId"_L1)),
            .restaurantName = looseString(o, "restaurantName"_L1),
            .employeeId = presentKey(o.value("employeeId"_L1)),
            .employeeName = looseString(o, "employeeName"_L1),
            .comment = looseString(o, "comment"_L1),
            .baseKind = looseString(o, "baseKind"_L1),
            .baseRate = looseOptText(o.value("baseRate"_L1)),
            .deliveryRate = looseOptText(o.value("deliveryRate"_L1)),
            .overtimeRate = looseOptText(o.value("overtimeRate"_L1)),
            .zoneRates = std::move(zones),
            .effectiveFrom = dayOf(o.value("effectiveFrom"_L1)),
            .effectiveTo = dayOf(o.value("effectiveTo"_L1))};
}
