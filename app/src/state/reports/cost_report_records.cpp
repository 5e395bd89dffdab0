#include "state/reports/cost_report_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {
QString keyOf(const QJsonObject& json, QLatin1StringView key) {
    return looseKey(json.value(key)).value_or(QString());
}

// A version object with members, or none.
std::optional<CostRecipeVersion> versionOf(const QJsonValue& value) {
    const QJsonObject version = value.toObject();
    return version.isEmpty() ? std::nullopt : std::optional(CostRecipeVersion::fromJson(version));
}
} // namespace

CostFigures CostFigures::fromJson(const QJsonObject& json) {
    return {.foodCostPct = looseOptText(json, u"foodCostPct"_s),
            .cost = looseOptText(json, u"cost"_s),
            .revenue = looseOptText(json, u"revenue"_s)};
}

CostProductCause CostProductCause::fromJson(const QJsonObject& json) {
    return {.itemId = keyOf(json, "itemId"_L1),
            .name = looseString(json, "name"_L1),
            .price = looseOptText(json, u"price"_s),
            .previousPrice = looseOptText(json, u"previousPrice"_s),
            .unit = looseString(json, "unit"_L1),
            .changePct = looseOptText(json, u"changePct"_s),
            .quantity = looseOptText(json, u"quantity"_s),
            .effect = looseOptText(json, u"effect"_s)};
}

CostRecipeVersion CostRecipeVersion::fromJson(const QJsonObject& json) {
    std::optional<int> number;
    if (const std::optional<qint64> n = jsonInteger(json.value("versionNo"_L1)); n && *n == clampedInt(*n))
        number = int(*n);
    return {.id = keyOf(json, "id"_L1),
            .versionNo = number,
            .approvedAt = looseOptString(json, "approvedAt"_L1),
            .changeReason = looseOptString(json, "changeReason"_L1)};
}

CostRecipeCause CostRecipeCause::fromJson(const QJsonObject& json) {
    return {.variantId = keyOf(json, "variantId"_L1),
            .name = looseString(json, "name"_L1),
            .size = looseString(json, "size"_L1),
            .quantity = looseOptText(json, u"quantity"_s),
            .effect = looseOptText(json, u"effect"_s),
            .fromVersion = versionOf(json.value("fromVersion"_L1)),
            .toVersion = versionOf(json.value("toVersion"_L1))};
}

CostDay CostDay::fromJson(const QJsonObject& json) {
    return {.date = looseString(json, "date"_L1),
            .foodCostPct = looseOptText(json, u"foodCostPct"_s),
            .orders = looseOptText(json, u"orders"_s),
            .revenue = looseOptText(json, u"revenue"_s),
            .cost = looseOptText(json, u"cost"_s)};
}

CostCategory CostCategory::fromJson(const QJsonObject& json) {
    return {.categoryId = keyOf(json, "categoryId"_L1),
            .name = looseString(json, "name"_L1),
            .revenue = looseOptText(json, u"revenue"_s),
            .cost = looseOptText(json, u"cost"_s),
            .foodCostPct = looseOptText(json, u"foodCostPct"_s)};
}

CostItem CostItem::fromJson(const QJsonObject& json) {
    return {.variantId = keyOf(json, "variantId"_L1),
            .name = looseString(json, "name"_L1),
            .size = looseString(json, "size"_L1),
            .quantity = looseOptText(json, u"quantity"_s),
            .unitCost = looseOptText(json, u"unitCost"_s),
            .previousUnitCost = looseOptText(json, u"previousUnitCost"_s),
            .cost = looseOptText(json, u"cost"_s),
            .foodCostPct = looseOptText(json, u"foodCostPct"_s)};
}

CostReportAnswer CostReportAnswer::fromJson(const QJsonObject& json) {
    const QJsonObject causes = json.value("causes"_L1).toObject();
    return {.total = CostFigures::fromJson(json.value("total"_L1).toObject()),
            .previous = CostFigures::fromJson(json.value("previous"_L1).toObject()),
            .targetMinPct = looseText(json, u"targetMinPct"_s),
            .targetMaxPct = looseText(json, u"targetMaxPct"_s),
            .staffSaleCost = looseOptText(json, u"staffSaleCost"_s).value_or(u"0"_s),
            .change = looseOptText(causes, u"change"_s),
            .products = looseObjects(causes.value("products"_L1), CostProductCause::fromJson),
            .recipes = looseObjects(causes.value("recipes"_L1), CostRecipeCause::fromJson),
            .days = looseObjects(json.value("days"_L1), CostDay::fromJson),
            .categories = looseObjects(json.value("categories"_L1), CostCategory::fromJson),
            .items = looseObjects(json.value("items"_L1), CostItem::fromJson)};
}
