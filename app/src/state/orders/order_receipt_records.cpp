#include "state/orders/order_receipt_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

OrderUnitEconomics OrderUnitEconomics::fromJson(const QJsonObject& json) {
    return {.netRevenue = looseOptText(json, u"netRevenue"_s),
            .cogsFood = looseOptText(json, u"cogsFood"_s),
            .packaging = looseOptText(json, u"packaging"_s)};
}

QList<MoneyTransaction> orderTransactionsOf(const QJsonObject& json) {
    return looseObjects(json.value("items"_L1), MoneyTransaction::fromJson);
}
