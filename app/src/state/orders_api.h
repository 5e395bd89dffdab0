#pragma once
// Orders: refunds and the preorders section.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QDate>
#include <QJsonObject>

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
