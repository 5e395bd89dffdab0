#pragma once
// The card of one order: it reads the order when it opens and on retry, shows its number,
// status, guest, lines and total, and opens its history. The order shown stays while a new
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

Q_SIGNALS:
    // A read ended, with the order or a failure.
    void orderRead();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;
    void showFailure(const QString& key) override;

private:
    void _show();
    QWidget* _orderView();

    QString _id;
    std::optional<QJsonObject> _order;
    bool _wasLoading = false;
    QString _shownKey;
    QVBoxLayout* _box = nullptr;
};

// Opens the card of the order over the whole window, under a bar with its title.
QCoro::Task<void> openOrderCard(QWidget* context, BusinessController& controller, QString id);
