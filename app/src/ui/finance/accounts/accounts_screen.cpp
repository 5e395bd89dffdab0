/*
 * Runs a page that lists money accounts under one heading per type and shows the chosen one as a
 * card. Everything visible is derived from a little state: the last dashboard, the scope flag, the
 * chosen id and a generation number. Loads, taps, scope switches and the creation dialog change
 * that state and then call apply(), which rebuilds the switch, the rows and the card from it. A
 * load applies twice, first with the dashboard and then with the network's accounts, which reach
 * an open card without replacing it. The generation number decides whether a card is kept or built
 * anew.
 */
#include "ui/finance/accounts/accounts_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/common/text_map.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/list_card_page.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/page.h"
#include "ui/common/period_bar.h"
#include "ui/common/pick_field.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/finance/accounts/account_card.h"
#include "ui/finance/settings/similar_names_hint.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "widgets/tabro_spinner.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Names of the two calls run through calls(). _create() awaits _load() from inside its own call,
// so both can be under way at once.
const QString kLoad = u"load"_s;
const QString kCreate = u"create"_s;
const QString kPetty = u"PETTY_CASH"_s;
const QString kBank = u"BANK"_s;

// The network's accounts help the card only: a failure keeps the list the page had.
QCoro::Task<std::optional<QList<MoneyAccount>>> quietAccounts(BusinessController* c) {
    // The await has to stand inside the try: the request's failure is thrown there, and returning
    // the task unawaited would let it escape. An empty optional means failure, while an empty list
    // is a real answer and replaces the old one.
    try {
        auto accountsCall = FinanceApi(*c).accounts(true);
        co_return co_await std::move(accountsCall);
    } catch (...) {
        co_return std::nullopt;
    }
}

// Nobody to hold petty cash when the branch is unknown or its employees did not load.
QCoro::Task<QList<PettyCashHolder>> quietHolders(BusinessController* c, std::optional<QString> branchId) {
    // The id is taken by value, so the coroutine keeps its own copy while it waits.
    if (!branchId)
        co_return QList<PettyCashHolder>();
    try {
        auto holdersCall = FinanceApi(*c).pettyCashHolders(*branchId);
        co_return co_await std::move(holdersCall);
    } catch (...) {
        co_return QList<PettyCashHolder>();
    }
}

// The new account as the dialog fills it.
struct AccountDraft {
    // One draft is shared by the field callbacks, the validity check and the submit step. Values
    // of hidden fields stay in it when the type changes, so submit picks out those that belong to
    // the final type.
    QString type;
    QString bank = u"OTHER"_s;
    QString name;
    bool ofBranch = true;
    std::optional<QString> holder;
    // Set by the submit step, which returns nothing itself; _create() reads it after the dialog
    // has closed, to choose the new account.
    QString createdId;
    // Empty until the dialog's body is built, and empty again once the field is destroyed, so it
    // is checked before use.
    QPointer<QLineEdit> nameField;
    QList<QPointer<QWidget>> bankOnly;
    QList<QPointer<QWidget>> pettyOnly;
    QList<QPointer<QWidget>> notPetty;
    // Shows the fields that suit the type. For BANK these are the bank and the branch switch, for
    // PETTY_CASH the holder and its note, and for the other types just the branch switch. Has to
    // run after each change of type; widgets already destroyed are skipped.
    void show() const {
        for (const auto& w : bankOnly)
            if (w)
                w->setVisible(type == kBank);
        for (const auto& w : pettyOnly)
            if (w)
                w->setVisible(type == kPetty);
        for (const auto& w : notPetty)
            if (w)
                w->setVisible(type != kPetty);
    }
};

} // namespace

QString mapLabel(const TextMap& map, const QString& code) {
    return map.value(code).value_or(QString());
}

// Works in two passes: accounts are first sorted into groups, then each group is summed once it is
// complete. For BANK 100, PETTY_CASH 50 and BANK without a balance, the result is BANK with two
// accounts and the sum of 100 and 0, then PETTY_CASH with 50.
QList<AccountGroup> accountGroups(const QList<MoneyAccount>& accounts) {
    QList<AccountGroup> groups;
    for (const MoneyAccount& account : accounts) {
        const QString& type = account.type;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const AccountGroup& g) { return g.type == type; });
        if (group == groups.end()) {
            groups.append(AccountGroup{.type = type, .total = {}, .accounts = {}});
            // Appending may move the list's storage, so the iterator found before it is no longer
            // valid and is taken again from the end.
            group = groups.end() - 1;
        }
        group->accounts.append(account);
    }
    for (AccountGroup& group : groups) {
        QStringList balances;
        for (const MoneyAccount& account : group.accounts)
            balances << account.balance.value_or(u"0"_s);
        // Balances stay text all the way into addMoney(), with no detour through floating point
        // here.
        group.total = addMoney(balances);
    }
    return groups;
}

