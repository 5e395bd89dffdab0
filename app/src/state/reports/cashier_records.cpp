/*
 * Reads the cashiers report through nested tables: the answer holds its lines, and each line holds
 * its shifts.
 */
#include "state/reports/cashier_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

// OrEmpty turns an unreadable count into 0, so orders can be a plain number here, while
// CancelReason keeps none apart from 0.
RECORD_TABLE(CashierShift, FIELD(shiftId, LooseOptString), FIELD(startedAt, LooseOptString),
             FIELD(endedAt, LooseOptString), FIELD(orders, OrEmpty<LooseSafeWhole>), FIELD(revenue, LooseOptText),
             FIELD(avgCheck, LooseOptText))

RECORD_TABLE(CashierLine, FIELD(userId, LooseString), FIELD(name, LooseString), FIELD(orders, OrEmpty<LooseSafeWhole>),
             FIELD(revenue, LooseOptText), FIELD(avgCheck, LooseOptText), FIELD(discounts, LooseOptText),
             FIELD(shifts, LooseObjects<CashierShift>))

RECORD_TABLE(CashiersAnswer, FIELD(avgCheckTarget, LooseOptText), FIELD(rows, LooseObjects<CashierLine>))
