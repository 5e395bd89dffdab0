/*
 * Answers which supplier functions the user's permissions open and fetches supplier data from the
 * server. The permission checks are immediate, while the fetches are coroutines that reshape the
 * JSON answer into objects.
 */
#include "state/supplier_debts_api.h"

#include "state/answers.h"
#include "state/business_controller.h"

#include "api/api_paths.h"
#include "state/rights.h"

bool SupplierDebtsApi::canPaySuppliers() const {
    return _c.permissions().contains(QStringLiteral("finance.transaction.create"));
}

bool SupplierDebtsApi::canSeeReconciliationAct() const {
    return _c.permissions().contains(QStringLiteral("supplier.reconciliation.view"));
}

bool SupplierDebtsApi::canManageOpeningDebts() const {
    return _c.permissions().contains(QStringLiteral("supplier.opening_debt.manage"));
}

bool SupplierDebtsApi::canSeeSupplierDebts() const {
    return _c.permissions().contains(QStringLiteral("supplier.debt.view"));
}

// The other checks here ask for a single permission; this one passes three to holdsAny, so the
// till list does not depend on the debt permission alone.
bool SupplierDebtsApi::canSeeTillSuppliers() const {
    return holdsAny(_c.permissions(), {"supplier.manage", "supplier.merge", "supplier.debt.view"});
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::similarFinanceNames(QString name) const {
    return _similarFinanceNames(_c, std::move(name));
}

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_similarFinanceNames(BusinessController& c, QString name) {
    // Length is measured after trimming, and the trimmed text is what gets sent. "  ab " counts as
    // 2 and gives an empty list without a request, while " abc " asks for "abc".
    const QString trimmed = name.trimmed();
    if (trimmed.size() < 3)
        co_return {};
    const ApiQuery query{{QStringLiteral("name"), trimmed}};
    auto namesCall = c.api().get(QStringLiteral("/finance-names-similar"), query);
    const QJsonValue answer = co_await std::move(namesCall);
    co_return answerItems(answer);
}

QCoro::Task<QJsonObject> SupplierDebtsApi::supplierOpenItems(QString supplierId) const {
    return _supplierOpenItems(_c, std::move(supplierId));
}

QCoro::Task<QJsonObject> SupplierDebtsApi::_supplierOpenItems(BusinessController& c, QString supplierId) {
    // Made inside the task: an id that cannot be a path segment fails the task, not the caller.
    const QString path = apiPath({QStringLiteral("supplier-debts"), supplierId, QStringLiteral("open-items")});
    auto itemsCall = c.api().get(path);
    const QJsonValue answer = co_await std::move(itemsCall);
    // An answer that is not a JSON object becomes an empty object instead of an error.
    co_return answer.toObject();
}
