#include "i18n/delivery_texts_kk.h"

QString DeliveryTextsKk::intercomStatus(const QString& code) const {
    if (code == u"WORKS")
        return QStringLiteral("Домофон істейді");
    if (code == u"BROKEN")
        return QStringLiteral("Домофон істемейді");
    return QStringLiteral("Домофон жоқ");
}

QString DeliveryTextsKk::order() const {
    return QStringLiteral("Тапсырыс");
}
