#pragma once
// The cashiers report read once: per employee the orders, revenue, average check and discounts,
// and the till shifts behind them. Amounts are the decimal texts the server sent (a JSON number
// by its shortest digits), none when null, missing or of another type; counts are whole numbers
// (0 for anything else); times stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct CashierShift {
    // None groups the orders taken outside any till shift.
    std::optional<QString> shiftId;
    std::optional<QString> startedAt;
    std::optional<QString> endedAt; // none while the shift is open
    qint64 orders = 0;
    std::optional<QString> revenue;
    std::optional<QString> avgCheck;

    // The shift as the orders filter names it: its id, or "none".
    QString key() const { return shiftId.value_or(QStringLiteral("none")); }
    RECORD_FIELDS(CashierShift)
    bool operator==(const CashierShift&) const = default;
};

struct CashierLine {
    QString userId;
    QString name;
    qint64 orders = 0;
    std::optional<QString> revenue;
    std::optional<QString> avgCheck;
    std::optional<QString> discounts;
    QList<CashierShift> shifts;

    RECORD_FIELDS(CashierLine)
    bool operator==(const CashierLine&) const = default;
};

struct CashiersAnswer {
    std::optional<QString> avgCheckTarget;
    QList<CashierLine> rows;

    RECORD_FIELDS(CashiersAnswer)
    bool operator==(const CashiersAnswer&) const = default;
};
