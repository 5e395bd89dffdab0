/*
 * Draws the online payment page, with a card of payment connections and a card of which connection
 * each branch uses, and sends the user's changes to the server. Loading fills _data and then
 * _accounts, and after each of them _show compares what would be drawn with what stands and
 * rebuilds the content only if they differ. Tiles and branch rows keep no link to the page's data:
 * they get copies and report a choice through callbacks, which lead to _change and _choose. A
 * changed or newly created connection is followed by a fresh load, while a branch's choice is
 * answered with the whole new data. Drop-downs outlive a rebuild, found again by object name, so
 * those names must stay unique and stable.
 */
#include "ui/finance/settings/online_payment_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/settings/online_payment_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/settings/payment_connection_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/settings/payment_types_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one key under which the page's load runs, whether it was started by the constructor, a
// change of language, load() or a finished edit.
const QString kLoad = QStringLiteral("load");

QString accountLabel(const MoneyAccount& account) {
    return plainText(account.title());
}

// The accounts that may take online revenue: the network's own active bank accounts. A failure
// leaves none, and the page says nothing of it.
QCoro::Task<QList<MoneyAccount>> quietBankAccounts(BusinessController* c) {
    // The catch takes every exception, so the caller sees an empty list both for a failed call and
    // for a network with no fitting account, and cannot tell them apart.
    try {
        auto accountsCall = FinanceApi(*c).accounts(true);
        const QList<MoneyAccount> accounts = co_await std::move(accountsCall);
        QList<MoneyAccount> banks;
        for (const MoneyAccount& account : accounts)
            if (accountFits(QStringLiteral("ONLINE"), account))
                banks.append(account);
        co_return banks;
    } catch (...) {
        co_return QList<MoneyAccount>{};
    }
}

QCoro::Task<void> createConnection(BusinessController* c, NewPaymentConnection connection) {
    auto createCall = FinanceApi(*c).createPaymentConnection(std::move(connection));
    co_await std::move(createCall);
}

// Blanks around the code go; any other character, a line break too, makes it no code.
QString codeTyped(const QString& text) {
    // Two indexes close in on the text from both ends. For "  ab_1 " (7 characters) from stops at
    // 2 and to at 6, so mid(2, 4) gives "ab_1". For blanks only, from reaches to and the result is
    // empty. QString::trimmed() would not do here, as it takes off tabs and line breaks as well.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

bool codeValid(const QString& text) {
    // A Latin letter and then 1 to 31 letters, digits or underscores, so 2 to 32 characters in
    // all: "ab_1" passes, "a" and "1ab" do not. The anchored pattern must cover the whole text.
    // Small letters pass too, because the code is put in capitals when the form is sent. The
    // expression is static and so built once, though the form may ask on every keystroke.
    static const QRegularExpression code(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z][A-Za-z0-9_]{1,31}")));
    return code.match(codeTyped(text)).hasMatch();
}

// The two mode tiles of the creation form, one of them chosen.
struct ModeChoice {
    // The tiles belong to the dialog, and a delayed showModes may find them gone, hence the
    // guarded pointers. They also keep ownership one-way: the tiles' taps share this struct, and
    // the struct does not own the tiles.
    QPointer<TabroRadioTile> test;
    QPointer<TabroRadioTile> live;
    // Must start as the form's own environment starts, since pick tells the form only of taps, not
    // of the first value.
    QString environment = QStringLiteral("SANDBOX");
    std::function<void(const QString&)> pick;
};

// Sets both tiles anew from modes->environment, words and selection together. It serves for the
// first filling, after a tap and after a change of language, so the chosen mode survives all
// three.
void showModes(const std::shared_ptr<ModeChoice>& modes) {
    // The tiles own their taps, and the taps the choice; a tap sets the tiles' look only after
    // it returned, since new parameters replace the tap that runs.
    const auto tap = [modes](const QString& environment) -> std::function<void()> {
        // The choice is stored before pick runs and before the redraw is queued, as the redraw
        // reads it from modes. The zero timer fires from the event loop, once this function has
        // returned, and with the tile as its context it is dropped if the dialog closes first.
        return [modes, environment] {
            modes->environment = environment;
            modes->pick(environment);
            if (QWidget* tile = modes->test)
                QTimer::singleShot(0, tile, [modes] { showModes(modes); });
        };
    };
    const OnlinePaymentTexts& t = Strings::of(modes->test).onlinePayment();
    if (modes->test)
        modes->test->setParams({.title = t.modeTest(),
                                .note = t.modeTestNote(),
                                .selected = modes->environment == u"SANDBOX",
                                .onTap = tap(u"SANDBOX"_s)});
    if (modes->live)
        modes->live->setParams({.title = t.modeLive(),
                                .note = t.modeLiveNote(),
                                .selected = modes->environment == u"PRODUCTION",
                                .onTap = tap(u"PRODUCTION"_s)});
}

// A drop-down's words (its label, a choice of the program's own) set again on every change of
// language; what it holds and its focus stay.
template <class Make> void rewordSelect(BoundTexts& texts, TabroSelect* select, Make choiceOf) {
    // The drop-down was built with this same choice a moment earlier, so the first call only
    // clears the flag. Each later call builds the choice again in the new language. The lambda is
    // mutable because the flag lives inside it, and choiceOf must hold its data by value, as it
    // runs long after the caller has returned.
    texts.bind(select, [select, choiceOf, made = true](const Strings& s) mutable {
        if (!std::exchange(made, false))
            select->setParams(choiceOf(s));
    });
}

QWidget* chipRow(const std::vector<TabroChip*>& chips, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new WrapLayout(row, 6);
    for (TabroChip* chip : chips)
        layout->addWidget(chip);
    return row;
}

} // namespace

