#pragma once
// The operations page of one supplier; it stands in, naming the supplier, until the supplier debts screens
// come.

#include "ui/common/stand_in_page.h"

#include <QString>

class BusinessController;

class SupplierOperationsScreen : public StandInPage {
public:
    SupplierOperationsScreen(BusinessController&, QString id, QString name, QWidget* parent = nullptr)
        : StandInPage(name, parent) {
        setObjectName(QStringLiteral("supplierOperations-") + id);
    }
};
