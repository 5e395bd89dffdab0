#include "state/guests/customer_360_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A named reference ("mainCity" and the like): its name, none when it has none.
std::optional<QString> nameOf(const QJsonValue& v) {
    const QString name = v.toObject().value("name"_L1).toString();
    return v.isObject() && !name.isEmpty() ? std::optional(name) : std::nullopt;
}

QList<Customer360Tally> tallies(const QJsonObject& o, QLatin1StringView key, QLatin1StringView nameKey,
                                QLatin1StringView countKey) {
    return looseList(o, key, [&](const QJsonObject& e) {
        return Customer360Tally{.name = looseString(e, nameKey), .count = looseCount(e.value(countKey))};
    });
}

} // namespace

Customer360 Customer360::fromJson(const QJsonObject& a) {
    Customer360 card;
    card.id = looseString(a, "id"_L1);
    const QJsonValue requested = a.value("requestedId"_L1);
    card.requestedOther = !requested.isUndefined() && !requested.isNull();
    card.name = looseString(a, "name"_L1);
    card.phone = looseString(a, "phone"_L1);
    card.createdAt = looseOptString(a, "createdAt"_L1);

    const QJsonObject segments = a.value("segments"_L1).toObject();
    if (segments.value("lifecycle"_L1).isString())
        card.segments << segments.value("lifecycle"_L1).toString();
    for (const QJsonValue& flag : segments.value("flags"_L1).toArray())
        if (flag.isString())
            card.segments << flag.toString();

    const QJsonObject m = a.value("metrics"_L1).toObject();
    card.metrics = {.ordersCount = looseCount(m.value("ordersCount"_L1)),
                    .revenue = looseOptText(m.value("revenue"_L1)),
                    .avgCheck = looseOptText(m.value("avgCheck"_L1)),
                    .firstOrderAt = looseOptString(m, "firstOrderAt"_L1),
                    .lastOrderAt = looseOptString(m, "lastOrderAt"_L1),
                    .daysSinceLastOrder = looseCount(m.value("daysSinceLastOrder"_L1)),
                    .avgIntervalDays = looseCount(m.value("avgIntervalDays"_L1)),
                    .mainCity = nameOf(m.value("mainCity"_L1)),
                    .mainRestaurant = nameOf(m.value("mainRestaurant"_L1)),
                    .mainZone = nameOf(m.value("mainZone"_L1)),
                    .preferredChannel = looseOptString(m, "preferredChannel"_L1)};

    card.favoriteCategories = tallies(a, "favoriteCategories"_L1, "name"_L1, "count"_L1);
    card.favoriteProducts = tallies(a, "favoriteProducts"_L1, "name"_L1, "count"_L1);
    card.typicalModifiers = tallies(a, "typicalModifiers"_L1, "name"_L1, "count"_L1);
    card.channels = tallies(a, "channels"_L1, "channel"_L1, "orders"_L1);
    card.discounts = tallies(a, "discounts"_L1, "reason"_L1, "orders"_L1);

    const QJsonObject rfm = a.value("rfm"_L1).toObject();
    card.rfm = {.recency = looseCount(rfm.value("recency"_L1)),
                .frequency = looseCount(rfm.value("frequency"_L1)),
                .monetary = looseOptText(rfm.value("monetary"_L1))};

    card.recentOrders = looseList(a, "recentOrders"_L1, [](const QJsonObject& o) {
        return Customer360Order{.orderNo = looseCount(o.value("orderNo"_L1)),
                                .createdAt = looseOptString(o, "createdAt"_L1),
                                .source = looseString(o, "source"_L1),
                                .restaurantName = looseString(o, "restaurantName"_L1),
                                .total = looseOptText(o.value("total"_L1))};
    });

    const QJsonValue pii = a.value("piiVisible"_L1);
    card.piiVisible = pii.isBool() && pii.toBool();
    card.birthDate = looseOptString(a, "birthDate"_L1);
    card.version = a.value("version"_L1).toInteger();

    card.consents = looseList(a, "consents"_L1, [](const QJsonObject& o) {
        return Customer360Consent{.channel = looseString(o, "channel"_L1),
                                  .granted = o.value("granted"_L1).toBool(),
                                  .at = looseOptString(o, "at"_L1)};
    });
    card.tasks = looseList(a, "tasks"_L1, [](const QJsonObject& o) {
        return Customer360Task{.autoCause = looseOptString(o, "autoCause"_L1),
                               .reason = looseString(o, "reason"_L1),
                               .status = looseString(o, "status"_L1),
                               .assigneeName = looseString(o, "assigneeName"_L1),
                               .dueAt = looseOptString(o, "dueAt"_L1)};
    });
    card.addresses = looseList(a, "addresses"_L1, [](const QJsonObject& o) {
        return Customer360Address{.cityName = looseString(o, "cityName"_L1), .text = looseString(o, "text"_L1)};
    });

    if (a.value("archive"_L1).isObject()) {
        const QJsonObject archive = a.value("archive"_L1).toObject();
        Customer360Archive read;
        read.summaries = looseList(archive, "summaries"_L1, [](const QJsonObject& s) {
            return Customer360ArchiveSummary{.source = looseString(s, "source"_L1),
                                             .ordersCount = looseCount(s.value("ordersCount"_L1)),
                                             .ordersTotal = looseOptText(s.value("ordersTotal"_L1)),
                                             .firstOrderAt = looseOptString(s, "firstOrderAt"_L1),
                                             .lastOrderAt = looseOptString(s, "lastOrderAt"_L1)};
        });
        read.orders = looseList(archive, "orders"_L1, [](const QJsonObject& o) {
            return Customer360ArchiveOrder{.orderedAt = looseOptString(o, "orderedAt"_L1),
                                           .externalNo = looseCount(o.value("externalNo"_L1)),
                                           .items = looseOptString(o, "items"_L1),
                                           .total = looseOptText(o.value("total"_L1))};
        });
        const QJsonValue count = archive.value("ordersInArchive"_L1);
        read.ordersInArchive = count.isDouble() ? count.toInteger() : 0;
        card.archive = read;
    }

    card.merged = looseList(a, "merged"_L1, [](const QJsonObject& o) {
        return Customer360Merged{.phone = looseString(o, "phone"_L1),
                                 .name = looseString(o, "name"_L1),
                                 .mergedAt = looseOptString(o, "mergedAt"_L1),
                                 .reason = looseString(o, "reason"_L1)};
    });
    return card;
}

