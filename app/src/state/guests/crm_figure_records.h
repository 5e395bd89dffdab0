#pragma once
// The guest figures the server computes: churn of one month with the network's two churn rules,
// and the CRM dashboard. Counts and amounts stay the server's digits (decimal texts); dates stay
// the server's texts, which the guest screens show as their day.

#include "state/common/record_info.h"

#include "state/common/model_reader.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A guest who left in the month.
struct LostGuest {
    QString customerId;
    std::optional<QString> name;
    QString phone;
    QString lastOrderAt;
    qint64 orders = 0;
    std::optional<QString> revenue;
    qint64 daysWithout = 0;
    std::optional<QString> contactedAt;

    bool operator==(const LostGuest&) const = default;
    RECORD_FIELDS(LostGuest)
};

// The answer of "/crm/churn" for one month.
struct ChurnFigures {
    QString lost;
    QString share; // percent, the server's digits ("12.5")
    qint64 base = 0;
    QString lostNow;
    qint64 churnDays = 0;
    struct WinBack {
        bool enabled = false;
        qint64 everyDays = 0;
        qint64 sentLast30Days = 0;
        bool operator==(const WinBack&) const = default;
        RECORD_FIELDS(WinBack)
    } winBack;
    QList<LostGuest> items;

    bool operator==(const ChurnFigures&) const = default;
    RECORD_FIELDS(ChurnFigures)
};

// A rate of the dashboard: its percent when the server could count one, and what it counts.
struct CrmRate {
    std::optional<QString> percent;
    QString numerator;
    QString denominator;
    QString methodology;

    bool operator==(const CrmRate&) const = default;
    RECORD_FIELDS(CrmRate)
};

// The answer of "/crm/dashboard".
struct CrmDashboard {
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> metricsAsOf;
    QString customers;
    struct Segment {
        QString code;
        QString customers;
        bool operator==(const Segment&) const = default;
        RECORD_FIELDS(Segment)
    };
    QList<Segment> segments;
    CrmRate repeatRate;
    CrmRate reactivationRate;
    CrmRate ownChannelShare;
    std::optional<QString> avgIntervalDays;
    struct Value {
        QString horizonDays;
        std::optional<QString> revenuePerCustomer;
        std::optional<QString> marginPerCustomer;
        QString customers;
        QString methodology;
        bool operator==(const Value&) const = default;
        RECORD_FIELDS(Value)
    } ltv;
    struct AvgCheck {
        QString lifecycle;
        std::optional<QString> avgCheck;
        QString orders;
        bool operator==(const AvgCheck&) const = default;
        RECORD_FIELDS(AvgCheck)
    };
    QList<AvgCheck> avgCheckBySegment;
    struct Cohort {
        QString month;
        QString customers;
        QList<QString> retention; // percents, month 0 first
        bool operator==(const Cohort&) const = default;
        RECORD_FIELDS(Cohort)
    };
    QList<Cohort> cohorts;

    bool operator==(const CrmDashboard&) const = default;
    RECORD_FIELDS(CrmDashboard)
};
