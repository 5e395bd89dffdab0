// The readers of the server's answers about guests, loyalty, reviews, and the sites and apps records:
// any JSON either reads or fails with a read error that says what is wrong, nothing else; a
// record with a writer, written and read again, writes the same. The first byte picks the reader.
#include "record_reading.h"

#include "state/guests/campaign_records.h"
#include "state/guests/crm_customer_records.h"
#include "state/guests/crm_figure_records.h"
#include "state/guests/crm_task_records.h"
#include "state/guests/customer_360_records.h"
#include "state/guests/promotion_records.h"
#include "state/guests/rating_records.h"

namespace {
// Lists 33 parsers for campaign, customer, promotion and rating data, and the fuzzer entry point
// hands this table on with each input. Each entry uses readRecord with the parser's address as a
// template argument, so the function is fixed at compile time and a renamed parser stops the
// build, while the name string beside it would silently stay old.
const std::vector<RecordReader> readers = {
    {"CampaignSummary::fromJson", readRecord<&CampaignSummary::fromJson>},
    {"CampaignResult::fromJson", readRecord<&CampaignResult::fromJson>},
    {"CampaignCreated::fromJson", readRecord<&CampaignCreated::fromJson>},
    {"CampaignSendResult::fromJson", readRecord<&CampaignSendResult::fromJson>},
    {"AudiencePreview::fromJson", readRecord<&AudiencePreview::fromJson>},
    {"MessageTemplate::fromJson", readRecord<&MessageTemplate::fromJson>},
    {"CustomerListEntry::fromJson", readRecord<&CustomerListEntry::fromJson>},
    {"CustomerList::fromJson", readRecord<&CustomerList::fromJson>},
    {"SystemSegment::fromJson", readRecord<&SystemSegment::fromJson>},
    {"OwnSegment::fromJson", readRecord<&OwnSegment::fromJson>},
    {"SegmentPreview::fromJson", readRecord<&SegmentPreview::fromJson>},
    {"CrmSegments::fromJson", readRecord<&CrmSegments::fromJson>},
    {"CrmAudience::fromJson", readRecord<&CrmAudience::fromJson>},
    {"AudienceResult::fromJson", readRecord<&AudienceResult::fromJson>},
    {"LostGuest::fromJson", readRecord<&LostGuest::fromJson>},
    {"ChurnFigures::fromJson", readRecord<&ChurnFigures::fromJson>},
    {"CrmRate::fromJson", readRecord<&CrmRate::fromJson>},
    {"CrmDashboard::fromJson", readRecord<&CrmDashboard::fromJson>},
    {"CrmAssignee::fromJson", readRecord<&CrmAssignee::fromJson>},
    {"Customer360::fromJson", readRecord<&Customer360::fromJson>},
    {"ConsentEvent::fromJson", readRecord<&ConsentEvent::fromJson>},
    {"GuestNotes::fromJson", readRecord<&GuestNotes::fromJson>},
    {"PromotionParams::fromJson", readRecord<&PromotionParams::fromJson>},
    {"PromotionConditions::fromJson", readRecord<&PromotionConditions::fromJson>},
    {"PromotionVersion::fromJson", readRecord<&PromotionVersion::fromJson>},
    {"Promotion::fromJson", readRecord<&Promotion::fromJson>},
    {"PromotionProduct::fromJson", readRecord<&PromotionProduct::fromJson>},
    {"PromotionEconomics::fromJson", readRecord<&PromotionEconomics::fromJson>},
    {"PromoCode::fromJson", readRecord<&PromoCode::fromJson>},
    {"Ratings::fromJson", readRecord<&Ratings::fromJson>},
    {"Heatmap::fromJson", readRecord<&Heatmap::fromJson>},
    {"HeatmapOrder::fromJson", readRecord<&HeatmapOrder::fromJson>},
    {"ReviewInviteSettings::fromJson", readRecord<&ReviewInviteSettings::fromJson>},
};
} // namespace

// The name and signature are set by libFuzzer, and C linkage keeps the name unmangled so that the
// fuzzer's own main can link to it. Since the symbol is global, this source needs an executable of
// its own, apart from the other harnesses that define the same function.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The table is const and built once during static initialization, so runs share it without
    // changing it and one input leaves nothing in it for the next. That matters for replaying a
    // saved input alone.
    return fuzzRecordReaders(readers, data, size);
}
