#include "ui/orders/order_history_dialog.h"

#include "i18n/strings.h"
#include "widgets/controls.h"

OrderHistoryDialog::OrderHistoryDialog(BusinessController&, QString id, QString title, QWidget* parent)
    : StandInPage(std::move(title), parent) {
    setObjectName(QStringLiteral("orderHistory-") + id);
}

TabroRoute* OrderHistoryDialog::show(QWidget* context, BusinessController& controller, const QString& id,
                                     const QJsonValue& number) {
    const Strings& s = Strings::of(context);
    const QString numberText = number.isDouble() ? QString::number(number.toInteger()) : number.toString();
    const QString title = s.finance().jrOrderHistory() + u' ' + s.delivery().numberMark(numberText);
    BusinessController* c = &controller;
    return showTabroDialog(
        context, [c, id, title](TabroRoute*) -> QWidget* { return new OrderHistoryDialog(*c, id, title); }, 560);
}
