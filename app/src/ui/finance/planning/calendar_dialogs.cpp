// The payment calendar's dialogs: paying an obligation, closing an expected receipt with the
// transaction the money came by, planning obligations (by hand or from a document) and expected
// receipts, and the what-if scenario with its answer window.
#include "ui/finance/planning/calendar_dialogs.h"
#include "ui/finance/planning/calendar_screen.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/finance/payroll_records.h"
#include "ui/common/bound_texts.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/plain_table.h"
#include "ui/finance/amount_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/list_dialog.h"
#include "ui/stock/form_choices.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"

#include <QButtonGroup>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// All the page's dialog flows in these sources run under this one key, so to the call runner they
// are the same call.
const QString kDialog = u"dialog"_s;

// A send whose answer the dialog does not read.
template <typename T> QCoro::Task<void> sent(QCoro::Task<T> call) {
    // The task is a by-value parameter, so it lives in this coroutine until it finishes. A failure
    // passes through to the dialog that awaits the submit; only the answer is dropped.
    co_await std::move(call);
}

// A send whose answer the dialog keeps for after it closed.
QCoro::Task<void> keptIn(QCoro::Task<CashForecast> call, std::shared_ptr<std::optional<CashForecast>> kept) {
    *kept = co_await std::move(call);
}

// Turns a blank optional field into null, so it is sent as absent and not as an empty text: "  "
// gives null, " A-12 " gives "A-12".
std::optional<QString> given(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Null stands for both a missing amount and one that cannot be read; callers cannot tell the two
// apart.
std::optional<Tiyn> tiynOfText(const std::optional<QString>& value) {
    return value ? tryTiynOf(*value) : std::nullopt;
}

// A date text of the server as dd.mm.yyyy; "" for none.
QString dayText(const std::optional<QString>& date) {
    return date ? dmy(QVariant(*date)) : QString();
}

// The text is written through a raw pointer, so the string must outlive the field. The callers
// pass one owned by a shared pointer that the dialog's closures hold.
QLineEdit* numberField(const QString& key, const QString& text, QString* into, const FormEdit& edit) {
    QLineEdit* field = moneyField(key, text, into, &edit, 40);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// A drop-down over a label map of the texts, in the map's order; its words follow the language.
using CodeTexts = const TextMap& (FinanceTexts::*)() const;
// The label map and the caption come as member pointers, so the same drop-down can be worded again
// from whichever texts are current. An empty pick is ignored, which keeps the starting code until
// another is chosen.
TabroSelect* codeSelect(CodeTexts codes, std::shared_ptr<QString> value, const FormEdit& edit,
                        const QString& key, QString (FinanceTexts::*caption)() const) {
    const auto options = [codes](const FinanceTexts& t) {
        std::vector<std::pair<QVariant, QString>> options;
        for (const auto& [code, text] : (t.*codes)())
            options.push_back({code, text});
        return options;
    };
    const FinanceTexts& t = appStrings().finance();
    return followingSelect({.value = QVariant(*value),
                            .options = options(t),
                            .onChanged =
                                [value, edit](const QVariant& v) {
                                    if (!v.toString().isEmpty())
                                        edit([&] { *value = v.toString(); });
                                },
                            .label = (t.*caption)()},
                           key, [options, caption](TabroSelectParams& params) {
                               // Only the options and the label are replaced. The value is left
                               // alone, so a language change does not lose the choice.
                               const FinanceTexts& now = appStrings().finance();
                               params.options = options(now);
                               params.label = (now.*caption)();
                           });
}

// A range message line under a number field: shown while the typed number lies outside.
QLabel* rangeLine(QLineEdit* field, const QString& key, std::function<std::optional<QString>()> check) {
    QLabel* line = moneyErrorLine(QString(), key);
    const auto apply = [line, check] {
        const std::optional<QString> message = check();
        line->setText(message.value_or(QString()));
        line->setVisible(message.has_value());
    };
    // Run once by hand, because a starting text emits no edit: a preset value outside the range
    // shows its message at once, and one inside it hides the empty line.
    apply();
    // The check reads the stored value and not the field. Slots of one signal run in the order
    // they were connected, so the field must be tied to its value before this line is made, as
    // numberField does. The line is the context, so the connection ends with it.
    QObject::connect(field, &QLineEdit::textEdited, line, apply);
    return line;
}

// The percent's and the extra payment's display for the scenario name.
std::optional<QString> percentName(const std::optional<QString>& percent) {
    // A rise gets a plus sign and a fall keeps its own minus: "10" is shown with "+" in front,
    // "-5" without. Null stays null, so the scenario's name has no percent part.
    if (!percent)
        return std::nullopt;
    const QString shown = decimalText(*percent);
    return percent->startsWith(u'-') ? shown : u"+"_s + shown;
}

// Nine digits at most, so the later toInt cannot overflow: 999999999 is below the int limit of
// 2147483647. Spaces around the number are allowed; "", "1.5" and "+7" are not.
bool wholeNumber(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"-?\\d{1,9}"_s));
    return pattern.match(text.trimmed()).hasMatch();
}

// Each entry's id, moved by the days.
template <typename Record> QList<std::pair<QString, int>> shifts(const QList<Record>& list, int days) {
    // Each entry gets the same number of days, and a negative one moves it earlier. The list must
    // already hold only the records that are to move.
    QList<std::pair<QString, int>> out;
    for (const Record& o : list)
        out.append({o.id, days});
    return out;
}

// An empty list here means either that there are no documents or that its request failed.
struct SourceLists {
    QList<SupplierInvoiceToPay> invoices;
    QList<PurchaseOrderToPay> orders;
    QList<PayrollPeriod> periods;
};

// One list; any failure reads as an empty list.
template <typename Record> QCoro::Task<QList<Record>> read(QCoro::Task<QList<Record>> call) {
    // Swallowing the failure here keeps the lists independent: an exception let through would end
    // readSources at that await, and the answers of the others would be lost with it.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return QList<Record>();
    }
}

// The payroll periods that can be chosen: one without an id is left out, the others stay.
QCoro::Task<QList<PayrollPeriod>> periodsOf(QCoro::Task<QList<PayrollPeriod>> call) {
    // An empty id means "nothing picked" to the pick handlers, so such a period could never be
    // chosen. A failure of the request is not caught here but in read, which wraps this call.
    const QList<PayrollPeriod> answer = co_await std::move(call);
    QList<PayrollPeriod> out;
    for (const PayrollPeriod& period : answer)
        if (!period.id.isEmpty())
            out << period;
    co_return out;
}

