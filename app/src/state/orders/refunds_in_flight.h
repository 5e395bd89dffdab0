#pragma once
// Refunds sent without a definite answer, kept per order for the run: the server may have
// booked one, so until it answers only that refund may go again, with its parts' client ids
// and under the order's operation name (the same body and key). A definite refusal or an
// answer drops it. Kept per signed-in user, as the operation keys are.

#include "state/orders/orders_api.h"

#include <QList>
#include <QString>

#include <optional>

class BusinessController;

struct PendingRefund {
    QString channel;
    QString operationNumber;
    QList<RefundRecord> records;
    QString reason;
};

class RefundsInFlight {
public:
    static std::optional<PendingRefund> pending(BusinessController& c, const QString& orderId);
    static void keep(BusinessController& c, const QString& orderId, PendingRefund refund);
    static void drop(BusinessController& c, const QString& orderId);
};
