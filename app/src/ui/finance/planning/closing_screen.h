#pragma once
// The closing page of the money section: a financial month's status and what still blocks its
// closing, the steps start closing, close and reopen, the months closed so far, the network's
// closing units and, where the network closes weeks too, the same for a financial week. The
// server owns the periods and runs their checks; the page shows them and sends the steps.

#include "state/finance/period_close_records.h"
#include "ui/app_screen.h"
#include "widgets/controls.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

class FinanceTexts;
class QLabel;
class QVBoxLayout;
class TabroStrings;

// The three month steps.
enum class MonthStep { startClosing, close, reopen };

class ClosingScreen : public AppScreen {
    Q_OBJECT
public:
    explicit ClosingScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The month rows, the chosen month's checks and the closing units, one after the other,
    // replaced together; then the weeks when the week unit is on. The newest load wins.
    QCoro::Task<void> _load();
    // The week rows and the chosen week's checks; a failure stays in the week block.
    QCoro::Task<void> _loadWeeks();
    void _setMonth(const QString& month);
    void _setWeek(const QString& week);
    void _act(MonthStep step);
    // step: "start-closing", "close" or "reopen" (which asks a reason first).
    void _weekStep(const QString& step);
    void _setClosePeriod(const QString& unit, bool on);

    // The current month and the 11 before it, as "2026-03".
    static QStringList _months(const QDate& today);
    // The Monday of the date's week and of the 11 weeks before it.
    static QStringList _weekCodes(const QDate& today);
    // "2026-03-09" for any day of the week from Monday 9 March 2026 to the Sunday after.
    static QString _monday(const QDate& date);
    // "Неделя: С 9 по 15 марта" for a Monday's code; any other text stays as it is.
    static QString _weekLabel(const QString& code, const FinanceTexts& texts, const TabroStrings& kit);
    bool _weekOn() const;

    const QString& month() const { return _month; }
    const QString& week() const { return _week; }
    const std::optional<QList<FinancialPeriodRow>>& monthRows() const { return _monthRows; }
    const std::optional<PeriodChecks>& monthChecks() const { return _monthChecks; }
    const std::optional<QList<ClosePeriodUnit>>& units() const { return _units; }
    const std::optional<QList<FinancialWeekRow>>& weekRows() const { return _weekRows; }
    const std::optional<PeriodChecks>& weekChecks() const { return _weekChecks; }
    bool weekStepping() const { return _weekStepping; }

Q_SIGNALS:
    void loaded();
    void weeksLoaded();
    void weekStepDone();

private:
    void _redraw();
    QWidget* _monthRow();
    TabroSelectParams _monthChoice();
    QString _monthStatusText();
    QWidget* _checks(const std::optional<PeriodChecks>& answer, const QString& prefix);
    QWidget* _monthButtons();
    QWidget* _periodsTable();
    QWidget* _unitRows();
    QWidget* _weekBlock();
    QWidget* _check(const PeriodCheck& check, const QString& prefix);
    void _place(const QString& code);
    bool _closes() const;
    // The week block's error in the current language; empty when there is none.
    QString _weekErrorText() const;

    QString _month;
    QString _week;
    std::optional<QList<FinancialPeriodRow>> _monthRows;
    std::optional<PeriodChecks> _monthChecks;
    std::optional<QList<ClosePeriodUnit>> _units;
    std::optional<QList<FinancialWeekRow>> _weekRows;
    std::optional<PeriodChecks> _weekChecks;
    // Kept as the failure, not its words: the error line follows the language where it stands.
    std::exception_ptr _weekFailure;
    bool _weekStepping = false;

    QVBoxLayout* _root;
    QWidget* _content = nullptr;
    QPointer<QWidget> _monthBox;
    QPointer<TabroSelect> _monthPicker;
    QPointer<QLabel> _monthStatus;
};
