/*
 * Ties the cash order's members to their readers. The category change is read by the table the
 * cash operations use, so its byName and at are filled here too, and a change there applies here.
 */
#include "state/finance/cash_order_records.h"

#include "state/finance/finance_kinds.h"

RECORD_TABLE(CashOrder, FIELD(form, LooseString), FIELD(number, LooseOptText), FIELD(organization, LooseOptText),
             FIELD(taxId, LooseOptText), FIELD(restaurantName, LooseOptText), FIELD(day, LooseOptString),
             FIELD(person, LooseOptText), FIELD(basis, LooseOptText), FIELD(corresponding, LooseOptText),
             FIELD(amount, LooseOptText), FIELD(amountInWords, LooseOptText),
             FIELD(categoryChange, LooseOptNested<CashCategoryChange>), FIELD(status, LooseString),
             FIELD(approvedByName, LooseOptText), FIELD(cashierName, LooseOptText))
