/*
 * Reads an alert's members leniently, so a malformed one blanks only itself.
 */
#include "state/common/system_alert_records.h"

#include "state/common/record_fields.h"

RECORD_TABLE(SystemAlert, FIELD(id, LooseKey), FIELD(severity, LooseString), FIELD(message, LooseString),
             FIELD(kind, LooseString), FIELD(createdAt, LooseOptString))
