/*
 * Runs the supplier money forms (paying open items, closing an advance, editing bank details,
 * making a payment order) and builds the order's printed page. A form keeps its values in a shared
 * draft: the body's fields write into it, the valid check reads it, and submit turns it into a
 * request, so these closures must hold the same draft. The order form's submit can open a bank
 * details form when the server refuses for missing details, then send the order again. A created
 * order goes on to paymentOrderHtml and the print call.
 */
#include "ui/suppliers/supplier_desk.h"

#include "api/api_exception.h"
#include "async/awaiters.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/employee_debts_texts.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_changes.h"
#include "state/common/rights_table.h"
#include "state/finance/employee_debt_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_day.h"
#include "ui/common/pick_field.h"
#include "ui/common/print_document.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/suppliers/supplier_print.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {
// After a write left without an answer, every open page of the supplier reads again.
PageRefresh supplierReread(BusinessController* c, QString supplierId) {
    // Captures the id by value, since the closure is run later by the form. The announcement names
    // no source, unlike the one paySupplierDialog sends after a successful payment.
    return [c, supplierId]() -> QCoro::Task<void> {
        RecordChanges::of(*c).announce({.kind = RecordKind::supply, .owner = supplierId});
        return doneTask();
    };
}


// An item with no remaining amount adds an empty string, so the list keeps one entry per item in
// the same order for Money::sum.
QStringList remainingOf(const QList<SupplierOpenItem>& items) {
    QStringList out;
    for (const SupplierOpenItem& item : items)
        out << item.remaining.value_or(QString());
    return out;
}

// The active accounts of the kept types a supplier may be paid from.
QList<SupplierPayAccount> keptAccounts(const QList<MoneyAccount>& accounts,
                                       const std::function<bool(const QString&)>& type) {
    // The type rule is the caller's: the payment form excludes three types, the order form keeps
    // BANK alone. The order of the accounts is kept, and both forms rely on it when they preselect
    // the first match.
    QList<SupplierPayAccount> kept;
    for (const SupplierPayAccount& account : supplierPayAccounts(accounts))
        if (account.active() && type(account.type))
            kept.append(account);
    return kept;
}

// The id comes first and the name second; the id is what a pick hands back to its onChanged
// closure.
QList<std::pair<QString, QString>> accountChoices(const QList<SupplierPayAccount>& accounts) {
    QList<std::pair<QString, QString>> out;
    for (const SupplierPayAccount& account : accounts)
        out.append({account.id, account.name});
    return out;
}

// "Title, № 12: 1 500,00 ₸".
QLabel* itemLine(const SupplierOpenItem& item) {
    // Without an external number the middle part is dropped, giving "Title: 1 500,00 ₸".
    QString text = item.title;
    if (item.externalNo)
        text += u", № "_s + *item.externalNo;
    text += u": "_s + money(item.remaining);
    QLabel* line = moneyLine(text, 13, 400, TabroTheme::of().neutrals.text);
    line->setObjectName(u"item-"_s + item.id);
    return line;
}

QLabel* note13(const QString& text, const QString& key = {}) {
    QLabel* label = moneyLine(text, 13, 400, TabroTheme::of().neutrals.muted);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

// Read exactly and above zero, as the employee money forms read it.
bool amountReady(const QString& text) {
    // The submit closures dereference Money::tryInput of the same text without a check, so their
    // valid closures must keep calling this. Empty text and "0" both fail here.
    const std::optional<Money> read = Money::tryInput(text);
    return read && read->isPositive();
}

// The amount field of the supplier forms with its error line.
QList<QWidget*> amountField(const QString& key, QString* into, const FormEdit& edit,
                            const std::shared_ptr<FormErrors>& errors) {
    // into points inside the caller's draft, so the draft must live as long as the field. The
    // error line reads the message stored under the name "amount".
    QLineEdit* field = moneyField(key, *into, into, &edit, 32);
    // QLineEdit does not take ownership of a validator, so the field is made its parent.
    field->setValidator(new AmountInputFormatter(field));
    // Asks on-screen keyboards for a number layout; it does not restrict what is typed, which is
    // the validator's part.
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return {captioned([](const Strings& s) { return s.suppliers().sumLabel(); }, field),
            new FormFieldError(errors, u"amount"_s)};
}

// A text of at most `most` characters that keeps its text in `into`.
QPlainTextEdit* textArea(const QString& key, QString* into, const FormEdit& edit, int most, int lines) {
    auto* field = new QPlainTextEdit;
    field->setObjectName(key);
    // Tab moves to the next field and is not inserted into the text.
    field->setTabChangesFocus(true);
    const int line = field->fontMetrics().lineSpacing();
    // Room for the asked number of lines plus 16 pixels: with a line spacing of 18, two lines give
    // 52.
    field->setFixedHeight(line * lines + 16);
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, into, edit, most] {
        QString text = field->toPlainText();
        // QPlainTextEdit has no length limit of its own, so the excess is cut after each change:
        // with a limit of 420, a paste of 500 characters keeps the first 420.
        if (text.size() > most) {
            text.truncate(most);
            // setPlainText would emit textChanged and enter this handler again, so signals are
            // held back until the end of this block. It also resets the cursor, which is why the
            // cursor is moved to the end afterwards.
            const QSignalBlocker quiet(field);
            field->setPlainText(text);
            field->moveCursor(QTextCursor::End);
        }
        // Runs after the cut, so the draft receives the shortened text.
        edit([&] { *into = text; });
    });
    return field;
}

