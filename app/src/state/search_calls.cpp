// The calls of several groups that the shell's search asks for.
#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"
#include "state/business_controller.h"
#include "state/supplier_debts_api.h"

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::findSuppliers(QString q) const {
    return _findSuppliers(_c, std::move(q));
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_findSuppliers(BusinessController& c, QString q) {
    auto suppliersCall = c.api().get(QStringLiteral("/suppliers"), ApiQuery{{QStringLiteral("q"), q}});
    const QJsonValue answer = co_await std::move(suppliersCall);
    co_return answerItems(answer);
}
