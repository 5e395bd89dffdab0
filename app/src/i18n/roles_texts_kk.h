/*
 * Declares Kazakh overrides for the names in the shared ROLES_TEXTS_FIXED list.
 */
#pragma once
#include "i18n/roles_texts.h"

class RolesTextsKk : public RolesTexts {
public:
#define ROLES_TEXTS_OVERRIDE(name) QString name() const override;
    ROLES_TEXTS_FIXED(ROLES_TEXTS_OVERRIDE)
#undef ROLES_TEXTS_OVERRIDE
};