// ---- the notice

Notice::Notice(TextOf text, BoundTexts& texts, QWidget* parent) : TabroControl(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto* icon = new QLabel(this);
    icon->setFixedSize(20, 20);
    row->addWidget(icon, 0, Qt::AlignTop);
    QLabel* label = tabroMakeLabel(this, QString());
    label->setTextFormat(Qt::PlainText);
    texts.text(label, std::move(text));
    inkLabel(label, 13, QFont::Normal, LabelInk::text);
    // The label takes the stretch and the icon keeps its fixed 20 by 20 at the top, so a text of
    // several lines starts beside the icon.
    row->addWidget(label, 1);
    // The box is painted in the theme's colours too.
    followTheme(this, [this, icon](const TabroTheme& t) {
        icon->setPixmap(TabroIcon::named(u"info").toIcon(t.status(TabroStatus::info).foreground).pixmap(20, 20));
        update();
    });
}

void Notice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(tabroAlpha(t.status(TabroStatus::info).background, 0.6));
    // A pen 1 wide is centred on its line, so the box is drawn half a pixel in: at a width of 100
    // the edges run at 0.5 and 99.5 and the stroke fills 0 to 1 and 99 to 100. Without the inset,
    // half the border would be cut off at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// ---- a connection

ConnectionTile::ConnectionTile(PaymentConnection connection, QList<MoneyAccount> accounts, bool mayEdit,
                               std::function<void(PaymentConnectionChange)> onChange,
                               const SelectMaker& makeSelect, BoundTexts& texts, QWidget* parent)
    : TabroControl(parent) {
    // The id goes into the object names of the tile, its keys chip and its drop-down, and into its
    // button keys. The drop-down's name is the one _show relies on to carry it over to the next
    // content.
    const QString id = connection.id;
    setObjectName(u"connection-"_s + id);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    column->addWidget(_styles.make(this, 15, QFont::DemiBold, TabroLabelStyles::Tone::text));
    qobject_cast<QLabel*>(column->itemAt(0)->widget())->setText(plainText(connection.name));

    const bool active = connection.active();
    const bool live = connection.environment == u"PRODUCTION";
    const bool keys = connection.keysFound;
    // The chip is made without words and the bound texts fill it, so a change of language rewrites
    // it without rebuilding the tile.
    const auto chip = [&texts](TextOf text, TabroStatus tone) {
        return texts.text(new TabroChip(QString(), tone), std::move(text));
    };
    std::vector<TabroChip*> chips;
    if (connection.network)
        chips.push_back(chip(&OnlinePaymentTexts::networkChip, TabroStatus::info));
    chips.push_back(active ? chip(&OnlinePaymentTexts::on, TabroStatus::success)
                           : chip(&OnlinePaymentTexts::off, TabroStatus::neutral));
    // The environment is copied into the lambda, which runs again on later changes of language,
    // when the constructor's parameters are gone. Only "PRODUCTION" gets the success tone; every
    // other value gets attention.
    chips.push_back(chip([environment = connection.environment](const Strings& s) {
        return s.onlinePayment().mode(environment);
    }, live ? TabroStatus::success : TabroStatus::attention));
    auto* keysChip = keys ? chip(&OnlinePaymentTexts::keysFound, TabroStatus::success)
                          : chip(&OnlinePaymentTexts::keysMissing, TabroStatus::problem);
    keysChip->setObjectName(u"keys-"_s + id);
    chips.push_back(keysChip);
    column->addWidget(chipRow(chips, this));

    QLabel* code = _styles.make(this, 13, QFont::Normal, TabroLabelStyles::Tone::muted);
    texts.text(code, [credentials = connection.credentialsCode](const Strings& s) -> QString {
        return s.onlinePayment().code() + u": "_s + credentials;
    });
    column->addWidget(code);
    // The muted line explaining the missing keys goes with the problem chip above: both depend on
    // keysFound, so they appear and vanish together.
    if (!keys) {
        QLabel* note = _styles.make(this, 13, QFont::Normal, TabroLabelStyles::Tone::muted);
        note->setWordWrap(true);
        texts.text(note, &OnlinePaymentTexts::keysMissingNote);
        column->addWidget(note);
    }

    const QString accountId = connection.accountId;
    if (mayEdit) {
        // Builds the whole drop-down for one language, and is used both for the first filling and
        // for each rewording. All it needs is captured by value for that reason.
        const auto choiceOf = [connection, accounts, accountId, onChange](const Strings& s) {
            TabroSelectParams choice{.label = s.onlinePayment().account()};
            // Says whether the connection's account is among the accounts offered. With account
            // "a9" and the offered "a1" and "a2" it stays false, and the options become a9, a1, a2
            // with a9 chosen. It is also false while the accounts are still being loaded, and then
            // the connection's account is the only option.
            bool listed = false;
            for (const MoneyAccount& account : accounts)
                listed = listed || account.id == accountId;
            // The connection's own account, closed or a branch's, stays shown at the top.
            if (!listed && !accountId.isEmpty())
                choice.options.push_back({QVariant(accountId), plainText(connection.accountName)});
            for (const MoneyAccount& account : accounts)
                choice.options.push_back({QVariant(account.id), accountLabel(account)});
            // A connection without an account leaves the value unset, so no option is marked as
            // chosen.
            if (!accountId.isEmpty())
                choice.value = QVariant(accountId);
            // Picking the account that is already set sends nothing. The comparison is with the
            // account as drawn, which stays right because a successful change loads the data again
            // and a refused one redraws the tile.
            choice.onChanged = [onChange, accountId](const QVariant& value) {
                const QString chosen = value.toString();
                if (chosen.isEmpty() || chosen == accountId)
                    return;
                onChange({.accountId = chosen});
            };
            return choice;
        };
        // This may be the drop-down of the previous content, moved here with new parameters, and
        // not a new one; either way it is then a child of this tile.
        TabroSelect* select = makeSelect(u"account-"_s + id, choiceOf(Strings::of(parent)), this);
        rewordSelect(texts, select, choiceOf);
        auto* caption = _styles.make(this, 12, QFont::Normal, TabroLabelStyles::Tone::muted);
        texts.text(caption, &OnlinePaymentTexts::account);
        column->addWidget(caption);
        column->addWidget(select);

        auto* actions = new QWidget(this);
        auto* row = new WrapLayout(actions, 8);
        // The button only ever sends network = true, so it is left out for a connection that
        // already has the mark.
        if (!connection.network) {
            row->addWidget(texts.text(new TabroButton({.action = [onChange] { onChange({.network = true}); },
                                                       .kind = TabroButtonKind::secondary,
                                                       .key = u"makeNetwork-"_s + id},
                                                      actions),
                                      &OnlinePaymentTexts::makeNetwork));
        }
        // The state to ask for is fixed when the tile is drawn: an active connection offers
        // PAUSED, any other offers ACTIVE. The label of the button is chosen by the same flag, so
        // words and action agree.
        const QString next = active ? u"PAUSED"_s : u"ACTIVE"_s;
        row->addWidget(texts.text(new TabroButton({.action = [onChange, next] { onChange({.status = next}); },
                                                   .kind = TabroButtonKind::secondary,
                                                   .key = u"toggle-"_s + id},
                                                  actions),
                                  active ? &OnlinePaymentTexts::switchOff : &OnlinePaymentTexts::switchOn));
        column->addWidget(actions);
    } else if (!accountId.isEmpty()) {
        // Without the right to edit, the account is plain text and there are no buttons. A
        // connection with no account then gets no line at all.
        QLabel* account = _styles.make(this, 13, QFont::Normal, TabroLabelStyles::Tone::text);
        account->setWordWrap(true);
        texts.text(account, [name = plainText(connection.accountName)](const Strings& s) {
            return s.onlinePayment().accountOf(name);
        });
        column->addWidget(account);
    }
    // Has to follow the making of the labels, since it gives the theme's look to those _styles has
    // made so far.
    restyle();
}

void ConnectionTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void ConnectionTile::restyle() {
    _styles.restyle(theme());
    update();
}

// ---- a branch

OnlinePaymentBranchRow::OnlinePaymentBranchRow(QString branchName, BranchPaymentConnection row,
                                               QList<PaymentConnection> connections, bool mayEdit,
                                               std::function<void(std::optional<QString>)> onChoose,
                                               const SelectMaker& makeSelect, BoundTexts& texts, QWidget* parent)
    : TabroControl(parent) {
    const QString branchId = row.restaurantId;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QLabel* caption = _styles.make(this, 12, QFont::Normal, TabroLabelStyles::Tone::muted);
    caption->setText(plainText(branchName));
    column->addWidget(caption);
    // The drop-down holds an empty id for a branch with no connection of its own, the same value
    // as the "as network" option, so that option is shown as chosen.
    const QString own = row.connectionId.value_or(QString());
    const auto choiceOf = [own, branchName, connections, onChoose](const Strings& s) {
        TabroSelectParams choice{.value = QVariant(own), .label = plainText(branchName)};
        choice.options.push_back({QVariant(QString()), s.onlinePayment().asNetwork()});
        for (const PaymentConnection& connection : connections)
            choice.options.push_back({QVariant(connection.id), plainText(connection.name)});
        // Turns the drop-down's value back into an optional. A branch on "c2" set to the first
        // option reports nullopt, one without its own connection set to "c2" reports "c2", and
        // picking what is already chosen reports nothing.
        choice.onChanged = [onChoose, own](const QVariant& value) {
            const QString chosen = value.toString();
            if (chosen == own)
                return;
            onChoose(chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen));
        };
        return choice;
    };
    TabroSelect* select = makeSelect(u"branchConnection-"_s + branchId, choiceOf(Strings::of(parent)), this);
    rewordSelect(texts, select, choiceOf);
    // Set both ways, not only switched off: a drop-down carried over from the earlier content may
    // still have the state of other rights.
    select->setEnabled(mayEdit);
    column->addWidget(select);

    // The name of the connection the branch really pays through, which may differ from its own
    // choice: with no choice of its own and an effective "c1", the drop-down shows "as network"
    // and the line below names c1. If there is no effective connection, or it is not in the list,
    // the line says there is no online payment.
    std::optional<QString> through;
    for (const PaymentConnection& connection : connections)
        if (row.effectiveConnectionId && connection.id == *row.effectiveConnectionId)
            through = plainText(connection.name);
    QLabel* pays = _styles.make(this, 13, QFont::Normal,
                                through ? TabroLabelStyles::Tone::text : TabroLabelStyles::Tone::muted,
                                u"branchPays-"_s + branchId);
    pays->setWordWrap(true);
    texts.text(pays, [through](const Strings& s) {
        return through ? s.onlinePayment().paysThrough(*through) : s.onlinePayment().noOnline();
    });
    column->addWidget(pays);
    restyle();
}

