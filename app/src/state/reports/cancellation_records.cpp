/*
 * Maps JSON members to record fields by one reading rule each; a CancelReport reads its rows
 * through the CancelReason table.
 */
#include "state/reports/cancellation_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

// Filled turns an empty id or code into none, so callers have one case to test for a reason
// without one.
RECORD_TABLE(CancelReason, FIELD(reasonId, Filled<LooseOptString>), FIELD(reasonCode, Filled<LooseOptString>),
             FIELD(name, LooseString), FIELD(orders, LooseSafeWhole), FIELD(writeOff, LooseOptTruth),
             FIELD(amount, LooseOptText))

RECORD_TABLE(CancelReport, FIELD(orders, LooseOptText), FIELD(amount, LooseOptText),
             FIELD(rows, LooseObjects<CancelReason>))

RECORD_TABLE(CancelledOrder, FIELD(orderId, LooseString), FIELD(number, LooseOptText),
             FIELD(restaurantName, LooseString), FIELD(total, LooseOptText), FIELD(cancelledAt, LooseString),
             FIELD(cancelledBy, Filled<LooseOptString>), FIELD(reason, LooseString))
