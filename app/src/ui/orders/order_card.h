#pragma once
// One order in full as the server keeps it: head with the money actions, guest, address and
// payment; the money (items, fees, total, every payment, refunds); the payment corrections;
// the status history. Times are the order's branch's. A reload keeps the order on screen until
// the new one arrives; a failed reload says nothing.

#include "state/orders/order_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class DeliveryTexts;
class QVBoxLayout;

// One entry of an order's status history in words: its creation by the order's channel, else
// the status it went to with the entry's reason (a return's reason decoded).
QString historyWords(const DeliveryTexts& d, const Order& order, const OrderHistoryEntry& entry);

class OrderCard : public AppScreen {
    Q_OBJECT
public:
    struct Params {
        QString orderId;
        // After a refund or a correction succeeded.
        std::function<void()> onChanged{};
        // Present: the card shows a close button.
        std::function<void()> onClose{};
    };
    OrderCard(BusinessController& controller, Params params, QWidget* parent = nullptr);

    const QString& orderId() const { return _params.orderId; }
    const std::optional<Order>& order() const { return _order; }
    bool failed() const;
    bool loading() const;
    // Reads the order again; the task ends with the read, however it ended.
    QCoro::Task<void> _load();
    // The two money actions, each by its own rule on the order shown.
    bool canCorrectPayment() const;
    bool canRefund() const;
    void _refund();
    void _correct();
    // Tells the holder and every screen that shows orders that this one changed.
    void _tellChanged();

Q_SIGNALS:
    // A read ended, with the order or a failure.
    void orderRead();

protected:
    void apply() override;
    void showFailure(const QString& key) override;

private:
    void _show(bool force);
    QWidget* _body();
    QWidget* _head(const Order& order);
    QWidget* _money(const Order& order);
    QWidget* _corrections(const Order& order);
    QWidget* _history(const Order& order);
    QString _when(const std::optional<QString>& at) const;
    QString _clock(const std::optional<QString>& at) const;
    void _openGuest(const QString& id);
    void _openCounted();
    void _openHistory();

    Params _params;
    std::optional<Order> _order;
    std::optional<QString> _zone;
    bool _wasLoading = false;
    QString _shownKey;
    QVBoxLayout* _box = nullptr;
};
