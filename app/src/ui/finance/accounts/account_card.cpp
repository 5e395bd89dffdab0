/*
 * Draws one money account as a card: a head with balance and actions, then counts, arrivals, shift
 * checks and operations, the sections depending on the account's type and the user's rights. The
 * constructor builds the widgets once; after that _load() fetches lists into optional fields and
 * apply() redraws from those fields, so a field not yet filled means "not loaded" rather than
 * "empty". The actions run as coroutines through calls(), and after a saved recount or a paid
 * salary they call the owner's onReload first and _load() second. _canCount(), _mayPaySalary() and
 * _seesChecks() decide what is offered, and two of them also decide what is fetched.
 */
#include "ui/finance/accounts/account_card.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/finance/employee_debts_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_field.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/accounts/accounts_screen.h"
#include "ui/finance/accounts/arrivals_panel.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/finance_windows.h"
#include "ui/finance/till/till_common.h"
#include "ui/finance/till/till_report_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/painted_list.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keys under which the card's work is passed to calls(). The recount and the salary payout await
// _load(), which enters calls() again under kLoad while they are still running, so the outer and
// the inner call need different keys.
const QString kLoad = u"load"_s;
const QString kRecount = u"recount"_s;
const QString kWindow = u"register"_s;
const QString kSalary = u"salary"_s;

// Exact, case-sensitive comparison with UTF-16 literals; an account type not in the list gives
// false, so a type unknown to the card gets none of the features that ask here.
bool oneOf(const QString& value, std::initializer_list<const char16_t*> codes) {
    for (const char16_t* code : codes)
        if (value == QStringView(code))
            return true;
    return false;
}

// A list that failed to load reads as empty: the card shows what it has.
template <typename Record>
QCoro::Task<std::optional<QList<Record>>> listOrNone(QCoro::Task<QList<Record>> call) {
    // The task is a by-value parameter, so it lives in this coroutine's frame until the await
    // ends. Any exception becomes nullopt, which lets _loading() tell a failed call from an
    // account with no entries.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return std::nullopt;
    }
}

// For lists where a failure need not be told apart: the caller gets an empty list and goes on, so
// one refused call does not stop the steps after it.
template <typename Record> QCoro::Task<QList<Record>> listOrEmpty(QCoro::Task<QList<Record>> call) {
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return QList<Record>();
    }
}

// Made without a parent, so the caller has to put the list into a layout or a section. The key
// becomes the object name by which the widget can be found.
TabroRowList* rowList(const QString& key) {
    auto* list = new TabroRowList;
    list->setObjectName(key);
    return list;
}

// The recount as the dialog fills it; the seen balance is the one the card showed.
struct CountDraft {
    // Stays as it was when the recount began and goes to the server with the counted amount, so
    // both sides of the difference belong to the same moment.
    QString seen;
    // The raw text of the field, kept even while it is no valid amount; it is parsed again
    // wherever the number is needed.
    QString counted;
    QString reason;
    // Stays unset until a category is picked, as the recount may be saved without one.
    std::optional<QString> category;
    // The label belongs to the dialog's body while the draft is shared by several lambdas and may
    // outlive it; the QPointer turns null when the label is deleted.
    QPointer<QLabel> difference;
    // Counted minus seen: 1000.00 seen and 950 typed gives minus 50, a shortage; 1020 typed gives
    // plus 20. Text that is no amount gives nullopt, which is not the same as a difference of
    // zero.
    std::optional<Money> diff() const {
        const std::optional<Money> typed = Money::tryInput(counted);
        if (!typed)
            return std::nullopt;
        return *typed - Money(tiynOf(seen));
    }
};

} // namespace