// Loads a list once before a dialog opens; none when it failed or the page closed.
template <typename Make>
QCoro::Task<std::optional<page_frame_detail::Awaited<Make>>> loadList(const TabroOwnerWatch<QWidget>& caller,
                                                                      Make make) {
    // guard deals with a failed request and yields none, so the dialogs simply return false when
    // there is no list.
    auto listCall = guard(caller, std::move(make));
    std::optional<page_frame_detail::Awaited<Make>> list = co_await caller.step(listCall);
    co_return list;
}

// employeeId and accountId are kept side by side and byEmployee says which one counts, so
// switching back and forth loses neither choice. day is a pointer of its own because
// supplierDayField holds on to it separately from the draft.
struct PayDraft {
    bool byEmployee = false;
    std::optional<QString> employeeId;
    std::optional<QString> accountId;
    std::shared_ptr<QDate> day;
    QString amount;
    QString comment;
};

} // namespace

// A button that shows the chosen day and opens the day picker when pressed. day must not be null:
// it is read at once for the label and again at each press, so the picker opens on the current
// choice.
QWidget* supplierDayField(QWidget* dialog, const QString& key, std::function<QString(const Strings&)> caption,
                          std::shared_ptr<QDate> day, const FormEdit& edit) {
    auto* button = new TabroButton({.label = dmyDate(*day),
                                    .glyph = TabroIcon::named(u"calendar_today"),
                                    .kind = TabroButtonKind::secondary,
                                    .fullWidth = true,
                                    .key = key});
    const TabroOwnerWatch<QWidget> within(dialog);
    // The button may be deleted while the day picker is open. A weak pointer lets the closure
    // notice that after the wait and leave without touching it.
    QPointer<TabroButton> shown(button);
    button->setAction([within, shown, day, edit] {
        spawn(
            [within, shown, day, edit]() -> QCoro::Task<void> {
                auto dayCall = pickDay(within, *day);
                const std::optional<QDate> picked = co_await within.step(dayCall);
                if (!picked || !shown)
                    co_return;
                // Label and draft change together; dismissing the picker returns before either, so
                // the earlier day stays.
                shown->setLabel(dmyDate(*picked));
                edit([&] { *day = *picked; });
            },
            u"supplier day"_s);
    });
    return captioned(std::move(caption), button);
}

