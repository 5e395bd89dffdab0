#include "i18n/delivery_texts.h"

QString DeliveryTexts::intercomStatus(const QString& code) const {
    if (code == u"WORKS")
        return QStringLiteral("Домофон работает");
    if (code == u"BROKEN")
        return QStringLiteral("Домофон не работает");
    return QStringLiteral("Домофона нет");
}

QString DeliveryTexts::order() const {
    return QStringLiteral("Заказ");
}
