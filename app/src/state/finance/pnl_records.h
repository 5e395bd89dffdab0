#pragma once
// The profit-and-loss answers read once: the statement, the figures per branch, the dish
// breakdown and the operations behind one line. Amounts and percentages are the decimal texts the
// server sent (a JSON number by its shortest digits), none for null, absent or another type;
// codes stay as they came.

#include "state/common/record_info.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct PnlLine {
    QString code;
    QString name;
    std::optional<QString> amount;
    bool subtotal = false;
    bool drillDown = false;
    QString formula;

    RECORD_FIELDS(PnlLine)
    bool operator==(const PnlLine&) const = default;
};

// A gap in the data the statement is made of.
struct PnlMissing {
    QString code;
    QString message;

    bool operator==(const PnlMissing&) const = default;
    RECORD_FIELDS(PnlMissing)
};

struct PnlKpi {
    std::optional<QString> foodCostPct;
    std::optional<QString> laborCostPct;
    std::optional<QString> grossMarginPct;
    std::optional<QString> operatingMarginPct;

    RECORD_FIELDS(PnlKpi)
    bool operator==(const PnlKpi&) const = default;
};

// GET /pnl.
struct PnlStatement {
    QList<PnlLine> lines;
    // A whole number; none for anything else.
    std::optional<qint64> orders;
    PnlKpi kpi;
    QList<PnlMissing> missing;
    std::optional<QString> unallocatedCompanyExpenses;

    RECORD_FIELDS(PnlStatement)
    bool operator==(const PnlStatement&) const = default;
};

// One branch of GET /pnl/branches.
struct PnlBranch {
    QString name;
    // Line code to amount; only the amounts that read.
    QHash<QString, QString> lines;
    std::optional<qint64> orders;
    std::optional<QString> foodCostPct;

    RECORD_FIELDS(PnlBranch)
    bool operator==(const PnlBranch&) const = default;
};

struct PnlBranchFigures {
    QList<PnlBranch> branches;

    RECORD_FIELDS(PnlBranchFigures)
    bool operator==(const PnlBranchFigures&) const = default;
};

// A row of GET /pnl/breakdown by product.
struct PnlDish {
    // The key in its text form (a number by its digits).
    QString key;
    QString label;
    std::optional<qint64> orders;
    std::optional<QString> netRevenue;
    std::optional<QString> cogs;
    std::optional<QString> grossMarginPct;

    RECORD_FIELDS(PnlDish)
    bool operator==(const PnlDish&) const = default;
};

struct PnlDishes {
    QList<PnlDish> rows;

    RECORD_FIELDS(PnlDishes)
    bool operator==(const PnlDishes&) const = default;
};

// An operation behind a statement line.
struct PnlOperation {
    // The id in its text form (a number by its digits).
    QString id;
    QString label;
    // The source kind code, as it came.
    QString type;
    // The date-time text as it came; none when it is no text.
    std::optional<QString> date;
    std::optional<QString> amount;

    RECORD_FIELDS(PnlOperation)
    bool operator==(const PnlOperation&) const = default;
};

// GET /pnl/drill-down.
struct PnlDrillAnswer {
    QList<PnlOperation> items;
    // None when absent or no whole number.
    std::optional<qint64> count;
    // Only an exact true.
    bool truncated = false;
    std::optional<QString> total;

    RECORD_FIELDS(PnlDrillAnswer)
    bool operator==(const PnlDrillAnswer&) const = default;
};
