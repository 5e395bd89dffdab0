#pragma once
// The reconciliation page's dialogs: the actual balance of an account line, and the explanation
// of a line's variance (with the day's operations it may have come by). Each sends what the user
// entered and keeps the day as the server answered it; the page shows that answer and loads again.

#include "state/finance/reconciliation_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class BusinessController;
class QWidget;

class ReconciliationActualDialog {
public:
    ReconciliationActualDialog(BusinessController& controller, QString reconciliationId,
                               ReconciliationAccountLine line);
    QCoro::Task<bool> open(QWidget* context) const;
    // The day as the server answered the actual.
    std::optional<Reconciliation> answer() const;

private:
    BusinessController* _controller;
    QString _id;
    ReconciliationAccountLine _line;
    std::shared_ptr<std::optional<Reconciliation>> _answer;
};

class ReconciliationExplainDialog {
public:
    // candidates: the operations the variance may have come by, offered to be named.
    ReconciliationExplainDialog(BusinessController& controller, QString reconciliationId, QString lineId,
                                QList<InvestigatedOperation> candidates);
    QCoro::Task<bool> open(QWidget* context) const;
    // The day as the server answered the explanation.
    std::optional<Reconciliation> answer() const;

private:
    BusinessController* _controller;
    QString _id;
    QString _lineId;
    QList<InvestigatedOperation> _candidates;
    std::shared_ptr<std::optional<Reconciliation>> _answer;
};
