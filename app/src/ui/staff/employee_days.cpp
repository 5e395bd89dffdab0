/*
 * Runs three dialogs about one employee as coroutines: a personal pay rate, a plan for a day and a
 * mark on a day. Each first checks that the user may do it, loads what it needs, fills a form with
 * starting values and opens a form dialog whose callbacks build the fields, judge the input and
 * send it. The form sits behind a shared pointer, since those callbacks and the coroutine all read
 * or write it. The result is true only when the dialog reports a save, and a short message is
 * shown then.
 */
#include "ui/staff/employee_days.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/value_texts.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pay_rules_tab.h"
#include "ui/staff/pick_fields.h"
#include "ui/stock/form_choices.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// payRulesNow() returns a clock, which is called at once, hence the two pairs of brackets. Taking
// the day from that clock and not from the system directly keeps it in step with the pay rules.
QString today() {
    return ymd(payRulesNow()().date());
}

// Spaces around the text do not count: " ok " has two characters and is refused, "ill" has three
// and passes. The dialogs send the reason trimmed in the same way, so what was measured is what is
// sent.
bool reasonGiven(const QString& reason) {
    return reason.trimmed().size() >= 3;
}

// Builds the caption, the field and an optional hint in one box. The field starts with what the
// shared string holds and writes each change back to it, so valid and submit see the typed text
// without knowing the widget.
QWidget* reasonField(const StaffTexts& t, const QString& key, const FormEdit& edit, std::shared_ptr<QString> reason,
                     const std::optional<QString>& help = std::nullopt) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(payCaption(t.reason()));
    column->addWidget(payField(key, *reason, edit, [reason](const QString& v) { *reason = v; }));
    if (help)
        column->addWidget(payNote(*help, {}, 12));
    return box;
}

// The amount is kept as typed and is turned into a rate only by rateAmount. The branch matters for
// the FIXED kind alone, though it may be filled for the others as well.
struct PersonalForm {
    QString kind;
    QString amount;
    std::optional<QString> branch;
    QString from;
    QString comment;
};

// The starting times differ from each other, so an untouched form passes the check of the times
// and lacks only a reason.
struct DayPlanForm {
    QString date;
    QString start = u"10:00"_s;
    QString end = u"22:00"_s;
    bool dayOff = false;
    QString reason;
};

// The type is the id of a day type, not its name.
struct DayMarkForm {
    QString type;
    QString date;
    QString reason;
};

// The day types and the settings, one after the other.
struct DayMarkData {
    QList<DayType> types;
    PayrollSettings settings;
};

// The settings are asked for only after the types have come. An exception from the first call ends
// the task there, so the caller gets both parts or neither.
QCoro::Task<DayMarkData> dayMarkData(BusinessController& c) {
    DayMarkData out;
    auto typesCall = PayRulesApi(c).dayTypes();
    out.types = co_await std::move(typesCall);
    auto settingsCall = PayRulesApi(c).settings();
    out.settings = co_await std::move(settingsCall);
    co_return out;
}

} // namespace

// The Kazakh name is used only when the language is Kazakh and the name is filled in; every other
// case gets the main name, so a type without a translation still has a label.
QString dayTypeName(const DayType& dayType, const Strings& strings) {
    if (strings.langCode() == u"kk" && !dayType.nameKk.isEmpty())
        return dayType.nameKk;
    return dayType.name;
}

// ---- Personal rate -----------------------------------------------------------------------------

