#pragma once
// A person's role assignments and rights turned off, read once from the server's answers; the
// role given to a person, written for the server. A member of another type reads as absent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The role an assignment names.
struct AssignedRole {
    QString id{};
    QString code{};
    QString name{};

    bool operator==(const AssignedRole&) const = default;
    RECORD_FIELDS(AssignedRole)
};

struct RoleAssignment {
    QString id{};
    // Empty when missing.
    AssignedRole role{};
    // "NETWORK", "CITY", "RESTAURANT" or another, as it came.
    QString scopeType{};
    QString restaurantId{};
    QString cityId{};
    // "revokedAt" is set (anything but null).
    bool revoked = false;

    bool operator==(const RoleAssignment&) const = default;
    RECORD_FIELDS(RoleAssignment)
};

// A right turned off for one person.
struct PermissionDenial {
    QString permission{};

    bool operator==(const PermissionDenial&) const = default;
    RECORD_FIELDS(PermissionDenial)
};

// A role given to a person: the branch goes only with the branch scope, the city only with
// the city scope.
struct RoleGrant {
    QString roleId;
    QString scopeType;
    QString restaurantId;
    QString cityId;

    QJsonObject toJson() const;
};
