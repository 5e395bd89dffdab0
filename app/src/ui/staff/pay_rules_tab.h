#pragma once
// The pay rules tab of the staff section: the network's rates, fines and bonuses, shift plans,
// day types and bonus rules, from which the server computes pay, in views chosen by a switch.
// Everything is read in one load, call after call, and replaced together; every change made from
// a view is sent, told and followed by a whole new load. Only the newest load gives its data.

#include "state/staff/pay_rule_records.h"
#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/staff/bonus_rules.h"
#include "ui/staff/pay_rates.h"
#include "ui/staff/pay_rule_lists.h"
#include "ui/staff/pay_rules_chain.h"
#include "ui/staff/pay_shifts_view.h"
#include "ui/staff/pick_fields.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <optional>

class PageLoading;
class PayTimeRules;
class PageScope;
class QScrollArea;
class QVBoxLayout;
class StaffTexts;
class TabroSegmented;

class PayRulesTab : public AppScreen {
    Q_OBJECT
public:
    enum class View { rates, catalogue, shifts, days, bonuses };
    using ZoneGroup = PayZoneGroup;

    explicit PayRulesTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();

    // Tomorrow's calendar day of payRulesNow, as yyyy-MM-dd.
    static QString _tomorrow();
    // A stored amount for a field: "" for none, a trailing ".00" cut.
    static QString _plain(const std::optional<QString>& amount);
    // A server day as dd.MM.yyyy; "" for none.
    static QString _date(const std::optional<QString>& day);
    // "с 01.03.2026", or "с 01.03.2026 по 31.03.2026" with an end.
    static QString _span(const CompensationRule& rule, const StaffTexts& texts);
    static QString _span(const std::optional<QString>& from, const std::optional<QString>& to,
                         const StaffTexts& texts);
    // The names of the positions of these ids, each unknown or unnamed as "должность".
    QString _positionsText(const QStringList& ids) const;

    // What the views work out, reached through the tab.
    std::optional<CompensationRule> _current(const Position& position) const {
        return _rateSection._current(position);
    }
    std::optional<CompensationRule> _upcoming(const Position& position) const {
        return _rateSection._upcoming(position);
    }
    QList<CompensationRule> _history(const Position& position) const {
        return _rateSection._history(position);
    }
    static QString _rateText(const CompensationRule& rule, const StaffTexts& texts) {
        return PayRatesSection::_rateText(rule, texts);
    }
    QList<ZoneGroup> _zoneGroups() const { return _rateSection._zoneGroups(); }
    static bool _multiplierOk(const QString& typed) { return PayRuleLists::_multiplierOk(typed); }
    static bool _fineTierOk(const QPair<QString, QString>& tier) { return PayShiftsView::_fineTierOk(tier); }
    static bool _targetOk(const QString& typed) { return PayShiftsView::_targetOk(typed); }
    QString _formulaText(const BonusFormula& formula) const { return _bonusSection._formulaText(formula); }
    static int _compareDecimal(const QString& a, const QString& b) {
        return BonusRulesSection::_compareDecimal(a, b);
    }

    View view() const { return _view; }
    void setView(View view);
    bool loaded() const { return _positions.has_value(); }
    const QList<CompensationRule>& rates() const { return _rates; }
    const std::optional<PayrollSettings>& settings() const { return _settings; }
    PageLoading* loading() const { return _loading; }

Q_SIGNALS:
    // The data of a load was shown.
    void loadedData();

protected:
    void showEvent(QShowEvent* event) override;
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    // The views and the save chain work on the tab's data and calls.
    friend class PayRatesSection;
    friend class PayRuleLists;
    friend class PayShiftsView;
    friend class BonusRulesSection;
    friend class PayRulesSaveChain;

    bool _manage() const;
    bool _wide() const;
    void _redraw();
    QString _today() const;

    View _view = View::rates;
    std::optional<QList<Position>> _positions;
    QList<CompensationRule> _rates;
    QList<AdjustmentType> _adjustmentTypes;
    QList<DayType> _dayTypes;
    QList<ShiftPlan> _shiftPlans;
    QList<BonusRule> _bonusRules;
    QList<ZoneBranch> _zones;
    std::optional<PayrollSettings> _settings;

    PayRulesSaveChain _chain{*this};
    PayRatesSection _rateSection{*this};
    PayRuleLists _listSection{*this};
    PayShiftsView _shiftSection{*this};
    BonusRulesSection _bonusSection{*this};

    std::optional<bool> _drawnWide;
    QPointer<PageScope> _scope;
    PageLoading* _loading;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    TabroSegmented* _switch;
    QWidget* _viewBox = nullptr;
    QPointer<PayTimeRules> _payTime;
};