QCoro::Task<bool> personalRateDialog(QWidget* context, BusinessController& controller,
                                     StaffEmployee employee) {
    // False covers every way of not saving: the action is not offered, the rates did not load, or
    // the dialog closed without a save. A caller that reloads on true can rely on something having
    // changed.
    if (!offersAction(controller, u"employee/personalRate"_s))
        co_return false;
    // Set up before the first wait, because the widget may be closed while an answer is on its
    // way. The waits below go through it.
    const TabroOwnerWatch<QWidget> page(context);
    // The callbacks copy this pointer, so the controller has to outlive the dialog. The employee
    // comes by value and is kept in the coroutine for the same span.
    BusinessController* c = &controller;
    const QString employeeId = employee.id;
    auto rulesCall = guard(context, [c, employeeId] { return PayRulesApi(*c).rates(employeeId); });
    const std::optional<QList<CompensationRule>> rules = co_await page.step(rulesCall);
    // No value means the rates were not loaded. An empty list is a good answer and goes on: it is
    // a person without a personal rate.
    if (!rules)
        co_return false;
    const QString now = today();
    std::optional<CompensationRule> current;
    // The first rule in force today wins, so the order of the list decides should several apply.
    for (const CompensationRule& rule : *rules)
        if (rule.inForce(now)) {
            current = rule;
            break;
        }
    QList<QPair<QString, QString>> branches;
    for (const EmployeeBranch& branch : employee.restaurants)
        branches.append({branch.restaurantId, branch.name});

    auto form = std::make_shared<PersonalForm>();
    const QString kind = current ? current->baseKind : QString();
    // No rule, an empty kind and NONE all start as PER_SHIFT, because the choice in the dialog
    // offers only PER_SHIFT, PER_HOUR and FIXED and has to stand on one of them.
    form->kind = kind.isEmpty() || kind == u"NONE" ? u"PER_SHIFT"_s : kind;
    form->amount = current ? PayRulesTab::_plain(current->baseRate) : QString();
    // The branch of the present rule comes first, then the employee's first branch. It is filled
    // for every kind, so a switch to salary finds a branch already chosen; with neither source it
    // stays absent.
    if (current && current->restaurantId)
        form->branch = *current->restaurantId;
    else if (!branches.isEmpty())
        form->branch = branches.first().first;
    form->from = PayRulesTab::_tomorrow();

    const Strings& strings = Strings::of(context);
    const StaffTexts* texts = &strings.staff();
    const StaffTexts& t = *texts;
    // Made once for the dialog: the present amount with its kind and start day, or the text for
    // pay by position when no personal rule is in force.
    const QString note =
        current ? t.personalNow(t.rateWith(moneyWhole(current->baseRate, &strings.finance()), current->baseKind),
                                dayText(current->effectiveFrom.value_or(QString())))
                : t.personalByPosition();
    auto errors = std::make_shared<FormErrors>();
    auto dialogCall = formDialog(
        context,
        FormDialogParams{
            .actionKey = u"savePersonalRate"_s,
            .body = [texts, form, note, branches](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                out << payNote(note, u"personalNote"_s, 14);
                auto* caption = payCaption(QString());
                auto* help = payNote([](const Strings& s) { return s.staff().salaryHelp(); }, u"salaryHelp"_s, 12);
                auto* branchBox = new QWidget;
                // Brings the parts that depend on the kind into line with the form. It captures
                // the widgets' pointers by value because the kind's handler calls it after the
                // body has returned.
                auto refresh = [form, caption, help, branchBox, texts] {
                    const bool salary = form->kind == u"FIXED";
                    caption->setText(texts->rateLabel(form->kind));
                    help->setVisible(salary);
                    branchBox->setVisible(salary);
                };
                // The handler stores the kind before it calls refresh, which reads the kind from
                // the form; in the other order the caption would show the previous choice.
                auto* kind = kindChoice(u"personalKind"_s,
                                        {{u"PER_SHIFT"_s, t.perShift()}, {u"PER_HOUR"_s, t.perHour()}, {u"FIXED"_s, t.salary()}},
                                        form->kind, edit, [form, refresh](const QString& v) {
                                            form->kind = v;
                                            refresh();
                                        });
                out << kind << caption
                    << payField(u"personalRate"_s, form->amount, edit, [form](const QString& v) { form->amount = v; }, true)
                    << help;
                auto* branch = new QVBoxLayout(branchBox);
                branch->setContentsMargins(0, 0, 0, 0);
                branch->setSpacing(4);
                // Without branches a note takes the place of the list, and a salary cannot be
                // saved unless the present rule already brought a branch with it.
                if (branches.isEmpty()) {
                    branch->addWidget(payNote([](const Strings& s) { return s.staff().noBranchForSalary(); }, u"noBranchForSalary"_s, 14));
                } else {
                    std::vector<std::pair<QVariant, QString>> options;
                    for (const auto& [id, name] : branches)
                        options.push_back({id, name});
                    branch->addWidget(payCaption([](const Strings& s) { return s.staff().expenseBranch(); }));
                    branch->addWidget(followingSelect({.value = form->branch ? QVariant(*form->branch) : QVariant(),
                                                       .options = options,
                                                       .onChanged =
                                                           [form, edit](const QVariant& v) {
                                                               // An empty choice is ignored, so the branch chosen
                                                               // before stays in the form.
                                                               if (!v.toString().isEmpty())
                                                                   edit([&] { form->branch = v.toString(); });
                                                           },
                                                       .label = t.expenseBranch()},
                                                      u"personalBranch"_s));
                }
                out << branchBox;
                out << new DatePickField({.label = t.validFrom(),
                                          .value = form->from,
                                          .onChanged = [form, edit](const QString& day) { edit([&] { form->from = day; }); },
                                          .key = u"personalFrom"_s});
                out << payCaption([](const Strings& s) { return s.staff().comment(); })
                    << payField(u"personalComment"_s, form->comment, edit, [form](const QString& v) { form->comment = v; });
                // Gives the caption its first text and the salary parts their first visibility. It
                // has to come after the widgets are made and before they are handed over.
                refresh();
                return out;
            },
            .valid = [form] { return rateAmount(form->amount) && (form->kind != u"FIXED" || form->branch); },
            .errors = errors,
            .submit = [c, employeeId, form]() -> QCoro::Task<void> {
                // The empty fallback for the rate is never a valid entry: valid refuses an amount
                // that rateAmount cannot read, and a FIXED kind without a branch.
                CompensationRuleDraft rule{.employeeId = employeeId,
                                           .baseKind = form->kind,
                                           .baseRate = rateAmount(form->amount).value_or(QString()),
                                           .effectiveFrom = form->from};
                // The form may hold a branch for any kind, but it is sent only with a salary. A
                // person paid PER_SHIFT whose form was filled with their first branch is saved
                // without one.
                if (form->kind == u"FIXED")
                    rule.restaurantId = form->branch.value_or(QString());
                // A comment of spaces only is left out of the draft instead of being sent as an
                // empty text.
                if (!blank(form->comment))
                    rule.comment = form->comment.trimmed();
                auto createCall = PayRulesApi(*c).createCompensationRule(rule);
                co_await std::move(createCall);
            },
            .texts =
                [employee](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = t.personalRateTitle(employee.fullName),
                                           .actionLabel = t.saveFromDate()};
                }});
    const bool saved = co_await page.step(dialogCall);
    // The form outlives the dialog, so the message names the day that was finally chosen. The
    // texts are fetched again from the page, as the language may have changed while the dialog was
    // open.
    if (saved)
        showInfo(page, Strings::of(page).staff().personalSaved(dayText(form->from)));
    co_return saved;
}

