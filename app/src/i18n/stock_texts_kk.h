#pragma once
#include "i18n/stock_texts.h"

class StockTextsKk : public StockTexts {
public:
    QString notSentNoDocument() const override;
};
