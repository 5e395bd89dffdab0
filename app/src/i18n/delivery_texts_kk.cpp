/*
 * Answers Kazakh delivery lookups by comparing the code in turn, case included, with a last return
 * for whatever did not match.
 */
#include "i18n/delivery_texts_kk.h"

QString DeliveryTextsKk::intercomStatus(const QString& code) const {
    if (code == u"WORKS")
        return QStringLiteral("Домофон істейді");
    if (code == u"BROKEN")
        return QStringLiteral("Домофон істемейді");
    // Reached for the empty code too, so an unset value reads as no intercom.
    return QStringLiteral("Домофон жоқ");
}

QString DeliveryTextsKk::order() const {
    return QStringLiteral("Тапсырыс");
}

QString DeliveryTextsKk::orderType(const QString& code) const {
    if (code == u"DELIVERY")
        return QStringLiteral("Жеткізу");
    if (code == u"PICKUP")
        return QStringLiteral("Өзі алып кету");
    if (code == u"DINE_IN")
        return QStringLiteral("Залда");
    // An unlisted code comes back unchanged: "TAKEAWAY" is shown as "TAKEAWAY".
    return code;
}