// The three lists asked at once; done when the last has answered or failed.
QCoro::Task<SourceLists> readSources(BusinessController* c) {
    // QCoro tasks start when they are created, so making all three before the first await lets the
    // requests overlap, and the awaits below only collect them. Awaiting each one where it is made
    // would run them one after another.
    const FinanceApi api(*c);
    auto invoicesCall = read(api.supplierInvoices());
    auto ordersCall = read(api.purchaseOrdersToPay());
    auto periodsCall = read(periodsOf(api.payrollPeriods()));
    SourceLists out;
    out.invoices = co_await std::move(invoicesCall);
    out.orders = co_await std::move(ordersCall);
    out.periods = co_await std::move(periodsCall);
    co_return out;
}

// An id and its words, for a pick field's choices.
using Choices = QList<std::pair<QString, QString>>;

// The choices of each source kind: an id and a title.
Choices sourceChoices(const QString& kind, const SourceLists& lists, const FinanceTexts& t) {
    Choices out;
    // Invoices and orders are filtered by exclusion: any status other than these two is offered,
    // one this code does not know included.
    const auto open = [](const QString& s) { return s != u"CANCELLED"_s && s != u"DRAFT"_s; };
    // Without an amount the title stands alone, with no trailing separator.
    const auto withAmount = [](QString title, const std::optional<QString>& amount) {
        if (amount)
            title += u" · "_s + tengeWholeOrAsIs(*amount);
        return title;
    };
    if (kind == u"SUPPLIER_INVOICE"_s) {
        for (const SupplierInvoiceToPay& o : lists.invoices)
            if (open(o.status))
                out.append(
                    {o.id, withAmount(t.invoiceOf(o.invoiceNo, dayText(o.invoiceDate)), o.totalAmount)});
    } else if (kind == u"PURCHASE_ORDER"_s) {
        for (const PurchaseOrderToPay& o : lists.orders)
            if (open(o.status))
                out.append({o.id, withAmount(o.number + u" · "_s + o.supplierName, o.total)});
    } else {
        // Payroll is filtered the other way round: only these two statuses are offered and an
        // unknown one is left out. Any kind other than the two above ends up in this branch.
        for (const PayrollPeriod& o : lists.periods)
            if (o.status == u"APPROVED"_s || o.status == u"CLOSED"_s)
                out.append({o.id, o.name});
    }
    return out;
}

// The shared pointers are the link between these fields and the dialog's submit: the fields write
// through them and the submit reads them when it runs.
struct PlanEnd {
    QString key;
    std::shared_ptr<QDate> due;
    std::shared_ptr<QString> priority;
    std::shared_ptr<FormErrors> errors;
    QDate today;
    QString note;
    FormEdit edit;
};

// The last fields of both obligation dialogs: the due date row, the priority and the note.
QList<QWidget*> planEnd(const PlanEnd& p) {
    // The key is a prefix for the names: "obligation" gives obligationDue, with
    // obligationDueButton inside it, and obligationPriority. Errors for the date are looked up
    // under "dueDate" in both dialogs.
    return {new CalendarDayRow({.key = p.key + u"Due"_s,
                                .day = p.due,
                                .today = p.today,
                                .text = [](const QDate& d) { return appStrings().finance().dueDate(dmyDate(d)); },
                                .edit = p.edit}),
            new FormFieldError(p.errors, u"dueDate"_s),
            captioned([](const Strings& s) { return s.finance().priority(); },
                      codeSelect(&FinanceTexts::priorities, p.priority, p.edit, p.key + u"Priority"_s,
                                 &FinanceTexts::priority)),
            moneyNote(p.note)};
}

} // namespace

// ---- The day row of the planning dialogs

CalendarDayRow::CalendarDayRow(CalendarDayRowParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    // The row keeps no date of its own. The day is shared with the dialog, which reads it on
    // submit, so the pointer must hold a date before the row is made.
    setObjectName(_params.key);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* button = new TabroButton({.action = [this] { pick(); },
                                    .glyph = TabroIcon::named(u"calendar_today"),
                                    .kind = TabroButtonKind::secondary,
                                    .fullWidth = true,
                                    .key = _params.key + u"Button"_s},
                                   this);
    column->addWidget(button);
    // The button was made without a label and gets it here. The binding reads the shared day on
    // each run, which is what lets pick show a new date by applying the texts again.
    boundTexts(this).text(button, [this](const Strings&) { return _params.text(*_params.day); });
}

void CalendarDayRow::pick() {
    _calls.run(u"pick"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = calendarDay(this, _params.today, *_params.day);
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        // Closing the picker without a choice leaves the date and the button as they were.
        if (!day)
            co_return;
        // The day is written first and the texts are applied after it; in the other order the
        // button would go on showing the old date.
        _params.edit([&] { *_params.day = *day; });
        boundTexts(this).applyAll();
    });
}

// The range runs from a fixed first day to 730 days after today: with today at 10 March 2026 the
// last day is 9 March 2028, as 2028 has a 29 February. The starting day is fitted to the range
// before the picker gets it. Null comes back when no day was chosen.
QCoro::Task<std::optional<QDate>> calendarDay(QWidget* context, const QDate& today, const QDate& initial) {
    const QDate first(2026, 1, 1);
    const QDate last = today.addDays(730);
    return showTabroDatePicker(
        context, TabroDateParams{
                     .first = first, .last = last, .initial = TabroDatePicker::within(initial, first, last)});
}

// ---- Shared ending

QCoro::Task<void> CalendarScreen::_afterSave(bool saved, std::optional<QString> message) {
    // A dialog closed without saving gives a finished task, so callers can await the result either
    // way and the page is not read again. After a save the message comes first and the reload
    // follows.
    if (!saved)
        return doneTask();
    if (message)
        showInfo(this, *message);
    return _load();
}

// ---- Paying an obligation

CalendarPayDialog::CalendarPayDialog(BusinessController& controller, PaymentObligation obligation,
                                     QList<MoneyAccountSummary> accounts, PageRefresh refresh)
    : _controller(&controller), _obligation(std::move(obligation)), _accounts(std::move(accounts)),
      _refresh(std::move(refresh)) {}

