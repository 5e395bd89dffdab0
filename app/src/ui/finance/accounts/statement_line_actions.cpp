// A statement line's view and its actions: match it to a posted operation, post it against a
// second side, settle it against money in transit, turn it into an employee's debt, ignore or
// reopen it, or show its transaction's postings. Each action is one exactly-once call on the
// line, answered with the whole statement.
#include "ui/finance/accounts/statement_line_actions.h"
#include "async/owner_watch.h"
#include "state/common/rights_table.h"
#include "ui/finance/accounts/line_debt_dialog.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/accountant_texts.h"
#include "i18n/finance/employee_debts_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/purchase/purchase_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_day.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/finance/accounts/bank_statements_screen.h"
#include "ui/finance/accounts/statement_screen.h"
#include "ui/finance/registers/register_sides.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

// _toEmployeeIn opens the debt dialog through this variable, not by calling lineDebtDialog
// directly, so a replacement with the same signature can be set here before the action runs.
LineToEmployeeDebt lineToEmployeeDebtDialog = lineDebtDialog;

namespace {
// One key for every way into a line action. _line therefore doesn't call _match, _post and the
// rest, which would start a second call under the same key; it runs their counterparts ending in
// In on the ticket it already holds.
const QString kAction = u"lineAction"_s;
constexpr int kViewWidth = 460;

// The debt step takes the line in the server's form: the members it reads.
QCoro::Task<void> nothing() {
    // A task with nothing to do, so the refresh below has something to return when the page is
    // gone.
    co_return;
}

// The refresh guard runs after an already recorded action: the statement again.
PageRefresh reloadOf(StatementScreen* screen) {
    // The refresh may be asked for after the screen was closed. The guarded pointer is then null,
    // and nothing() is returned in place of a load on a destroyed screen.
    return [page = QPointer<StatementScreen>(screen)]() { return page ? page->_load() : nothing(); };
}

struct SideLists {
    QList<MoneyCategory> categories;
    QList<SupplierRecord> suppliers;
};

// The two calls run one after the other. An exception from either leaves this task without a
// result, so the caller gets both lists or neither.
QCoro::Task<SideLists> sideListsOf(BusinessController* c) {
    auto categoriesCall = FinanceApi(*c).categories();
    QList<MoneyCategory> categories = co_await std::move(categoriesCall);
    auto suppliersCall = PurchaseApi::suppliers(*c);
    QList<SupplierRecord> suppliers = co_await std::move(suppliersCall);
    co_return SideLists{.categories = std::move(categories), .suppliers = std::move(suppliers)};
}

QLabel* viewLine(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                 const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, text);
    tabroStyleLabel(label, size, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// What settling a line holds while its dialog is open.
struct SettleDraft {
    // None while no clearing account is chosen, and the dialog can't be sent in that state.
    std::optional<QString> clearingId;
    QString commission;
    std::optional<QDate> day;
    // Filled by the submit step, which has no return value of its own, and read by _settleIn once
    // the dialog has ended.
    std::optional<BankStatement> answer;
    // Null once the dialog and its button are gone; a day picked after that is dropped.
    QPointer<TabroButton> dayButton;
};

// Works as SettleDraft does: the submit step leaves the answer here for _ignoreIn to show.
struct IgnoreDraft {
    QString reason;
    std::optional<BankStatement> answer;
};
} // namespace

// A kind other than the two named is worded as a transaction. _line branches the same way when a
// hint is pressed, so a new kind has to be added in both places.
QString statementHintText(const AccountantTexts& texts, const StatementHint& hint) {
    if (hint.kind == u"SETTLEMENT")
        return texts.hintSettlement(hint.name, tenge(hint.amount.value_or(QString())));
    if (hint.kind == u"SUPPLIER")
        return texts.hintSupplier(hint.name);
    return texts.hintTransaction(dmy(hint.day.value_or(QString())), hint.name);
}

// Gives the keys in the order the view adds its buttons. With write on, an open incoming line
// gives lineIgnore, lineMatch, lineSettle, linePost, lineBack; a line no longer open gives
// lineReopen, then linePostings if it has a transaction, then lineBack. Without write only the
// last two can appear. A new key also needs a label in _line and a branch there for when the view
// has closed.
QStringList statementLineButtons(const StatementLine& line, bool write, bool debts) {
    QStringList keys;
    const bool open = line.open();
    if (open && write) {
        keys << u"lineIgnore"_s << u"lineMatch"_s;
        // Settling is offered for money coming in and an employee's debt for money going out. An
        // outgoing line without the debts right gets neither button.
        if (line.incoming())
            keys << u"lineSettle"_s;
        else if (debts)
            keys << u"lineToEmployee"_s;
        keys << u"linePost"_s;
    } else if (write) {
        keys << u"lineReopen"_s;
    }
    if (line.transaction)
        keys << u"linePostings"_s;
    keys << u"lineBack"_s;
    return keys;
}

// ---- The line view ------------------------------------------------------------------------------

QCoro::Task<void> StatementScreen::_line(StatementLine line) {
    // The view and the action chosen in it form one call: the same ticket goes on to the action
    // once the view has closed. The line is copied into the lambda, so the hints stay the same
    // from drawing the buttons to reading the choice.
    return calls().runAwaited(kAction, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& s = Strings::of(this);
        const AccountantTexts& a = s.accountant();
        const bool write = _write();
        const bool debts = RightsTable::allowsAction(controller(), u"employeeDebt/manage"_s);
        const bool open = line.open();
        const QList<StatementHint>& hints = line.hints;
        const TabroTheme& t = theme();
        // What the pressed button does once the view has closed: an action key, or "hint:" + index.
        auto chosen = std::make_shared<QString>();
        TabroRoute* route = showTabroDialog(
            this,
            [&, chosen](TabroRoute* opened) -> QWidget* {
                auto* content = new QWidget;
                content->setObjectName(u"lineView"_s);
                auto* column = new QVBoxLayout(content);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(8);
                auto* top = new QHBoxLayout;
                top->addWidget(viewLine(content, dmy(line.day.value_or(QString())), 14, QFont::DemiBold,
                                        t.neutrals.text, u"lineDay"_s),
                               1);
                // A missing or unreadable amount counts as 0 and so keeps the plain colour; only
                // an amount below zero is shown in the problem colour.
                const bool minus = line.amount && tryTiynOf(*line.amount).value_or(0) < 0;
                QLabel* sum = viewLine(content, money(line.amount), 20, QFont::Bold,
                                       minus ? t.problem.foreground : t.neutrals.text, u"lineAmount"_s);
                sum->setWordWrap(false);
                top->addWidget(sum, 0, Qt::AlignRight);
                column->addLayout(top);
                if (line.counterparty) {
                    QString who = a.colCounterparty() + u": "_s + *line.counterparty;
                    // The tax id is only an addition to the name: a line that has one but no
                    // counterparty shows neither.
                    if (line.counterpartyTaxId)
                        who += u", "_s + *line.counterpartyTaxId;
                    column->addWidget(viewLine(content, who, 14, 400, t.neutrals.text, u"lineCounterparty"_s));
                }
                if (line.purpose)
                    column->addWidget(viewLine(content, a.purpose() + u": "_s + *line.purpose, 14, 400,
                                               t.neutrals.text, u"linePurpose"_s));
                auto* pill = new TabroPill(statementLineStatus(a, line), statementLineTone(line), content);
                pill->setObjectName(u"lineStatus-"_s + line.id);
                column->addWidget(pill, 0, Qt::AlignLeft);
                if (line.transaction)
                    column->addWidget(viewLine(content, statementTxText(*line.transaction), 13, 400,
                                               t.neutrals.muted, u"lineTransaction"_s));
                if (line.ignoreReason)
                    column->addWidget(viewLine(content, *line.ignoreReason, 13, 400, t.neutrals.muted,
                                               u"lineIgnoreReason"_s));
                // Makes a button action that notes its key and closes the view. The work starts
                // only after the view is gone, in the branches further down, so an action's own
                // dialog doesn't open on top of this one.
                const auto press = [opened, chosen](const QString& what) {
                    return [opened, chosen, what] {
                        *chosen = what;
                        // The key must be set before the pop, since the waiting code reads it when
                        // the view has ended.
                        opened->pop(true);
                    };
                };
                if (open && write && !hints.isEmpty()) {
                    column->addWidget(viewLine(content, a.hints(), 14, QFont::DemiBold, t.neutrals.text, u"lineHints"_s));
                    // Each button carries the hint's place in the list, such as "hint:0" or
                    // "hint:2", not its id; the kind and id are looked up afterwards from the same
                    // copy of the list.
                    for (int i = 0; i < int(hints.size()); ++i) {
                        const StatementHint& hint = hints[i];
                        column->addWidget(new TabroButton({.label = statementHintText(a, hint),
                                                           .action = press(u"hint:"_s + QString::number(i)),
                                                           .kind = TabroButtonKind::secondary,
                                                           .fullWidth = true,
                                                           .key = u"hint-"_s + hint.kind + u'-' + hint.id},
                                                          content));
                    }
                }
                content->setFixedWidth(kViewWidth);

                auto* footer = new QWidget;
                auto* buttons = new WrapLayout(footer, 8, true);
                buttons->setContentsMargins(0, 0, 0, 0);
                // Needs an entry for each key that statementLineButtons can give; QHash::value
                // returns an empty label for a missing one instead of failing.
                const QHash<QString, QPair<QString, TabroButtonKind>> labels{
                    {u"lineIgnore"_s, {a.lineIgnore(), TabroButtonKind::secondary}},
                    {u"lineMatch"_s, {a.lineMatch(), TabroButtonKind::secondary}},
                    {u"lineSettle"_s, {a.lineSettle(), TabroButtonKind::secondary}},
                    {u"lineToEmployee"_s, {s.employeeDebts().toEmployeeDebt(), TabroButtonKind::secondary}},
                    {u"linePost"_s, {s.finance().post(), TabroButtonKind::main}},
                    {u"lineReopen"_s, {a.lineReopen(), TabroButtonKind::secondary}},
                    {u"linePostings"_s, {a.showPostings(), TabroButtonKind::secondary}},
                    {u"lineBack"_s, {s.common().back(), TabroButtonKind::secondary}}};
                for (const QString& key : statementLineButtons(line, write, debts)) {
                    const auto& [label, kind] = labels.value(key);
                    // Going back leaves chosen empty, so none of the branches below runs. The
                    // other buttons record their key first.
                    std::function<void()> action =
                        key == u"lineBack" ? std::function<void()>([opened] { opened->dismiss(); }) : press(key);
                    buttons->addWidget(new TabroButton({.label = label, .action = action, .kind = kind, .key = key}, footer));
                }
                return new TabroDialogFrame({.title = a.lineTitle() + u" № "_s + line.lineNo,
                                             .content = content,
                                             .footer = footer,
                                             .onClose = [opened] { opened->dismiss(); }});
            },
            kViewWidth + 64);
        auto endedCall = TabroRoute::result(route);
        co_await ticket.step(endedCall);
        const QString what = *chosen;
        if (what.startsWith(u"hint:")) {
            // The prefix "hint:" is five characters long, so "hint:2" gives index 2. What the id
            // refers to depends on the kind: a clearing account for SETTLEMENT, a supplier for
            // SUPPLIER, and a transaction otherwise.
            const StatementHint hint = hints.value(what.mid(5).toInt());
            const QString kind = hint.kind;
            const QString id = hint.id;
            if (kind == u"SETTLEMENT") {
                // A settlement hint still opens its dialog, with the hinted account already
                // chosen. The supplier and transaction hints below act at once, without another
                // question.
                auto settleCall = _settleIn(ticket, line, id);
                co_await ticket.step(settleCall);
            } else if (kind == u"SUPPLIER") {
                auto postCall = _postIn(ticket, line, id);
                co_await ticket.step(postCall);
            } else {
                auto matchCall = _matchIn(ticket, line, id);
                co_await ticket.step(matchCall);
            }
        } else if (what == u"lineIgnore") {
            auto ignoreCall = _ignoreIn(ticket, line);
            co_await ticket.step(ignoreCall);
        } else if (what == u"lineMatch") {
            auto matchCall = _matchIn(ticket, line, std::nullopt);
            co_await ticket.step(matchCall);
        } else if (what == u"lineSettle") {
            auto settleCall = _settleIn(ticket, line, std::nullopt);
            co_await ticket.step(settleCall);
        } else if (what == u"lineToEmployee") {
            auto debtCall = _toEmployeeIn(ticket, line);
            co_await ticket.step(debtCall);
        } else if (what == u"linePost") {
            auto postCall = _postIn(ticket, line, std::nullopt);
            co_await ticket.step(postCall);
        } else if (what == u"lineReopen") {
            auto reopenCall = _actIn(ticket, line, StatementLineAction::reopen());
            co_await ticket.step(reopenCall);
        } else if (what == u"linePostings") {
            auto postingsCall = _postingsIn(ticket, line);
            co_await ticket.step(postingsCall);
        }
    });
}

