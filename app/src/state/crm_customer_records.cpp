/*
 * Turns the JSON answers about guests, segments and audiences into plain records. Each fromJson
 * takes one object and returns a filled value; the list readers call the entry readers for their
 * elements. Nothing is shared between calls, so they may run in any order. Members of an
 * unexpected type mostly become none, an empty text or zero, so one odd member does not lose the
 * rest of the record.
 */
#include "state/crm_customer_records.h"

#include "format/json_number.h"
#include "state/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
// Keeps an empty text apart from no text: "" comes back as a present empty string, while null, a
// number or a missing key gives none.
std::optional<QString> textOrNone(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}
// An id as text; a number is taken as its whole text.
QString idOf(const QJsonValue& id) {
    if (id.isString())
        return id.toString();
    if (const std::optional<qint64> n = jsonInteger(id))
        return QString::number(*n);
    // Neither a text nor a whole number: the id is empty, and the record is still kept.
    return {};
}

// A count: a number as its whole text, a text as it came.
std::optional<QString> countOf(const QJsonValue& v) {
    if (v.isDouble())
        return QString::number(v.toInteger());
    if (v.isString())
        return v.toString();
    // Null or missing gives none and not "0", so an unknown count stays distinct from a real zero.
    return std::nullopt;
}
} // namespace

CustomerListEntry CustomerListEntry::fromJson(const QJsonObject& o) {
    CustomerListEntry guest;
    guest.id = idOf(o.value("id"_L1));
    guest.name = textOrNone(o, "name"_L1).value_or(QString());
    guest.phone = textOrNone(o, "phone"_L1);
    const QJsonObject segments = o.value("segments"_L1).toObject();
    guest.lifecycle = segments.value("lifecycle"_L1).toString();
    // A flag that is no text is added as an empty string, so the list stays as long as the array.
    for (const QJsonValue& flag : segments.value("flags"_L1).toArray())
        guest.flags << flag.toString();
    // Missing and zero both read as 0 here, unlike the list's total, which can be none.
    guest.ordersCount = jsonInteger(o.value("ordersCount"_L1)).value_or(0);
    guest.revenue = looseOptText(o.value("revenue"_L1));
    guest.lastOrderAt = textOrNone(o, "lastOrderAt"_L1);
    guest.mainRestaurantName = textOrNone(o, "mainRestaurantName"_L1).value_or(QString());
    return guest;
}

CustomerList CustomerList::fromJson(const QJsonObject& o) {
    CustomerList list;
    // Entries that are no objects are skipped, so items may be shorter than the array; total is
    // read on its own and not from the length.
    for (const QJsonValue& item : o.value("items"_L1).toArray())
        if (item.isObject())
            list.items << CustomerListEntry::fromJson(item.toObject());
    list.total = jsonInteger(o.value("total"_L1));
    list.metricsAsOf = textOrNone(o, "metricsAsOf"_L1);
    return list;
}

SystemSegment SystemSegment::fromJson(const QJsonObject& o) {
    return {.code = textOrNone(o, "code"_L1).value_or(QString()),
            .name = textOrNone(o, "name"_L1).value_or(QString()),
            .rule = textOrNone(o, "rule"_L1),
            .size = countOf(o.value("size"_L1))};
}

CrmSegments CrmSegments::fromJson(const QJsonObject& o) {
    CrmSegments segments;
    // No type check here: an entry that is no object still adds a segment with empty code and
    // name.
    for (const QJsonValue& v : o.value("system"_L1).toArray())
        segments.system << SystemSegment::fromJson(v.toObject());
    // Set only from an object; otherwise noOrders keeps its default.
    if (o.value("noOrders"_L1).isObject())
        segments.noOrders = SystemSegment::fromJson(o.value("noOrders"_L1).toObject());
    for (const QJsonValue& v : o.value("items"_L1).toArray()) {
        const QJsonObject s = v.toObject();
        // The id may come as a number: 17 is stored as "17".
        segments.items << OwnSegment{.id = idOf(s.value("id"_L1)),
                                     .name = textOrNone(s, "name"_L1).value_or(QString()),
                                     .size = countOf(s.value("size"_L1))};
    }
    segments.metricsAsOf = textOrNone(o, "metricsAsOf"_L1);
    return segments;
}

CrmAudience CrmAudience::fromJson(const QJsonObject& o) {
    return {.id = idOf(o.value("id"_L1)),
            .name = textOrNone(o, "name"_L1).value_or(QString()),
            .createdAt = textOrNone(o, "createdAt"_L1),
            .treatmentCount = countOf(o.value("treatmentCount"_L1)),
            .controlCount = countOf(o.value("controlCount"_L1)),
            .channel = textOrNone(o, "channel"_L1)};
}
