/*
 * Supplies the default, Russian wording of the online payment settings tab.
 */
#include "i18n/online_payment_texts.h"

QString OnlinePaymentTexts::tab() const {
    return QStringLiteral("Онлайн-оплата");
}
