/*
 * Fetches the supplier list for users with a right to it. Others get a task holding an empty list,
 * made without a request, so callers await both cases alike.
 */
#include "state/purchase_api.h"

#include "api/core_api.h"
#include "state/answers.h"

namespace {
QCoro::Task<QList<QJsonObject>> itemsOf(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

QCoro::Task<QList<QJsonObject>> noSuppliers() {
    co_return QList<QJsonObject>();
}
} // namespace

QCoro::Task<QList<QJsonObject>> PurchaseApi::suppliers(BusinessController& c) {
    if (!canListSuppliers(c))
        return noSuppliers();
    return itemsOf(c.api().get(QStringLiteral("/suppliers")));
}
