/*
 * Shows the form for a new guest task and sends it to the server. show() keeps the entries in one
 * shared NewTaskDialogState: the fields write to it, and the form's check and the submit read from
 * it. The assignees arrive by a request of their own while the form is open, and the due day comes
 * from a picker opened over it. Both waits can outlast the widgets they update, so each watches
 * its widget and checks it before touching it.
 */
#include "ui/crm/crm_task_dialog.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/retext.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/customer_360_screen.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeZone>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A year on from now, as the picker offers it.
constexpr qint64 kLastDaySeconds = 31'536'000;

// Held by shared pointer in the dialog's callbacks and in both coroutines, so it lives until the
// last of them is done. The reason has a default, but the assignee has none and must be picked
// before the form is valid.
struct NewTaskDialogState {
    QString reason = u"CALL"_s;
    QString description;
    std::optional<QString> assignee;
    QList<CrmAssignee> assignees;
    QDateTime due;
};

// dmy() expects a time as the server writes it, so the moment goes through utcText() first and the
// day shown is the one on the branch's clock.
QString dueText(const NewTaskDialogState& state, const CrmTexts& t) {
    return t.dueDate(CrmLabels::dmy(NewTaskDialog::utcText(state.due), &t));
}

// Read from the catalogue again on each language change.
QLabel* caption(std::function<QString(const Strings&)> text) {
    QLabel* l = tabroMakeLabel(nullptr, text(Strings::of()));
    tabroStyleLabel(l, 13, 500, TabroTheme::of().neutrals.muted);
    retextOnLanguage(l, [l, text = std::move(text)] { l->setText(text(Strings::of(l))); });
    return l;
}

// The drop-down shows what the state says: each pick goes into the state and the drop-down is
// set again from it.
TabroSelectParams assigneeParams(TabroSelect* select, const std::shared_ptr<NewTaskDialogState>& state,
                                 const FormEdit& edit, const CrmTexts& t) {
    // Called again from its own onChanged, so the value, the options and the handler are all made
    // anew from the state after a pick. The handler holds `t` by reference, so the texts must live
    // as long as the drop-down.
    std::vector<std::pair<QVariant, QString>> options;
    for (const CrmAssignee& a : state->assignees)
        options.emplace_back(a.userId, a.name);
    return {.value = state->assignee ? std::optional<QVariant>(*state->assignee) : std::nullopt,
            .options = std::move(options),
            .onChanged =
                [select, state, edit, &t](const QVariant& v) {
                    edit([&] { state->assignee = v.toString(); });
                    select->setParams(assigneeParams(select, state, edit, t));
                },
            .label = t.assigneeLabel()};
}

TabroSelectParams reasonParams(TabroSelect* select, const std::shared_ptr<NewTaskDialogState>& state,
                               const FormEdit& edit, const CrmTexts& t) {
    // Works like assigneeParams(), but with a fixed list and a reason that is set from the start.
    // Each option carries the code and shows its label, so the language has no effect on what is
    // sent.
    std::vector<std::pair<QVariant, QString>> reasons;
    for (const char16_t* code : NewTaskDialog::kReasons)
        reasons.emplace_back(QString::fromUtf16(code), t.taskReason(QString::fromUtf16(code)));
    return {.value = state->reason,
            .options = std::move(reasons),
            .onChanged =
                [select, state, edit, &t](const QVariant& v) {
                    edit([&] { state->reason = v.toString(); });
                    select->setParams(reasonParams(select, state, edit, t));
                },
            .label = t.reasonLabel()};
}

} // namespace

// The Z is added by hand because the format writes no zone; the conversion to UTC before it makes
// it true. For example 18:00 on 10 March 2026 at UTC+5 gives 2026-03-10T13:00:00.000Z.
QString NewTaskDialog::utcText(const QDateTime& moment) {
    return moment.toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u'Z';
}

