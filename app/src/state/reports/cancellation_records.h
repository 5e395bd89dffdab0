#pragma once
// The cancellations report read once: cancelled orders by reason, and one reason's orders.
// Amounts are the decimal texts the server sent (a JSON number by its shortest digits), none
// when null, missing or of another type; counts are whole numbers (0 for anything else); times
// stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct CancelReason {
    // Non-empty texts only.
    std::optional<QString> reasonId;
    std::optional<QString> reasonCode;
    QString name;
    std::optional<qint64> orders; // whole numbers only
    // True: the products were written off; false: they were not; none: a guest, an aggregator or
    // the closing of the day cancelled.
    std::optional<bool> writeOff;
    std::optional<QString> amount;

    RECORD_FIELDS(CancelReason)
    bool operator==(const CancelReason&) const = default;
};

struct CancelReport {
    // The count as the server sent it (a number by its digits).
    std::optional<QString> orders;
    std::optional<QString> amount;
    QList<CancelReason> rows;

    RECORD_FIELDS(CancelReport)
    bool operator==(const CancelReport&) const = default;
};

struct CancelledOrder {
    QString orderId;
    std::optional<QString> number; // a text, or a number by its digits
    QString restaurantName;
    std::optional<QString> total;
    QString cancelledAt;
    std::optional<QString> cancelledBy; // non-empty texts only
    QString reason;

    RECORD_FIELDS(CancelledOrder)
    bool operator==(const CancelledOrder&) const = default;
};
