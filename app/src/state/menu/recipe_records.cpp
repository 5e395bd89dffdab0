#include "state/menu/recipe_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<bool> truthOf(const QJsonValue& value) {
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

// A decimal text or number; "" for anything else.
QString lineQuantity(const QJsonObject& json, QLatin1StringView key) {
    return looseOptText(json.value(key)).value_or(QString());
}

// An instant as one moment: a time with an offset is taken to UTC, so that it shows in the
// branch's zone as its text did; a time without one stays local.
std::optional<QDateTime> instantOf(const QJsonValue& value) {
    std::optional<QDateTime> at = looseInstant(value);
    if (at && at->timeSpec() != Qt::LocalTime)
        at = at->toUTC();
    return at;
}

} // namespace

Recipe Recipe::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .productVariantId = looseKey(json.value("productVariantId"_L1)),
            .outputItemId = looseKey(json.value("outputItemId"_L1)),
            .hasActiveVersion = looseTrue(json.value("hasActiveVersion"_L1)),
            .name = looseOptString(json, "name"_L1)};
}

RecipeVersionLine RecipeVersionLine::fromJson(const QJsonObject& json) {
    // The item goes back in every save: an id sent as a whole number keeps its digits.
    return {.itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .itemName = looseString(json, "itemName"_L1),
            .itemType = looseString(json, "itemType"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .grossQtyNorm = lineQuantity(json, "grossQtyNorm"_L1),
            .netQtyNorm = lineQuantity(json, "netQtyNorm"_L1),
            .inputQty = looseOptText(json.value("inputQty"_L1)),
            .inputUnit = looseOptText(json.value("inputUnit"_L1)),
            .conversionFactor = looseOptText(json.value("conversionFactor"_L1)),
            .massGainModel = truthOf(json.value("massGainModel"_L1)),
            .lossType = looseOptString(json, "lossType"_L1),
            .excludable = truthOf(json.value("excludable"_L1)),
            .costInclusion = looseOptString(json, "costInclusion"_L1),
            .stationId = looseKey(json.value("stationId"_L1)),
            .note = looseOptString(json, "note"_L1)};
}

QJsonObject RecipeVersionLine::qty() const {
    if (inputQty && inputUnit) {
        if (sameNet())
            return QJsonObject{{u"qty"_s, *inputQty}, {u"unit"_s, *inputUnit}};
        if (conversionFactor)
            if (const std::optional<QString> quotient = exactQuotient(netQtyNorm, *conversionFactor))
                return QJsonObject{{u"qty"_s, *inputQty}, {u"unit"_s, *inputUnit}, {u"netQty"_s, *quotient}};
    }
    QJsonObject qty{{u"qty"_s, grossQtyNorm}, {u"unit"_s, baseUnit}};
    if (!sameNet())
        qty.insert(u"netQty", netQtyNorm);
    return qty;
}

QJsonObject RecipeVersionLine::input() const {
    QJsonObject input = qty();
    input.insert(u"itemId", itemId);
    input.insert(u"massGainModel", massGainModel.value_or(false));
    input.insert(u"lossType", lossType.value_or(u"NONE"_s));
    input.insert(u"excludable", excludable.value_or(false));
    input.insert(u"costInclusion", costInclusion.value_or(u"FOOD"_s));
    if (stationId)
        input.insert(u"stationId", *stationId);
    if (note)
        input.insert(u"note", *note);
    return input;
}

RecipeVersion RecipeVersion::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .recipeId = looseKey(json.value("recipeId"_L1)),
            .versionNo = looseWhole(json.value("versionNo"_L1)),
            .version = looseWhole(json.value("version"_L1)),
            .status = looseString(json, "status"_L1),
            .scopeType = looseString(json, "scopeType"_L1),
            .cityId = looseKey(json.value("cityId"_L1)),
            .restaurantId = looseKey(json.value("restaurantId"_L1)),
            .sourceVersionId = looseFilled(looseKey(json.value("sourceVersionId"_L1))),
            .effectiveFrom = instantOf(json.value("effectiveFrom"_L1)),
            .effectiveTo = instantOf(json.value("effectiveTo"_L1)),
            .authorName = looseOptString(json, "authorName"_L1),
            .approverName = looseOptString(json, "approverName"_L1),
            .approvedAt = instantOf(json.value("approvedAt"_L1)),
            .changeReason = looseOptString(json, "changeReason"_L1),
            .lines = looseObjects(json.value("lines"_L1), RecipeVersionLine::fromJson),
            .outputQty = lineQuantity(json, "outputQty"_L1),
            .outputUnit = looseString(json, "outputUnit"_L1),
            .raw = json};
}

