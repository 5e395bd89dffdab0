#pragma once
#include "i18n/settings/online_payment_texts.h"

class OnlinePaymentTextsKk : public OnlinePaymentTexts {
public:
#define ONLINE_PAYMENT_TEXTS_OVERRIDE(name) QString name() const override;
    ONLINE_PAYMENT_TEXTS_FIXED(ONLINE_PAYMENT_TEXTS_OVERRIDE)
#undef ONLINE_PAYMENT_TEXTS_OVERRIDE

    // The connection's mode: live only for exactly "PRODUCTION"; any other code, none included, is the
    // bank's test mode.
    QString mode(const QString& environment) const override;
    // The account a connection's revenue goes to, and the connection a branch pays through.
    QString accountOf(const QString& name) const override;
    QString paysThrough(const QString& name) const override;
};

#define ONLINE_PAYMENT_TEXTS_KK_OWN(name) TEXTS_KK_OWN(OnlinePaymentTextsKk, name)
ONLINE_PAYMENT_TEXTS_WITH_PARAMS(ONLINE_PAYMENT_TEXTS_KK_OWN)
#undef ONLINE_PAYMENT_TEXTS_KK_OWN
