#pragma once
// The daily expenses page: for today or yesterday, per branch, every cash deposit and
// withdrawal made at the tills and every book expense that came from no till, with each
// branch's spending of the day; and the read-only card of one such operation.

#include "state/finance/daily_expense_records.h"
#include "state/finance/finance_api.h"
#include "state/common/money.h"
#include "ui/app_screen.h"
#include "widgets/row_shape.h"
#include "widgets/controls.h"

#include <QDate>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class BusinessController;
class QLabel;
class QScrollArea;
class FinanceTexts;
class FitSegmentedButton;
class QStackedWidget;
class QVBoxLayout;
class TabroRoute;

// The day's entries, each marked with its kind: the cash operations ("CASH") in the server's
// order, then the expense transactions ("EXPENSE") that are neither one of them (by id) nor
// cancelled.
QList<DailyExpense> mergeDailyEntries(QList<DailyExpense> cash, const QList<DailyExpense>& expenses);

struct DailyExpenseGroup {
    // None: the company's own entries.
    std::optional<QString> restaurantId;
    // What went out and was not reversed; deposits and reversed entries are listed, not counted.
    Money total;
    QList<DailyExpense> entries;
};

// The entries by branch, groups in the order of their first entry. An amount that is no money
// fails the whole grouping (DecimalFormatError).
QList<DailyExpenseGroup> groupDailyEntries(const QList<DailyExpense>& entries);

// Both reads of the day, merged and grouped; a refused transaction list (403) reads as none.
QCoro::Task<QList<DailyExpenseGroup>> dailyExpenses(BusinessController& controller, FinanceSpan span);

// The group headings and entries painted as rows: one widget however long the day.
struct DailyExpenseRow {
    // "expense-" and the entry's id for an entry.
    QString key;
    bool heading = false;
    QString title;
    QString subtitle{};
    QString amount{};
    bool reversed = false;
    int group = -1;
    int entry = -1;
};

class DailyExpenseRows : public TabroShapedRows<DailyExpenseRow> {
    Q_OBJECT
public:
    using Row = DailyExpenseRow;
    explicit DailyExpenseRows(std::function<void(int group, int entry)> onTap, QWidget* parent = nullptr);
    // Taps the row as a click does.
    void tap(const QString& key);
};

class DailyExpensesScreen : public AppScreen {
    Q_OBJECT
public:
    // The machine's local date; tests give their own.
    using Today = std::function<QDate()>;
    explicit DailyExpensesScreen(BusinessController& controller, Today today = {}, QWidget* parent = nullptr);

    // Reads the day again for the current scope; ends when the load does.
    QCoro::Task<void> load();
    // As the scope and day switches do: set, then read again.
    void setNetwork(bool network);
    void setDayOffset(int offset);

    bool network() const { return _network; }
    int dayOffset() const { return _dayOffset; }
    QDate day() const;
    const std::optional<QList<DailyExpenseGroup>>& groups() const { return _groups; }
    DailyExpenseRows* rows() const { return _rows; }
    // The name a group shows: its branch among the controller's, else the company.
    QString groupName(const DailyExpenseGroup& group) const;

Q_SIGNALS:
    // A load stored its result.
    void loaded();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;

private:
    void _load();
    void _refresh();
    void _open(int group, int entry);

    Today _today;
    bool _network = true;
    int _dayOffset = 0;
    std::optional<QList<DailyExpenseGroup>> _groups;
    QVBoxLayout* _barHolder = nullptr;
    QWidget* _scopeBar = nullptr;
    FitSegmentedButton* _day = nullptr;
    QStackedWidget* _state = nullptr;
    TabroLabelStyles _styles;
    DailyExpenseRows* _rows = nullptr;
};

// One operation as it was loaded, without actions: its title and amount, then its facts.
class CashOperationSheet : public TabroControl {
    Q_OBJECT
public:
    // zone: the time zone its "when" is shown in; none: the chosen branch's.
    CashOperationSheet(DailyExpense entry, QString branchName, std::optional<QString> zone = std::nullopt,
                       QWidget* parent = nullptr);
    // Opens the sheet: a side panel on wide windows, else a bottom sheet, at most 560 wide.
    static TabroRoute* show(QWidget* context, DailyExpense entry, QString branchName,
                            std::optional<QString> zone = std::nullopt);
    // A row's label and value stand side by side (2 : 3) when 40 % of its width holds 140 px
    // of text at the scale, else the value goes under the label.
    static bool sideBySide(int rowWidth, double textScale);
    // The label and value of each row shown, in order.
    QList<QPair<QString, QString>> facts() const;

protected:
    void restyle() override;

private:
    QList<QPair<QString, QString>> _factsIn(const FinanceTexts& t) const;

    DailyExpense _entry;
    QString _branchName;
    std::optional<QString> _zone;
    QList<QPair<QString, QString>> _facts;
    TabroLabelStyles _styles;
    QLabel* _amount = nullptr;
};
