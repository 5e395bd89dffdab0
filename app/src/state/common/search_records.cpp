/*
 * Maps answers to the small records the search shows, and builds the dish and employee results
 * from records that the menu and staff areas have already read. The tables pair each member with
 * its key and a reader, so a change of key or tolerance is made here and not in the structs. The
 * two builders turn an empty label or phone into none.
 */
#include "state/common/search_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The supplier's name whenever the key is there at all (null included, as ""), none without it.
struct PresentKey : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        return value.isUndefined() ? std::nullopt : Value(LooseKey::read(value));
    }
};

} // namespace

RECORD_TABLE(SearchDocument, FIELD(id, LooseKey), FIELD(type, LooseKey), FIELD(docNo, LooseKey),
             FIELD(supplierName, PresentKey), FIELD(reasonName, LooseKey), FIELD(occurredAt, LooseOptString),
             member<&R::raw, WholeObject>("").readOnly())

RECORD_TABLE(SearchSupplier, FIELD(id, LooseKey), FIELD(name, LooseKey), FIELD(taxId, LooseKey),
             FIELD(phone, LooseOptString), member<&R::merged, Given>("mergedIntoId"))

RECORD_TABLE(SearchItem, FIELD(id, LooseKey), FIELD(name, LooseKey), FIELD(nameKk, LooseKey), FIELD(type, LooseKey))

SearchDish SearchDish::of(const Dish& dish) {
    SearchDish found{.id = dish.id, .name = dish.name, .nameKk = dish.nameKk};
    // Sizes keep the dish's order, and an unlabelled one stays in the list: labels "" and "L" give
    // two variants, none and "L".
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
