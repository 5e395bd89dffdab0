// The new-operation chooser and the four forms of the transactions page: an expense paid from
// an account, a transfer between the network's own accounts, an adjustment of one account's
// balance and the settlement of card-acquiring money that reached the bank. Each works on the
// lists the page held when it opened and sends one exactly-once operation.
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_field.h"
#include "ui/finance/registers/transactions_screen.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The chooser and the four forms all run under this one key. The chooser starts a form from inside
// its own coroutine, so that form's run() is called before the chooser's call has finished.
const QString kForm = u"form"_s;

// An empty list gives no id, so a pick preselected from it starts with nothing chosen and chosen()
// answers false.
std::optional<QString> firstId(const QList<MoneyAccount>& list) {
    return list.isEmpty() ? std::nullopt : std::optional(list.first().id);
}
// Absent and empty both count as not chosen. The picks hand their onChanged a plain QString, so a
// draft can hold an optional that is engaged and still has empty text.
bool chosen(const std::optional<QString>& id) {
    return id && !id->isEmpty();
}
// The fallback to an empty string matters only for text that amountOrNull() refuses, and the
// validity checks of all four forms refuse that same text.
Money moneyOf(const QString& typed) {
    return Money(tiynOf(amountOrNull(typed).value_or(QString())));
}

// The draft is held by shared_ptr because the field callbacks, the validity check and the submit
// step all work on one object. moneyField() is given the bare addresses of its strings, so the
// draft has to live as long as the fields do.
struct ExpenseDraft {
    std::optional<QString> account;
    std::optional<QString> category;
    QString amount, counterparty, document, comment;
};
// Unlike the source, the destination gets no starting value, so the user has to name it before
// transferValid() can hold.
struct TransferDraft {
    std::optional<QString> from;
    std::optional<QString> to;
    QString amount, comment;
};
// The direction starts as IN and is sent in exactly this form. One segment is therefore selected
// from the start, and adjustmentValid() has no need to ask about it.
struct AdjustmentDraft {
    std::optional<QString> account;
    QString direction = u"IN"_s;
    QString amount, reason;
};
// The commission starts as the text 0, which the form also gives its field as the first content.
// An emptied field is judged by amountOrNull() like any other text.
struct SettlementDraft {
    std::optional<QString> clearing;
    std::optional<QString> bank;
    QString gross, commission = u"0"_s, document;
};
// What each form may send.
bool expenseValid(const std::optional<QString>& account, const std::optional<QString>& category, const QString& amount) {
    // amountOrNull() returns an optional, and && asks only whether it holds a value, not how large
    // the amount is. Counterparty, document and comment are not looked at, so an expense may be
    // sent with all three empty.
    return chosen(account) && chosen(category) && amountOrNull(amount);
}
// The two chosen() checks must stay in front, because the comparison after them dereferences both
// optionals. The comparison is needed since both picks offer the full account list and the same
// account can be picked twice.
bool transferValid(const std::optional<QString>& from, const std::optional<QString>& to, const QString& amount) {
    return chosen(from) && chosen(to) && *from != *to && amountOrNull(amount);
}
// The reason is counted after trimming, and the submit step trims it too, so what was counted is
// what is sent. Two letters among spaces count as 2 and are refused; a three-letter word passes.
bool adjustmentValid(const std::optional<QString>& account, const QString& amount, const QString& reason) {
    return chosen(account) && amountOrNull(amount) && reason.trimmed().size() >= 3;
}
// The accounts are not asked about here: _settlement() opens the form only when both lists have an
// entry, and the draft starts with the first of each.
bool settlementValid(const QString& gross, const QString& commission) {
    return amountOrNull(gross) && amountOrNull(commission);
}
} // namespace

