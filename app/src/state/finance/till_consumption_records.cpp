#include "state/finance/till_consumption_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/finance/till_shift_records.h"

using namespace Qt::StringLiterals;

namespace {

int countOf(const QJsonValue& value) {
    return clampedInt(jsonInteger(value).value_or(0));
}

} // namespace

TillConsumptionRow TillConsumptionRow::fromJson(const QJsonObject& json) {
    return {.itemId = looseText(json, u"itemId"_s),
            .name = looseText(json, u"name"_s),
            .code = looseText(json, u"code"_s),
            .type = looseString(json, "type"_L1),
            .quantity = looseOptText(json, "quantity"_L1),
            .baseUnit = looseOptString(json, "baseUnit"_L1),
            .amount = looseOptText(json, "amount"_L1),
            .orders = looseOptText(json, "orders"_L1),
            .ordersCount = countOf(json.value("orders"_L1))};
}

TillConsumption TillConsumption::fromJson(const QJsonObject& json) {
    return {.rows = looseList(json, "rows"_L1, TillConsumptionRow::fromJson),
            .costVisible = looseTrue(json.value("costVisible"_L1)),
            .total = looseOptText(json, "total"_L1),
            .sessions = countOf(json.value("sessions"_L1)),
            .orders = countOf(json.value("orders"_L1))};
}

TillConsumptionLine TillConsumptionLine::fromJson(const QJsonObject& json) {
    return {.movementId = looseText(json, u"movementId"_s),
            .orderNo = looseOptText(json, "orderNo"_L1),
            .movementType = looseString(json, "movementType"_L1),
            .occurredAt = tillMoment(json.value("occurredAt"_L1)),
            .quantity = looseOptText(json, "quantity"_L1),
            .amount = looseOptText(json, "amount"_L1)};
}

TillConsumptionLines TillConsumptionLines::fromJson(const QJsonObject& json) {
    return {.lines = looseList(json, "lines"_L1, TillConsumptionLine::fromJson),
            .more = looseTrue(json.value("more"_L1))};
}
