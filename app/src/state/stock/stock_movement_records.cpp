/*
 * Describes by tables how movement and lot answers become records, with one reader per member, so
 * a member of an unexpected type does not cost the rest of the record.
 */
#include "state/stock/stock_movement_records.h"

#include "state/common/record_fields.h"
#include "state/stock/stock_document_records.h"
#include <QJsonValue>

using namespace Qt::StringLiterals;

// Absent ids and types fall to an empty text, but recostOf keeps none apart, because its mere
// presence marks a revaluation of another movement's cost.
RECORD_TABLE(StockMovement, FIELD(id, LooseKey), FIELD(type, LooseString), FIELD(recostOf, LooseOptKey),
             FIELD(occurredAt, LooseInstant), FIELD(postedAt, LooseInstant), FIELD(quantity, LooseOptText),
             FIELD(unitCost, LooseOptText), FIELD(amount, LooseOptText), FIELD(balanceAfter, LooseOptText),
             FIELD(documentId, LooseKey), FIELD(documentType, LooseString),
             FIELD(documentExternalNo, LooseOptText), FIELD(documentSupplierName, LooseOptString),
             FIELD(documentReasonCode, LooseOptString), FIELD(actorName, LooseOptString),
             FIELD(offline, LooseTrue), FIELD(tempNegative, LooseTrue))

RECORD_TABLE(StockMovementPage, FIELD(items, LooseList<StockMovement>),
             FIELD(nextCursor, Filled<LooseOptString>))

RECORD_TABLE(StockLot, FIELD(id, LooseKey), FIELD(expiresAt, LooseInstant), FIELD(expiryDate, LooseOptString),
             FIELD(state, LooseString), FIELD(lotNo, LooseOptText), FIELD(onHand, LooseOptText),
             FIELD(qty, LooseOptText))