// ---- the painted rows

namespace {
// Turns a row into what the list paints. A heading gets no tap action; an account row carries a
// copy of its id in the tap closure, so the closure does not depend on the row it came from.
TabroRowShape shapeOf(const AccountRow& row, const std::function<void(const QString&)>& onTap) {
    if (row.heading)
        return {.heading = true, .title = row.title, .value = row.value};
    return {.title = row.title,
            .subtitle = row.subtitle,
            .value = row.value,
            .valueTone = row.negative ? std::optional(TabroStatus::problem) : std::nullopt,
            .selected = row.selected,
            .onTap = [onTap, id = row.id] { onTap(id); },
            .wrap = true};
}
} // namespace

AccountRows::AccountRows(std::function<void(const QString&)> onTap, QWidget* parent)
    : TabroShapedRows<AccountRow>([onTap = std::move(onTap)](const Row& row) { return shapeOf(row, onTap); }, parent) {
    setObjectName(u"accountRows"_s);
    setStickyHeadings(true);
}

// ---- the page

AccountsScreen::AccountsScreen(BusinessController& controller, bool pettyCash, QWidget* parent)
    : AppScreen(controller, parent), _pettyCash(pettyCash) {
    setObjectName(pettyCash ? u"pettyCashScreen"_s : u"accountsScreen"_s);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    _master = new QWidget(this);
    auto* column = new QVBoxLayout(_master);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The scope switch, and beside it the new-account button.
    auto* headRow = new QWidget(_master);
    auto* headLine = new QHBoxLayout(headRow);
    headLine->setContentsMargins(0, 0, 0, 0);
    auto* scopeHolder = new QWidget(headRow);
    _head = new QVBoxLayout(scopeHolder);
    _head->setContentsMargins(0, 0, 0, 0);
    headLine->addWidget(scopeHolder);
    headLine->addStretch(1);
    _newAccount = new TabroButton({.action = [this] { _create(); },
                                   .glyph = TabroIcon::named(u"add"),
                                   .kind = TabroButtonKind::secondary,
                                   .compact = true,
                                   .key = u"newAccount"_s},
                                  headRow);
    BoundTexts& texts = boundTexts(this);
    texts.text(_newAccount, &FinanceTexts::newAccount);
    headLine->addWidget(_newAccount);
    column->addWidget(headRow);
    _note = texts.text(tabroMakeLabel(_master, QString()), &FinanceTexts::pettyNote);
    _note->setObjectName(u"pettyNote"_s);
    column->addWidget(_note);
    _totalCaption = texts.text(tabroMakeLabel(_master, QString()), &FinanceTexts::totalSystem);
    column->addWidget(_totalCaption);
    _total = tabroMakeLabel(_master, QString(), false);
    _total->setObjectName(u"accountsTotal"_s);
    column->addWidget(_total);
    _totalHint = texts.text(tabroMakeLabel(_master, QString()), &FinanceTexts::accountsTotalHint);
    column->addWidget(_totalHint);
    column->addWidget(new TabroDivider(Qt::Horizontal, _master));

    auto* list = new QScrollArea(_master);
    list->setObjectName(u"accountsList"_s);
    list->setWidgetResizable(true);
    list->setFrameShape(QFrame::NoFrame);
    auto* listBody = new QWidget;
    auto* listBox = new QVBoxLayout(listBody);
    listBox->setContentsMargins(0, 0, 0, 0);
    listBox->setSpacing(0);
    _progress = new TabroSpinner(28, listBody);
    _progress->setObjectName(u"accountsLoading"_s);
    listBox->addWidget(_progress, 0, Qt::AlignHCenter);
    // The same label serves both kinds of page, so its wording is fixed here by the page's kind;
    // _rebuildRows() decides when it shows.
    _empty = texts.text(tabroMakeLabel(listBody, QString()),
                        _pettyCash ? TextOf(&FinanceTexts::noPettyCash) : TextOf(&FinanceTexts::noAccounts));
    _empty->setObjectName(u"accountsEmpty"_s);
    _empty->setAlignment(Qt::AlignCenter);
    _empty->setContentsMargins(16, 24, 16, 24);
    listBox->addWidget(_empty);
    // A tap only passes the id on; the highlighted row and the card follow from select() through
    // apply().
    _rows = new AccountRows([this](const QString& id) { select(id); }, listBody);
    listBox->addWidget(_rows);
    listBox->addStretch(1);
    list->setWidget(listBody);
    column->addWidget(list, 1);

    _body = makeListCardPage(this, {.master = _master,
                                    .pickIcon = TabroIcon::named(u"account_balance_wallet"),
                                    .pickTitle = &FinanceTexts::acPickTitle,
                                    .pickText = &FinanceTexts::acPickText,
                                    .insets = pagePadding(this),
                                    .onClose = [this] { select(std::nullopt); }})
                .frame;
    root->addWidget(_body, 1);

    // Pull-to-refresh of the list, on a desktop the refresh key.
    addRefreshKey(this, [this] { spawn(_load(), u"accounts"_s); });
    // Passing false leaves the generation alone, so the card that is open stays in place while the
    // page's data is read again.
    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(false), u"accounts"_s); });

    // Both calls use the widgets made above, so they come after them. With no dashboard yet,
    // apply() shows the spinner and hides the total, and then the first load starts.
    restyle();
    apply();
    spawn(_load(), u"accounts"_s);
}

