#include "state/menu/menu_hint_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

MenuHintAnswer MenuHintAnswer::fromJson(const QJsonObject& json) {
    return {.kind = looseString(json, "kind"_L1), .targetId = looseOptText(json, u"targetId"_s)};
}
