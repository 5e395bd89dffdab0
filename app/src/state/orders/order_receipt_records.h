#pragma once
// What an order's receipt reads beside the order itself: its unit economics (GET
// /orders/{id}/unit-economics) and its money movements (GET /orders/{id}/financial-transactions).
// Amounts are the texts the server sent (a JSON number by its shortest digits); none else.

#include "state/common/record_info.h"
#include "state/finance/money_transaction_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct OrderUnitEconomics {
    std::optional<QString> netRevenue;
    std::optional<QString> cogsFood;
    std::optional<QString> packaging;

    RECORD_FIELDS(OrderUnitEconomics)
    bool operator==(const OrderUnitEconomics&) const = default;
};

// The transactions of the answer's "items", in the server's order; entries that are no object
// left out.
QList<MoneyTransaction> orderTransactionsOf(const QJsonObject& json);
