/*
 * Reads the recipe records from JSON and turns a stored version line back into the line a save
 * sends. The tables tell how each member is read: tolerant kinds for what the server sends, plain
 * Text and Truth for the two line records that go out through toJson(). On the way back, input()
 * gathers the pass-through members of a line, qty() chooses the unit, and withQty() puts the
 * quantities in.
 */
#include "state/menu/recipe_records.h"

#include "format/json_number.h"
#include "state/menu/menu_fields.h"

using namespace Qt::StringLiterals;

namespace {

// What a flag was made for in its text form: a text, a truth value, a number's digits; "null"
// for anything else.
struct TargetName : KindOf<QString, true> {
    // A target sent as the text "null" reads the same as no target; the two can't be told apart
    // afterwards.
    static QString read(const QJsonValue& target) {
        if (target.isString())
            return target.toString();
        if (target.isBool())
            return target.toBool() ? u"true"_s : u"false"_s;
        if (const std::optional<QString> digits = jsonDecimal(target))
            return *digits;
        return u"null"_s;
    }
};

} // namespace

RECORD_TABLE(Recipe, FIELD(id, LooseString), FIELD(productVariantId, LooseOptKey),
             FIELD(outputItemId, LooseOptKey), FIELD(hasActiveVersion, LooseTrue),
             FIELD(name, LooseOptString))

// The item goes back in every save: an id sent as a whole number keeps its digits.
RECORD_TABLE(RecipeVersionLine, FIELD(itemId, LooseKey), FIELD(itemName, LooseString),
             FIELD(itemType, LooseString), FIELD(baseUnit, LooseString), FIELD(grossQtyNorm, LooseText),
             FIELD(netQtyNorm, LooseText), FIELD(inputQty, LooseOptText), FIELD(inputUnit, LooseOptText),
             FIELD(conversionFactor, LooseOptText), FIELD(massGainModel, LooseOptTruth),
             FIELD(lossType, LooseOptString), FIELD(excludable, LooseOptTruth),
             FIELD(costInclusion, LooseOptString), FIELD(stationId, LooseOptKey), FIELD(note, LooseOptString))

RECORD_TABLE(RecipeLineQty, FIELD(qty, Text), FIELD(unit, Text), FIELD(netQty, Text))

RECORD_TABLE(RecipeLineInput, FIELD(itemId, Text), FIELD(qty, Text), FIELD(unit, Text), FIELD(netQty, Text),
             FIELD(massGainModel, Truth), FIELD(lossType, Text), FIELD(excludable, Truth),
             FIELD(costInclusion, Text), FIELD(stationId, Text), FIELD(note, Text))

RecipeLineInput RecipeLineInput::withQty(const RecipeLineQty& quantities) const {
    // Works on a copy. The net is assigned even when the new quantities have none, so an old net
    // never stays beside a new gross.
    RecipeLineInput line = *this;
    line.qty = quantities.qty;
    line.unit = quantities.unit;
    line.netQty = quantities.netQty;
    return line;
}

// Tries the entered unit first and falls back to the base unit. With 0.2 entered at factor 1000,
// gross "200" and net "200" give 0.2 without a net; a net of "150" gives 0.2 with the net 0.15.
RecipeLineQty RecipeVersionLine::qty() const {
    if (inputQty && inputUnit) {
        // The texts are compared, not their values: "200" and "200.0" count as different and go on
        // to the division.
        if (sameNet())
            return {.qty = *inputQty, .unit = *inputUnit};
        // The net must be in the same unit as the quantity. Without a factor or a quotient the
        // whole line therefore moves to base units, as mixing the two would change the recipe.
        if (conversionFactor)
            if (const std::optional<QString> quotient = exactQuotient(netQtyNorm, *conversionFactor))
                return {.qty = *inputQty, .unit = *inputUnit, .netQty = quotient};
    }
    return {.qty = grossQtyNorm,
            .unit = baseUnit,
            .netQty = sameNet() ? std::nullopt : std::optional<QString>(netQtyNorm)};
}

