#pragma once
// The sales breakdown's answers read once: its rows (a dish, an add-on, a gift or a station) with
// the total, the filter lists' entries, and the single sales lines behind a row.

#include "state/common/record_info.h"
#include "state/common/lazy_records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// A row of the breakdown, or its total. Amounts are the decimal texts the server sent (a JSON
// number by its shortest digits); counts are whole numbers, none when unreadable.
struct SalesRow {
    QString kind;               // "rowKind": "DISH", "MODIFIER", "GIFT", or as it came
    std::optional<QString> key; // the dish's, add-on's or station's id; none for "no station"
    QString name;
    QString categoryName;
    QStringList stations;
    bool inactive = false;
    std::optional<qint64> quantity;
    std::optional<qint64> dishes;
    std::optional<qint64> refundCount;
    std::optional<qint64> cancelled;
    std::optional<QString> gross;
    std::optional<QString> discounts;
    std::optional<QString> refunds;
    std::optional<QString> noRevenue;
    std::optional<QString> net;
    std::optional<QString> averagePrice;
    std::optional<QString> averageGrossPrice;
    std::optional<QString> cost;
    std::optional<QString> grossProfit;
    std::optional<QString> markup;
    std::optional<QString> share;

    RECORD_FIELDS(SalesRow)
    bool operator==(const SalesRow&) const = default;
};

// An answer's rows, each read into its record when first asked for and kept: a long answer shows
// its first rows without reading every one. Copies share the reads.
class SalesRows : public JsonRows<SalesRow> {
public:
    using JsonRows::JsonRows;
    // What a row's table id needs, without reading all of it: as at(i).kind and at(i).key.
    QString kindOf(qsizetype i) const;
    std::optional<QString> keyOf(qsizetype i) const;
};

struct SalesAnswer {
    SalesRows rows;
    SalesRow total;
    // Delivery and revenue come together, when the answer has the delivery line at all.
    bool hasDelivery = false;
    std::optional<QString> delivery;
    std::optional<QString> revenue;

    RECORD_FIELDS(SalesAnswer)
    bool operator==(const SalesAnswer&) const = default;
};

// An entry of the station, category or dish filter list.
struct SalesFilterEntry {
    QString id;
    QString name;
    bool inactive = false; // a station switched off
    std::optional<QString> categoryId;

    RECORD_FIELDS(SalesFilterEntry)
    bool operator==(const SalesFilterEntry&) const = default;
};

// One sales line: a sale, a refund or a no-revenue line of an order.
struct SalesLine {
    QString kind;
    QString at; // the moment as the server wrote it
    QString orderId;
    std::optional<QString> orderNo;
    QString dishName;
    QString sizeLabel;
    std::optional<QString> quantity;
    std::optional<QString> price;
    std::optional<QString> discount;
    std::optional<QString> net;
    bool comboPart = false;
    QString restaurantName;
    QStringList payments;
    QString status;

    RECORD_FIELDS(SalesLine)
    bool operator==(const SalesLine&) const = default;
};

struct SalesLinePage {
    QList<SalesLine> items;
    qint64 count = 0; // of all the lines asked for, not only this page's
    std::optional<QString> total;

    bool operator==(const SalesLinePage&) const = default;
    RECORD_FIELDS(SalesLinePage)
};
