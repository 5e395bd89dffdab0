/*
 * Binds employee settlements to their JSON kinds, for the list of a day and for one employee.
 * SettlementFigures serves three places: the totals, which sit in an object of their own, and the
 * line and the single employee, whose figures lie beside their other members.
 */
#include "state/finance/settlement_records.h"

#include "state/finance/finance_kinds.h"

// Each figure is optional, so an amount that was not sent stays apart from a sent "0". A change
// here reaches all three holders.
RECORD_TABLE(SettlementFigures, FIELD(accrued, LooseOptText), FIELD(withheld, LooseOptText),
             FIELD(paidOut, LooseOptText), FIELD(received, LooseOptText), FIELD(balance, LooseOptText),
             FIELD(pendingMeals, LooseOptText), FIELD(pendingShortages, LooseOptText))

// A line's figures stand in its own object, so they are read from it whole and not written back.
RECORD_TABLE(SettlementLine, FIELD(employeeId, LooseString), FIELD(employeeName, LooseString),
             FIELD(positionName, LooseString), FIELD(partial, LooseTrue),
             member<&R::figures, LooseNested<SettlementFigures>>("").readOnly())

RECORD_TABLE(Settlements, FIELD(partial, LooseTrue), FIELD(totals, LooseNested<SettlementFigures>),
             FIELD(items, LooseList<SettlementLine>))

RECORD_TABLE(SettlementRow, FIELD(date, LooseString), FIELD(restaurantName, LooseString), FIELD(label, LooseString),
             FIELD(amount, LooseOptText), FIELD(kind, LooseString), FIELD(path, LooseString))

RECORD_TABLE(EmployeeSettlement, FIELD(employeeName, LooseString), FIELD(partial, LooseTrue),
             member<&R::figures, LooseNested<SettlementFigures>>("").readOnly(),
             FIELD(rows, LooseList<SettlementRow>))
