/*
 * Ties the members of the budget structs to the reader of each, from the grid down to its version,
 * rows and cells. A row's total goes through the same cell table as its months.
 */
#include "state/finance/budget_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(BudgetVersion, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(scenario, LooseString),
             FIELD(status, LooseString))

RECORD_TABLE(BudgetCell, FIELD(month, LooseString), FIELD(plan, LooseOptText), FIELD(fact, LooseOptText),
             FIELD(varianceAmount, LooseOptText), FIELD(variancePct, LooseOptText))

RECORD_TABLE(BudgetRow, FIELD(code, LooseString), FIELD(name, LooseString), FIELD(categoryId, LooseText),
             FIELD(months, LooseList<BudgetCell>), FIELD(total, LooseNested<BudgetCell>))

RECORD_TABLE(BudgetGrid, FIELD(version, NonEmptyNested<BudgetVersion>), FIELD(rows, LooseList<BudgetRow>))
