#include "state/finance/cash_type_change_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

int countOf(const QJsonObject& json, QLatin1StringView key) {
    const std::optional<qint64> count = jsonInteger(json.value(key));
    return count ? clampedInt(*count) : 0;
}

} // namespace

CashTypeChange CashTypeChange::fromJson(const QJsonObject& json) {
    CashTypeChange change{.typeId = looseString(json, "typeId"_L1),
                          .typeName = looseString(json, "typeName"_L1),
                          .changed = countOf(json, "changed"_L1),
                          .operations = countOf(json, "operations"_L1),
                          .categories = looseList(json, "categories"_L1, [](const QJsonObject& moved) {
                              return CashTypeCategoryCount{.name = looseString(moved, "name"_L1),
                                                           .count = countOf(moved, "count"_L1)};
                          })};
    if (const QJsonValue suggestion = json.value("suggestion"_L1); suggestion.isObject()) {
        const QJsonObject offer = suggestion.toObject();
        change.suggestion = CashTypeSuggestion{.categoryId = looseString(offer, "categoryId"_L1),
                                               .categoryName = looseString(offer, "categoryName"_L1),
                                               .count = countOf(offer, "count"_L1)};
    }
    return change;
}

CashTypeChangeList CashTypeChangeList::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, CashTypeChange::fromJson)};
}
