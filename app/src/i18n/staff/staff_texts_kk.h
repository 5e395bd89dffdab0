/*
 * Declares the Kazakh staff texts, expanding the base header's macro lists into overrides, so a
 * name added to a list is declared here as well.
 */
#pragma once
#include "i18n/staff/staff_texts.h"

class StaffTextsKk : public StaffTexts {
public:
// With override, a listed name that has no matching virtual in StaffTexts stops the build.
#define STAFF_TEXTS_OVERRIDE(name) QString name() const override;
    STAFF_TEXTS_FIXED(STAFF_TEXTS_OVERRIDE)
#undef STAFF_TEXTS_OVERRIDE

    STAFF_TEXTS_METHODS(, override)

protected:
    STAFF_TEXTS_MAP_DECLARE(, override)

private:
    // "5 қаңтардан 11 қаңтарға дейін": both months always named, no year.
    QString _range(const QDate& from, const QDate& to) const;
};

#define STAFF_TEXTS_KK_OWN(name) TEXTS_KK_OWN(StaffTextsKk, name)
STAFF_TEXTS_WITH_PARAMS(STAFF_TEXTS_KK_OWN)
#undef STAFF_TEXTS_KK_OWN