QCoro::Task<void> AccountsScreen::_load(bool again) {
    return calls().runAwaited(kLoad, [this, again](TabroCallTicket& ticket) { return _loading(ticket, again); });
}

// Asks for the dashboard first, because the list needs it, and for the network's accounts second,
// because they merely supplement the card. The signal is emitted on the failure path as well, so a
// listener learns of the end either way.
QCoro::Task<void> AccountsScreen::_loading(TabroCallTicket& ticket, bool again) {
    BusinessController* c = &controller();
    // Copied before the wait, so the request is tied to the scope chosen when the load began.
    const bool network = _network;
    auto dashboardCall = guard(this, [c, network] { return FinanceApi(*c).moneyDashboard(network); });
    std::optional<MoneyDashboard> dashboard = co_await ticket.step(dashboardCall);
    // Without a new dashboard the previous one, the generation and the open card all stay as they
    // were.
    if (!dashboard) {
        Q_EMIT loaded();
        co_return;
    }
    _dashboard = std::move(*dashboard);
    _scopeLoaded = true;
    // Raised after the dashboard has come and before apply(), because _placeCard() compares the
    // card's key with this number. Raised any later, the old card would pass for current and keep
    // its old account.
    if (again)
        ++_generation;
    // Shows the list now, without waiting for the second request.
    apply();
    auto accountsCall = quietAccounts(c);
    const std::optional<QList<MoneyAccount>> accounts = co_await ticket.step(accountsCall);
    if (accounts) {
        // The generation has not changed since the last apply(), so the next one hands these
        // accounts to the existing card instead of building another.
        _networkAccounts = *accounts;
        apply();
    }
    Q_EMIT loaded();
}

// The list, the first pick and the card all read the accounts through this filter, so an account
// outside it cannot have a card. The dashboard's order is kept; without a dashboard, or without
// accounts in it, the result is empty.
QList<MoneyAccount> AccountsScreen::_shown() const {
    QList<MoneyAccount> shown;
    if (!_dashboard || !_dashboard->accounts)
        return shown;
    for (const MoneyAccount& account : *_dashboard->accounts)
        if (!_pettyCash || account.type == kPetty)
            shown.append(account);
    return shown;
}

QList<MoneyAccount> AccountsScreen::_bankAccounts() const {
    // Until the network's accounts are there, the page's own list stands in. On the petty-cash
    // page that list holds no bank accounts, so the result stays empty until they come.
    const QList<MoneyAccount> from = _networkAccounts.isEmpty() ? _shown() : _networkAccounts;
    QList<MoneyAccount> banks;
    for (const MoneyAccount& account : from)
        if (account.type == kBank && account.status == u"ACTIVE")
            banks.append(account);
    return banks;
}

void AccountsScreen::select(std::optional<QString> id) {
    // Tapping the chosen row again changes nothing and spares a rebuild.
    if (id == _selected)
        return;
    _selected = std::move(id);
    apply();
}

