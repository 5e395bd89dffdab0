/*
 * Builds the block under one employee's card: a grid of facts, then the buttons and the training
 * switch the user's rights allow, wrapped in a titled section with a chip for the current state.
 * The builder may be a temporary, because the callbacks capture the tab and copies of the records
 * instead of the builder. Shift and training actions go back to the tab's own methods, while the
 * day and pay dialogs are started directly from here. What appears is settled while building, so a
 * later change shows when the section is built again.
 */
#include "ui/staff/employee_shift_section.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/pay_rules_api.h"
#include "state/staff/staff_api.h"
#include "theme/tabro_style.h"
#include "ui/common/card_parts.h"
#include "ui/common/wrap_layout.h"
#include "ui/staff/employee_days.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/staff_time.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

TabroButton* secondary(const QString& label, const QString& key, std::function<void()> action,
                       TabroIcon glyph = {}) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = glyph,
                            .kind = TabroButtonKind::secondary,
                            .key = key});
}

} // namespace

// The tab and controller are held by reference and have to outlive the call to `section`; the
// clock is the section's own copy.
EmployeeShiftSection::EmployeeShiftSection(StaffTab& tab, BusinessController& controller, BranchClock clock)
    : _tab(tab), _controller(controller), _clock(std::move(clock)) {}

TabroChip* EmployeeShiftSection::_nowChip(const StaffEmployee& employee) const {
    const auto [text, tone] = nowOf(_tab._shiftsOf(employee.id), _clock, Strings::of(&_tab));
    auto* chip = new TabroChip(text, tone);
    chip->setObjectName(u"nowChip"_s);
    return chip;
}

QWidget* EmployeeShiftSection::section(const StaffEmployee& employee) const {
    BusinessController& c = _controller;
    const Strings& strings = Strings::of(&_tab);
    const StaffTexts& texts = strings.staff();
    const TabroTheme& t = TabroTheme::of(&_tab);
    const QString id = employee.id;
    const QList<TimesheetShift> shifts = _tab._shiftsOf(id);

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
    // `line` is shared by reference and moves on with the value widget, so a caption and its value
    // land in the same row and the order of calls is the order on screen. With training on, the
    // hours take row 3; with it off, they move up to row 2 and leave no gap.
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
    // The placeholder replaces just the text shown. `login` itself stays empty, which the training
    // switch below relies on.
    fact(texts.login(), login.isEmpty() ? texts.noLogin() : login, u"loginValue"_s);
    fact(texts.shift(), texts.shiftByQr(), u"shiftValue"_s);
    const bool training = employee.training;
    if (training)
        fact(texts.trainingMode(), texts.trainingOnValue(), u"trainingValue"_s);
    const std::optional<TimesheetRow> row = _tab._row(id);
    // An employee without a timesheet row has worked nothing and shows "0". When there is a row,
    // its hours are passed on as they are, even if they hold no value, so `hoursText` can tell the
    // two cases apart.
    fact(texts.hoursForWeek(), hoursText(strings, row ? row->hours : std::optional(u"0"_s)), u"hoursValue"_s);
    column->addLayout(facts);

    if (StaffApi::canCorrectShifts(c))
        for (const TimesheetShift& shift : shifts)
            if (shift.problemShift())
                column->addWidget(secondary(texts.fixShiftWith(problemText(shift, _clock, strings).toLower()),
                                            u"fixCard-"_s + shift.id,
                                            [tab = &_tab, shift] { tab->_fix(shift); }),
                                  0, Qt::AlignLeft);

    // Nobody opens or closes a shift for themselves; an employee without a user is someone else.
    const QString userId = employee.userId;
    // The empty test has to come first: if the signed-in user had no id either, both sides would
    // be empty strings, the comparison would call them the same person and the button would be
    // missing.
    if (StaffApi::canOpenShiftsFor(c) && (userId.isEmpty() || userId != c.userId().value_or(QString()))) {
        std::optional<TimesheetShift> open;
        // The first open shift in the tab's order is kept and later ones are passed over, so there
        // is one close button even if two shifts are open.
        for (const TimesheetShift& shift : shifts)
            if (!open && shift.open())
                open = shift;
        if (open) {
            const TimesheetShift running = *open;
            column->addWidget(secondary(
                                  texts.closeShiftFor(), u"closeShiftFor-"_s + id,
                                  [tab = &_tab, running] { tab->_closeShift(running); },
                                  TabroIcon::named(u"logout")),
                              0, Qt::AlignLeft);
        } else {
            column->addWidget(secondary(
                                  texts.openShiftFor(), u"openShiftFor-"_s + id,
                                  [tab = &_tab, employee] { tab->_openShift(employee); },
                                  TabroIcon::named(u"login")),
                              0, Qt::AlignLeft);
        }
    }

    const bool marksDays = PayRulesApi(c).canMarkDays();
    const bool managesPay = RightsTable::allowsAction(c, u"employee/personalRate"_s);
    // The row is made when at least one of the two independent rights is held; otherwise an empty
    // widget would still take up the column's spacing.
    if (marksDays || managesPay) {
        auto* days = new QWidget(body);
        auto* wrap = new WrapLayout(days, 8);
        wrap->setContentsMargins(0, 0, 0, 0);
        BusinessController* controller = &c;
        const QPointer<StaffTab> tab(&_tab);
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
            wrap->addWidget(
                secondary(texts.personalRate(), u"personalRate-"_s + id, dialog(personalRateDialog)));
        column->addWidget(days);
    }

    // The switch needs a login as well as the right. The training line among the facts depends on
    // neither, so an employee in training can show the line without having the switch.
    if (StaffApi::canManageEmployees(c) && !login.isEmpty()) {
        // The switch shows the record: it moves only when the reload brings the new value.
        auto* toggle = new TabroSwitchRow(
            {.title = texts.trainingMode(),
             .note = texts.trainingSwitchNote(),
             .value = training,
             .onChanged = [tab = &_tab, employee](bool on) { tab->_training(employee, on); }},
            body);
        toggle->setObjectName(u"trainingSwitch-"_s + id);
        column->addWidget(toggle);
    }

    auto* section =
        new CardSection({.title = texts.shiftAndPay(), .badges = {_nowChip(employee)}, .body = body});
    section->setObjectName(u"shiftAndPay"_s);
    return section;
}
