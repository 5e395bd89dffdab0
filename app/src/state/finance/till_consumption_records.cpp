#include "state/finance/till_consumption_records.h"

#include "state/finance/finance_kinds.h"

// The orders are read twice: as the server wrote them and as a count.
RECORD_TABLE(TillConsumptionRow, FIELD(itemId, LooseText), FIELD(name, LooseText), FIELD(code, LooseText),
             FIELD(type, LooseString), FIELD(quantity, LooseOptText), FIELD(baseUnit, LooseOptString),
             FIELD(amount, LooseOptText), FIELD(orders, LooseOptText),
             member<&R::ordersCount, ClampedInt>("orders").readOnly())

RECORD_TABLE(TillConsumption, FIELD(rows, LooseList<TillConsumptionRow>), FIELD(costVisible, LooseTrue),
             FIELD(total, LooseOptText), FIELD(sessions, ClampedInt), FIELD(orders, ClampedInt))

RECORD_TABLE(TillConsumptionLine, FIELD(movementId, LooseText), FIELD(orderNo, LooseOptText),
             FIELD(movementType, LooseString), FIELD(occurredAt, TillMoment), FIELD(quantity, LooseOptText),
             FIELD(amount, LooseOptText))

RECORD_TABLE(TillConsumptionLines, FIELD(lines, LooseList<TillConsumptionLine>), FIELD(more, LooseTrue))
