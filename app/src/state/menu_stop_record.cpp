#include "state/menu_stop_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

MenuStop MenuStop::fromJson(const QJsonObject& json) {
    return {.productVariantId = looseKey(json.value("productVariantId"_L1)),
            .modifierId = looseKey(json.value("modifierId"_L1)),
            .channel = looseOptString(json, "channel"_L1),
            .status = looseString(json, "status"_L1)};
}
