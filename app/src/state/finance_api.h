#pragma once
// The finance operations of the central state: the rights checks (has is the program's test
// of any branch-level right) and the helpers the finance server calls share.
//
// A group is made as a temporary (FinanceApi(c).canSeePnl()) and its tasks run past it: a
// coroutine here never uses `this` after a suspension. Public members hand the controller and
// their arguments by value to a static coroutine.

#include "api/api_paths.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class BusinessController;

// Extra query parameters in their order; one without a value is left out.
using FinanceQueryExtras = QList<QPair<QString, std::optional<QString>>>;

class FinanceApi {
public:
    explicit FinanceApi(BusinessController& controller) : _c(controller) {}

    // The branch-level rights hold exactly this right (no prefixes, no wildcards).
    bool has(const QString& right) const;

    // Read from the current rights at each call.
    bool canSeePnl() const;
    bool canSeeFinance() const;
    bool canSeeTillReports() const;
    bool canSeeCustody() const;
    bool canSeeDds() const;
    bool canCreateTransactions() const;
    bool canAcceptWholeTills() const;
    bool canAcceptTills() const;
    bool canSeePayroll() const;
    bool canConfirmCourierTransfers() const;
    bool canManagePayroll() const;
    bool readsMoney() const;
    bool canCloseReconciliation() const;
    bool canAdjustMoney() const;
    bool canSeeCategories() const;
    bool canClosePeriod() const;
    bool canManageBudget() const;
    bool canSeeEmployeeDebts() const;
    bool canSeeAccountantDay() const;
    bool canListPaymentTypes() const;
    bool canManageEmployeeDebts() const;
    bool canAdjustPayroll() const;
    bool canAdjustCustody() const;
    bool canConfirmTillTypes() const;
    bool canAttachCashPhoto() const;

    // The management categories (id, name, kind), the switched-off ones only when asked.
    QCoro::Task<QList<QJsonObject>> categories(bool includeInactive = false) const;

    // Helpers of the finance calls.
    // GET of a list: the answer's "items", each an object; any other shape is a FormatException.
    QCoro::Task<QList<QJsonObject>> _items(QString path, std::optional<ApiQuery> query = std::nullopt) const;
    // A finance read's query: the current branch's "restaurantId" unless network, then the
    // extras that have a value. Without a current branch a branch read fails before sending.
    ApiQuery _scope(bool network, const FinanceQueryExtras& extras = {}) const;

private:
    bool _any(std::initializer_list<const char*> rights) const;
    static QCoro::Task<QList<QJsonObject>> _itemsOf(BusinessController& c, QString path,
                                                    std::optional<ApiQuery> query);

    BusinessController& _c;
};

// The money section is there for any of the finance, till-report or custody rights.
bool seesFinance(BusinessController& c);
// Whether the user reads the money pages: the money readers do; of the others, those who see
// till reports do not, and those without custody do.
bool readsFinance(BusinessController& c);
