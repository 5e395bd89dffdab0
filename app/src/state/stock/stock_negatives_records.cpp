/*
 * Reads the negative balances report through nested tables: the report lists items, and an item
 * lists its movements.
 */
#include "state/stock/stock_negatives_records.h"

#include "format/json_number.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

namespace {

// A count as shown: a number's whole part held within int; 0 for anything else.
struct CountOf : KindOf<int, true> {
    // The number is cut towards zero and then held within int: 3.7 gives 3, -2.5 gives -2 and
    // 3000000000 gives 2147483647. What jsonWhole cannot read becomes 0.
    static int read(const QJsonValue& value) {
        return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
    }
};

} // namespace

RECORD_TABLE(NegativeMovement, FIELD(movementId, LooseKey), FIELD(documentId, LooseKey),
             FIELD(documentType, LooseString), FIELD(movementType, LooseString),
             FIELD(occurredAt, LooseInstant), FIELD(quantity, LooseOptText), FIELD(offline, LooseTrue))

RECORD_TABLE(NegativeItem, FIELD(itemId, LooseKey), FIELD(itemName, LooseString),
             FIELD(baseUnit, LooseString), FIELD(cases, CountOf), FIELD(lastAt, LooseInstant),
             FIELD(movements, LooseList<NegativeMovement>))

RECORD_TABLE(StockNegatives, FIELD(items, LooseList<NegativeItem>), FIELD(total, CountOf),
             FIELD(truncated, LooseTrue))
