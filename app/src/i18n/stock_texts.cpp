/*
 * Holds the Russian stock wording, which is also what a derived catalogue inherits wherever it
 * does not override.
 */
#include "i18n/stock_texts.h"

QString StockTexts::notSentNoDocument() const {
    return QStringLiteral("Документ не дошёл, поэтому провести его нельзя");
}
QString StockTexts::itemType(const QString& code) const {
    static const QHash<QString, QString> table{
        {QStringLiteral("RAW"), QStringLiteral("Сырьё")},
        {QStringLiteral("SEMI_FINISHED"), QStringLiteral("Полуфабрикаты")},
        {QStringLiteral("PACKAGING"), QStringLiteral("Упаковка")},
        {QStringLiteral("CONSUMABLE"), QStringLiteral("Расходные материалы")},
    };
    // A code missing from the table takes the last argument, the empty text.
    return textsLookup(table, code, QString());
}
