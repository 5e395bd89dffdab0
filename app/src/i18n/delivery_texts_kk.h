#pragma once
#include "i18n/delivery_texts.h"

class DeliveryTextsKk : public DeliveryTexts {
public:
#define DELIVERY_TEXTS_OVERRIDE(name) QString name() const override;
    DELIVERY_TEXTS_FIXED(DELIVERY_TEXTS_OVERRIDE)
#undef DELIVERY_TEXTS_OVERRIDE

    QString intercomStatus(const QString& code) const override;
    QString orderType(const QString& code) const override;
};

#define DELIVERY_TEXTS_KK_OWN(name) TEXTS_KK_OWN(DeliveryTextsKk, name)
DELIVERY_TEXTS_WITH_PARAMS(DELIVERY_TEXTS_KK_OWN)
#undef DELIVERY_TEXTS_KK_OWN
