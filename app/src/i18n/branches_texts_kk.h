#pragma once
#include "i18n/branches_texts.h"

class BranchesTextsKk : public BranchesTexts {
public:
#define BRANCHES_TEXTS_OVERRIDE(name) QString name() const override;
    BRANCHES_TEXTS_FIXED(BRANCHES_TEXTS_OVERRIDE)
#undef BRANCHES_TEXTS_OVERRIDE
    QString zoneName(const QString& zoneId) const override;
    QString closed(const QString& name) const override;
    QString reopened(const QString& name) const override;
    QString renamed(const QString& name) const override;
    QString timezoneChanged(const QString& name, const QString& zone) const override;
};

#define BRANCHES_TEXTS_KK_OWN(name) TEXTS_KK_OWN(BranchesTextsKk, name)
BRANCHES_TEXTS_WITH_PARAMS(BRANCHES_TEXTS_KK_OWN)
#undef BRANCHES_TEXTS_KK_OWN
