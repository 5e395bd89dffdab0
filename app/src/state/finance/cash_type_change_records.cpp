/*
 * Ties the members of the category-change answer to their readers, from the list down to the
 * counts. The counts all go through ClampedInt, so 3000000000 reads as 2147483647 instead of
 * wrapping round.
 */
#include "state/finance/cash_type_change_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(CashTypeCategoryCount, FIELD(name, LooseString), FIELD(count, ClampedInt))

RECORD_TABLE(CashTypeSuggestion, FIELD(categoryId, LooseString), FIELD(categoryName, LooseString),
             FIELD(count, ClampedInt))

RECORD_TABLE(CashTypeChange, FIELD(typeId, LooseString), FIELD(typeName, LooseString), FIELD(changed, ClampedInt),
             FIELD(operations, ClampedInt), FIELD(categories, LooseList<CashTypeCategoryCount>),
             FIELD(suggestion, LooseOptNested<CashTypeSuggestion>))

RECORD_TABLE(CashTypeChangeList, FIELD(items, LooseList<CashTypeChange>))
