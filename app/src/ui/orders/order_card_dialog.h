#pragma once
// An order's card on its own: in a kit dialog at most 680 wide and 90 % of the window high,
// in a window or as a page; the card's close button closes whatever holds it.

#include "state/orders/order_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class OrderCard;

class OrderCardDialog : public AppScreen {
    Q_OBJECT
public:
    static constexpr int maxWidth = 680;

    OrderCardDialog(BusinessController& controller, QString id, QWidget* parent = nullptr);

    const QString& orderId() const { return _id; }
    OrderCard* card() const { return _card; }
    const std::optional<Order>& order() const;
    bool failed() const;
    bool loading() const;
    bool canCorrectPayment() const;
    // Reads the order again.
    void _load();

Q_SIGNALS:
    // A read ended, with the order or a failure.
    void orderRead();
    // The order was changed here: lists that show it should read it again.
    void orderChanged();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _close();
    void _fitHeight();

    QString _id;
    OrderCard* _card = nullptr;
};

// Opens the card of the order in a kit dialog over the context's window; ends when it closes.
QCoro::Task<void> openOrderCard(QWidget* context, BusinessController& controller, QString id);
