#pragma once
// Tells every screen that shows an order that it was changed in an order card elsewhere (a
// refund, a payment correction), so the orders list, the dispatch board and the guest card read
// it again instead of showing what it was.

#include <QObject>
#include <QString>

class BusinessController;
class QJsonObject;

// The guest an order read from the server belongs to; empty for an order without one.
QString orderGuestId(const QJsonObject& order);

class OrderChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static OrderChanges& of(BusinessController& controller);

    // guestId is the order's guest, empty when it has none.
    void raise(const QString& orderId, const QString& guestId);

Q_SIGNALS:
    void changed(const QString& orderId, const QString& guestId);

private:
    using QObject::QObject;
};
