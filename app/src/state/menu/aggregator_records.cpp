#include "state/menu/aggregator_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

NetworkAggregator NetworkAggregator::fromJson(const QJsonObject& json) {
    return {.code = looseText(json, u"code"_s), .title = looseText(json, u"title"_s)};
}

AggregatorVisibility AggregatorVisibility::fromJson(const QJsonObject& json) {
    return {.aggregator = looseText(json, u"aggregator"_s),
            .scopeType = looseText(json, u"scopeType"_s),
            .cityId = looseText(json, u"cityId"_s),
            .restaurantId = looseText(json, u"restaurantId"_s),
            .visible = json.value("visible"_L1) != QJsonValue(false)};
}
