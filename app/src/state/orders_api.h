#pragma once
// Orders: refunds and the preorders section.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

#include <QCoro/QCoroTask>

// A page of the current branch's orders between two days, found by text when given.
struct OrdersPageQuery {
    QDate from;
    QDate to;
    int limit;
    QString q{};
};

class OrdersApi {
public:
    explicit OrdersApi(BusinessController& controller) : _c(controller) {}

    static bool canRefund(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("refund.create"));
    }
    static bool canSeeOrderHistory(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("order.history.view"));
    }
    static bool canSeePreorders(const BusinessController& c) {
        return holdsAny(c.permissions(), {"order.create", "order.accept", "order.cancel", "payment.create",
                                          "refund.create", "kitchen.start", "kitchen.ready", "assembly.ready",
                                          "assembly.override", "delivery.view"});
    }

    QCoro::Task<QJsonObject> ordersPage(OrdersPageQuery query) const;

private:
    static QCoro::Task<QJsonObject> _ordersPage(BusinessController& c, OrdersPageQuery page);

    BusinessController& _c;
};

// The money of orders and payments in whole tiyn (1/100 tenge), read and written strictly:
// these never guess, unlike Money::parse and Money::tryInput, whose callers keep their rules.

// The server's money text ("-", digits, optionally "." and one or two digits) as tiyn; a null
// value is 0. Anything else, or a sum beyond 64 bits, throws DecimalFormatError.
qint64 tiyn(const QString& value);
// The same for a JSON member: null or absent is 0, a value that is not a text is no sum.
qint64 tiyn(const QJsonValue& value);
// A typed amount: blanks of every kind and "₸" dropped, "," read as "."; none when empty,
// unreadable or negative.
std::optional<qint64> tiynInput(const QString& typed);
// Back to the server's form with exactly two decimals: -1 gives "-0.01".
QString tiynToApi(qint64 tiyn);
// The succeeded, uncorrected, unrefunded cash and card payments of an order that may still be
// corrected, in the order's order; a malformed "refunded" throws DecimalFormatError.
QList<QJsonObject> correctablePayments(const QJsonObject& order);

