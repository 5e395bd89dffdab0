/*
 * Builds the full guest card, the consent events and the guest notes from JSON answers. The small
 * helpers decide how a single member is read, and listOf applies a reader to each entry of an
 * array, so the fromJson methods mostly pair keys with fields. Wrong or missing members turn into
 * empty texts, none, zero or false and do not stop the reading. No state is kept between calls.
 */
#include "state/customer_360_record.h"

#include "state/loose_fields.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// For fields where no value and an empty value mean the same to the reader; textOrNone is the one
// that keeps them apart.
QString text(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}

// A present empty text is kept as such; null, a missing key or another type gives none.
std::optional<QString> textOrNone(const QJsonObject& o, QLatin1StringView key) {
    const QJsonValue v = o.value(key);
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

// A count or a number of days: a number as a whole one, a text as it came.
std::optional<QString> number(const QJsonValue& v) {
    // toInteger returns its argument when the number is not whole, so the fraction is cut off: 12
    // gives "12", 2.7 falls back to qint64(2.7) and gives "2". Without that argument 2.7 would
    // become "0".
    if (v.isDouble())
        return QString::number(v.toInteger(qint64(v.toDouble())));
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

// A named reference ("mainCity" and the like): its name, none when it has none.
std::optional<QString> nameOf(const QJsonValue& v) {
    // toObject and toString give empty values for wrong types, so a plain text, null, or an object
    // whose name is missing or empty all end as none.
    const QString name = v.toObject().value("name"_L1).toString();
    return v.isObject() && !name.isEmpty() ? std::optional(name) : std::nullopt;
}

// The element type is whatever read returns for an object; the call inside decltype is never run.
// A missing key or a value that is no array gives an empty list. An entry that is no object is
// passed on as an empty object, so the list keeps the array's length and order, with a blank
// record in that place.
template <typename Read>
auto listOf(const QJsonObject& o, QLatin1StringView key, Read read) {
    QList<decltype(read(QJsonObject()))> list;
    for (const QJsonValue& entry : o.value(key).toArray())
        list << read(entry.toObject());
    return list;
}

// One reader for the name-and-count lists, whose keys differ by list. The lambda may hold the keys
// by reference because listOf finishes before this function returns.
QList<Customer360Tally> tallies(const QJsonObject& o, QLatin1StringView key, QLatin1StringView nameKey,
                                QLatin1StringView countKey) {
    return listOf(o, key, [&](const QJsonObject& e) {
        return Customer360Tally{.name = text(e, nameKey), .count = number(e.value(countKey))};
    });
}

} // namespace

Customer360 Customer360::fromJson(const QJsonObject& a) {
    Customer360 card;
    card.id = text(a, "id"_L1);
    const QJsonValue requested = a.value("requestedId"_L1);
    // Only the presence of "requestedId" counts: any value but null sets the mark, and it is not
    // compared with "id".
    card.requestedOther = !requested.isUndefined() && !requested.isNull();
    card.name = text(a, "name"_L1);
    card.phone = text(a, "phone"_L1);
    card.createdAt = textOrNone(a, "createdAt"_L1);

    const QJsonObject segments = a.value("segments"_L1).toObject();
    // The lifecycle code goes in first, then the flags in their own order. Entries that are no
    // text are skipped: lifecycle "A" with flags ["B", 5] gives "A", "B". Without a lifecycle the
    // first segment is a flag, so the position alone does not tell which it is.
    if (segments.value("lifecycle"_L1).isString())
        card.segments << segments.value("lifecycle"_L1).toString();
    for (const QJsonValue& flag : segments.value("flags"_L1).toArray())
        if (flag.isString())
            card.segments << flag.toString();

    const QJsonObject m = a.value("metrics"_L1).toObject();
    // Counts and days go through number(), which drops fractions, while the money figures go
    // through looseOptText. Without "metrics" the object m is empty, and the members read here
    // find nothing.
    card.metrics = {.ordersCount = number(m.value("ordersCount"_L1)),
                    .revenue = looseOptText(m.value("revenue"_L1)),
                    .avgCheck = looseOptText(m.value("avgCheck"_L1)),
                    .firstOrderAt = textOrNone(m, "firstOrderAt"_L1),
                    .lastOrderAt = textOrNone(m, "lastOrderAt"_L1),
                    .daysSinceLastOrder = number(m.value("daysSinceLastOrder"_L1)),
                    .avgIntervalDays = number(m.value("avgIntervalDays"_L1)),
                    .mainCity = nameOf(m.value("mainCity"_L1)),
                    .mainRestaurant = nameOf(m.value("mainRestaurant"_L1)),
                    .mainZone = nameOf(m.value("mainZone"_L1)),
                    .preferredChannel = textOrNone(m, "preferredChannel"_L1)};

    card.favoriteCategories = tallies(a, "favoriteCategories"_L1, "name"_L1, "count"_L1);
    card.favoriteProducts = tallies(a, "favoriteProducts"_L1, "name"_L1, "count"_L1);
    card.typicalModifiers = tallies(a, "typicalModifiers"_L1, "name"_L1, "count"_L1);
    // In these two lists the count is kept under "orders", and the name under "channel" or
    // "reason".
    card.channels = tallies(a, "channels"_L1, "channel"_L1, "orders"_L1);
    card.discounts = tallies(a, "discounts"_L1, "reason"_L1, "orders"_L1);

    // The monetary part is read like the other sums, not cut to a whole number as recency and
    // frequency are.
    const QJsonObject rfm = a.value("rfm"_L1).toObject();
    card.rfm = {.recency = number(rfm.value("recency"_L1)),
                .frequency = number(rfm.value("frequency"_L1)),
                .monetary = looseOptText(rfm.value("monetary"_L1))};

    // The order number is kept as text whether it came as a number or a text: 105 and "105" both
    // give "105".
    card.recentOrders = listOf(a, "recentOrders"_L1, [](const QJsonObject& o) {
        return Customer360Order{.orderNo = number(o.value("orderNo"_L1)),
                                .createdAt = textOrNone(o, "createdAt"_L1),
                                .source = text(o, "source"_L1),
                                .restaurantName = text(o, "restaurantName"_L1),
                                .total = looseOptText(o.value("total"_L1))};
    });

    // Anything but a JSON true reads as not visible, a missing member included.
    const QJsonValue pii = a.value("piiVisible"_L1);
    card.piiVisible = pii.isBool() && pii.toBool();
    card.birthDate = textOrNone(a, "birthDate"_L1);
    // A missing or non-numeric version reads as 0, which looks the same as a real 0.
    card.version = a.value("version"_L1).toInteger();

    // A consent without a JSON true in "granted" counts as not granted, but it stays in the list.
    card.consents = listOf(a, "consents"_L1, [](const QJsonObject& o) {
        return Customer360Consent{.channel = text(o, "channel"_L1),
                                  .granted = o.value("granted"_L1).toBool(),
                                  .at = textOrNone(o, "at"_L1)};
    });
    card.tasks = listOf(a, "tasks"_L1, [](const QJsonObject& o) {
        return Customer360Task{.autoCause = textOrNone(o, "autoCause"_L1),
                               .reason = text(o, "reason"_L1),
                               .status = text(o, "status"_L1),
                               .assigneeName = text(o, "assigneeName"_L1),
                               .dueAt = textOrNone(o, "dueAt"_L1)};
    });
    card.addresses = listOf(a, "addresses"_L1, [](const QJsonObject& o) {
        return Customer360Address{.cityName = text(o, "cityName"_L1), .text = text(o, "text"_L1)};
    });

    // The archive is set only from an object, so "no archive" stays distinct from an archive with
    // empty lists. It is filled in a local first and then stored whole.
    if (a.value("archive"_L1).isObject()) {
        const QJsonObject archive = a.value("archive"_L1).toObject();
        Customer360Archive read;
        read.summaries = listOf(archive, "summaries"_L1, [](const QJsonObject& s) {
            return Customer360ArchiveSummary{.source = text(s, "source"_L1),
                                             .ordersCount = number(s.value("ordersCount"_L1)),
                                             .ordersTotal = looseOptText(s.value("ordersTotal"_L1)),
                                             .firstOrderAt = textOrNone(s, "firstOrderAt"_L1),
                                             .lastOrderAt = textOrNone(s, "lastOrderAt"_L1)};
        });
        read.orders = listOf(archive, "orders"_L1, [](const QJsonObject& o) {
            return Customer360ArchiveOrder{.orderedAt = textOrNone(o, "orderedAt"_L1),
                                           .externalNo = number(o.value("externalNo"_L1)),
                                           .items = textOrNone(o, "items"_L1),
                                           .total = looseOptText(o.value("total"_L1))};
        });
        // The server's own figure, not the length of the orders read above; the two may differ. It
        // is 0 when it is not a number.
        const QJsonValue count = archive.value("ordersInArchive"_L1);
        read.ordersInArchive = count.isDouble() ? count.toInteger() : 0;
        card.archive = read;
    }

    card.merged = listOf(a, "merged"_L1, [](const QJsonObject& o) {
        return Customer360Merged{.phone = text(o, "phone"_L1),
                                 .name = text(o, "name"_L1),
                                 .mergedAt = textOrNone(o, "mergedAt"_L1),
                                 .reason = text(o, "reason"_L1)};
    });
    return card;
}

// Only the exact text "POLICY" marks a policy event; another case, another kind or a missing
// "kind" gives false. The remaining members are read either way.
ConsentEvent ConsentEvent::fromJson(const QJsonObject& o) {
    return {.policy = text(o, "kind"_L1) == u"POLICY",
            .channel = text(o, "channel"_L1),
            .granted = o.value("granted"_L1).toBool(),
            .at = textOrNone(o, "at"_L1),
            .policyPublishedAt = textOrNone(o, "policyPublishedAt"_L1),
            .source = text(o, "source"_L1),
            .comment = textOrNone(o, "comment"_L1)};
}

GuestNotes GuestNotes::fromJson(const QJsonObject& o) {
    GuestNotes read;
    // Hidden notes are not filtered out: they stay in the list, and hiddenAt is none when the
    // answer gives no such time.
    read.notes = listOf(o, "notes"_L1, [](const QJsonObject& n) {
        return GuestNote{.id = text(n, "id"_L1),
                         .kind = text(n, "kind"_L1),
                         .text = text(n, "text"_L1),
                         .authorName = text(n, "authorName"_L1),
                         .createdAt = textOrNone(n, "createdAt"_L1),
                         .hiddenAt = textOrNone(n, "hiddenAt"_L1),
                         .hiddenReason = text(n, "hiddenReason"_L1)};
    });
    // The three counts come from their own members and are not worked out from the notes; each is
    // 0 when missing.
    read.noShowCount = int(o.value("noShowCount"_L1).toInteger());
    read.complaintCount = int(o.value("complaintCount"_L1).toInteger());
    read.hiddenCount = int(o.value("hiddenCount"_L1).toInteger());
    return read;
}
