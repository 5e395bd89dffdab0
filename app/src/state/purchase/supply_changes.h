#pragma once
// Tells the screens of purchasing, goods intake and supplier debts that a purchase order, a goods
// receipt or a supplier's document or payment changed in another screen, so that those left
// open in other tabs and windows (an order page, the order list, a warehouse's receipts, a
// supplier's balance and documents) read again what they show instead of what it was.

#include <QObject>
#include <QPointer>
#include <QString>

class BusinessController;
class QJsonObject;

struct SupplyChange {
    // Empty when the change touched no purchase order (a stock document, a payment).
    QString purchaseOrderId;
    // Empty when the record names no supplier.
    QString supplierId;
    // The screen the change was made in: it reads again on its own, so it and the screens
    // inside it skip this change.
    QPointer<QObject> from;

    // Whether the change was made inside this screen (itself or one it holds).
    bool madeIn(const QObject* screen) const;
};

class SupplyChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static SupplyChanges& of(BusinessController& controller);

    void raise(const SupplyChange& change);
    // A stock document posted or taken back: its supplier's debts changed (nothing is raised
    // for a document without a supplier).
    void raiseForDocument(const QJsonObject& document, QObject* from);

Q_SIGNALS:
    void changed(const SupplyChange& change);

private:
    using QObject::QObject;
};
