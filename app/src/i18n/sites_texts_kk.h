/*
 * Expands the shared name list into overrides, one per base text.
 */
#pragma once
#include "i18n/sites_texts.h"

class SitesTextsKk : public SitesTexts {
public:
#define SITES_TEXTS_OVERRIDE(name) QString name() const override;
    SITES_TEXTS_FIXED(SITES_TEXTS_OVERRIDE)
#undef SITES_TEXTS_OVERRIDE
};