// _account is copied from _params, not from the moved-from argument, so _params has to be declared
// before _account in the class. The type is copied to a local because the chip's text lambda runs
// again after the constructor has returned.
AccountCard::AccountCard(BusinessController& controller, AccountCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _account(_params.account) {
    const QString type = _account.type;
    // Labels bound here take their text from a selector and not from a fixed string, which is why
    // they are created empty.
    BoundTexts& texts = boundTexts(this);

    // The head: name, type, holder, balance and the account's actions.
    auto* head = new QWidget;
    auto* headColumn = new QVBoxLayout(head);
    headColumn->setContentsMargins(0, 0, 0, 0);
    headColumn->setSpacing(6);
    _holder = tabroMakeLabel(head, QString());
    _holder->setObjectName(u"accountHolder"_s);
    headColumn->addWidget(_holder);
    _balanceCaption = texts.text(tabroMakeLabel(head, QString()), &FinanceTexts::acBalance);
    headColumn->addWidget(_balanceCaption);
    _balance = tabroMakeLabel(head, QString(), false);
    _balance->setObjectName(u"accountBalance"_s);
    headColumn->addWidget(_balance);
    auto* buttons = new QWidget(head);
    auto* buttonRow = new WrapLayout(buttons);
    BusinessController* c = &controller;
    auto* registerButton = new TabroButton(
        {.action =
             [this, c] {
                 calls().run(kWindow, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
                     // The call is held in a local because step() takes it by name; the local
                     // lives in the coroutine frame while it is awaited. No result is looked at,
                     // so onReload follows however the window was used.
                     auto windowCall = openWindow(this, accountRegisterWindow(*c, _params.account));
                     co_await ticket.step(windowCall);
                     if (!_params.onReload)
                         co_return;
                     auto reloadCall = _params.onReload();
                     co_await ticket.step(reloadCall);
                 });
             },
         .glyph = TabroIcon::named(u"receipt_long"),
         .kind = TabroButtonKind::secondary,
         .key = u"openRegister"_s},
        buttons);
    buttonRow->addWidget(texts.text(registerButton, &AccountantTexts::register_));
    _recountButton = new TabroButton({.action = [this] { _recount(); },
                                      .glyph = TabroIcon::named(u"calculate"),
                                      .kind = TabroButtonKind::secondary,
                                      .key = u"recount"_s},
                                     buttons);
    texts.text(_recountButton, &CashDeskTexts::recount);
    buttonRow->addWidget(_recountButton);
    _salary = new TabroButton(
        {.action =
             [this, c] {
                 calls().run(kSalary, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
                     // The dialog keeps this callback and may call it when the card is already
                     // gone; the QPointer then yields null and a finished task is returned instead
                     // of touching the card.
                     const QPointer<AccountCard> card(this);
                     auto payoutCall =
                         salaryPayoutDialog(_host(), *c, _params.account, [card]() -> QCoro::Task<void> {
                             return card ? card->_load() : doneTask();
                         });
                     const bool paid = co_await ticket.step(payoutCall);
                     // A dialog closed without a payout changes nothing, so neither the owner nor
                     // the lists are reloaded.
                     if (!paid)
                         co_return;
                     if (_params.onReload) {
                         auto reloadCall = _params.onReload();
                         co_await ticket.step(reloadCall);
                     }
                     // _load() fetches entries, counts and checks but not the account itself, so a
                     // changed balance has to come through onReload above.
                     auto loadCall = _load();
                     co_await ticket.step(loadCall);
                 });
             },
         .glyph = TabroIcon::named(u"payments"),
         .kind = TabroButtonKind::secondary,
         .key = u"salaryPayout"_s},
        buttons);
    texts.text(_salary, &EmployeeDebtTexts::salaryPayout);
    buttonRow->addWidget(_salary);
    headColumn->addWidget(buttons);
    auto* typeChip = texts.text(new TabroChip(QString(), TabroStatus::neutral),
                                [type](const Strings& s) { return mapLabel(s.finance().accountTypes(), type); });
    auto* headSection = new CardSection(
        {.title = _params.account.title(), .badges = {typeChip}, .body = head, .note = QString()});
    texts.bind(headSection, [headSection](const Strings& s) { headSection->setNote(s.finance().balanceNote()); });

    // Counts.
    _countRows = rowList(u"counts"_s);
    _countsSection = texts.text(new CardSection({.body = _countRows}), &CashDeskTexts::counts);

    // Arrivals, for money on its way to the bank.
    if (oneOf(type, {u"ACQUIRING_CLEARING", u"AGGREGATOR_CLEARING", u"MONEY_IN_TRANSIT"}) &&
        RightsTable::allowsAction(controller, u"money/createOperation"_s)) {
        // The panel gets a callback rather than a widget, so the host is looked up when it is
        // needed, and is null once the card is deleted. For other account types, or without the
        // right, no panel is made, hence the tests of _arrivals further down.
        const QPointer<AccountCard> card(this);
        _arrivals = new ArrivalsPanel(controller, ArrivalsPanelParams{.account = _params.account,
                                                                      .bankAccounts = _params.bankAccounts,
                                                                      .onReload = _params.onReload,
                                                                      .host = [card]() -> QWidget* {
                                                                          return card ? card->_host() : nullptr;
                                                                      }});
        _arrivals->setObjectName(u"arrivals"_s);
    }

    // Shift checks.
    auto* checksBody = new QWidget;
    auto* checksColumn = new QVBoxLayout(checksBody);
    checksColumn->setContentsMargins(0, 0, 0, 0);
    _noChecks = texts.text(tabroMakeLabel(checksBody, QString()), &FinanceTexts::acNoChecks);
    _noChecks->setObjectName(u"accountNoChecks"_s);
    checksColumn->addWidget(_noChecks);
    _checkRows = rowList(u"accountChecks"_s);
    checksColumn->addWidget(_checkRows);
    auto* checksSection = new CardSection({.body = checksBody, .note = QString()});
    // Title and note are set together in one binding, so both change in the same step when the
    // language does.
    texts.bind(checksSection, [checksSection](const Strings& s) {
        checksSection->setTitle(s.finance().acShiftChecks());
        checksSection->setNote(s.finance().acShiftChecksNote());
    });
    _checksSection = checksSection;

    // Operations.
    auto* entriesBody = new QWidget;
    auto* entriesColumn = new QVBoxLayout(entriesBody);
    entriesColumn->setContentsMargins(0, 0, 0, 0);
    // The failure text, the spinner, the "no entries" label and the row list share this column;
    // apply() shows exactly one of the four at a time.
    _entriesFailedText = texts.text(tabroMakeLabel(entriesBody, QString()), &FinanceTexts::operationsFailed);
    _entriesFailedText->setObjectName(u"entriesFailed"_s);
    entriesColumn->addWidget(_entriesFailedText);
    _entriesLoading = new TabroSpinner(20, entriesBody);
    _entriesLoading->setObjectName(u"entriesLoading"_s);
    entriesColumn->addWidget(_entriesLoading, 0, Qt::AlignLeft);
    _noEntries = texts.text(tabroMakeLabel(entriesBody, QString()), &FinanceTexts::noEntries);
    _noEntries->setObjectName(u"noEntries"_s);
    entriesColumn->addWidget(_noEntries);
    _entryRows = rowList(u"entries"_s);
    entriesColumn->addWidget(_entryRows);
    auto* entriesSection = texts.text(new CardSection({.body = entriesBody}), &FinanceTexts::acEntries);

    // The order here is the order on the card; the arrivals panel is put in only if it was made.
    std::vector<QWidget*> sections{headSection, _countsSection};
    if (_arrivals)
        sections.push_back(_arrivals);
    sections.push_back(_checksSection);
    sections.push_back(entriesSection);
    auto* body = new CardBody({.sections = sections, .listKey = u"accountCard"_s}, this);
    body->setObjectName(u"accountCard"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body);

    // Bound labels have their own selectors, but the rows are plain text composed in apply(). A
    // language change therefore runs _load(), which ends up redrawing them.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"account card"_s); });
    // Both use the widgets built above, so they must come after them. Running them before the load
    // puts the head on screen at once, with the spinner standing in for the entries.
    restyle();
    apply();
    spawn(_load(), u"account card"_s);
}

