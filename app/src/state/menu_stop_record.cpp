/*
 * Reads stop and size availability rows with the loose readers, key by key, into plain values; the
 * channel test then works on the text as stored.
 */
#include "state/menu_stop_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

MenuStop MenuStop::fromJson(const QJsonObject& json) {
    return {.productVariantId = looseText(json, u"productVariantId"_s),
            .modifierId = looseText(json, u"modifierId"_s),
            .status = looseText(json, u"status"_s),
            .channel = looseText(json, u"channel"_s),
            .reason = looseText(json, u"reason"_s),
            .updatedAt = looseInstant(json.value("updatedAt"_L1))};
}

// Folds the two spellings of "every channel", "" and "*", into none, so callers test one case.
// Other text comes back unchanged, without a check against known channels.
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