// ---- The actions --------------------------------------------------------------------------------

QCoro::Task<void> StatementScreen::_act(StatementLine line, StatementLineAction action) {
    // This and the methods after it, down to _postings, each open a call of their own for an
    // action started without the line view, and leave the work to the version that takes a ticket.
    return calls().runAwaited(kAction, [this, line, action](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto actCall = _actIn(ticket, line, action);
        co_await ticket.step(actCall);
    });
}

QCoro::Task<void> StatementScreen::_match(StatementLine line, std::optional<QString> transactionId) {
    return calls().runAwaited(kAction, [this, line, transactionId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto matchCall = _matchIn(ticket, line, transactionId);
        co_await ticket.step(matchCall);
    });
}

QCoro::Task<void> StatementScreen::_post(StatementLine line, std::optional<QString> supplierId) {
    return calls().runAwaited(kAction, [this, line, supplierId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto postCall = _postIn(ticket, line, supplierId);
        co_await ticket.step(postCall);
    });
}

QCoro::Task<void> StatementScreen::_settle(StatementLine line, std::optional<QString> clearingId) {
    return calls().runAwaited(kAction, [this, line, clearingId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto settleCall = _settleIn(ticket, line, clearingId);
        co_await ticket.step(settleCall);
    });
}

QCoro::Task<void> StatementScreen::_ignore(StatementLine line) {
    return calls().runAwaited(kAction, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto ignoreCall = _ignoreIn(ticket, line);
        co_await ticket.step(ignoreCall);
    });
}