// Ids of the old scope may not exist in the new one, so the choice is dropped and a first pick is
// allowed again. The old dashboard stays on view until the new one comes, and _scopeLoaded keeps
// the first pick from choosing out of it.
void AccountsScreen::setNetwork(bool network) {
    _network = network;
    _selected.reset();
    _firstPickDone = false;
    _scopeLoaded = false;
    apply();
    spawn(_load(), u"accounts"_s);
}

// Loads the possible holders, runs the dialog, then chooses the new account and reloads. A
// cancelled dialog leaves the page untouched.
void AccountsScreen::_create() {
    calls().run(kCreate, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const std::optional<Branch> branch = c->currentBranch();
        auto holdersCall = quietHolders(c, branch ? std::optional(branch->id) : std::nullopt);
        const QList<PettyCashHolder> holders = co_await ticket.step(holdersCall);
        const FinanceTexts& f = Strings::of(this).finance();
        auto d = std::make_shared<AccountDraft>();
        // The starting type follows the page, and the starting value of the branch switch follows
        // the scope on view.
        d->type = _pettyCash ? kPetty : kBank;
        d->ofBranch = !_network;
        // The picker's entries; a holder's name fills an empty account name.
        QList<std::pair<QString, QString>> options;
        // Kept apart from the picker's labels, since a label may also carry the position, as in
        // "full name, position", while the account's name is made from the full name alone.
        QHash<QString, QString> fullNames;
        for (const PettyCashHolder& h : holders) {
            QString label = h.fullName;
            if (!h.position.isEmpty())
                label += u", "_s + h.position;
            options.append({h.userId, label});
            fullNames.insert(h.userId, h.fullName);
        }
        // The dialog and the error line under the name field share this one object, so an error
        // the dialog records for "name" can appear beside that field.
        auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"createAccount"_s,
                .body = [c, d, options, fullNames, branch, errors,
                         &f](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    std::vector<std::pair<QVariant, QString>> types;
                    for (const QString& code : {kBank, u"MONEY_IN_TRANSIT"_s, kPetty, u"AGGREGATOR_CLEARING"_s})
                        types.emplace_back(code, mapLabel(f.accountTypes(), code));
                    auto* type = new TabroSelect({.value = d->type,
                                                  .options = types,
                                                  .onChanged =
                                                      [d, edit](const QVariant& v) {
                                                          // The type is stored first, since show() reads it
                                                          // from the draft.
                                                          edit([&] { d->type = v.toString(); });
                                                          d->show();
                                                      },
                                                  .label = f.type()});
                    type->setObjectName(u"accountType"_s);
                    auto* bank = new TabroSelect(
                        {.value = d->bank,
                         .options = {{u"HALYK"_s, u"Halyk"_s}, {u"KASPI"_s, u"Kaspi"_s}, {u"OTHER"_s, f.otherBank()}},
                         .onChanged = [d, edit](const QVariant& v) { edit([&] { d->bank = v.toString(); }); },
                         .label = f.bank()});
                    bank->setObjectName(u"accountBank"_s);
                    QWidget* bankField = captioned([](const Strings& s) { return s.finance().bank(); }, bank);
                    auto* holder = new PickField(
                        {.label = f.pettyHolder(),
                         .onChanged =
                             [d, edit, fullNames, &f](const QString& id) {
                                 edit([&] {
                                     d->holder = id;
                                     // Text already in the name field, typed or filled in earlier,
                                     // is kept; a name of spaces alone counts as empty.
                                     if (!d->name.trimmed().isEmpty() || !d->nameField)
                                         return;
                                     if (const auto holder = fullNames.constFind(id);
                                         holder != fullNames.cend())
                                         d->name = f.pettyNameOf(*holder);
                                     d->nameField->setText(d->name);
                                 });
                             },
                         .key = u"newAccountHolder"_s,
                         .choices = options});
                    QWidget* holderField = captioned([](const Strings& s) { return s.finance().pettyHolder(); }, holder);
                    QLabel* holderNote = moneyNote(options.isEmpty() ? f.noPettyHolders() : f.pettyHolderNote());
                    holderNote->setObjectName(u"newAccountHolderNote"_s);
                    QLineEdit* name = moneyField(u"accountName"_s, {}, &d->name, &edit, 200);
                    // Lets the holder picker, which was made before this field, write the
                    // suggested name into it.
                    d->nameField = name;
                    auto* similar = new SimilarNamesHint(*c, name);
                    auto* ofBranch = new TabroSwitchRow(
                        {.title = f.accountOfBranch(branch ? branch->name : QString()),
                         .note = f.offMeansCompany(),
                         .value = d->ofBranch,
                         .onChanged = [d, edit](bool on) { edit([&] { d->ofBranch = on; }); }});
                    ofBranch->setObjectName(u"accountOfBranch"_s);
                    // These lists must be filled before show(), which acts on nothing but their
                    // contents.
                    d->bankOnly = {bankField};
                    d->pettyOnly = {holderField, holderNote};
                    d->notPetty = {ofBranch};
                    d->show();
                    return {captioned([](const Strings& s) { return s.finance().type(); }, type),
                            bankField,
                            holderField,
                            holderNote,
                            captioned([](const Strings& s) { return s.finance().name(); }, name),
                            new FormFieldError(errors, u"name"_s),
                            similar,
                            ofBranch};
                },
                .valid =
                    [d] {
                        // Spaces around the name do not count: " a " has a length of 1 and fails,
                        // "ab" passes. Petty cash needs a holder as well.
                        return d->name.trimmed().size() >= 2 && (d->type != kPetty || d->holder.has_value());
                    },
                .errors = errors,
                .submit = [c, d, branch]() -> QCoro::Task<void> {
                    const bool petty = d->type == kPetty;
                    NewAccount account{.type = d->type, .name = d->name.trimmed()};
                    // A bank chosen before the type was changed is still in the draft, so it is
                    // sent for BANK alone; the holder below is treated the same way for petty
                    // cash.
                    if (d->type == kBank)
                        account.bank = d->bank;
                    if (petty)
                        account.holderUserId = d->holder;
                    // A petty-cash account always belongs to the branch.
                    if (petty || d->ofBranch) {
                        // Thrown before the request, so nothing is created when the branch is
                        // needed but unknown.
                        if (!branch)
                            throw std::logic_error("an account of a branch without a current branch");
                        account.restaurantId = branch->id;
                    }
                    auto createCall = FinanceApi(*c).createAccount(std::move(account));
                    d->createdId = (co_await std::move(createCall)).id;
                },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& f = s.finance();
                        return FormDialogTexts{.title = f.newAccount(), .actionLabel = f.create()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).finance().accountCreated());
        // The new id is not in the old dashboard yet, so this apply() takes away the card of the
        // account chosen before. The load that follows brings the new account, and with it its
        // card if the page's list includes it.
        _selected = d->createdId;
        apply();
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}