// Loads the accounts, and the employees if the user has the right, then runs the payment form.
// True means the payment was posted; failed accounts or a dismissed form give false.
QCoro::Task<bool> paySupplierDialog(QWidget* context, BusinessController& controller,
                                    QList<SupplierOpenItem> items, QString supplierId, QString supplierName) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    auto accountsCall = loadList(caller, [c] { return FinanceApi(*c).accounts(true); });
    const std::optional<QList<MoneyAccount>> accounts = co_await caller.step(accountsCall);
    if (!accounts)
        co_return false;
    QList<std::pair<QString, QString>> employees;
    // Without this right the list stays empty, and an empty list later leaves the whole employee
    // part out of the form.
    if (RightsTable::allowsAction(controller, u"employeeDebt/manage"_s)) {
        // A failed read of the employees gives none and the form opens without that choice, since
        // paying from an account needs no employee. The captured c must be used before the first
        // co_await: the closure is a temporary that is gone after this statement, while the
        // coroutine may still be waiting.
        auto staffCall = [c]() -> QCoro::Task<std::optional<QList<StaffEmployee>>> {
            try {
                auto call = StaffApi(*c).staffEmployees();
                co_return co_await std::move(call);
            } catch (const TabroFlowEnded&) {
                // An ended flow is passed on; the catch below would otherwise turn it into an
                // empty employee list and let the dialog continue.
                throw;
            } catch (...) {
                co_return std::nullopt;
            }
        }();
        const std::optional<QList<StaffEmployee>> staff = co_await caller.step(staffCall);
        for (const StaffEmployee& employee : staff.value_or(QList<StaffEmployee>()))
            employees.append({employee.id, employee.title()});
    }
    const QList<SupplierPayAccount> offered = keptAccounts(*accounts, [](const QString& type) {
        return type != u"ACQUIRING_CLEARING" && type != u"AGGREGATOR_CLEARING" && type != u"MONEY_IN_TRANSIT";
    });
    // The sum of what remains on the items, used both in the note and as the amount first filled
    // in. The user may change the amount; the note keeps this total.
    const QString total = Money::sum(remainingOf(items)).toApi();
    auto d = std::make_shared<PayDraft>();
    d->day = std::make_shared<QDate>(documentToday());
    // A separate copy of the starting day. submit compares the chosen day with it to tell whether
    // the user changed the date.
    const QDate opened = *d->day;
    d->amount = amountInputText(total);
    // Preselects the first BANK account in list order. If there is none, accountId stays empty and
    // the form is not valid until an account or an employee is chosen.
    for (const SupplierPayAccount& account : offered)
        if (account.type == u"BANK") {
            d->accountId = account.id;
            break;
        }
    // Made once and used both for the request and for the kept form. The two must carry the same
    // value to refer to the same operation.
    const QString operation = SupplierDebtsApi::paySubject(supplierId);
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"payPost"_s,
            .body = [d, errors, items, offered, employees, total](QWidget* dialog,
                                                                  const FormEdit& edit) -> QList<QWidget*> {
                const Strings& s = Strings::of(dialog);
                QList<QWidget*> parts{note13(s.suppliers().payNote(tenge(total)), u"payNote"_s)};
                for (const SupplierOpenItem& item : items)
                    parts << itemLine(item);
                // Created before the employee check row, although it is placed after it, because
                // that row's handler needs a pointer to hide and show it.
                QWidget* account = labeledPick(
                    {.labelOf = [](const Strings& s) { return s.suppliers().payAccount(); },
                     .selected = d->accountId,
                     .onChanged =
                         [d, edit](const QString& id) {
                             // An empty id means nothing is chosen. Storing it as none makes the
                             // valid check fail, where an empty string would pass as a chosen
                             // account.
                             edit([&] { d->accountId = id.isEmpty() ? std::nullopt : std::optional(id); });
                         },
                     .key = u"payAccount"_s,
                     .choices = accountChoices(offered)});
                if (!employees.isEmpty()) {
                    QWidget* employee =
                        labeledPick({.labelOf = [](const Strings& s) { return s.employeeDebts().employee(); },
                                     .onChanged =
                                         [d, edit](const QString& id) {
                                             edit([&] {
                                                 d->employeeId =
                                                     id.isEmpty() ? std::nullopt : std::optional(id);
                                             });
                                         },
                                     .key = u"payEmployee"_s,
                                     .choices = employees});
                    // Starts hidden to match byEmployee, which starts false; from then on the
                    // handler below shows exactly one of the two picks.
                    employee->setVisible(false);
                    QPointer<QWidget> shownEmployee(employee), shownAccount(account);
                    const EmployeeDebtTexts& e = s.employeeDebts();
                    auto* offset = new TabroCheckRow({.title = e.employeeOffset(),
                                                      .note = e.employeeOffsetNote(),
                                                      .key = u"payByEmployee"_s});
                    QPointer<TabroCheckRow> shownOffset(offset);
                    // Both choices stay as they are; the body carries the one in force.
                    TabroCheckRowParams params = offset->params();
                    // The handler is added after construction because it needs a pointer to the
                    // row itself. It holds weak pointers to the three widgets and checks each
                    // before use.
                    params.onChanged = [d, edit, shownEmployee, shownAccount, shownOffset](bool on) {
                        edit([&] { d->byEmployee = on; });
                        if (shownOffset) {
                            // The tick is part of the row's params, so the new value is written
                            // back into a copy of them, which keeps the title, the note and this
                            // handler.
                            TabroCheckRowParams again = shownOffset->params();
                            again.value = on;
                            shownOffset->setParams(again);
                        }
                        if (shownEmployee)
                            shownEmployee->setVisible(on);
                        if (shownAccount)
                            shownAccount->setVisible(!on);
                    };
                    offset->setParams(params);
                    parts << offset << employee;
                }
                parts << account
                      << supplierDayField(
                             dialog, u"payDate"_s, [](const Strings& s) { return s.suppliers().payDate(); },
                             d->day, edit)
                      << amountField(u"payAmount"_s, &d->amount, edit, errors);
                // No edit is passed here, unlike for the amount: the valid check does not look at
                // the comment, so a change in it cannot alter whether the form may be sent.
                QLineEdit* comment = moneyField(u"payComment"_s, {}, &d->comment, nullptr, 500);
                parts << captioned([](const Strings& s) { return s.suppliers().commentLabel(); }, comment);
                return parts;
            },
            .valid =
                [d] {
                    // Checks just the payer in force. With the employee box ticked, a chosen
                    // account does not help, and the other way round.
                    return (d->byEmployee ? bool(d->employeeId) : bool(d->accountId)) &&
                           amountReady(d->amount);
                },
            .errors = errors,
            .refresh = supplierReread(c, supplierId),
            .submit = [c, d, items, supplierId, operation, opened]() -> QCoro::Task<void> {
                // The payer not in force is sent blank even if the draft still holds it. The time
                // is sent only for a changed day: opened on 5 March and left so, occurredAt is
                // none; moved to 3 March, it is documentNoon of 3 March. The amount may be
                // dereferenced because valid has read the same text.
                const SupplierPayment payment{
                    .supplierId = supplierId,
                    .amount = *Money::tryInput(d->amount),
                    .employeeId = d->byEmployee ? d->employeeId : std::nullopt,
                    .accountId = d->byEmployee ? QString() : d->accountId.value_or(QString()),
                    .occurredAt = *d->day != opened ? std::optional(documentNoon(*d->day)) : std::nullopt,
                    .items = items,
                    .comment = d->comment};
                auto payCall = SupplierDebtsApi(*c).paySupplier(payment.toJson(), operation);
                co_await std::move(payCall);
            },
            .texts =
                [supplierName](const Strings& s) {
                    return FormDialogTexts{.title = s.suppliers().payTitle() + u": "_s + supplierName,
                                           .actionLabel = s.suppliers().payLabel()};
                },
            .kept = FormKept{.api = &c->api(), .subject = operation}});
    const bool paid = co_await caller.step(dialogCall);
    if (paid) {
        showInfo(caller, Strings::of(caller).suppliers().paid());
        // Tells the open pages about the payment and names this page as the source of the change.
        RecordChanges::of(controller).announce(
            {.kind = RecordKind::supply, .owner = supplierId, .source = caller.owner()});
    }
    co_return paid;
}