// Shows a sheet of operation kinds, waits for the route's result and starts the matching form. No
// right to create operations is checked here; the button that leads here is made by _rebuildBar()
// only for users who have it.
void TransactionsScreen::_newOperation() {
    calls().run(kForm, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& f = Strings::of(this).finance();
        const bool adjusts = RightsTable::allowsAction(controller(), u"money/adjust"_s);
        struct Row {
            QString key;
            TabroIcon icon;
            QString label;
        };
        // Each key serves twice: it names the button and is the value the sheet returns. The
        // comparisons at the end of this method must use the same words.
        std::vector<Row> rows{{u"newExpense"_s, TabroIcon::named(u"remove_circle_outline"), f.expense()},
                              {u"newTransfer"_s, TabroIcon::named(u"swap_horiz"), f.transfer()},
                              {u"newSettlement"_s, TabroIcon::named(u"account_balance"), f.settlementTitle()}};
        // Adjusting a balance has its own right, so this row is left out for a user who may only
        // create operations.
        if (adjusts)
            rows.push_back({u"newAdjustment"_s, TabroIcon::named(u"tune"), f.adjustment()});
        const QString title = f.newOperation();
        // The builder takes copies of the rows and the title, so it does not depend on this
        // coroutine's locals whenever it is called.
        TabroRoute* route = showTabroSheet(this, [rows, title](TabroRoute* route) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(u"newOperationSheet"_s);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 16, 16, 16);
            column->setSpacing(4);
            column->addWidget(moneyLine(title, 18, QFont::DemiBold, TabroTheme::of().neutrals.text));
            // The action copies the key because row is a reference that ends with its pass of the
            // loop. Popping the route with that key is what delivers the result awaited below.
            for (const Row& row : rows)
                column->addWidget(new TabroButton(TabroButtonParams{.label = row.label,
                                                                    .action = [route, key = row.key] { route->pop(key); },
                                                                    .glyph = row.icon,
                                                                    .kind = TabroButtonKind::row,
                                                                    .fullWidth = true,
                                                                    .key = row.key}));
            column->addStretch(1);
            return body;
        });
        // The task is kept in a named local so that it lives in the coroutine's frame while the
        // step is suspended. The form calls below follow the same pattern.
        auto pickedCall = TabroRoute::result(route);
        const std::optional<QVariant> picked = co_await ticket.step(pickedCall);
        // Without a result no form is opened and nothing changes.
        if (!picked)
            co_return;
        const QString key = picked->toString();
        // A result that is none of the four keys, such as an invalid QVariant whose text is empty,
        // matches no branch and opens nothing.
        if (key == u"newExpense")
            _expense();
        else if (key == u"newTransfer")
            _transfer();
        else if (key == u"newSettlement")
            _settlement();
        else if (key == u"newAdjustment")
            _adjust();
    });
}

