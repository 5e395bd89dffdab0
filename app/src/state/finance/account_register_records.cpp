/*
 * Reads an account's register from the inside out: references and category changes are read into
 * the lines, and the lines into the register. One reference table serves category, counter
 * account, counterparty and source alike, so a change to it touches all four. Lookup by entry id
 * then works on the lines already read.
 */
#include "state/finance/account_register_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(RegisterRef, FIELD(entityType, LooseString), FIELD(entityId, LooseKey), FIELD(name, LooseString))

RECORD_TABLE(RegisterChange, FIELD(byName, LooseString), FIELD(at, LooseString), FIELD(before, LooseOptString),
             FIELD(after, LooseOptString))

RECORD_TABLE(AccountRegisterLine, FIELD(entryId, LooseKey), FIELD(transactionId, LooseKey),
             FIELD(kind, LooseString), FIELD(shiftKind, LooseString), FIELD(cashOperationType, LooseOptString),
             FIELD(number, LooseOptText), FIELD(status, LooseString), FIELD(amount, LooseAmount),
             FIELD(balanceAfter, LooseAmount), FIELD(occurredAt, LooseString), FIELD(postedAt, LooseString),
             FIELD(postedByName, LooseString), FIELD(comment, LooseOptString),
             FIELD(category, LooseOptNested<RegisterRef>), FIELD(counterAccount, LooseOptNested<RegisterRef>),
             FIELD(counterparty, LooseOptNested<RegisterRef>), FIELD(source, LooseOptNested<RegisterRef>),
             FIELD(changed, LooseOptNested<RegisterChange>), FIELD(reversible, LooseTrue),
             FIELD(classifiable, LooseTrue))

std::optional<AccountRegisterLine> AccountRegister::line(const QString& entryId) const {
    // Returns a copy of the first match, so changing it leaves the register as it was.
    for (const AccountRegisterLine& each : lines)
        if (each.entryId == entryId)
            return each;
    return std::nullopt;
}

// count and lines are read independently: a period of 40 entries narrowed to 3 has count 40 and
// three lines.
RECORD_TABLE(AccountRegister, FIELD(from, LooseString), FIELD(to, LooseString), FIELD(opening, LooseAmount),
             FIELD(totalIn, LooseAmount), FIELD(totalOut, LooseAmount), FIELD(change, LooseAmount),
             FIELD(closing, LooseAmount), FIELD(count, IntWithin),
             FIELD(lines, LooseObjects<AccountRegisterLine>))