QCoro::Task<void> StatementScreen::_toEmployee(StatementLine line) {
    return calls().runAwaited(kAction, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto debtCall = _toEmployeeIn(ticket, line);
        co_await ticket.step(debtCall);
    });
}

QCoro::Task<void> StatementScreen::_postings(StatementLine line) {
    return calls().runAwaited(kAction, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto postingsCall = _postingsIn(ticket, line);
        co_await ticket.step(postingsCall);
    });
}

// Sends an action that has no form of its own to fill in: _matchIn, _postIn and _toEmployeeIn end
// here, as does reopening. True means an answer came and the shown statement was replaced by it;
// false means guard gave none. _toEmployeeIn depends on that result.
QCoro::Task<bool> StatementScreen::_actIn(TabroCallTicket& ticket, StatementLine line, StatementLineAction action) {
    BusinessController* c = &controller();
    const QString lineId = line.id;
    auto actCall = guard(
        this, [c, lineId, action] { return FinanceApi(*c).statementLine(lineId, action.action, action.body); },
        reloadOf(this));
    const std::optional<BankStatement> answer = co_await ticket.step(actCall);
    if (!answer)
        co_return false;
    _show(*answer);
    co_return true;
}

// A given transaction is matched at once. Without one, the user picks among the line's own
// TRANSACTION hints; there is no search beyond them, so a line without such hints ends with a
// message and no request.
QCoro::Task<void> StatementScreen::_matchIn(TabroCallTicket& ticket, StatementLine line,
                                            std::optional<QString> transactionId) {
    if (transactionId) {
        auto actCall = _actIn(ticket, line, StatementLineAction::match(*transactionId));
        co_await ticket.step(actCall);
        co_return;
    }
    QList<StatementHint> hints;
    for (const StatementHint& hint : line.hints)
        if (hint.kind == u"TRANSACTION")
            hints.append(hint);
    const AccountantTexts& a = Strings::of(this).accountant();
    if (hints.isEmpty()) {
        showInfo(this, a.matchNone());
        co_return;
    }
    TabroRoute* route = showTabroDialog(
        this,
        [&](TabroRoute* opened) -> QWidget* {
            auto* content = new QWidget;
            content->setObjectName(u"matchChoice"_s);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            for (const StatementHint& hint : hints) {
                const QString id = hint.id;
                column->addWidget(new TabroButton(
                    {.label = a.hintTransaction(dmy(hint.day.value_or(QString())), hint.name),
                     .action = [opened, id] { opened->pop(id); },
                     .kind = TabroButtonKind::secondary,
                     .fullWidth = true,
                     .key = u"matchPick-"_s + id},
                    content));
            }
            return new TabroDialogFrame(
                {.title = a.matchTitle(), .content = content, .onClose = [opened] { opened->dismiss(); }});
        },
        kViewWidth);
    auto choiceCall = TabroRoute::result(route);
    const std::optional<QVariant> chosen = co_await ticket.step(choiceCall);
    if (!chosen)
        co_return;
    auto actCall = _actIn(ticket, line, StatementLineAction::match(chosen->toString()));
    co_await ticket.step(actCall);
}

