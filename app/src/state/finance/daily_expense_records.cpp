/*
 * Maps the JSON members of a day's expense entry to the fields of DailyExpense, each through the
 * reader named beside it; occurredAt is the one optional field whose reader is not wrapped in
 * Filled.
 */
#include "state/finance/daily_expense_records.h"

#include "state/finance/finance_kinds.h"

namespace {

using Shown = Filled<LooseOptShown>;

} // namespace

RECORD_TABLE(DailyExpense, FIELD(kind, LooseString), FIELD(id, ShownOrEmpty), FIELD(restaurantId, Shown),
             FIELD(direction, LooseString), FIELD(amount, Filled<LooseOptText>), FIELD(status, LooseString),
             FIELD(typeName, ShownOrEmpty), FIELD(categoryName, Shown), FIELD(accountName, Shown),
             FIELD(counterparty, Shown), FIELD(comment, Shown), FIELD(reason, Shown), FIELD(createdByName, Shown),
             FIELD(occurredAt, LooseOptString), FIELD(tillBalance, Filled<LooseOptText>))
