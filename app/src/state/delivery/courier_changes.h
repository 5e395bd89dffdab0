#pragma once
// Tells the screens that show the branch's couriers that one was changed elsewhere (taken off
// orders or back, a vehicle, cash accepted or a settlement decided on the couriers page; a
// delivery assigned, taken off or handed over, a breakdown reported on the dispatch board), so
// the board's couriers bar and the couriers page read them again instead of waiting for a poll.

#include <QObject>

class BusinessController;

class CourierChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static CourierChanges& of(BusinessController& controller);

    // source: the screen that made the change, which reads itself again on its own.
    void raise(const QObject* source);

Q_SIGNALS:
    void changed(const QObject* source);

private:
    using QObject::QObject;
};
