#pragma once
// The pay rules tab of the staff section: the network's rates, fines and bonuses, shift plans,
// day types and bonus rules, from which the server computes pay, in views chosen by a switch.
// Everything is read in one load, call after call, and replaced together; every change made from
// a view is sent, told and followed by a whole new load. Only the newest load gives its data.

#include "state/pay_rule_records.h"
#include "state/staff_records.h"
#include "ui/app_screen.h"
#include "ui/finance/form_dialog.h"
#include "ui/staff/pick_fields.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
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
    // A branch's name and the zones of its group.
    using ZoneGroup = QPair<QString, QList<PayZone>>;

    explicit PayRulesTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // Runs the change under guard; after success tells the message and loads anew. True on success.
    QCoro::Task<bool> _done(QString key, std::function<QCoro::Task<void>()> action, QString message);
    // Opens the form; after a save tells the message (asked then) and loads anew.
    QCoro::Task<void> _formThenLoad(QString key, FormDialogParams params, std::function<QString()> message);

    // Tomorrow's calendar day of payRulesNow, as yyyy-MM-dd.
    static QString _tomorrow();
    // A stored amount for a field: "" for none, a trailing ".00" cut.
    static QString _plain(const QJsonValue& amount);
    static QString _plain(const std::optional<QString>& amount);
    // A server day as dd.MM.yyyy; "" for none.
    static QString _date(const QJsonValue& day);
    static QString _date(const std::optional<QString>& day);
    // "с 01.03.2026", or "с 01.03.2026 по 31.03.2026" with an end.
    static QString _span(const CompensationRule& rule, const StaffTexts& texts);
    static QString _span(const std::optional<QString>& from, const std::optional<QString>& to,
                         const StaffTexts& texts);
    // The names of the positions of these ids, each unknown or unnamed as "должность".
    QString _positionsText(const QStringList& ids) const;

    // In force on the day: started by then and not ended before it.
    static bool _inForce(const CompensationRule& rule, const QString& today);
    // The rates view's rules of a position, among the loaded rules.
    std::optional<CompensationRule> _current(const Position& position) const;
    std::optional<CompensationRule> _upcoming(const Position& position) const;
    QList<CompensationRule> _history(const Position& position) const;
    static QString _rateText(const CompensationRule& rule, const StaffTexts& texts);
    QList<ZoneGroup> _zoneGroups() const;
    QCoro::Task<void> _newRate(Position position);
    void _openHistory(const Position& position);

    // The days view: the holiday setting and the network's day types.
    QList<QWidget*> _daysView();
    QCoro::Task<void> _editDayType(std::optional<DayType> type);
    // Null: holiday pay is not changed.
    QCoro::Task<bool> _setHolidayType(std::optional<QString> id);
    static bool _multiplierOk(const QString& typed);
    // The catalogue view: the bonuses and fines offered in a period's calculation.
    QList<QWidget*> _catalogueView();
    QCoro::Task<void> _editType(std::optional<AdjustmentType> type);

    // The shifts view: fines, the labour-cost target, planned shifts and the pay-time rules.
    QList<QWidget*> _shiftsView(bool wide);
    // "от 5 мин: 500 ₸, …", or "не штрафуется" for none.
    QString _tiersText(const QList<FineTier>& tiers) const;
    QCoro::Task<void> _newPlan();
    QCoro::Task<void> _editTarget();
    QCoro::Task<void> _editTiers(QString key, QString title);
    // Empty in both fields, or minutes 1 to 9999 with an amount not below zero.
    static bool _fineTierOk(const QPair<QString, QString>& tier);
    static bool _targetOk(const QString& typed);

    // The bonuses view: a card per rule code, in the order the codes first come.
    QList<QWidget*> _bonusesView();
    QWidget* _formula(const BonusRule& rule);
    QString _formulaText(const BonusFormula& formula) const;
    QString _metricLabel(const QString& code) const;
    QCoro::Task<void> _archive(BonusRule rule);
    // A new rule (none) or a new version of the rule from a chosen day.
    QCoro::Task<void> _editBonus(std::optional<BonusRule> rule);
    // "BONUS_" and payRulesNow's microseconds since the epoch in upper-case base 36.
    static QString _newCode();
    // Two decimal texts ("-", digits, a point and a fraction) by value, exactly at any length.
    static int _compareDecimal(const QString& a, const QString& b);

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
    void retranslate() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool _manage() const;
    bool _wide() const;
    void _redraw();
    QList<QWidget*> _ratesView(bool wide);
    QWidget* _ratesTable();
    QWidget* _rateCard(const Position& position);
    QWidget* _courierPanel();
    QList<QWidget*> _personalRules();
    void _positionActions(const Position& position, const QPoint& at);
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

    bool _started = false;
    std::optional<bool> _drawnWide;
    QPointer<PageScope> _scope;
    PageLoading* _loading;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    TabroSegmented* _switch;
    QWidget* _viewBox = nullptr;
    QPointer<PayTimeRules> _payTime;
};
