/*
 * Builds a size's stop state from a JSON row through the field table; `of` then takes one member
 * from the dish's map instead.
 */
#include "state/menu/menu_availability_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(MenuAvailability, FIELD(availability, LooseString), FIELD(stoppedByModifiers, LooseTrue),
             member<&R::stopReason, Given>("stopReason").readOnly(),
             member<&R::availableFrom, Given>("productAvailableFrom").readOnly(),
             member<&R::raw, WholeObject>("").readOnly())

MenuAvailability MenuAvailability::of(const QJsonObject& productAvailability, const QJsonObject& row) {
    MenuAvailability read = fromJson(row);
    // Must follow fromJson, since it replaces what the table read.
    read.availableFrom = record_fields::given(productAvailability.value(QLatin1StringView("availableFrom")));
    return read;
}
