/*
 * Supplies the Kazakh wording that replaces the Russian base text.
 */
#include "i18n/online_payment_texts_kk.h"

QString OnlinePaymentTextsKk::tab() const {
    return QStringLiteral("Онлайн төлем");
}