bool RecipeVersion::sameLevel(const RecipeVersion& other) const {
    // Compared as the server sent them: a level of another type than text still has to match.
    for (const QLatin1StringView key : {"scopeType"_L1, "cityId"_L1, "restaurantId"_L1}) {
        const QJsonValue x = raw.value(key);
        const QJsonValue y = other.raw.value(key);
        const bool xNone = x.isNull() || x.isUndefined();
        const bool yNone = y.isNull() || y.isUndefined();
        if (xNone != yNone || (!xNone && x != y))
            return false;
    }
    return true;
}

RecipeCost RecipeCost::fromJson(const QJsonObject& json) {
    return {.foodCost = looseOptText(json.value("foodCost"_L1)),
            .packagingCost = looseOptText(json.value("packagingCost"_L1)),
            .unitCost = looseOptText(json.value("unitCost"_L1)),
            .lines = looseObjects(json.value("lines"_L1),
                                  [](const QJsonObject& line) {
                                      return RecipeCostLine{.itemId = looseString(line, "itemId"_L1),
                                                            .source = looseString(line, "source"_L1),
                                                            .amount = looseOptText(line.value("amount"_L1)),
                                                            .unitCost =
                                                                looseOptText(line.value("unitCost"_L1)),
                                                            .baseUnit = looseString(line, "baseUnit"_L1)};
                                  }),
            .complete = truthOf(json.value("complete"_L1)),
            .at = instantOf(json.value("at"_L1))};
}

RecipeRecalcPreview RecipeRecalcPreview::fromJson(const QJsonObject& json) {
    return {.sales = looseWhole(json.value("sales"_L1)),
            .withoutRecipe = looseWhole(json.value("withoutRecipe"_L1)),
            .costBefore = looseOptText(json.value("costBefore"_L1)),
            .costAfter = looseOptText(json.value("costAfter"_L1))};
}

RecipeApproval RecipeApproval::fromJson(const QJsonObject& json) {
    return {.recalcSales = looseWhole(json.value("recalc"_L1).toObject().value("sales"_L1))};
}

RecipeReviewFlag RecipeReviewFlag::fromJson(const QJsonObject& json) {
    const QJsonValue target = json.value("targetName"_L1);
    QString targetName = u"null"_s;
    if (target.isString())
        targetName = target.toString();
    else if (target.isBool())
        targetName = target.toBool() ? u"true"_s : u"false"_s;
    else if (const std::optional<QString> digits = jsonDecimal(target))
        targetName = *digits;
    return {.id = looseString(json, "id"_L1),
            .productVariantId = looseKey(json.value("productVariantId"_L1)),
            .outputItemId = looseKey(json.value("outputItemId"_L1)),
            .targetName = targetName,
            .message = looseShown(json.value("message"_L1)).value_or(QString()),
            .lineSequence = looseShown(json.value("lineSequence"_L1)),
            .recipeVersionId = looseKey(json.value("recipeVersionId"_L1)),
            .product = looseFilled(looseOptText(json, u"product"_s)),
            .resolution = looseOptString(json, "resolution"_L1),
            .versionNo = looseWhole(json.value("versionNo"_L1)),
            .versionStatus = looseString(json, "versionStatus"_L1)};
}
