/*
 * Gives the Russian base wording for an order, its type and its intercom, looked up by code.
 */
#include "i18n/delivery_texts.h"

QString DeliveryTexts::order() const {
    return QStringLiteral("Заказ");
}

QString DeliveryTexts::orderType(const QString& code) const {
    // Built on the first call and shared by later ones.
    static const TextMap map{
        {u"PICKUP"_qs, u"Самовывоз"_qs},
        {u"DELIVERY"_qs, u"Доставка"_qs},
        {u"DINE_IN"_qs, u"В зале"_qs},
    };
    // A code outside the map gets the general word for an order, not the code itself.
    return _pick(map, code, u"Заказ"_qs);
}

QString DeliveryTexts::intercomStatus(const QString& code) const {
    static const TextMap map{
        {u"WORKS"_qs, u"Домофон работает"_qs},
        {u"BROKEN"_qs, u"Домофон не работает"_qs},
    };
    return _pick(map, code, u"Домофона нет"_qs);
}