// Collects a draft in a dialog, sends it from the dialog's submit step and, once the dialog
// reports a save, shows a message and reloads the page. The transfer, adjustment and settlement
// forms are built the same way.
void TransactionsScreen::_expense() {
    calls().run(kForm, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The submit step captures this pointer and not the screen, so sending needs nothing from
        // the page's widgets.
        BusinessController* c = &controller();
        // QList shares its data, so the copy is cheap, and a _reload() that replaces _accounts
        // while the dialog is open does not change the entries on offer.
        const QList<MoneyAccount> accounts = _accounts;
        const QList<MoneyCategory> categories = _expenseCategories();
        const std::optional<Branch>& branch = controller().currentBranch();
        // In the network view, or with no current branch, the expense carries no restaurant.
        // Otherwise it carries the id of the branch that is current now, and a later change of
        // branch does not move an expense already being typed.
        const std::optional<QString> restaurantId = !_network && branch ? std::optional(branch->id) : std::nullopt;
        // Only the account is preselected. Category and amount start empty, so expenseValid() is
        // false until the user has filled in both.
        auto d = std::make_shared<ExpenseDraft>(ExpenseDraft{.account = firstId(_accounts)});
        // One errors object is shared by the dialog and the error lines under the fields. Each
        // line shows the entry for its own field name, such as amount or documentRef, so those
        // names have to match the ones the errors are filed under.
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveExpense"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    // The picks read their selection from the draft whenever the body is built. Of
                    // the text fields only the amount is given the edit hook, as it is the only
                    // text expenseValid() reads; the others just write into the draft.
                    return {labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().fromAccount(); },
                                .selected = d->account,
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->account = v; }); },
                                .key = u"expenseAccount"_s,
                                .entries = accountBalances(accounts)}),
                            labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().category(); },
                                .selected = d->category,
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->category = v; }); },
                                .key = u"expenseCategory"_s,
                                .entries = categoryNames(categories)}),
                            captioned([](const Strings& s) { return s.finance().amountTenge(); }, moneyField(u"expenseAmount"_s, {}, &d->amount, &edit, 32)),
                            new FormFieldError(errors, u"amount"_s),
                            captioned([](const Strings& s) { return s.finance().counterparty(); }, moneyField(u"expenseCounterparty"_s, {}, &d->counterparty)),
                            new FormFieldError(errors, u"counterparty"_s),
                            captioned([](const Strings& s) { return s.finance().document(); }, [&] {
                                // This lambda is called on the spot, so capturing by reference is
                                // enough. It exists because the field needs a second step, a
                                // placeholder taken from the strings, before it can go into the
                                // caption.
                                QLineEdit* field = moneyField(u"expenseDocument"_s, {}, &d->document);
                                followPlaceholder(field, [](const Strings& s) { return s.finance().documentHint(); });
                                return field;
                            }()),
                            new FormFieldError(errors, u"documentRef"_s),
                            captioned([](const Strings& s) { return s.finance().comment(); }, moneyField(u"expenseComment"_s, {}, &d->comment)),
                            new FormFieldError(errors, u"comment"_s)};
                },
                .valid = [d] { return expenseValid(d->account, d->category, d->amount); },
                .errors = errors,
                .refresh = _refresher(),
                .submit = [c, d, restaurantId]() -> QCoro::Task<void> {
                    // Both ids are dereferenced without a test, which relies on expenseValid()
                    // having held for this draft. The free texts are trimmed here and not in the
                    // draft, so the fields keep what was typed.
                    auto expenseCall = FinanceApi(*c).createExpense(Expense{.fromAccountId = *d->account,
                                                                            .amount = moneyOf(d->amount),
                                                                            .categoryId = *d->category,
                                                                            .restaurantId = restaurantId,
                                                                            .counterparty = d->counterparty.trimmed(),
                                                                            .documentRef = d->document.trimmed(),
                                                                            .comment = d->comment.trimmed()});
                    // The created operation is not used. If the call fails, the await rethrows its
                    // exception out of this step to whoever runs the submit.
                    co_await std::move(expenseCall);
                },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& f = s.finance();
                        return FormDialogTexts{.title = f.expense(), .actionLabel = f.saveExpense()};
                    },
                .kept = FormKept{.api = &c->api(), .subject = FinanceApi::expenseSubject()}});
        const bool saved = co_await ticket.step(dialogCall);
        // A dialog closed without a save leads to neither the message nor the reload.
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).finance().expenseSaved());
        // The page is loaded again in full, because an expense changes the balance of an account
        // as well as the list of operations.
        _load();
    });
}

