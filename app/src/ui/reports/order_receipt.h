#pragma once
// One order as a receipt: branch, number and status, how and when it was taken and handed
// over, cashier, guest and payments, every line, fees, discounts and the total, and where the
// sale is counted, each entry opening the object behind it. It loads once, when first shown;
// callers show another order through a fresh receipt.

#include "async/screen_calls.h"
#include "i18n/reports/reports_texts.h"
#include "state/orders/order_receipt_records.h"
#include "state/orders/order_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class BusinessController;
class QVBoxLayout;

class OrderReceipt : public AppScreen {
    Q_OBJECT
public:
    OrderReceipt(BusinessController& controller, QString orderId,
                 std::optional<QString> channel = std::nullopt, QWidget* parent = nullptr);
    const QString& orderId() const { return _orderId; }
    // The three reads have finished (with or without an order).
    bool loaded() const { return _loaded; }
    bool failed() const { return _failed; }

Q_SIGNALS:
    void loadFinished();

protected:
    void firstShow() override;
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    void _load();
    void rebuild();
    QWidget* header();
    QWidget* facts();
    QWidget* lines();
    QWidget* trace();
    // A label and an amount, both muted.
    QWidget* _line(QString (ReportsTexts::*label)() const, const QString& amount);
    // "HH:mm" of a server time in the order's branch; empty when unreadable.
    QString time(const std::optional<QString>& value) const;
    std::optional<QString> branchName() const;
    QString label(const QString& code) const;

    BusinessController& _c;
    QString _orderId;
    std::optional<QString> _channel;
    bool _loaded = false;
    bool _failed = false;
    std::optional<Order> _order;
    std::optional<OrderUnitEconomics> _economics;
    std::optional<QList<MoneyTransaction>> _transactions;
    QWidget* _body = nullptr;
    QVBoxLayout* _column = nullptr;
    TabroLabelStyles _styles;
};
