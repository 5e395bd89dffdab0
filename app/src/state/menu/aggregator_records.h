#pragma once
// The network's delivery aggregators and a dish's visibility rules for them by level (the cities
// those levels name are state/common/city_records.h). Read once; a member of another type reads as none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

struct NetworkAggregator {
    // Texts in their text form: a number by its digits, "" for none.
    QString code;
    QString title;

    RECORD_FIELDS(NetworkAggregator)
    bool operator==(const NetworkAggregator&) const = default;
};

// Whether a dish is shown on an aggregator at one level (the network, a city or a branch).
struct AggregatorVisibility {
    QString aggregator;
    // "NETWORK", "CITY", "RESTAURANT" or another level as it came.
    QString scopeType;
    QString cityId;
    QString restaurantId;
    // Hidden only when the server says false.
    bool visible = true;

    RECORD_FIELDS(AggregatorVisibility)
    bool operator==(const AggregatorVisibility&) const = default;
};
