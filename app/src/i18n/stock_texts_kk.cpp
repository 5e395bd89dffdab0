/*
 * Holds the Kazakh stock wording, reached through the StockTexts virtuals.
 */
#include "i18n/stock_texts_kk.h"

QString StockTextsKk::notSentNoDocument() const {
    return QStringLiteral("Құжат жетпеді, сондықтан оны өткізу мүмкін емес");
}
QString StockTextsKk::itemType(const QString& code) const {
    // Keys must stay the same as in the Russian table; a kind added only there would come out
    // empty in Kazakh.
    static const QHash<QString, QString> table{
        {QStringLiteral("RAW"), QStringLiteral("Шикізат")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Жартылай фабрикаттар")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Қаптама")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Шығын материалдары")},
    };
    return textsLookup(table, code, QString());
}
