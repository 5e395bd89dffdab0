#pragma once
// The server's comparison of two recipe versions: the cost per portion before and after and the
// compared lines. Read once; a member of another type reads as none, codes stay as they came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct RecipeCompareLine {
    QString itemId;
    QString itemName;
    // "ADDED", "REMOVED", "SAME" or another code (quantities changed) as it came.
    QString change;
    // Decimal texts in the item's base unit, "" for none.
    QString grossBefore;
    QString grossAfter;
    QString netBefore;
    QString netAfter;

    RECORD_FIELDS(RecipeCompareLine)
    bool operator==(const RecipeCompareLine&) const = default;
};

struct RecipeComparison {
    // Decimal texts: the other version's cost, the open one's, and the change in percent.
    std::optional<QString> costBefore;
    std::optional<QString> costAfter;
    std::optional<QString> costDeltaPct;
    QList<RecipeCompareLine> lines;

    RECORD_FIELDS(RecipeComparison)
    bool operator==(const RecipeComparison&) const = default;
};