// This is a plain function and not a coroutine: the closures get copies of all they need from the
// members before it returns. The dialog object may therefore be gone while the window is still
// open; the controller and the context may not.
QCoro::Task<bool> CalendarPayDialog::open(QWidget* context) const {
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(*_controller).canCreateTransactions())
        return []() -> QCoro::Task<bool> { co_return false; }();
    const FinanceTexts& t = Strings::of(context).finance();
    const PaymentObligation& obligation = _obligation;
    Choices accounts;
    for (const MoneyAccountSummary& a : _accounts)
        accounts.append({a.id, a.name + u" · "_s + money(a.balance, &t)});
    const QString id = obligation.id;
    // The first account is chosen in advance. With no accounts the value stays null, and the
    // validity check then keeps the payment from being sent.
    auto account = std::make_shared<std::optional<QString>>(
        accounts.isEmpty() ? std::nullopt : std::optional(accounts.first().first));
    auto amount = std::make_shared<QString>();
    auto document = std::make_shared<QString>();
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = _controller;
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"savePayment"_s,
            .body = [&t = t, obligation, accounts, account, amount, document,
                     errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> out;
                out << moneyLine(t.leftToPay(money(obligation.remainingAmount, &t), obligation.categoryName),
                                 14, 400, TabroTheme::of().neutrals.text);
                // Names the line just added, so this has to stay directly after it.
                out.last()->setObjectName(u"leftToPay"_s);
                out << labeledPick({.labelOf = [](const Strings& s) { return s.finance().fromAccount(); },
                                    .selected = *account,
                                    .onChanged =
                                        [account, edit](const QString& picked) {
                                            // Clearing the account turns it into null and not into
                                            // an empty id, which the validity check recognises.
                                            edit([&] {
                                                *account =
                                                    picked.isEmpty() ? std::nullopt : std::optional(picked);
                                            });
                                        },
                                    .key = u"payAccount"_s,
                                    .choices = accounts});
                out << captioned([](const Strings& s) { return s.finance().payAmount(); },
                                 numberField(u"payAmount"_s, QString(), amount.get(), edit));
                out << new FormFieldError(errors, u"amount"_s);
                out << captioned([](const Strings& s) { return s.finance().paymentDocument(); },
                                 moneyField(u"payDocument"_s, QString(), document.get(), &edit));
                out << new FormFieldError(errors, u"documentRef"_s);
                return out;
            },
            .valid =
                [account, amount] {
                    // Without an account nothing is valid. A blank amount is then accepted, "0"
                    // and unreadable text are refused, and "500" passes.
                    if (!account->has_value())
                        return false;
                    if (amount->trimmed().isEmpty())
                        return true;
                    // A typed amount pays that much: nothing or less is no payment.
                    const std::optional<QString> typed = amountOrNull(*amount);
                    return typed && Money::parse(*typed).isPositive();
                },
            .errors = errors,
            .refresh = _refresh,
            .submit =
                [c, id, account, amount, document] {
                    // A blank amount is sent as null and not as 0. Unreadable text would give null
                    // too, which is why the check above has to refuse it first.
                    return sent(FinanceApi(*c).payOff(
                        id, ObligationPayOff{.fromAccountId = account->value_or(QString()),
                                             .amount = amountOrNull(*amount),
                                             .documentRef = given(*document)}));
                },
            .texts =
                [obligation](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = t.paymentOf(obligation.title), .actionLabel = t.pay()};
                }});
}

// ---- Closing a receipt with the money that came

QList<MoneyTransaction> CalendarReceivedDialog::candidates(const QList<MoneyTransaction>& transactions,
                                                           const std::optional<QString>& amount) {
    // A receipt without a readable amount is compared with zero, so the smallest transactions come
    // first.
    const Tiyn target = tiynOfText(amount).value_or(Tiyn(0));
    // A flag beside a plain number rather than an optional: GCC's optimiser reads the
    // optional's unset 128-bit number as used uninitialised when the rows are sorted.
    struct Ranked {
        MoneyTransaction tx;
        bool known = false;
        Tiyn distance = 0;
        // The moment in ms; one without a readable time is the earliest.
        qint64 at = std::numeric_limits<qint64>::min();
    };
    std::vector<Ranked> ranked;
    for (const MoneyTransaction& tx : transactions) {
        // Only money that arrived in one of the accounts can close a receipt, so transactions
        // without a receiving account are passed over.
        if (!tx.toAccountId || tx.toAccountId->isEmpty())
            continue;
        // A reversal is left out even when it names a receiving account.
        if (tx.type == u"REVERSAL"_s)
            continue;
        Ranked row{.tx = tx};
        if (tx.occurredAt)
            row.at = tx.occurredAt->toMSecsSinceEpoch();
        // The distance has no sign, so too little and too much count alike: for a target of 500,
        // both 450 and 550 are 50 away. An unreadable amount keeps known false, because its
        // distance of 0 would otherwise look like an exact match.
        if (const std::optional<Tiyn> own = tiynOfText(tx.amount)) {
            const Tiyn d = *own - target;
            row.known = true;
            row.distance = d < 0 ? Tiyn(-d) : d;
        }
        ranked.push_back(std::move(row));
    }
    // An amount that reads as none is farthest of all.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // Readable amounts come first, then the smaller distance, then the later time. For a
        // target of 500, amounts of 500, 480 and 900 come in that order and an unreadable one
        // last. The sort is stable, so full ties keep the order they came in.
        if (a.known != b.known)
            return a.known;
        if (a.known && a.distance != b.distance)
            return a.distance < b.distance;
        return a.at > b.at;
    });
    QList<MoneyTransaction> out;
    for (const Ranked& r : ranked) {
        // The cut comes after the sort, so the nearest transactions are kept and not simply the
        // first ones received.
        if (out.size() >= kCandidates)
            break;
        out << r.tx;
    }
    return out;
}

CalendarReceivedDialog::CalendarReceivedDialog(BusinessController& controller, ExpectedReceipt receipt,
                                               QList<MoneyTransaction> candidates,
                                               QList<MoneyAccountSummary> accounts, PageRefresh refresh)
    : _controller(&controller), _receipt(std::move(receipt)), _candidates(std::move(candidates)),
      _accounts(std::move(accounts)), _refresh(std::move(refresh)) {}

