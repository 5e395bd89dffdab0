#pragma once
// The pay rules' compensation rules (a position's rate, or an employee's personal one), read once
// from the server's answers. Amounts stay the server's decimal text; days stay "YYYY-MM-DD" texts,
// which order as the days do.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A delivery rate of one zone.
struct RateZone {
    QString zoneId;
    QString zoneName;
    std::optional<QString> rate;

    bool operator==(const RateZone&) const = default;
};

struct CompensationRule {
    QString id;
    QString positionId;
    // A rule of one branch, or of one employee; none for the network's rule of a position.
    std::optional<QString> restaurantId;
    QString restaurantName;
    std::optional<QString> employeeId;
    QString employeeName;
    QString comment;
    // "PER_SHIFT", "PER_HOUR", "FIXED", "NONE" or another, as it came.
    QString baseKind;
    std::optional<QString> baseRate;
    std::optional<QString> deliveryRate;
    std::optional<QString> overtimeRate;
    QList<RateZone> zoneRates;
    std::optional<QString> effectiveFrom;
    std::optional<QString> effectiveTo;

    // In force on the day (a "YYYY-MM-DD" text): begun, and not ended before it.
    bool inForce(const QString& day) const;
    bool operator==(const CompensationRule&) const = default;
    static CompensationRule fromJson(const QJsonObject& json);
};
