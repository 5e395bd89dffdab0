/*
 * Takes the "changeId" of an answer, an empty one counting as none.
 */
#include "state/menu_change_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

MenuChange MenuChange::fromJson(const QJsonObject& json) {
    return {.changeId = looseFilled(looseOptString(json, "changeId"_L1))};
}
