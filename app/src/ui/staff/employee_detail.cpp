// The detail side of the employee list: the card of the shown (or a new) employee and, for an
// existing one, the section only the staff section shows: sign-in, how shifts are marked,
// training mode, the week's hours, what the employee does now and the actions on shifts and
// pay days. Every action that changed something reloads the tab.

#include "async/spawn.h"
#include "i18n/staff.h"
#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/checklists_api.h"
#include "state/finance_api.h"
#include "state/pay_rules_api.h"
#include "state/rights_table.h"
#include "state/staff_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/section_tabs.h"
#include "ui/common/wrap_layout.h"
#include "ui/staff/employee_card.h"
#include "ui/staff/employee_days.h"
#include "ui/staff/shift_correction_form.h"
#include "ui/staff/shift_for_sheet.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/staff_time.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

TabroButton* secondary(const QString& label, const QString& key, std::function<void()> action,
                       TabroIcon glyph = {}) {
    return new TabroButton(
        {.label = label, .action = std::move(action), .glyph = glyph, .kind = TabroButtonKind::secondary, .key = key});
}

} // namespace

QWidget* StaffTab::_detail() {
    BusinessController& c = controller();
    const StaffTexts& texts = Strings::of(this).staff();
    const std::optional<QString> shown = shownId();
    const std::optional<StaffEmployee> employee = _creating || !shown ? std::nullopt : _employee(*shown);
    if (!_creating && !employee)
        return new CardPlaceholder(TabroIcon::named(u"badge"), texts.pickPerson());
    // A replaced card lives on, detached, until it is deleted: its callbacks look for the tab.
    const QPointer<StaffTab> tab(this);
    EmployeeCardParams params{.employee = employee,
                              .positions = _positions,
                              .onSaved =
                                  [tab](const QString& id) {
                                      if (tab)
                                          tab->_saved(id);
                                  },
                              .extra = employee ? _extra(*employee) : nullptr,
                              .onDirty = [tab](bool dirty) {
                                  if (tab)
                                      tab->_setDirty(dirty);
                              }};
    if (employee && StaffApi::canManageEmployees(c)) {
        const StaffEmployee record = *employee;
        params.onDismiss = [tab, record] {
            if (tab)
                tab->_dismiss(record);
        };
    }
    if (ChecklistsApi::canManageChecklists(c))
        params.onChecklists = [tab] {
            if (tab)
                SectionTabs::show(tab, tab->_checklistsTab());
        };
    return new EmployeeCard(c, std::move(params));
}

int StaffTab::_checklistsTab() const {
    const PayRulesApi pay(controller());
    return 2 + (pay.canSeePayRules() ? 1 : 0) + (pay.canSeeSettlements() ? 1 : 0);
}

TabroChip* StaffTab::_nowChip(const StaffEmployee& employee) {
    const auto [text, tone] = nowOf(_shiftsOf(employee.id), *_clock, Strings::of(this));
    auto* chip = new TabroChip(text, tone);
    chip->setObjectName(u"nowChip"_s);
    return chip;
}