// Like the payment dialog, it copies its members into the closures and returns, so the object need
// not outlive the call.
QCoro::Task<bool> CalendarReceivedDialog::open(QWidget* context) const {
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(*_controller).canCreateTransactions())
        return []() -> QCoro::Task<bool> { co_return false; }();
    BusinessController* c = _controller;
    const ExpectedReceipt& receipt = _receipt;
    const QList<MoneyTransaction>& candidates = _candidates;
    const QList<MoneyAccountSummary>& accounts = _accounts;
    const FinanceTexts& t = Strings::of(context).finance();
    const QString id = receipt.id;
    // Nothing is chosen in advance, not even a single exact match: the user has to confirm which
    // money it was. Without candidates the form therefore never becomes valid.
    auto chosen = std::make_shared<std::optional<QString>>();
    auto errors = std::make_shared<FormErrors>();
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveReceived"_s,
            .body = [&t = t, receipt, candidates, accounts, chosen,
                     errors](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                const TabroTheme& theme = TabroTheme::of();
                QList<QWidget*> out;
                out << moneyLine(
                    t.receivedNote(wholeAmountOf(receipt.amount, t), dayText(receipt.expectedDate)), 14, 400,
                    theme.neutrals.text);
                if (candidates.isEmpty()) {
                    QLabel* none = moneyLine(t.receivedNone(), 14, 400, theme.neutrals.muted);
                    none->setObjectName(u"receivedNone"_s);
                    out << none;
                }
                // Each radio button sits in a box of its own, and Qt makes radio buttons exclude
                // one another by themselves only under the same parent. The group ties them
                // together across the boxes; it belongs to the dialog and so lasts as long as they
                // do.
                auto* group = new QButtonGroup(dialog);
                for (const MoneyTransaction& tx : candidates) {
                    const QString txId = tx.id;
                    const QString to = tx.toAccountId.value_or(QString());
                    QString account;
                    // An account that is not in the list leaves the name empty, and the
                    // transaction is still offered.
                    for (const MoneyAccountSummary& a : accounts)
                        if (a.id == to)
                            account = a.name;
                    QStringList under{tx.occurredAt ? dmy(QVariant(*tx.occurredAt)) : QString(),
                                      codeWords::transactionTypes.of(t, tx.type)};
                    // The document and the reason are added only when they hold text, so they
                    // leave no empty pieces between the separators.
                    for (const QString& extra :
                         {tx.documentRef.value_or(QString()), tx.reason.value_or(QString())})
                        if (!extra.isEmpty())
                            under << extra;
                    auto* box = new QWidget;
                    auto* lines = new QVBoxLayout(box);
                    lines->setContentsMargins(0, 0, 0, 0);
                    lines->setSpacing(0);
                    auto* radio = new QRadioButton(wholeAmountOf(tx.amount, t) + u" · "_s + account, box);
                    radio->setObjectName(u"receivedTx-"_s + txId);
                    group->addButton(radio);
                    QLabel* sub = moneyLine(under.join(u" · "_s), 12, 400, theme.neutrals.muted);
                    sub->setContentsMargins(24, 0, 0, 0);
                    lines->addWidget(radio);
                    lines->addWidget(sub);
                    // The signal also fires for the button being switched off. Without the check,
                    // that button could write its own id over the new choice.
                    QObject::connect(radio, &QRadioButton::toggled, radio, [chosen, edit, txId](bool on) {
                        if (on)
                            edit([&] { *chosen = txId; });
                    });
                    out << box;
                }
                out << new FormFieldError(errors, u"transactionId"_s);
                return out;
            },
            .valid = [chosen] { return chosen->has_value(); },
            .errors = errors,
            .refresh = _refresh,
            .submit =
                [c, id, chosen] {
                    // Closing sends the status together with the transaction, so the receipt is
                    // tied to the money that came. The id is present because the form is valid
                    // only with a choice.
                    return sent(FinanceApi(*c).closeReceipt(
                        id, ReceiptClosing{.status = u"RECEIVED"_s, .transactionId = *chosen}));
                },
            .texts =
                [receipt](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = t.receivedTitle(receipt.title),
                                           .actionLabel = t.markReceived()};
                }});
}

// ---- Planning

CalendarObligationDialog::CalendarObligationDialog(BusinessController& controller,
                                                   QList<MoneyCategory> categories,
                                                   std::optional<QString> branch, QDate today)
    : _controller(&controller), _categories(std::move(categories)), _branch(std::move(branch)),
      _today(today) {}

