/*
 * Reads cities from either shape of answer and finds a name in such a list by scanning it.
 */
#include "state/common/city_records.h"

#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

RECORD_TABLE(City, FIELD(id, LooseString), FIELD(name, LooseText))

QList<City> citiesOf(const QJsonValue& answer) {
    const QJsonArray list =
        answer.isArray() ? answer.toArray() : answer.toObject().value("items"_L1).toArray();
    QList<City> out;
    for (const QJsonValue& city : list)
        out << City::fromJson(city.toObject());
    return out;
}

std::optional<QString> cityName(const QList<City>& cities, const QString& id) {
    // The first city with the id decides: if its name is empty, a later duplicate that has one is
    // not tried.
    for (const City& city : cities)
        if (city.id == id)
            return city.name.isEmpty() ? std::nullopt : std::optional(city.name);
    return std::nullopt;
}
