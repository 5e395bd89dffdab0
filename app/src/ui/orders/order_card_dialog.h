#pragma once
// The card of one order: it reads the order when it opens and on retry, shows its number,
// status, guest, lines, total and payments (a door payment with its slip photo), and opens its
// history and the payment correction. The order shown stays while a new
// read runs and after one fails.

#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

#include <exception>
#include <optional>

class QVBoxLayout;

class OrderCardDialog : public AppScreen {
    Q_OBJECT
public:
    OrderCardDialog(BusinessController& controller, QString id, QWidget* parent = nullptr);

    const QString& orderId() const { return _id; }
    const std::optional<QJsonObject>& order() const { return _order; }
    // The last read failed.
    bool failed() const;
    bool loading() const;
    // Reads the order again.
    void _load();
    // The user may correct the payments of the order shown.
    bool canCorrectPayment() const;
    // Opens the payment correction; after a correction the order is read again.
    void _correctPayment();

Q_SIGNALS:
    // A read ended, with the order or a failure.
    void orderRead();
    // The order was changed here: lists that show it should read it again.
    void orderChanged();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;
    void showFailure(const QString& key) override;

private:
    void _show();
    QWidget* _orderView();
    void _addPayments(QVBoxLayout* column, const QJsonObject& order, const std::optional<QString>& zone);

    QString _id;
    std::optional<QJsonObject> _order;
    bool _wasLoading = false;
    QString _shownKey;
    QVBoxLayout* _box = nullptr;
};

// Opens the card of the order over the whole window, under a bar with its title.
QCoro::Task<void> openOrderCard(QWidget* context, BusinessController& controller, QString id);
