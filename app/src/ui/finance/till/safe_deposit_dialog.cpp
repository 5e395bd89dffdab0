/*
 * Asks for a deposit into a branch's safe and sends it, with the money coming either from another
 * account or from outside. The coroutine checks the right, loads the accounts and categories,
 * settles the starting branch and then opens a form dialog. The dialog's closures share one
 * DepositDraft: the fields write into it, the validity test reads it, and submit turns it into the
 * request. safeDepositSources decides which accounts may pay, both for the drop-down and when a
 * change of branch puts the chosen source in doubt.
 */
#include "ui/finance/till/safe_deposit_dialog.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/money_form_parts.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Lists {
    QList<MoneyAccount> accounts;
    QList<MoneyCategory> categories;
};

// The calls run one after the other, and an exception from either ends the whole load, so the form
// never opens with only one of the lists.
QCoro::Task<Lists> loadLists(BusinessController* c) {
    Lists lists;
    auto accountsCall = FinanceApi(*c).accounts(true);
    lists.accounts = co_await std::move(accountsCall);
    auto categoriesCall = FinanceApi(*c).categories();
    const QList<MoneyCategory> categories = co_await std::move(categoriesCall);
    for (const MoneyCategory& category : categories) {
        const QString& kind = category.kind;
        // Drops inactive categories and three kinds whatever their state: an active REFUND
        // category is left out just as an inactive one of another kind is. The rest are offered
        // for money from outside.
        if (category.active && kind != u"CONTRA_REVENUE" && kind != u"REFUND" && kind != u"COGS")
            lists.categories.append(category);
    }
    co_return lists;
}

// One opening's working values.
struct DepositDraft {
    QList<MoneyAccount> accounts;
    // Stays empty only when the caller gave no branch and the controller has neither a current
    // branch nor a list; the form then cannot become valid.
    std::optional<QString> branchId;
    bool fromAccount = true;
    // Used only while fromAccount is true, and required then; categoryId belongs to the other side
    // and may stay empty.
    std::optional<QString> sourceId;
    std::optional<QString> categoryId;
    // Kept as typed; amountOrNull reads it anew for the check and for sending.
    QString amount;
    QString reason;
    // Guarded pointers, here and in the two lists below, turn null when the dialog's widgets are
    // destroyed, so a draft that lives longer does not touch them.
    QPointer<TabroSelect> source;
    QString sourceLabel;
    // Kept in the draft because refreshSource() passes the drop-down a whole new set of parameters
    // and has to supply the handler again each time.
    std::function<void(const QVariant&)> pickSource;
    QList<QPointer<QWidget>> fromAccountOnly;
    QList<QPointer<QWidget>> fromOutsideOnly;

    // The typed amount is above zero, read exactly.
    bool positive() const {
        // Text that is no amount gives none and fails, and so does 0, whose sign is 0. The test
        // works on the decimal text, without a detour through floating point.
        const std::optional<QString> typed = amountOrNull(amount);
        return typed && decimalSign(*typed) > 0;
    }
    // Exactly one of the two groups is visible. Hiding a group leaves its values in the draft, so
    // switching there and back keeps the earlier choice.
    void show() const {
        for (const auto& w : fromAccountOnly)
            if (w)
                w->setVisible(fromAccount);
        for (const auto& w : fromOutsideOnly)
            if (w)
                w->setVisible(!fromAccount);
    }
    // The source drop-down over the sources of the chosen branch.
    void refreshSource() {
        if (source)
            source->setParams({.value = sourceId ? QVariant(*sourceId) : QVariant(),
                               .options = sourceOptions(),
                               .onChanged = pickSource,
                               .label = sourceLabel});
    }
    // Filtered from the full account list at each call, so an account ruled out for one branch is
    // back once another is chosen.
    std::vector<std::pair<QVariant, QString>> sourceOptions() const {
        std::vector<std::pair<QVariant, QString>> options;
        for (const MoneyAccount& account : safeDepositSources(accounts, branchId))
            options.emplace_back(account.id, account.title());
        return options;
    }
};

} // namespace

// Keeps active accounts of three types, in their given order. For branch A, the safe of A is left
// out, as money cannot move from a safe into itself, while the safe of branch B and the petty cash
// of A stay.
QList<MoneyAccount> safeDepositSources(const QList<MoneyAccount>& accounts,
                                       const std::optional<QString>& branchId) {
    QList<MoneyAccount> sources;
    for (const MoneyAccount& account : accounts) {
        const QString& type = account.type;
        if (account.status != u"ACTIVE" || (type != u"BANK" && type != u"PETTY_CASH" && type != u"SAFE"))
            continue;
        // Without a branch no safe is excluded, since there is none to compare with.
        if (type == u"SAFE" && branchId && account.restaurantId == branchId)
            continue;
        sources.append(account);
    }
    return sources;
}

