/*
 * Ties the records of the guest list, segments and audiences to the JSON of the CRM answers. The
 * tables lean on loose kinds, so a missing or odd figure leaves its own member empty and the rest
 * of the answer can still be shown. The reasons for leaving guests out come as an object keyed by
 * code, which a kind defined here turns into a list and back.
 */
#include "state/guests/crm_customer_records.h"

#include "state/common/loose_kinds.h"

namespace {

// The guests left out, by reason: an object of counts keyed by the reason's code.
struct Exclusions : KindOf<QList<AudienceExclusion>, true> {
    // toObject() gives an empty object for a missing, null or non-object value, so the list is
    // then empty and nothing fails. {"NO_CONSENT": 12, "LIMIT": "3"} gives two entries with the
    // counts "12" and "3".
    static Value read(const QJsonValue& value) {
        const QJsonObject byReason = value.toObject();
        Value out;
        // QJsonObject keeps its keys sorted, so the entries follow the reason codes and not the
        // order in the server's text.
        for (auto it = byReason.begin(); it != byReason.end(); ++it)
            out << AudienceExclusion{.reason = it.key(), .count = LooseText::read(it.value())};
        return out;
    }
    // Counts go out as text even if they came as numbers: 12 is written as "12", which reads back
    // to an equal entry.
    static QJsonValue write(const Value& exclusions) {
        QJsonObject out;
        // Reasons must be unique in the list, since a repeated one replaces the earlier count.
        for (const AudienceExclusion& e : exclusions)
            out.insert(e.reason, e.count);
        return out;
    }
};

} // namespace

// The lifecycle and flags sit in the answer's "segments" object but directly in the record, hence
// the dotted paths. A missing phone, revenue or last order stays unset, which keeps it apart from
// an empty text or a zero.
RECORD_TABLE(CustomerListEntry, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(phone, LooseOptString),
             member<&R::lifecycle, LooseString>("segments.lifecycle"),
             member<&R::flags, EntryTexts>("segments.flags"), FIELD(ordersCount, LooseCount),
             FIELD(revenue, LooseOptText), FIELD(lastOrderAt, LooseOptString),
             FIELD(mainRestaurantName, LooseString))

RECORD_TABLE(CustomerList, FIELD(items, LooseObjects<CustomerListEntry>), FIELD(total, LooseWhole),
             FIELD(metricsAsOf, LooseOptString))

RECORD_TABLE(SystemSegment, FIELD(code, LooseString), FIELD(name, LooseString), FIELD(rule, LooseOptString),
             FIELD(size, LooseShownCount))

RECORD_TABLE(OwnSegment, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(size, LooseShownCount))

RECORD_TABLE(SegmentSampleGuest, FIELD(name, LooseString), FIELD(phone, LooseString))

RECORD_TABLE(SegmentPreview, FIELD(size, OrEmpty<LooseShownCount>),
             FIELD(sample, LooseList<SegmentSampleGuest>))

RECORD_TABLE(CrmSegments, FIELD(system, LooseList<SystemSegment>),
             FIELD(noOrders, LooseOptNested<SystemSegment>), FIELD(items, LooseList<OwnSegment>),
             FIELD(metricsAsOf, LooseOptString))

RECORD_TABLE(AudienceResultGroup, FIELD(group, LooseString), FIELD(customers, LooseText),
             FIELD(buyers, LooseText), FIELD(conversion, LooseText), FIELD(revenue, LooseOptText),
             FIELD(margin, LooseOptText))

RECORD_TABLE(AudienceResult, FIELD(name, LooseString), FIELD(attributionDays, LooseText),
             FIELD(attributionEndsAt, LooseOptString), FIELD(final, LooseTrue), FIELD(exclusions, Exclusions),
             FIELD(groups, LooseList<AudienceResultGroup>), FIELD(conversionUplift, LooseOptText),
             FIELD(revenuePerCustomerUplift, LooseOptText))

RECORD_TABLE(CrmAudience, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(createdAt, LooseOptString),
             FIELD(treatmentCount, LooseShownCount), FIELD(controlCount, LooseShownCount),
             FIELD(channel, LooseOptString))
