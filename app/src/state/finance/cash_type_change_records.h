#pragma once
// How often the accountant moved the operations of each cash operation type to another category
// (GET /cash-operation-types/category-changes). Read once; a member of another type reads as
// absent, a count that is no whole number as 0 and one past int at int's end.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A category the type's operations were moved to, and how often.
struct CashTypeCategoryCount {
    QString name;
    int count = 0;

    bool operator==(const CashTypeCategoryCount&) const = default;
    RECORD_FIELDS(CashTypeCategoryCount)
};

// The category most often chosen, offered as a type of its own.
struct CashTypeSuggestion {
    QString categoryId;
    QString categoryName;
    int count = 0;

    bool operator==(const CashTypeSuggestion&) const = default;
    RECORD_FIELDS(CashTypeSuggestion)
};

struct CashTypeChange {
    QString typeId;
    QString typeName;
    int changed = 0;
    int operations = 0;
    // Entries that are no map read as empty ones.
    QList<CashTypeCategoryCount> categories;
    // Present when the server sent a map.
    std::optional<CashTypeSuggestion> suggestion;

    RECORD_FIELDS(CashTypeChange)
    bool operator==(const CashTypeChange&) const = default;
};

// The whole answer: its "items" in the order they came.
struct CashTypeChangeList {
    QList<CashTypeChange> items;

    RECORD_FIELDS(CashTypeChangeList)
    bool operator==(const CashTypeChangeList&) const = default;
};
