/*
 * Reads production stations and the answer to switching one, and builds the bodies that create or
 * change a station. The switch text is taken from "message" inside the answer's "ordersInWork"
 * object.
 */
#include "state/stock/production_station_records.h"

#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(ProductionStation, FIELD(id, LooseString), FIELD(code, LooseString), FIELD(name, LooseString),
             FIELD(nameKk, LooseOptString), FIELD(description, LooseOptString), FIELD(active, LooseNotFalse))

RECORD_TABLE(StationSwitch, member<&R::ordersInWork, LooseString>("ordersInWork.message"))

QJsonObject StationFields::createBody(const QString& code) const {
    QJsonObject body{{u"code"_s, code}, {u"name"_s, name}};
    // A new station has nothing to clear, so an empty text is left out, whereas changeBody must
    // send it.
    if (!nameKk.isEmpty())
        body.insert(u"nameKk"_s, nameKk);
    if (!description.isEmpty())
        body.insert(u"description"_s, description);
    return body;
}

QJsonObject StationFields::changeBody() const {
    return {{u"name"_s, name}, {u"nameKk"_s, nameKk}, {u"description"_s, description}};
}
