#pragma once
// Which payments of an order give how much back, and for which order item: worked out on the
// machine, in exact tiyn, before a refund is sent. No widgets, no server.

#include "state/orders/order_records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>
#include <string>


enum class RefundScope { whole, part, items };

// One line of a refund; equal by value, so a dialog can key what it sent by it.
class RefundPart {
public:
    RefundPart(QString paymentId, qint64 amount, std::optional<QString> orderItemId = std::nullopt)
        : _paymentId(std::move(paymentId)), _amount(amount), _orderItemId(std::move(orderItemId)) {}

    const QString& paymentId() const { return _paymentId; }
    // Tiyn, at least 1.
    qint64 amount() const { return _amount; }
    // None for money-only lines (scopes whole and part).
    const std::optional<QString>& orderItemId() const { return _orderItemId; }

    bool operator==(const RefundPart& other) const = default;

private:
    QString _paymentId;
    qint64 _amount;
    std::optional<QString> _orderItemId;
};

size_t qHash(const RefundPart& part, size_t seed = 0) noexcept;

// Why no refund can be planned: one code, with the payment's rest or the item's name.
class RefundPlanException : public std::exception {
public:
    explicit RefundPlanException(QString code, std::optional<QString> maximum = std::nullopt,
                                 std::optional<QString> item = std::nullopt);
    QString code;
    std::optional<QString> maximum;
    std::optional<QString> item;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

// What a payment may still give back: amount minus refunded for a "SUCCEEDED" one, else 0.
// A malformed money text throws DecimalFormatError.
qint64 paymentRefundable(const OrderPayment& payment);
// 150000 -> "1 500 ₸" (no-break spaces; tiyn only when not zero). Not tiynText, which is the
// server's money form (opening balances).
QString tiynTenge(qint64 tiyn);
// The parts in the order they are sent, or RefundPlanException. Reads only its arguments;
// nothing rounds. A malformed money text in the order throws DecimalFormatError.
QList<RefundPart> planRefund(const Order& order, std::optional<qint64> amount, const QSet<QString>& chosen,
                             const std::optional<QString>& preferredPaymentId, RefundScope scope);
