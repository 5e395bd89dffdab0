/*
 * Maps the JSON keys of a CRM task and of a possible assignee to their record members, using the
 * loose kinds.
 */
#include "state/guests/crm_task_records.h"

#include "state/common/record_fields.h"

// LooseOptString goes with the std::optional members; the plain texts take LooseString.
RECORD_TABLE(CrmTask, FIELD(id, LooseString), FIELD(status, LooseString), FIELD(assigneeId, LooseString),
             FIELD(assigneeName, LooseString), FIELD(restaurantId, LooseString),
             FIELD(autoCause, LooseOptString), FIELD(reason, LooseString), FIELD(customerName, LooseString),
             FIELD(customerPhone, LooseString), FIELD(description, LooseString), FIELD(overdue, LooseTrue),
             FIELD(dueAt, LooseOptString), FIELD(result, LooseOptString))

RECORD_TABLE(CrmAssignee, FIELD(userId, LooseString), FIELD(name, LooseString))
