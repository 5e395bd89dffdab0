#pragma once
// The budget page of the money section: versions of the plan (a scenario and a status each) and,
// for a range of months and the current branch or the whole network, the grid of management
// categories by month with the plan, the fact and the deviation of each cell. The figures are
// the server's; holders of "budget.manage" create versions, make a draft the active one and
// enter the plan of one category and month at a time.

#include "state/finance/budget_records.h"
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

// A month's column title from "2025-03": "Март 2025" in Russian, "2025 ж. наурыз" in Kazakh;
// a text that names no month of 1 to 12 stays as it is.
QString budgetMonth(const QString& month, const TabroStrings& kit);

class BudgetScreen : public AppScreen {
    Q_OBJECT
public:
    explicit BudgetScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The versions, then the grid of the range, the scope and the selected version.
    QCoro::Task<void> _load();
    QCoro::Task<void> _newVersion();
    QCoro::Task<void> _activate();
    QCoro::Task<void> _plan(BudgetRow row, BudgetCell cell);
    // A picked range: its first and last months.
    void _pickPeriod(const QDateTime& from, const QDateTime& to);
    void _setNetwork(bool network);
    void _selectVersion(const QString& id);
    // Whether the month cells take a plan now.
    bool _editable() const;
    QString _scenario(const QString& code) const;

    const QDateTime& from() const { return _from; }
    const QDateTime& to() const { return _to; }
    bool network() const { return _network; }
    const std::optional<QString>& versionId() const { return _versionId; }
    const QList<BudgetVersion>& versions() const { return _versions; }
    const std::optional<BudgetGrid>& grid() const { return _grid; }

Q_SIGNALS:
    void loaded();

private:
    void _redraw();
    void _body(QVBoxLayout* column);
    QWidget* _bar();
    TabroSelectParams _versionChoice();
    // What the bar is made from besides the versions: a change of it makes the bar anew.
    QStringList _barKey() const;
    QWidget* _table();
    bool _manages() const;
    std::optional<BudgetVersion> _shownVersion() const;
    bool _shownDraft() const;

    QDateTime _from;
    QDateTime _to;
    bool _network = false;
    std::optional<QString> _versionId;
    QList<BudgetVersion> _versions;
    std::optional<BudgetGrid> _grid;

    PlanningPageFrame _frame;
};
