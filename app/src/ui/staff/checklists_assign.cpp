/*
 * Runs a bottom-sheet form with two modes, told apart by _issuing: assigning one template on
 * weekdays, or issuing one once for today or tomorrow. The constructor calls _build, which makes
 * the widgets and then starts loading positions and employees through _people. The setters store
 * one choice each and call apply(), which pushes the stored state back into the controls and
 * decides whether the save button has an action; the time is the exception, being read straight
 * from its field. _save checks _ready, sends what _body gathers, and calls _onSaved on success.
 * The two functions at the end open the form as a sheet and turn its closing into a task.
 */
#include "ui/staff/checklists_assign.h"

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/staff/checklists_api.h"
#include "state/staff/staff_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_chip.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first two are keys for calls(); kSave is also the key asked about by busy(). The other three
// are target codes, used both in the handout and to look up the segment labels.
const QString kPeople = u"people"_s;
const QString kSave = u"save"_s;
const QString kRestaurant = u"RESTAURANT"_s;
const QString kPosition = u"POSITION"_s;
const QString kEmployee = u"EMPLOYEE"_s;

// The key becomes the object name. apply() finds the two choice helps again by that name, so it
// must stay equal in both places.
QLabel* help(QWidget* parent, const QString& key) {
    QLabel* label = tabroMakeLabel(parent, QString());
    tabroStyleLabel(label, 12, 400, TabroTheme::of(parent).neutrals.muted);
    label->setObjectName(key);
    return label;
}

// A choice under its caption, with the help that shows while there is nothing to choose.
// A field's caption, bound to the language.
LabeledField* captioned(BoundTexts& texts, LabeledField* field, TextOf caption) {
    // The binding owns its caption function, as the parameter is gone once this returns.
    texts.bind(field, [field, caption = std::move(caption)](const Strings& s) { field->setLabel(caption(s)); });
    return field;
}

// Gives back two things: the box, which apply() shows or hides as a whole, and through the last
// parameter the select inside it, which apply() fills.
QWidget* choiceBox(BoundTexts& texts, QWidget* parent, TextOf caption, const QString& key, const QString& helpKey,
                   TextOf helpText, TabroSelect*& choice) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    choice = new TabroSelect({});
    choice->setObjectName(key);
    column->addWidget(captioned(texts, new LabeledField(QString(), choice), std::move(caption)));
    column->addWidget(texts.text(help(box, helpKey), std::move(helpText)));
    return box;
}

} // namespace

// Keeps just the id and name of the template. _clock stays empty in this mode, so nothing on the
// assign path may dereference it.
AssignSheet::AssignSheet(BusinessController& controller, ChecklistTemplate templ, std::function<void()> onSaved,
                         std::function<void()> onClose, QWidget* parent)
    : AppScreen(controller, parent), _onSaved(std::move(onSaved)) {
    _templateId = templ.id;
    _templateName = templ.name;
    // Must come last: _build reads _templateName for the sheet's title.
    _build(std::move(onClose));
}

// Sets _clock together with _issuing, which is what lets _body dereference the clock in this mode.
AssignSheet::AssignSheet(BusinessController& controller, QList<ChecklistTemplate> templates, BranchClock clock,
                         std::function<void()> onSaved, std::function<void()> onClose, QWidget* parent)
    : AppScreen(controller, parent), _issuing(true), _templates(std::move(templates)),
      _clock(std::move(clock)), _onSaved(std::move(onSaved)) {
    // The first template is preselected. With an empty list the id stays empty, _ready() stays
    // false and the save button gets no action.
    if (!_templates.isEmpty())
        _templateId = _templates.first().id;
    _build(std::move(onClose));
}

