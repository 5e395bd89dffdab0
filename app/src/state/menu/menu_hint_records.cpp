/*
 * Maps a hint answer's two members onto its fields.
 */
#include "state/menu/menu_hint_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(MenuHintAnswer, FIELD(kind, LooseString), FIELD(targetId, LooseOptText))
