/*
 * Binds a posting's fields to JSON kinds; day, amount and comment can be none, the others are
 * plain texts.
 */
#include "state/finance/posting_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(Posting, FIELD(transactionId, ShownOrEmpty), FIELD(relation, LooseString), FIELD(typeName, ShownOrEmpty),
             FIELD(day, LooseOptString), FIELD(amount, LooseOptText), FIELD(debit, ShownOrEmpty),
             FIELD(credit, ShownOrEmpty), FIELD(comment, LooseOptShown))