// A supplier from a hint is posted against at once. Otherwise the second side is picked from
// accounts, categories and suppliers, and each of the three steps before the post can end the
// method with nothing recorded: no accounts, no lists or no pick.
QCoro::Task<void> StatementScreen::_postIn(TabroCallTicket& ticket, StatementLine line,
                                           std::optional<QString> supplierId) {
    if (supplierId) {
        auto actCall = _actIn(ticket, line, StatementLineAction::post(u"SUPPLIER"_s, *supplierId));
        co_await ticket.step(actCall);
        co_return;
    }
    auto accountsCall = _allAccounts(ticket);
    const std::optional<QList<MoneyAccount>> accounts = co_await ticket.step(accountsCall);
    if (!accounts)
        co_return;
    BusinessController* c = &controller();
    // No refresh is passed, unlike in _actIn, since these are reads and nothing has been recorded
    // yet.
    auto listsCall = guard(this, [c] { return sideListsOf(c); });
    const std::optional<SideLists> lists = co_await ticket.step(listsCall);
    if (!lists)
        co_return;
    const QList<RegisterSide> sides =
        registerSides(*accounts, quickCategories(lists->categories), lists->suppliers, _accountId());
    auto pickCall = pickRegisterSide(this, controller(), sides);
    const std::optional<RegisterSide> side = co_await ticket.step(pickCall);
    if (!side)
        co_return;
    auto actCall = _actIn(ticket, line, StatementLineAction::post(side->type, side->id));
    co_await ticket.step(actCall);
}