QWidget* StaffTab::_extra(const StaffEmployee& employee) {
    BusinessController& c = controller();
    const Strings& strings = Strings::of(this);
    const StaffTexts& texts = strings.staff();
    const TabroTheme& t = theme();
    const QString id = employee.id;
    const QList<TimesheetShift> shifts = _shiftsOf(id);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* facts = new QGridLayout;
    facts->setContentsMargins(0, 0, 0, 0);
    facts->setHorizontalSpacing(12);
    facts->setVerticalSpacing(6);
    facts->setColumnMinimumWidth(0, 150);
    facts->setColumnStretch(1, 1);
    int line = 0;
    const auto fact = [&](const QString& label, const QString& value, const QString& key) {
        QLabel* caption = tabroMakeLabel(body, label);
        caption->setFixedWidth(150);
        tabroStyleLabel(caption, 13, 400, t.neutrals.muted);
        QLabel* shown = tabroMakeLabel(body, value);
        shown->setObjectName(key);
        tabroStyleLabel(shown, 13, 400, t.neutrals.text);
        facts->addWidget(caption, line, 0, Qt::AlignTop);
        facts->addWidget(shown, line++, 1, Qt::AlignTop);
    };
    const QString login = employee.login;
    fact(texts.login(), login.isEmpty() ? texts.noLogin() : login, u"loginValue"_s);
    fact(texts.shift(), texts.shiftByQr(), u"shiftValue"_s);
    const bool training = employee.training;
    if (training)
        fact(texts.trainingMode(), texts.trainingOnValue(), u"trainingValue"_s);
    const std::optional<TimesheetRow> row = _row(id);
    fact(texts.hoursForWeek(), hoursText(strings, row ? row->hours : std::optional(u"0"_s)), u"hoursValue"_s);
    column->addLayout(facts);

    if (StaffApi::canCorrectShifts(c))
        for (const TimesheetShift& shift : shifts)
            if (shift.problemShift())
                column->addWidget(
                    secondary(texts.fixShiftWith(problemText(shift, *_clock, strings).toLower()),
                              u"fixCard-"_s + shift.id, [this, shift] { _fix(shift); }),
                    0, Qt::AlignLeft);

    // Nobody opens or closes a shift for themselves; an employee without a user is someone else.
    const QString userId = employee.userId;
    if (StaffApi::canOpenShiftsFor(c) && (userId.isEmpty() || userId != c.userId().value_or(QString()))) {
        std::optional<TimesheetShift> open;
        for (const TimesheetShift& shift : shifts)
            if (!open && shift.open())
                open = shift;
        if (open) {
            const TimesheetShift running = *open;
            column->addWidget(secondary(texts.closeShiftFor(), u"closeShiftFor-"_s + id,
                                        [this, running] { _closeShift(running); }, TabroIcon::named(u"logout")),
                              0, Qt::AlignLeft);
        } else {
            column->addWidget(secondary(texts.openShiftFor(), u"openShiftFor-"_s + id,
                                        [this, employee] { _openShift(employee); }, TabroIcon::named(u"login")),
                              0, Qt::AlignLeft);
        }
    }

    const bool marksDays = PayRulesApi(c).canMarkDays();
    const bool managesPay = RightsTable::allowsAction(c, u"employee/personalRate"_s);
    if (marksDays || managesPay) {
        auto* days = new QWidget(body);
        auto* wrap = new WrapLayout(days, 8);
        wrap->setContentsMargins(0, 0, 0, 0);
        BusinessController* controller = &c;
        const QPointer<StaffTab> tab(this);
        // Each dialog tells its own success; nothing here is reloaded after it.
        const auto dialog = [controller, tab, employee](auto open) {
            return [controller, tab, employee, open] {
                if (tab)
                    spawn(open(tab, *controller, employee), u"employee day"_s);
            };
        };
        if (marksDays) {
            wrap->addWidget(secondary(texts.markDay(), u"markDay-"_s + id, dialog(markDayDialog)));
            wrap->addWidget(secondary(texts.dayPlan(), u"dayPlan-"_s + id, dialog(dayPlanDialog)));
        }
        if (managesPay)
            wrap->addWidget(secondary(texts.personalRate(), u"personalRate-"_s + id, dialog(personalRateDialog)));
        column->addWidget(days);
    }

    if (StaffApi::canManageEmployees(c) && !login.isEmpty()) {
        // The switch shows the record: it moves only when the reload brings the new value.
        auto* toggle = new TabroSwitchRow({.title = texts.trainingMode(),
                                           .note = texts.trainingSwitchNote(),
                                           .value = training,
                                           .onChanged = [this, employee](bool on) { _training(employee, on); }},
                                          body);
        toggle->setObjectName(u"trainingSwitch-"_s + id);
        column->addWidget(toggle);
    }

    auto* section = new CardSection({.title = texts.shiftAndPay(), .badges = {_nowChip(employee)}, .body = body});
    section->setObjectName(u"shiftAndPay"_s);
    return section;
}

void StaffTab::_training(const StaffEmployee& employee, bool on) {
    const QString id = employee.id;
    const QString name = employee.fullName;
    calls().run(u"training-"_s + id, [this, id, name, on](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const StaffTexts& texts = Strings::of(this).staff();
        auto reasonCall = askReason(this, {.title = on ? texts.trainingOnTitle(name) : texts.trainingOffTitle(name),
                                           .hint = texts.reason(),
                                           .note = on ? texts.trainingOnNote() : texts.trainingOffNote()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason) {
            // The switch goes back to the record's value.
            _placeCard();
            co_return;
        }
        BusinessController* c = &controller();
        const QString why = *reason;
        auto trainingCall = guard(this, [c, id, on, why] { return StaffApi(*c).setEmployeeTraining(id, on, why); });
        const bool done = co_await ticket.step(trainingCall);
        if (!done) {
            _placeCard();
            co_return;
        }
        const StaffTexts& after = Strings::of(this).staff();
        showInfo(this, on ? after.trainingOnDone() : after.trainingOffDone());
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void StaffTab::_openShift(const StaffEmployee& employee) {
    const QString id = employee.id;
    const QString name = employee.fullName;
    calls().run(u"openShift-"_s + id, [this, id, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = openShiftForSheet(this, controller(), id, name);
        const std::optional<TimesheetShift> opened = co_await ticket.step(sheetCall);
        if (!opened)
            co_return;
        showInfo(this, Strings::of(this).staff().shiftOpenedFor(name));
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void StaffTab::_closeShift(const TimesheetShift& shift) {
    const QString name = shift.employeeName;
    calls().run(u"closeShift-"_s + shift.id,
                [this, shift, name](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    auto sheetCall = closeShiftForSheet(this, controller(), shift);
                    const std::optional<TimesheetShift> closed = co_await ticket.step(sheetCall);
                    if (!closed)
                        co_return;
                    showInfo(this, Strings::of(this).staff().shiftClosedFor(name));
                    auto loadCall = _load();
                    co_await ticket.step(loadCall);
                });
}

void StaffTab::_fix(const TimesheetShift& shift) {
    const BranchClock clock = *_clock;
    calls().run(u"fix-"_s + shift.id, [this, shift, clock](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = correctShiftSheet(this, controller(), shift, clock);
        const std::optional<bool> corrected = co_await ticket.step(sheetCall);
        if (!corrected || !*corrected)
            co_return;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}
