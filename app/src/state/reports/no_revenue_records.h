#pragma once
// What was given away without revenue, read once: the totals, the groups by payment type,
// employee, dish and day, and the orders behind them. Amounts and quantities are the decimal
// texts the server sent (a JSON number by its shortest digits), none when null, missing or of
// another type; counts are whole numbers (0 for anything else); dates stay the texts the server
// wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct NoRevenueGroup {
    QString key;
    QString name; // a day's date text in the day grouping
    qint64 orders = 0;
    std::optional<QString> quantity;
    std::optional<QString> price;
    std::optional<QString> cost;
    QStringList orderIds; // texts only

    RECORD_FIELDS(NoRevenueGroup)
    bool operator==(const NoRevenueGroup&) const = default;
};

struct NoRevenueOrder {
    QString orderId;
    QString date;
    QString paymentTypeName;
    QString userName;
    QString reason;
    std::optional<QString> orderNo; // a text, or a number by its digits
    std::optional<QString> cost;

    RECORD_FIELDS(NoRevenueOrder)
    bool operator==(const NoRevenueOrder&) const = default;
};

struct NoRevenueAnswer {
    std::optional<QString> cost;
    qint64 orders = 0;
    std::optional<QString> price;
    QList<NoRevenueGroup> byType;
    QList<NoRevenueGroup> byEmployee;
    QList<NoRevenueGroup> byProduct;
    QList<NoRevenueGroup> byDay;
    QList<NoRevenueOrder> items;

    // The groups of "byType", "byEmployee", "byProduct" or "byDay"; none for another name.
    const QList<NoRevenueGroup>& groups(const QString& grouping) const;
    RECORD_FIELDS(NoRevenueAnswer)
    bool operator==(const NoRevenueAnswer&) const = default;
};
