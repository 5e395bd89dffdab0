#include "state/common/notification_records.h"

#include "format/json_number.h"
#include "state/common/record_fields.h"

namespace {

// Unread while the notification has no "readAt" (absent or null); the mark is never sent.
struct NotReadYet : KindOf<bool, true> {
    static bool read(const QJsonValue& readAt) { return !record_fields::given(readAt); }
};

// A number cut to a whole one and into int; 0 when beyond 64 bits or no number.
struct UnreadCount : KindOf<int, true> {
    static int read(const QJsonValue& value) { return clampedInt(jsonWhole(value).value_or(0)); }
};

} // namespace

RECORD_TABLE(Notification, FIELD(id, LooseString), FIELD(kind, LooseString), FIELD(important, LooseTrue),
             FIELD(title, LooseString), FIELD(body, LooseOptString), FIELD(createdAt, LooseString),
             member<&R::unread, NotReadYet>("readAt").readOnly(), FIELD(entityType, LooseString),
             FIELD(entityId, LooseString), FIELD(restaurantId, LooseOptString))

RECORD_TABLE(NotificationInbox, FIELD(items, LooseList<Notification>), FIELD(unread, UnreadCount))
