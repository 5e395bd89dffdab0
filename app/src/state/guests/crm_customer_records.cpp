#include "state/guests/crm_customer_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {
// An id as text; a number is taken as its whole text.
QString idOf(const QJsonValue& id) {
    if (id.isString())
        return id.toString();
    if (const std::optional<qint64> n = jsonInteger(id))
        return QString::number(*n);
    return {};
}

} // namespace

CustomerListEntry CustomerListEntry::fromJson(const QJsonObject& o) {
    CustomerListEntry guest;
    guest.id = idOf(o.value("id"_L1));
    guest.name = looseOptString(o, "name"_L1).value_or(QString());
    guest.phone = looseOptString(o, "phone"_L1);
    const QJsonObject segments = o.value("segments"_L1).toObject();
    guest.lifecycle = segments.value("lifecycle"_L1).toString();
    for (const QJsonValue& flag : segments.value("flags"_L1).toArray())
        guest.flags << flag.toString();
    guest.ordersCount = jsonInteger(o.value("ordersCount"_L1)).value_or(0);
    guest.revenue = looseOptText(o.value("revenue"_L1));
    guest.lastOrderAt = looseOptString(o, "lastOrderAt"_L1);
    guest.mainRestaurantName = looseOptString(o, "mainRestaurantName"_L1).value_or(QString());
    return guest;
}

CustomerList CustomerList::fromJson(const QJsonObject& o) {
    CustomerList list;
    for (const QJsonValue& item : o.value("items"_L1).toArray())
        if (item.isObject())
            list.items << CustomerListEntry::fromJson(item.toObject());
    list.total = jsonInteger(o.value("total"_L1));
    list.metricsAsOf = looseOptString(o, "metricsAsOf"_L1);
    return list;
}

SystemSegment SystemSegment::fromJson(const QJsonObject& o) {
    return {.code = looseOptString(o, "code"_L1).value_or(QString()),
            .name = looseOptString(o, "name"_L1).value_or(QString()),
            .rule = looseOptString(o, "rule"_L1),
            .size = looseCount(o.value("size"_L1))};
}

OwnSegment OwnSegment::fromJson(const QJsonObject& o) {
    return {.id = idOf(o.value("id"_L1)),
            .name = looseOptString(o, "name"_L1).value_or(QString()),
            .size = looseCount(o.value("size"_L1))};
}

SegmentPreview SegmentPreview::fromJson(const QJsonObject& o) {
    return {.size = looseCount(o.value("size"_L1)).value_or(QString()),
            .sample = looseList(o, "sample"_L1, [](const QJsonObject& guest) {
                return SegmentSampleGuest{.name = looseString(guest, "name"_L1),
                                          .phone = looseString(guest, "phone"_L1)};
            })};
}

CrmSegments CrmSegments::fromJson(const QJsonObject& o) {
    CrmSegments segments;
    for (const QJsonValue& v : o.value("system"_L1).toArray())
        segments.system << SystemSegment::fromJson(v.toObject());
    if (o.value("noOrders"_L1).isObject())
        segments.noOrders = SystemSegment::fromJson(o.value("noOrders"_L1).toObject());
    for (const QJsonValue& v : o.value("items"_L1).toArray())
        segments.items << OwnSegment::fromJson(v.toObject());
    segments.metricsAsOf = looseOptString(o, "metricsAsOf"_L1);
    return segments;
}

AudienceResult AudienceResult::fromJson(const QJsonObject& o) {
    const auto shown = [](const QJsonValue& value) { return looseOptText(value).value_or(QString()); };
    AudienceResult result{.name = looseString(o, "name"_L1),
                          .attributionDays = shown(o.value("attributionDays"_L1)),
                          .attributionEndsAt = looseOptString(o, "attributionEndsAt"_L1),
                          .final = looseTrue(o.value("final"_L1)),
                          .groups = looseList(o, "groups"_L1,
                                              [&](const QJsonObject& g) {
                                                  return AudienceResultGroup{
                                                      .group = looseString(g, "group"_L1),
                                                      .customers = shown(g.value("customers"_L1)),
                                                      .buyers = shown(g.value("buyers"_L1)),
                                                      .conversion = shown(g.value("conversion"_L1)),
                                                      .revenue = looseOptText(g.value("revenue"_L1)),
                                                      .margin = looseOptText(g.value("margin"_L1))};
                                              }),
                          .conversionUplift = looseOptText(o.value("conversionUplift"_L1)),
                          .revenuePerCustomerUplift = looseOptText(o.value("revenuePerCustomerUplift"_L1))};
    const QJsonObject exclusions = o.value("exclusions"_L1).toObject();
    for (auto it = exclusions.begin(); it != exclusions.end(); ++it)
        result.exclusions << AudienceExclusion{.reason = it.key(), .count = shown(it.value())};
    return result;
}

CrmAudience CrmAudience::fromJson(const QJsonObject& o) {
    return {.id = idOf(o.value("id"_L1)),
            .name = looseOptString(o, "name"_L1).value_or(QString()),
            .createdAt = looseOptString(o, "createdAt"_L1),
            .treatmentCount = looseCount(o.value("treatmentCount"_L1)),
            .controlCount = looseCount(o.value("controlCount"_L1)),
            .channel = looseOptString(o, "channel"_L1)};
}
