#pragma once
// The sales report's answers read once: the place's total from the profit and loss, its branches,
// a branch's days and a day's orders with the further orders asked for later. Amounts are the
// decimal texts the server sent (a JSON number by its shortest digits), none when missing or of
// another type; order counts stay as sent.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The figures of one row of the tree.
struct SalesFigures {
    std::optional<QString> orders; // as sent: a text, or a number by its digits
    std::optional<QString> gross;
    std::optional<QString> discounts;
    std::optional<QString> net;

    // The order count: the whole number the count reads as, else 0.
    qint64 count() const;
    // "GROSS_REVENUE", "DISCOUNTS" and "NET_REVENUE" of "lines": a list of code and amount (a later
    // code wins) or an object from code to amount; anything else gives none.
    static SalesFigures ofLines(const QJsonValue& lines);
    bool operator==(const SalesFigures&) const = default;
};

// GET /pnl: the whole place.
struct SalesTotal {
    SalesFigures figures;

    static SalesTotal fromJson(const QJsonObject& json);
    bool operator==(const SalesTotal&) const = default;
};

// A branch of GET /pnl/branches.
struct SalesBranchRow {
    QString restaurantId;
    std::optional<QString> name;
    SalesFigures figures;

    static SalesBranchRow fromJson(const QJsonObject& json);
    // The answer's "branches"; none when absent.
    static QList<SalesBranchRow> listOf(const QJsonObject& answer);
    bool operator==(const SalesBranchRow&) const = default;
};

// A day of GET /pnl/breakdown by day.
struct SalesDayRow {
    QString key; // yyyy-MM-dd as sent
    SalesFigures figures;

    static SalesDayRow fromJson(const QJsonObject& json);
    // The answer's "rows", newest first (the server sends them oldest first).
    static QList<SalesDayRow> newestFirst(const QJsonObject& answer);
    bool operator==(const SalesDayRow&) const = default;
};

// An order of a day: one order, its gross and net from its details, else its amount.
struct SalesOrderItem {
    QString id; // a text, or a number by its digits
    QString label;
    std::optional<QString> channel;
    SalesFigures figures;

    bool operator==(const SalesOrderItem&) const = default;
};

// GET /pnl/drill-down of a day's net revenue, with the further orders read later.
struct SalesDayOrders {
    QList<SalesOrderItem> items; // the "ORDER" items only, in the server's order
    qsizetype offset = 0;        // every item received, orders or not: where further orders start
    bool truncated = false;      // only an exact true

    static SalesDayOrders fromJson(const QJsonObject& json);
    // The further orders of GET /control/kpis/NET_REVENUE/drill-down: their "ORDER" rows after
    // these, labels cut to what follows their first " · "; truncated as that answer says.
    void addMore(const QJsonValue& more);
    bool operator==(const SalesDayOrders&) const = default;
};
