#include "state/menu/dish_records.h"

#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool absent(const QJsonValue& value) {
    return value.isNull() || value.isUndefined();
}

} // namespace

bool Dish::untranslatedIn(const QJsonObject& json) {
    if (absent(json.value("nameKk"_L1)))
        return true;
    const QJsonValue description = json.value("description"_L1);
    return description.isString() && !description.toString().isEmpty() &&
           absent(json.value("descriptionKk"_L1));
}

DishSize DishSize::fromJson(const QJsonObject& json) {
    const QJsonValue cooked = json.value("productionRequired"_L1);
    return {.id = looseText(json, u"id"_s),
            .version = looseWhole(json.value("version"_L1)),
            .name = looseText(json, u"name"_s),
            .nameKk = looseText(json, u"nameKk"_s),
            .sizeLabel = looseText(json, u"sizeLabel"_s),
            .sizeLabelKk = looseText(json, u"sizeLabelKk"_s),
            .productionRequired = cooked.isBool() ? std::optional(cooked.toBool()) : std::nullopt,
            .assemblyOnly = looseTrue(json.value("assemblyOnly"_L1)),
            .stationId = looseOptText(json, u"stationId"_s),
            .stationMissing = looseTrue(json.value("stationMissing"_L1)),
            .active = looseTrue(json.value("active"_L1)),
            .kind = looseText(json, u"kind"_s),
            .price = looseDecimal(json, "price"_L1),
            .raw = json};
}

std::optional<QString> DishSize::unitCostOf(const QJsonObject& answer) {
    return looseDecimal(answer, "unitCost"_L1);
}

QString Dish::idIn(const QJsonObject& json) {
    return looseText(json, u"id"_s);
}

Dish Dish::fromJson(const QJsonObject& json) {
    return {.id = idIn(json),
            .code = looseText(json, u"code"_s),
            .version = looseWhole(json.value("version"_L1)),
            .name = looseText(json, u"name"_s),
            .nameKk = looseText(json, u"nameKk"_s),
            .description = looseText(json, u"description"_s),
            .descriptionKk = looseText(json, u"descriptionKk"_s),
            .categoryId = looseOptText(json, u"categoryId"_s),
            .isNew = looseTrue(json.value("isNew"_L1)),
            .newUntil = looseOptText(json, u"newUntil"_s),
            .active = looseTrue(json.value("active"_L1)),
            .imageUrl = looseString(json, "imageUrl"_L1),
            .imageThumbUrl = looseString(json, "imageThumbUrl"_L1),
            // A size that is not an object still takes its place in the list, as an empty one.
            .sizes = looseList(json, "variants"_L1, DishSize::fromJson),
            .untranslated = untranslatedIn(json),
            .raw = json};
}

bool Dish::placeMissing() const {
    return std::any_of(sizes.begin(), sizes.end(), [](const DishSize& s) { return s.stationMissing; });
}

std::optional<QString> Dish::place() const {
    if (sizes.isEmpty() || placeMissing())
        return std::nullopt;
    const auto cooked =
        std::find_if(sizes.begin(), sizes.end(), [](const DishSize& s) { return s.cooked(); });
    const DishSize& reference = cooked != sizes.end() ? *cooked : sizes.first();
    if (reference.assemblyOnly)
        return QString();
    return reference.stationId;
}

DishPrice DishPrice::fromJson(const QJsonObject& json) {
    const QJsonValue price = json.value("price"_L1);
    std::optional<QString> amount;
    if (price.isDouble() || (price.isString() && !price.toString().isEmpty()))
        amount = jsonDecimalText(price);
    return {.id = looseText(json, u"id"_s),
            .scopeType = looseText(json, u"scopeType"_s),
            .cityId = looseText(json, u"cityId"_s),
            .restaurantId = looseText(json, u"restaurantId"_s),
            .channel = looseFilled(looseOptText(json, u"channel"_s)),
            .aggregator = looseFilled(looseOptText(json, u"aggregator"_s)),
            .price = amount,
            .validFrom = looseInstant(json.value("validFrom"_L1)),
            .validTo = looseInstant(json.value("validTo"_L1)),
            .reason = looseFilled(looseOptText(json, u"reason"_s)),
            .raw = json};
}

MenuCostChecks MenuCostChecks::fromJson(const QJsonObject& json) {
    return {.costMinPercent = looseDecimal(json, "costMinPercent"_L1),
            .costMaxPercent = looseDecimal(json, "costMaxPercent"_L1),
            .minBaseQty = looseDecimal(json, "minBaseQty"_L1)};
}

SizePackagingLine SizePackagingLine::fromJson(const QJsonObject& json) {
    return {.orderType = looseText(json, u"orderType"_s),
            .itemId = looseFilled(looseOptText(json, u"itemId"_s)),
            .qty = looseText(json, u"qty"_s)};
}

SizePackagingRecord SizePackagingRecord::fromJson(const QJsonObject& json) {
    return {.version = looseWhole(json.value("version"_L1)),
            .items = looseList(json, "items"_L1, SizePackagingLine::fromJson)};
}
