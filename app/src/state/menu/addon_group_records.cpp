/*
 * Reads add-on groups and dishes' links to them, and makes the edited copy of a group that
 * updateModifierGroup turns into a PATCH body.
 */
#include "state/menu/addon_group_records.h"

#include "state/menu/menu_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(AddonGroup, FIELD(id, LooseText), FIELD(name, LooseText), FIELD(nameKk, LooseText),
             FIELD(minSelect, LooseWhole), FIELD(maxSelect, LooseWhole), FIELD(active, LooseNotFalse),
             FIELD(version, LooseWhole), member<&R::raw, WholeObject>("").readOnly())

AddonGroup AddonGroup::edited(const QString& typedName, const QString& typedNameKk, qint64 least,
                              std::optional<qint64> most) const {
    AddonGroup group = *this;
    group.name = typedName;
    group.nameKk = typedNameKk;
    // A group without a least and a typed 0 stays at none, so nothing changes there; a stored 1
    // with a typed 0 becomes 0.
    if (minSelect.value_or(0) != least)
        group.minSelect = least;
    group.maxSelect = most;
    return group;
}

RECORD_TABLE(AddonGroupLink, FIELD(productId, LooseText), FIELD(groupId, LooseText),
             FIELD(position, LooseWhole))
