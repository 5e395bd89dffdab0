#include "state/common/search_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QJsonObject& json, QLatin1StringView key) {
    return looseKey(json.value(key)).value_or(QString());
}

} // namespace

SearchDocument SearchDocument::fromJson(const QJsonObject& json) {
    return SearchDocument{.id = keyOf(json, "id"_L1),
                          .type = keyOf(json, "type"_L1),
                          .docNo = keyOf(json, "docNo"_L1),
                          .supplierName = json.contains("supplierName"_L1)
                                              ? std::optional(keyOf(json, "supplierName"_L1))
                                              : std::nullopt,
                          .reasonName = keyOf(json, "reasonName"_L1),
                          .occurredAt = looseOptString(json, "occurredAt"_L1),
                          .raw = json};
}

SearchSupplier SearchSupplier::fromJson(const QJsonObject& json) {
    const QJsonValue merged = json.value("mergedIntoId"_L1);
    return SearchSupplier{.id = keyOf(json, "id"_L1),
                          .name = keyOf(json, "name"_L1),
                          .taxId = keyOf(json, "taxId"_L1),
                          .phone = looseOptString(json, "phone"_L1),
                          .merged = !merged.isUndefined() && !merged.isNull()};
}

SearchItem SearchItem::fromJson(const QJsonObject& json) {
    return SearchItem{.id = keyOf(json, "id"_L1),
                      .name = keyOf(json, "name"_L1),
                      .nameKk = keyOf(json, "nameKk"_L1),
                      .type = keyOf(json, "type"_L1)};
}

SearchDish SearchDish::of(const Dish& dish) {
    SearchDish found{.id = dish.id, .name = dish.name, .nameKk = dish.nameKk};
    for (const DishSize& size : dish.sizes)
        found.variants << SearchDishSize{
            .id = size.id,
            .sizeLabel = size.sizeLabel.isEmpty() ? std::nullopt : std::optional(size.sizeLabel)};
    return found;
}

SearchEmployee SearchEmployee::of(const StaffEmployee& employee) {
    return SearchEmployee{.id = employee.id,
                          .fullName = employee.fullName,
                          .phone = employee.phone.isEmpty() ? std::nullopt : std::optional(employee.phone)};
}
