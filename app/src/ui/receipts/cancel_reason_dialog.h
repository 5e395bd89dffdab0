#pragma once
// Choosing the reason an order is cancelled with, and naming a reason in Kazakh.

#include "state/orders/order_reason_records.h"
#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class DeliveryTexts;
class QWidget;

struct CancelReasonPick {
    QString comment; // trimmed, possibly empty
    QString reasonId;
};

// The reasons that write products off, offered in a dialog; none when the user backed out or
// the reasons could not be read (the failure is shown on the context's page).
QCoro::Task<std::optional<CancelReasonPick>>
pickCancelReason(QWidget* context, BusinessController& controller,
                 std::function<QString(const DeliveryTexts&)> title,
                 std::function<QString(const DeliveryTexts&)> note);

// The picker's dialog over the reasons given.
class CancelReasonDialog {
public:
    static QCoro::Task<std::optional<CancelReasonPick>> open(QWidget* context, QList<OrderReason> reasons,
                                                             QString title, QString note);
};

// A reason's Kazakh name: the trimmed text (possibly empty), or none when cancelled.
class ReasonKkDialog {
public:
    static QCoro::Task<std::optional<QString>> open(QWidget* context, OrderReason reason);
};
