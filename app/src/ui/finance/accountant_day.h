#pragma once
// The accountant's day: what does not add up in the network's money, as the server counts it
// for one day. The block on the today screen shows one row per counter; a row opens the list of
// that counter's cases, from which each case opens the place where it is settled, and a
// transaction without a category is classified on the spot.

#include "state/finance/accountant_day_records.h"
#include "state/finance/money_transaction_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;

// Opens a section of the shell by its id ("approvals").
using OpenPlace = std::function<void(const QString& place)>;

class AccountantDayBlock : public AppScreen {
    Q_OBJECT
public:
    // day: the answer of the accountant's day, read here once; onChanged: the today screen reloads
    // the day, once a list page closed.
    AccountantDayBlock(BusinessController& controller, AccountantDay day, OpenPlace openPlace,
                       std::function<QCoro::Task<void>()> onChanged, QWidget* parent = nullptr);

    // The list of one counter as a full page; once it closed, the day is reloaded.
    QCoro::Task<void> _open(AccountantCounter counter);
    const AccountantDay& day() const { return _day; }

private:
    void _redraw();

    AccountantDay _day;
    OpenPlace _openPlace;
    std::function<QCoro::Task<void>()> _onChanged;
    QVBoxLayout* _root;
    QWidget* _content = nullptr;
};

class AccountantDayListPage : public AppScreen {
    Q_OBJECT
public:
    AccountantDayListPage(BusinessController& controller, AccountantCounter counter, OpenPlace openPlace,
                          QWidget* parent = nullptr);

    void _open(const AccountantCase& item);
    void _classify(const AccountantCase& item);
    // The categories a transaction may be given: active, and of no revenue, refund or
    // cost-of-goods kind, in the server's order; a failure leaves none.
    QCoro::Task<void> _loadCategories();
    // The counter again in the new language, keeping only the cases on display.
    QCoro::Task<void> reloadInLanguage();

    const AccountantCounter& counter() const { return _counter; }
    const QList<AccountantCase>& items() const { return _items; }
    int notSent() const { return _notSent.value_or(0); }
    const QList<MoneyCategory>& categories() const { return _categories; }

private:
    void _redraw();
    QWidget* _itemCard(const AccountantCase& item);

    AccountantCounter _counter;
    QList<AccountantCase> _items;
    // Counted once, when the list is first drawn.
    std::optional<int> _notSent;
    QList<MoneyCategory> _categories;
    OpenPlace _openPlace;
    QVBoxLayout* _root;
    QWidget* _content = nullptr;
};
