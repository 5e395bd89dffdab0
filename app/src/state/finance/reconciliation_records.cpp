/*
 * Binds the reconciliation records to their JSON kinds and adds the lookups that work on records
 * already read. A day holds its account lines and an investigation holds its operations, so line()
 * and candidates() search those lists in memory and hand out copies. The accounts of the dashboard
 * are taken from the dashboard's own record instead of a table here.
 */
#include "state/finance/reconciliation_records.h"

#include "state/finance/finance_kinds.h"
#include "state/finance/money_dashboard_records.h"

#include <QSet>

RECORD_TABLE(ReconciliationAccount, FIELD(id, LooseString), FIELD(name, LooseString), FIELD(type, LooseString))

RECORD_TABLE(ReconciliationAccountLine, FIELD(id, LooseString), FIELD(account, LooseNested<ReconciliationAccount>),
             FIELD(systemBalance, LooseOptText), FIELD(actualBalance, LooseOptText), FIELD(variance, LooseOptText),
             FIELD(settled, LooseTrue), FIELD(explanation, LooseString), FIELD(explainedDocumentRef, LooseString),
             FIELD(actualComment, LooseString))

RECORD_TABLE(Reconciliation, FIELD(id, LooseString), FIELD(businessDate, LooseOptString), FIELD(status, LooseString),
             FIELD(restaurantName, LooseString), FIELD(totalSystem, LooseOptText), FIELD(totalActual, LooseOptText),
             FIELD(totalVariance, LooseOptText), FIELD(lines, LooseObjects<ReconciliationAccountLine>))

std::optional<ReconciliationAccountLine> Reconciliation::line(const QString& lineId) const {
    // The first match wins and is returned as a copy, so changing the result leaves the
    // reconciliation as it was.
    for (const ReconciliationAccountLine& l : lines)
        if (l.id == lineId)
            return l;
    return std::nullopt;
}

RECORD_TABLE(InvestigatedOperation, FIELD(transactionId, LooseString), FIELD(type, LooseString),
             FIELD(label, LooseString), FIELD(amount, LooseOptText), FIELD(occurredAt, LooseOptString))

RECORD_TABLE(CourierCashAtCut, FIELD(courierName, LooseString), FIELD(balance, LooseOptText))

RECORD_TABLE(PendingExpense, FIELD(amount, LooseOptText), FIELD(categoryName, LooseString))

RECORD_TABLE(VarianceInvestigation, FIELD(openingBalance, LooseOptText),
             FIELD(operations, LooseObjects<InvestigatedOperation>), FIELD(late, LooseObjects<InvestigatedOperation>),
             FIELD(courierCash, LooseObjects<CourierCashAtCut>), FIELD(pending, LooseObjects<PendingExpense>),
             FIELD(hints, LooseTexts))

QList<InvestigatedOperation> VarianceInvestigation::candidates() const {
    QList<InvestigatedOperation> out;
    QSet<QString> seen;
    // The order of the two lists decides which copy survives: for operations A, B and late B, C
    // the result is A, B, C, with B taken from operations.
    for (const QList<InvestigatedOperation>* list : {&operations, &late})
        for (const InvestigatedOperation& op : *list) {
            // Without the empty check, the first operation lacking an id would be offered as a
            // candidate and the rest dropped as its duplicates.
            if (op.transactionId.isEmpty() || seen.contains(op.transactionId))
                continue;
            seen.insert(op.transactionId);
            out << op;
        }
    return out;
}

std::optional<QList<MoneyAccount>> dashboardAccounts(const QJsonObject& dashboard) {
    // Reading through MoneyDashboard keeps one set of rules for accounts, and its optional list
    // tells a missing list from an empty one.
    return MoneyDashboard::fromJson(dashboard).accounts;
}
