#include "state/menu/menu_stop_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

MenuStop MenuStop::fromJson(const QJsonObject& json) {
    return {.productVariantId = looseKey(json.value("productVariantId"_L1)).value_or(QString()),
            .modifierId = looseKey(json.value("modifierId"_L1)).value_or(QString()),
            .status = looseString(json, "status"_L1),
            .channel = looseString(json, "channel"_L1),
            .reason = looseString(json, "reason"_L1),
            .updatedAt = looseInstant(json.value("updatedAt"_L1))};
}

std::optional<QString> MenuStop::onlyChannel() const {
    if (channel.isEmpty() || channel == u"*")
        return std::nullopt;
    return channel;
}

SizeAvailability SizeAvailability::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .price = looseFilled(looseDecimal(json, "price"_L1)),
            .availability = looseText(json, u"availability"_s),
            .stopReason = looseText(json, u"stopReason"_s),
            .stoppedByModifiers = looseTrue(json.value("stoppedByModifiers"_L1))};
}
