#pragma once
// Texts of the online payment settings.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ONLINE_PAYMENT_TEXTS_FIXED(X) X(tab)

class OnlinePaymentTexts {
public:
    virtual ~OnlinePaymentTexts() = default;

#define ONLINE_PAYMENT_TEXTS_DECLARE(name) virtual QString name() const;
    ONLINE_PAYMENT_TEXTS_FIXED(ONLINE_PAYMENT_TEXTS_DECLARE)
#undef ONLINE_PAYMENT_TEXTS_DECLARE
};
