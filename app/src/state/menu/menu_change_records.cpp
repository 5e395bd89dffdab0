/*
 * Maps a change answer onto its single optional id.
 */
#include "state/menu/menu_change_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(MenuChange, FIELD(changeId, Filled<LooseOptString>))
