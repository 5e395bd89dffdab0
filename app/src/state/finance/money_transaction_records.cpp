/*
 * Maps the JSON of transactions, their revisions and their categories onto records through tables
 * that pair each member with a reader. Only revisions get a further step, which looks at two
 * members together after each has been read by itself.
 */
#include "state/finance/money_transaction_records.h"

#include "state/finance/finance_kinds.h"

// latest() compares latestRevisionId with id, so the readers of the two must give the same text
// for the same value; otherwise the newest version would no longer recognise itself.
RECORD_TABLE(MoneyTransaction, FIELD(id, LooseText), FIELD(type, LooseString), FIELD(status, LooseString),
             FIELD(occurredAt, TillMoment), FIELD(amount, LooseOptText), FIELD(fromAccountId, LooseOptText),
             FIELD(toAccountId, LooseOptText), FIELD(categoryId, LooseOptText), FIELD(categoryName, LooseOptText),
             FIELD(cashOperationTypeId, LooseOptText), FIELD(cashOperationTypeName, LooseOptText),
             FIELD(counterparty, LooseOptText), FIELD(documentRef, LooseOptText), FIELD(reason, LooseOptText),
             FIELD(reversible, LooseOptTruth), FIELD(sourceType, LooseOptString), FIELD(deleted, LooseTrue),
             FIELD(revisionNo, LooseWhole), FIELD(revisionOfId, LooseOptText),
             FIELD(latestRevisionId, LooseOptText), FIELD(reversalOf, LooseOptString),
             FIELD(restaurantName, LooseOptText), FIELD(accountName, LooseOptText),
             FIELD(description, LooseOptText), FIELD(orderId, LooseOptKey))

RECORD_TABLE(MoneyTransactionSnapshot, FIELD(amount, LooseOptText), FIELD(occurredAt, TillMoment),
             FIELD(categoryId, LooseOptText), FIELD(categoryName, LooseOptText), FIELD(comment, LooseOptText))

namespace {

// A change is shown only between two snapshots: one alone reads as none.
void pairSnapshots(MoneyRevision& revision, const QJsonObject&) {
    // Relies on before and after being filled already. With a snapshot in after and none in
    // before, both end up none, so code that finds one present may use the other.
    if (!revision.before || !revision.after)
        revision.before = revision.after = std::nullopt;
}

} // namespace

RECORD_TABLE_AND(MoneyRevision, pairSnapshots, FIELD(revisionNo, LooseWhole), FIELD(action, LooseString),
                 FIELD(versionId, LooseOptText), FIELD(createdAt, TillMoment), FIELD(actorName, LooseOptText),
                 FIELD(reason, LooseOptText), FIELD(before, LooseOptNested<MoneyTransactionSnapshot>),
                 FIELD(after, LooseOptNested<MoneyTransactionSnapshot>))

RECORD_TABLE(MoneyRevisionHistory, FIELD(items, LooseObjects<MoneyRevision>))

RECORD_TABLE(MoneyCategory, FIELD(id, LooseText), FIELD(name, LooseString), FIELD(kind, LooseString),
             FIELD(active, OrTrue), FIELD(parentId, Filled<LooseOptText>), FIELD(system, LooseTrue))