// The list is kept here as well as passed on, since _openShift() reads it from _params for the
// shift's report.
void AccountCard::setBankAccounts(QList<MoneyAccount> banks) {
    _params.bankAccounts = std::move(banks);
    if (_arrivals)
        _arrivals->setBankAccounts(_params.bankAccounts);
}

// Dialogs and notices are attached to the card's parent, or to the card itself if it has none. It
// is asked for anew each time because a widget can be given another parent.
QWidget* AccountCard::_host() {
    return parentWidget() ? parentWidget() : this;
}

// Controls both the recount button and the loading of past counts: without the right, or on an
// account that is not active, the counts are not requested and their section stays hidden.
bool AccountCard::_canCount() const {
    return RightsTable::allowsAction(controller(), u"money/adjust"_s) && _account.status == u"ACTIVE" &&
           oneOf(_account.type, {u"CASH_REGISTER", u"SAFE", u"PETTY_CASH", u"BANK"});
}

// Asks for a different right than the recount and leaves out CASH_REGISTER: an active register can
// be recounted from this card, but no salary is paid out of it.
bool AccountCard::_mayPaySalary() const {
    return RightsTable::allowsAction(controller(), u"money/createOperation"_s) &&
           _account.status == u"ACTIVE" && oneOf(_account.type, {u"SAFE", u"PETTY_CASH", u"BANK"});
}

