/*
 * Describes through record tables how the notification settings are read from JSON, and builds the
 * JSON body of a save. The two directions use different types: NotificationSettings holds the
 * answer with its names and flags, while NotificationSubscription holds just the choices and
 * writes them in toJson.
 */
#include "state/common/notification_settings_records.h"

#include "state/common/record_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// On when some channel carries the kind now: the channels are not kept.
struct OnSomeChannel : KindOf<bool, true> {
    // toArray turns an absent, null or non-list value into an empty array, so such a kind reads as
    // off.
    static bool read(const QJsonValue& channels) { return !channels.toArray().isEmpty(); }
};

} // namespace

RECORD_TABLE(NotificationSettings::Kind, FIELD(kind, LooseString), FIELD(name, LooseString),
             FIELD(description, LooseString), FIELD(important, LooseTrue),
             member<&R::on, OnSomeChannel>("channels").readOnly())

RECORD_TABLE(NotificationSettings::Channel, FIELD(channel, LooseString), FIELD(name, LooseString),
             FIELD(available, LooseTrue), FIELD(note, LooseString), FIELD(selected, LooseTrue))

RECORD_TABLE(NotificationSettings::Branch, FIELD(id, LooseString), FIELD(name, LooseString))

RECORD_TABLE(NotificationSettings, FIELD(kinds, LooseList<R::Kind>), FIELD(channels, LooseList<R::Channel>),
             FIELD(restaurants, LooseList<R::Branch>), FIELD(restaurantIds, TextsOrBlanks),
             FIELD(quietFrom, LooseOptString), FIELD(quietTo, LooseOptString))

QJsonObject NotificationSubscription::toJson() const {
    const auto orNull = [](const std::optional<QString>& text) {
        return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
    };
    // An empty branch list is sent as an empty array, which differs from the null sent for every
    // branch.
    return {{"kinds"_L1, QJsonArray::fromStringList(kinds)},
            {"channels"_L1, QJsonArray::fromStringList(channels)},
            {"restaurantIds"_L1, restaurantIds ? QJsonValue(QJsonArray::fromStringList(*restaurantIds))
                                               : QJsonValue(QJsonValue::Null)},
            {"quietFrom"_L1, orNull(quietFrom)},
            {"quietTo"_L1, orNull(quietTo)}};
}
