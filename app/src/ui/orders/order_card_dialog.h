#pragma once
// The card of one order shown as a dialog; it stands in, naming the order, until the orders section comes.

#include "ui/common/stand_in_page.h"

#include <QString>

class BusinessController;

class OrderCardDialog : public StandInPage {
public:
    OrderCardDialog(BusinessController&, QString id, QWidget* parent = nullptr) : StandInPage(id, parent) {
        setObjectName(QStringLiteral("orderCard-") + id);
    }
};
