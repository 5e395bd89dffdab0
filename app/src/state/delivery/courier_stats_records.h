#pragma once
// The courier statistics read once: per courier (and the total) the delivered orders by zone,
// ride times, cash, undelivered orders, shifts and trips; and the items one figure is made of.
// Counts and amounts are the texts the server sent (a JSON number by its shortest digits); a
// member of another type reads as none.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct CourierZoneStats {
    // None for orders outside any zone (null), and for a zone id of another type.
    std::optional<QString> zoneId;
    QString name;
    std::optional<QString> orders;
    std::optional<QString> revenue;
    std::optional<QString> earnings;
    // How many orders had their delivery price set by hand; whole numbers only.
    std::optional<qint64> manualPrice;

    bool operator==(const CourierZoneStats&) const = default;
    RECORD_FIELDS(CourierZoneStats)
};

struct CourierReturnKind {
    QString kind; // as it came
    QString name;
    std::optional<QString> count;

    bool operator==(const CourierReturnKind&) const = default;
    RECORD_FIELDS(CourierReturnKind)
};

// One courier's figures, or the total's (no userId).
struct CourierStats {
    std::optional<QString> userId; // a text only
    QString name;
    std::optional<QString> deliveries;
    std::optional<QString> revenue;
    std::optional<QString> earnings;
    QList<CourierZoneStats> zones;
    std::optional<QString> avgRideMinutes; // a number only
    std::optional<QString> late;
    std::optional<QString> lateForGuest;
    std::optional<QString> cashStart;
    std::optional<QString> cashAccepted;
    std::optional<QString> cashHandedOver;
    std::optional<QString> cashEnd;
    std::optional<QString> notDelivered;
    QList<CourierReturnKind> returnsByKind;
    std::optional<QString> cancelledAfterAssign;
    std::optional<QString> shifts;
    std::optional<qint64> shiftMinutes;       // whole numbers only
    std::optional<QString> deliveriesPerHour; // a number only
    std::optional<QString> trips;
    std::optional<QString> tripOrders;

    RECORD_FIELDS(CourierStats)
    bool operator==(const CourierStats&) const = default;
};

// GET /delivery-stats/couriers.
struct CourierStatsReport {
    QList<CourierStats> couriers; // the server's order
    CourierStats total;
    // Only a JSON true shows the earnings.
    bool earningsVisible = false;

    RECORD_FIELDS(CourierStatsReport)
    // The couriers of an answer by user id and name, without reading their figures.
    static QList<std::pair<QString, QString>> courierNames(const QJsonObject& json);
    bool operator==(const CourierStatsReport&) const = default;
};

// A delivery price set by hand.
struct CourierManualFee {
    std::optional<QString> amount;
    QString reason;

    bool operator==(const CourierManualFee&) const = default;
    RECORD_FIELDS(CourierManualFee)
};

// One element of GET /delivery-stats/couriers/items: a shift, the cash at the start, a cash
// operation or an order, by its kind.
struct CourierStatsItem {
    QString kind; // as it came
    QString id;
    QString date; // the day as the server wrote it
    std::optional<QDateTime> at;
    std::optional<QDateTime> until;
    std::optional<qint64> minutes;
    std::optional<QString> amount;
    // A number, or a text of digits; none for anything else.
    std::optional<qint64> orderNo;
    std::optional<QString> orderId;
    std::optional<QString> restaurantName;
    std::optional<QString> reason;
    std::optional<QString> zoneName;
    std::optional<CourierManualFee> deliveryFeeManual; // present when it is an object
    std::optional<QString> rideMinutes;
    std::optional<QString> earnings;
    std::optional<QString> courierName;

    RECORD_FIELDS(CourierStatsItem)
    bool operator==(const CourierStatsItem&) const = default;
};
