#include "state/finance/posting_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(Posting, FIELD(transactionId, LooseShown), FIELD(relation, LooseString), FIELD(typeName, LooseShown),
             FIELD(day, LooseOptString), FIELD(amount, LooseOptText), FIELD(debit, LooseShown),
             FIELD(credit, LooseShown), FIELD(comment, LooseOptShown))
