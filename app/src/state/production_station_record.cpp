/*
 * Reads a production station and the orders-in-work message of a station switch from the server's
 * JSON.
 */
#include "state/production_station_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

// A station counts as active unless the server says exactly false, so an absent or null member
// leaves it active.
ProductionStation ProductionStation::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .code = looseString(json, "code"_L1),
            .name = looseString(json, "name"_L1),
            .nameKk = looseOptString(json, "nameKk"_L1),
            .description = looseOptString(json, "description"_L1),
            .active = json.value("active"_L1) != QJsonValue(false)};
}

StationSwitch StationSwitch::fromJson(const QJsonObject& json) {
    return {.ordersInWork = looseString(json.value("ordersInWork"_L1).toObject(), "message"_L1)};
}
