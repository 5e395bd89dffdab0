/*
 * Gives the Kazakh wording for an order, its type and its intercom, each label picked from a table
 * by code.
 */
#include "i18n/delivery_texts_kk.h"

QString DeliveryTextsKk::order() const {
    return QStringLiteral("Тапсырыс");
}

QString DeliveryTextsKk::orderType(const QString& code) const {
    static const TextMap map{
        {u"PICKUP"_qs, u"Өзі алып кету"_qs},
        {u"DELIVERY"_qs, u"Жеткізу"_qs},
        {u"DINE_IN"_qs, u"Зал"_qs},
    };
    // The last argument is the text for an unlisted code, here the general word for an order.
    return _pick(map, code, u"Тапсырыс"_qs);
}

QString DeliveryTextsKk::intercomStatus(const QString& code) const {
    static const TextMap map{
        {u"WORKS"_qs, u"Домофон істейді"_qs},
        {u"BROKEN"_qs, u"Домофон істемейді"_qs},
    };
    return _pick(map, code, u"Домофон жоқ"_qs);
}
