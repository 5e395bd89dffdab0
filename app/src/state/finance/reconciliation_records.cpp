#include "state/finance/reconciliation_records.h"

#include "state/common/loose_fields.h"
#include "state/finance/money_dashboard_records.h"

#include <QJsonArray>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> amount(const QJsonObject& json, const QString& key) {
    return looseOptText(json, key);
}

InvestigatedOperation operationOf(const QJsonObject& json) {
    return {.transactionId = looseString(json, "transactionId"_L1),
            .type = looseString(json, "type"_L1),
            .label = looseString(json, "label"_L1),
            .amount = amount(json, u"amount"_s),
            .occurredAt = looseOptString(json, "occurredAt"_L1)};
}

} // namespace

ReconciliationAccountLine ReconciliationAccountLine::fromJson(const QJsonObject& json) {
    const QJsonObject account = json.value("account"_L1).toObject();
    return {.id = looseString(json, "id"_L1),
            .account = {.id = looseString(account, "id"_L1),
                        .name = looseString(account, "name"_L1),
                        .type = looseString(account, "type"_L1)},
            .systemBalance = amount(json, u"systemBalance"_s),
            .actualBalance = amount(json, u"actualBalance"_s),
            .variance = amount(json, u"variance"_s),
            .settled = looseTrue(json.value("settled"_L1)),
            .explanation = looseString(json, "explanation"_L1),
            .explainedDocumentRef = looseString(json, "explainedDocumentRef"_L1),
            .actualComment = looseString(json, "actualComment"_L1)};
}

Reconciliation Reconciliation::fromJson(const QJsonObject& json) {
    return {.id = looseString(json, "id"_L1),
            .businessDate = looseOptString(json, "businessDate"_L1),
            .status = looseString(json, "status"_L1),
            .restaurantName = looseString(json, "restaurantName"_L1),
            .totalSystem = amount(json, u"totalSystem"_s),
            .totalActual = amount(json, u"totalActual"_s),
            .totalVariance = amount(json, u"totalVariance"_s),
            .lines = looseObjects(json.value("lines"_L1), ReconciliationAccountLine::fromJson)};
}

std::optional<ReconciliationAccountLine> Reconciliation::line(const QString& lineId) const {
    for (const ReconciliationAccountLine& l : lines)
        if (l.id == lineId)
            return l;
    return std::nullopt;
}

VarianceInvestigation VarianceInvestigation::fromJson(const QJsonObject& json) {
    return {.openingBalance = amount(json, u"openingBalance"_s),
            .operations = looseObjects(json.value("operations"_L1), operationOf),
            .late = looseObjects(json.value("late"_L1), operationOf),
            .courierCash = looseObjects(json.value("courierCash"_L1),
                                        [](const QJsonObject& o) {
                                            return CourierCashAtCut{.courierName =
                                                                        looseString(o, "courierName"_L1),
                                                                    .balance = amount(o, u"balance"_s)};
                                        }),
            .pending = looseObjects(json.value("pending"_L1),
                                    [](const QJsonObject& o) {
                                        return PendingExpense{.amount = amount(o, u"amount"_s),
                                                              .categoryName =
                                                                  looseString(o, "categoryName"_L1)};
                                    }),
            .hints = looseTexts(json.value("hints"_L1))};
}

QList<InvestigatedOperation> VarianceInvestigation::candidates() const {
    QList<InvestigatedOperation> out;
    QSet<QString> seen;
    for (const QList<InvestigatedOperation>* list : {&operations, &late})
        for (const InvestigatedOperation& op : *list) {
            if (op.transactionId.isEmpty() || seen.contains(op.transactionId))
                continue;
            seen.insert(op.transactionId);
            out << op;
        }
    return out;
}

std::optional<QList<MoneyAccount>> dashboardAccounts(const QJsonObject& dashboard) {
    return MoneyDashboard::fromJson(dashboard).accounts;
}
