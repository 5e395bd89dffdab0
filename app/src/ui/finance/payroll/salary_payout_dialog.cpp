// The salary payout of one money account: a payout type, one line per employee with the amount
// and an optional comment, sent as one operation under its exactly-once name.
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/employee_debts_texts.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/record_answers.h"
#include "state/finance/cash_operation_type_records.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_account_records.h"
#include "state/staff/staff_api.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_field.h"
#include "ui/finance/accounts/account_card.h"
#include "ui/finance/payroll/employee_debts_screen.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row's input. The employee is empty until picked, and the amount stays as typed, so
// half-written text is kept and is parsed only for the total and on sending.
struct PayoutLine {
    std::optional<QString> employeeId;
    QString amount;
};

// The state shared by the dialog's closures through a shared_ptr. Rows hold raw PayoutLine
// pointers, so each line lives in its own allocation: growing the vector moves the unique_ptrs but
// not the lines. The label and the layout belong to the dialog's widgets and may go before the
// draft, hence QPointer.
struct PayoutDraft {
    std::optional<QString> typeId;
    // Lines are added, never removed; each keeps its place.
    std::vector<std::unique_ptr<PayoutLine>> lines;
    QString comment;
    QPointer<QLabel> total;
    QPointer<QVBoxLayout> rows;

    // An amount that cannot be read yet is skipped, so the total keeps up with typing: "1000", an
    // empty line and "500" give 1500.
    Money sum() const {
        Money total;
        for (const auto& each : lines)
            if (const std::optional<Money> read = Money::tryInput(each->amount))
                total = total + *read;
        return total;
    }
    // Decides whether the form may be sent: a type, at least one line, and in each line an
    // employee and an accepted amount. One unfinished line holds back the whole payout.
    bool ready() const {
        if (!typeId || lines.empty())
            return false;
        // An employee may appear once per payout; a second line for the same id makes the form not
        // ready.
        QSet<QString> seen;
        for (const auto& each : lines) {
            if (!each->employeeId || !debtAmountReady(each->amount) || seen.contains(*each->employeeId))
                return false;
            seen.insert(*each->employeeId);
        }
        return true;
    }
};

// The outgoing types paid to an employee that name their category, as the picker's entries.
QList<std::pair<QString, QString>> payoutTypes(const QList<CashOperationType>& types) {
    // Keeps the order of the given list, which matters because the dialog preselects the first
    // entry.
    QList<std::pair<QString, QString>> kept;
    for (const CashOperationType& type : types)
        if (type.direction == u"OUT" && type.counterpartyKind == u"EMPLOYEE" && type.categoryId)
            kept.append({type.id, type.name});
    return kept;
}

// One line's employee (three fifths) and amount (two fifths).
QWidget* payoutRow(const std::shared_ptr<PayoutDraft>& d, PayoutLine* payout, int number,
                   const QList<std::pair<QString, QString>>& employees, const FormEdit& edit) {
    // The number is the line's index in the draft, counted from 0, and keeps the keys of the rows
    // apart: "spAmount-0", "spAmount-1".
    const QString n = QString::number(number);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // A change of employee goes through the plain edit, as it cannot alter the total.
    QWidget* employee = labeledPick(
        {.labelOf = [](const Strings& s) { return s.employeeDebts().employee(); },
         .onChanged = [payout, edit](const QString& id) { edit([&] { payout->employeeId = id; }); },
         .key = u"spEmployee-"_s + n,
         .choices = employees});
    // The row's handler holds the draft weakly, so a field does not prolong the draft's life; once
    // the draft or its label is gone, the total is simply not updated.
    std::weak_ptr<PayoutDraft> weak = d;
    // The change is applied first and the sum taken after it; the other way round the label would
    // lag one keystroke behind.
    const FormEdit withTotal = [weak, edit](const std::function<void()>& change) {
        edit(change);
        if (const auto draft = weak.lock(); draft && draft->total)
            draft->total->setText(appStrings().employeeDebts().totalOf(tenge(draft->sum().toApi())));
    };
    // Passes null where the comment field passes &edit: the connection below reports the typing
    // instead, through withTotal, so that the total is refreshed too.
    QLineEdit* amount = moneyField(u"spAmount-"_s + n, {}, &payout->amount, nullptr, 32);
    QObject::connect(amount, &QLineEdit::textEdited, amount,
                     [payout, withTotal](const QString& text) { withTotal([&] { payout->amount = text; }); });
    amount->setValidator(new AmountInputFormatter(amount));
    amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    layout->addWidget(employee, 3);
    layout->addWidget(captioned(appStrings().finance().amount(), amount), 2);
    return row;
}

} // namespace

