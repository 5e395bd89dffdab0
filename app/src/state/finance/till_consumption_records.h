#pragma once
// What the orders of chosen till shifts consumed (GET /till-sessions/consumption) and the write-off
// lines of one item (GET /till-sessions/consumption/lines). Read once; a member of another type
// reads as none, quantities and amounts keep the server's digits, codes stay as they came, times
// are instants as the till shift record reads them.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One item's consumption.
struct TillConsumptionRow {
    QString itemId;
    QString name;
    QString code;
    // The item's type code, as it came.
    QString type;
    std::optional<QString> quantity;
    // The base unit's code; none when no text.
    std::optional<QString> baseUnit;
    std::optional<QString> amount;
    // The orders as the server wrote them, and their count (0 when no whole number, within int).
    std::optional<QString> orders;
    int ordersCount = 0;

    RECORD_FIELDS(TillConsumptionRow)
    bool operator==(const TillConsumptionRow&) const = default;
};

struct TillConsumption {
    QList<TillConsumptionRow> rows;
    // Only a JSON true shows the cost.
    bool costVisible = false;
    std::optional<QString> total;
    // 0 when no whole number, within int.
    int sessions = 0;
    int orders = 0;

    RECORD_FIELDS(TillConsumption)
    bool operator==(const TillConsumption&) const = default;
};

// A write-off of the item for one order.
struct TillConsumptionLine {
    QString movementId;
    std::optional<QString> orderNo;
    // The movement's type code, as it came.
    QString movementType;
    std::optional<QDateTime> occurredAt;
    std::optional<QString> quantity;
    std::optional<QString> amount;

    RECORD_FIELDS(TillConsumptionLine)
    bool operator==(const TillConsumptionLine&) const = default;
};

struct TillConsumptionLines {
    QList<TillConsumptionLine> lines;
    // Only a JSON true: the server left lines out.
    bool more = false;

    RECORD_FIELDS(TillConsumptionLines)
    bool operator==(const TillConsumptionLines&) const = default;
};
