#include "state/menu/addon_group_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

AddonGroup AddonGroup::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .name = looseText(json, u"name"_s),
            .nameKk = looseText(json, u"nameKk"_s),
            .minSelect = jsonInteger(json.value("minSelect"_L1)),
            .maxSelect = jsonInteger(json.value("maxSelect"_L1)),
            .active = json.value("active"_L1) != QJsonValue(false),
            .version = jsonInteger(json.value("version"_L1)),
            .raw = json};
}

QJsonObject AddonGroup::changes(const QString& typedName, const QString& typedNameKk, qint64 least,
                                std::optional<qint64> most) const {
    QJsonObject changes;
    if (typedName != name)
        changes.insert(u"name", typedName);
    if (typedNameKk != nameKk)
        changes.insert(u"nameKk", typedNameKk);
    if (minSelect.value_or(0) != least)
        changes.insert(u"minSelect", least);
    if (maxSelect != most)
        changes.insert(u"maxSelect", most ? QJsonValue(*most) : QJsonValue(QJsonValue::Null));
    return changes;
}

AddonGroupLink AddonGroupLink::fromJson(const QJsonObject& json) {
    return {.productId = looseText(json, u"productId"_s),
            .groupId = looseText(json, u"groupId"_s),
            .position = jsonInteger(json.value("position"_L1))};
}
