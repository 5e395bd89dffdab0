/*
 * Maps the JSON keys of a guest's card, consent history and notes to their records, with a few
 * kinds of its own for values whose JSON form differs from the member. Reading starts at
 * Customer360, ConsentEvent or GuestNotes and goes down through the nested and list kinds to the
 * small records. The members requestedOther, segments and policy keep less than the answer gave, a
 * flag or a joined list, so their fields are read-only.
 */
#include "state/guests/customer_360_records.h"

#include "state/common/loose_kinds.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

// A named reference ("mainCity" and the like): its name, none when it has none.
struct RefName : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& ref) {
        const QString name = ref.toObject().value("name"_L1).toString();
        // On a value of another kind toObject() gives an empty object and toString() an empty
        // text, so null, "x", {} and {"name": 5} all end as none.
        return ref.isObject() && !name.isEmpty() ? Value(name) : std::nullopt;
    }
    // Puts the name back into an object, so that read() finds it again; none becomes a JSON null,
    // which read() takes as none.
    static QJsonValue write(const Value& name) {
        return name ? QJsonObject{{u"name"_s, *name}} : QJsonValue();
    }
};

// Tallies whose entries give the name and the count under other keys ("channel" and "orders").
template <const char* NameKey, const char* CountKey>
struct TalliesBy : KindOf<QList<Customer360Tally>, true> {
    // Gives one tally per entry in the answer's order, so the list keeps its length even when an
    // entry is no object. A value that is no array gives an empty list. For channels, {"channel":
    // "APP", "orders": 3} becomes a tally named "APP" with its count taken from "orders".
    static Value read(const QJsonValue& list) {
        Value out;
        for (const QJsonValue& entry : list.toArray()) {
            const QJsonObject e = entry.toObject();
            out << Customer360Tally{.name = looseString(e, QLatin1StringView(NameKey)),
                                    .count = looseCount(e.value(QLatin1StringView(CountKey)))};
        }
        return out;
    }
    static QJsonValue write(const Value& tallies) {
        QJsonArray out;
        for (const Customer360Tally& t : tallies) {
            QJsonObject e{{QLatin1StringView(NameKey), t.name}};
            // A tally without a count leaves the key out instead of writing a null or a zero that
            // would look like a real figure.
            if (t.count)
                e.insert(QLatin1StringView(CountKey), *t.count);
            out << e;
        }
        return out;
    }
};
// The keys are named arrays because a string literal can't be a template argument for a const
// char*, while an array at namespace scope can.
constexpr char channelKey[] = "channel";
constexpr char reasonKey[] = "reason";
constexpr char ordersKey[] = "orders";

// The lifecycle code and then the flags' codes, texts only; the two are not told apart again.
struct SegmentCodes : KindOf<QStringList, true> {
    // A lifecycle "ACTIVE" with the flags ["VIP"] gives ["ACTIVE", "VIP"]. Without a text
    // lifecycle the flags start the list, so the first code alone does not prove that a lifecycle
    // was there.
    static QStringList read(const QJsonValue& value) {
        const QJsonObject segments = value.toObject();
        QStringList codes;
        if (segments.value("lifecycle"_L1).isString())
            codes << segments.value("lifecycle"_L1).toString();
        return codes + looseTexts(segments.value("flags"_L1));
    }
    // Gives null for every list: the joined codes can't be split back into lifecycle and flags,
    // and the field is read-only in the Customer360 table.
    static QJsonValue write(const QStringList&) { return QJsonValue(); }
};

// A consent event of the policy rather than of a channel.
struct PolicyKind : KindOf<bool, true> {
    // The match is exact: "POLICY" gives true, while "policy", a null and a number give false.
    static bool read(const QJsonValue& kind) { return kind.toString() == u"POLICY"; }
};

// A JSON integer within int as the screens count; 0 for anything else.
struct LooseIntCount : KindOf<int, true> {
    // LooseCount also fills qint64 members such as Customer360::version; the cast fits its result
    // to the int counts of GuestNotes.
    static int read(const QJsonValue& value) { return int(LooseCount::read(value)); }
};

} // namespace

// Serves the lists whose entries use the keys "name" and "count". Channels and discounts fill the
// same record through TalliesBy, because their entries use other keys.
RECORD_TABLE(Customer360Tally, FIELD(name, LooseString), FIELD(count, LooseShownCount))