// Opened from the chooser and also directly by the button of the transfers page. A save is
// followed by a reload only, with no message of its own.
void TransactionsScreen::_transfer() {
    calls().run(kForm, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QList<MoneyAccount> accounts = _accounts;
        auto d = std::make_shared<TransferDraft>(TransferDraft{.from = firstId(_accounts)});
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveTransfer"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    // The source list shows balances, so the user can see what there is to move;
                    // the destination list shows names only. The second pick has no selection
                    // because the draft starts without a destination.
                    return {labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().from(); },
                                .selected = d->from,
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->from = v; }); },
                                .key = u"transferFrom"_s,
                                .entries = accountBalances(accounts)}),
                            labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().where(); },
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->to = v; }); },
                                .key = u"transferTo"_s,
                                .entries = accountNames(accounts)}),
                            captioned([](const Strings& s) { return s.finance().amountTenge(); }, moneyField(u"transferAmount"_s, {}, &d->amount, &edit, 32)),
                            new FormFieldError(errors, u"amount"_s),
                            captioned([](const Strings& s) { return s.finance().transferComment(); }, moneyField(u"transferComment"_s, {}, &d->comment)),
                            new FormFieldError(errors, u"comment"_s),
                            moneyNote([](const Strings& s) { return s.finance().transferNote(); })};
                },
                .valid = [d] { return transferValid(d->from, d->to, d->amount); },
                .errors = errors,
                .refresh = _refresher(),
                .submit = [c, d]() -> QCoro::Task<void> {
                    // transferValid() has made sure that both ids are present and differ, which
                    // these two dereferences rely on.
                    auto transferCall = FinanceApi(*c).transfer(Transfer{.fromAccountId = *d->from,
                                                                         .toAccountId = *d->to,
                                                                         .amount = moneyOf(d->amount),
                                                                         .comment = d->comment.trimmed()});
                    co_await std::move(transferCall);
                },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& f = s.finance();
                        return FormDialogTexts{.title = f.transferTitle(), .actionLabel = f.transferAction()};
                    },
                .kept = FormKept{.api = &c->api(), .subject = FinanceApi::transferSubject()}});
        const bool saved = co_await ticket.step(dialogCall);
        if (saved)
            _load();
    });
}

// Raises or lowers one account's balance with a stated reason. The chooser offers it only with the
// right to adjust, and this method does not check the right again.
void TransactionsScreen::_adjust() {
    calls().run(kForm, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QList<MoneyAccount> accounts = _accounts;
        auto d = std::make_shared<AdjustmentDraft>(AdjustmentDraft{.account = firstId(_accounts)});
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveAdjustment"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    // The first value of each segment is the very text that is stored in the draft
                    // and sent as the direction, so IN and OUT are part of the request and must
                    // not be translated. Only the labels come from the strings.
                    auto* direction = new FitSegmentedButton(FitSegmentedButton::Params{
                        .segments = {{u"IN"_s, {}, {}, u"adjustIn"_s,
                                      [](const Strings& s) { return s.finance().increase(); }},
                                     {u"OUT"_s, {}, {}, u"adjustOut"_s,
                                      [](const Strings& s) { return s.finance().decrease(); }}},
                        .selected = d->direction,
                        .onChanged = [d, edit](const QVariant& v) { edit([&] { d->direction = v.toString(); }); }});
                    direction->setObjectName(u"adjustmentDirection"_s);
                    // Amount and reason are both given the edit hook, because adjustmentValid()
                    // reads both.
                    return {labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().account(); },
                                .selected = d->account,
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->account = v; }); },
                                .key = u"adjustmentAccount"_s,
                                .entries = accountBalances(accounts)}),
                            direction,
                            captioned([](const Strings& s) { return s.finance().amountTenge(); }, moneyField(u"adjustmentAmount"_s, {}, &d->amount, &edit, 32)),
                            new FormFieldError(errors, u"amount"_s),
                            captioned([](const Strings& s) { return s.finance().adjustmentReason(); }, moneyField(u"adjustmentReason"_s, {}, &d->reason, &edit)),
                            new FormFieldError(errors, u"reason"_s),
                            moneyNote([](const Strings& s) { return s.finance().adjustmentNote(); })};
                },
                .valid = [d] { return adjustmentValid(d->account, d->amount, d->reason); },
                .errors = errors,
                .refresh = _refresher(),
                .submit = [c, d]() -> QCoro::Task<void> {
                    // The sign lives in the direction alone: 500 typed with OUT selected is sent
                    // as OUT and 500, not as -500.
                    auto adjustmentCall = FinanceApi(*c).adjustment(Adjustment{.accountId = *d->account,
                                                                               .direction = d->direction,
                                                                               .amount = moneyOf(d->amount),
                                                                               .reason = d->reason.trimmed()});
                    co_await std::move(adjustmentCall);
                },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& f = s.finance();
                        return FormDialogTexts{.title = f.adjustmentTitle(),
                                               .actionLabel = f.adjustmentAction()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (saved)
            _load();
    });
}

