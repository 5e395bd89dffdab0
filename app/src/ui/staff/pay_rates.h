#pragma once
// The rates view of the pay rules tab: each position's rate in force and the next one planned,
// their history, a new rate from a chosen day, the courier setting and the personal rates.

#include "state/staff/pay_rule_records.h"
#include "state/staff/staff_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class PayRulesTab;
class QPoint;
class QWidget;
class StaffTexts;

// A branch's name and the zones of its group.
using PayZoneGroup = QPair<QString, QList<PayZone>>;

class PayRatesSection {
public:
    explicit PayRatesSection(PayRulesTab& tab) : _tab(tab) {}

    QList<QWidget*> _ratesView(bool wide);

    // A position's rules among the loaded rules.
    std::optional<CompensationRule> _current(const Position& position) const;
    std::optional<CompensationRule> _upcoming(const Position& position) const;
    QList<CompensationRule> _history(const Position& position) const;
    static QString _rateText(const CompensationRule& rule, const StaffTexts& texts);
    QList<PayZoneGroup> _zoneGroups() const;
    QCoro::Task<void> _newRate(Position position);
    void _openHistory(const Position& position);

private:
    QWidget* _ratesTable();
    QWidget* _rateCard(const Position& position);
    QWidget* _courierPanel();
    QList<QWidget*> _personalRules();
    void _positionActions(const Position& position, const QPoint& at);

    PayRulesTab& _tab;
};
