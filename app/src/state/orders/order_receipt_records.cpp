/*
 * Reads the two answers beside the order: unit economics through a field table, money movements by
 * building one transaction per object in "items".
 */
#include "state/orders/order_receipt_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(OrderUnitEconomics, FIELD(netRevenue, LooseOptText), FIELD(cogsFood, LooseOptText),
             FIELD(packaging, LooseOptText))

QList<MoneyTransaction> orderTransactionsOf(const QJsonObject& json) {
    return looseObjects(json.value("items"_L1), MoneyTransaction::fromJson);
}
