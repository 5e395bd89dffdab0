/*
 * Reads dishes, their sizes, prices and packaging and the menu's cost checks, and answers
 * questions about a dish as a whole. Whether a dish is untranslated is settled while it is read,
 * from the whole object; place and placeMissing go through the sizes at each call.
 */
#include "state/menu/dish_records.h"

#include "state/menu/menu_fields.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A missing member is Undefined and a sent null is Null; both count as not given, an empty text
// does not.
bool absent(const QJsonValue& value) {
    return value.isNull() || value.isUndefined();
}

} // namespace

bool Dish::untranslatedIn(const QJsonObject& json) {
    // A missing Kazakh name settles it, whatever the description says.
    if (absent(json.value("nameKk"_L1)))
        return true;
    const QJsonValue description = json.value("description"_L1);
    // With a Kazakh name given, the description "Soup" without descriptionKk gives true, while an
    // empty description needs no Kazakh one and gives false.
    return description.isString() && !description.toString().isEmpty() &&
           absent(json.value("descriptionKk"_L1));
}

RECORD_TABLE(DishSize, FIELD(id, LooseText), FIELD(version, LooseSafeWhole), FIELD(name, LooseText),
             FIELD(nameKk, LooseText), FIELD(sizeLabel, LooseText), FIELD(sizeLabelKk, LooseText),
             FIELD(productionRequired, LooseOptTruth), FIELD(assemblyOnly, LooseTrue),
             FIELD(stationId, LooseOptText), FIELD(stationMissing, LooseTrue), FIELD(active, LooseTrue),
             FIELD(kind, LooseText), FIELD(price, LooseDecimal), member<&R::raw, WholeObject>("").readOnly())

std::optional<QString> DishSize::unitCostOf(const QJsonObject& answer) {
    return looseDecimal(answer, "unitCost"_L1);
}

QString Dish::idIn(const QJsonObject& json) {
    return looseText(json, u"id"_s);
}

namespace {

// It lacks its Kazakh texts, as Dish::untranslatedIn says; made of the record's whole object.
struct Untranslated : KindOf<bool, true> {
    // The table below names this member "", which hands over the whole object instead of a single
    // value.
    static bool read(const QJsonValue& json) { return Dish::untranslatedIn(json.toObject()); }
    static QJsonValue write(bool) { return QJsonValue(); }
};

} // namespace

RECORD_TABLE(Dish, FIELD(id, LooseText), FIELD(code, LooseText), FIELD(version, LooseSafeWhole),
             FIELD(name, LooseText), FIELD(nameKk, LooseText), FIELD(description, LooseText),
             FIELD(descriptionKk, LooseText), FIELD(categoryId, LooseOptText), FIELD(isNew, LooseTrue),
             FIELD(newUntil, LooseOptText), FIELD(active, LooseTrue), FIELD(imageUrl, LooseString),
             FIELD(imageThumbUrl, LooseString),
             // A size that is not an object still takes its place in the list, as an empty one.
             member<&R::sizes, LooseList<DishSize>>("variants"),
             member<&R::untranslated, Untranslated>("").readOnly(),
             member<&R::raw, WholeObject>("").readOnly())

bool Dish::placeMissing() const {
    // False for a dish without sizes, which is why place() tests for that case itself.
    return std::any_of(sizes.begin(), sizes.end(), [](const DishSize& s) { return s.stationMissing; });
}

std::optional<QString> Dish::place() const {
    // The empty test also keeps sizes.first() below from running on an empty list.
    if (sizes.isEmpty() || placeMissing())
        return std::nullopt;
    // The first cooked size speaks for the dish: an assembly size followed by one cooked at
    // station s1 and not marked assemblyOnly gives s1.
    const auto cooked =
        std::find_if(sizes.begin(), sizes.end(), [](const DishSize& s) { return s.cooked(); });
    const DishSize& reference = cooked != sizes.end() ? *cooked : sizes.first();
    // The empty text keeps assembly apart from none, which is also the result when the chosen size
    // names no station.
    if (reference.assemblyOnly)
        return QString();
    return reference.stationId;
}

// Two price rows are compared by raw alone, so raw has to stay in this table: without it any two
// rows read here would count as equal.
RECORD_TABLE(DishPrice, FIELD(id, LooseText), FIELD(scopeType, LooseText), FIELD(cityId, LooseText),
             FIELD(restaurantId, LooseText), FIELD(channel, Filled<LooseOptText>),
             FIELD(aggregator, Filled<LooseOptText>), FIELD(price, Filled<LooseDecimal>),
             FIELD(validFrom, LooseInstant), FIELD(validTo, LooseInstant),
             FIELD(reason, Filled<LooseOptText>), member<&R::raw, WholeObject>("").readOnly())

RECORD_TABLE(MenuCostChecks, FIELD(costMinPercent, LooseDecimal), FIELD(costMaxPercent, LooseDecimal),
             FIELD(minBaseQty, LooseDecimal))

RECORD_TABLE(SizePackagingLine, FIELD(orderType, LooseText), FIELD(itemId, Filled<LooseOptText>),
             FIELD(qty, LooseText))

RECORD_TABLE(SizePackagingRecord, FIELD(version, LooseSafeWhole), FIELD(items, LooseList<SizePackagingLine>))
