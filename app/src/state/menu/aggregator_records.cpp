/*
 * Names the JSON members that fill the network's aggregators and a dish's visibility rules for
 * them.
 */
#include "state/menu/aggregator_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(NetworkAggregator, FIELD(code, LooseText), FIELD(title, LooseText))

RECORD_TABLE(AggregatorVisibility, FIELD(aggregator, LooseText), FIELD(scopeType, LooseText),
             FIELD(cityId, LooseText), FIELD(restaurantId, LooseText), FIELD(visible, LooseNotFalse))
