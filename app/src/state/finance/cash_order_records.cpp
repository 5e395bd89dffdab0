#include "state/finance/cash_order_records.h"

#include "state/common/loose_fields.h"

using namespace Qt::StringLiterals;

CashOrder CashOrder::fromJson(const QJsonObject& json) {
    const auto text = [&json](QLatin1StringView key) { return looseOptText(json.value(key)); };
    CashOrder order{.form = looseString(json, "form"_L1),
                    .number = text("number"_L1),
                    .organization = text("organization"_L1),
                    .taxId = text("taxId"_L1),
                    .restaurantName = text("restaurantName"_L1),
                    .day = looseOptString(json, "day"_L1),
                    .person = text("person"_L1),
                    .basis = text("basis"_L1),
                    .corresponding = text("corresponding"_L1),
                    .amount = text("amount"_L1),
                    .amountInWords = text("amountInWords"_L1),
                    .status = looseString(json, "status"_L1),
                    .approvedByName = text("approvedByName"_L1),
                    .cashierName = text("cashierName"_L1)};
    if (const QJsonValue change = json.value("categoryChange"_L1); change.isObject())
        order.categoryChange = CashCategoryChange{.beforeName = looseOptText(change.toObject().value("beforeName"_L1)),
                                                  .afterName = looseOptText(change.toObject().value("afterName"_L1))};
    return order;
}
