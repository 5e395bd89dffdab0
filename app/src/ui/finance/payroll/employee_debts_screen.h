#pragma once
// Employees' debts and the till surpluses that wait for a decision: the debts by person (a table
// on wide windows, painted rows on narrow ones), the surpluses with their offset and keep
// actions, a debt's operations of the last three months, and the dialogs that record, settle
// and keep. A debt is never typed in: every change is one operation under its exactly-once name.
// The form pieces and the picker rules serve the payout, statement-line and shortage dialogs too.

#include "state/finance/employee_debt_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "ui/common/form_dialog.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FormErrors;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// ---- Form pieces and picker rules

// A muted note of 13 px.
QLabel* debtNote(const QString& text);
// A money amount field: decimal keys without a sign, typing filtered to an amount, the server's
// "amount" message under it; every change goes through the form.
QWidget* debtAmountField(QString* into, const QString& label, const std::shared_ptr<FormErrors>& errors,
                         const FormEdit& edit, const QString& key, const QString& start = {});
// A one-line reason of at most 500 characters with the server's "reason" message under it.
QWidget* debtReasonField(QString* into, const QString& label, const std::shared_ptr<FormErrors>& errors,
                         const FormEdit& edit, const QString& key, const QString& start = {});
// A reason long enough to send: more than two characters after trimming.
bool debtReasonReady(const QString& reason);
// A typed amount read as more than zero.
bool debtAmountReady(const QString& amount);
// The accounts a debt moves money from or to: no employee receivables, tills or closed ones.
QList<TillAccount> debtAccounts(const QList<TillAccount>& accounts);
// The expense categories: active, and no revenue, contra-revenue or refund.
QList<MoneyCategory> debtCategories(const QList<MoneyCategory>& categories);
// The employees as the pickers offer them: the id and the full name, else the name.
QList<std::pair<QString, QString>> employeeChoices(const QList<StaffEmployee>& employees);

// ---- Showing the answers

// An operation's amount with its sign: "−1 500 ₸", "+250,50 ₸", "+0 ₸".
QString signedTenge(const QString& amount);
// The first day of the operations window: the same day number three months back, as the
// calendar normalises it (31 May gives 3 March in a year of 28 February days).
QDate operationsFrom(const QDate& today);
// A surplus offers its offset when its cashier is an employee whose debt is above zero.
bool offersOffset(const TillSurplus& surplus);

// The narrow debt rows: name, the parts to withhold and to decide, the age; the debt at the
// right, in the error colour for an old debt. Painted, only those in view.
struct EmployeeDebtRow {
    // "edRow-" and the employee id; the id is the employee id.
    QString key;
    QString id;
    QString title;
    QString subtitle;
    QString debt;
    bool old = false;
};

class EmployeeDebtRows : public TabroShapeList {
    Q_OBJECT
public:
    using Row = EmployeeDebtRow;
    explicit EmployeeDebtRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The rows with the one width their debts take at the right, each made when first
    // measured, painted or read: of thousands, the first frame makes only those in view and the
    // few the list's height is told from. debts: every row's debt as its row shows it.
    void setDebts(const QStringList& debts, std::function<EmployeeDebtRow(int index)> make);
    // Every row, those not made yet made now.
    const QList<EmployeeDebtRow>& rows() const;

protected:
    int rowCount() const override { return int(_rows.size()); }
    TabroRowShape makeShape(int row) const override;

private:
    static int widest(const QStringList& debts);
    const Row& _row(int index) const;
    std::function<void(const QString&)> _onTap;
    mutable QList<Row> _rows;
    mutable std::vector<bool> _made;
    std::function<Row(int)> _make;
    int _trailing = 0;
};

class EmployeeDebtsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit EmployeeDebtsScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Loads again: the lists on screen stay until both new answers are in.
    QCoro::Task<void> load() { return _load(); }
    const std::optional<EmployeeDebtList>& debts() const { return _debts; }
    const std::optional<TillSurplusList>& surpluses() const { return _surpluses; }
    bool failed() const { return bool(_error); }
    bool loading() const;
    // The actions the page's buttons and rows run.
    QCoro::Task<void> record() { return _record(); }
    QCoro::Task<void> resolve(QString employeeId, std::optional<QString> surplusOf = std::nullopt) {
        return _resolve(std::move(employeeId), std::move(surplusOf));
    }
    QCoro::Task<void> keep(QString tillSessionId) { return _keep(std::move(tillSessionId)); }
    QCoro::Task<void> operations(QString employeeId) { return _operations(std::move(employeeId)); }
    // Whether the debts show as the table (else as rows).
    bool wide() const { return _wide; }

Q_SIGNALS:
    // A load ended, with both lists or with its failure.
    void loaded();

protected:
    void apply() override;
    void restyle() override {
        _styles.restyle(theme());
        AppScreen::restyle();
    }
    void widthChanged(WidthClass now) override;
    void firstShow() override;
    QCoro::Task<void> fetchBody(TabroCallTicket& ticket) override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _record();
    QCoro::Task<void> _resolve(QString employeeId, std::optional<QString> surplusOf);
    QCoro::Task<void> _keep(QString tillSessionId);
    QCoro::Task<void> _operations(QString employeeId);
    QCoro::Task<QList<DebtEmployee>> _employees();
    void _saved();
    PageRefresh _refresh();
    void _redraw();
    QWidget* _debtsCard();
    QWidget* _surplusCard();
    std::optional<EmployeeDebtEntry> _row(const QString& employeeId) const;
    bool _manages() const;
    bool _wideNow() const;

    std::optional<EmployeeDebtList> _debts;
    std::optional<TillSurplusList> _surpluses;
    std::exception_ptr _error;
    bool _wide = false;

    TabroLabelStyles _styles;
    QVBoxLayout* _column;
    QWidget* _recordButton;
};
