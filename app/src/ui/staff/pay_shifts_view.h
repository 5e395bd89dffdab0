#pragma once
// The shifts view of the pay rules tab: lateness and early-leave fines, the labour-cost target,
// the planned shifts and the pay-time rules.

#include "state/staff/pay_rule_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

class PayRulesTab;
class QWidget;

class PayShiftsView {
public:
    explicit PayShiftsView(PayRulesTab& tab) : _tab(tab) {}

    QList<QWidget*> _shiftsView(bool wide);
    // "от 5 мин: 500 ₸, …", or "не штрафуется" for none.
    QString _tiersText(const QList<FineTier>& tiers) const;
    QCoro::Task<void> _newPlan();
    QCoro::Task<void> _editTarget();
    QCoro::Task<void> _editTiers(QString key, QString title);
    // Empty in both fields, or minutes 1 to 9999 with an amount not below zero.
    static bool _fineTierOk(const QPair<QString, QString>& tier);
    static bool _targetOk(const QString& typed);

private:
    PayRulesTab& _tab;
};
