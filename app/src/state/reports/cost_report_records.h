#pragma once
// The food cost report read once: the period's figures against the target band, the causes of
// the change (product prices and recipe norms), the days, categories and menu items. Amounts,
// shares and quantities are the decimal texts the server sent (a JSON number by its shortest
// digits), none when missing or of another type; dates stay the texts the server wrote.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The share of cost in revenue, the cost of goods sold and the revenue of one period.
struct CostFigures {
    std::optional<QString> foodCostPct;
    std::optional<QString> cost;
    std::optional<QString> revenue;

    RECORD_FIELDS(CostFigures)
    bool operator==(const CostFigures&) const = default;
};

struct CostProductCause {
    QString itemId;
    QString name;
    std::optional<QString> price;
    // None for a product new in the period.
    std::optional<QString> previousPrice;
    QString unit; // the unit code as it came
    std::optional<QString> changePct;
    std::optional<QString> quantity;
    std::optional<QString> effect;

    RECORD_FIELDS(CostProductCause)
    bool operator==(const CostProductCause&) const = default;
};

// A recipe version in force before or now.
struct CostRecipeVersion {
    QString id;
    // None for a number that is no whole one within int.
    std::optional<int> versionNo;
    std::optional<QString> approvedAt; // the date-time text as it came
    std::optional<QString> changeReason;

    RECORD_FIELDS(CostRecipeVersion)
    bool operator==(const CostRecipeVersion&) const = default;
};

struct CostRecipeCause {
    QString variantId;
    QString name;
    QString size;
    std::optional<QString> quantity;
    std::optional<QString> effect;
    // None when null, missing or an object without members.
    std::optional<CostRecipeVersion> fromVersion;
    std::optional<CostRecipeVersion> toVersion;

    // Both versions are there and differ: the cause is a move to another version.
    bool versionMoved() const { return fromVersion && toVersion && fromVersion->id != toVersion->id; }
    RECORD_FIELDS(CostRecipeCause)
    bool operator==(const CostRecipeCause&) const = default;
};

struct CostDay {
    QString date; // the ISO date as it came
    std::optional<QString> foodCostPct;
    std::optional<QString> orders;
    std::optional<QString> revenue;
    std::optional<QString> cost;

    RECORD_FIELDS(CostDay)
    bool operator==(const CostDay&) const = default;
};

struct CostCategory {
    QString categoryId;
    QString name;
    std::optional<QString> revenue;
    std::optional<QString> cost;
    std::optional<QString> foodCostPct;

    RECORD_FIELDS(CostCategory)
    bool operator==(const CostCategory&) const = default;
};

struct CostItem {
    QString variantId;
    QString name;
    QString size; // "" when the dish has one size
    std::optional<QString> quantity;
    std::optional<QString> unitCost;
    // None for an item new in the period.
    std::optional<QString> previousUnitCost;
    std::optional<QString> cost;
    std::optional<QString> foodCostPct;

    RECORD_FIELDS(CostItem)
    bool operator==(const CostItem&) const = default;
};

struct CostReportAnswer {
    CostFigures total;
    CostFigures previous;
    QString targetMinPct;
    QString targetMaxPct;
    // Absent counts as "0".
    QString staffSaleCost;
    std::optional<QString> change; // causes.change
    QList<CostProductCause> products;
    QList<CostRecipeCause> recipes;
    QList<CostDay> days;
    QList<CostCategory> categories;
    QList<CostItem> items;

    RECORD_FIELDS(CostReportAnswer)
    bool operator==(const CostReportAnswer&) const = default;
};
