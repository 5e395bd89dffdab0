/*
 * Ties the members of the campaign, audience and template records to the JSON they are read from,
 * one table per record. Each entry pairs a member with the kind that reads it and, where given,
 * the value used when it is absent. A dotted path such as "messages.sent" reaches into a nested
 * object while the record itself stays flat. The campaign result tables use loose kinds, so an odd
 * figure there does not fail the whole answer as it would in the strict tables.
 */
#include "state/guests/campaign_records.h"

#include "state/common/loose_kinds.h"

#include <algorithm>

namespace {

// A whole number held within [0, 1000]; absent reads as 0.
struct BoundedCount : KindOf<int> {
    // The order matters: the value is clamped as 64 bits and only then narrowed. So 5000 gives
    // 1000 and -3 gives 0, while narrowing 4294967297 first would give 1 instead of 1000.
    static int read(const QJsonValue& value) { return int(std::clamp<qint64>(Whole::read(value), 0, 1000)); }
};

} // namespace

// The id has no default, so a summary without one fails. The bonus members have none either, but
// they are optional and simply stay unset. A missing offer type becomes "NONE", not an empty text,
// so it reads the same as a campaign sent with that code.
RECORD_TABLE(CampaignSummary, FIELD(id, TextOrWhole), FIELD(name, Text).orDefault(),
             FIELD(channel, Text).orDefault(), FIELD(status, Text).orDefault(),
             FIELD(treatment, Whole).orDefault(), FIELD(control, Whole).orDefault(),
             FIELD(offerType, Text).orElse("NONE"), FIELD(bonusAmount, Decimal),
             FIELD(bonusLifetimeDays, Whole))

RECORD_TABLE(CampaignMessageCounts, FIELD(sent, LooseText), FIELD(delivered, LooseText),
             FIELD(opened, LooseText), FIELD(clicked, LooseText), FIELD(deferred, LooseText),
             FIELD(skipped, LooseText), FIELD(failed, LooseText))

RECORD_TABLE(CampaignResultGroup, FIELD(group, LooseString), FIELD(customers, LooseText),
             FIELD(buyers, LooseText), FIELD(orders, LooseText), FIELD(revenue, LooseOptText),
             FIELD(grossProfit, LooseOptText), FIELD(avgCheck, LooseOptText), FIELD(repeatBuyers, LooseText),
             FIELD(discountCost, LooseOptText), FIELD(redeemedBonus, LooseOptText))

// Read as far as it goes: every member is loose.
RECORD_TABLE(CampaignResult, FIELD(name, LooseOptString), FIELD(messages, LooseNested<CampaignMessageCounts>),
             FIELD(attributionDays, LooseText), FIELD(attributionEndsAt, LooseOptString),
             FIELD(groups, LooseList<CampaignResultGroup>), FIELD(conversionUplift, LooseOptText))

RECORD_TABLE(CampaignCreated, FIELD(treatment, Whole).orDefault(), FIELD(control, Whole).orDefault())

RECORD_TABLE(CampaignSendResult, member<&R::sent, Whole>("messages.sent").orDefault(),
             member<&R::deferred, Whole>("messages.deferred").orDefault(),
             member<&R::skipped, Whole>("messages.skipped").orDefault())

RECORD_TABLE(AudiencePerson, FIELD(id, TextOrWhole), FIELD(name, Text), FIELD(phone, Text).orDefault(),
             FIELD(state, Text).orDefault(), FIELD(manual, Truth).orDefault())

RECORD_TABLE(AudiencePreview, FIELD(receive, Whole).orDefault(), FIELD(later, Whole).orDefault(),
             FIELD(control, Whole).orDefault(),
             member<&R::noConsent, Whole>("notReceive.noConsent").orDefault(),
             member<&R::contactLimit, Whole>("notReceive.contactLimit").orDefault(),
             member<&R::removed, Whole>("notReceive.removed").orDefault(),
             FIELD(people, Records<AudiencePerson>).orDefault(), FIELD(hasMore, Truth).orDefault())

RECORD_TABLE(MessageTemplate, FIELD(id, Id), FIELD(name, Text).orDefault(), FIELD(channel, Text).orDefault(),
             FIELD(kind, Text).orDefault(), FIELD(body, Text).orDefault(), FIELD(title, Text),
             FIELD(waName, Text), FIELD(bodyKk, Text), FIELD(active, Truth).orDefault(),
             FIELD(approvalBy, Text), FIELD(approvedAt, Text), FIELD(metaStatus, Text),
             FIELD(paramsCount, BoundedCount).orDefault())

bool MessageTemplate::approvable() const {
    // An absent approvalBy also passes, because an empty optional differs from any text. The
    // channel is not consulted: a present waName stands for it, even when its text is empty. An
    // active template with a waName and neither approval member set gives true, and turns false
    // once approvedAt has a value.
    return waName.has_value() && approvalBy != u"META" && !approvedAt && active;
}