// Unlike matching and posting, settling opens its dialog even when a hint named the clearing
// account, since the commission and the day can still be entered. The accounts are loaded first,
// as the picker is filled from them; without them nothing opens.
QCoro::Task<void> StatementScreen::_settleIn(TabroCallTicket& ticket, StatementLine line,
                                             std::optional<QString> clearingId) {
    auto accountsCall = _allAccounts(ticket);
    const std::optional<QList<MoneyAccount>> accounts = co_await ticket.step(accountsCall);
    if (!accounts)
        co_return;
    static const QStringList clearingTypes{u"ACQUIRING_CLEARING"_s, u"AGGREGATOR_CLEARING"_s, u"MONEY_IN_TRANSIT"_s};
    // The picker's entries: each active clearing account by its shown name.
    QList<std::pair<QString, QString>> clearing;
    // An account has to be both active and of one of the three types, so a clearing account with
    // another status isn't offered.
    for (const MoneyAccount& account : *accounts)
        if (account.status == u"ACTIVE" && clearingTypes.contains(account.type))
            clearing.append({account.id, account.title()});
    auto d = std::make_shared<SettleDraft>();
    d->clearingId = clearingId;
    // A hinted account is kept; otherwise the first of the list is preselected. With no hint and
    // no clearing account, clearingId stays empty and the dialog's check doesn't pass.
    if (!d->clearingId && !clearing.isEmpty())
        d->clearingId = clearing.first().first;
    const AccountantTexts& a = Strings::of(this).accountant();
    const std::optional<QString> amount = line.amount;
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = &controller();
    const QString lineId = line.id;
    auto dialogCall = formDialog(
        this,
        FormDialogParams{
            .actionKey = u"settleSend"_s,
            .body = [d, errors, clearing, &a](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> parts;
                parts << labeledPick(
                    {.labelOf = [](const Strings& s) { return s.accountant().clearingAccount(); },
                     .selected = d->clearingId,
                     .onChanged =
                         [d, edit](const QString& id) {
                             edit([&] { d->clearingId = id.isEmpty() ? std::nullopt : std::optional(id); });
                         },
                     .key = u"settleClearing"_s,
                     .choices = clearing});
                QLineEdit* commission = moneyField(u"settleCommission"_s, {}, &d->commission, &edit, 32);
                commission->setValidator(new AmountInputFormatter(commission));
                commission->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                // Two error keys share this field: messages for gross and for commission both
                // appear under it.
                parts << captioned([](const Strings& s) { return s.accountant().bankCommission(); }, commission) << moneyNote([](const Strings& s) { return s.accountant().bankCommissionHint(); })
                      << new FormFieldError(errors, u"commission"_s) << new FormFieldError(errors, u"gross"_s);
                const TabroOwnerWatch<QWidget> within(dialog);
                auto* day = new TabroButton({.label = a.moneyForOldest(),
                                             .glyph = TabroIcon::named(u"calendar_today"),
                                             .kind = TabroButtonKind::secondary,
                                             .fullWidth = true,
                                             .key = u"settleDay"_s});
                d->dayButton = day;
                day->setAction([d, edit, within] {
                    // A button action can't wait, so the picker runs as a spawned task. The lambda
                    // itself is handed over, not a started task: a coroutine lambda reads its
                    // captures from the lambda object, which must live until the coroutine ends.
                    spawn(
                        [d, edit, within]() -> QCoro::Task<void> {
                            auto dayCall = pickDay(within, d->day.value_or(QDate()));
                            const std::optional<QDate> picked = co_await within.step(dayCall);
                            // The button may have gone while the picker was open, and closing the
                            // picker without a choice gives no day; in both cases the draft keeps
                            // the day it had.
                            if (!d->dayButton || !picked)
                                co_return;
                            d->dayButton->setLabel(dmyDate(*picked));
                            edit([&] { d->day = *picked; });
                        },
                        u"settle day"_s);
                });
                parts << captioned([](const Strings& s) { return s.accountant().moneyForDay(); }, day) << new FormFieldError(errors, u"periodFrom"_s);
                return parts;
            },
            .valid =
                [d] {
                    // A blank commission is allowed. One that is typed must be readable as money,
                    // so text that tryInput refuses keeps the form from being sent.
                    return d->clearingId &&
                           (d->commission.trimmed().isEmpty() || Money::tryInput(d->commission));
                },
            .errors = errors,
            .refresh = reloadOf(this),
            .submit = [c, d, lineId]() -> QCoro::Task<void> {
                // The fallback for clearingId only satisfies the type; the check above has already
                // refused an empty one. A day that wasn't picked goes out as none.
                const StatementLineAction settle = StatementLineAction::settle(
                    d->clearingId.value_or(QString()), Money::tryInput(d->commission), d->day);
                // The request goes straight to the API and not through _actIn, because formDialog
                // is given its own errors and refresh. The answer is put in the draft since this
                // task returns nothing.
                auto settleCall = FinanceApi(*c).statementLine(lineId, settle.action, settle.body);
                d->answer = co_await std::move(settleCall);
            },
            .texts =
                [amount](const Strings& s) {
                    const AccountantTexts& a = s.accountant();
                    return FormDialogTexts{.title =
                                               a.lineSettle() + u": "_s + money(amount),
                                           .actionLabel = a.lineSettle()};
                }});
    const bool saved = co_await ticket.step(dialogCall);
    // Shown only after the dialog has ended. Both parts are checked: a dialog left without saving
    // gives false, and the draft's answer is optional.
    if (saved && d->answer)
        _show(*d->answer);
}