// Runs once per form. Controls of the other mode are not made, and their pointers stay null;
// apply() relies on that to know which ones to fill.
void AssignSheet::_build(std::function<void()> onClose) {
    setObjectName(u"assignSheet"_s);
    BoundTexts& texts = boundTexts(this);
    auto* holder = new QWidget(this);
    auto* body = new QVBoxLayout(holder);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(14);

    if (_issuing) {
        _templateChoice = new TabroSelect({});
        _templateChoice->setObjectName(u"issueTemplate"_s);
        body->addWidget(captioned(texts, new LabeledField(QString(), _templateChoice), &StaffTexts::checklist));
    }

    _targetChoice = new TabroSegmented({});
    _targetChoice->setObjectName(u"assignTarget"_s);
    body->addWidget(captioned(texts, new LabeledField(QString(), _targetChoice), &StaffTexts::toWhom));

    // The call also sets _positionChoice, through the reference parameter.
    _positionBox = choiceBox(texts, holder, &StaffTexts::position, u"assignPosition"_s, u"positionHelp"_s,
                             [](const Strings& s) { return s.emptyChoice(u"positions"_s); }, _positionChoice);
    body->addWidget(_positionBox);
    _employeeBox = choiceBox(texts, holder, &StaffTexts::employee, u"assignEmployee"_s, u"employeeHelp"_s,
                             [](const Strings& s) { return s.emptyChoice(u"employees"_s); }, _employeeChoice);
    body->addWidget(_employeeBox);

    if (_issuing) {
        _dayChoice = new TabroSegmented({});
        _dayChoice->setObjectName(u"issueDay"_s);
        body->addWidget(captioned(texts, new LabeledField(QString(), _dayChoice), &StaffTexts::whenCaption));
    } else {
        auto* chips = new QWidget(holder);
        auto* wrap = new WrapLayout(chips, 8);
        wrap->setContentsMargins(0, 0, 0, 0);
        // Chips are stored in day order, so the chip at place i stands for day i + 1; apply()
        // counts on this.
        for (int day = 1; day <= 7; ++day) {
            auto* chip = new MenuChip(QString(), u"day-"_s + QString::number(day), chips);
            texts.text(chip, [day](const Strings& s) { return s.common().weekdayShort(day); });
            chip->setChecked(true);
            // Listens to clicked, which setChecked() does not emit, so apply() can set the chips
            // without toggling days again.
            connect(chip, &QAbstractButton::clicked, this, [this, day] { _toggleDay(day); });
            wrap->addWidget(chip);
            _dayChips.push_back(chip);
        }
        body->addWidget(captioned(texts, new LabeledField(QString(), chips), &StaffTexts::weekdays));
    }

    auto* timeBox = new QWidget(holder);
    auto* timeColumn = new QVBoxLayout(timeBox);
    timeColumn->setContentsMargins(0, 0, 0, 0);
    timeColumn->setSpacing(4);
    _time = new QLineEdit(u"10:00"_s, timeBox);
    _time->setObjectName(u"assignTime"_s);
    _time->setPlaceholderText(u"10:00"_s);
    _time->setInputMethodHints(Qt::ImhTime);
    // Longer than the five characters of a time, which leaves room for spaces that are trimmed
    // later.
    _time->setMaxLength(16);
    connect(_time, &QLineEdit::textChanged, this, [this] { apply(); });
    timeColumn->addWidget(captioned(texts, new LabeledField(QString(), _time), &StaffTexts::dueAtBranchTime));
    _timeError = help(timeBox, u"assignTimeError"_s);
    // Replaces the muted colour that help() gave the label.
    tabroStyleLabel(_timeError, 12, 400, TabroTheme::of(this).problem.foreground);
    texts.text(_timeError, &StaffTexts::timeFormat);
    timeColumn->addWidget(_timeError);
    body->addWidget(timeBox);

    // Made after all the controls that apply() touches. Its pointer doubles as the sign that the
    // form is complete, so a new control used there belongs above this line.
    _saveButton = new TabroButton({.kind = TabroButtonKind::main, .fullWidth = true, .key = u"saveAssignment"_s});
    _sheet = new TabroSheet({.children = {holder},
                             .footer = _saveButton,
                             .closeKey = u"closeAssignment"_s,
                             .onClose = std::move(onClose)},
                            this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(_sheet);
    if (_issuing)
        texts.text(_sheet, &StaffTexts::issueTitle);
    else
        texts.text(_sheet, [name = _templateName](const Strings& s) { return s.staff().assignTitle(name); });
    // The choices word their segments and hints as they are set.
    texts.bind(_saveButton, [this](const Strings&) { apply(); });
    // Starts loading last, when the widgets that the result is shown in exist.
    _people();
}

// For example " 09:30 " and "23:59" pass, while "9:30", "24:00" and an empty text fail.
bool AssignSheet::_timeOk(const QString& text) {
    // Anchored so that the whole text must match; otherwise "109:305" would pass for the "09:30"
    // inside it.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(uR"(([01]\d|2[0-3]):[0-5]\d)"_s));
    return pattern.match(text.trimmed()).hasMatch();
}

// The one gate for saving, asked by apply() for the button and again by _save().
bool AssignSheet::_ready() const {
    if (_templateId.isEmpty() || !_timeOk(_time->text()))
        return false;
    // Weekdays count in assign mode only; an issued checklist has a single day instead.
    if (!_issuing && _days.isEmpty())
        return false;
    // An id is demanded just for the current target, so the whole restaurant can be chosen even
    // when the lists failed to load.
    if (_target == kPosition && !_positionId)
        return false;
    if (_target == kEmployee && !_employeeId)
        return false;
    return true;
}

// The two lists are loaded one after the other under one key and published together, so a failure
// in either leaves both empty.
void AssignSheet::_people() {
    BusinessController* c = &controller();
    calls().run(kPeople, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        QList<Position> positions;
        QList<StaffEmployee> employees;
        // A failure shows nothing: the choices stay empty with their help, "everybody" still works.
        try {
            auto positionsCall = StaffApi(*c).positions();
            const QList<Position> allPositions = co_await ticket.step(positionsCall);
            auto employeesCall = StaffApi(*c).staffEmployees();
            const QList<StaffEmployee> allEmployees = co_await ticket.step(employeesCall);
            // Inactive positions and, below, dismissed employees are not offered.
            for (const Position& each : allPositions)
                if (each.active)
                    positions << each;
            for (const StaffEmployee& each : allEmployees)
                if (!each.dismissed())
                    employees << each;
        } catch (const TabroFlowEnded&) {
            // An ended flow must pass through: caught by the next handler, it would go on to write
            // members and emit the signal as if loading had merely failed.
            throw;
        } catch (...) {
            positions.clear();
            employees.clear();
        }
        // From here both optionals hold a value, after a failure too. An unset one therefore means
        // that loading has not finished, not that nobody was found.
        _positions = positions;
        _employees = employees;
        apply();
        // Emitted after apply(), so a listener finds the choices already filled. It also comes
        // after a failed load.
        Q_EMIT peopleLoaded();
    });
}

