#pragma once
// The card of one money account beside the accounts list: its balance by the books, the latest
// money counts, the money still arriving (clearing accounts), the till shift checks that sent
// money to it and its latest operations. From it the register opens, a cash-like account is
// recounted (the difference is posted as a correction) and salaries are paid out.

#include "state/finance/account_card_records.h"
#include "state/finance/reconciliation_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class ArrivalsPanel;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroRowList;
class TabroSpinner;

// The salary payout form of an account: true after a recorded payout.
// refresh reads the account again after a payout sent without an answer.
QCoro::Task<bool> salaryPayoutDialog(QWidget* context, BusinessController& controller, MoneyAccount account,
                                     PageRefresh refresh = {});

struct AccountCardParams {
    // As the accounts list got it: the register window and the payout form take it whole.
    MoneyAccount account;
    // The network's active bank accounts, for the arrivals and the till shift card.
    QList<MoneyAccount> bankAccounts{};
    // Reloads the accounts page, which then replaces this card.
    PageRefresh onReload{};
};

class AccountCard : public AppScreen {
    Q_OBJECT
public:
    static constexpr int shownCounts = 10;
    static constexpr int shownEntries = 50;

    AccountCard(BusinessController& controller, AccountCardParams params, QWidget* parent = nullptr);

    const MoneyAccount& account() const { return _params.account; }
    const std::optional<QList<AccountEntry>>& entries() const { return _entries; }
    const std::optional<QList<AccountCount>>& counts() const { return _counts; }
    const std::optional<QList<AccountTillCheck>>& checks() const { return _checks; }
    bool entriesFailed() const { return _entriesFailed; }
    ArrivalsPanel* arrivals() const { return _arrivals; }
    // A load (or, on the panel, a posting) is under way.
    bool loading() const { return calls().busy(); }

    // The bank accounts came (the network's, after the page's first list): the arrivals offer them.
    void setBankAccounts(QList<MoneyAccount> banks);

    bool _canCount() const;
    // Operations, then counts, then checks, each one after the other.
    QCoro::Task<void> _load();
    void _recount();
    void _openShift(const AccountTillCheck& check);

Q_SIGNALS:
    // The three loads ended.
    void loaded();

protected:
    // The holder and the balance are worded from the account.
    void retranslate() override { apply(); }
    void restyle() override;
    void apply() override;

private:
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    // Where the card's dialogs and messages stand: a reload replaces the card, not its pane.
    QWidget* _host();
    bool _seesChecks() const;
    bool _mayPaySalary() const;

    AccountCardParams _params;
    // The members of the account the card reads, read once.
    MoneyAccountSummary _account;
    std::optional<QList<AccountEntry>> _entries;
    std::optional<QList<AccountTillCheck>> _checks;
    std::optional<QList<AccountCount>> _counts;
    bool _entriesFailed = false;

    QLabel* _holder;
    QLabel* _balanceCaption;
    QLabel* _balance;
    TabroButton* _recountButton;
    TabroButton* _salary;
    QWidget* _countsSection;
    TabroRowList* _countRows;
    ArrivalsPanel* _arrivals = nullptr;
    QWidget* _checksSection;
    QLabel* _noChecks;
    TabroRowList* _checkRows;
    QLabel* _entriesFailedText;
    TabroSpinner* _entriesLoading;
    QLabel* _noEntries;
    TabroRowList* _entryRows;
};
