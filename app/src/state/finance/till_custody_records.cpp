/*
 * Ties the members of the two custody records to the kinds that read them from the server's JSON;
 * there are tables here and no logic.
 */
#include "state/finance/till_custody_records.h"

#include "state/finance/finance_kinds.h"

// The branch's id and name go through different kinds, so a row whose id is none still has a text
// to group by.
RECORD_TABLE(TillCustodyRow, FIELD(accountId, LooseText), FIELD(userId, LooseText), FIELD(name, LooseOptText),
             FIELD(accountName, LooseText), FIELD(restaurantId, LooseOptString), FIELD(restaurantName, ShownOrEmpty),
             FIELD(responsible, LooseTrue), FIELD(amount, LooseOptText), FIELD(since, TillMoment))

RECORD_TABLE(TillCustodyEntry, FIELD(id, LooseText), FIELD(kind, LooseText), FIELD(amount, LooseOptText),
             FIELD(balanceAfter, LooseOptText), FIELD(occurredAt, TillMoment), FIELD(restaurantId, LooseOptString),
             FIELD(createdByName, LooseOptText), FIELD(tillSessionId, LooseOptText),
             FIELD(tillSessionNumber, LooseOptText), FIELD(handoverId, LooseOptText), FIELD(reason, LooseOptText),
             FIELD(comment, LooseOptText))