// Ids chosen for the other targets are kept, so switching from a position to an employee and back
// restores the position. _body() leaves the unused one out.
void AssignSheet::_setTarget(const QString& target) {
    _target = target;
    apply();
}

void AssignSheet::_setPosition(const QString& id) {
    _positionId = id;
    apply();
}

void AssignSheet::_setEmployee(const QString& id) {
    _employeeId = id;
    apply();
}

// The new state comes from _days, not from the chip; apply() then makes the chip agree. Removing
// the last day is allowed but takes the save action away in assign mode.
void AssignSheet::_toggleDay(int day) {
    if (_days.contains(day))
        _days.remove(day);
    else
        _days.insert(day);
    apply();
}

void AssignSheet::_setTomorrow(bool tomorrow) {
    _tomorrow = tomorrow;
    apply();
}

void AssignSheet::_setTemplate(const QString& id) {
    _templateId = id;
    apply();
}

// With today 31 March, tomorrow set and "09:30", the clock is asked for 1 April 9:30. In a branch
// three hours ahead of UTC the text then ends in "04-01T06:30:00Z".
QString AssignSheet::dueAtText(const BranchClock& clock, QDate today, bool tomorrow, const QString& time) {
    // Expects a text that _timeOk() accepts. Parts that are missing or not numbers become 0 here,
    // without an error.
    const QStringList parts = time.trimmed().split(u':');
    // The day is shifted as a date, before the clock is asked, so month and year ends come out
    // right.
    const QDate day = today.addDays(tomorrow ? 1 : 0);
    const QDateTime due = clock.at(day.year(), day.month(), day.day(), parts.value(0).toInt(), parts.value(1).toInt());
    return due.toUTC().toString(Qt::ISODate);
}

