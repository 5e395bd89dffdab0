// The calls of several groups that the shell's search asks for.
#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"
#include "state/orders_api.h"
#include "state/supplier_debts_api.h"

QCoro::Task<QJsonObject> OrdersApi::ordersPage(OrdersPageQuery query) const {
    return _ordersPage(_c, std::move(query));
}

QCoro::Task<QJsonObject> OrdersApi::_ordersPage(BusinessController& c, OrdersPageQuery page) {
    ApiQuery query;
    if (c.currentBranch())
        query.append({QStringLiteral("restaurantId"), c.currentBranch()->id});
    query.append({QStringLiteral("from"), page.from.toString(Qt::ISODate)});
    query.append({QStringLiteral("to"), page.to.toString(Qt::ISODate)});
    if (const QString trimmed = page.q.trimmed(); !trimmed.isEmpty())
        query.append({QStringLiteral("q"), trimmed});
    query.append({QStringLiteral("limit"), QString::number(page.limit)});
    auto ordersCall = c.api().get(QStringLiteral("/orders"), query);
    const QJsonValue answer = co_await std::move(ordersCall);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::findSuppliers(QString q) const {
    return _findSuppliers(_c, std::move(q));
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_findSuppliers(BusinessController& c, QString q) {
    auto suppliersCall = c.api().get(QStringLiteral("/suppliers"), ApiQuery{{QStringLiteral("q"), q}});
    const QJsonValue answer = co_await std::move(suppliersCall);
    co_return answerItems(answer);
}
