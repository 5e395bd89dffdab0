#pragma once
// A city of the network (GET /cities): what the place choices, the city captions and the city
// prices show. Read once; an id that is no text reads as none, a name sent as a number shows its
// digits, anything else as none.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct City {
    QString id{};
    QString name{};

    bool operator==(const City&) const = default;
    RECORD_FIELDS(City)
};

// The cities of a list answer, or of its "items"; entries that are no object read as empty cities.
QList<City> citiesOf(const QJsonValue& answer);
// The name of the city with this id; none when no such city or it has no name.
std::optional<QString> cityName(const QList<City>& cities, const QString& id);
