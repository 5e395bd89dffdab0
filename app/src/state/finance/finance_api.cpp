/*
 * Answers what the current user may do with money, and gives the finance calls their shared way of
 * asking for a list. Each rights check asks the controller's permissions afresh and keeps nothing,
 * so a change of rights shows at the next call. For a list, _scope builds the query, _items starts
 * the GET and _itemsAnswer waits for it and unpacks the items. The two free functions at the end
 * combine the checks into whether the section is there and whether its money pages are read.
 */
#include "state/finance/finance_api.h"

#include "state/finance/finance_api_parts.h"

#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"

#include <stdexcept>

bool FinanceApi::has(const QString& right) const {
    return _c.permissions().contains(right);
}

// One held right is enough, and the search stops at the first; an empty list gives false.
bool FinanceApi::_any(std::initializer_list<const char*> rights) const {
    for (const char* right : rights)
        if (has(QString::fromLatin1(right)))
            return true;
    return false;
}

bool FinanceApi::canSeePnl() const {
    return _any({"pnl.view"});
}
bool FinanceApi::canSeeFinance() const {
    return _any({"pnl.view", "dds.view", "payroll.view", "finance.transaction.create", "budget.manage",
                 "period.close", "reconciliation.close"});
}
bool FinanceApi::canSeeTillReports() const {
    return canAcceptTills() || canAcceptWholeTills() || _any({"finance.transaction.create", "dds.view"});
}
bool FinanceApi::canSeeCustody() const {
    return _any(
        {"till.accept", "till.accept_full", "till.custody.adjust", "finance.transaction.create", "dds.view"});
}
bool FinanceApi::canSeeDds() const {
    return _any({"dds.view"});
}
bool FinanceApi::canCreateTransactions() const {
    return _any({"finance.transaction.create"});
}
bool FinanceApi::canAcceptWholeTills() const {
    return _any({"till.accept_full"});
}
bool FinanceApi::canAcceptTills() const {
    return _any({"till.accept"});
}
// Needs the payroll module as well as the right. canSeeFinance does not look at the module, so
// payroll.view still opens the finance section without it.
bool FinanceApi::canSeePayroll() const {
    return _any({"payroll.view"}) && _c.hasModule(QStringLiteral("payroll"));
}
bool FinanceApi::canConfirmCourierTransfers() const {
    return _any({"payment.create", "finance.transaction.create", "cash.operation"});
}
bool FinanceApi::canManagePayroll() const {
    return _any({"payroll.manage"});
}
bool FinanceApi::readsMoney() const {
    return canCreateTransactions() || canSeeDds() || _any({"pnl.view"}) || canAdjustMoney() ||
           canCloseReconciliation();
}
bool FinanceApi::canCloseReconciliation() const {
    return _any({"reconciliation.close"});
}
bool FinanceApi::canAdjustMoney() const {
    return _any({"finance.adjust"});
}
bool FinanceApi::canSeeCategories() const {
    return _any({"pnl.view"}) || canManageBudget() || canClosePeriod() || _any({"dds.view"});
}
bool FinanceApi::canClosePeriod() const {
    return _any({"period.close"});
}
bool FinanceApi::canManageBudget() const {
    return _any({"budget.manage"});
}
bool FinanceApi::canSeeEmployeeDebts() const {
    return _any({"employee.debt.view", "employee.debt.manage"});
}
bool FinanceApi::canSeeAccountantDay() const {
    return _any({"finance.transaction.create", "finance.adjust", "dds.view"});
}
bool FinanceApi::canListPaymentTypes() const {
    return _c.onNetwork(QStringLiteral("network.settings")) ||
           _any({"payment.create", "finance.transaction.create", "pnl.view", "dds.view",
                 "order.payment.correct"});
}
bool FinanceApi::canManageEmployeeDebts() const {
    return _any({"employee.debt.manage"});
}
bool FinanceApi::canAdjustPayroll() const {
    return _any({"payroll.adjust"});
}
bool FinanceApi::canAdjustCustody() const {
    return _any({"till.custody.adjust"});
}
bool FinanceApi::canConfirmTillTypes() const {
    return _any({"till.accept_full", "finance.transaction.create"});
}
bool FinanceApi::canAttachCashPhoto() const {
    return _any({"cash.operation", "finance.transaction.create", "till.accept"});
}

QCoro::Task<QList<MoneyCategory>> FinanceApi::categories(bool includeInactive) const {
    return answerRecords<MoneyCategory>(
        _items(QStringLiteral("/management-categories"), finance_parts::inactiveQuery(includeInactive)));
}

// Not a coroutine itself: `_c` is read before anything suspends, and the returned task comes from
// a static coroutine, so it may outlive a temporary FinanceApi.
QCoro::Task<QList<QJsonObject>> FinanceApi::_items(QString path, std::optional<ApiQuery> query) const {
    return _itemsAnswer(_c.api().get(std::move(path), std::move(query)));
}

// Takes the task by value so that the coroutine's own frame keeps it alive while waiting.
QCoro::Task<QList<QJsonObject>> FinanceApi::_itemsAnswer(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

ApiQuery FinanceApi::_scope(bool network, const FinanceQueryExtras& extras) const {
    ApiQuery query;
    if (!network) {
        // Checked before the id is read, since the current branch may be null.
        if (!_c.currentBranch())
            throw std::logic_error("a branch read without a current branch");
        query.append({QStringLiteral("restaurantId"), _c.currentBranch()->id});
    }
    // Tests presence, not content: an empty string is still sent. For a branch read with "from"
    // unset and "to" given, the query is restaurantId, then to.
    for (const auto& [name, value] : extras)
        if (value)
            query.append({name, *value});
    return query;
}

bool seesFinance(BusinessController& c) {
    const FinanceApi finance(c);
    return finance.canSeeFinance() || finance.canSeeTillReports() || finance.canSeeCustody();
}

bool readsFinance(BusinessController& c) {
    // Comes first because finance.adjust alone passes readsMoney but does not show the section, so
    // it must give false here.
    if (!seesFinance(c))
        return false;
    const FinanceApi finance(c);
    if (finance.readsMoney())
        return true;
    if (finance.canSeeTillReports())
        return false;
    // Reached without till reports, so custody can now come from till.custody.adjust alone, which
    // gives false. Someone with just budget.manage has neither and gets true.
    return !finance.canSeeCustody();
}