// Reads the operation types, then the staff, then runs the form. Returns false when either reading
// gives nothing or the form ends without a payout. The account is taken by value because the
// coroutine suspends before it uses it.
QCoro::Task<bool> salaryPayoutDialog(QWidget* context, BusinessController& controller, MoneyAccount account,
                                     PageRefresh refresh) {
    // The page may be destroyed while an answer is awaited, so after the first wait the code goes
    // through this watch and not through the raw context pointer.
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    auto typesCall = guard(context, [c] { return FinanceApi(*c).cashOperationTypes(false); });
    const std::optional<QList<CashOperationType>> types = co_await caller.step(typesCall);
    if (!types)
        co_return false;
    auto staffCall = guard(caller, [c] { return StaffApi(*c).staffEmployees(); });
    const std::optional<QList<StaffEmployee>> employees = co_await caller.step(staffCall);
    if (!employees)
        co_return false;

    const EmployeeDebtTexts& t = Strings::of(caller).employeeDebts();
    const QList<std::pair<QString, QString>> offered = payoutTypes(*types);
    auto d = std::make_shared<PayoutDraft>();
    // With no suitable type the draft's type stays empty, and ready() then keeps the form from
    // being sent.
    if (!offered.isEmpty())
        d->typeId = offered.first().first;
    // The form starts with one line: the body below takes lines.front() without a check.
    d->lines.push_back(std::make_unique<PayoutLine>());
    const MoneyAccount& from = account;
    const QString accountId = from.id;
    const QString shown = from.title();
    auto errors = std::make_shared<FormErrors>();
    const QList<std::pair<QString, QString>> staff = employeeChoices(*employees);
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"spSave"_s,
            .body = [&t, d, offered, staff](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QWidget* type =
                    labeledPick({.labelOf = [](const Strings& s) { return s.employeeDebts().payoutType(); },
                                 .selected = d->typeId,
                                 .onChanged = [d, edit](const QString& id) { edit([&] { d->typeId = id; }); },
                                 .key = u"spType"_s,
                                 .choices = offered});
                auto* rows = new QWidget;
                auto* column = new QVBoxLayout(rows);
                column->setContentsMargins(0, 0, 0, 0);
                column->setSpacing(8);
                // Remembered so that the add button can append rows to the same column later.
                d->rows = column;
                column->addWidget(payoutRow(d, d->lines.front().get(), 0, staff, edit));
                auto* add = new TabroButton(
                    {.label = t.addLine(),
                     .action =
                         [weak = std::weak_ptr<PayoutDraft>(d), staff, edit] {
                             // Does nothing once the draft or the column of rows is gone.
                             const auto draft = weak.lock();
                             if (!draft || !draft->rows)
                                 return;
                             // The line must exist before its row, which points at it: the second
                             // line is pushed, then drawn with number 1. Pushing inside edit
                             // reports the change to the form, and the new blank line makes the
                             // draft not ready until it is filled in.
                             edit([&] { draft->lines.push_back(std::make_unique<PayoutLine>()); });
                             draft->rows->addWidget(payoutRow(draft, draft->lines.back().get(),
                                                              int(draft->lines.size()) - 1, staff, edit));
                         },
                     .glyph = TabroIcon::named(u"add"),
                     .kind = TabroButtonKind::row,
                     .key = u"spAdd"_s});
                QLabel* total =
                    moneyLine(t.totalOf(tenge(d->sum().toApi())), 14, 600, TabroTheme::of().neutrals.text);
                total->setObjectName(u"spTotal"_s);
                d->total = total;
                QLineEdit* comment = moneyField(u"spComment"_s, {}, &d->comment, &edit, 500);
                return {debtNote(t.salaryNote()), type, rows, add, total, captioned([](const Strings& s) { return s.employeeDebts().comment(); }, comment)};
            },
            .valid = [d] { return d->ready(); },
            .errors = errors,
            .refresh = std::move(refresh),
            .submit = [c, d, accountId]() -> QCoro::Task<void> {
                // The type and the employee ids are dereferenced unchecked because ready(), given
                // to the form as its valid test, requires them to be set.
                SalaryPayout payout{.typeId = *d->typeId};
                for (const auto& each : d->lines)
                    payout.lines.append(
                        {.employeeId = *each->employeeId, .amount = *Money::tryInput(each->amount)});
                // A comment of two characters or fewer is not sent.
                if (const QString comment = d->comment.trimmed(); comment.size() > 2)
                    payout.comment = comment;
                auto payoutCall = FinanceApi(*c).salaryPayout(accountId, std::move(payout));
                co_await std::move(payoutCall);
            },
            .texts =
                [shown](const Strings& s) {
                    // Built from the strings passed in, with the account's title added after a
                    // colon; that title was copied before the dialog opened.
                    const EmployeeDebtTexts& t = s.employeeDebts();
                    return FormDialogTexts{.title = t.salaryPayout() + u": "_s + shown,
                                           .actionLabel = t.salaryPayout()};
                },
            .kept = FormKept{.api = &c->api(), .subject = FinanceApi::salaryPayoutSubject(accountId)}});
    // Waits until the form is finished; the message appears only after a payout, with the strings
    // looked up afresh since the language may have changed while the form was open.
    const bool paid = co_await caller.step(dialogCall);
    if (paid)
        showInfo(caller, Strings::of(caller).employeeDebts().payoutDone());
    co_return paid;
}
