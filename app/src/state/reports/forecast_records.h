#pragma once
// A branch's sales forecast and tomorrow's plan read once. Revenue, orders, quantities and
// shares are the decimal texts the server sent (a JSON number by its shortest digits), none when
// missing or of another type; hours and counts are whole numbers or their digits; dates stay the
// yyyy-mm-dd texts the server wrote; unit codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct ForecastHour {
    std::optional<qint64> hour;
    std::optional<QString> orders;
    std::optional<QString> revenue;
    QString people; // a number by its digits, or a text as it came

    RECORD_FIELDS(ForecastHour)
    bool operator==(const ForecastHour&) const = default;
};

struct ForecastDay {
    QString date;
    std::optional<QString> revenue;
    std::optional<QString> orders;
    // None when no orders are expected.
    std::optional<qint64> peakHour;
    std::optional<qint64> peakPeople;
    std::optional<qint64> basisWeeks;
    std::optional<QString> holiday;
    QList<ForecastHour> hours;

    RECORD_FIELDS(ForecastDay)
    bool operator==(const ForecastDay&) const = default;
};

// A past day: its forecast as it stood the day before against what was sold.
struct ForecastAccuracyDay {
    QString date;
    std::optional<QString> forecastRevenue;
    std::optional<QString> actualRevenue;
    std::optional<QString> errorPct;

    RECORD_FIELDS(ForecastAccuracyDay)
    bool operator==(const ForecastAccuracyDay&) const = default;
};

struct SalesForecast {
    QList<ForecastDay> days;
    std::optional<QString> ordersPerPersonHour;
    std::optional<QString> accuracyPct;
    QList<ForecastAccuracyDay> accuracyDays; // oldest first

    RECORD_FIELDS(SalesForecast)
    bool operator==(const SalesForecast&) const = default;
};

// A semi-finished product to prepare or a good to order.
struct ForecastPlanLine {
    QString itemId;
    QString name;
    QString unit;
    std::optional<QString> need;
    std::optional<QString> onHand;
    std::optional<QString> suggested;
    std::optional<QString> supplierName;

    RECORD_FIELDS(ForecastPlanLine)
    bool operator==(const ForecastPlanLine&) const = default;
};

struct ForecastStaffDay {
    QString date;
    std::optional<qint64> peakHour;
    std::optional<QString> peakOrders;
    QString people; // a number by its digits, or a text as it came

    RECORD_FIELDS(ForecastStaffDay)
    bool operator==(const ForecastStaffDay&) const = default;
};

struct ForecastPlan {
    QString date;
    QString orderUntil;
    QList<ForecastPlanLine> prep;
    QList<ForecastPlanLine> order;
    QList<ForecastStaffDay> staff;

    RECORD_FIELDS(ForecastPlan)
    bool operator==(const ForecastPlan&) const = default;
};
