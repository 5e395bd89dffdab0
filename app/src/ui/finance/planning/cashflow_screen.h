#pragma once
// The cash flow statement of the money section: for a period and the current branch, the whole
// network or one money account, the balances at both ends, the money in and out, the net of each
// cash-flow section, the statement's lines and a table by days or months. Every line and period
// opens a window of its operations, and every operation its card. The figures are the server's.

#include "state/finance/cashflow_records.h"
#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "ui/finance/planning/planning_page_frame.h"
#include "widgets/controls.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FinanceTexts;
class QVBoxLayout;
class TabroStrings;

class CashflowScreen : public AppScreen {
    Q_OBJECT
public:
    // From this window width the period table is a table; narrower, a list of rows.
    static constexpr WidthClass kWideFrom = WidthClass::wide;

    explicit CashflowScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The report, then the accounts of the scope, one after the other; both replace the shown
    // ones together, and only the newest load's answers are shown.
    QCoro::Task<void> _load();
    void _pickPeriod(const QDateTime& from, const QDateTime& to);
    void _setNetwork(bool network);
    void _setAccount(const std::optional<QString>& accountId);
    void _setGroupBy(const QString& groupBy);
    // The operations of a line, over the whole period or inside one period row.
    void _drill(const CashflowLine& line, const std::optional<QString>& period = std::nullopt);
    void _openPeriod(const CashflowPeriod& row);
    void _operation(const QString& transactionId);

    // "2025-03-07" reads 07.03.2025, "2025-03" the month and its year; any other text stays.
    static QString _period(const QString& period, const TabroStrings& kit);
    // The name of the loaded account with the id; empty when none has it.
    QString _accountName(const QString& id) const;

    const QDateTime& from() const { return _from; }
    const QDateTime& to() const { return _to; }
    bool network() const { return _network; }
    const QString& groupBy() const { return _groupBy; }
    const std::optional<QString>& accountId() const { return _accountId; }
    const QList<TillAccount>& accounts() const { return _accounts; }
    const std::optional<CashflowReport>& report() const { return _report; }

Q_SIGNALS:
    void loaded();

protected:
    void widthChanged(WidthClass now) override;

private:
    bool _wide() const;
    void _redraw();
    void _body(QVBoxLayout* column);
    QWidget* _bar();
    TabroSelectParams _accountChoice();
    // What the bar is made from besides the accounts: a change of it makes the bar anew.
    QStringList _barKey() const;
    QWidget* _tiles();
    QWidget* _linesTable();
    QWidget* _periodsTable();

    QDateTime _from;
    QDateTime _to;
    bool _network = false;
    QString _groupBy = QStringLiteral("month");
    std::optional<QString> _accountId;
    QList<TillAccount> _accounts;
    std::optional<CashflowReport> _report;

    PlanningPageFrame _frame;
    bool _laidWide = false;
};