// ---- Day plan ----------------------------------------------------------------------------------

QCoro::Task<bool> dayPlanDialog(QWidget* context, BusinessController& controller, StaffEmployee employee) {
    // The same permission guards the plan and the mark of a day. Nothing is loaded here, so the
    // dialog opens with no wait before it.
    if (!PayRulesApi(controller).canMarkDays())
        co_return false;
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    const QString employeeId = employee.id;
    auto form = std::make_shared<DayPlanForm>();
    // A plan starts from tomorrow, while a mark starts from today; the day can be changed in both.
    form->date = PayRulesTab::_tomorrow();
    // Kept as a string of its own because reasonField shares a string and not a form.
    auto reason = std::make_shared<QString>();
    const StaffTexts* texts = &Strings::of(context).staff();
    auto dialogCall = formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveDayPlan"_s,
            .body = [texts, form, reason](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                auto* times = new FieldPair(
                    {new TimePickField({.label = t.start(),
                                        .value = form->start,
                                        .onChanged = [form, edit](const QString& v) { edit([&] { form->start = v; }); },
                                        .key = u"dayPlanStart"_s}),
                     new TimePickField({.label = t.end(),
                                        .value = form->end,
                                        .onChanged = [form, edit](const QString& v) { edit([&] { form->end = v; }); },
                                        .key = u"dayPlanEnd"_s})});
                times->setObjectName(u"dayPlanTimes"_s);
                // Set from the form and not simply shown, so the times agree with the switch from
                // the start.
                times->setVisible(!form->dayOff);
                // The switch changes the form and the visibility in one edit. The times stay in
                // the form while hidden, so turning the day off and on again brings back what was
                // entered.
                auto* off = new TabroSwitchRow({.title = t.dayOff(),
                                                .value = form->dayOff,
                                                .onChanged = [form, edit, times](bool on) {
                                                    edit([&] {
                                                        form->dayOff = on;
                                                        times->setVisible(!on);
                                                    });
                                                }});
                off->setObjectName(u"dayPlanOff"_s);
                return {payNote([](const Strings& s) { return s.staff().dayPlanNote(); }, u"dayPlanNote"_s, 14),
                        new DatePickField({.label = t.day(),
                                           .value = form->date,
                                           .onChanged = [form, edit](const QString& v) { edit([&] { form->date = v; }); },
                                           .key = u"dayPlanDate"_s}),
                        off,
                        times,
                        reasonField(t, u"dayPlanReason"_s, edit, reason)};
            },
            .valid = [form,
                      reason] { return reasonGiven(*reason) && (form->dayOff || form->start != form->end); },
            .submit = [c, employeeId, form, reason]() -> QCoro::Task<void> {
                // The times go along even for a day off, when valid does not look at them.
                // Otherwise they must only differ: 10:00 to 10:00 is refused, while 22:00 to 06:00
                // passes as a shift over midnight.
                auto planCall = PayRulesApi(*c).setDayPlan({.employeeId = employeeId,
                                                            .date = form->date,
                                                            .dayOff = form->dayOff,
                                                            .startTime = form->start,
                                                            .endTime = form->end,
                                                            .reason = reason->trimmed()});
                co_await std::move(planCall);
            },
            .texts =
                [employee](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = t.dayPlanTitle(employee.fullName),
                                           .actionLabel = TabroStrings::of().save()};
                }});
    const bool saved = co_await page.step(dialogCall);
    if (saved)
        showInfo(page, Strings::of(page).staff().dayPlanSaved());
    co_return saved;
}

