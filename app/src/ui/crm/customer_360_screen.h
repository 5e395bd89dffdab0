#pragma once
// The full card of one guest; it stands in, naming the guest, until the guests section comes.

#include "ui/common/stand_in_page.h"

#include <QString>

class BusinessController;

class Customer360Screen : public StandInPage {
public:
    Customer360Screen(BusinessController&, QString id, QWidget* parent = nullptr) : StandInPage(id, parent) {
        setObjectName(QStringLiteral("customer360-") + id);
    }
};