namespace {
// categoryId has no preselected value, so the user must choose a category before the form becomes
// valid.
struct CloseDraft {
    std::optional<QString> categoryId;
    std::shared_ptr<QDate> day;
    QString amount;
    QString reason;
};

// A list of the accepted kinds: a category of any other kind, including one added later, is not
// offered until it is named here. The set is built once, on the first call.
bool advanceKind(const QString& kind) {
    static const QSet<QString> kinds{u"COGS"_s,
                                     u"RENT"_s,
                                     u"UTILITIES"_s,
                                     u"MARKETING"_s,
                                     u"AGGREGATOR_COMMISSION"_s,
                                     u"PAYMENT_COMMISSION"_s,
                                     u"DELIVERY_COST"_s,
                                     u"OTHER_OPEX"_s,
                                     u"CAPEX"_s,
                                     u"FINANCING"_s};
    return kinds.contains(kind);
}
} // namespace

// advance is the amount as text, shown in the note and filled in as the starting sum. False covers
// failed categories as well as a dismissed form.
QCoro::Task<bool> closeAdvanceDialog(QWidget* context, BusinessController& controller, QString advance,
                                     QString supplierId, QString supplierName) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    auto categoriesCall = loadList(caller, [c] { return FinanceApi(*c).categories(); });
    const std::optional<QList<MoneyCategory>> categories = co_await caller.step(categoriesCall);
    if (!categories)
        co_return false;
    QList<std::pair<QString, QString>> offered;
    // Both conditions must hold: an inactive category is left out even when its kind is accepted.
    for (const MoneyCategory& category : *categories)
        if (category.active && advanceKind(category.kind))
            offered.append({category.id, category.name});
    auto d = std::make_shared<CloseDraft>();
    d->day = std::make_shared<QDate>(documentToday());
    d->amount = amountInputText(advance);
    const QString operation = SupplierDebtsApi::advanceCloseSubject(supplierId);
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"closePost"_s,
            .body = [d, errors, offered, advance](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                const Strings& s = Strings::of(dialog);
                QList<QWidget*> parts{
                    note13(s.suppliers().closeAdvanceNote(tenge(advance)), u"closeNote"_s),
                    labeledPick({.labelOf = [](const Strings& s) { return s.suppliers().categoryLabel(); },
                                 .onChanged =
                                     [d, edit](const QString& id) {
                                         edit([&] {
                                             d->categoryId = id.isEmpty() ? std::nullopt : std::optional(id);
                                         });
                                     },
                                 .key = u"closeCategory"_s,
                                 .choices = offered})};
                parts << amountField(u"closeAmount"_s, &d->amount, edit, errors)
                      << supplierDayField(
                             dialog, u"closeDate"_s,
                             [](const Strings& s) { return s.suppliers().closeDate(); }, d->day, edit);
                // edit is passed here because valid depends on this text: the reason needs at
                // least three characters after trimming, so " ab " with two is not enough.
                QLineEdit* reason = moneyField(u"closeReason"_s, {}, &d->reason, &edit, 500);
                parts << captioned([](const Strings& s) { return s.suppliers().closeReason(); }, reason)
                      << new FormFieldError(errors, u"reason"_s);
                return parts;
            },
            .valid =
                [d] { return d->categoryId && amountReady(d->amount) && d->reason.trimmed().size() >= 3; },
            .errors = errors,
            .refresh = supplierReread(c, supplierId),
            .submit = [c, d, supplierId, operation]() -> QCoro::Task<void> {
                // categoryId and the amount are dereferenced on the strength of the valid check.
                // The date is sent whether or not it was changed, unlike in the payment form.
                const AdvanceClosing closing{.supplierId = supplierId,
                                             .amount = *Money::tryInput(d->amount),
                                             .categoryId = *d->categoryId,
                                             .date = *d->day,
                                             .reason = d->reason};
                auto closeCall = SupplierDebtsApi(*c).closeAdvance(closing.toJson(), operation);
                co_await std::move(closeCall);
            },
            .texts =
                [supplierName](const Strings& s) {
                    return FormDialogTexts{.title = s.suppliers().closeAdvance() + u": "_s + supplierName,
                                           .actionLabel = s.suppliers().closeAdvance()};
                },
            .kept = FormKept{.api = &c->api(), .subject = operation}});
    const bool closed = co_await caller.step(dialogCall);
    if (closed)
        showInfo(caller, Strings::of(caller).suppliers().closed());
    co_return closed;
}

