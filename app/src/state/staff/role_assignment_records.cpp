#include "state/staff/role_assignment_records.h"

#include "state/common/loose_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

RoleAssignment RoleAssignment::fromJson(const QJsonObject& o) {
    const QJsonObject role = o.value("role"_L1).toObject();
    const QJsonValue revokedAt = o.value("revokedAt"_L1);
    return {.id = looseString(o, "id"_L1),
            .role = {.id = looseString(role, "id"_L1),
                     .code = looseString(role, "code"_L1),
                     .name = looseString(role, "name"_L1)},
            .scopeType = looseString(o, "scopeType"_L1),
            .restaurantId = looseString(o, "restaurantId"_L1),
            .cityId = looseString(o, "cityId"_L1),
            .revoked = !revokedAt.isUndefined() && !revokedAt.isNull()};
}

PermissionDenial PermissionDenial::fromJson(const QJsonObject& o) {
    return {.permission = looseString(o, "permission"_L1)};
}

QJsonObject RoleGrant::toJson() const {
    QJsonObject body{{u"roleId"_s, roleId}, {u"scopeType"_s, scopeType}};
    if (scopeType == u"RESTAURANT")
        body.insert(u"restaurantId"_s, restaurantId);
    if (scopeType == u"CITY")
        body.insert(u"cityId"_s, cityId);
    return body;
}
