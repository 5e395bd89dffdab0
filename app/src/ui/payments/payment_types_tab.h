#pragma once
// The payment types of the network. For now a page that names itself; the editor comes with its own area.

#include "i18n/strings.h"
#include "ui/common/stand_in_page.h"

class BusinessController;

class PaymentTypesTab : public StandInPage {
public:
    explicit PaymentTypesTab(BusinessController&, QWidget* parent = nullptr)
        : StandInPage(Strings::of(parent).settings().stepTitle(QStringLiteral("payments")), parent) {
        setObjectName(QStringLiteral("paymentTypesTab"));
    }
};