void OnlinePaymentBranchRow::restyle() {
    _styles.restyle(theme());
}

// ---- the page

OnlinePaymentScreen::OnlinePaymentScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("onlinePaymentScreen"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("onlinePayment"));
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* centre = new QHBoxLayout(page);
    centre->setContentsMargins(pagePadding(this));
    auto* holder = new QWidget(page);
    holder->setMaximumWidth(960);
    centre->addWidget(holder, 1);
    _column = new QVBoxLayout(holder);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(16);
    _intro = new QLabel(holder);
    _intro->setWordWrap(true);
    _intro->setTextFormat(Qt::PlainText);
    boundTexts(this).text(_intro, &OnlinePaymentTexts::intro);
    followTheme(_intro, 13, QFont::Normal, mutedInk);
    _column->addWidget(_intro);
    // The stretch stays last and takes the spare height, so the content put in between it and the
    // intro keeps to the top.
    _column->addStretch(1);
    _scroll->setWidget(page);
    root->addWidget(_scroll);

    new ReloadOnLanguage(this, controller.language(), [this] { spawn(_load(), u"online payment"_s); });
    // Drawn before the load has answered: with no data yet this puts up the spinner.
    _show();
    spawn(_load(), u"online payment"_s);
}

QCoro::Task<void> OnlinePaymentScreen::load() {
    return _load();
}

