/*
 * Ties the JSON members of availability rows and of menu sizes to their fields, and reduces a
 * row's channel to one channel or none.
 */
#include "state/menu/menu_stop_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(MenuStop, FIELD(productVariantId, LooseKey), FIELD(modifierId, LooseKey),
             FIELD(status, LooseString), FIELD(channel, LooseString), FIELD(reason, LooseString),
             FIELD(updatedAt, LooseInstant))

std::optional<QString> MenuStop::onlyChannel() const {
    // A row for "POS" gives "POS"; "" and "*" give none.
    if (channel.isEmpty() || channel == u"*")
        return std::nullopt;
    return channel;
}

RECORD_TABLE(SizeAvailability, FIELD(id, LooseText), FIELD(price, Filled<LooseDecimal>),
             FIELD(availability, LooseText), FIELD(stopReason, LooseText),
             FIELD(stoppedByModifiers, LooseTrue))