void AccountsScreen::restyle() {
    const TabroTheme& t = theme();
    for (QLabel* label : {_note, _totalHint, _totalCaption, _empty})
        tabroStyleLabel(label, 13, QFont::Normal, t.neutrals.muted);
    tabroStyleLabel(_total, 22, QFont::Bold, t.neutrals.text);
    AppScreen::restyle();
}

// Widening the window can bring the list and the card side by side, which may make the first pick
// due.
void AccountsScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    _firstPick();
}

void AccountsScreen::_firstPick() {
    // The pick waits for a window wide enough for both panes, since on a narrow one the card would
    // cover the list the user came to see. It also needs a dashboard of the present scope and at
    // least one account.
    if (_firstPickDone || _selected || !_scopeLoaded || !TabroMasterDetail::sideBySide(this, width()) || _shown().isEmpty())
        return;
    // Set before the timer fires, so further resizes or apply() calls do not queue a second pick,
    // and a card the user closes afterwards stays closed.
    _firstPickDone = true;
    // After the frame, and only while still nothing is chosen.
    QTimer::singleShot(0, this, [this] {
        const QList<MoneyAccount> shown = _shown();
        if (_selected || shown.isEmpty())
            return;
        _selected = shown.first().id;
        apply();
    });
}

// Brings every part of the page in line with the present state and can be called at any time after
// construction. The head and the card are kept when nothing they depend on has changed, so
// repeated calls do not reset them.
void AccountsScreen::apply() {
    _rebuildHead();
    _newAccount->setVisible(RightsTable::allowsAction(controller(), u"money/createOperation"_s));
    const bool loaded = _dashboard.has_value();
    _note->setVisible(_pettyCash);
    // The total covers the whole system, so it is left off the petty-cash page, whose list is just
    // a part of it.
    for (QLabel* label : {_totalCaption, _total, _totalHint})
        label->setVisible(!_pettyCash && loaded);
    if (loaded)
        _total->setText(money(_dashboard->totalSystem));
    _rebuildRows();
    _placeCard();
    _firstPick();
}

