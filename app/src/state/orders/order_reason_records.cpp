/*
 * Binds a reason's members to their JSON fields in one table.
 */
#include "state/orders/order_reason_records.h"

#include "state/common/record_fields.h"

RECORD_TABLE(OrderReason, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(nameKk, LooseString),
             FIELD(active, LooseTrue), FIELD(writeOff, LooseTrue))
