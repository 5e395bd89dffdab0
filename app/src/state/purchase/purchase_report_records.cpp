#include "state/purchase/purchase_report_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_count.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

PurchasePriceRow PurchasePriceRow::fromJson(const QJsonObject& json) {
    PurchasePriceRow row{.supplierProductId = looseText(json, u"supplierProductId"_s),
                         .itemName = looseText(json, u"itemName"_s),
                         .supplierName = looseText(json, u"supplierName"_s),
                         .unit = looseText(json, u"unit"_s),
                         .startPrice = looseOptText(json, u"startPrice"_s),
                         .lastPrice = looseOptText(json, u"lastPrice"_s),
                         .changePct = looseOptText(json, u"changePct"_s),
                         .grown = json.value("grown"_L1).toBool(),
                         .decrease = looseOptText(json, u"decrease"_s),
                         .loss = looseOptText(json, u"loss"_s),
                         .quantity = looseOptText(json, u"quantity"_s),
                         .amount = looseOptText(json, u"amount"_s),
                         .switchSupplier = json.value("switchSupplier"_L1).toBool()};
    if (const QJsonValue cheaper = json.value("cheaper"_L1); cheaper.isObject()) {
        const QJsonObject c = cheaper.toObject();
        row.cheaper = PurchaseCheaper{.supplierName = looseText(c, u"supplierName"_s),
                                      .price = looseOptText(c, u"price"_s),
                                      .saving = looseOptText(c, u"saving"_s)};
    }
    return row;
}

PurchasePricesAnswer PurchasePricesAnswer::fromJson(const QJsonObject& json) {
    const QJsonArray rows = json.value("rows"_L1).toArray();
    qsizetype grown = 0;
    qsizetype switches = 0;
    // The tiles count every row; only these two members are read ahead of the rows.
    for (const QJsonValue& row : rows) {
        const QJsonObject r = row.toObject();
        grown += r.value("grown"_L1).toBool() ? 1 : 0;
        switches += r.value("switchSupplier"_L1).toBool() ? 1 : 0;
    }
    return {.hasRows = json.value("rows"_L1).isArray(),
            .rows = PurchaseRows<PurchasePriceRow>(rows),
            .grownCount = grown,
            .switchCount = switches,
            .priceIncreasePct = looseOptText(json, u"priceIncreasePct"_s),
            .totalLoss = looseOptText(json, u"totalLoss"_s),
            .totalDecrease = looseOptText(json, u"totalDecrease"_s)};
}

PurchaseGroup PurchaseGroup::fromJson(const QJsonObject& json) {
    return {.key = looseText(json, u"key"_s),
            .label = looseText(json, u"label"_s),
            .receipts = reportCount(json.value("receipts"_L1)),
            .quantity = looseOptText(json, u"quantity"_s),
            .unit = looseText(json, u"unit"_s),
            .amount = looseOptText(json, u"amount"_s),
            .discrepancies = reportCount(json.value("discrepancies"_L1)),
            .discrepancyAmount = looseOptText(json, u"discrepancyAmount"_s)};
}

PurchaseDiscrepancy PurchaseDiscrepancy::fromJson(const QJsonObject& json) {
    return {.id = looseText(json, u"id"_s),
            .itemName = looseText(json, u"itemName"_s),
            .supplierName = looseText(json, u"supplierName"_s),
            .restaurantName = looseText(json, u"restaurantName"_s),
            .createdAt = looseText(json, u"createdAt"_s),
            .kindName = looseText(json, u"kindName"_s),
            .expected = looseOptText(json, u"expected"_s),
            .actual = looseOptText(json, u"actual"_s),
            .amount = looseOptText(json, u"amount"_s),
            .status = looseString(json, "status"_L1),
            .stockDocumentId = looseOptText(json, u"stockDocumentId"_s)};
}

PurchasesAnswer PurchasesAnswer::fromJson(const QJsonObject& json) {
    return {.totalAmount = looseOptText(json, u"totalAmount"_s),
            .receipts = reportCount(json.value("receipts"_L1)),
            .rows = PurchaseRows<PurchaseGroup>(json.value("rows"_L1).toArray()),
            .hasDiscrepancies = json.value("discrepancies"_L1).isArray(),
            .discrepancies = looseObjects(json.value("discrepancies"_L1), PurchaseDiscrepancy::fromJson)};
}
