#include "state/stock/production_station_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

ProductionStation ProductionStation::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .code = looseString(json, "code"_L1),
            .name = looseString(json, "name"_L1),
            .nameKk = looseOptString(json, "nameKk"_L1),
            .description = looseOptString(json, "description"_L1),
            .active = json.value("active"_L1) != QJsonValue(false)};
}

StationSwitch StationSwitch::fromJson(const QJsonObject& json) {
    return {.ordersInWork = looseString(json.value("ordersInWork"_L1).toObject(), "message"_L1)};
}

QJsonObject StationFields::createBody(const QString& code) const {
    QJsonObject body{{u"code"_s, code}, {u"name"_s, name}};
    if (!nameKk.isEmpty())
        body.insert(u"nameKk"_s, nameKk);
    if (!description.isEmpty())
        body.insert(u"description"_s, description);
    return body;
}

QJsonObject StationFields::changeBody() const {
    return {{u"name"_s, name}, {u"nameKk"_s, nameKk}, {u"description"_s, description}};
}