ConsentEvent ConsentEvent::fromJson(const QJsonObject& o) {
    return {.policy = looseString(o, "kind"_L1) == u"POLICY",
            .channel = looseString(o, "channel"_L1),
            .granted = o.value("granted"_L1).toBool(),
            .at = looseOptString(o, "at"_L1),
            .policyPublishedAt = looseOptString(o, "policyPublishedAt"_L1),
            .source = looseString(o, "source"_L1),
            .comment = looseOptString(o, "comment"_L1)};
}

GuestNotes GuestNotes::fromJson(const QJsonObject& o) {
    GuestNotes read;
    read.notes = looseList(o, "notes"_L1, [](const QJsonObject& n) {
        return GuestNote{.id = looseString(n, "id"_L1),
                         .kind = looseString(n, "kind"_L1),
                         .text = looseString(n, "text"_L1),
                         .authorName = looseString(n, "authorName"_L1),
                         .createdAt = looseOptString(n, "createdAt"_L1),
                         .hiddenAt = looseOptString(n, "hiddenAt"_L1),
                         .hiddenReason = looseString(n, "hiddenReason"_L1)};
    });
    read.noShowCount = int(o.value("noShowCount"_L1).toInteger());
    read.complaintCount = int(o.value("complaintCount"_L1).toInteger());
    read.hiddenCount = int(o.value("hiddenCount"_L1).toInteger());
    return read;
}
