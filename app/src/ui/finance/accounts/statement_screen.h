#pragma once
// One uploaded bank statement of an account: who uploaded it, the bank's and the register's
// balances side by side, every line with what explains it (a painted table on wide pages,
// painted cards on narrow ones), and the register entries of the period the bank does not
// show. A press on a line opens its view, whose actions match, post, settle, ignore or reopen
// it; every action answers with the whole statement, which replaces the one shown.

#include "state/finance/bank_statement_records.h"
#include "state/finance/money_account_records.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

class AccountantTexts;
class BranchClock;
class PageLoading;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroTable;

// A line's texts, made once per statement.
struct StatementLineRow {
    QString key; // "line-" + id
    QString id;
    int index = 0; // in the statement's items
    QString number;
    QString day;
    QString who;
    QString purpose;
    QString amount;    // tenge of the signed amount
    QString incoming;  // empty unless above zero
    QString outgoing;  // the magnitude, for zero and below
    bool negative = false;
    QString status;
    TabroStatus tone = TabroStatus::neutral;
    QString explained; // the transaction's text
    QString hints;     // "Может быть: 3" for an open line with hints
    bool open = false;
};

// The lines as cards, painted: number and day over the amount, who, then what explains it.
class StatementLineCards : public TabroKeyedRows<StatementLineRow, std::vector<StatementLineRow>> {
    Q_OBJECT
public:
    explicit StatementLineCards(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);

protected:
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int cell) const override { return cell < 0; }
};

// The statement's texts of lines and entries.
QString statementTxText(const StatementEntry& entry);
QString statementTxText(const StatementEntry& entry, const BranchClock& clock);
QString statementLineStatus(const AccountantTexts& texts, const StatementLine& line);
TabroStatus statementLineTone(const StatementLine& line);
// clock: the chosen branch's, made once for the lines of a statement.
StatementLineRow statementLineRow(const AccountantTexts& texts, const StatementLine& line, int index,
                                  const BranchClock& clock);

class StatementScreen : public AppScreen {
    Q_OBJECT
public:
    StatementScreen(BusinessController& controller, MoneyAccount account, QString id,
                    std::optional<BankStatement> statement = std::nullopt, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    const QList<StatementLine>& _lines() const;
    bool _write() const;

    // The line's view; its buttons close it, then start their action.
    QCoro::Task<void> _line(StatementLine line);
    QCoro::Task<void> _act(StatementLine line, StatementLineAction action);
    QCoro::Task<void> _match(StatementLine line, std::optional<QString> transactionId = std::nullopt);
    QCoro::Task<void> _post(StatementLine line, std::optional<QString> supplierId = std::nullopt);
    QCoro::Task<void> _settle(StatementLine line, std::optional<QString> clearingId = std::nullopt);
    QCoro::Task<void> _ignore(StatementLine line);
    QCoro::Task<void> _toEmployee(StatementLine line);
    QCoro::Task<void> _postings(StatementLine line);

    void setOnlyOpen(bool onlyOpen);
    bool onlyOpen() const { return _onlyOpen; }
    const std::optional<BankStatement>& statement() const { return _statement; }
    bool showsTable() const { return _table != nullptr; }
    TabroTable* table() const { return _table; }
    StatementLineCards* cards() const { return _cards; }
    // The lines shown now, as indexes into the statement's items.
    const std::vector<int>& shownLines() const { return _shown; }
    // The employee debts recorded for lines whose match then failed, by line id.
    const QHash<QString, QString>& keptDebts() const { return _debts; }

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;
    // Lines form a table on a wide page, cards below.
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<std::optional<QList<MoneyAccount>>> _allAccounts(TabroCallTicket& ticket);
    QCoro::Task<bool> _actIn(TabroCallTicket& ticket, StatementLine line, StatementLineAction action);
    QCoro::Task<void> _matchIn(TabroCallTicket& ticket, StatementLine line, std::optional<QString> transactionId);
    QCoro::Task<void> _postIn(TabroCallTicket& ticket, StatementLine line, std::optional<QString> supplierId);
    QCoro::Task<void> _settleIn(TabroCallTicket& ticket, StatementLine line, std::optional<QString> clearingId);
    QCoro::Task<void> _ignoreIn(TabroCallTicket& ticket, StatementLine line);
    QCoro::Task<void> _toEmployeeIn(TabroCallTicket& ticket, StatementLine line);
    QCoro::Task<void> _postingsIn(TabroCallTicket& ticket, StatementLine line);

    void _show(BankStatement statement);
    // The lines' rows, worded in the language shown now.
    void _wordRows();
    void _build();
    void _fillLines();
    void _openLine(const QString& id);
    QString _accountId() const;

    MoneyAccount _account;
    QString _id;
    std::optional<BankStatement> _statement;
    std::vector<StatementLineRow> _rows;
    std::vector<int> _shown;
    bool _onlyOpen = false;
    bool _wide = false;
    std::optional<QList<MoneyAccount>> _accounts;
    QHash<QString, QString> _debts;

    PageLoading* _loading;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QLabel* _accountName;
    QWidget* _head = nullptr;
    QWidget* _totals = nullptr;
    TabroButton* _onlyOpenButton;
    QWidget* _linesHolder;
    QVBoxLayout* _linesColumn;
    QWidget* _linesPart = nullptr;
    TabroTable* _table = nullptr;
    StatementLineCards* _cards = nullptr;
    QWidget* _registerOnly = nullptr;
};
