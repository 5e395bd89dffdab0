#include "state/common/notification_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

Notification Notification::fromJson(const QJsonObject& json) {
    const QJsonValue readAt = json.value("readAt"_L1);
    return {.id = looseString(json, "id"_L1),
            .kind = looseString(json, "kind"_L1),
            .important = looseTrue(json.value("important"_L1)),
            .title = looseString(json, "title"_L1),
            .body = looseOptString(json, "body"_L1),
            .createdAt = looseString(json, "createdAt"_L1),
            .unread = readAt.isNull() || readAt.isUndefined(),
            .entityType = looseString(json, "entityType"_L1),
            .entityId = looseString(json, "entityId"_L1),
            .restaurantId = looseOptString(json, "restaurantId"_L1)};
}

NotificationInbox NotificationInbox::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, Notification::fromJson),
            .unread = clampedInt(jsonWhole(json.value("unread"_L1)).value_or(0))};
}
