#include "state/menu/menu_category_records.h"

#include "state/menu/menu_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(MenuCategory, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(nameKk, LooseText),
             FIELD(sortOrder, LooseWhole), FIELD(active, LooseTrue), FIELD(version, LooseWhole),
             member<&R::raw, WholeObject>("").readOnly())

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