// The quantities stay empty until withQty() fills them at the end. A missing flag, loss type or
// cost inclusion is sent as its default, while a missing station or note stays none. Only none is
// replaced: an empty text is a value and is kept.
RecipeLineInput RecipeVersionLine::input() const {
    return RecipeLineInput{.itemId = itemId,
                           .massGainModel = massGainModel.value_or(false),
                           .lossType = lossType.value_or(u"NONE"_s),
                           .excludable = excludable.value_or(false),
                           .costInclusion = costInclusion.value_or(u"FOOD"_s),
                           .stationId = stationId,
                           .note = note}
        .withQty(qty());
}

// The last entry has no key of its own: raw takes the whole object. sameLevel() reads from it, so
// versions built without raw all compare as having no level.
RECORD_TABLE(RecipeVersion, FIELD(id, LooseString), FIELD(recipeId, LooseOptKey),
             FIELD(versionNo, LooseSafeWhole), FIELD(version, LooseSafeWhole), FIELD(status, LooseString),
             FIELD(scopeType, LooseString), FIELD(cityId, LooseOptKey), FIELD(restaurantId, LooseOptKey),
             FIELD(sourceVersionId, Filled<LooseOptKey>), FIELD(effectiveFrom, MenuMoment),
             FIELD(effectiveTo, MenuMoment), FIELD(authorName, LooseOptString),
             FIELD(approverName, LooseOptString), FIELD(approvedAt, MenuMoment),
             FIELD(changeReason, LooseOptString), FIELD(lines, LooseObjects<RecipeVersionLine>),
             FIELD(outputQty, LooseText), FIELD(outputUnit, LooseString),
             member<&R::raw, WholeObject>("").readOnly())

bool RecipeVersion::sameLevel(const RecipeVersion& other) const {
    // Compared as the server sent them: a level of another type than text still has to match.
    for (const QLatin1StringView key : {"scopeType"_L1, "cityId"_L1, "restaurantId"_L1}) {
        // The JSON values are compared with their types: a city sent as 5 does not match one sent
        // as "5".
        const QJsonValue x = raw.value(key);
        const QJsonValue y = other.raw.value(key);
        const bool xNone = x.isNull() || x.isUndefined();
        const bool yNone = y.isNull() || y.isUndefined();
        // Null and a missing key both count as none, so a version without "cityId" matches one
        // that has it null. Comparing the values directly would find those two different.
        if (xNone != yNone || (!xNone && x != y))
            return false;
    }
    return true;
}

// An amount or unit cost can be none, which is not the same as a cost of "0".
RECORD_TABLE(RecipeCostLine, FIELD(itemId, LooseString), FIELD(source, LooseString),
             FIELD(amount, LooseOptText), FIELD(unitCost, LooseOptText), FIELD(baseUnit, LooseString))

RECORD_TABLE(RecipeCost, FIELD(foodCost, LooseOptText), FIELD(packagingCost, LooseOptText),
             FIELD(unitCost, LooseOptText), FIELD(lines, LooseObjects<RecipeCostLine>),
             FIELD(complete, LooseOptTruth), FIELD(at, MenuMoment))

RECORD_TABLE(RecipeRecalcPreview, FIELD(sales, LooseSafeWhole), FIELD(withoutRecipe, LooseSafeWhole),
             FIELD(costBefore, LooseOptText), FIELD(costAfter, LooseOptText))

RECORD_TABLE(RecipeApproval, member<&R::recalcSales, LooseSafeWhole>("recalc.sales"))

RECORD_TABLE(RecipeReviewFlag, FIELD(id, LooseString), FIELD(productVariantId, LooseOptKey),
             FIELD(outputItemId, LooseOptKey), FIELD(targetName, TargetName), FIELD(message, ShownText),
             FIELD(lineSequence, LooseShown), FIELD(recipeVersionId, LooseOptKey),
             FIELD(product, Filled<LooseOptText>), FIELD(resolution, LooseOptString),
             FIELD(versionNo, LooseSafeWhole), FIELD(versionStatus, LooseString))
