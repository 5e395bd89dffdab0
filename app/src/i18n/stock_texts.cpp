#include "i18n/stock_texts.h"

QString StockTexts::notSentNoDocument() const {
    return QStringLiteral("Документ не дошёл, поэтому провести его нельзя");
}
