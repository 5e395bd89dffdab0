#pragma once
// Guest ratings and the invitations to review on the map services, as the screens take them.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A score as the server wrote it ("4.5"); none when the server sent none.
using RatingScore = std::optional<QString>;

struct RatingAverage {
    QString name;
    QString average;
    qint64 count = 0;
    bool operator==(const RatingAverage&) const = default;
    RECORD_FIELDS(RatingAverage)
};

struct RatingItem {
    QString id;
    QString orderId;
    qint64 orderNumber = 0;
    RatingScore food;
    RatingScore courier;
    QString courierName; // empty: none
    RatingScore operatorScore;
    QString operatorName; // empty: none
    bool low = false;
    std::optional<QString> comment;
    QString restaurantName;
    QString createdAt;
    bool operator==(const RatingItem&) const = default;
    RECORD_FIELDS(RatingItem)
};

struct Ratings {
    RatingScore food;
    RatingScore courier;
    RatingScore operatorScore;
    qint64 low = 0;
    qint64 count = 0;
    QList<RatingAverage> restaurants;
    QList<RatingAverage> couriers;
    QList<RatingAverage> operators;
    QString scope;
    QList<RatingItem> items;

    bool operator==(const Ratings&) const = default;
    RECORD_FIELDS(Ratings)
};

// One cell of the delivery heat map: its point and how many orders went there.
struct HeatmapCell {
    double lat = 0;
    double lng = 0;
    qint64 count = 0;
    bool operator==(const HeatmapCell&) const = default;
    RECORD_FIELDS(HeatmapCell)
};

struct Heatmap {
    QList<HeatmapCell> cells;
    qint64 total = 0;

    // Cells without a point are left out; they could not be placed.
    bool operator==(const Heatmap&) const = default;
    RECORD_FIELDS(Heatmap)
};

// An order delivered into a heat map cell.
struct HeatmapOrder {
    QString orderId;
    qint64 orderNumber = 0;
    std::optional<QString> total; // money as the server wrote it
    QString restaurantName;
    std::optional<QString> createdAt;
    std::optional<double> lateMinutes;
    RatingScore food;

    bool operator==(const HeatmapOrder&) const = default;
    RECORD_FIELDS(HeatmapOrder)
};

struct ReviewInviteBranch {
    QString restaurantId;
    QString name;
    QString cityName;
    std::optional<QString> gisUrl;
    std::optional<QString> googleUrl;
    bool operator==(const ReviewInviteBranch&) const = default;
    RECORD_FIELDS(ReviewInviteBranch)
};

struct ReviewInviteSettings {
    int minFood = 5;
    std::optional<QString> gisUrl;
    std::optional<QString> googleUrl;
    QList<ReviewInviteBranch> branches;

    bool operator==(const ReviewInviteSettings&) const = default;
    RECORD_FIELDS(ReviewInviteSettings)
};
