/*
 * Reads the day through nested tables, counters inside the day and cases inside each counter;
 * Filled makes an empty amount none, so it is not taken for a text.
 */
#include "state/finance/accountant_day_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(AccountantCase, FIELD(entityType, LooseText), FIELD(entityId, LooseText), FIELD(title, LooseText),
             FIELD(note, LooseText), FIELD(day, LooseText), FIELD(amount, Filled<LooseOptText>))

RECORD_TABLE(AccountantCounter, FIELD(code, LooseText), FIELD(title, LooseText),
             FIELD(amount, Filled<LooseOptText>), FIELD(count, LooseWhole),
             FIELD(items, LooseList<AccountantCase>))

RECORD_TABLE(AccountantDay, FIELD(today, LooseText), FIELD(counters, LooseList<AccountantCounter>))