void AccountsScreen::_rebuildHead() {
    const std::optional<Branch>& branch = controller().currentBranch();
    const std::optional<QString> label = branch ? std::optional(branch->name) : std::nullopt;
    // Made anew when the branch or the flag it shows changed.
    const QString shows = (label ? u"b"_s + *label : u"-"_s) + (_network ? u"|n"_s : u"|b"_s);
    if (_scope && shows == _scopeShows)
        return;
    _scopeShows = shows;
    // The switch's own callback leads here through setNetwork() and apply(), so the old switch may
    // still be running its handler and must not be destroyed on the spot.
    if (_scope)
        tabroDropLater(_scope);
    _scope = scopeSwitch(label, _network, [this](bool network) {
        // A tap on the scope already chosen would otherwise clear the choice and load again.
        if (network != _network)
            setNetwork(network);
    });
    _head->addWidget(_scope);
}

void AccountsScreen::_rebuildRows() {
    const FinanceTexts& f = Strings::of(this).finance();
    const QList<MoneyAccount> shown = _shown();
    _progress->setVisible(!_dashboard);
    // Shown after a dashboard has come with nothing to list; before that the spinner stands here.
    _empty->setVisible(_dashboard && shown.isEmpty());
    std::vector<AccountRows::Row> rows;
    for (const AccountGroup& group : accountGroups(shown)) {
        rows.push_back({.key = u"accountGroup-"_s + group.type,
                     .title = mapLabel(f.accountTypes(), group.type),
                     .value = tenge(group.total),
                     .heading = true});
        for (const MoneyAccount& account : group.accounts) {
            const QString& id = account.id;
            const QString& holder = account.holderName;
            // A missing balance is shown as none in its row, although the group's total counts it
            // as zero. It is not marked as negative either.
            const std::optional<QString>& balance = account.balance;
            rows.push_back({.key = u"account-"_s + id,
                         .id = id,
                         .title = account.title(),
                         .subtitle = holder.isEmpty() ? QString() : f.holderOf(holder),
                         .value = balance ? tenge(*balance) : f.none(),
                         .selected = _selected == id,
                         .negative = balance && moneySign(*balance) < 0});
        }
    }
    _rows->setVisible(!rows.empty());
    _rows->setRows(std::move(rows));
}

// Matches the card to the chosen account: removes it, keeps it or replaces it. An account that has
// left the list loses its card, but the chosen id stays, so the card returns if the account does.
void AccountsScreen::_placeCard() {
    std::optional<MoneyAccount> account;
    if (_selected)
        for (const MoneyAccount& each : _shown())
            if (each.id == *_selected)
                account = each;
    if (!account) {
        if (_card) {
            _body->setDetail(nullptr);
            _card->deleteLater();
            _card = nullptr;
            _cardKey.clear();
        }
        return;
    }
    // For id "a1" in generation 3 the key is "account-a1-3". Another account or a fresh load
    // changes it and so calls for a new card, while a repeated apply() does not.
    const QString key = u"account-"_s + *_selected + u'-' + QString::number(_generation);
    if (_card && key == _cardKey) {
        // The network's accounts may have come since the card was made.
        const QList<MoneyAccount> banks = _bankAccounts();
        // The banks are handed over when they differ from those the card last got, so an ordinary
        // apply() does not disturb its arrivals.
        if (banks != _cardBanks) {
            _cardBanks = banks;
            _card->setBankAccounts(banks);
        }
        return;
    }
    // The card keeps this callback and may use it after a wait, when the page could be gone; the
    // guarded pointer then turns the reload into a finished task.
    const QPointer<AccountsScreen> page(this);
    PageRefresh reload = [page]() -> QCoro::Task<void> { return page ? page->_load() : doneTask(); };
    // Remembered before _card is overwritten, so the old card can be released once the new one has
    // taken its place.
    AccountCard* old = _card;
    _cardBanks = _bankAccounts();
    // The card hands the account and the banks on whole to the register, the payout and the arrivals.
    _card = new AccountCard(
        controller(),
        AccountCardParams{.account = *account, .bankAccounts = _cardBanks, .onReload = std::move(reload)});
    _card->setObjectName(key);
    _cardKey = key;
    setCaptionedDetail(_body, this, _card, [petty = _pettyCash](const Strings& s) {
        return petty ? s.finance().pgPettyCash() : s.finance().pgAccounts();
    });
    // Deletion is put off to the event loop, because the old card may itself have asked for the
    // reload that led here and still be in the middle of that action.
    if (old)
        old->deleteLater();
}

#include "moc_accounts_screen.cpp"
