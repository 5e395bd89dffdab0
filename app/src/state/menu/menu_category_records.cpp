#include "state/menu/menu_category_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

MenuCategory MenuCategory::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .name = looseText(json, u"name"_s),
            .nameKk = looseText(json, u"nameKk"_s),
            .sortOrder = jsonInteger(json.value("sortOrder"_L1)),
            .active = looseTrue(json.value("active"_L1)),
            .version = jsonInteger(json.value("version"_L1)),
            .raw = json};
}

QJsonObject MenuCategory::changes(const QString& typedName, const QString& typedNameKk, qint64 order) const {
    QJsonObject changes;
    if (typedName != name)
        changes.insert(u"name", typedName);
    if (typedNameKk != nameKk)
        changes.insert(u"nameKk", typedNameKk);
    if (sortOrder != order)
        changes.insert(u"sortOrder", order);
    return changes;
}
