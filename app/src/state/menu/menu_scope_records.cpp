#include "state/menu/menu_scope_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

// A count of branches as the summary gives it; a fraction is cut, anything else is 0.
int countOf(const QJsonValue& value) {
    return clampedInt(jsonWhole(value).value_or(0));
}

} // namespace

MenuChannelOff MenuChannelOff::fromJson(const QJsonObject& json) {
    return {.off = countOf(json.value("off"_L1)), .offIn = looseTexts(json.value("offIn"_L1))};
}

MenuSummaryEntry MenuSummaryEntry::fromJson(const QJsonObject& json) {
    QHash<QString, MenuChannelOff> channels;
    const QJsonObject byCode = json.value("channels"_L1).toObject();
    for (auto it = byCode.constBegin(); it != byCode.constEnd(); ++it)
        channels.insert(it.key(), MenuChannelOff::fromJson(it.value().toObject()));
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .stopOff = countOf(json.value("stop"_L1).toObject().value("off"_L1)),
            .channels = std::move(channels),
            .raw = json};
}

int MenuSummaryEntry::offIn(const std::optional<QString>& channel) const {
    if (!channel)
        return stopOff;
    return channels.value(*channel).off;
}

QStringList MenuSummaryEntry::offBranches(const QString& channel) const {
    return channels.value(channel).offIn;
}

MenuOwnPrice MenuOwnPrice::fromJson(const QJsonObject& json) {
    return {.scopeType = looseString(json, "scopeType"_L1),
            .cityId = looseKey(json.value("cityId"_L1)),
            .restaurantId = looseKey(json.value("restaurantId"_L1)),
            .price = looseDecimal(json, "price"_L1)};
}

MenuScopePrice MenuScopePrice::fromJson(const QJsonObject& json) {
    return {.variantId = looseKey(json.value("variantId"_L1)).value_or(QString()),
            .price = looseDecimal(json, "price"_L1),
            .ownIn = looseObjects(json.value("ownIn"_L1), MenuOwnPrice::fromJson)};
}
