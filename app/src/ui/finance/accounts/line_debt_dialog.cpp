/*
 * Records a bank statement line as an employee's debt. It loads the staff, asks for the employee
 * and a reason in a form dialog, sends the debt with the line's amount and returns the id of the
 * resulting transaction. The form's callbacks share one LineDebtDraft, through which the submit
 * step also hands the id back. The result is none when the staff did not load or the dialog ended
 * without saving.
 */
#include "ui/finance/accounts/line_debt_dialog.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/employee_debts_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_field.h"
#include "ui/finance/payroll/employee_debts_screen.h"

#include <QPointer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
struct LineDebtDraft {
    // None until an employee is picked, which keeps the form from being sent.
    std::optional<QString> employeeId;
    QString reason;
    // Set by submit once the debt is recorded.
    std::optional<QString> transactionId;
};
} // namespace

QCoro::Task<std::optional<QString>> lineDebtDialog(QWidget* context, BusinessController& controller,
                                                   QString accountId, StatementLine line) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    auto staffCall = guard(context, [c] { return StaffApi(*c).staffEmployees(); });
    const std::optional<QList<StaffEmployee>> employees = co_await caller.step(staffCall);
    if (!employees)
        co_return std::nullopt;
    const EmployeeDebtTexts& t = Strings::of(caller).employeeDebts();
    // Shown and sent as the statement has it, without its sign.
    QString amount = line.amount.value_or(QString());
    // Only a leading minus is cut: "-15000.00" becomes "15000.00". The amount stays text, so the
    // title and the request start from the same digits.
    if (amount.startsWith(u'-'))
        amount.remove(0, 1);
    // An empty id is turned into none, so the debt is then sent without a link to a statement
    // line.
    const std::optional<QString> lineId = line.id.isEmpty() ? std::nullopt : std::optional(line.id);
    auto d = std::make_shared<LineDebtDraft>();
    const QString purpose = line.purpose.value_or(QString()).trimmed();
    auto errors = std::make_shared<FormErrors>();
    const QList<std::pair<QString, QString>> staff = employeeChoices(*employees);
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"lineDebtSave"_s,
            .body = [&t, d, errors, staff, purpose](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                // The reason field gets a bare pointer into the draft, which stays valid because
                // the callbacks and this coroutine share ownership of it.
                return {debtNote(t.recordNote()),
                        labeledPick(
                            {.labelOf = [](const Strings& s) { return s.employeeDebts().employee(); },
                             .onChanged = [d, edit](const QString& id) { edit([&] { d->employeeId = id; }); },
                             .key = u"lineDebtEmployee"_s,
                             .choices = staff}),
                        debtReasonField(&d->reason, t.reason(), errors, edit, u"lineDebtReason"_s, purpose)};
            },
            .valid = [d] { return d->employeeId && debtReasonReady(d->reason); },
            .errors = errors,
            .submit = [c, d, accountId, amount, lineId]() -> QCoro::Task<void> {
                // The employee is read without a check because the form is valid only once one is
                // picked.
                auto recordCall = FinanceApi(*c).recordEmployeeDebt({.employeeId = *d->employeeId,
                                                                     .accountId = accountId,
                                                                     .amount = Money::parse(amount),
                                                                     .reason = d->reason.trimmed(),
                                                                     .bankStatementLineId = lineId});
                const RecordedEmployeeDebt answer = co_await std::move(recordCall);
                // The dialog tells only whether it was saved, so the id travels through the draft.
                d->transactionId = answer.transactionId;
            },
            .texts =
                [amount](const Strings& s) {
                    const EmployeeDebtTexts& t = s.employeeDebts();
                    return FormDialogTexts{.title = t.toEmployeeDebt() + u": "_s + tenge(amount),
                                           .actionLabel = t.record()};
                }});
    const bool saved = co_await caller.step(dialogCall);
    if (!saved)
        co_return std::nullopt;
    co_return d->transactionId;
}
