#include "state/staff/shift_qr_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

ShiftQrSettings ShiftQrSettings::fromJson(const QJsonObject& o) {
    return {.mode = looseString(o, "mode"_L1), .version = clampedInt(looseWhole(o.value("version"_L1)).value_or(0))};
}

CheckinPoint CheckinPoint::fromJson(const QJsonObject& o) {
    return {.id = looseString(o, "id"_L1),
            .name = looseString(o, "name"_L1),
            .kind = looseString(o, "kind"_L1),
            .active = o.value("active"_L1) == QJsonValue(true),
            .paired = o.value("paired"_L1) == QJsonValue(true),
            .lastSeenAt = looseString(o, "lastSeenAt"_L1)};
}
