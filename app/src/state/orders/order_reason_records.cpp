#include "state/orders/order_reason_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

OrderReason OrderReason::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .name = looseString(json, "name"_L1),
            .nameKk = looseString(json, "nameKk"_L1),
            .active = looseTrue(json.value("active"_L1)),
            .writeOff = looseTrue(json.value("writeOff"_L1))};
}
