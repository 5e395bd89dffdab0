/*
 * Holds the Kazakh wording that virtual calls through ReceiptTexts reach.
 */
#include "i18n/receipt_texts_kk.h"

QString ReceiptTextsKk::tab() const {
    return QStringLiteral("Чектер");
}
