#pragma once
// The days and catalogue views of the pay rules tab: the network's day types with the holiday
// setting, and the fines and bonuses offered in a pay period's calculation.

#include "state/staff/pay_rule_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class PayRulesTab;
class QWidget;

class PayRuleLists {
public:
    explicit PayRuleLists(PayRulesTab& tab) : _tab(tab) {}

    // The holiday setting and the network's day types.
    QList<QWidget*> _daysView();
    QCoro::Task<void> _editDayType(std::optional<DayType> type);
    // Null: holiday pay is not changed.
    QCoro::Task<bool> _setHolidayType(std::optional<QString> id);
    static bool _multiplierOk(const QString& typed);
    // The bonuses and fines offered in a period's calculation.
    QList<QWidget*> _catalogueView();
    QCoro::Task<void> _editType(std::optional<AdjustmentType> type);

private:
    PayRulesTab& _tab;
};
