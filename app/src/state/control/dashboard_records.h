#pragma once
// The control dashboard answer the board, the branch view and the KPI tiles show, and the revenue
// rows the board's chart and channels take. Read once; a member of another type reads as
// absent, codes stay as they came. Values are decimals in text form: a text as it came, or a
// number's shortest digits.

#include "state/common/record_info.h"
#include "state/control/control_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One KPI record.
struct DashboardKpi {
    QString code;
    QString name;
    QString unit;
    QString status;
    QString trend;
    QString period;
    std::optional<QString> value;
    std::optional<QString> previous;
    std::optional<QString> delta;
    std::optional<QString> deltaPct;
    std::optional<QString> note;
    // Texts only.
    std::optional<QString> description;
    std::optional<QString> formula;
    // Present when "drillDown" is an object: its path ("" when it gives none).
    std::optional<QString> drillPath;

    bool operator==(const DashboardKpi&) const = default;
    RECORD_FIELDS(DashboardKpi)
};

// The KPI of a code in a list; none when the list has none.
const DashboardKpi* kpiOfCode(const QList<DashboardKpi>& kpis, const QString& code);

struct DashboardPeriod {
    // Days as yyyy-mm-dd texts, "" when absent.
    QString from;
    QString to;
    QString comparison;
    std::optional<QString> previousFrom;
    std::optional<QString> previousTo;

    bool oneDay() const { return from == to; }
    bool operator==(const DashboardPeriod&) const = default;
    RECORD_FIELDS(DashboardPeriod)
};

struct DashboardChild {
    QString id;
    QString name;
    // "CITY", or anything else for a branch.
    QString level;
    // A number's whole part clamped to int; 0 for anything else.
    int openP1 = 0;
    QList<DashboardKpi> kpis;
    bool operator==(const DashboardChild&) const = default;
    RECORD_FIELDS(DashboardChild)
};

struct DashboardSegment {
    QString lifecycle;
    std::optional<QString> avgCheck;
    QString orders;
    bool operator==(const DashboardSegment&) const = default;
    RECORD_FIELDS(DashboardSegment)
};

// A campaign's or an audience's effect.
struct DashboardEffect {
    QString id;
    QString name;
    QString treatment;
    QString control;
    std::optional<QString> conversionUplift;
    // Only a true "final" counts.
    bool final = false;
    bool operator==(const DashboardEffect&) const = default;
    RECORD_FIELDS(DashboardEffect)
};

struct DashboardCustomers {
    QList<DashboardSegment> avgCheckBySegment;
    QList<DashboardEffect> campaigns;
    QList<DashboardEffect> audiences;
    bool operator==(const DashboardCustomers&) const = default;
    RECORD_FIELDS(DashboardCustomers)
};

struct ControlDashboard {
    QString scopeLevel;
    QString scopeName;
    DashboardPeriod period;
    QList<DashboardKpi> kpis;
    QList<DashboardChild> children;
    // The place's open problems, as the problems list reads its counts.
    ProblemCounts problems;
    // Present when the answer has "customers" at all.
    std::optional<DashboardCustomers> customers;

    bool operator==(const ControlDashboard&) const = default;
    RECORD_FIELDS(ControlDashboard)
};

// One row of a revenue breakdown (by hour, day or sales channel).
struct RevenueRow {
    QString key;
    QString label;
    std::optional<QString> netRevenue;
    QString orders;

    bool operator==(const RevenueRow&) const = default;
    RECORD_FIELDS(RevenueRow)
};

// One row of a KPI's drill-down: the id and value in their text form (a text or a number's
// digits), the rest texts only.
struct DrillItem {
    QString id;
    QString type;
    QString label;
    std::optional<QString> value;
    // "" when the row opens nothing.
    QString path;
    bool operator==(const DrillItem&) const = default;
    RECORD_FIELDS(DrillItem)
};

// One page of a KPI's drill-down.
struct DrillPage {
    std::optional<QString> from;
    std::optional<QString> to;
    QString formula;
    QList<DrillItem> rows;
    // None when absent, null, negative or no whole number.
    std::optional<qint64> nextOffset;

    // FormatException when the answer has no list of rows.
    bool operator==(const DrillPage&) const = default;
    RECORD_FIELDS(DrillPage)
};
