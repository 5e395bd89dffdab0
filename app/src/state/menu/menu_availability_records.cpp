#include "state/menu/menu_availability_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {
bool given(const QJsonValue& value) {
    return !value.isNull() && !value.isUndefined();
}
} // namespace

MenuAvailability MenuAvailability::fromJson(const QJsonObject& json) {
    return {.availability = looseString(json, "availability"_L1),
            .stoppedByModifiers = looseTrue(json.value("stoppedByModifiers"_L1)),
            .stopReason = given(json.value("stopReason"_L1)),
            .availableFrom = given(json.value("productAvailableFrom"_L1)),
            .raw = json};
}

MenuAvailability MenuAvailability::of(const QJsonObject& productAvailability, const QJsonObject& row) {
    MenuAvailability read = fromJson(row);
    read.availableFrom = given(productAvailability.value("availableFrom"_L1));
    return read;
}
