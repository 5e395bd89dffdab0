#pragma once
// The network's money accounts with their balances, grouped by type, and the chosen account's
// card beside the list (or in its place on narrow windows). Built twice by the finance section:
// all accounts, and the petty-cash page with only the petty-cash accounts. Users who create
// transactions open new accounts here; a balance is never typed in, it comes from operations.

#include "state/finance/money_account_records.h"
#include "state/finance/money_dashboard_records.h"
#include "ui/app_screen.h"
#include "ui/finance/accounts/account_card.h"
#include "widgets/row_shape.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>


class TextMap;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroMasterDetail;
class TabroSpinner;

// The label of a code in a code table; the empty text for a code outside it.
QString mapLabel(const TextMap& map, const QString& code);

// The accounts of one type, in the order the type first occurs; the total is the exact sum of
// the balances (a missing one counts as zero).
struct AccountGroup {
    QString type;
    QString total;
    QList<MoneyAccount> accounts;
};
QList<AccountGroup> accountGroups(const QList<MoneyAccount>& accounts);

// The grouped accounts as one painted list: a caption per type with its total, a row per
// account. Rows are keyed "account-" and the id.
struct AccountRow {
    QString key;
    QString id;
    QString title;
    QString subtitle;
    QString value;
    bool heading = false;
    bool selected = false;
    bool negative = false;
};

class AccountRows : public TabroShapedRows<AccountRow> {
    Q_OBJECT
public:
    using Row = AccountRow;
    explicit AccountRows(std::function<void(const QString& id)> onTap, QWidget* parent = nullptr);
};

class AccountsScreen : public AppScreen {
    Q_OBJECT
public:
    AccountsScreen(BusinessController& controller, bool pettyCash, QWidget* parent = nullptr);

    bool pettyCash() const { return _pettyCash; }
    bool network() const { return _network; }
    const std::optional<MoneyDashboard>& dashboard() const { return _dashboard; }
    const QList<MoneyAccount>& networkAccounts() const { return _networkAccounts; }
    const std::optional<QString>& selected() const { return _selected; }
    int generation() const { return _generation; }
    AccountCard* card() const { return _card; }
    AccountRows* rows() const { return _rows; }
    // A load (or, on the panel, a posting) is under way.
    bool loading() const { return calls().busy(); }

    // The dashboard, then the network's accounts. A load with `again` gives a fresh card.
    QCoro::Task<void> _load(bool again = true);
    // The accounts the page lists.
    QList<MoneyAccount> _shown() const;
    void _create();
    // A row's tap; none clears the choice (the back control).
    void select(std::optional<QString> id);
    void setNetwork(bool network);

Q_SIGNALS:
    // A load ended: with a new dashboard or not.
    void loaded();

protected:
    void restyle() override;
    // The rows and the total are worded from the dashboard.
    void retranslate() override { apply(); }
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> _loading(TabroCallTicket& ticket, bool again);
    void _rebuildHead();
    void _rebuildRows();
    void _placeCard();
    void _firstPick();
    QList<MoneyAccount> _bankAccounts() const;

    const bool _pettyCash;
    bool _network = false;
    std::optional<MoneyDashboard> _dashboard;
    QList<MoneyAccount> _networkAccounts;
    std::optional<QString> _selected;
    bool _firstPickDone = false;
    // A dashboard of the scope now chosen has come: the first pick waits for it.
    bool _scopeLoaded = false;
    int _generation = 0;

    QWidget* _master;
    QVBoxLayout* _head;
    QWidget* _scope = nullptr;
    QString _scopeShows;
    TabroButton* _newAccount;
    QLabel* _note;
    QLabel* _totalCaption;
    QLabel* _total;
    QLabel* _totalHint;
    TabroSpinner* _progress;
    QLabel* _empty;
    AccountRows* _rows;
    TabroMasterDetail* _body;
    QPointer<AccountCard> _card;
    QString _cardKey;
    QList<MoneyAccount> _cardBanks;
};
