#include "state/reports/no_revenue_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

NoRevenueGroup NoRevenueGroup::fromJson(const QJsonObject& json) {
    return {.key = looseString(json, "key"_L1),
            .name = looseString(json, "name"_L1),
            .orders = looseWhole(json.value("orders"_L1)).value_or(0),
            .quantity = looseOptText(json, u"quantity"_s),
            .price = looseOptText(json, u"price"_s),
            .cost = looseOptText(json, u"cost"_s),
            .orderIds = looseTexts(json.value("orderIds"_L1))};
}

NoRevenueOrder NoRevenueOrder::fromJson(const QJsonObject& json) {
    return {.orderId = looseString(json, "orderId"_L1),
            .date = looseString(json, "date"_L1),
            .paymentTypeName = looseString(json, "paymentTypeName"_L1),
            .userName = looseString(json, "userName"_L1),
            .reason = looseString(json, "reason"_L1),
            .orderNo = looseOptText(json, u"orderNo"_s),
            .cost = looseOptText(json, u"cost"_s)};
}

const QList<NoRevenueGroup>& NoRevenueAnswer::groups(const QString& grouping) const {
    static const QList<NoRevenueGroup> none;
    return grouping == u"byType"       ? byType
           : grouping == u"byEmployee" ? byEmployee
           : grouping == u"byProduct"  ? byProduct
           : grouping == u"byDay"      ? byDay
                                       : none;
}

NoRevenueAnswer NoRevenueAnswer::fromJson(const QJsonObject& json) {
    const auto groupsOf = [&json](QLatin1StringView key) {
        return looseObjects(json.value(key), NoRevenueGroup::fromJson);
    };
    return {.cost = looseOptText(json, u"cost"_s),
            .orders = looseWhole(json.value("orders"_L1)).value_or(0),
            .price = looseOptText(json, u"price"_s),
            .byType = groupsOf("byType"_L1),
            .byEmployee = groupsOf("byEmployee"_L1),
            .byProduct = groupsOf("byProduct"_L1),
            .byDay = groupsOf("byDay"_L1),
            .items = looseObjects(json.value("items"_L1), NoRevenueOrder::fromJson)};
}
