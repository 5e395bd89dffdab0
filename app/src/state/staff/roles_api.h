#pragma once
// Role records as the server sends them with the user and on the roles screen: the role, an
// entry of the permission catalogue, a holder of a role and a role's default side-bar order; a
// new role and a role's changes, written for the server.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Strings;

struct RoleHolder {
    QString userId;
    QString name;
    QString scopeType;
    QString restaurantId;
    QString restaurantName;
    QString cityId;
    QString cityName;
    bool onShift = false;

    // The "holders" of a role's own read (none when absent).
    static QList<RoleHolder> listOf(const QJsonObject& role);
    bool operator==(const RoleHolder&) const = default;
    RECORD_FIELDS(RoleHolder)
};

struct RoleRecord {
    QString id;
    QString code;
    QString name;
    // Absent and empty differ: an empty Kazakh name is the network's choice.
    std::optional<QString> nameKk;
    // Absent reads as ready-made for the name and as not for the badges.
    std::optional<bool> isSystem;
    bool renamed = false;
    // Off only when the server says false.
    bool active = true;
    std::optional<qint64> peopleCount;
    QStringList permissions;
    QStringList allowedScopes;
    bool secondFactorRequired = false;
    // Only a role's own read names them.
    QList<RoleHolder> holders;
    // The map as answered: a later answer of the same role is written over it.
    QJsonObject source;

    bool operator==(const RoleRecord&) const = default;
    RECORD_FIELDS(RoleRecord)
    bool ready() const { return isSystem == true; }
    // The names are the built-in names of the code.
    bool builtInNames() const { return ready() && !renamed; }
    // This role with every member the later answer holds written over it.
    RoleRecord patchedBy(const RoleRecord& later) const;
};

struct PermissionEntry {
    QString code;
    QString group;
    QString action;
    std::optional<QString> description;
    // "requires": any one of them must be given beside this right.
    QStringList needs;
    // The right may be turned off for one person; only a JSON true counts.
    bool deniable = false;

    static QList<PermissionEntry> listOf(const QList<QJsonObject>& catalogue);
    bool operator==(const PermissionEntry&) const = default;
    RECORD_FIELDS(PermissionEntry)
};

struct RoleNavDefault {
    // None while the network has set no order of its own.
    std::optional<QDateTime> updatedAt;

    bool operator==(const RoleNavDefault&) const = default;
    RECORD_FIELDS(RoleNavDefault)
};

// A role made by the network: the Kazakh name goes only when given.
struct RoleDraft {
    QString name;
    QString nameKk;
    QString scopeType;
    QStringList permissions;

    QJsonObject toJson() const;
};

// What an edit of a role changes, each only when set. The names go together, an empty Kazakh
// name as null (the role has none then).
struct RoleChanges {
    std::optional<QString> name{};
    QString nameKk{};
    std::optional<QStringList> permissions{};
    std::optional<bool> active{};
    std::optional<bool> secondFactorRequired{};

    QJsonObject toJson() const;
};
