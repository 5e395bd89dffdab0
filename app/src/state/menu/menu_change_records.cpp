#include "state/menu/menu_change_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

MenuChange MenuChange::fromJson(const QJsonObject& json) {
    return {.changeId = looseFilled(looseOptString(json, "changeId"_L1))};
}
