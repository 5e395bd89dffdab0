#pragma once
// A warehouse as GET /warehouses lists it, read once. A member of another type reads as none;
// the kind stays as it came.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct Warehouse {
    // Text, or a whole number's digits.
    QString id;
    QString name;
    // "BRANCH" for a branch's own warehouse, or as it came.
    QString kind;
    std::optional<QString> restaurantId;
    // Only a JSON true.
    bool active = false;
    // The map as it came, for the pages that still take maps.
    QJsonObject json;

    RECORD_FIELDS(Warehouse)
    bool operator==(const Warehouse&) const = default;
};
