#pragma once
// Stock words. Only the texts other screens need so far live here; the stock screens' own
// texts join when those screens are written.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STOCK_TEXTS_FIXED(X) X(notSentNoDocument)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define STOCK_TEXTS_WITH_PARAMS(X) X(itemType)

class StockTexts {
public:
    virtual ~StockTexts() = default;

// A queued posting whose document never reached the server is notSentNoDocument.
#define STOCK_TEXTS_DECLARE(name) virtual QString name() const;
    STOCK_TEXTS_FIXED(STOCK_TEXTS_DECLARE)
#undef STOCK_TEXTS_DECLARE

    // The plural name of an item kind ("Полуфабрикаты"); an unknown kind gives the empty text.
    virtual QString itemType(const QString& code) const;
};