// ---- Day mark ----------------------------------------------------------------------------------

QCoro::Task<bool> markDayDialog(QWidget* context, BusinessController& controller, StaffEmployee employee) {
    if (!PayRulesApi(controller).canMarkDays())
        co_return false;
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    // Both loads run inside one guard, so a failure of either gives no value and the dialog does
    // not open with half of its data.
    auto dataCall = guard(context, [c] { return dayMarkData(*c); });
    const std::optional<DayMarkData> data = co_await page.step(dataCall);
    if (!data)
        co_return false;
    // A reference into the loaded data, which the coroutine keeps to its end.
    const std::optional<QString>& holiday = data->settings.holidayDayTypeId;
    // Only active types are offered, without the one the settings use for holidays. With A, B and
    // C active and B the holiday type, A and C remain; with no holiday type set, the comparison
    // excludes nothing.
    QList<DayType> offered;
    for (const DayType& type : data->types)
        if (type.active == true && type.id != holiday)
            offered << type;
    const Strings& strings = Strings::of(context);
    const StaffTexts* texts = &strings.staff();
    // Leaving here also protects the call to first() below, which needs a list with something in
    // it.
    if (offered.isEmpty()) {
        showInfo(context, texts->noDayTypes());
        co_return false;
    }
    const QString employeeId = employee.id;
    // The branch is taken when the dialog opens, so switching branches later does not move the
    // mark. It is empty when no branch is chosen.
    const QString branchId = c->currentBranch() ? c->currentBranch()->id : QString();
    auto form = std::make_shared<DayMarkForm>();
    // Starting on the first type means there is always one chosen, as the list's handler ignores
    // an empty choice. That is why valid checks nothing but the reason.
    form->type = offered.first().id;
    form->date = today();
    auto reason = std::make_shared<QString>();
    // Each label is the name, "×" and the multiplier, with a suffix for types paid without a
    // shift. The labels are made once, in the language in use when the dialog opens.
    std::vector<std::pair<QVariant, QString>> options;
    for (const DayType& type : offered)
        options.push_back({type.id, dayTypeName(type, strings) + u" × "_s +
                                        decimalText(type.multiplier.value_or(QString())) +
                                        (type.paidWithoutShift ? texts->withoutShiftSuffix() : QString())});
    // A set but empty id does not count as a holiday type. When there is a real one, the note in
    // the dialog points to the calendar for the type missing from the list.
    const bool namesHoliday = holiday && !holiday->isEmpty();
    auto dialogCall = formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveDayMark"_s,
            .body = [texts, form, reason, options, namesHoliday](QWidget*,
                                                                 const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                if (namesHoliday)
                    out << payNote([](const Strings& s) { return s.staff().holidayInCalendar(); }, u"holidayInCalendar"_s, 12);
                out << payCaption([](const Strings& s) { return s.staff().dayType(); })
                    << followingSelect({.value = QVariant(form->type),
                                        .options = options,
                                        .onChanged =
                                            [form, edit](const QVariant& v) {
                                                // An empty choice keeps the type there was.
                                                if (!v.toString().isEmpty())
                                                    edit([&] { form->type = v.toString(); });
                                            },
                                        .label = t.dayType()},
                                       u"dayMarkType"_s);
                out << new DatePickField({.label = t.day(),
                                          .value = form->date,
                                          .onChanged = [form, edit](const QString& v) { edit([&] { form->date = v; }); },
                                          .key = u"dayMarkDate"_s});
                // Passes a hint that the reason is kept in the history; the day plan uses the same
                // field without one.
                out << reasonField(t, u"dayMarkReason"_s, edit, reason, t.savedInHistory());
                return out;
            },
            .valid = [reason] { return reasonGiven(*reason); },
            .submit = [c, employeeId, branchId, form, reason]() -> QCoro::Task<void> {
                // Reads the form at the moment of sending, so it takes the last edits, while the
                // employee and the branch are the ones fixed at opening.
                auto markCall = PayRulesApi(*c).markDay({.employeeId = employeeId,
                                                         .restaurantId = branchId,
                                                         .date = form->date,
                                                         .dayTypeId = form->type,
                                                         .reason = reason->trimmed()});
                co_await std::move(markCall);
            },
            .texts =
                [employee](const Strings& s) {
                    const StaffTexts* texts = &s.staff();
                    return FormDialogTexts{.title = texts->markDayTitle(employee.fullName),
                                           .actionLabel = texts->mark()};
                }});
    const bool saved = co_await page.step(dialogCall);
    // The message comes only after a real save, and its text is taken from the page at that
    // moment.
    if (saved)
        showInfo(page, Strings::of(page).staff().dayMarked());
    co_return saved;
}