// The members are copied into the closures before this returns; _newObligation relies on that,
// since it calls open on a temporary. No refresh is given to the form, so the caller reads the
// page again after a save.
QCoro::Task<bool> CalendarObligationDialog::open(QWidget* context) const {
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(*_controller).canCreateTransactions())
        return []() -> QCoro::Task<bool> { co_return false; }();
    const FinanceTexts& t = Strings::of(context).finance();
    // Categories of these kinds are not offered for an obligation, and neither are inactive ones
    // of any kind.
    static const QStringList notPaid{u"REVENUE"_s, u"CONTRA_REVENUE"_s, u"REFUND"_s, u"COGS"_s};
    Choices categories;
    for (const MoneyCategory& cat : _categories)
        if (cat.active && !notPaid.contains(cat.kind))
            categories.append({cat.id, cat.name});
    const QDate today = _today;
    // Kind, due date and priority have starting values, so a title, a category and an amount are
    // what the user must supply. With today at 10 March the due date starts at 17 March.
    auto kind = std::make_shared<QString>(u"SUPPLIER"_s);
    auto title = std::make_shared<QString>();
    auto counterparty = std::make_shared<QString>();
    auto category = std::make_shared<std::optional<QString>>();
    auto amount = std::make_shared<QString>();
    auto due = std::make_shared<QDate>(today.addDays(7));
    auto priority = std::make_shared<QString>(u"NORMAL"_s);
    auto errors = std::make_shared<FormErrors>();
    const std::optional<QString> branch = _branch;
    BusinessController* c = _controller;
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveObligation"_s,
            .body = [&t = t, categories, kind, title, counterparty, category, amount, due, priority, errors,
                     today](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> out;
                out << captioned([](const Strings& s) { return s.finance().kind(); },
                                 codeSelect(&FinanceTexts::obligationKinds, kind, edit, u"obligationKind"_s,
                                            &FinanceTexts::kind));
                out << captioned([](const Strings& s) { return s.finance().whatWePay(); },
                                 moneyField(u"obligationTitle"_s, QString(), title.get(), &edit));
                out << new FormFieldError(errors, u"title"_s);
                // The counterparty is optional and no rule reads it: typing it clears nothing.
                out << captioned([](const Strings& s) { return s.finance().counterparty(); },
                                 moneyField(u"obligationCounterparty"_s, QString(), counterparty.get()));
                out << new FormFieldError(errors, u"counterparty"_s);
                // No selection is passed, so the field starts empty, in step with the null
                // category above.
                out << labeledPick(
                    {.labelOf = [](const Strings& s) { return s.finance().category(); },
                     .onChanged =
                         [category, edit](const QString& id) {
                             edit([&] { *category = id.isEmpty() ? std::nullopt : std::optional(id); });
                         },
                     .key = u"obligationCategory"_s,
                     .choices = categories});
                out << captioned([](const Strings& s) { return s.finance().amountTenge(); },
                                 numberField(u"obligationAmount"_s, QString(), amount.get(), edit));
                out << new FormFieldError(errors, u"amount"_s);
                out << planEnd({.key = u"obligation"_s,
                                .due = due,
                                .priority = priority,
                                .errors = errors,
                                .today = today,
                                .note = t.planNote(),
                                .edit = edit});
                return out;
            },
            .valid =
                [title, category, amount] {
                    // The title is measured after trimming, so two spaces do not pass. The amount
                    // counts as given once amountOrNull can read it. The counterparty is optional
                    // and does not appear here.
                    return title->trimmed().size() >= 2 && category->has_value() && amountOrNull(*amount);
                },
            .errors = errors,
            .submit =
                [c, kind, title, counterparty, category, amount, due, priority, branch] {
                    // The values are read when the submit runs, not when the dialog opens. The
                    // fallbacks to an empty text only satisfy the types: with a valid form, both
                    // the category and the amount are present.
                    return sent(FinanceApi(*c).planObligation(
                        PlannedObligation{.kind = *kind,
                                          .title = title->trimmed(),
                                          .counterparty = given(*counterparty),
                                          .categoryId = category->value_or(QString()),
                                          .amount = amountOrNull(*amount).value_or(QString()),
                                          .dueDate = *due,
                                          .priority = *priority,
                                          .restaurantId = branch}));
                },
            .texts =
                [](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = t.newObligation(), .actionLabel = t.schedule()};
                }});
}

void CalendarScreen::_newObligation() {
    calls().run(kDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dialog object is a temporary that is gone at the end of this statement; the task it
        // returned holds copies and goes on without it.
        auto dialogCall =
            CalendarObligationDialog(controller(), _categories, _branchId(), today()).open(this);
        const bool saved = co_await ticket.step(dialogCall);
        // No message goes with this save; the page is only read again.
        auto endCall = _afterSave(saved, std::nullopt);
        co_await ticket.step(endCall);
    });
}

// The documents are read before the dialog opens and stay fixed while it is up. A list that failed
// to load counts as empty, so the dialog opens even then.
void CalendarScreen::_fromSource() {
    calls().run(kDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto listsCall = readSources(&controller());
        const SourceLists lists = co_await ticket.step(listsCall);
        const FinanceTexts& t = Strings::of(this).finance();
        static const QStringList kinds{u"SUPPLIER_INVOICE"_s, u"PURCHASE_ORDER"_s, u"PAYROLL_PERIOD"_s};
        QHash<QString, Choices> choices;
        for (const QString& k : kinds)
            choices.insert(k, sourceChoices(k, lists, t));
        // Opens on the first kind that has something to offer: with no invoices and two orders,
        // that is PURCHASE_ORDER. If all are empty it stays on the first kind and the form shows
        // the note that there are no documents.
        QString start = kinds.first();
        for (const QString& k : kinds)
            if (!choices.value(k).isEmpty()) {
                start = k;
                break;
            }
        const QDate today = this->today();
        auto kind = std::make_shared<QString>(start);
        auto source = std::make_shared<std::optional<QString>>();
        auto due = std::make_shared<QDate>(today.addDays(7));
        auto priority = std::make_shared<QString>(u"NORMAL"_s);
        auto errors = std::make_shared<FormErrors>();
        BusinessController* c = &controller();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveFromSource"_s,
                .body = [&t, choices, kind, source, due, priority, errors,
                         today](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    // The document part is made anew for each kind, so no choice of another kind stays.
                    auto* holder = new QWidget;
                    auto* holderColumn = new QVBoxLayout(holder);
                    holderColumn->setContentsMargins(0, 0, 0, 0);
                    // Kept by the kind drop-down and called long after the body has returned, so
                    // it holds copies of the choices and the pointers instead of references to the
                    // body's locals.
                    const auto fill = [holderColumn, &t, choices, source, edit](const QString& k) {
                        // The old pick field goes first, otherwise each change of kind would add
                        // another one below it.
                        tabroEmptyLayout(holderColumn);
                        const Choices list = choices.value(k);
                        if (list.isEmpty()) {
                            QLabel* none =
                                moneyLine(t.noSourceDocuments(), 14, 400, TabroTheme::of().neutrals.muted);
                            none->setObjectName(u"noSources"_s);
                            holderColumn->addWidget(none);
                            return;
                        }
                        QWidget* pick = labeledPick(
                            {.labelOf = [](const Strings& s) { return s.finance().sourceDocument(); },
                             .onChanged =
                                 [source, edit](const QString& id) {
                                     edit([&] { *source = id.isEmpty() ? std::nullopt : std::optional(id); });
                                 },
                             .key = u"sourceId"_s,
                             .choices = list});
                        // The kind is part of the name, so the fields of different kinds can be
                        // told apart, as in "source-PURCHASE_ORDER".
                        pick->setObjectName(u"source-"_s + k);
                        holderColumn->addWidget(pick);
                    };
                    std::vector<std::pair<QVariant, QString>> options;
                    for (const auto& [code, text] : t.sourceKinds())
                        options.push_back({code, text});
                    out << captioned([](const Strings& s) { return s.finance().kind(); },
                                     followingSelect({.value = QVariant(*kind),
                                                      .options = options,
                                                      .onChanged =
                                                          [kind, source, edit, fill](const QVariant& v) {
                                                              const QString k = v.toString();
                                                              // Picking the current kind again does nothing, so a
                                                              // document already chosen is not lost.
                                                              if (k.isEmpty() || k == *kind)
                                                                  return;
                                                              // Kind and document change in one edit, so the form
                                                              // never pairs the new kind with an id of the old
                                                              // one. With the document gone the form is invalid
                                                              // until another is picked.
                                                              edit([&] {
                                                                  *kind = k;
                                                                  source->reset();
                                                              });
                                                              // Runs after the edit: the new pick field appears
                                                              // when the stored document is already empty.
                                                              fill(k);
                                                          },
                                                      .label = t.kind()},
                                                     u"sourceKind"_s));
                    // The first fill is done by hand, because the drop-down reports only later
                    // changes.
                    fill(*kind);
                    out << holder;
                    out << new FormFieldError(errors, u"sourceId"_s);
                    out << planEnd({.key = u"source"_s,
                                       .due = due,
                                       .priority = priority,
                                       .errors = errors,
                                       .today = today,
                                       .note = t.fromSourceNote(),
                                       .edit = edit});
                    return out;
                },
                .valid = [source] { return source->has_value(); },
                .errors = errors,
                .submit =
                    [c, kind, source, due, priority] {
                        // Only the reference to the document, the due date and the priority are
                        // sent. The amount seen in the choices is for the user's eyes and is not
                        // part of the request.
                        return sent(FinanceApi(*c).planFromSource(
                            ObligationSource{.sourceType = *kind,
                                             .sourceId = source->value_or(QString()),
                                             .dueDate = *due,
                                             .priority = *priority}));
                    },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& t = s.finance();
                        return FormDialogTexts{.title = t.fromSourceTitle(), .actionLabel = t.schedule()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        auto endCall = _afterSave(saved, std::nullopt);
        co_await ticket.step(endCall);
    });
}

