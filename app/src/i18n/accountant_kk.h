#pragma once
#include "i18n/accountant.h"

class AccountantTextsKk : public AccountantTexts {
public:
#define ACCOUNTANT_TEXTS_OVERRIDE(name) QString name() const override;
    ACCOUNTANT_TEXTS_FIXED(ACCOUNTANT_TEXTS_OVERRIDE)
#undef ACCOUNTANT_TEXTS_OVERRIDE

    QString similarNames(const QString& names) const override;
};

#define ACCOUNTANT_TEXTS_KK_OWN(name) TEXTS_KK_OWN(AccountantTextsKk, name)
ACCOUNTANT_TEXTS_WITH_PARAMS(ACCOUNTANT_TEXTS_KK_OWN)
#undef ACCOUNTANT_TEXTS_KK_OWN
