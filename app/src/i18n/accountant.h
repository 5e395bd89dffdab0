#pragma once
// Texts of the accountant's pages: the day's work, bank statements and their lines, registers
// and postings. Fixed texts in ACCOUNTANT_TEXTS_FIXED.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ACCOUNTANT_TEXTS_FIXED(X)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define ACCOUNTANT_TEXTS_WITH_PARAMS(X) X(similarNames)

class AccountantTexts {
public:
    virtual ~AccountantTexts() = default;

#define ACCOUNTANT_TEXTS_DECLARE(name) virtual QString name() const;
    ACCOUNTANT_TEXTS_FIXED(ACCOUNTANT_TEXTS_DECLARE)
#undef ACCOUNTANT_TEXTS_DECLARE

    // The warning under a name field; the names come quoted and joined by the caller.
    virtual QString similarNames(const QString& names) const;
};
