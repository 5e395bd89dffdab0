/*
 * Declares the Kazakh overrides of the stock texts, with the fixed ones generated from the base
 * list.
 */
#pragma once
#include "i18n/stock_texts.h"

class StockTextsKk : public StockTexts {
public:
#define STOCK_TEXTS_OVERRIDE(name) QString name() const override;
    STOCK_TEXTS_FIXED(STOCK_TEXTS_OVERRIDE)
#undef STOCK_TEXTS_OVERRIDE

    QString itemType(const QString& code) const override;
};

#define STOCK_TEXTS_KK_OWN(name) TEXTS_KK_OWN(StockTextsKk, name)
/* Needs the complete class, so it follows it. */
STOCK_TEXTS_WITH_PARAMS(STOCK_TEXTS_KK_OWN)
#undef STOCK_TEXTS_KK_OWN
