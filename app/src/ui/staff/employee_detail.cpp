// The detail side of the employee list: the card of the shown (or a new) employee with, for an
// existing one, the section only the staff section shows, and the actions on shifts and training
// that section starts. Every action that changed something reloads the tab.

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/checklists_api.h"
#include "state/staff/pay_rules_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/section_tabs.h"
#include "ui/staff/employee_card.h"
#include "ui/staff/employee_shift_section.h"
#include "ui/staff/shift_correction_form.h"
#include "ui/staff/shift_for_sheet.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/staff_time.h"
#include "widgets/components.h"
#include "widgets/controls.h"

using namespace Qt::StringLiterals;

QWidget* StaffTab::_detail() {
    BusinessController& c = controller();
    const StaffTexts& texts = Strings::of(this).staff();
    const std::optional<QString> shown = shownId();
    const std::optional<StaffEmployee> employee = _creating || !shown ? std::nullopt : _employee(*shown);
    // `_creating` wins over a shown id: the record is then left empty and the card opens for a new
    // employee. When not creating, an id that `_employee` no longer finds ends at the placeholder,
    // just as no id does.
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
    // Dismissal is offered for an existing record when the user may manage employees; a new
    // employee has nothing to dismiss. The record is copied because the callback runs long after
    // this method's locals are gone.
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
    // Two tabs are counted as fixed, and the pay rules and settlements tabs add one each when the
    // user may see them. With pay rules visible and settlements not, 2 + 1 + 0 gives 3; with both
    // it is 4. The sum has to follow the tabs really shown, or the card's link opens a different
    // one.
    return 2 + (pay.canSeePayRules() ? 1 : 0) + (pay.canSeeSettlements() ? 1 : 0);
}

QWidget* StaffTab::_extra(const StaffEmployee& employee) {
    // The section object is a temporary that is gone once the widget is returned, so callbacks
    // inside the widget must not hold on to it. `_clock` is dereferenced here and has to be set
    // before a card for an existing employee is built.
    return EmployeeShiftSection(*this, controller(), *_clock).section(employee);
}

void StaffTab::_training(const StaffEmployee& employee, bool on) {
    // The id and name are copied first, since `employee` is a reference and the task below goes on
    // after this method returns.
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
        // By now the user has moved the switch, while a call that did not succeed left the record
        // alone. Placing the card again brings the two back together without a reload.
        if (!done) {
            _placeCard();
            co_return;
        }
        // The texts are looked up again because the language may have changed while the reason was
        // asked for and the call was running.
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
        // No shift came back from the sheet, so there is nothing to announce and nothing to
        // reload.
        if (!opened)
            co_return;
        showInfo(this, Strings::of(this).staff().shiftOpenedFor(name));
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void StaffTab::_closeShift(const TimesheetShift& shift) {
    const QString name = shift.employeeName;
    // Keyed by the shift, whereas opening is keyed by the employee, who has no shift to name yet.
    // The whole shift is copied into the task, as the caller's reference may not last that long.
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
    // The clock is copied so that the sheet keeps working with the one it was opened with,
    // whatever happens to the tab's own clock during the wait.
    const BranchClock clock = *_clock;
    calls().run(u"fix-"_s + shift.id, [this, shift, clock](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = correctShiftSheet(this, controller(), shift, clock);
        const std::optional<bool> corrected = co_await ticket.step(sheetCall);
        // Two results mean that nothing changed: no value at all, and a value of false. Both must
        // be tested, since an optional holding false counts as true by itself. Unlike opening and
        // closing, a correction shows no message here.
        if (!corrected || !*corrected)
            co_return;
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}