// Sorts the accounts into the two sides of a settlement first and opens the form only if each side
// has a candidate.
void TransactionsScreen::_settlement() {
    QList<MoneyAccount> clearing;
    QList<MoneyAccount> banks;
    for (const MoneyAccount& a : _accounts) {
        // Both kinds of clearing account go into one list and can be settled through the same
        // form. An account of any other type, apart from BANK, lands in neither list.
        if (a.type == u"ACQUIRING_CLEARING" || a.type == u"AGGREGATOR_CLEARING")
            clearing.append(a);
        else if (a.type == u"BANK")
            banks.append(a);
    }
    // One missing side is enough to refuse: two clearing accounts and no bank account give the
    // message, not a form with an empty pick.
    if (clearing.isEmpty() || banks.isEmpty()) {
        // The page may stand where there is no message area; then the method returns without a
        // word.
        if (MessageArea* area = MessageArea::of(this))
            area->showMessage(PageMessage{.text = Strings::of(this).finance().settlementNeedsAccounts(),
                                          .tone = PageMessage::Tone::error,
                                          .key = u"errorText"_s,
                                          .duration = std::chrono::seconds(6)});
        return;
    }
    // The two lists are captured by value, since this method returns while the dialog is still
    // open and its locals are gone by then.
    calls().run(kForm, [this, clearing, banks](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Neither list can be empty here, so both ids start with a value. settlementValid() leaves
        // the accounts out on the strength of that.
        auto d = std::make_shared<SettlementDraft>(SettlementDraft{.clearing = firstId(clearing), .bank = firstId(banks)});
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveSettlement"_s,
                .body = [=](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    return {labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().inTransitAccount(); },
                                .selected = d->clearing,
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->clearing = v; }); },
                                .key = u"settlementClearing"_s,
                                .entries = accountBalances(clearing)}),
                            labeledPick(PickFieldParams{
                                .labelOf = [](const Strings& s) { return s.finance().toBank(); },
                                .selected = d->bank,
                                .onChanged = [d, edit](const QString& v) { edit([&] { d->bank = v; }); },
                                .key = u"settlementBank"_s,
                                .entries = accountNames(banks)}),
                            captioned([](const Strings& s) { return s.finance().settlementGross(); },
                                      moneyField(u"settlementGross"_s, {}, &d->gross, &edit, 32)),
                            new FormFieldError(errors, u"gross"_s),
                            captioned([](const Strings& s) { return s.finance().settlementCommission(); },
                                      moneyField(u"settlementCommission"_s, d->commission, &d->commission,
                                                 &edit, 32)),
                            new FormFieldError(errors, u"commission"_s),
                            captioned([](const Strings& s) { return s.finance().bankStatement(); },
                                      moneyField(u"settlementDocument"_s, {}, &d->document)),
                            new FormFieldError(errors, u"documentRef"_s)};
                },
                .valid = [d] { return settlementValid(d->gross, d->commission); },
                .errors = errors,
                .refresh = _refresher(),
                .submit = [c, d]() -> QCoro::Task<void> {
                    // The gross amount and the commission are sent as two separate values, just as
                    // typed; nothing is subtracted on this side.
                    auto settlementCall = FinanceApi(*c).settlement(Settlement{.clearingAccountId = *d->clearing,
                                                                               .bankAccountId = *d->bank,
                                                                               .gross = moneyOf(d->gross),
                                                                               .commission = moneyOf(d->commission),
                                                                               .documentRef = d->document.trimmed()});
                    co_await std::move(settlementCall);
                },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& f = s.finance();
                        return FormDialogTexts{.title = f.settlementTitle(),
                                               .actionLabel = f.settlementAction()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).finance().settled());
        // The reload also brings the new balances of the clearing and the bank account.
        _load();
    });
}
