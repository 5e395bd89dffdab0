#pragma once
#include "i18n/staff/roles_texts.h"

class RolesTextsKk : public RolesTexts {
public:
#define ROLES_TEXTS_OVERRIDE(name) QString name() const override;
    ROLES_TEXTS_FIXED(ROLES_TEXTS_OVERRIDE)
#undef ROLES_TEXTS_OVERRIDE

    // Choices by code: a code outside the list, the empty one included, takes the last text.
    QString actionName(const QString& code) const override;
    QString groupName(const QString& code) const override;
    QString scopeName(const QString& code) const override;
    QString scopeHint(const QString& code) const override;
    QString chosenOf(int chosen, int total) const override;
    QString navDefaultSet(const QString& date) const override;
    // How many people hold a role; none has a sentence of its own.
    QString people(int count) const override;
    QString switchOffTitle(const QString& role) const override;
    // The rights a right needs beside it, any one of them.
    QString worksWith(const QStringList& names) const override;
};

#define ROLES_TEXTS_KK_OWN(name) TEXTS_KK_OWN(RolesTextsKk, name)
ROLES_TEXTS_WITH_PARAMS(ROLES_TEXTS_KK_OWN)
#undef ROLES_TEXTS_KK_OWN
