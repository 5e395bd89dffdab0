/*
 * Lists the fields of the loyalty records that are only sent, giving each the kind that decides
 * its JSON form. LoyaltyApi passes four of them to recordBody to build its request bodies;
 * CampaignAudience travels nested inside two of those.
 */
#include "state/guests/loyalty_write_records.h"

#include "state/common/record_fields.h"

// Nested as pick in the preview query and as audience in a new campaign, so a field changed here
// changes both requests.
RECORD_TABLE(CampaignAudience, FIELD(scope, Text), FIELD(segmentIds, Texts), FIELD(systemSegments, Texts),
             FIELD(addCustomerIds, Texts), FIELD(removeCustomerIds, Texts))

RECORD_TABLE(AudiencePreviewQuery, FIELD(pick, Nested<CampaignAudience>), FIELD(channel, Text), FIELD(list, Text),
             FIELD(limit, Whole), FIELD(controlPercent, Text), FIELD(q, Text))

RECORD_TABLE(NewCampaign, FIELD(name, Text), FIELD(systemSegment, Text), FIELD(segmentId, Id),
             FIELD(audience, Nested<CampaignAudience>), FIELD(channel, Text), FIELD(templateId, Id),
             FIELD(body, Text), FIELD(params, Texts), FIELD(controlPercent, Text), FIELD(attributionDays, Whole),
             FIELD(offerType, Text), FIELD(bonusAmount, Text), FIELD(bonusLifetimeDays, Whole),
             FIELD(promoCodeId, Id))

RECORD_TABLE(NewPromoCodes, FIELD(promotionId, Id), FIELD(count, Whole), FIELD(code, Text),
             FIELD(maxUsesTotal, Whole), FIELD(maxUsesPerCustomer, Whole))

RECORD_TABLE(NewMessageTemplate, FIELD(name, Text), FIELD(channel, Text), FIELD(kind, Text), FIELD(title, Text),
             FIELD(waName, Text), FIELD(body, Text), FIELD(bodyKk, Text))
