#pragma once
// Texts of the staff pages: for now copying a temporary password.

#include "i18n/text_group.h"

#include <QJsonValue>
#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STAFF_TEXTS_FIXED(X)                                                                                 \
    X(copyPassword)                                                                                          \
    X(passwordCopied)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define STAFF_TEXTS_WITH_PARAMS(X)

class StaffTexts {
public:
    virtual ~StaffTexts() = default;

#define STAFF_TEXTS_DECLARE(name) virtual QString name() const;
    STAFF_TEXTS_FIXED(STAFF_TEXTS_DECLARE)
#undef STAFF_TEXTS_DECLARE
};
