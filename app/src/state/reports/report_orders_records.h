#pragma once
// What a report figure is made of, read once: a page of the orders behind it with the totals of
// the whole set, and the goods receipt lines behind a purchases figure. Amounts and quantities
// are the decimal texts the server sent (a JSON number by its shortest digits), none when null,
// missing or of another type; dates stay the texts the server wrote; codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct AnalyticsOrder {
    std::optional<QString> id; // a text, or a number by its digits
    std::optional<QString> orderNo;
    bool staffSale = false;
    QString channel; // the channel code as it came
    QString restaurantName;
    QString businessDate;
    std::optional<QString> cost;
    std::optional<QString> total;
    std::optional<QString> revenue;

    RECORD_FIELDS(AnalyticsOrder)
    bool operator==(const AnalyticsOrder&) const = default;
};

// One page of the orders; the count and the totals are those of the whole set.
struct AnalyticsOrdersPage {
    // Whole numbers only; 0 for anything else.
    qint64 count = 0;
    std::optional<QString> totalRevenue;
    std::optional<QString> totalCost;
    // "ITEMS": the revenue counts the figure's items only, not the whole order.
    QString revenueBasis;
    QList<AnalyticsOrder> items;

    bool itemsBasis() const { return revenueBasis == u"ITEMS"; }
    RECORD_FIELDS(AnalyticsOrdersPage)
    bool operator==(const AnalyticsOrdersPage&) const = default;
};

struct PurchaseLine {
    QString receiptId; // a text, or a number by its digits
    std::optional<QString> quantity;
    std::optional<QString> stockDocumentId;
    QString occurredAt;
    QString supplierName;
    QString itemName;
    QString unit;
    std::optional<QString> price;
    QString restaurantName;
    std::optional<QString> amount;

    RECORD_FIELDS(PurchaseLine)
    bool operator==(const PurchaseLine&) const = default;
};

// The lines of a purchase-lines answer, newest first.
QList<PurchaseLine> purchaseLinesOf(const QJsonObject& answer);
