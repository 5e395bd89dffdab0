#pragma once
// A money transaction is never changed in place: an edit of a posted one makes a new version
// (the old one is reversed on its own date), a delete reverses it and keeps it listed, and both
// stay in its version history. These are the rules which of those a transaction offers, the
// edit dialog and the actions, the entries of a row's "more" menu and the history view; the
// transactions page, the account register and the cash journal share them.

#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/till_shift_records.h"
#include "ui/common/guard.h"
#include "widgets/context_menu.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class BusinessController;
class Strings;
class QWidget;

// The record is the newest version of its transaction.
bool _latest(const MoneyTransaction& t);
bool canReviseMoney(const BusinessController& c, const MoneyTransaction& t);
bool _isRevisedDraft(const BusinessController& c, const MoneyTransaction& t);
bool _canUnpost(const BusinessController& c, const MoneyTransaction& t);
bool _canRestore(const BusinessController& c, const MoneyTransaction& t);
bool hasMoneyVersions(const MoneyTransaction& t);

// What those rules ask of a transaction, with the user's right.
struct MoneyRevisionFacts {
    bool adjusts = false; // the user may adjust money
    QString id;
    QString status;
    QString type;
    bool reversible = false;
    bool deleted = false;
    bool latest = true;
    bool revisionOf = false; // a version of another
    bool tillType = false;   // of a till's cash operation type
    int revisionNo = 1;
};
MoneyRevisionFacts moneyRevisionFacts(const MoneyTransaction& t, bool adjusts);
bool canReviseMoney(const MoneyRevisionFacts& f);
bool _isRevisedDraft(const MoneyRevisionFacts& f);
bool _canUnpost(const MoneyRevisionFacts& f);
bool _canRestore(const MoneyRevisionFacts& f);
bool hasMoneyVersions(const MoneyRevisionFacts& f);

// The categories an edit may choose: revenue ones for a revenue transaction, else those of none
// of the revenue and cost kinds; the current one is always among them.
QList<MoneyCategory> moneyCategoryChoices(const QList<MoneyCategory>& categories, const MoneyTransaction& t);
// The accounts with the one of that id among them (named by its id when unknown).
QList<TillAccount> moneyAccountChoices(const QList<TillAccount>& accounts, const std::optional<QString>& id);

// What the edit dialog holds.
struct MoneyEditValues {
    QString amount;
    QDate day;
    std::optional<QString> categoryId;
    std::optional<QString> fromAccountId;
    std::optional<QString> toAccountId;
    QString counterparty;
    QString documentRef;
    QString comment;
    QString reason;
};
// The moment as stored, in the zone (the chosen branch's when none).
std::optional<QDateTime> storedMoment(const MoneyTransaction& t,
                                      const std::optional<QString>& zone = std::nullopt);
// The edit's starting values.
MoneyEditValues moneyEditStart(const MoneyTransaction& t, const std::optional<QString>& zone = std::nullopt);
// Only what differs from the transaction: a day moved by whole calendar days keeps the time of
// day in the zone; a text that had a value and was emptied goes as an empty text.
TransactionEdit moneyEditOf(const MoneyTransaction& t, const MoneyEditValues& v,
                            const std::optional<QString>& zone = std::nullopt);
// Anything besides the reason would change.
bool moneyEditChanges(const TransactionEdit& edit);
// Whether the dialog may be sent.
bool moneyEditValid(const MoneyTransaction& t, const MoneyEditValues& v,
                    const std::optional<QString>& zone = std::nullopt);

// The saved version, or none. refresh: the caller's reload, when the save is already recorded.
QCoro::Task<std::optional<MoneyTransaction>> editMoney(QWidget* context, BusinessController& c,
                                                       MoneyTransaction t, PageRefresh refresh = {});
QCoro::Task<std::optional<MoneyTransaction>> deleteMoney(QWidget* context, BusinessController& c,
                                                         MoneyTransaction t, PageRefresh refresh = {});
QCoro::Task<std::optional<MoneyTransaction>> restoreMoney(QWidget* context, BusinessController& c,
                                                          MoneyTransaction t, PageRefresh refresh = {});
QCoro::Task<std::optional<MoneyTransaction>> unpostMoney(QWidget* context, BusinessController& c,
                                                         MoneyTransaction t, PageRefresh refresh = {});

// The "more" menu's entries; changed runs after an action that gave a result (and serves as the
// refresh of an already recorded one).
std::vector<TabroMenuItem> moneyRevisionItems(QWidget* context, BusinessController& c, MoneyTransaction t,
                                              std::function<QCoro::Task<void>()> changed);
// Opens the entries as a menu at a point of the screen.
void openMoneyMenu(QWidget* context, const std::vector<TabroMenuItem>& items, QPoint globalAt, const QString& title);

// The change lines of one revision.
QStringList diff(const MoneyRevision& revision, const Strings& s);
QCoro::Task<void> showMoneyVersions(QWidget* context, BusinessController& c, MoneyTransaction t);
