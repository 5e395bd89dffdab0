/*
 * Reads a hint's kind as text and its target as optional text.
 */
#include "state/menu_hint_record.h"

#include "state/loose_fields.h"

using namespace Qt::StringLiterals;

MenuHintAnswer MenuHintAnswer::fromJson(const QJsonObject& json) {
    return {.kind = looseString(json, "kind"_L1), .targetId = looseOptText(json, u"targetId"_s)};
}
