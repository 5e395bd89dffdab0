/*
 * Member tables that map the checklist drafts and the handout to JSON; a template's items are
 * written through the line table by way of Records.
 */
#include "state/staff/checklist_drafts.h"

#include "state/common/record_fields.h"

RECORD_TABLE(ChecklistDraftLine, FIELD(kind, Text), FIELD(title, Text), FIELD(required, Truth), FIELD(unit, Text),
             FIELD(min, Text), FIELD(max, Text))

RECORD_TABLE(ChecklistTemplateDraft, FIELD(name, Text), FIELD(items, Records<ChecklistDraftLine>))

RECORD_TABLE(ChecklistHandout, FIELD(templateId, Id), FIELD(target, Text), FIELD(positionId, Id),
             FIELD(employeeId, Id), FIELD(dueAt, Text), FIELD(days, ListOf<SmallWhole>), FIELD(dueTime, Text))
