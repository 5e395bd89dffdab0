#include "state/reports/report_orders_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

AnalyticsOrder AnalyticsOrder::fromJson(const QJsonObject& json) {
    return {.id = looseOptText(json, u"id"_s),
            .orderNo = looseOptText(json, u"orderNo"_s),
            .staffSale = json.value("staffSale"_L1).toBool(),
            .channel = looseString(json, "channel"_L1),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .businessDate = looseString(json, "businessDate"_L1),
            .cost = looseOptText(json, u"cost"_s),
            .total = looseOptText(json, u"total"_s),
            .revenue = looseOptText(json, u"revenue"_s)};
}

AnalyticsOrdersPage AnalyticsOrdersPage::fromJson(const QJsonObject& json) {
    return {.count = looseWhole(json.value("count"_L1)).value_or(0),
            .totalRevenue = looseOptText(json, u"totalRevenue"_s),
            .totalCost = looseOptText(json, u"totalCost"_s),
            .revenueBasis = looseString(json, "revenueBasis"_L1),
            .items = looseObjects(json.value("items"_L1), AnalyticsOrder::fromJson)};
}

PurchaseLine PurchaseLine::fromJson(const QJsonObject& json) {
    return {.receiptId = looseText(json, u"receiptId"_s),
            .quantity = looseOptText(json, u"quantity"_s),
            .stockDocumentId = looseOptText(json, u"stockDocumentId"_s),
            .occurredAt = looseString(json, "occurredAt"_L1),
            .supplierName = looseString(json, "supplierName"_L1),
            .itemName = looseString(json, "itemName"_L1),
            .unit = looseString(json, "unit"_L1),
            .price = looseOptText(json, u"price"_s),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .amount = looseOptText(json, u"amount"_s)};
}

QList<PurchaseLine> purchaseLinesOf(const QJsonObject& answer) {
    return looseObjects(answer.value("items"_L1), PurchaseLine::fromJson);
}
