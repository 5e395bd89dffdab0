#pragma once
// The history of one order as a dialog; it stands in, naming the order, until the orders
// section comes.

#include "ui/common/stand_in_page.h"

#include <QJsonValue>
#include <QString>

class BusinessController;
class TabroRoute;

class OrderHistoryDialog : public StandInPage {
    Q_OBJECT
public:
    OrderHistoryDialog(BusinessController& controller, QString id, QString title, QWidget* parent = nullptr);
    // Opens the dialog of the order over the context's window.
    static TabroRoute* show(QWidget* context, BusinessController& controller, const QString& id,
                            const QJsonValue& number);
};
