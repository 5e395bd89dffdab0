#include "state/stock/stock_negatives_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

namespace {

int countOf(const QJsonValue& value) {
    return clampedInt(jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
}

} // namespace

NegativeMovement NegativeMovement::fromJson(const QJsonObject& json) {
    return {.movementId = looseKey(json.value("movementId"_L1)).value_or(QString()),
            .documentId = looseKey(json.value("documentId"_L1)).value_or(QString()),
            .documentType = looseString(json, "documentType"_L1),
            .movementType = looseString(json, "movementType"_L1),
            .occurredAt = looseInstant(json.value("occurredAt"_L1)),
            .quantity = looseOptText(json.value("quantity"_L1)),
            .offline = looseTrue(json.value("offline"_L1))};
}

NegativeItem NegativeItem::fromJson(const QJsonObject& json) {
    return {.itemId = looseKey(json.value("itemId"_L1)).value_or(QString()),
            .itemName = looseString(json, "itemName"_L1),
            .baseUnit = looseString(json, "baseUnit"_L1),
            .cases = countOf(json.value("cases"_L1)),
            .lastAt = looseInstant(json.value("lastAt"_L1)),
            .movements = looseList(json, "movements"_L1, NegativeMovement::fromJson)};
}

StockNegatives StockNegatives::fromJson(const QJsonObject& json) {
    return {.items = looseList(json, "items"_L1, NegativeItem::fromJson),
            .total = countOf(json.value("total"_L1)),
            .truncated = looseTrue(json.value("truncated"_L1))};
}