// Gives false without opening the form when the right is missing, the lists did not load, or the
// calling widget is gone or hidden by then; otherwise gives the dialog's own answer.
QCoro::Task<bool> safeDepositDialog(QWidget* context, BusinessController& controller,
                                    std::optional<QString> branchId, PageRefresh refresh) {
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(controller).canCreateTransactions())
        co_return false;
    // The widget can be destroyed while the coroutine waits, so after this line it is reached
    // through the watch and checked again after the load.
    const TabroOwnerWatch<QWidget> caller(context);
    const FinanceTexts& f = Strings::of(context).finance();
    BusinessController* c = &controller;
    auto listsCall = guard(context, [c] { return loadLists(c); });
    const std::optional<Lists> lists = co_await caller.step(listsCall);
    if (!lists || !caller || !caller->isVisible())
        co_return false;

    // Shared, because the body, valid and submit closures each hold the draft and have to see the
    // same values.
    auto d = std::make_shared<DepositDraft>();
    d->accounts = lists->accounts;
    d->branchId = branchId;
    // The branch is settled in order: the one passed in, then the controller's current one, then
    // the first in the list. With a single branch no drop-down is shown, so this choice is the one
    // sent.
    if (!d->branchId && c->currentBranch())
        d->branchId = c->currentBranch()->id;
    if (!d->branchId && !c->branches().isEmpty())
        d->branchId = c->branches().first().id;
    const QList<MoneyCategory> categories = lists->categories;
    const QList<Branch> branches = c->branches();
    // Shared by the dialog and the error labels; each label is tied to one field name, such as
    // "amount" or "fromAccountId".
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"safeDepositSave"_s,
            .body = [d, categories, branches, errors, &f](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> parts{moneyNote([](const Strings& s) { return s.finance().safeDepositNote(); })};
                if (branches.size() >= 2) {
                    std::vector<std::pair<QVariant, QString>> options;
                    for (const Branch& branch : branches)
                        options.emplace_back(branch.id, branch.name);
                    auto* branch = new TabroSelect(
                        {.value = d->branchId ? QVariant(*d->branchId) : QVariant(),
                         .options = std::move(options),
                         .onChanged =
                             [d, edit](const QVariant& v) {
                                 edit([&] {
                                     d->branchId = v.toString();
                                     // The new branch's own safe cannot be the source.
                                     bool stays = false;
                                     // Keeps the source if the new branch still allows it. With
                                     // the safe of B chosen for branch A, switching to B clears it
                                     // and the form is invalid until another is picked; a bank
                                     // account stays chosen.
                                     for (const MoneyAccount& a :
                                          safeDepositSources(d->accounts, d->branchId))
                                         stays = stays || a.id == d->sourceId;
                                     if (!stays)
                                         d->sourceId.reset();
                                     d->refreshSource();
                                 });
                             },
                         .label = f.branch()});
                    branch->setObjectName(u"safeDepositBranch"_s);
                    parts << captioned([](const Strings& s) { return s.finance().branch(); }, branch);
                }
                // The field is given the address of d->amount, so the draft has to live as long as
                // the field can write there.
                QLineEdit* amount = moneyField(u"safeDepositAmount"_s, {}, &d->amount, &edit, 32);
                amount->setValidator(new AmountInputFormatter(amount));
                amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                parts << captioned([](const Strings& s) { return s.finance().amountTenge(); }, amount) << new FormFieldError(errors, u"amount"_s);
                auto* kind = new TabroSegmented(
                    {.segments = {{.value = true, .label = f.safeDepositFromAccount(), .key = u"safeDepositFromAccount"_s},
                                  {.value = false, .label = f.safeDepositFromOutside(), .key = u"safeDepositFromOutside"_s}},
                     .selected = d->fromAccount,
                     .onChanged =
                         [d, edit](const QVariant& v) {
                             // Only the flag changes; the source and the category both stay in the
                             // draft, and submit sends just the one that fits the flag.
                             edit([&] { d->fromAccount = v.toBool(); });
                             d->show();
                         }});
                kind->setObjectName(u"safeDepositSource"_s);
                parts << kind;
                // Made empty on purpose: refreshSource() below fills it, and needs source,
                // sourceLabel and pickSource set first.
                auto* source = new TabroSelect({});
                source->setObjectName(u"safeDepositAccount"_s);
                d->source = source;
                d->sourceLabel = f.safeDepositAccount();
                // Held weakly: the draft outlives the dialog's callbacks.
                d->pickSource = [weak = std::weak_ptr<DepositDraft>(d), edit](const QVariant& v) {
                    // A strong pointer here would make the draft own itself through pickSource and
                    // never be freed. If the draft is already gone, the pick is ignored.
                    if (const auto draft = weak.lock())
                        edit([&] {
                            draft->sourceId = v.toString().isEmpty() ? std::nullopt : std::optional(v.toString());
                        });
                };
                d->refreshSource();
                QWidget* sourceField = captioned([](const Strings& s) { return s.finance().safeDepositAccount(); }, source);
                auto* sourceError = new FormFieldError(errors, u"fromAccountId"_s);
                // The first option carries a null value, which the handler below turns into no
                // category.
                std::vector<std::pair<QVariant, QString>> categoryOptions{{QVariant(), f.safeDepositWithoutCategory()}};
                for (const MoneyCategory& category : categories)
                    categoryOptions.emplace_back(category.id, category.name);
                auto* category = new TabroSelect(
                    {.value = QVariant(),
                     .options = std::move(categoryOptions),
                     .onChanged =
                         [d, edit](const QVariant& v) {
                             edit([&] {
                                 d->categoryId = v.isNull() || v.toString().isEmpty() ? std::nullopt
                                                                                      : std::optional(v.toString());
                             });
                         },
                     .label = f.safeDepositCategory()});
                category->setObjectName(u"safeDepositCategory"_s);
                QWidget* categoryField = captioned([](const Strings& s) { return s.finance().safeDepositCategory(); }, category);
                QLabel* categoryHelp = moneyNote([](const Strings& s) { return s.finance().safeDepositNoCategory(); });
                auto* categoryError = new FormFieldError(errors, u"categoryId"_s);
                // Each error label sits in the group of its field, so a message for the hidden
                // side is hidden with it. Both lists must be filled before show() runs.
                d->fromAccountOnly = {sourceField, sourceError};
                d->fromOutsideOnly = {categoryField, categoryHelp, categoryError};
                d->show();
                parts << sourceField << sourceError << categoryField << categoryHelp << categoryError;
                QLineEdit* reason = moneyField(u"safeDepositReason"_s, {}, &d->reason, &edit, 500);
                reason->setPlaceholderText(f.safeDepositReasonHint());
                parts << captioned([](const Strings& s) { return s.finance().reason(); }, reason) << new FormFieldError(errors, u"reason"_s);
                return parts;
            },
            .valid =
                [d] {
                    // The reason is measured after trimming: " ok " counts as 2 characters and
                    // fails. A source is demanded only for money from an account; a missing
                    // category never blocks the form.
                    return d->branchId && d->positive() && d->reason.trimmed().size() >= 3 &&
                           (!d->fromAccount || d->sourceId);
                },
            .errors = errors,
            .refresh = std::move(refresh),
            .submit = [c, d]() -> QCoro::Task<void> {
                // Reads the draft with the same conversion and trimming as valid, so what was
                // checked is what is sent.
                SafeDeposit deposit{.amount = amountOrNull(d->amount).value_or(QString()),
                                    .reason = d->reason.trimmed()};
                // Only one side goes into the request: a category picked before switching back to
                // an account stays in the draft but is not sent.
                if (d->fromAccount)
                    deposit.fromAccountId = d->sourceId;
                else
                    deposit.categoryId = d->categoryId;
                // A plain return, not co_return: the lambda is no coroutine itself but hands on
                // the API's task, so its captures are not needed once it has returned.
                return FinanceApi(*c).safeDeposit(d->branchId.value_or(QString()), std::move(deposit));
            },
            .texts =
                [](const Strings& s) {
                    // Takes its texts from the strings passed in rather than the outer f, so the
                    // title and button follow the language the dialog asks for.
                    const FinanceTexts& f = s.finance();
                    return FormDialogTexts{.title = f.safeDeposit(), .actionLabel = f.safeDepositAction()};
                },
            .kept = FormKept{.api = &c->api(), .subject = FinanceApi::safeDepositSubject(d->branchId.value_or(QString()))}});
    // The calling widget may also go away while the form is open, so this wait runs through the
    // watch as well.
    co_return co_await caller.step(dialogCall);
}
