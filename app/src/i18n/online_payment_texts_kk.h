/*
 * Overrides in Kazakh each text on the base class's list, so a name added there is declared here
 * too.
 */
#pragma once
#include "i18n/online_payment_texts.h"

class OnlinePaymentTextsKk : public OnlinePaymentTexts {
public:
#define ONLINE_PAYMENT_TEXTS_OVERRIDE(name) QString name() const override;
    ONLINE_PAYMENT_TEXTS_FIXED(ONLINE_PAYMENT_TEXTS_OVERRIDE)
#undef ONLINE_PAYMENT_TEXTS_OVERRIDE
};
