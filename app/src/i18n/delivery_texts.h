#pragma once
// Texts of orders and delivery: for now the intercom status of a delivery address and the
// order types.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define DELIVERY_TEXTS_FIXED(X) X(order)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define DELIVERY_TEXTS_WITH_PARAMS(X) X(intercomStatus) X(orderType)

class DeliveryTexts {
public:
    virtual ~DeliveryTexts() = default;

#define DELIVERY_TEXTS_DECLARE(name) virtual QString name() const;
    DELIVERY_TEXTS_FIXED(DELIVERY_TEXTS_DECLARE)
#undef DELIVERY_TEXTS_DECLARE

    // "WORKS", "BROKEN", anything else: no intercom.
    virtual QString intercomStatus(const QString& code) const;
    // "DELIVERY", "PICKUP", "DINE_IN"; any other code as it is.
    virtual QString orderType(const QString& code) const;
};
