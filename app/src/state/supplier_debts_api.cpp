#include "state/supplier_debts_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::similarFinanceNames(QString name) const {
    return _similarFinanceNames(_c, std::move(name));
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_similarFinanceNames(BusinessController& c, QString name) {
    const QString trimmed = name.trimmed();
    if (trimmed.size() < 3)
        co_return {};
    const ApiQuery query{{QStringLiteral("name"), trimmed}};
    auto namesCall = c.api().get(QStringLiteral("/finance-names-similar"), query);
    const QJsonValue answer = co_await std::move(namesCall);
    co_return answerItems(answer);
}
