/*
 * Binds the one field of a similar finance name, its text.
 */
#include "state/finance/similar_finance_name_records.h"

#include "state/common/record_fields.h"

RECORD_TABLE(SimilarFinanceName, FIELD(name, LooseString))
