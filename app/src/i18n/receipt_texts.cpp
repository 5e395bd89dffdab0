/*
 * Holds the Russian wording, used unless a derived class overrides it.
 */
#include "i18n/receipt_texts.h"

QString ReceiptTexts::tab() const {
    return QStringLiteral("Чеки");
}
