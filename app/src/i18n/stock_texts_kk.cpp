#include "i18n/stock_texts_kk.h"

QString StockTextsKk::notSentNoDocument() const {
    return QStringLiteral("Құжат жетпеді, сондықтан оны өткізу мүмкін емес");
}