// Runs the whole flow for an expected receipt: form, request and reload. The branch and the day
// are taken when it starts, so a switch of branch behind the dialog does not change where the
// receipt goes.
void CalendarScreen::_newReceipt() {
    calls().run(kDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const FinanceTexts& t = Strings::of(this).finance();
        const QDate today = this->today();
        auto kind = std::make_shared<QString>(u"ACQUIRING"_s);
        auto title = std::make_shared<QString>();
        auto amount = std::make_shared<QString>();
        // Kept as text, as it is typed, and read as a number only for the checks and on submit.
        // The starting 100 already passes the range check.
        auto probability = std::make_shared<QString>(u"100"_s);
        auto expected = std::make_shared<QDate>(today.addDays(3));
        auto errors = std::make_shared<FormErrors>();
        const std::optional<QString> branch = _branchId();
        BusinessController* c = &controller();
        // Both the message under the field and the validity check use this one function, so the
        // form cannot be sendable while the message is showing. It returns the message, or null
        // when there is none.
        const auto probabilityLimit = [&t, probability] { return outOfRange(*probability, 0, 100, t); };
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"saveReceipt"_s,
                .body = [&t, kind, title, amount, probability, expected, errors, today,
                         probabilityLimit](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    QList<QWidget*> out;
                    out << captioned([](const Strings& s) { return s.finance().kind(); },
                                     codeSelect(&FinanceTexts::receiptKinds, kind, edit, u"receiptKind"_s, &FinanceTexts::kind));
                    out << captioned([](const Strings& s) { return s.finance().whatWeExpect(); },
                                     moneyField(u"receiptTitle"_s, QString(), title.get(), &edit));
                    out << new FormFieldError(errors, u"title"_s);
                    out << captioned([](const Strings& s) { return s.finance().amountTenge(); },
                                     numberField(u"receiptAmount"_s, QString(), amount.get(), edit));
                    out << new FormFieldError(errors, u"amount"_s);
                    // Held in a variable because the same field is both placed under its caption
                    // and watched by the range line.
                    QLineEdit* chance =
                        numberField(u"receiptProbability"_s, *probability, probability.get(), edit);
                    out << captioned([](const Strings& s) { return s.finance().probability(); }, chance);
                    out << rangeLine(chance, u"receiptProbabilityRange"_s, probabilityLimit);
                    out << new FormFieldError(errors, u"probability"_s);
                    out << new CalendarDayRow({.key = u"receiptDate"_s,
                                               .day = expected,
                                               .today = today,
                                               .text = [](const QDate& d) { return appStrings().finance().dateOf(dmyDate(d)); },
                                               .edit = edit});
                    out << new FormFieldError(errors, u"expectedDate"_s);
                    return out;
                },
                .valid =
                    [title, amount, probability, probabilityLimit] {
                        // The probability has to pass two tests: it must be readable and must have
                        // no range message.
                        return title->trimmed().size() >= 2 && amountOrNull(*amount) &&
                               amountOrNull(*probability) && !probabilityLimit();
                    },
                .errors = errors,
                .submit =
                    [c, kind, title, amount, probability, expected, branch] {
                        // Both numbers are sent as amountOrNull returns them, which is the reading
                        // the validity check used.
                        return sent(FinanceApi(*c).planReceipt(
                            PlannedReceipt{.kind = *kind,
                                           .title = title->trimmed(),
                                           .amount = amountOrNull(*amount).value_or(QString()),
                                           .expectedDate = *expected,
                                           .probability = amountOrNull(*probability).value_or(QString()),
                                           .restaurantId = branch}));
                    },
                .texts =
                    [](const Strings& s) {
                        const FinanceTexts& t = s.finance();
                        return FormDialogTexts{.title = t.expectedReceipt(), .actionLabel = t.add()};
                    }});
        const bool saved = co_await ticket.step(dialogCall);
        auto endCall = _afterSave(saved, std::nullopt);
        co_await ticket.step(endCall);
    });
}

// ---- What if

