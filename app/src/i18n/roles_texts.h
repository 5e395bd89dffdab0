#pragma once
// Texts of the roles and their rights.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ROLES_TEXTS_FIXED(X) X(tab)

class RolesTexts {
public:
    virtual ~RolesTexts() = default;

#define ROLES_TEXTS_DECLARE(name) virtual QString name() const;
    ROLES_TEXTS_FIXED(ROLES_TEXTS_DECLARE)
#undef ROLES_TEXTS_DECLARE
};
