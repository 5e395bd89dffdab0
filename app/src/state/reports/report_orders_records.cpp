/*
 * Reads order pages and purchase lines from the server's JSON by tables: each entry pairs a member
 * with the kind that reads it, and the kind decides what a missing or mistyped value becomes.
 */
#include "state/reports/report_orders_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(AnalyticsOrder, FIELD(id, LooseOptText), FIELD(orderNo, LooseOptText), FIELD(staffSale, LooseTrue),
             FIELD(channel, LooseString), FIELD(restaurantName, LooseString), FIELD(businessDate, LooseString),
             FIELD(cost, LooseOptText), FIELD(total, LooseOptText), FIELD(revenue, LooseOptText))

RECORD_TABLE(AnalyticsOrdersPage, FIELD(count, OrEmpty<LooseSafeWhole>), FIELD(totalRevenue, LooseOptText),
             FIELD(totalCost, LooseOptText), FIELD(revenueBasis, LooseString),
             FIELD(items, LooseObjects<AnalyticsOrder>))

RECORD_TABLE(PurchaseLine, FIELD(receiptId, LooseText), FIELD(quantity, LooseOptText),
             FIELD(stockDocumentId, LooseOptText), FIELD(occurredAt, LooseString), FIELD(supplierName, LooseString),
             FIELD(itemName, LooseString), FIELD(unit, LooseString), FIELD(price, LooseOptText),
             FIELD(restaurantName, LooseString), FIELD(amount, LooseOptText))

QList<PurchaseLine> purchaseLinesOf(const QJsonObject& answer) {
    // No sorting happens here: newest first is the order in which the server sends "items", so
    // code that relies on it depends on the answer.
    return looseObjects(answer.value("items"_L1), PurchaseLine::fromJson);
}
