/*
 * Declares the Kazakh overrides from the shared RECEIPT_TEXTS_FIXED list of names.
 */
#pragma once
#include "i18n/receipt_texts.h"

class ReceiptTextsKk : public ReceiptTexts {
public:
#define RECEIPT_TEXTS_OVERRIDE(name) QString name() const override;
    RECEIPT_TEXTS_FIXED(RECEIPT_TEXTS_OVERRIDE)
#undef RECEIPT_TEXTS_OVERRIDE
};
