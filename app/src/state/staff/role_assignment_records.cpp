/*
 * Ties the fields of role assignments and denials to the server's JSON keys, and builds the body
 * that grants a role.
 */
#include "state/staff/role_assignment_records.h"

#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

RECORD_TABLE(AssignedRole, FIELD(id, LooseString), FIELD(code, LooseString), FIELD(name, LooseString))

RECORD_TABLE(RoleAssignment, FIELD(id, LooseString), FIELD(role, LooseNested<AssignedRole>),
             FIELD(scopeType, LooseString), FIELD(restaurantId, LooseString), FIELD(cityId, LooseString),
             member<&R::revoked, Given>("revokedAt").readOnly())

RECORD_TABLE(PermissionDenial, FIELD(permission, LooseString))

// Written by hand: the scope's id goes only for the scope it belongs to.
QJsonObject RoleGrant::toJson() const {
    QJsonObject body{{u"roleId"_s, roleId}, {u"scopeType"_s, scopeType}};
    // With scope "CITY" a filled restaurantId is left out; with "NETWORK" the body holds just
    // roleId and scopeType.
    if (scopeType == u"RESTAURANT")
        body.insert(u"restaurantId"_s, restaurantId);
    if (scopeType == u"CITY")
        body.insert(u"cityId"_s, cityId);
    return body;
}
