/*
 * Reads the food cost answer by tables, the small records first and CostReportAnswer, which nests
 * them, last. The answer is flattened on the way: change, products and recipes lie inside "causes"
 * in the JSON but are direct fields of the record, so their entries spell out a dotted path. An
 * amount that cannot be read stays none, except the staff sale cost, which falls back to zero.
 */
#include "state/reports/cost_report_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

namespace {

// An amount, "0" when the answer gives none.
struct AmountOrZero : KindOf<QString, true> {
    // A missing member, a null and a value of another type all end as "0", while a text such as
    // "12.50" passes through unchanged. That is why staffSaleCost is a plain text and not an
    // optional one.
    static QString read(const QJsonValue& value) { return LooseOptText::read(value).value_or(u"0"_s); }
};

} // namespace

// One table serves both total and previous, so a field added here is read for both periods.
RECORD_TABLE(CostFigures, FIELD(foodCostPct, LooseOptText), FIELD(cost, LooseOptText), FIELD(revenue, LooseOptText))

RECORD_TABLE(CostProductCause, FIELD(itemId, LooseKey), FIELD(name, LooseString), FIELD(price, LooseOptText),
             FIELD(previousPrice, LooseOptText), FIELD(unit, LooseString), FIELD(changePct, LooseOptText),
             FIELD(quantity, LooseOptText), FIELD(effect, LooseOptText))

RECORD_TABLE(CostRecipeVersion, FIELD(id, LooseKey), FIELD(versionNo, ReportSmallWhole),
             FIELD(approvedAt, LooseOptString), FIELD(changeReason, LooseOptString))

RECORD_TABLE(CostRecipeCause, FIELD(variantId, LooseKey), FIELD(name, LooseString), FIELD(size, LooseString),
             FIELD(quantity, LooseOptText), FIELD(effect, LooseOptText),
             FIELD(fromVersion, LooseFilledNested<CostRecipeVersion>),
             FIELD(toVersion, LooseFilledNested<CostRecipeVersion>))

RECORD_TABLE(CostDay, FIELD(date, LooseString), FIELD(foodCostPct, LooseOptText), FIELD(orders, LooseOptText),
             FIELD(revenue, LooseOptText), FIELD(cost, LooseOptText))

RECORD_TABLE(CostCategory, FIELD(categoryId, LooseKey), FIELD(name, LooseString), FIELD(revenue, LooseOptText),
             FIELD(cost, LooseOptText), FIELD(foodCostPct, LooseOptText))

RECORD_TABLE(CostItem, FIELD(variantId, LooseKey), FIELD(name, LooseString), FIELD(size, LooseString),
             FIELD(quantity, LooseOptText), FIELD(unitCost, LooseOptText), FIELD(previousUnitCost, LooseOptText),
             FIELD(cost, LooseOptText), FIELD(foodCostPct, LooseOptText))

RECORD_TABLE(CostReportAnswer, FIELD(total, LooseNested<CostFigures>), FIELD(previous, LooseNested<CostFigures>),
             FIELD(targetMinPct, LooseText), FIELD(targetMaxPct, LooseText), FIELD(staffSaleCost, AmountOrZero),
             member<&R::change, LooseOptText>("causes.change"),
             member<&R::products, LooseObjects<CostProductCause>>("causes.products"),
             member<&R::recipes, LooseObjects<CostRecipeCause>>("causes.recipes"),
             FIELD(days, LooseObjects<CostDay>), FIELD(categories, LooseObjects<CostCategory>),
             FIELD(items, LooseObjects<CostItem>))
