#pragma once
// Texts of the receipt templates.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define RECEIPT_TEXTS_FIXED(X) X(tab)

class ReceiptTexts {
public:
    virtual ~ReceiptTexts() = default;

#define RECEIPT_TEXTS_DECLARE(name) virtual QString name() const;
    RECEIPT_TEXTS_FIXED(RECEIPT_TEXTS_DECLARE)
#undef RECEIPT_TEXTS_DECLARE
};
