/*
 * Ties the JSON keys of the churn and CRM dashboard answers to the members of their records, with
 * one table per struct and a kind per key for the form of its value. The nested kinds lead from an
 * answer down to its parts: ChurnFigures to its win-back rules and lost guests, CrmDashboard to
 * its segments, rates, value, average checks and cohorts. The table of a part stands before the
 * table that uses it.
 */
#include "state/guests/crm_figure_records.h"

#include "state/common/record_fields.h"

// Decimal fills a text member and Whole a qint64 one, so a field's kind and its member's type have
// to change together.
RECORD_TABLE(LostGuest, FIELD(customerId, Id), FIELD(name, Text), FIELD(phone, Text),
             FIELD(lastOrderAt, Text), FIELD(orders, Whole), FIELD(revenue, Decimal),
             FIELD(daysWithout, Whole), FIELD(contactedAt, Text))

RECORD_TABLE(ChurnFigures::WinBack, FIELD(enabled, Truth), FIELD(everyDays, Whole),
             FIELD(sentLast30Days, Whole))

RECORD_TABLE(ChurnFigures, FIELD(lost, Decimal), FIELD(share, Decimal), FIELD(base, Whole),
             FIELD(lostNow, Decimal), FIELD(churnDays, Whole), FIELD(winBack, Nested<R::WinBack>),
             FIELD(items, Records<LostGuest>))

RECORD_TABLE(CrmRate, FIELD(percent, Decimal), FIELD(numerator, Decimal), FIELD(denominator, Decimal),
             FIELD(methodology, Text).orDefault())

RECORD_TABLE(CrmDashboard::Segment, FIELD(code, Text), FIELD(customers, Decimal))

RECORD_TABLE(CrmDashboard::Value, FIELD(horizonDays, Decimal), FIELD(revenuePerCustomer, Decimal),
             FIELD(marginPerCustomer, Decimal), FIELD(customers, Decimal),
             FIELD(methodology, Text).orDefault())

RECORD_TABLE(CrmDashboard::AvgCheck, FIELD(lifecycle, Text), FIELD(avgCheck, Decimal), FIELD(orders, Decimal))

RECORD_TABLE(CrmDashboard::Cohort, FIELD(month, Text), FIELD(customers, Decimal),
             FIELD(retention, ListOf<Decimal>))

RECORD_TABLE(CrmDashboard, FIELD(from, Text), FIELD(to, Text), FIELD(metricsAsOf, Text),
             FIELD(customers, Decimal), FIELD(segments, Records<R::Segment>).orDefault(),
             FIELD(repeatRate, Nested<CrmRate>), FIELD(reactivationRate, Nested<CrmRate>),
             FIELD(ownChannelShare, Nested<CrmRate>), FIELD(avgIntervalDays, Decimal),
             FIELD(ltv, Nested<R::Value>), FIELD(avgCheckBySegment, Records<R::AvgCheck>).orDefault(),
             FIELD(cohorts, Records<R::Cohort>).orDefault())