// Either right is enough, and unlike the two checks above the account need not be active. For
// SAFE, for example, the answer is false, so _checks stays unset and the section hidden.
bool AccountCard::_seesChecks() const {
    const FinanceApi finance(controller());
    return oneOf(_account.type,
                 {u"BANK", u"ACQUIRING_CLEARING", u"AGGREGATOR_CLEARING", u"MONEY_IN_TRANSIT"}) &&
           (RightsTable::allowsAction(controller(), u"money/createOperation"_s) ||
            finance.has(u"dds.view"_s));
}

// Awaitable, so the recount and the payout can wait for the fresh lists; the constructor and the
// language change start it with spawn() instead.
QCoro::Task<void> AccountCard::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> AccountCard::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    // Copied into the coroutine frame, so the later requests use the same id across all the
    // awaits.
    const QString id = _account.id;
    auto entriesCall = listOrNone(FinanceApi(*c).accountEntries(id));
    const std::optional<QList<AccountEntry>> entries = co_await ticket.step(entriesCall);
    // Set on each load, so a successful retry clears an earlier failure. The old _entries are kept
    // on failure, but apply() does not show them while the flag is set.
    _entriesFailed = !entries;
    if (entries)
        _entries = *entries;
    // Redrawn after each list rather than once at the end, so the entries appear without waiting
    // for counts and checks.
    apply();
    if (_canCount()) {
        auto countsCall = listOrEmpty(FinanceApi(*c).moneyCounts(id));
        _counts = co_await ticket.step(countsCall);
        apply();
    }
    if (_seesChecks()) {
        auto checksCall = listOrEmpty(FinanceApi(*c).tillChecks({.accountId = id}));
        _checks = co_await ticket.step(checksCall);
        apply();
    }
    // Comes after the last list that applies to this account, also when some of the lists failed,
    // because the helpers turned those failures into values.
    Q_EMIT loaded();
}

