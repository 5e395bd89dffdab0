#pragma once
// The sections of a delivery's card, as it reads now: the address, the payment, why it was not
// delivered, the times, the composition and the history.

class QWidget;
struct Delivery;
struct DeliveryCardParams;

class DeliverySections {
public:
    // The board's data fills what the delivery has not brought yet.
    DeliverySections(QWidget* card, const DeliveryCardParams& params, const Delivery& delivery);

    QWidget* address(QWidget* parent) const;
    QWidget* payment(QWidget* parent) const;
    QWidget* notDelivered(QWidget* parent) const;
    QWidget* times(QWidget* parent) const;
    QWidget* composition(QWidget* parent) const;
    QWidget* history(QWidget* parent) const;

private:
    QWidget* _card;
    const DeliveryCardParams& _params;
    const Delivery& _delivery;
};
