/*
 * Binds the bank statement formats to their JSON kinds, from the file layout up to the list with
 * its edit right.
 */
#include "state/finance/statement_format_records.h"

#include "state/finance/finance_kinds.h"

// Column fields take texts and whole numbers alike, so 3 is kept as "3". An optional decimalComma
// keeps a sent false apart from no answer.
RECORD_TABLE(StatementFormatTable, FIELD(name, LooseOptString), FIELD(encoding, LooseOptString),
             FIELD(delimiter, LooseOptString), FIELD(skipRows, LooseWhole), FIELD(dateFormat, LooseOptString),
             FIELD(decimalComma, LooseOptTruth), FIELD(dateColumn, LooseOptKey), FIELD(amountColumn, LooseOptKey),
             FIELD(inColumn, LooseOptKey), FIELD(outColumn, LooseOptKey), FIELD(purposeColumn, LooseOptKey),
             FIELD(counterpartyColumn, LooseOptKey), FIELD(taxIdColumn, LooseOptKey),
             FIELD(docNoColumn, LooseOptKey))

RECORD_TABLE(StatementFormatRecord, FIELD(id, LooseOptString), FIELD(name, LooseText), FIELD(active, OrTrue),
             FIELD(table, LooseNested<StatementFormatTable>))

RECORD_TABLE(StatementFormats, FIELD(canEdit, LooseTrue), FIELD(items, LooseList<StatementFormatRecord>))
