/*
 * Pairs the members of the account card's records with the kinds that read them, so a change of
 * kind here changes what bad input turns into. A till check reads "confirmedAt" twice, once as an
 * instant and once as the raw text.
 */
#include "state/finance/account_card_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(AccountCount, FIELD(id, LooseText), FIELD(createdByName, LooseText), FIELD(createdAt, TillMoment),
             FIELD(reason, LooseText), FIELD(categoryName, LooseText), FIELD(status, LooseText),
             FIELD(difference, LooseText), FIELD(systemAmount, LooseOptText), FIELD(countedAmount, LooseOptText))

std::optional<QString> AccountTillCheck::amountFor(const QString& accountId) const {
    // The first allocation to the account decides, even when it has no amount: with (A, none) and
    // (A, "500") the answer for A is none. None can therefore also mean that an allocation exists.
    for (const Allocation& allocation : allocations)
        if (allocation.accountId == accountId)
            return allocation.amount;
    return std::nullopt;
}

RECORD_TABLE(AccountTillCheck::Allocation, FIELD(accountId, LooseText), FIELD(amount, LooseOptText),
             FIELD(accountName, LooseText))

RECORD_TABLE(AccountTillCheck, FIELD(id, LooseText), FIELD(tillSessionId, LooseText),
             FIELD(sessionNumber, LooseText), FIELD(paymentTypeName, LooseText), FIELD(businessDate, LooseText),
             FIELD(confirmedByName, LooseText), FIELD(confirmedAt, TillMoment),
             FIELD(allocations, LooseList<R::Allocation>), FIELD(restaurantId, LooseOptString),
             FIELD(amount, LooseOptText), member<&R::confirmedAtText, LooseString>("confirmedAt").readOnly())

RECORD_TABLE(AccountEntry, FIELD(type, LooseText), FIELD(status, LooseText), FIELD(sourceType, LooseText),
             FIELD(reason, LooseText), FIELD(postedAt, TillMoment), FIELD(amount, LooseOptText))