QCoro::Task<void> StatementScreen::_ignoreIn(TabroCallTicket& ticket, StatementLine line) {
    const AccountantTexts& a = Strings::of(this).accountant();
    auto d = std::make_shared<IgnoreDraft>();
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = &controller();
    const QString lineId = line.id;
    auto dialogCall = formDialog(
        this, FormDialogParams{.actionKey = u"ignoreSend"_s,
                               .body = [d, errors, &a](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                                   QLineEdit* reason = moneyField(u"ignoreReason"_s, {}, &d->reason, &edit, 500);
                                   return {captioned([](const Strings& s) { return s.accountant().ignoreReason(); }, reason), new FormFieldError(errors, u"reason"_s)};
                               },
                               .valid = [d] { return d->reason.trimmed().size() > 2; },
                               .errors = errors,
                               .refresh = reloadOf(this),
                               .submit = [c, d, lineId]() -> QCoro::Task<void> {
                                   // The check above counts trimmed characters, so "  ab " is
                                   // refused and "abc" passes. The same trimming is done here, so
                                   // what was counted is what is sent.
                                   const StatementLineAction ignore =
                                       StatementLineAction::ignore(d->reason.trimmed());
                                   auto ignoreCall = FinanceApi(*c).statementLine(lineId, ignore.action, ignore.body);
                                   d->answer = co_await std::move(ignoreCall);
                               },
                               .texts =
                                   [](const Strings& s) {
                                       const AccountantTexts& a = s.accountant();
                                       return FormDialogTexts{.title = a.lineIgnore(),
                                                              .actionLabel = a.lineIgnore()};
                                   }});
    const bool saved = co_await ticket.step(dialogCall);
    if (saved && d->answer)
        _show(*d->answer);
}