namespace {
// order is filled when this form's own submit receives the created order. After a successful form
// it can still be empty, and paymentOrderDialog then has nothing to print.
struct OrderDraft {
    std::optional<QString> accountId;
    QString amount;
    QString purpose;
    std::optional<PaymentOrder> order;
};

// The refusal's details rule, or none for anything that is no server refusal.
std::optional<QString> refusalRule(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& refusal) {
        // A refusal that carries no rule gives an empty string and not none. In paymentOrderDialog
        // it then matches neither details rule, and the failure is thrown on to the form.
        return refusal.rule().value_or(QString());
    } catch (...) {
    }
    return std::nullopt;
}

// Keeps the order of the fields, because the save closures read the values by index. Inserting or
// moving a field in a dialog's list means changing the indexes in its save closure too.
QStringList detailsValues(const QList<DetailsField>& fields) {
    QStringList out;
    for (const DetailsField& f : fields)
        out << f.value.trimmed();
    return out;
}
} // namespace

// The form behind both bank details dialogs: they supply the fields, a title and a save function
// that receives the trimmed values. True means save finished without an exception.
QCoro::Task<bool> _detailsForm(QWidget* context, std::shared_ptr<FormErrors> errors,
                               QList<DetailsField> fields,
                               std::function<QCoro::Task<void>(QStringList values)> save, QString title) {
    const TabroOwnerWatch<QWidget> caller(context);
    // Shared by the body, the valid check and submit. The inputs point at the entries' values, so
    // the list must not grow, shrink or be replaced while the form is open.
    auto values = std::make_shared<QList<DetailsField>>(std::move(fields));
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{.actionLabel = TabroStrings::of(context).save(),
                         .actionKey = u"detailsSave"_s,
                         .title = title,
                         .body = [values, errors](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                             QList<QWidget*> parts{
                                 note13(Strings::of(dialog).suppliers().detailsNote(), u"detailsNote"_s)};
                             // Iterates by reference, since the input keeps the address of
                             // f.value; a loop copy would be gone after its pass.
                             for (DetailsField& f : *values) {
                                 QLineEdit* field = moneyField(f.key, f.value, &f.value, &edit, 200);
                                 parts << captioned(f.label, field) << new FormFieldError(errors, f.field);
                             }
                             return parts;
                         },
                         .valid =
                             [values] {
                                 // Every field is required, and one holding just spaces counts as
                                 // blank, in line with the trimming done before saving.
                                 for (const DetailsField& f : *values)
                                     if (f.value.trimmed().isEmpty())
                                         return false;
                                 return true;
                             },
                         .errors = errors,
                         .submit = [values, save]() -> QCoro::Task<void> {
                             auto saveCall = save(detailsValues(*values));
                             co_await std::move(saveCall);
                         }});
    const bool saved = co_await caller.step(dialogCall);
    if (saved)
        showInfo(caller, Strings::of(caller).suppliers().detailsSaved());
    co_return saved;
}

QCoro::Task<bool> supplierDetailsDialog(QWidget* context, BusinessController& controller, QString supplierId,
                                        QString supplierName) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    // Reads the record right before the form opens, so the starting values and the version used
    // for saving come from the same answer.
    auto recordCall = guard(caller, [c, supplierId] { return SupplierDebtsApi(*c).supplier(supplierId); });
    const std::optional<SupplierRecord> record = co_await caller.step(recordCall);
    if (!record)
        co_return false;
    const SupplierTexts& t = Strings::of(caller).suppliers();
    // An entry gives the input's key, its caption, the starting value and the name its error line
    // listens under. Missing details start blank, except the last field, which starts as "17".
    QList<DetailsField> fields{
        {u"detailsTaxId"_s, t.detailsTaxId(), record->taxId.value_or(QString()), u"taxId"_s},
        {u"detailsIban"_s, t.detailsIban(), record->iban.value_or(QString()), u"iban"_s},
        {u"detailsBic"_s, t.detailsBic(), record->bankBic.value_or(QString()), u"bankBic"_s},
        {u"detailsBank"_s, t.detailsBank(), record->bankName.value_or(QString()), u"bankName"_s},
        {u"detailsCode"_s, t.detailsBeneficiaryCode(), record->beneficiaryCode.value_or(u"17"_s),
         u"beneficiaryCode"_s}};
    // The save closure keeps its own copy of the record, as it runs later and the whole record is
    // passed with the change.
    const SupplierRecord loaded = *record;
    auto formCall = _detailsForm(
        caller, std::make_shared<FormErrors>(), fields,
        [c, loaded](QStringList values) -> QCoro::Task<void> {
            // The record's version makes the change conditional.
            auto setCall = SupplierDebtsApi(*c).setSupplierBankDetails(
                loaded, {.taxId = values[0], .iban = values[1], .bankBic = values[2], .bankName = values[3],
                         .beneficiaryCode = values[4]});
            co_await std::move(setCall);
        },
        t.detailsSupplier(supplierName));
    const bool saved = co_await caller.step(formCall);
    co_return saved;
}

