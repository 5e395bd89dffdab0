#pragma once
// The network's delivery aggregators and a dish's visibility rules for them by level (the cities
// those levels name are state/common/city_records.h). Read once; a member of another type reads as none.

#include <QJsonObject>
#include <QString>

struct NetworkAggregator {
    // Texts in their text form: a number by its digits, "" for none.
    QString code;
    QString title;

    static NetworkAggregator fromJson(const QJsonObject& json);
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

    static AggregatorVisibility fromJson(const QJsonObject& json);
};
