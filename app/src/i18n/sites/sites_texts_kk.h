#pragma once
#include "i18n/kk_case.h"
#include "i18n/sites/sites_texts.h"

class SitesTextsKk : public SitesTexts {
public:
#define SITES_TEXTS_OVERRIDE(name) QString name() const override;
    SITES_TEXTS_FIXED(SITES_TEXTS_OVERRIDE)
#undef SITES_TEXTS_OVERRIDE

    SITES_TEXTS_METHODS(, override)

protected:
    SITES_TEXTS_MAP_DECLARE(, override)

private:
    // The text with the case ending of its last word, a dd.mm.yyyy date standing for its year; the
    // text unchanged when kkCase adds nothing to that word.
    static QString _end(const QString& text, KkCase kase);
};

#define SITES_TEXTS_KK_OWN(name) TEXTS_KK_OWN(SitesTextsKk, name)
SITES_TEXTS_WITH_PARAMS(SITES_TEXTS_KK_OWN)
#undef SITES_TEXTS_KK_OWN