// customerId is taken by value because the coroutine is suspended while the dialog is open, when a
// caller's string could be gone. The controller is held by pointer and must outlive the dialog.
QCoro::Task<bool> NewTaskDialog::show(QWidget* context, BusinessController& controller, QString customerId) {
    const TabroOwnerWatch<QWidget> watched(context);
    const CrmTexts& t = Strings::of(context).crm();
    BusinessController* c = &controller;
    const auto state = std::make_shared<NewTaskDialogState>();
    // The default keeps the present time of day: opened on 10 March at 09:30, the task is due on
    // 11 March at 09:30. Picking a day replaces that time as well.
    state->due = crmNow()().addSecs(24 * 3600);
    auto dialogCall = formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveTask"_s,
            .body = [state, c, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                auto* reason = new TabroSelect({});
                reason->setParams(reasonParams(reason, state, edit, t));
                reason->setObjectName(u"taskReason"_s);
                auto* description = new QLineEdit;
                description->setObjectName(u"taskDescription"_s);
                description->setAccessibleName(t.taskWhat());
                // The text is stored as typed, spaces included; the check and the submit trim it
                // themselves.
                QObject::connect(
                    description, &QLineEdit::textChanged, description,
                    [state, edit](const QString& text) { edit([&] { state->description = text; }); });
                auto* assignee = new TabroSelect({});
                assignee->setParams(assigneeParams(assignee, state, edit, t));
                assignee->setObjectName(u"taskAssignee"_s);
                auto* due = new QPushButton(dueText(*state, t));
                due->setObjectName(u"taskDue"_s);
                due->setProperty("kind", u"secondary"_s);
                due->setCursor(Qt::PointingHandCursor);
                due->setIcon(TabroIcon::named(u"calendar_today").toIcon());
                // The reversed direction puts the calendar icon after the text.
                due->setLayoutDirection(Qt::RightToLeft);
                QObject::connect(due, &QPushButton::clicked, due, [state, due, dialog, &t] {
                    // The coroutine gets what it needs as parameters, not captures: the lambda is
                    // a temporary that is gone after the first wait, while parameters are kept in
                    // the coroutine's frame.
                    spawn(
                        [](std::shared_ptr<NewTaskDialogState> state, QPointer<QPushButton> due,
                           QPointer<QWidget> dialog, const CrmTexts* t) -> QCoro::Task<void> {
                            const TabroOwnerWatch<QPushButton> page(due);
                            // Read once, so the first day, the last day and the time zone used
                            // below belong to the same moment.
                            const QDateTime now = crmNow()();
                            // The range runs from today to 31,536,000 / 86,400 = 365 days ahead:
                            // on 10 March 2026 the last day offered is 10 March 2027.
                            auto pickCall = showTabroDatePicker(
                                dialog, TabroDateParams{.title = t->dueDate(QString()).trimmed(),
                                                        .first = now.date(),
                                                        .last = now.addSecs(kLastDaySeconds).date(),
                                                        .initial = state->due.date()});
                            const std::optional<QDate> day = co_await page.step(pickCall);
                            // Without a picked day, or when the button is gone, the due moment
                            // stays as it was.
                            if (!day || !due)
                                co_return;
                            // The picked day at 18:00 where the user is: today too, even after 18:00.
                            state->due = QDateTime(*day, QTime(18, 0), now.timeZone());
                            // The button's text is set directly and `edit` is not involved, since
                            // the form's check does not look at the due moment.
                            due->setText(dueText(*state, *t));
                        }(state, due, dialog, &t),
                        u"task due day"_s);
                });
                // The assignees come while the dialog is open; until then nobody can be chosen.
                spawn(
                    [](std::shared_ptr<NewTaskDialogState> state, BusinessController* c,
                       QPointer<TabroSelect> select, QWidget* dialog, FormEdit edit) -> QCoro::Task<void> {
                        const TabroOwnerWatch<TabroSelect> page(select);
                        auto assigneesCall = guard(dialog, [c] { return GuestCareApi(*c).crmAssignees(); });
                        const std::optional<QList<CrmAssignee>> list = co_await page.step(assigneesCall);
                        // Without a list the drop-down stays empty, nobody can be picked and the
                        // form stays invalid.
                        if (!list || !select)
                            co_return;
                        state->assignees = *list;
                        // The texts are looked up after the wait, not captured before it, because
                        // the language may have changed in between.
                        select->setParams(assigneeParams(select, state, edit, Strings::of(select).crm()));
                        edit({});
                    }(state, c, assignee, dialog, edit),
                    u"crm assignees"_s);
                // Each caption stands right before its field; the due button has none because its
                // own text already says what it is.
                return {caption([](const Strings& s) { return s.crm().reasonLabel(); }),
                        reason,
                        caption([](const Strings& s) { return s.crm().taskWhat(); }),
                        description,
                        caption([](const Strings& s) { return s.crm().assigneeLabel(); }),
                        assignee,
                        due};
            },
            .valid =
                [state] { return state->assignee.has_value() && state->description.trimmed().size() >= 3; },
            .submit = [state, c, customerId]() -> QCoro::Task<void> {
                // The description is trimmed just as in the check above, so the three characters
                // required there are characters that are sent: "ab" with spaces around it counts
                // as two and does not pass.
                return GuestCareApi(*c).createCrmTask(NewCrmTask{.customerId = customerId,
                                                                 .reason = state->reason,
                                                                 .description = state->description.trimmed(),
                                                                 .assigneeUserId = state->assignee.value_or(QString()),
                                                                 .dueAt = state->due});
            },
            .texts =
                [](const Strings& s) {
                    const CrmTexts& t = s.crm();
                    return FormDialogTexts{.title = t.newTaskTitle(),
                                           .actionLabel = t.setTask(),
                                           .cancelLabel = TabroStrings::of().back()};
                }});
    co_return co_await watched.step(dialogCall);
}