// All loads pass through here and so under one key; _change and _create wait for it too, as the
// last step of their own calls.
QCoro::Task<void> OnlinePaymentScreen::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) { return _loading(ticket); });
}

QCoro::Task<void> OnlinePaymentScreen::_loading(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto connectionsCall = guard(this, [c] { return FinanceApi(*c).paymentConnections(); });
    // Without an answer the method ends here, and both the data and the drawn content stay as they
    // were.
    const std::optional<PaymentConnections> data = co_await ticket.step(connectionsCall);
    if (!data)
        co_return;
    _data = *data;
    // The connections are shown without waiting for the accounts, using those of the previous
    // load, or none the first time. The second _show below rebuilds the content only if the
    // accounts turn out different.
    _show();
    auto accountsCall = quietBankAccounts(c);
    const QList<MoneyAccount> accounts = co_await ticket.step(accountsCall);
    _accounts = accounts;
    _show();
}

void OnlinePaymentScreen::_change(const QString& id, const PaymentConnectionChange& change) {
    // The key carries the id, so changes to different connections run under different keys. The
    // change is captured by value because the call goes on after _change has returned.
    calls().run(u"change-"_s + id, [this, id, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto changeCall = guard(
            this, [c, id, change] { return FinanceApi(*c).updatePaymentConnection(id, change.toJson()); });
        const bool changed = co_await ticket.step(changeCall);
        // The data has not changed here, so a plain _show would find nothing new to draw and leave
        // the refused choice in the drop-down. Passing true forces the rebuild, which sets the
        // value from _data again.
        if (!changed) {
            // The drop-down that asked goes back to what the data says.
            _show(true);
            co_return;
        }
        showInfo(this, Strings::of(this).onlinePayment().saved());
        // The answer to the change is only success or failure, so the new state, including what it
        // means for the branches, comes from a full load.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void OnlinePaymentScreen::_choose(const QString& branchId, std::optional<QString> connectionId) {
    calls().run(u"branch-"_s + branchId, [this, branchId, connectionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto chooseCall = guard(this, [c, branchId, connectionId] {
            return FinanceApi(*c).setBranchPaymentConnection(branchId, connectionId);
        });
        // The answer is the full set of connections and branches, so it replaces _data as it is
        // and no load follows. An empty connectionId in the request takes away the branch's own
        // choice.
        const std::optional<PaymentConnections> answer = co_await ticket.step(chooseCall);
        // Refused: the drop-down goes back to the branch's choice as loaded.
        if (answer)
            _data = *answer;
        _show(!answer);
    });
}

QCoro::Task<void> OnlinePaymentScreen::_create() {
    return calls().runAwaited(u"create"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto errors = std::make_shared<FormErrors>();
        struct Form {
            QString name;
            QString environment = QStringLiteral("SANDBOX");
            QString code;
            std::optional<QString> accountId;
        };
        // Shared by the dialog's fields, its validity check and its submit function, which are
        // separate lambdas that run at different times. A local struct captured by reference could
        // be gone by then.
        auto form = std::make_shared<Form>();
        const QList<MoneyAccount> accounts = _accounts;
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"createConnection"_s,
                .body = [errors, form, accounts](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    const OnlinePaymentTexts& t = Strings::of(dialog).onlinePayment();
                    QList<QWidget*> out;
                    // Adds the empty label to the list as it makes it, so the order of the calls
                    // here is the order in the form. The words come later, from retext.
                    const auto caption = [&out] {
                        auto* label = tabroMakeLabel(nullptr, {});
                        out.append(label);
                        return label;
                    };
                    QLabel* nameCaption = caption();
                    auto* name = new QLineEdit;
                    name->setObjectName(u"connectionName"_s);
                    // Every field writes to the form inside edit, so the dialog hears of each
                    // change. Writing to form directly would pass it by.
                    QObject::connect(name, &QLineEdit::textChanged, name,
                                     [edit, form](const QString& text) { edit([&] { form->name = text; }); });
                    out << name << new FormFieldError(errors, u"name"_s);

                    auto modes = std::make_shared<ModeChoice>();
                    // Must be set before the tiles get their taps in retext, since a tap calls
                    // pick without checking it.
                    modes->pick = [edit, form](const QString& environment) {
                        edit([&] { form->environment = environment; });
                    };
                    auto* test = new TabroRadioTile({});
                    test->setObjectName(u"modeTest"_s);
                    auto* live = new TabroRadioTile({});
                    live->setObjectName(u"modeLive"_s);
                    modes->test = test;
                    modes->live = live;
                    out << test << live;

                    QLabel* codeCaption = caption();
                    auto* code = new QLineEdit;
                    code->setObjectName(u"connectionCode"_s);
                    code->setInputMethodHints(Qt::ImhUppercaseOnly | Qt::ImhLatinOnly | Qt::ImhNoPredictiveText);
                    QObject::connect(code, &QLineEdit::textChanged, code,
                                     [edit, form](const QString& text) { edit([&] { form->code = text; }); });
                    auto* note = tabroMakeLabel(nullptr, {});
                    out << code << note << new FormFieldError(errors, u"credentialsCode"_s);

                    QLabel* accountCaption = caption();
                    // The empty id stands for a new account and becomes nullopt in the form, the
                    // same as an untouched field. Any other option gives the account's id.
                    TabroSelectParams choice{.value = QVariant(QString()), .label = t.account()};
                    choice.options.push_back({QVariant(QString()), t.accountNew()});
                    for (const MoneyAccount& account : accounts)
                        choice.options.push_back({QVariant(account.id), accountLabel(account)});
                    choice.onChanged = [edit, form](const QVariant& value) {
                        const QString id = value.toString();
                        edit([&] { form->accountId = id.isEmpty() ? std::nullopt : std::optional<QString>(id); });
                    };
                    auto* account = new TabroSelect(std::move(choice));
                    account->setObjectName(u"connectionAccount"_s);
                    out << account;
                    // The texts, now and on each change of language; the choices stay.
                    const auto retext = [=] {
                        const OnlinePaymentTexts& now = Strings::of(name).onlinePayment();
                        nameCaption->setText(now.name());
                        name->setPlaceholderText(now.nameHint());
                        name->setAccessibleName(now.name());
                        showModes(modes);
                        codeCaption->setText(now.code());
                        code->setPlaceholderText(now.codeHint());
                        code->setAccessibleName(now.code());
                        note->setText(now.codeNote());
                        accountCaption->setText(now.account());
                    };
                    // Run once by hand to fill the empty captions, hints and tiles, then again on
                    // each change of language. It touches only labels, hints and accessible names,
                    // so what has been typed stays.
                    retext();
                    retextOnLanguage(name, retext);
                    return out;
                },
                .valid = [form] { return !form->name.trimmed().isEmpty() && codeValid(form->code); },
                .errors = errors,
                .submit =
                    [c, form] {
                        // Sends what the validity check looked at, in its final form: the name
                        // trimmed and the code stripped of blanks and put in capitals, so a typed
                        // " ab_1 " goes out as "AB_1".
                        return createConnection(c, {.name = form->name.trimmed(),
                                                    .environment = form->environment,
                                                    .credentialsCode = codeTyped(form->code).toUpper(),
                                                    .accountId = form->accountId});
                    },
                .texts =
                    [](const Strings& s) {
                        const OnlinePaymentTexts& t = s.onlinePayment();
                        return FormDialogTexts{.title = t.newConnection(), .actionLabel = t.create()};
                    }});
        const bool created = co_await ticket.step(dialogCall);
        if (!created)
            co_return;
        showInfo(this, Strings::of(this).onlinePayment().created());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Rebuilds the content from _data and _accounts, or leaves it standing if nothing drawn would
// differ. Passing again skips that comparison, which is needed when a drop-down shows something
// the data does not.
void OnlinePaymentScreen::_show(bool again) {
    // The connections come again in the new language (ReloadOnLanguage): the same ones keep the
    // page, whose words follow the language by themselves.
    Drawn drawn{.data = _data, .accounts = _accounts, .mayEdit = canManagePaymentTypes(controller())};
    if (_data)
        for (const BranchPaymentConnection& row : _data->branches) {
            // One name is added for each branch row, an empty one if the id is not among the
            // controller's branches, so the two lists keep the same length and order. As the names
            // are part of the comparison, a renamed branch leads to a redraw.
            QString name;
            for (const Branch& branch : controller().branches())
                if (branch.id == row.restaurantId)
                    name = branch.name;
            drawn.branchNames << name;
        }
    if (_content && !again && _drawn == drawn) {
        // The signal goes out even when the content is kept, so a listener hears of every _show
        // that has data behind it. With only the spinner it is not sent.
        if (_data)
            Q_EMIT shown();
        return;
    }
    _drawn = drawn;
    // Made while the old content still holds its drop-downs, and it lives until the function
    // returns, on the spinner's path as well.
    const KeepFocus focus(_content);
    // The old content's drop-downs go into the new one under the same key; the rest goes later
    // (it may hold the button whose action runs this).
    QHash<QString, QPointer<TabroSelect>> former;
    if (_content) {
        // Collects every drop-down by its object name. Those no new tile or row asks for, such as
        // one of a deleted connection, stay children of the old content and go with it.
        for (TabroSelect* select : _content->findChildren<TabroSelect*>())
            former.insert(select->objectName(), select);
        tabroDropLater(_content);
    }
    const SelectMaker makeSelect = [&former](const QString& key, TabroSelectParams params, QWidget* parent) {
        // Taking the entry out of the hash means a drop-down can be handed over only once. The new
        // parameters also replace its onChanged, so it reports to the new tile's callback. The
        // function refers to the local hash, so the tiles and rows may use it only inside their
        // constructors and must not store it.
        if (TabroSelect* kept = former.take(key)) {
            kept->setParent(parent);
            kept->setParams(std::move(params));
            // Not hidden: it shows with the new content.
            kept->show();
            return kept;
        }
        auto* made = new TabroSelect(std::move(params), parent);
        made->setObjectName(key);
        return made;
    };
    _content = new QWidget(_intro->parentWidget());
    _content->setObjectName(u"onlinePaymentContent"_s);
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Index 1 is the place between the intro and the closing stretch.
    _column->insertWidget(1, _content);
    if (!_data) {
        auto* spinner = new TabroSpinner(28, _content);
        spinner->setObjectName(u"onlinePaymentLoading"_s);
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        _content->show();
        return;
    }
    BoundTexts& texts = boundTexts(this);
    const bool mayEdit = drawn.mayEdit;
    // The two notices are independent of each other, so the page may show none, one or both.
    if (!_data->enabled) {
        auto* notice = new Notice(&OnlinePaymentTexts::gatewayOff, texts, _content);
        notice->setObjectName(u"gatewayOff"_s);
        column->addWidget(notice);
    }
    if (_data->serverTerminal) {
        auto* notice = new Notice(&OnlinePaymentTexts::serverTerminal, texts, _content);
        notice->setObjectName(u"serverTerminal"_s);
        column->addWidget(notice);
    }

    const QList<PaymentConnection>& connections = _data->items;
    auto* tiles = new QWidget;
    auto* tileColumn = new QVBoxLayout(tiles);
    tileColumn->setContentsMargins(0, 0, 0, 0);
    tileColumn->setSpacing(12);
    for (const PaymentConnection& connection : connections) {
        // The callback keeps a copy of the id, not the reference: connection lies inside _data,
        // which the next load replaces while the tile may still be standing.
        const QString id = connection.id;
        tileColumn->addWidget(new ConnectionTile(
            connection, _accounts, mayEdit,
            [this, id](PaymentConnectionChange change) { _change(id, change); }, makeSelect, texts, tiles));
    }
    if (connections.isEmpty()) {
        auto* none = new QLabel(tiles);
        none->setObjectName(u"noConnections"_s);
        none->setTextFormat(Qt::PlainText);
        texts.text(none, &OnlinePaymentTexts::noConnections);
        followTheme(none, 15, QFont::Normal, mutedInk);
        tileColumn->addWidget(none);
    }
    // Stays null for those who may not edit, and the section is then given no trailing button.
    TabroButton* create = nullptr;
    if (mayEdit)
        create = texts.text(new TabroButton({.action = [this] { spawn(_create(), u"new connection"_s); },
                                             .glyph = TabroIcon::named(u"add"),
                                             .kind = TabroButtonKind::secondary,
                                             .key = u"newConnection"_s}),
                            &OnlinePaymentTexts::newConnection);
    const OnlinePaymentTexts& t = Strings::of(this).onlinePayment();
    auto* connectionsSection = new CardSection({.title = t.connections(), .trailing = create, .body = tiles});
    texts.bind(connectionsSection, [connectionsSection](const Strings& s) {
        connectionsSection->setTitle(s.onlinePayment().connections());
    });
    auto* connectionsCard = new TabroCard({.child = connectionsSection}, _content);
    connectionsCard->setObjectName(u"connectionsCard"_s);
    column->addWidget(connectionsCard);

    auto* rows = new QWidget;
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(12);
    // Goes by index because the name is taken from branchNames at the same position as the row.
    for (qsizetype i = 0; i < _data->branches.size(); ++i) {
        const BranchPaymentConnection& row = _data->branches.at(i);
        const QString branchId = row.restaurantId;
        rowColumn->addWidget(new OnlinePaymentBranchRow(
            drawn.branchNames.at(i), row, connections, mayEdit,
            [this, branchId](std::optional<QString> connectionId) {
                _choose(branchId, std::move(connectionId));
            },
            makeSelect, texts, rows));
    }
    auto* branchesSection = new CardSection({.title = t.branches(), .body = rows, .note = t.branchesNote()});
    texts.bind(branchesSection, [branchesSection](const Strings& s) {
        branchesSection->setTitle(s.onlinePayment().branches());
        branchesSection->setNote(s.onlinePayment().branchesNote());
    });
    auto* branchesCard = new TabroCard({.child = branchesSection}, _content);
    branchesCard->setObjectName(u"branchesCard"_s);
    column->addWidget(branchesCard);
    _content->show();
    // Sent last, when the new content is complete and visible, so a listener can look up its
    // widgets at once.
    Q_EMIT shown();
}

#include "moc_online_payment_screen.cpp"
