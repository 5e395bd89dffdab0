#pragma once
// The network's online payment connections with the bank: each connection's mode, keys and
// account, switching it on or off, making it the network's, creating one, and the connection
// each branch pays through.

#include "state/finance/money_account_records.h"
#include "state/settings/payment_connection_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroSelect;
struct TabroSelectParams;

// Makes a drop-down under its key, or hands back the one a former drawing made with it, set to
// the new params: a redraw from a new answer keeps the drop-down a user is on.
using SelectMaker = std::function<TabroSelect*(const QString& key, TabroSelectParams params, QWidget* parent)>;

// An information box: an information icon beside the text.
class Notice : public TabroControl {
public:
    Notice(TextOf text, BoundTexts& texts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One connection: its name, chips, keys code, account and, for those who may edit, its actions;
// a change goes to the callback as the body to send.
class ConnectionTile : public TabroControl {
public:
    ConnectionTile(PaymentConnection connection, QList<MoneyAccount> accounts, bool mayEdit,
                   std::function<void(PaymentConnectionChange)> onChange, const SelectMaker& makeSelect,
                   BoundTexts& texts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    TabroLabelStyles _styles;
};

// One branch: the connection it chose (none: as the network) and the one it pays through now.
class OnlinePaymentBranchRow : public TabroControl {
public:
    OnlinePaymentBranchRow(QString branchName, BranchPaymentConnection row,
                           QList<PaymentConnection> connections, bool mayEdit,
                           std::function<void(std::optional<QString>)> onChoose,
                           const SelectMaker& makeSelect, BoundTexts& texts, QWidget* parent = nullptr);

protected:
    void restyle() override;

private:
    TabroLabelStyles _styles;
};

class OnlinePaymentScreen : public AppScreen {
    Q_OBJECT
public:
    explicit OnlinePaymentScreen(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> load();
    bool loaded() const { return _data.has_value(); }
    // A load (the connections, then the accounts) is under way.
    bool loading() const { return calls().busy(QStringLiteral("load")); }
    // Opens the creation dialog.
    QCoro::Task<void> create() { return _create(); }

Q_SIGNALS:
    // The page shows new data (loaded, or the answer to a branch's choice).
    void shown();

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QCoro::Task<void> _create();
    void _change(const QString& id, const PaymentConnectionChange& change);
    void _choose(const QString& branchId, std::optional<QString> connectionId);
    // Builds the content anew from the data, its drop-downs carried over; the same data again
    // keeps it, unless drawn again (a refused change puts its drop-down back).
    void _show(bool again = false);

    std::optional<PaymentConnections> _data;
    QList<MoneyAccount> _accounts;
    // What the content was drawn from.
    struct Drawn {
        std::optional<PaymentConnections> data;
        QList<MoneyAccount> accounts;
        bool mayEdit = false;
        QStringList branchNames;
        bool operator==(const Drawn&) const = default;
    };
    Drawn _drawn;

    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QLabel* _intro;
    QWidget* _content = nullptr;
};