// Two requests in a row: the dialog records a debt and returns an id, then the line is matched to
// that id. The first can succeed and the second fail, so _debts remembers, by line id, a debt
// whose match is still to come.
QCoro::Task<void> StatementScreen::_toEmployeeIn(TabroCallTicket& ticket, StatementLine line) {
    const QString lineId = line.id;
    std::optional<QString> debt;
    if (_debts.contains(lineId)) {
        // A debt was recorded for this line and only its match failed: match that one again
        // rather than record a second debt.
        debt = _debts.value(lineId);
    } else {
        auto debtCall = lineToEmployeeDebtDialog(this, controller(), _accountId(), line);
        debt = co_await ticket.step(debtCall);
        if (!debt)
            co_return;
        // Stored before the match is tried. If that fails, or this task is dropped while waiting,
        // the next press finds the debt here and skips the dialog.
        _debts.insert(lineId, *debt);
    }
    auto actCall = _actIn(ticket, line, StatementLineAction::match(*debt));
    // Forgotten only after a confirmed match; from then on the same line, if reopened, asks for a
    // new debt instead of reusing the old one.
    if (co_await ticket.step(actCall))
        _debts.remove(lineId);
}

QCoro::Task<void> StatementScreen::_postingsIn(TabroCallTicket& ticket, StatementLine line) {
    BusinessController* c = &controller();
    // statementLineButtons offers this only for a line with a transaction; the test here keeps the
    // optional from being read when it is empty.
    const QString id = line.transaction ? line.transaction->transactionId : QString();
    // Reading postings records nothing, so guard gets no reload here, and the shown statement is
    // left alone.
    auto postingsCall = guard(this, [c, id] { return FinanceApi(*c).postings(id); });
    const std::optional<QList<Posting>> postings = co_await ticket.step(postingsCall);
    if (!postings)
        co_return;
    auto windowCall = showPostingsDialog(this, *postings);
    co_await ticket.step(windowCall);
}
