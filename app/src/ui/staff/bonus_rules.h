#pragma once
// What the bonus rule dialog edits and sends. A rule changes only by a complete new version from
// a day; every value the dialog holds survives a switch of kind, metric or award type, so going
// back shows what was typed.

#include "state/staff/pay_rule_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

struct BonusCondition {
    QString cmp = QStringLiteral(">=");
    QString metric = QStringLiteral("BRANCH_REVENUE");
    QString threshold;
};

struct BonusForm {
    bool isNew = true;
    bool daily = true;
    QString dayMetric = QStringLiteral("BRANCH_DAY_REVENUE");
    QString name;
    // (threshold, amount) as typed.
    QList<QPair<QString, QString>> tiers{{QString(), QString()}};
    // The stored formula: its condition group goes back unchanged when it is more than the form
    // can show.
    BonusFormula stored;
    bool complex = false;
    QList<BonusCondition> conditions{BonusCondition()};
    QString awardType = QStringLiteral("FIXED");
    QString awardOf = QStringLiteral("BRANCH_REVENUE");
    QString awardValue;
    // Chosen position ids in the order they were chosen.
    QStringList positions;
    QString from;
};

// The metric codes of conditions and of a percent award, in the order they are offered.
const QStringList& bonusMetricCodes();
// The comparators in the order they are offered.
const QStringList& bonusComparators();

// The values of a new rule (none) or of a new version of the rule, starting on the day.
BonusForm bonusFormOf(const std::optional<BonusRule>& rule, const QString& from);
// Both texts empty after trimming: a row that is dropped.
bool bonusTierBlank(const QPair<QString, QString>& tier);
// A row that can be sent: both texts pass as amounts, the bonus is not below zero and not zero.
bool tierOk(const QPair<QString, QString>& tier);
// Whether the form may be sent.
bool bonusValid(const BonusForm& form);
// What the new rule or version sends; a new rule gets the code.
BonusRuleDraft bonusBody(const BonusForm& form, const std::optional<BonusRule>& rule, const QString& code);

class PayRulesTab;
class QWidget;

// The bonuses view of the pay rules tab: a card per rule code, in the order the codes first come,
// with its versions, and the dialog of a new rule or a new version.
class BonusRulesSection {
public:
    explicit BonusRulesSection(PayRulesTab& tab) : _tab(tab) {}

    QList<QWidget*> _bonusesView();
    QString _formulaText(const BonusFormula& formula) const;
    QCoro::Task<void> _archive(BonusRule rule);
    // A new rule (none) or a new version of the rule from a chosen day.
    QCoro::Task<void> _editBonus(std::optional<BonusRule> rule);
    // "BONUS_" and payRulesNow's microseconds since the epoch in upper-case base 36.
    static QString _newCode();
    // Two decimal texts ("-", digits, a point and a fraction) by value, exactly at any length.
    static int _compareDecimal(const QString& a, const QString& b);

private:
    QWidget* _formula(const BonusRule& rule);
    QString _metricLabel(const QString& code) const;

    PayRulesTab& _tab;
};