// Takes its starting values from the account passed in, without reading it again. The references
// below point into the account parameter, which the coroutine holds until it ends.
QCoro::Task<bool> accountDetailsDialog(QWidget* context, BusinessController& controller,
                                       SupplierPayAccount account) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    const AccountBankDetails& details = account.bankDetails;
    const SupplierTexts& t = Strings::of(caller).suppliers();
    QList<DetailsField> fields{
        {u"detailsHolder"_s, t.detailsHolder(), details.holderName.value_or(QString()), u"holderName"_s},
        {u"detailsTaxId"_s, t.detailsTaxId(), details.holderTaxId.value_or(QString()), u"holderTaxId"_s},
        {u"detailsIban"_s, t.detailsIban(), details.iban.value_or(QString()), u"iban"_s},
        {u"detailsBic"_s, t.detailsBic(), details.bankBic.value_or(QString()), u"bankBic"_s},
        {u"detailsBank"_s, t.detailsBank(), details.bankName.value_or(QString()), u"bankName"_s},
        {u"detailsCode"_s, t.detailsCode(), details.holderCode.value_or(u"17"_s), u"holderCode"_s}};
    const QString accountId = account.id;
    auto formCall = _detailsForm(
        caller, std::make_shared<FormErrors>(), fields,
        [c, accountId](QStringList values) -> QCoro::Task<void> {
            // The holder's name comes first here, so the IBAN is values[2], while in
            // supplierDetailsDialog it is values[1].
            auto setCall = SupplierDebtsApi(*c).setAccountBankDetails(
                accountId, {.holderName = values[0], .holderTaxId = values[1], .iban = values[2], .bankBic = values[3],
                            .bankName = values[4], .holderCode = values[5]});
            co_await std::move(setCall);
        },
        t.detailsAccount());
    const bool saved = co_await caller.step(formCall);
    co_return saved;
}

