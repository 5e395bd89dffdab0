/*
 * Reads a category through its field table and makes edited copies of it.
 */
#include "state/menu/menu_category_records.h"

#include "state/menu/menu_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(MenuCategory, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(nameKk, LooseText),
             FIELD(sortOrder, LooseWhole), FIELD(active, LooseTrue), FIELD(version, LooseWhole),
             member<&R::raw, WholeObject>("").readOnly())

MenuCategory MenuCategory::edited(const QString& typedName, const QString& typedNameKk, qint64 order) const {
    // Copying first keeps id, version and active; `raw` also stays as it was, still holding the
    // old names.
    MenuCategory category = *this;
    category.name = typedName;
    category.nameKk = typedNameKk;
    category.sortOrder = order;
    return category;
}