// Meant to be called after _ready() has passed; it fills only the fields that belong to the mode
// and the target.
ChecklistHandout AssignSheet::_body() const {
    ChecklistHandout body{.templateId = _templateId, .target = _target};
    // An id left over from an earlier target is not sent.
    if (_target == kPosition && _positionId)
        body.positionId = *_positionId;
    if (_target == kEmployee && _employeeId)
        body.employeeId = *_employeeId;
    const QString time = _time->text().trimmed();
    if (_issuing) {
        // Today is worked out at saving, not when the sheet was opened.
        body.dueAt = dueAtText(*_clock, branchToday(*_clock), _tomorrow, time);
    } else {
        // A QSet has no fixed order: days picked as 5, 1, 3 are sent as 1, 3, 5.
        QList<int> days = _days.values();
        std::sort(days.begin(), days.end());
        body.days = days;
        body.dueTime = time;
    }
    return body;
}

// Public, so it repeats the checks that the button's action depends on. Each failed check returns
// silently.
void AssignSheet::_save() {
    if (!ChecklistsApi::canManageChecklists(controller()))
        return;
    if (!_ready() || calls().busy(kSave))
        return;
    BusinessController* c = &controller();
    // Body and mode are copied before the call starts, so edits made while it runs do not change
    // what is sent.
    const ChecklistHandout body = _body();
    const bool issuing = _issuing;
    calls().run(kSave, [this, c, body, issuing](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = guard(this, [c, body, issuing] {
            return issuing ? ChecklistsApi(*c).issueChecklist(body) : ChecklistsApi(*c).assignChecklist(body);
        });
        const bool saved = co_await ticket.step(saveCall);
        // Has to run before the callback, after which this form may no longer be used.
        apply();
        if (saved && _onSaved) {
            // The callback closes the sheet and this form with it: a copy runs.
            const std::function<void()> onSaved = _onSaved;
            onSaved();
        }
    });
    // The call is now under way, so this takes the action off the button and a second press sends
    // nothing.
    apply();
}