// Prepares an order for the given documents from a BANK account, asks for missing bank details on
// the way and prints the result. True means the order was created; failed accounts or a dismissed
// form give false.
QCoro::Task<bool> paymentOrderDialog(QWidget* context, BusinessController& controller,
                                     QList<SupplierOpenItem> documents, QString supplierId,
                                     QString supplierName) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    auto accountsCall = loadList(caller, [c] { return FinanceApi(*c).accounts(true); });
    const std::optional<QList<MoneyAccount>> accounts = co_await caller.step(accountsCall);
    if (!accounts)
        co_return false;
    const QList<SupplierPayAccount> offered =
        keptAccounts(*accounts, [](const QString& type) { return type == u"BANK"; });
    auto d = std::make_shared<OrderDraft>();
    // Starts with the whole remaining sum of the documents; the user may lower or raise it before
    // sending.
    d->amount = amountInputText(Money::sum(remainingOf(documents)).toApi());
    // Without a BANK account nothing is preselected, the pick has no choices and the form cannot
    // become valid.
    if (!offered.isEmpty())
        d->accountId = offered.first().id;
    const QString operation = SupplierDebtsApi::paymentOrderSubject(supplierId);
    // Taken once, before the form opens. Each attempt sends this date, even when the form stays
    // open past midnight.
    const QDate today = documentToday();
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"orderPost"_s,
            .body = [d, errors, documents, offered](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QList<QWidget*> parts;
                for (const SupplierOpenItem& document : documents)
                    parts << itemLine(document);
                parts << labeledPick({.labelOf = [](const Strings& s) { return s.suppliers().payAccount(); },
                                      .selected = d->accountId,
                                      .onChanged =
                                          [d, edit](const QString& id) {
                                              edit([&] {
                                                  d->accountId =
                                                      id.isEmpty() ? std::nullopt : std::optional(id);
                                              });
                                          },
                                      .key = u"orderAccount"_s,
                                      .choices = accountChoices(offered)})
                      << amountField(u"orderAmount"_s, &d->amount, edit, errors);
                // At most 420 characters in a box two lines high. The valid check does not read
                // the purpose, so an order may be sent with it blank.
                parts << captioned([](const Strings& s) { return s.suppliers().orderPurpose(); },
                                   textArea(u"orderPurpose"_s, &d->purpose, edit, 420, 2))
                      << new FormFieldError(errors, u"purpose"_s);
                return parts;
            },
            .valid = [d] { return d->accountId && amountReady(d->amount); },
            .errors = errors,
            .refresh = supplierReread(c, supplierId),
            .submit = [c, d, caller, documents, offered, supplierId, supplierName, operation,
                       today]() -> QCoro::Task<void> {
                // Missing bank details are asked for and the order tried again, at most twice.
                int detailsShown = 0;
                // Example: the first try is refused for the account's details, they are saved and
                // the count is 1; the second is refused for the supplier's details, they are saved
                // and the count is 2; the third try is the last, as another refusal is thrown on.
                // That makes at most three requests for one press.
                while (true) {
                    const NewPaymentOrder order{.accountId = *d->accountId,
                                                .supplierId = supplierId,
                                                .amount = *Money::tryInput(d->amount),
                                                .date = today,
                                                .purpose = d->purpose,
                                                .items = documents};
                    // C++ does not allow co_await inside a catch block, so the failure is stored
                    // here and the details dialogs are opened after the try.
                    std::exception_ptr failure;
                    try {
                        auto createCall = SupplierDebtsApi(*c).createPaymentOrder(order.toJson(), operation);
                        // A write once sent finishes whatever became of the page.
                        d->order = co_await caller.through(createCall);
                        // Success leaves the loop and the submit; d->order now holds the order to
                        // print.
                        co_return;
                    } catch (const TabroFlowEnded&) {
                        // An ended flow is no refusal, so it leaves at once and is not stored as a
                        // failure.
                        throw;
                    } catch (...) {
                        failure = std::current_exception();
                    }
                    const std::optional<QString> rule = refusalRule(failure);
                    // Gives up when the failure is no server refusal, when two details forms have
                    // been shown, or when the page that would hold the next one is gone. The form
                    // then receives the original failure.
                    if (!rule || detailsShown >= 2 || !caller.owner())
                        std::rethrow_exception(failure);
                    bool saved = false;
                    if (*rule == u"ACCOUNT_DETAILS_MISSING") {
                        // The chosen account is looked up by id among those loaded at the start,
                        // because its stored details fill the form.
                        SupplierPayAccount account;
                        for (const SupplierPayAccount& each : offered)
                            if (each.id == *d->accountId)
                                account = each;
                        ++detailsShown;
                        auto detailsCall = accountDetailsDialog(caller, *c, account);
                        saved = co_await caller.step(detailsCall);
                    } else if (*rule == u"SUPPLIER_DETAILS_MISSING") {
                        ++detailsShown;
                        auto detailsCall = supplierDetailsDialog(caller, *c, supplierId, supplierName);
                        saved = co_await caller.step(detailsCall);
                    }
                    // Reached unsaved when the details form was dismissed or the rule is neither
                    // of the two above. The refusal of the order itself is then reported; trying
                    // again with nothing changed would just repeat it.
                    if (!saved)
                        std::rethrow_exception(failure);
                }
            },
            .texts =
                [supplierName](const Strings& s) {
                    return FormDialogTexts{.title = s.suppliers().orderTitle() + u": "_s + supplierName,
                                           .actionLabel = s.suppliers().orderTitle()};
                },
            .kept = FormKept{.api = &c->api(), .subject = operation}});
    const bool created = co_await caller.step(dialogCall);
    if (!created)
        co_return false;
    // Sent again from the notice of an unanswered order, it is printed from its list.
    if (!d->order) {
        // There is no order to print on this path, so the supplier's pages are told to read again
        // and the result is still true.
        showInfo(caller, Strings::of(caller).suppliers().orderCreated());
        RecordChanges::of(controller).announce({.kind = RecordKind::supply, .owner = supplierId});
        co_return true;
    }
    showInfo(caller, Strings::of(caller).suppliers().orderCreated());
    // The order exists by now, so the result below is true whatever the user does with the printed
    // page.
    auto printCall = printPaymentOrder(caller, controller, *d->order);
    co_await caller.step(printCall);
    co_return true;
}

