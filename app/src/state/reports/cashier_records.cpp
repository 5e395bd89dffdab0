#include "state/reports/cashier_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

CashierShift CashierShift::fromJson(const QJsonObject& json) {
    return {.shiftId = looseOptString(json, "shiftId"_L1),
            .startedAt = looseOptString(json, "startedAt"_L1),
            .endedAt = looseOptString(json, "endedAt"_L1),
            .orders = looseWhole(json.value("orders"_L1)).value_or(0),
            .revenue = looseOptText(json, u"revenue"_s),
            .avgCheck = looseOptText(json, u"avgCheck"_s)};
}

CashierLine CashierLine::fromJson(const QJsonObject& json) {
    return {.userId = looseString(json, "userId"_L1),
            .name = looseString(json, "name"_L1),
            .orders = looseWhole(json.value("orders"_L1)).value_or(0),
            .revenue = looseOptText(json, u"revenue"_s),
            .avgCheck = looseOptText(json, u"avgCheck"_s),
            .discounts = looseOptText(json, u"discounts"_s),
            .shifts = looseObjects(json.value("shifts"_L1), CashierShift::fromJson)};
}

CashiersAnswer CashiersAnswer::fromJson(const QJsonObject& json) {
    return {.avgCheckTarget = looseOptText(json, u"avgCheckTarget"_s),
            .rows = looseObjects(json.value("rows"_L1), CashierLine::fromJson)};
}
