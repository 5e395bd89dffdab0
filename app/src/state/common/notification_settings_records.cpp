#include "state/common/notification_settings_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

NotificationSettings NotificationSettings::fromJson(const QJsonObject& json) {
    NotificationSettings s;
    s.kinds = looseList(json, "kinds"_L1, [](const QJsonObject& k) {
        return Kind{.kind = looseString(k, "kind"_L1),
                    .name = looseString(k, "name"_L1),
                    .description = looseString(k, "description"_L1),
                    .important = looseTrue(k.value("important"_L1)),
                    .on = !k.value("channels"_L1).toArray().isEmpty()};
    });
    s.channels = looseList(json, "channels"_L1, [](const QJsonObject& c) {
        return Channel{.channel = looseString(c, "channel"_L1),
                       .name = looseString(c, "name"_L1),
                       .available = looseTrue(c.value("available"_L1)),
                       .note = looseString(c, "note"_L1),
                       .selected = looseTrue(c.value("selected"_L1))};
    });
    s.restaurants = looseList(json, "restaurants"_L1, [](const QJsonObject& r) {
        return Branch{.id = looseString(r, "id"_L1), .name = looseString(r, "name"_L1)};
    });
    if (const QJsonValue ids = json.value("restaurantIds"_L1); ids.isArray()) {
        QStringList list;
        for (const QJsonValue& id : ids.toArray())
            list.append(id.toString());
        s.restaurantIds = list;
    }
    s.quietFrom = looseOptString(json, "quietFrom"_L1);
    s.quietTo = looseOptString(json, "quietTo"_L1);
    return s;
}

QJsonObject NotificationSubscription::toJson() const {
    const auto orNull = [](const std::optional<QString>& text) {
        return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
    };
    return {{"kinds"_L1, QJsonArray::fromStringList(kinds)},
            {"channels"_L1, QJsonArray::fromStringList(channels)},
            {"restaurantIds"_L1, restaurantIds ? QJsonValue(QJsonArray::fromStringList(*restaurantIds))
                                               : QJsonValue(QJsonValue::Null)},
            {"quietFrom"_L1, orNull(quietFrom)},
            {"quietTo"_L1, orNull(quietTo)}};
}
