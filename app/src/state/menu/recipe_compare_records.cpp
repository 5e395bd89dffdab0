/*
 * Ties the members of a recipe comparison and its lines to their JSON, keeping quantities and
 * costs as texts and not as numbers.
 */
#include "state/menu/recipe_compare_records.h"

#include "state/menu/menu_fields.h"

RECORD_TABLE(RecipeCompareLine, FIELD(itemId, LooseString), FIELD(itemName, LooseString),
             FIELD(change, LooseString), FIELD(grossBefore, LooseText), FIELD(grossAfter, LooseText),
             FIELD(netBefore, LooseText), FIELD(netAfter, LooseText))

RECORD_TABLE(RecipeComparison, FIELD(costBefore, LooseOptText), FIELD(costAfter, LooseOptText),
             FIELD(costDeltaPct, LooseOptText), FIELD(lines, LooseObjects<RecipeCompareLine>))
