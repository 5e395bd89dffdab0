/*
 * Reads the money categories, then asks for a decision on one shift's shortage and sends it to the
 * server. A shared draft ties the dialog's parts together: the fields write into it, the validity
 * check reads it, and the submit step builds the request from it. The categories have to arrive
 * before the form opens, because the pick field gets its choices when the body is built. A failed
 * load therefore ends the flow with false and no dialog.
 */
#include "ui/finance/till/shortage_decision_dialog.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/employee_debts_texts.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/finance/finance_api.h"
#include "state/finance/money_transaction_records.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/pick_field.h"
#include "ui/finance/payroll/employee_debts_screen.h"
#include "widgets/screen_parts.h"

#include <QPointer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
// Shared by the body, valid and submit callbacks, which run at different times while the dialog is
// open. It starts as DEBT, so a user who touches no segment sends a debt.
struct ShortageDraft {
    QString decision = u"DEBT"_s;
    std::optional<QString> categoryId;
    QString reason;
    // A guarded pointer: it turns null if the field is destroyed while the draft still lives in
    // another callback.
    QPointer<QWidget> category;
};
} // namespace

QCoro::Task<bool> shortageDecisionDialog(QWidget* context, BusinessController& controller, QString sessionId,
                                         QString amount) {
    const TabroOwnerWatch<QWidget> caller(context);
    BusinessController* c = &controller;
    auto categoriesCall = guard(context, [c] { return FinanceApi(*c).categories(); });
    const std::optional<QList<MoneyCategory>> categories = co_await caller.step(categoriesCall);
    if (!categories)
        co_return false;
    const EmployeeDebtTexts& t = Strings::of(caller).employeeDebts();
    QList<std::pair<QString, QString>> expense;
    // debtCategories() narrows the answer to the categories offered here; the pick field shows the
    // name and hands back the id.
    for (const MoneyCategory& category : debtCategories(*categories))
        expense.append({category.id, category.name});
    auto d = std::make_shared<ShortageDraft>();
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        caller,
        FormDialogParams{
            .actionKey = u"shSave"_s,
            .body = [&t, d, errors, expense](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                auto* decision = new TabroSegmented(
                    {.segments =
                         {{.value = u"DEDUCT"_s, .label = t.shortageDeduct(), .key = u"shDecision-DEDUCT"_s},
                          {.value = u"DEBT"_s, .label = t.shortageDebt(), .key = u"shDecision-DEBT"_s},
                          {.value = u"WRITE_OFF"_s,
                           .label = t.shortageWriteOff(),
                           .key = u"shDecision-WRITE_OFF"_s}},
                     .selected = d->decision,
                     .onChanged =
                         [d, edit](const QVariant& v) {
                             edit([&] { d->decision = v.toString(); });
                             // The category matters for a write-off alone, so the field follows
                             // the segment. Hiding it does not clear categoryId: switching back to
                             // WRITE_OFF finds the earlier choice still in the draft.
                             if (d->category)
                                 d->category->setVisible(d->decision == u"WRITE_OFF");
                         },
                     .wrap = true});
                decision->setObjectName(u"shDecision"_s);
                QWidget* category = labeledPick(
                    {.labelOf = [](const Strings& s) { return s.employeeDebts().category(); },
                     .onChanged = [d, edit](const QString& id) { edit([&] { d->categoryId = id; }); },
                     .key = u"shCategory"_s,
                     .choices = expense});
                d->category = category;
                // Matches the initial DEBT decision; onChanged sets the visibility from then on.
                category->setVisible(false);
                return {decision, category,
                        debtReasonField(&d->reason, t.reason(), errors, edit, u"shReason"_s)};
            },
            .valid =
                [d] { return debtReasonReady(d->reason) && (d->decision != u"WRITE_OFF" || d->categoryId); },
            .errors = errors,
            .submit = [c, d, sessionId]() -> QCoro::Task<void> {
                ShortageDecision decision{.decision = d->decision, .reason = d->reason.trimmed()};
                // The draft may still hold a category picked before the user moved from WRITE_OFF
                // to DEBT or DEDUCT. It is copied for a write-off alone, so a hidden choice is not
                // sent.
                if (d->decision == u"WRITE_OFF")
                    decision.categoryId = d->categoryId;
                auto decisionCall = FinanceApi(*c).shortageDecision(sessionId, std::move(decision));
                co_await std::move(decisionCall);
            },
            .texts =
                [amount](const Strings& s) {
                    const EmployeeDebtTexts& t = s.employeeDebts();
                    return FormDialogTexts{.title = t.shortage() + u": "_s + tenge(amount),
                                           .actionLabel = t.resolve()};
                }});
    const bool recorded = co_await caller.step(dialogCall);
    if (recorded)
        showInfo(caller, Strings::of(caller).employeeDebts().posted());
    // True needs both a recorded decision and a caller that still exists, so the page does not act
    // on the result after it has gone.
    co_return recorded&& caller;
}
