#include "state/crm_customer_records.h"

#include "format/json_number.h"
#include "state/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
std::optional<QString> textOrNone(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}
} // namespace

CustomerListEntry CustomerListEntry::fromJson(const QJsonObject& o) {
    CustomerListEntry guest;
    // Ids come as texts; a number is taken as its whole text.
    const QJsonValue id = o.value("id"_L1);
    if (id.isString())
        guest.id = id.toString();
    else if (const std::optional<qint64> n = jsonInteger(id))
        guest.id = QString::number(*n);
    guest.name = textOrNone(o, "name"_L1).value_or(QString());
    guest.phone = textOrNone(o, "phone"_L1);
    const QJsonObject segments = o.value("segments"_L1).toObject();
    guest.lifecycle = segments.value("lifecycle"_L1).toString();
    for (const QJsonValue& flag : segments.value("flags"_L1).toArray())
        guest.flags << flag.toString();
    guest.ordersCount = jsonInteger(o.value("ordersCount"_L1)).value_or(0);
    guest.revenue = looseOptText(o.value("revenue"_L1));
    guest.lastOrderAt = textOrNone(o, "lastOrderAt"_L1);
    guest.mainRestaurantName = textOrNone(o, "mainRestaurantName"_L1).value_or(QString());
    return guest;
}

CustomerList CustomerList::fromJson(const QJsonObject& o) {
    CustomerList list;
    for (const QJsonValue& item : o.value("items"_L1).toArray())
        if (item.isObject())
            list.items << CustomerListEntry::fromJson(item.toObject());
    list.total = jsonInteger(o.value("total"_L1));
    list.metricsAsOf = textOrNone(o, "metricsAsOf"_L1);
    return list;
}
