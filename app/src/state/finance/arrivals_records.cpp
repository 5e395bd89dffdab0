/*
 * Reads the arrivals day by day with their totals; "late" is a flag on a day but an amount on the
 * account, hence the two kinds.
 */
#include "state/finance/arrivals_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(ArrivalDay, FIELD(day, LooseText), FIELD(amount, LooseOptText), FIELD(settled, LooseOptText),
             FIELD(left, LooseOptText), FIELD(expectedOn, Filled<LooseOptText>), FIELD(late, LooseTrue))

RECORD_TABLE(AccountArrivals, FIELD(days, LooseList<ArrivalDay>), FIELD(suggested, LooseOptText),
             FIELD(late, LooseOptText), FIELD(closed, LooseTrue))
