#pragma once
// The budget's plan versions (GET /budget-versions) and its grid of plan against fact
// (GET /budget). Read once; a member of another type reads as none, codes stay as they came,
// amounts are the exact decimal text the server sent (a number by its shortest digits).

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct BudgetVersion {
    QString id;
    QString name;
    // "BASE", "OPTIMISTIC", "PESSIMISTIC" or another, as it came.
    QString scenario;
    // "DRAFT", "ACTIVE", "ARCHIVED" or another, as it came.
    QString status;

    bool draft() const { return status == QLatin1String("DRAFT"); }
    bool archived() const { return status == QLatin1String("ARCHIVED"); }
    RECORD_FIELDS(BudgetVersion)
    bool operator==(const BudgetVersion&) const = default;
};

// One month of a category, or its whole range.
struct BudgetCell {
    // yyyy-mm as the server wrote it.
    QString month;
    std::optional<QString> plan;
    std::optional<QString> fact;
    std::optional<QString> varianceAmount;
    std::optional<QString> variancePct;

    RECORD_FIELDS(BudgetCell)
    bool operator==(const BudgetCell&) const = default;
};

struct BudgetRow {
    QString code;
    QString name;
    // A text, or a number's digits.
    QString categoryId;
    QList<BudgetCell> months;
    BudgetCell total;

    RECORD_FIELDS(BudgetRow)
    bool operator==(const BudgetRow&) const = default;
};

struct BudgetGrid {
    // The version shown; none when "version" is no object with members.
    std::optional<BudgetVersion> version;
    QList<BudgetRow> rows;

    RECORD_FIELDS(BudgetGrid)
    bool operator==(const BudgetGrid&) const = default;
};
