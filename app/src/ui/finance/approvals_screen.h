#pragma once
// The approvals of the money section: every decision that waits for the user, gathered from six
// sources into one kind of item, the decisions themselves, and the page that lists them. The
// payroll page and the approval items share the title of a payroll period and the count of
// shifts that keep a calculated period from approval. The today screen reuses the items, their
// builders and ApprovalsLoader.

#include "state/delivery/dispatch_records.h"
#include "state/finance/payroll_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class AppLifecycle;
class BusinessController;
class FinanceTexts;
struct MoneyTransaction;
struct PaymentObligation;
class QLabel;
class QScrollArea;
class QVBoxLayout;
struct TillShift;

// "С 1 по 15 января" from the period's dates; its name when a date is missing or unreadable.
QString periodTitle(const PayrollPeriod& period, const FinanceTexts& texts);

// A text of an item in the language of the texts given at display time.
using ApprovalText = std::function<QString(const FinanceTexts& texts)>;

// One decision waiting for the user; immutable once built. The texts are read at each redraw,
// so a language switch rewords the items without a reload.
struct Approval {
    // The kind's prefix and the server id ("payroll-pp1"); unique within one load.
    QString key;
    // "TILL", "COURIER_TRANSFER", "RECIPE", "PAYMENT", "EXPENSE" or "PAYROLL".
    QString kind;
    ApprovalText title;
    ApprovalText amount;
    // May give the empty text, which is then not shown.
    ApprovalText details;
    // Only while the item cannot be approved: why.
    std::optional<ApprovalText> obstacle{};
    // Carries out the approval for the page given; true when it was done, false when nothing
    // happened (a till shift window closed without accepting).
    std::function<QCoro::Task<bool>(QWidget* context)> approve{};
    std::optional<ApprovalText> approveLabel{};
    std::function<QCoro::Task<void>(QString reason)> reject{};
    std::optional<ApprovalText> rejectLabel{};
};

// The items of one load: PAYROLL, EXPENSE, PAYMENT, RECIPE, COURIER_TRANSFER, then TILL, each
// kind in the server's order. It never fails because of the server: every read is quiet.
QCoro::Task<QList<Approval>> loadApprovalsOf(BusinessController& controller);

// The six sources of one load. Each gives nothing at once without its right; every read goes
// through _quiet, so a failure only means fewer items.
class ApprovalSources {
public:
    explicit ApprovalSources(BusinessController& controller) : _c(&controller) {}

    // The six at once, concatenated in the kinds' order.
    QCoro::Task<QList<Approval>> load() const;
    QCoro::Task<QList<Approval>> _payroll() const;
    QCoro::Task<QList<Approval>> _expenses() const;
    QCoro::Task<QList<Approval>> _payments() const;
    QCoro::Task<QList<Approval>> _recipes() const;
    QCoro::Task<QList<Approval>> _transfers() const;
    QCoro::Task<QList<Approval>> _tills() const;

private:
    BusinessController* _c;
};

// Dish size id to "Plov, 300 g" (the product's name alone without a size label), from the menu
// catalogue. Fails as the catalogue read does.
QCoro::Task<QHash<QString, QString>> variantNames(BusinessController& controller);

// The builders, one per kind.
Approval tillApproval(BusinessController& controller, const TillShift& shift);
// branchName: only when the user has more than one branch.
Approval transferApproval(BusinessController& controller, const CourierSettlement& settlement,
                          std::optional<QString> branchName = std::nullopt);
Approval recipeApproval(BusinessController& controller, QString versionId, std::optional<qint64> versionNo,
                        std::optional<QString> dishName, std::optional<QString> changeReason,
                        std::optional<QString> unitCost, std::optional<QString> costDeltaPct);
Approval paymentApproval(BusinessController& controller, const PaymentObligation& obligation);
Approval expenseApproval(BusinessController& controller, const MoneyTransaction& transaction);
// totals: none when the period's detail could not be read; problemShifts: those of the detail's
// first "PROBLEM_SHIFTS" warning (problemShiftsIn).
Approval payrollApproval(BusinessController& controller, const PayrollPeriod& period,
                         const std::optional<PayrollTotals>& totals, int problemShifts);

// "+12,5 %" for 12.50, "−3 %" for -3.0, "+0 %" for 0, from the decimal text.
QString signedPct(const QString& value);

// The decisions as a page hosts them: the page gives its controller, itself as the context of
// dialogs, messages and windows, and its own reload, run after every decision that was done.
// A decision is a part of one of the host's flows and steps with its ticket, so nothing of it
// runs on once the host is gone.
class ApprovalsLoader {
public:
    ApprovalsLoader(QWidget* host, BusinessController& controller, std::function<void()> reload);

    QCoro::Task<QList<Approval>> loadApprovals() const;
    bool canApproveItem(const Approval& item) const;
    // True when the decision was carried out; false when it failed (shown), was cancelled or
    // the page went away.
    QCoro::Task<bool> approveItem(TabroCallTicket& ticket, Approval item) const;
    QCoro::Task<bool> rejectItem(TabroCallTicket& ticket, Approval item) const;
    QCoro::Task<bool> _approveRecipe(TabroCallTicket& ticket, Approval item) const;

private:
    // The page's reload after a decision on key, which announces the decision first.
    std::function<void()> _announcing(const QString& key) const;

    QWidget* _host;
    BusinessController* _c;
    std::function<void()> _reload;
};

// How often the page reloads while shown, and whose foreground it follows; tests put in their own.
struct ApprovalsPoll {
    std::chrono::milliseconds period = std::chrono::seconds(30);
    AppLifecycle* lifecycle = nullptr; // none: the application's
};

class PollWhileShown;

class ApprovalsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit ApprovalsScreen(BusinessController& controller, QWidget* parent = nullptr,
                             ApprovalsPoll poll = {});

    // The items of the newest load, and redraws with them. Also the decisions' reload, F5's and
    // the poll's.
    QCoro::Task<void> _load();
    // The number of columns for the width given to the page: 1 outside a wide page scope, else
    // the width less the horizontal padding over 380, from 1 to 3.
    int columns() const;
    static int columnsFor(bool wide, int available);

    const std::optional<QList<Approval>>& items() const { return _items; }
    const ApprovalsLoader& loader() const { return _loader; }
    PollWhileShown* poll() const { return _poll; }

Q_SIGNALS:
    void loaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _card(const Approval& item);
    QList<QStringList> _shownAs(const QList<Approval>& items) const;
    void _redraw();
    void _relay();
    void _layCards();
    void _decide(const Approval& item, bool approve);
    void _applyLocks();

    ApprovalsLoader _loader;
    std::optional<QList<Approval>> _items;
    // Items whose decision runs, and those done whose card waits for the reload that drops it:
    // their buttons stay locked.
    QSet<QString> _deciding;
    QSet<QString> _decided;
    PollWhileShown* _poll = nullptr;
    QPointer<QObject> _scope;
    QVBoxLayout* _root;
    QWidget* _content = nullptr;
    QWidget* _flow = nullptr;
    QList<QWidget*> _cards;
};
