#pragma once

#include "state/staff/roles_api.h"

#include <QString>

class Strings;

// The role's display name: a built-in role not renamed by the network by the catalogue name of
// its code when there is one; else its "name", in Kazakh its "nameKk" when not empty.
QString roleLabel(const RoleRecord& role, const Strings& root);