// Safe to repeat, since it derives what the controls show from the members and the time field.
void AssignSheet::apply() {
    // Calls that come while _build is still at work end here, before a control that is not made
    // yet is touched.
    if (!_saveButton)
        return;
    const StaffTexts& t = Strings::of(this).staff();
    std::vector<TabroSegment> targets;
    for (const QString& code : {kRestaurant, kPosition, kEmployee})
        targets.push_back({.value = code, .label = t.target(code), .key = u"assignTarget-"_s + code});
    _targetChoice->setParams({.segments = std::move(targets),
                              .selected = _target,
                              .onChanged = [this](const QVariant& v) { _setTarget(v.toString()); },
                              .wrap = true});
    // Exists in issue mode only. The segment values are the booleans that _setTomorrow() takes.
    if (_dayChoice)
        _dayChoice->setParams(
            {.segments = {{.value = false, .label = Strings::of(this).common().today(), .key = u"issueDay-today"_s},
                          {.value = true, .label = t.checklistTomorrow(), .key = u"issueDay-tomorrow"_s}},
             .selected = _tomorrow,
             .onChanged = [this](const QVariant& v) { _setTomorrow(v.toBool()); }});
    if (_templateChoice) {
        std::vector<std::pair<QVariant, QString>> options;
        for (const ChecklistTemplate& each : std::as_const(_templates))
            options.emplace_back(each.id, each.name);
        _templateChoice->setParams({.value = QVariant(_templateId),
                                    .options = std::move(options),
                                    .onChanged = [this](const QVariant& v) { _setTemplate(v.toString()); }});
    }
    // At most one of the two boxes shows; for the restaurant as a whole both are hidden.
    _positionBox->setVisible(_target == kPosition);
    _employeeBox->setVisible(_target == kEmployee);

    // Before loading ends the list is unset and counts as empty.
    std::vector<std::pair<QVariant, QString>> positionOptions;
    for (const Position& each : _positions.value_or(QList<Position>()))
        positionOptions.emplace_back(each.id, each.name);
    std::vector<std::pair<QVariant, QString>> employeeOptions;
    for (const StaffEmployee& each : _employees.value_or(QList<StaffEmployee>()))
        employeeOptions.emplace_back(each.id, each.fullName);
    // An unset value stands for no choice made yet, which differs from an empty id.
    _positionChoice->setParams({.value = _positionId ? std::optional<QVariant>(*_positionId) : std::nullopt,
                                .options = std::move(positionOptions),
                                .onChanged = [this](const QVariant& v) { _setPosition(v.toString()); },
                                .hint = t.choosePosition()});
    _employeeChoice->setParams({.value = _employeeId ? std::optional<QVariant>(*_employeeId) : std::nullopt,
                                .options = std::move(employeeOptions),
                                .onChanged = [this](const QVariant& v) { _setEmployee(v.toString()); },
                                .hint = t.chooseEmployee()});
    // The lookup uses the object name given in _build. It is not checked for null, so a renamed
    // help label would crash here.
    _positionBox->findChild<QLabel*>(u"positionHelp"_s)->setVisible(!_positions || _positions->isEmpty());
    _employeeBox->findChild<QLabel*>(u"employeeHelp"_s)->setVisible(!_employees || _employees->isEmpty());

    for (size_t i = 0; i < _dayChips.size(); ++i)
        _dayChips[i]->setChecked(_days.contains(int(i) + 1));
    const QString time = _time->text();
    // An empty field shows no error, though _ready() still refuses it; a field of spaces alone
    // does show one.
    _timeError->setVisible(!time.isEmpty() && !_timeOk(time));
    const bool ready = _ready() && !calls().busy(kSave);
    // An empty function stands for no action while the form is incomplete or a save is running.
    _saveButton->setParams({.label = _issuing ? t.issueAction() : t.assignAction(),
                            .action = ready ? std::function<void()>([this] { _save(); }) : std::function<void()>(),
                            .kind = TabroButtonKind::main,
                            .fullWidth = true,
                            .key = u"saveAssignment"_s});
}

// ---- the sheets ------------------------------------------------------------------------------

QCoro::Task<bool> openAssignSheet(QWidget* context, BusinessController& controller, ChecklistTemplate templ) {
    // The builder captures this pointer and its own copy of the template, not references to the
    // parameters.
    BusinessController* c = &controller;
    TabroRoute* route = showTabroSheet(context, [c, templ](TabroRoute* sheet) -> QWidget* {
        // The callbacks have the same type, so their order matters: the first pops the route with
        // true after a save, the second dismisses it without a result.
        return new AssignSheet(
            *c, templ, [sheet] { sheet->pop(true); }, [sheet] { sheet->dismiss(); });
    });
    return routeEnded(route);
}

// Works as openAssignSheet() does, but the list and the clock select the issue-mode constructor.
QCoro::Task<bool> openIssueSheet(QWidget* context, BusinessController& controller, QList<ChecklistTemplate> templates,
                                 BranchClock clock) {
    BusinessController* c = &controller;
    TabroRoute* route = showTabroSheet(context, [c, templates, clock](TabroRoute* sheet) -> QWidget* {
        return new AssignSheet(
            *c, templates, clock, [sheet] { sheet->pop(true); }, [sheet] { sheet->dismiss(); });
    });
    return routeEnded(route);
}

#include "moc_checklists_assign.cpp"