RECORD_TABLE(Customer360Metrics, FIELD(ordersCount, LooseShownCount), FIELD(revenue, LooseOptText),
             FIELD(avgCheck, LooseOptText), FIELD(firstOrderAt, LooseOptString),
             FIELD(lastOrderAt, LooseOptString), FIELD(daysSinceLastOrder, LooseShownCount),
             FIELD(avgIntervalDays, LooseShownCount), FIELD(mainCity, RefName),
             FIELD(mainRestaurant, RefName), FIELD(mainZone, RefName),
             FIELD(preferredChannel, LooseOptString))

RECORD_TABLE(Customer360Rfm, FIELD(recency, LooseShownCount), FIELD(frequency, LooseShownCount),
             FIELD(monetary, LooseOptText))

RECORD_TABLE(Customer360Order, FIELD(orderNo, LooseShownCount), FIELD(createdAt, LooseOptString),
             FIELD(source, LooseString), FIELD(restaurantName, LooseString), FIELD(total, LooseOptText))

RECORD_TABLE(Customer360Consent, FIELD(channel, LooseString), FIELD(granted, LooseTrue),
             FIELD(at, LooseOptString))

RECORD_TABLE(Customer360Task, FIELD(autoCause, LooseOptString), FIELD(reason, LooseString),
             FIELD(status, LooseString), FIELD(assigneeName, LooseString), FIELD(dueAt, LooseOptString))

RECORD_TABLE(Customer360Address, FIELD(cityName, LooseString), FIELD(text, LooseString))

RECORD_TABLE(Customer360ArchiveSummary, FIELD(source, LooseString), FIELD(ordersCount, LooseShownCount),
             FIELD(ordersTotal, LooseOptText), FIELD(firstOrderAt, LooseOptString),
             FIELD(lastOrderAt, LooseOptString))

RECORD_TABLE(Customer360ArchiveOrder, FIELD(orderedAt, LooseOptString), FIELD(externalNo, LooseShownCount),
             FIELD(items, LooseOptString), FIELD(total, LooseOptText))

RECORD_TABLE(Customer360Archive, FIELD(summaries, LooseList<Customer360ArchiveSummary>),
             FIELD(orders, LooseList<Customer360ArchiveOrder>), FIELD(ordersInArchive, LooseCount))

RECORD_TABLE(Customer360Merged, FIELD(phone, LooseString), FIELD(name, LooseString),
             FIELD(mergedAt, LooseOptString), FIELD(reason, LooseString))

RECORD_TABLE(Customer360, FIELD(id, LooseString), member<&R::requestedOther, Given>("requestedId").readOnly(),
             FIELD(name, LooseString), FIELD(phone, LooseString), FIELD(createdAt, LooseOptString),
             FIELD(segments, SegmentCodes).readOnly(), FIELD(metrics, LooseNested<Customer360Metrics>),
             FIELD(favoriteCategories, LooseList<Customer360Tally>),
             FIELD(favoriteProducts, LooseList<Customer360Tally>),
             FIELD(typicalModifiers, LooseList<Customer360Tally>),
             FIELD(channels, TalliesBy<channelKey, ordersKey>),
             FIELD(discounts, TalliesBy<reasonKey, ordersKey>), FIELD(rfm, LooseNested<Customer360Rfm>),
             FIELD(recentOrders, LooseList<Customer360Order>), FIELD(piiVisible, LooseTrue),
             FIELD(birthDate, LooseOptString), FIELD(version, LooseCount),
             FIELD(consents, LooseList<Customer360Consent>), FIELD(tasks, LooseList<Customer360Task>),
             FIELD(addresses, LooseList<Customer360Address>),
             FIELD(archive, LooseOptNested<Customer360Archive>), FIELD(merged, LooseList<Customer360Merged>))

RECORD_TABLE(ConsentEvent, member<&R::policy, PolicyKind>("kind").readOnly(), FIELD(channel, LooseString),
             FIELD(granted, LooseTrue), FIELD(at, LooseOptString), FIELD(policyPublishedAt, LooseOptString),
             FIELD(source, LooseString), FIELD(comment, LooseOptString))

RECORD_TABLE(GuestNote, FIELD(id, LooseString), FIELD(kind, LooseString), FIELD(text, LooseString),
             FIELD(authorName, LooseString), FIELD(createdAt, LooseOptString),
             FIELD(hiddenAt, LooseOptString), FIELD(hiddenReason, LooseString))

RECORD_TABLE(GuestNotes, FIELD(notes, LooseList<GuestNote>), FIELD(noShowCount, LooseIntCount),
             FIELD(complaintCount, LooseIntCount), FIELD(hiddenCount, LooseIntCount))