std::optional<WhatIfScenario> CalendarWhatIf::scenario(const WhatIfInput& input,
                                                       const QList<ExpectedReceipt>& receipts,
                                                       const QList<PaymentObligation>& obligations,
                                                       const QDate& today, const FinanceTexts& texts) {
    // Returns null as soon as an input cannot be used. The dialog calls this both to judge the
    // form and to build the request, so the two cannot disagree. With delay "7", move "0", percent
    // "-10" and no extra payment, expected receipts shift by 7 days, the change is -10 and nothing
    // else is set.
    if (!wholeNumber(input.delay) || !wholeNumber(input.move))
        return std::nullopt;
    // The same limits are given to the range lines in open; if one place changes the other must
    // follow, or the form would be refused without a message. Receipts cannot fall by more than
    // 100 percent.
    if (outOfRange(input.delay, -90, 365, texts) || outOfRange(input.move, -90, 365, texts) ||
        outOfRange(input.percent, -100, 999, texts))
        return std::nullopt;
    // Unlike the two day counts, the percent may have a fraction, so it is read as an amount and
    // not checked by wholeNumber.
    const std::optional<QString> percentTyped = amountOrNull(input.percent);
    if (!percentTyped)
        return std::nullopt;
    // A blank field means no extra payment and is fine, while text that cannot be read makes the
    // whole scenario invalid instead of being dropped in silence.
    std::optional<QString> extra;
    if (!input.extra.trimmed().isEmpty()) {
        extra = amountOrNull(input.extra);
        if (!extra)
            return std::nullopt;
    }
    // No success flag is needed: wholeNumber has already checked the shape and the length.
    const int delay = input.delay.trimmed().toInt();
    const int move = input.move.trimmed().toInt();
    // 0, 0.0 and -0 are no change.
    const std::optional<QString> percent = Money::parse(*percentTyped).isZero() ? std::nullopt : percentTyped;
    // The name is built from the same values as the request, and a zero percent is null in both,
    // so an unchanged percent is neither named nor sent.
    WhatIfScenario out{.name = texts.whatIfName(delay, move, percentName(percent),
                                                extra ? std::optional(tengeWholeOrAsIs(*extra)) : std::nullopt),
                       .receiptsChangePct = percent};
    // With no delay the list stays empty instead of holding shifts of zero days. Only receipts
    // still expected are moved.
    if (delay != 0) {
        QList<ExpectedReceipt> expected;
        std::copy_if(receipts.begin(), receipts.end(), std::back_inserter(expected),
                     [](const ExpectedReceipt& r) { return r.expected(); });
        out.delayReceipts = shifts(expected, delay);
    }
    // The same for obligations that are still open. A move of -5 brings each of them forward by
    // five days.
    if (move != 0) {
        QList<PaymentObligation> open;
        std::copy_if(obligations.begin(), obligations.end(), std::back_inserter(open),
                     [](const PaymentObligation& o) { return o.open(); });
        out.moveObligations = shifts(open, move);
    }
    // The extra payment is dated tomorrow: asked on 10 March, it falls on 11 March.
    if (extra)
        out.extraOutflows = {
            {.date = today.addDays(1), .amount = *extra, .title = texts.extraPaymentTitle()}};
    return out;
}

// The answer's holder is made here and shared with the submit, which lets the const method open
// deliver a result through it. It starts out empty.
CalendarWhatIf::CalendarWhatIf(BusinessController& controller, QList<ExpectedReceipt> receipts,
                               QList<PaymentObligation> obligations, bool network, QDate today)
    : _controller(&controller), _receipts(std::move(receipts)), _obligations(std::move(obligations)),
      _network(network), _today(today), _answer(std::make_shared<std::optional<CashForecast>>()) {}

// Empty until a calculation has succeeded, so it is meant to be read after the dialog has closed.
std::optional<CashForecast> CalendarWhatIf::answer() const {
    return *_answer;
}

QCoro::Task<bool> CalendarWhatIf::open(QWidget* context) const {
    const FinanceTexts& t = Strings::of(context).finance();
    const QList<ExpectedReceipt> receipts = _receipts;
    const QList<PaymentObligation> obligations = _obligations;
    const bool network = _network;
    const QDate today = _today;
    // These values already form a valid scenario, a delay of seven days, so the calculation can be
    // started without typing anything. The extra payment starts blank.
    auto input =
        std::make_shared<WhatIfInput>(WhatIfInput{.delay = u"7"_s, .move = u"0"_s, .percent = u"0"_s});
    const std::shared_ptr<std::optional<CashForecast>> answer = _answer;
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = _controller;
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"runWhatIf"_s,
            .body = [&t = t, input, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> out;
                // Capturing by reference is fine for this helper because it is called only while
                // the body runs. The check it leaves behind for the range line lives longer and
                // therefore copies the pointer and the limits.
                const auto ranged = [&](std::function<QString(const Strings&)> caption, QString* into,
                                        const QString& key, const QString& wire, qint64 lower, qint64 upper) {
                    // The pointer leads into the shared input, which the closures keep alive. The
                    // key names the field and its range line, as in whatIfDelay and
                    // whatIfDelayRange, while the wire name finds the error to show.
                    QLineEdit* field = numberField(key, *into, into, edit);
                    out << captioned(std::move(caption), field);
                    out << rangeLine(field, key + u"Range"_s,
                                     [&t, into, lower, upper] { return outOfRange(*into, lower, upper, t); });
                    out << new FormFieldError(errors, wire);
                };
                ranged([](const Strings& s) { return s.finance().delayReceipts(); }, &input->delay,
                       u"whatIfDelay"_s, u"delayReceipts"_s, -90, 365);
                ranged([](const Strings& s) { return s.finance().moveObligations(); }, &input->move,
                       u"whatIfMove"_s, u"moveObligations"_s, -90, 365);
                ranged([](const Strings& s) { return s.finance().changeReceipts(); }, &input->percent,
                       u"whatIfChange"_s, u"receiptsChangePct"_s, -100, 999);
                // There is no range line here: the amount has no limits in scenario, which only
                // asks that it be readable or blank.
                out << captioned([](const Strings& s) { return s.finance().extraPayment(); },
                                 numberField(u"whatIfExtra"_s, QString(), &input->extra, edit));
                out << new FormFieldError(errors, u"extraOutflows"_s);
                out << moneyNote([](const Strings& s) { return s.finance().whatIfNote(); });
                return out;
            },
            .valid = [&t = t, input, receipts, obligations,
                      today] { return scenario(*input, receipts, obligations, today, t).has_value(); },
            .errors = errors,
            .submit =
                [c, &t = t, input, receipts, obligations, today, network, answer] {
                    // The scenario is built again from the input as it stands at the press of the
                    // button. The empty fallback only satisfies the type, as the form is valid at
                    // this point.
                    const WhatIfScenario asked =
                        scenario(*input, receipts, obligations, today, t).value_or(WhatIfScenario());
                    // The dialog reports only whether it succeeded, so keptIn stores the forecast
                    // in the shared holder, where answer finds it.
                    return keptIn(FinanceApi(*c).whatIf(asked, std::nullopt, network), answer);
                },
            .texts =
                [](const Strings& s) {
                    const FinanceTexts& t = s.finance();
                    return FormDialogTexts{.title = t.whatIfTitle(), .actionLabel = t.calculate()};
                }});
}

