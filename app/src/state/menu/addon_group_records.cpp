#include "state/menu/addon_group_records.h"

#include "state/menu/menu_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(AddonGroup, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(nameKk, LooseText),
             FIELD(minSelect, LooseWhole), FIELD(maxSelect, LooseWhole), FIELD(active, LooseNotFalse),
             FIELD(version, LooseWhole), member<&R::raw, WholeObject>("").readOnly())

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

RECORD_TABLE(AddonGroupLink, FIELD(productId, LooseText), FIELD(groupId, LooseText),
             FIELD(position, LooseWhole))