// Assembles the page by joining strings, so each value must pass through _e exactly once. head
// escapes its own text, wide expects text already escaped, and date and amount are escaped where
// they are made. The main table has six columns, and the cells of each row must add up to that.
QString paymentOrderHtml(const SupplierTexts& t, const PaymentOrder& order) {
    using supplier_print::_e;
    const auto head = [](const QString& text) -> QString {
        return u"<td class=\"h\">"_s + _e(text) + u"</td>"_s;
    };
    const auto party = [&](const QString& label, const PaymentOrderParty& p,
                           const QString& codeCaption) -> QString {
        // The label covers two rows. The first adds name with tax id, IBAN caption, IBAN, code
        // caption and code, six columns with the label; the second is one borderless cell across
        // the other five, with no height.
        return u"<tr><td class=\"h\" rowspan=\"2\">"_s + _e(label) + u"</td><td>"_s + _e(p.name) +
               u"<br>"_s + _e(t.detailsTaxId()) + u": "_s + _e(p.taxId) + u"</td>"_s +
               head(t.detailsIban()) + u"<td>"_s + _e(p.iban) + u"</td>"_s + head(codeCaption) + u"<td>"_s +
               _e(p.code) + u"</td></tr><tr><td class=\"k\" colspan=\"5\"></td></tr>"_s;
    };
    const auto bank = [&](const QString& label, const PaymentOrderParty& p) -> QString {
        // Label, a name across three columns, then the BIC caption and its value: 1 + 3 + 1 + 1 =
        // 6.
        return u"<tr>"_s + head(label) + u"<td colspan=\"3\">"_s + _e(p.bankName) + u"</td>"_s +
               head(t.detailsBic()) + u"<td>"_s + _e(p.bankBic) + u"</td></tr>"_s;
    };
    const auto wide = [&](const QString& label, const QString& escaped) -> QString {
        // The second argument goes in as it is, so a caller passing raw text must escape it first;
        // the label is escaped by head.
        return u"<tr>"_s + head(label) + u"<td colspan=\"5\">"_s + escaped + u"</td></tr>"_s;
    };
    const PaymentOrderParty& sender = order.sender;
    const PaymentOrderParty& beneficiary = order.beneficiary;
    const QString number = order.number;
    // A missing date leaves its places on the page blank, and a missing amount does the same
    // below. Both strings are ready for the page and must not be escaped again.
    const QString date = order.date ? _e(dmy(QVariant(*order.date))) : QString();
    const QString amount = order.amount ? _e(money(*order.amount)) : QString();
    // Holds no order values and no translated text, so one copy built on the first call serves
    // every order and language.
    static const QString style =
        print_style::page(u"A4", 14) + print_style::body(12) +
        QStringLiteral("h1{font-size:16px;margin:0 0 4px;text-align:center}p.c{text-align:center;margin:0 0 10px}"
        "table{border-collapse:collapse;width:100%;margin-top:8px}td{border:1px solid #777;padding:5px "
        "7px;vertical-align:top}td.h{background:#f2f2f2;width:16%}td.n{font-weight:bold}"
        "td.k{height:0;padding:0;border:none}table.s td{border:none;width:50%;padding-top:14px}");
    // The title is escaped before it is passed in. The body and html tags opened at the start are
    // closed by the last string appended to html.
    QString html = printPageStart(_e(t.orderTitle()) + _e(u" № "_s) + _e(number), style);
    html += u"<h1>"_s + _e(t.printTitle()) + _e(u" № "_s) + _e(number) + u"</h1>"_s;
    html += u"<p class=\"c\">"_s + date + u"</p><table>"_s;
    html += party(t.printSender(), sender, t.printSenderCode()) + bank(t.printSenderBank(), sender);
    html += party(t.printBeneficiary(), beneficiary, t.printBeneficiaryCode()) +
            bank(t.printBeneficiaryBank(), beneficiary);
    // The amount spans three columns between its caption and the purpose code's two cells, again
    // six in all.
    html += u"<tr>"_s + head(t.colAmount()) + u"<td class=\"n\" colspan=\"3\">"_s + amount + u"</td>"_s +
            head(t.orderCode()) + u"<td>"_s + _e(order.purposeCode) + u"</td></tr>"_s;
    // The date printed here is the same string as under the heading; this function has just one
    // date to show.
    html += wide(t.printAmountWords(), _e(order.amountInWords)) + wide(t.orderPurpose(), _e(order.purpose)) +
            wide(t.printDateValue(), date);
    // A second table without borders: signatures and stamp on the left, an empty cell under the
    // bank marks caption on the right.
    html += u"</table><table class=\"s\"><tr><td>"_s + _e(t.printSignatures()) + u"</td><td>"_s +
            _e(t.printBankMarks()) + u"</td></tr><tr><td>"_s + _e(t.headLabel()) + _e(u" ____________"_s) +
            u"<br><br>"_s + _e(t.printAccountant()) + _e(u" ____________"_s) + u"<br><br>"_s +
            _e(t.printStamp()) + u"</td><td></td></tr></table></body></html>"_s;
    return html;
}

// Not a coroutine itself: the page is built before the print task is returned, so the task does
// not depend on order or t. The title is passed as plain text, while the page carries its own
// escaped one.
QCoro::Task<void> printPaymentOrder(QWidget* context, BusinessController& controller, PaymentOrder order) {
    const SupplierTexts& t = Strings::of(context).suppliers();
    const QString title = t.orderTitle() + u" № "_s + order.number;
    return printHtmlPage(context, controller, title, paymentOrderHtml(t, order));
}