// Not a coroutine: the forecast is turned into labels before the task is returned, so the
// reference has to be valid only during the call.
QCoro::Task<void> CalendarWhatIf::result(QWidget* context, const CashForecast& answer) {
    const FinanceTexts& t = Strings::of(context).finance();
    const TabroTheme& theme = TabroTheme::of(context);
    const QColor text = theme.neutrals.text;
    QList<QWidget*> controls;
    // Starts from the wording for no gap and is replaced only when the answer names one; the
    // colour of the line below follows the same test.
    QString summary = t.noGap();
    if (const std::optional<CashGap>& g = answer.gap)
        summary = t.gapDetails(dayText(g->date), moneyWhole(g->deficit, &t), moneyWhole(g->minBalance, &t),
                               dayText(g->minBalanceDate));
    controls << tabroPlainLabel(summary, 14, 600, answer.gap ? theme.problem.foreground : text,
                                u"whatIfSummary"_s);
    QList<QList<QWidget*>> rows;
    // One row for each horizon, with five cells that must stay in the order of the five headings
    // below.
    for (const CashHorizon& h : answer.horizons) {
        const int days = h.days;
        // Empty both when the horizon has no gap and when its gap has no date; either way the last
        // cell shows the word for none.
        const QString gapDay = h.gap ? dayText(h.gap->date) : QString();
        rows << QList<QWidget*>{tabroPlainLabel(t.days(days), 14, 500, text),
                                tabroPlainLabel(wholeAmountOf(h.expectedInflow, t), 14, 400, text),
                                tabroPlainLabel(wholeAmountOf(h.requiredOutflow, t), 14, 400, text),
                                tabroPlainLabel(wholeAmountOf(h.projectedClosingCash, t), 14, 400, text,
                                                u"whatIfEnd-"_s + QString::number(days)),
                                tabroPlainLabel(gapDay.isEmpty() ? t.none() : gapDay, 14, 400, text)};
    }
    controls << plainTable({.headings = {t.horizon(), t.inflow(), t.outflow(), t.forecastAtEnd(), t.gap()},
                            .rows = rows,
                            .key = u"whatIfTable"_s});
    controls << tabroPlainLabel(t.nothingSaved(), 13, 400, theme.neutrals.muted, u"whatIfNothingSaved"_s);
    // The window is titled with the scenario name from the answer and not with the one built
    // locally.
    return listDialog(context, controls, u"whatIfResult"_s, answer.scenario);
}

// ---- The flows of the dialogs above

void CalendarScreen::_pay(const PaymentObligation& obligation) {
    // The obligation is captured by value, because a reload can replace the list it came from
    // while the dialog is open.
    calls().run(kDialog, [this, obligation](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The refresh callback is handed to the dialog and may be called after the page is gone.
        // The guarded pointer then reads as null and a finished task is returned instead of
        // touching the page.
        const QPointer<CalendarScreen> page(this);
        const CalendarPayDialog dialog(controller(), obligation, _accounts, [page]() -> QCoro::Task<void> {
            return page ? page->_load() : doneTask();
        });
        auto dialogCall = dialog.open(this);
        const bool saved = co_await ticket.step(dialogCall);
        // The message is passed in any case, but _afterSave shows it only after a save.
        auto endCall = _afterSave(saved, Strings::of(this).finance().paid());
        co_await ticket.step(endCall);
    });
}

// The transactions have to be read before the dialog can be made, since its candidates are ranked
// from them. The receipt is captured by value, so a reload in between does not disturb it.
void CalendarScreen::_received(const ExpectedReceipt& receipt) {
    calls().run(kDialog, [this, receipt](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QDateTime now = financeNow();
        // Looks back 30 days, which is 2592000 seconds: opened on 31 March, it starts from 1
        // March. Only posted transactions are asked for, in the same scope as the page.
        const TransactionsQuery query{.status = u"POSTED"_s,
                                      .from = now.addSecs(-30 * 24 * 3600).date(),
                                      .to = now.date(),
                                      .network = _network};
        auto listCall = guard(this, [c, query] { return FinanceApi(*c).transactions(query); });
        const std::optional<QList<MoneyTransaction>> posted = co_await ticket.step(listCall);
        // A failed read ends the flow before any dialog opens. An empty list is different: the
        // dialog opens and says there is nothing to choose from.
        if (!posted)
            co_return;
        const QPointer<CalendarScreen> page(this);
        // The ranking is done here and the dialog shows the candidates in the order it gets them.
        const CalendarReceivedDialog dialog(
            *c, receipt, CalendarReceivedDialog::candidates(*posted, receipt.amount), _accounts,
            [page]() -> QCoro::Task<void> { return page ? page->_load() : doneTask(); });
        auto dialogCall = dialog.open(this);
        const bool saved = co_await ticket.step(dialogCall);
        auto endCall = _afterSave(saved, Strings::of(this).finance().receivedDone());
        co_await ticket.step(endCall);
    });
}

void CalendarScreen::_whatIf() {
    calls().run(kDialog, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Taken now: a reload while the dialog is open changes nothing that is sent.
        const CalendarWhatIf whatIf(controller(), _receipts, _obligations, _network, today());
        auto dialogCall = whatIf.open(this);
        const bool saved = co_await ticket.step(dialogCall);
        // Read after the await, because the submit fills the holder while the dialog is open.
        const std::optional<CashForecast> answer = whatIf.answer();
        if (!saved || !answer)
            co_return;
        // Started on its own and not awaited, so this call can end while the result window stays
        // open. The forecast is read during the call to result, before the local copy goes away.
        spawn(CalendarWhatIf::result(this, *answer), u"what if"_s);
    });
}