void AccountCard::_recount() {
    calls().run(kRecount, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Shared, because the body, the validity check, the submit and the difference label all
        // work on the same draft, and the dialog runs them after this line has passed.
        auto d = std::make_shared<CountDraft>();
        // Read before the categories are awaited, so it is the balance at the start of the action.
        // An account without a balance counts as 0.00, which makes the whole counted amount the
        // difference.
        d->seen = _account.balance.value_or(u"0.00"_s);
        auto categoriesCall = listOrEmpty<MoneyCategory>(FinanceApi(*c).categories());
        // If the categories cannot be loaded the picker has no choices, but the recount can still
        // be saved, as the category is optional.
        const QList<MoneyCategory> loaded = co_await ticket.step(categoriesCall);
        QList<std::pair<QString, QString>> categories;
        // Inactive categories and those of the two kinds that lower revenue are left out; the
        // server's order is kept.
        for (const MoneyCategory& category : loaded)
            if (category.active && !oneOf(category.kind, {u"CONTRA_REVENUE", u"REFUND"}))
                categories.append({category.id, category.name});
        const CashDeskTexts& t = Strings::of(this).cashDesk();
        const QString id = _account.id;
        auto errors = std::make_shared<FormErrors>();
        // Hides the label while the text is no amount. A surplus gets a plus in front, so 20 reads
        // "+20", while a shortage carries its own minus.
        auto showDifference = [d, &t] {
            const std::optional<Money> diff = d->diff();
            if (!d->difference)
                return;
            d->difference->setVisible(diff.has_value());
            if (diff)
                d->difference->setText(t.difference() + u": "_s + (diff->isPositive() ? u"+"_s : QString()) +
                                       tenge(diff->toApi()));
        };
        auto dialogCall = formDialog(
            _host(),
            FormDialogParams{
                .actionKey = u"recountSave"_s,
                .body = [d, categories, errors, &t, showDifference](QWidget*,
                                                                    const FormEdit& edit) -> QList<QWidget*> {
                    QLabel* system = moneyLine(t.byJournal() + u": "_s + tenge(d->seen), 14, 400,
                                               TabroTheme::of().neutrals.text);
                    system->setObjectName(u"recountSystem"_s);
                    // No edit function is passed here, unlike for the reason field, because the
                    // connection below calls edit itself and must also refresh the difference.
                    QLineEdit* counted = moneyField(u"recountCounted"_s, {}, &d->counted, nullptr, 32);
                    counted->setValidator(new AmountInputFormatter(counted));
                    counted->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                    QObject::connect(counted, &QLineEdit::textChanged, counted,
                                     [d, edit, showDifference](const QString& text) {
                                         // The draft has to be written first: showDifference()
                                         // reads d->counted, and in the other order it would lag
                                         // one keystroke behind.
                                         edit([&] { d->counted = text; });
                                         showDifference();
                                     });
                    QLabel* difference = moneyLine(QString(), 14, QFont::DemiBold, TabroTheme::of().neutrals.text);
                    difference->setObjectName(u"recountDifference"_s);
                    // Must be set before showDifference(), which does nothing without a label. The
                    // call then brings the new label in line with whatever the draft already
                    // holds.
                    d->difference = difference;
                    showDifference();
                    QLineEdit* reason = moneyField(u"recountReason"_s, {}, &d->reason, &edit, 500);
                    return {moneyNote([](const Strings& s) { return s.cashDesk().recountNote(); }),
                            system,
                            captioned([](const Strings& s) { return s.cashDesk().counted(); }, counted),
                            new FormFieldError(errors, u"countedAmount"_s),
                            difference,
                            labeledPick(
                                {.labelOf = [](const Strings& s) { return s.cashDesk().categoryOptional(); },
                                 .onChanged = [d, edit](const QString& v) { edit([&] { d->category = v; }); },
                                 .key = u"recountCategory"_s,
                                 .choices = categories}),
                            captioned([](const Strings& s) { return s.cashDesk().reason(); }, reason),
                            new FormFieldError(errors, u"reason"_s)};
                },
                .valid =
                    [d] {
                        // A recount needs a real difference and a reason. With 1000.00 seen,
                        // typing 1000 gives zero and is refused; 950 is accepted, but only with a
                        // reason of at least three characters after trimming, so " ok " is too
                        // short.
                        const std::optional<Money> diff = d->diff();
                        return !d->counted.trimmed().isEmpty() && diff && !diff->isZero() &&
                               d->reason.trimmed().size() >= 3;
                    },
                .errors = errors,
                .refresh = _params.onReload,
                .submit = [c, d, id]() -> QCoro::Task<void> {
                    // Uses only the captured controller, draft and id, not the card, so the
                    // request does not depend on the card still being there.
                    auto countCall = FinanceApi(*c).countMoney(
                        id, MoneyCount{.seenBalance = Money(tiynOf(d->seen)),
                                       .countedAmount = Money::tryInput(d->counted).value_or(Money::zero),
                                       .reason = d->reason.trimmed(),
                                       .categoryId = d->category});
                    co_await std::move(countCall);
                },
                .texts =
                    [name = _params.account.title()](const Strings& s) {
                        const CashDeskTexts& t = s.cashDesk();
                        return FormDialogTexts{.title = t.recountOf(name), .actionLabel = t.recount()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        // Reached only after a save: first the notice, then the owner's reload, which covers the
        // account list and its balance, then this card's own lists.
        showInfo(_host(), t.recountDone());
        if (_params.onReload) {
            auto reloadCall = _params.onReload();
            co_await ticket.step(reloadCall);
        }
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

// The values are copied into locals because the page builder and the branch lookup capture them by
// value and so need nothing from the card.
void AccountCard::_openShift(const AccountTillCheck& check) {
    BusinessController* c = &controller();
    const QString title = Strings::of(this).finance().trShiftNo(check.sessionNumber);
    const QString session = check.tillSessionId;
    const QList<MoneyAccount> banks = _params.bankAccounts;
    spawn(openFullPage(this, u"accountShift"_s,
                       [c, title, session, banks](QWidget* holder) -> QWidget* {
                           auto* page = new QWidget(holder);
                           auto* column = new QVBoxLayout(page);
                           column->setContentsMargins(0, 0, 0, 0);
                           column->addWidget(new TitledBar(title));
                           TillReportCardParams params{.sessionId = session,
                                                       .accounts = banks,
                                                       .branchName =
                                                           [c](const QString& id) {
                                                               // Looked up in the controller's branches each time
                                                               // it is asked; an id that is not among them gives an
                                                               // empty name.
                                                               for (const Branch& branch : c->branches())
                                                                   if (branch.id == id)
                                                                       return branch.name;
                                                               return QString();
                                                           },
                                                       .onChanged = [] { return doneTask(); }};
                           column->addWidget(new TillReportCard(*c, std::move(params)), 1);
                           return page;
                       }),
          u"account shift"_s);
}


void AccountCard::restyle() {
    const TabroTheme& t = theme();
    const std::optional<QString>& balance = _account.balance;
    tabroStyleLabel(_holder, 13, QFont::Normal, t.neutrals.text);
    tabroStyleLabel(_balanceCaption, 12, QFont::Normal, t.neutrals.muted);
    // Only a balance below zero takes the problem colour; zero and a missing balance keep the
    // normal one.
    tabroStyleLabel(_balance, 24, QFont::Bold,
                    balance && moneySign(*balance) < 0 ? t.problem.foreground : t.neutrals.text);
    for (QLabel* label : {_noChecks, _noEntries})
        tabroStyleLabel(label, 13, QFont::Normal, t.neutrals.muted);
    tabroStyleLabel(_entriesFailedText, 13, QFont::Normal, t.problem.foreground);
    AppScreen::restyle();
}

// Draws everything from the fields and requests nothing, so it can be called at any stage of
// loading and any number of times.
void AccountCard::apply() {
    const Strings& s = Strings::of(this);
    const FinanceTexts& f = s.finance();
    const CashDeskTexts& t = s.cashDesk();
    const QString& holder = _account.holderName;
    _holder->setVisible(!holder.isEmpty());
    _holder->setText(f.holderOf(holder));
    _balance->setText(money(_account.balance, &f));
    _recountButton->setVisible(_canCount());
    _salary->setVisible(_mayPaySalary());

    // A missing amount is shown as the "none" text, so it cannot be mistaken for a zero.
    const auto amountText = [&f](const std::optional<QString>& amount) { return amount ? tenge(*amount) : f.none(); };

    // Counts: the first ten of the server's order.
    std::vector<TabroRowValues> countRows;
    if (_counts)
        for (int i = 0; i < std::min<qsizetype>(shownCounts, _counts->size()); ++i) {
            const AccountCount& count = (*_counts)[i];
            // Name and time are always there; reason, category and the reversed mark follow only
            // if present, so no empty parts stand between the dots.
            QStringList second{personShort(count.createdByName) + u", "_s + dayTime(count.createdAt)};
            if (!count.reason.isEmpty())
                second << count.reason;
            if (!count.categoryName.isEmpty())
                second << count.categoryName;
            if (count.reversed())
                second << s.accountant().reversed();
            // The server's difference is a string that brings its minus but no plus: "-50.00"
            // stays as it is, "20.00" gets a plus in front.
            const QString& difference = count.difference;
            countRows.push_back(
                {.key = u"count-"_s + count.id,
                 .title = t.byJournal() + u' ' + amountText(count.systemAmount) + u" · "_s + t.counted() +
                          u' ' + amountText(count.countedAmount),
                 .subtitle = second.join(u" · "_s),
                 .value = (difference.startsWith(u'-') ? QString() : u"+"_s) + tenge(difference)});
        }
    // Asked before the rows are moved into the list, since a moved-from vector tells nothing
    // reliable about its size. The same order is kept for checks and operations below.
    _countsSection->setVisible(!countRows.empty());
    _countRows->setRows(std::move(countRows));

    // Checks: the amount this account got in each.
    _checksSection->setVisible(_checks.has_value());
    std::vector<TabroRowValues> checkRows;
    const QString& id = _account.id;
    if (_checks)
        for (const AccountTillCheck& check : *_checks) {
            // The row shows this account's part of the check, looked up by id, and the "none" text
            // where the check holds no amount for it.
            const std::optional<QString> amount = check.amountFor(id);
            // The tap handler holds its own copy of the check, because the next load replaces
            // _checks while the row may still be on screen.
            checkRows.push_back({.key = u"accountCheck-"_s + check.id,
                                 .title = check.paymentTypeName + u" · "_s +
                                          f.trShiftNo(check.sessionNumber) + u", "_s +
                                          dmy(check.businessDate),
                                 .subtitle = check.confirmedByName + u", "_s + dayTime(check.confirmedAt),
                                 .value = amount ? tenge(*amount) : f.none(),
                                 .onTap = [this, check] { _openShift(check); }});
        }
    // Shown only when a list has arrived and is empty; before that the whole section is hidden.
    _noChecks->setVisible(_checks && _checks->isEmpty());
    _checkRows->setVisible(!checkRows.empty());
    _checkRows->setRows(std::move(checkRows));

    // Operations: the last fifty of the server's list, the last first.
    _entriesFailedText->setVisible(_entriesFailed);
    // Failure wins over loading and over an older list, so after a failed reload neither the
    // spinner nor old rows appear.
    _entriesLoading->setVisible(!_entriesFailed && !_entries);
    _noEntries->setVisible(!_entriesFailed && _entries && _entries->isEmpty());
    std::vector<TabroRowValues> entryRows;
    if (_entries && !_entriesFailed) {
        const qsizetype n = _entries->size();
        // Walks back from the end of the list. With 120 entries and 50 shown, i runs from 119 down
        // to 70; with 3 entries n - shownEntries is negative and max() stops the walk at 0. The
        // signed type matters, as an unsigned one would wrap around.
        for (qsizetype i = n - 1; i >= std::max<qsizetype>(0, n - shownEntries); --i) {
            const AccountEntry& e = (*_entries)[i];
            QString title = mapLabel(f.transactionTypes(), e.type);
            // POSTED is the normal case and goes unmentioned; any other status is added to the
            // title.
            if (e.status != u"POSTED")
                title += u" · "_s + mapLabel(f.transactionStatuses(), e.status);
            // The key holds the index in the full list, not the row's place on the card: of 120
            // entries the top row is "entry-119". The entry's reason takes the place of the source
            // type when there is one.
            entryRows.push_back(
                {.key = u"entry-"_s + QString::number(i),
                 .title = title,
                 .subtitle = dayTime(e.postedAt) + u" · "_s +
                             (e.reason.isEmpty() ? mapLabel(f.sourceTypes(), e.sourceType) : e.reason),
                 .value = amountText(e.amount)});
        }
    }
    _entryRows->setVisible(!entryRows.empty());
    _entryRows->setRows(std::move(entryRows));
}

#include "moc_account_card.cpp"
