/*
 * Answers with Russian wording by comparing codes exactly, case included; nothing is kept between
 * calls.
 */
#include "i18n/delivery_texts.h"

QString DeliveryTexts::intercomStatus(const QString& code) const {
    if (code == u"WORKS")
        return QStringLiteral("Домофон работает");
    if (code == u"BROKEN")
        return QStringLiteral("Домофон не работает");
    // The empty code and any unlisted one end here, so missing data reads as no intercom.
    return QStringLiteral("Домофона нет");
}

QString DeliveryTexts::order() const {
    return QStringLiteral("Заказ");
}

QString DeliveryTexts::orderType(const QString& code) const {
    if (code == u"DELIVERY")
        return QStringLiteral("Доставка");
    if (code == u"PICKUP")
        return QStringLiteral("Самовывоз");
    if (code == u"DINE_IN")
        return QStringLiteral("В зале");
    return code;
}
