/*
 * Lets a manager open or close a shift for an employee in a bottom sheet and hands the server's
 * answer back to the caller. A sheet function puts a form into a route; the form builds its shared
 * body with _frame() and from then on recomputes everything through apply(), which gives the
 * footer button an action only while the input is complete. Opening first loads the employee's
 * roles, and until they arrive the reason, the note and the action are held back. A submit runs
 * through _send() as a named call; its answer pops the route, and sheetAnswer() turns that into
 * the task's result. A send without an answer leaves the sheet open with its input.
 */
#include "ui/staff/shift_for_sheet.h"

#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/staff_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_chip.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Names of the form's two calls. busy() looks at kSend alone, so loading the roles does not count
// as sending.
const QString kOptions = u"options"_s;
const QString kSend = u"send"_s;
const QString kOther = u"OTHER"_s;
const QString kPhoneDead = u"PHONE_DEAD"_s;
// Stands for the line without a station inside the form; _submit() turns it back into none before
// sending.
const QString kAssembly = u"ASSEMBLY"_s;
// The field counts raw characters against this limit, while the minimum for "OTHER" is counted
// after trimming.
constexpr int kNoteMost = 500;

// Made empty: the caller binds the words, so that they follow the language.
QLabel* caption(QWidget* parent) {
    QLabel* label = tabroMakeLabel(parent, QString());
    tabroStyleLabel(label, 12, 400, TabroTheme::of(parent).neutrals.muted);
    return label;
}

QLabel* mutedNote(QWidget* parent) {
    QLabel* label = tabroMakeLabel(parent, QString());
    tabroStyleLabel(label, 13, 400, TabroTheme::of(parent).neutrals.muted);
    return label;
}

// The caption over the note field, the field itself: kept across redraws so the text stays.
QWidget* noteBox(QWidget* parent, QLabel*& label, QLineEdit*& field) {
    // Both the caption and the field are handed out through the reference parameters: the caller
    // binds the caption's words and later reads the field's text.
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    label = caption(box);
    label->setObjectName(u"shiftNoteCaption"_s);
    field = new QLineEdit(box);
    field->setObjectName(u"shiftNote"_s);
    field->setMaxLength(kNoteMost);
    v->addWidget(label);
    v->addWidget(field);
    return box;
}

// Moves the field into the new box, whatever parent it had before. The reason chips are made
// without a parent and get their owner here.
QWidget* captioned(QWidget* parent, QLabel*& label, QWidget* field) {
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    label = caption(box);
    field->setParent(box);
    v->addWidget(label);
    v->addWidget(field);
    return box;
}

// Opens the form in a sheet and gives what it closed with.
QCoro::Task<std::optional<TimesheetShift>> sheetAnswer(TabroRoute* route) {
    auto closedCall = TabroRoute::result(route);
    const std::optional<QVariant> closed = co_await std::move(closedCall);
    // A shift comes back only from a pop that carried one. No value, or a value of another type,
    // means the sheet was closed without an answer.
    if (closed && closed->canConvert<TimesheetShift>())
        co_return closed->value<TimesheetShift>();
    co_return std::nullopt;
}

} // namespace

// The order here is the order of the chips. The codes go to the server as they are and also name
// the chips, so a changed code changes both.
QStringList openShiftReasons() {
    return {kPhoneDead, u"NO_PHONE"_s, u"CAMERA_BROKEN"_s, kOther};
}

// "FORGOT" is offered for closing only; the other codes are those of opening.
QStringList closeShiftReasons() {
    return {u"FORGOT"_s, kPhoneDead, u"NO_PHONE"_s, u"CAMERA_BROKEN"_s, kOther};
}

// A line with station "s1" gives "s1", one without a station gives "ASSEMBLY". The key marks the
// line in _lines and names its chip, so two lines of one role with the same key would be chosen
// together.
QString shiftLineKey(const ShiftLine& line) {
    return line.stationId.value_or(kAssembly);
}

// ---- the reason chips

Reasons::Reasons(QStringList codes, std::optional<QString> selected,
                 std::function<void(const QString&)> onChoose, QWidget* parent)
    : TabroControl(parent), _codes(std::move(codes)), _selected(std::move(selected)),
      _onChoose(std::move(onChoose)) {
    auto* row = new WrapLayout(this, 8);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString& code : std::as_const(_codes)) {
        auto* chip = new MenuChip(QString(), u"shiftReason-"_s + code, this, false);
        // With nothing selected the comparison is false for every code, so no chip starts checked.
        chip->setChecked(_selected == code);
        // A tap chooses; the selected chip stays selected.
        connect(chip, &QAbstractButton::clicked, this, [this, code] {
            // The selection is set before the callback runs, so the chips already agree with the
            // code the owner receives. setChecked() does not emit clicked, so this cannot call
            // itself again.
            setSelected(code);
            if (_onChoose)
                _onChoose(code);
        });
        boundTexts(this).bind(chip, [chip, code](const Strings& s) {
            chip->setText(s.staff().shiftReasonName(code));
            // Another language changes the width of the words; the wrapping row has to ask for the
            // chip's size again.
            chip->updateGeometry();
        });
        row->addWidget(chip);
        // _chips runs parallel to _codes: setSelected() finds the code of a chip by its index, so
        // both must keep the same order and length.
        _chips.push_back(chip);
    }
}

// Goes over all chips, so the former choice is unchecked in the same pass. None matches no code
// and clears the row.
void Reasons::setSelected(std::optional<QString> code) {
    _selected = std::move(code);
    for (size_t i = 0; i < _chips.size(); ++i)
        _chips[i]->setChecked(_selected == _codes[qsizetype(i)]);
}

// ---- what both sheets share

ShiftSheetForm::ShiftSheetForm(BusinessController& controller, std::function<void(TimesheetShift)> onDone,
                               QWidget* parent)
    : AppScreen(controller, parent), _onDone(std::move(onDone)) {}

// Called from the constructor of the derived form, once its own fields are set, because the title
// captures the employee's name. Until it has run, the body, the boxes and the button are null,
// which is why apply() tests _reasonBox first.
void ShiftSheetForm::_frame(Frame frame) {
    _submitKey = frame.submitKey;
    auto* holder = new QWidget(this);
    _body = new QVBoxLayout(holder);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(14);
    BoundTexts& texts = boundTexts(this);
    QLabel* note = texts.text(mutedNote(holder), std::move(frame.note));
    note->setObjectName(u"shiftSheetNote"_s);
    _body->addWidget(note);

    QLabel* reasonCaption = nullptr;
    QWidget* reasonValue = nullptr;
    // A fixed reason counts as chosen from the start. _reasons stays null in this case, so later
    // code has to test it before use.
    if (frame.fixedReason) {
        _reason = frame.fixedReason;
        QLabel* fixed = tabroMakeLabel(holder, QString());
        texts.text(fixed, [code = *frame.fixedReason](const Strings& s) { return s.staff().shiftReasonName(code); });
        fixed->setObjectName(u"fixedReason"_s);
        reasonValue = fixed;
    } else {
        // The chips report to _setReason(), which writes the choice back to them; that second pass
        // changes nothing.
        _reasons = new Reasons(frame.codes, _reason, [this](const QString& code) { _setReason(code); });
        reasonValue = _reasons;
    }
    _reasonBox = captioned(holder, reasonCaption, reasonValue);
    reasonCaption->setObjectName(u"shiftReasonCaption"_s);
    texts.text(reasonCaption, &StaffTexts::shiftReasonCaption);
    _body->addWidget(_reasonBox);
    QLabel* noteCaption = nullptr;
    _noteBox = noteBox(holder, noteCaption, _noteField);
    texts.text(noteCaption, &StaffTexts::shiftReasonText);
    _body->addWidget(_noteBox);
    // The length of the note decides whether "OTHER" is complete, so each change of the text has
    // to look at the button again.
    connect(_noteField, &QLineEdit::textChanged, this, [this] { apply(); });

    // Starts without label and action; _applyButton() supplies both.
    _button = new TabroButton({.kind = TabroButtonKind::main, .fullWidth = true, .key = _submitKey});
    auto* sheet = new TabroSheet({.children = {holder},
                                  .footer = _button,
                                  .closeKey = frame.closeKey,
                                  .onClose = std::move(frame.onClose)},
                                 this);
    texts.text(sheet, std::move(frame.title));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(sheet);
}

// Both forms ask this in _ready(), so a second submit during a send stops there and the button
// loses its action when apply() runs meanwhile.
bool ShiftSheetForm::busy() const {
    return calls().busy(kSend);
}

// The reason is stored before apply(), which reads it to show the note field and to decide on the
// button.
void ShiftSheetForm::_setReason(const QString& code) {
    _reason = code;
    if (_reasons)
        _reasons->setSelected(code);
    apply();
}

// Any code but "OTHER" is complete by itself. With "OTHER", a note of "  ab " trims to two
// characters and is not enough, while "abc" is.
bool ShiftSheetForm::_reasonComplete() const {
    return _reason && (*_reason != kOther || _noteField->text().trimmed().size() >= 3);
}

std::optional<QString> ShiftSheetForm::_noteText() const {
    const QString trimmed = _noteField->text().trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// The note field shows for "OTHER" alone, and not before the form offers its reason at all. When
// not ready the action is an empty function, so a press has nothing to run. The kind, width and
// key are passed again because setParams() takes the whole set.
void ShiftSheetForm::_applyButton(const QString& label, bool ready, bool offered) {
    _noteBox->setVisible(offered && _reason == kOther);
    _button->setParams({.label = label,
                        .action = ready ? std::function<void()>([this] { _submit(); }) : std::function<void()>(),
                        .kind = TabroButtonKind::main,
                        .fullWidth = true,
                        .key = _submitKey});
}

// The work goes on after _submit() has returned, so make is copied into the call and has to hold
// values of its own, not references to locals of _submit(). Being a template defined in this file,
// it can be used only by the forms below.
template <typename Make> void ShiftSheetForm::_send(Make make) {
    calls().run(kSend, [this, make](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sendCall = guard(this, make);
        // Without an answer onDone is not called: the sheet stays and the manager can send again.
        const std::optional<TimesheetShift> answer = co_await ticket.step(sendCall);
        if (answer && _onDone) {
            // The callback closes the sheet and this form with it: a copy runs.
            const std::function<void(TimesheetShift)> onDone = _onDone;
            onDone(*answer);
        }
    });
}

// ---- opening

OpenShiftForm::OpenShiftForm(BusinessController& controller, ShiftOpenFor given,
                             std::function<void(TimesheetShift)> onOpened, std::function<void()> onClose,
                             QWidget* parent)
    : ShiftSheetForm(controller, std::move(onOpened), parent), _given(std::move(given)) {
    // _given was filled in the initializer list, so its name and request are ready for the frame
    // below.
    setObjectName(u"openShiftForm"_s);
    // A till's request is always a dead phone.
    _frame({.title = [name = _given.employeeName](const Strings& s) { return s.staff().openShiftTitle(name); },
            .note = &StaffTexts::openShiftNote,
            .closeKey = u"closeOpenShift"_s,
            .submitKey = u"openShiftSubmit"_s,
            .codes = openShiftReasons(),
            .fixedReason = _given.approvalRequestId ? std::optional<QString>(kPhoneDead) : std::nullopt,
            .onClose = std::move(onClose)});
    // The parent is the holder widget that _frame() made for the body, not the form itself.
    _loading = new PageLoading(this, nullptr, _body->parentWidget());
    _loading->setObjectName(u"shiftOptionsLoading"_s);
    // Position 0 is the note, so the loader stands directly under it.
    _body->insertWidget(1, _loading);
    // The button's words follow the language.
    boundTexts(this).bind(this, [this](const Strings&) { apply(); });
    // Comes last: when the answer arrives, the body, the loader and the reason box must exist.
    _load();
}

// Asks for the roles the employee can work in the given branch. Without an answer it ends before
// changing anything: _roles stays none and the form keeps its reason hidden.
void OpenShiftForm::_load() {
    calls().run(kOptions, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const ShiftOpenFor given = _given;
        auto optionsCall = guard(
            this, [c, given] { return StaffApi(*c).shiftChoices(given.employeeId, given.restaurantId); });
        const std::optional<ShiftOptions> options = co_await ticket.step(optionsCall);
        if (!options)
            co_return;
        _roles = options->roles;
        if (_loading) {
            tabroDropLater(_loading);
            // Cleared together with the drop, so the pointer never refers to a widget that is
            // about to go.
            _loading = nullptr;
        }
        // A single role needs no question and is chosen at once, and _pickRole() draws the choices
        // itself. With several roles, or none, they are drawn here without a choice.
        if (_roles->size() == 1)
            _pickRole(_roles->first());
        else
            _rebuildChoices();
        // _rebuildChoices() does not touch the reason or the button, so this call is what reveals
        // them after loading.
        apply();
    });
}

// Looks the role up by id and returns a copy. None while the roles are loading, before a choice,
// or when the id is not in the list.
std::optional<ShiftRole> OpenShiftForm::_chosen() const {
    if (!_roles || !_role)
        return std::nullopt;
    for (const ShiftRole& role : *_roles)
        if (role.id == *_role)
            return role;
    return std::nullopt;
}

// Lines belong to a role, so those of the former role are dropped first. A role with one line gets
// it preselected; with two or more the manager has to mark them. The redraw then shows the new
// role's lines and the selected tile.
void OpenShiftForm::_pickRole(const ShiftRole& role) {
    _role = role.id;
    _lines.clear();
    if (role.lines.size() == 1)
        _lines << shiftLineKey(role.lines.first());
    _rebuildChoices();
    apply();
}

// Removing first keeps a key from being listed twice. A line switched on goes to the end: with [A,
// B], switching A off and on gives [B, A], and the stations are sent in that order. No redraw is
// needed, since the chip already shows its state.
void OpenShiftForm::_toggleLine(const QString& key, bool on) {
    _lines.removeAll(key);
    if (on)
        _lines << key;
    apply();
}

bool OpenShiftForm::_ready() const {
    const std::optional<ShiftRole> role = _chosen();
    if (!role || busy() || !_reasonComplete())
        return false;
    // A role without lines is ready as it is; a role with three lines needs at least one of them
    // marked.
    return role->lines.isEmpty() || !_lines.isEmpty();
}

// Permission and readiness are tested here too, because this method is public and can be reached
// without the button.
void OpenShiftForm::_submit() {
    if (!StaffApi::canOpenShiftsFor(controller()))
        return;
    if (!_ready())
        return;
    // _ready() has just shown that both the role and the reason are set, so neither dereference
    // can meet an empty value.
    const ShiftRole role = *_chosen();
    ShiftOpening opening{.employeeId = _given.employeeId,
                         .roleId = role.id,
                         .reason = *_reason,
                         .branchId = _given.restaurantId,
                         .approvalRequestId = _given.approvalRequestId,
                         .note = _noteText()};
    // The stations are set only for a role that has lines; otherwise the field keeps its default.
    // Keys ["ASSEMBLY", "s1"] are sent as [none, "s1"].
    if (!role.lines.isEmpty()) {
        QList<std::optional<QString>> stations;
        for (const QString& key : std::as_const(_lines))
            stations << (key == kAssembly ? std::nullopt : std::optional<QString>(key));
        opening.stationIds = stations;
    }
    // Captures the controller and the finished request, not the form, so later taps cannot change
    // what is being sent.
    BusinessController* c = &controller();
    _send([c, opening] { return StaffApi(*c).openShiftFor(opening); });
}

// Replaces the whole block between the note and the reason. The choices themselves live in _role
// and _lines, so a redraw does not lose them.
void OpenShiftForm::_rebuildChoices() {
    if (_choices) {
        // Dropped later and not at once: a tap on a tile inside this block leads here, and that
        // tile's handler is still running.
        tabroDropLater(_choices);
        _choices = nullptr;
    }
    if (!_roles)
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(14);
    if (_roles->isEmpty()) {
        auto* none = new TabroNotice({.tone = TabroStatus::attention,
                                      .title = texts.noShiftRoles(),
                                      .icon = TabroIcon::named(u"warning"),
                                      .key = u"noShiftRoles"_s});
        retextOnLanguage(none, [this, none] { none->setTexts(Strings::of(this).staff().noShiftRoles()); });
        v->addWidget(none);
    } else if (_roles->size() == 1) {
        // With one role there is nothing to pick, so no tile is drawn; the manager is told only
        // when the role opens the till.
        if (_roles->first().opensTill) {
            QLabel* till = tabroMakeLabel(box, texts.opensTill());
            till->setObjectName(u"opensTill"_s);
            retextOnLanguage(till, [this, till] { till->setText(Strings::of(this).staff().opensTill()); });
            v->addWidget(till);
        }
    } else {
        auto* tiles = new QWidget;
        auto* column = new QVBoxLayout(tiles);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        for (const ShiftRole& role : std::as_const(*_roles)) {
            const QString id = role.id;
            // Reads _role at the moment it is called, so a change of language keeps the tile
            // selected that was picked last. The role is captured by copy, as the tile outlives
            // this loop.
            const auto paramsOf = [this, role](const StaffTexts& now) {
                return TabroRadioTileParams{.title = role.name,
                                            .note = role.opensTill ? std::optional<QString>(now.opensTill())
                                                                   : std::nullopt,
                                            .selected = _role == role.id,
                                            .onTap = [this, role] { _pickRole(role); }};
            };
            auto* tile = new TabroRadioTile(paramsOf(texts), tiles);
            tile->setObjectName(u"shiftRole-"_s + id);
            retextOnLanguage(
                tile, [this, tile, paramsOf] { tile->setParams(paramsOf(Strings::of(this).staff())); });
            column->addWidget(tile);
        }
        v->addWidget(new LabeledField([](const Strings& now) { return now.staff().workAsToday(); }, tiles));
    }
    // Lines appear only after a role is chosen. One line is shown as plain text, since _pickRole()
    // already marked it; several become chips; none adds nothing.
    if (const std::optional<ShiftRole> role = _chosen()) {
        const QList<ShiftLine>& lines = role->lines;
        if (lines.size() == 1) {
            QLabel* name = tabroMakeLabel(box, lines.first().name);
            name->setObjectName(u"shiftLineName"_s);
            v->addWidget(new LabeledField([](const Strings& now) { return now.staff().shiftLines(); }, name));
        } else if (lines.size() > 1) {
            auto* chips = new QWidget;
            auto* row = new WrapLayout(chips, 8);
            row->setContentsMargins(0, 0, 0, 0);
            for (const ShiftLine& line : lines) {
                const QString key = shiftLineKey(line);
                auto* chip = new MenuChip(line.name, u"shiftLine-"_s + key, chips);
                // Set before the connection below, so restoring a mark does not run _toggleLine()
                // in the middle of the redraw.
                chip->setChecked(_lines.contains(key));
                connect(chip, &QAbstractButton::toggled, this, [this, key](bool on) { _toggleLine(key, on); });
                row->addWidget(chip);
            }
            v->addWidget(new LabeledField(
                [](const Strings& now) -> QString {
                    return now.staff().shiftLines() + u" · "_s + now.staff().shiftLinesHint().toLower();
                },
                chips));
        }
    }
    _choices = box;
    // Under the note, above the reason.
    _body->insertWidget(_body->indexOf(_reasonBox), box);
}

void OpenShiftForm::apply() {
    if (!_reasonBox)
        return;
    // The reason waits for the roles; none loaded yet, the loader stands alone.
    const bool offered = _roles && !_roles->isEmpty();
    // Hidden as well when the employee has no role to work in; then only the notice remains and
    // nothing can be sent.
    _reasonBox->setVisible(offered);
    _applyButton(Strings::of(this).staff().openShiftAction(), _ready(), offered);
}

// ---- closing

CloseShiftForm::CloseShiftForm(BusinessController& controller, TimesheetShift shift,
                               std::function<void(TimesheetShift)> onClosed, std::function<void()> onClose,
                               QWidget* parent)
    : ShiftSheetForm(controller, std::move(onClosed), parent), _shift(std::move(shift)) {
    setObjectName(u"closeShiftForm"_s);
    // fixedReason is left out and stays none, so closing shows the chips.
    _frame({.title = [name = _shift.employeeName](const Strings& s) { return s.staff().closeShiftTitle(name); },
            .note = &StaffTexts::closeShiftNote,
            .closeKey = u"closeCloseShift"_s,
            .submitKey = u"closeShiftSubmit"_s,
            .codes = closeShiftReasons(),
            .onClose = std::move(onClose)});
    // The button's words follow the language.
    boundTexts(this).bind(this, [this](const Strings&) { apply(); });
}

// There is nothing to load here, so the reason alone decides.
bool CloseShiftForm::_ready() const {
    return !busy() && _reasonComplete();
}

void CloseShiftForm::_submit() {
    if (!StaffApi::canOpenShiftsFor(controller()))
        return;
    if (!_ready())
        return;
    BusinessController* c = &controller();
    // The id, note and reason are copied out now, so the request keeps the values of this moment
    // whatever happens in the form.
    const QString shiftId = _shift.id;
    const std::optional<QString> note = _noteText();
    const QString reason = *_reason;
    _send([c, shiftId, note, reason] { return StaffApi(*c).closeShiftFor(shiftId, note, reason); });
}

void CloseShiftForm::apply() {
    if (!_reasonBox)
        return;
    // The third argument is left at true: there are no roles to wait for, so the note field
    // depends on the reason alone.
    _applyButton(Strings::of(this).staff().closeShiftAction(), _ready());
}

// ---- the sheets

QCoro::Task<std::optional<TimesheetShift>> openShiftForSheet(QWidget* context, BusinessController& controller,
                                                             QString employeeId, QString employeeName,
                                                             std::optional<QString> approvalRequestId,
                                                             std::optional<QString> restaurantId) {
    // The sheet's builder captures this pointer, so the controller has to outlive the sheet.
    BusinessController* c = &controller;
    const ShiftOpenFor given{.employeeId = std::move(employeeId),
                             .employeeName = std::move(employeeName),
                             .approvalRequestId = std::move(approvalRequestId),
                             .restaurantId = std::move(restaurantId)};
    // The two callbacks are the form's ways out: pop() carries the opened shift to the waiting
    // task, dismiss() brings none.
    TabroRoute* route = showTabroSheet(context, [c, given](TabroRoute* sheet) -> QWidget* {
        return new OpenShiftForm(
            *c, given, [sheet](TimesheetShift opened) { sheet->pop(QVariant::fromValue(opened)); },
            [sheet] { sheet->dismiss(); });
    });
    // The function is no coroutine itself: the sheet is shown by the call, and the returned task
    // only waits for its result.
    return sheetAnswer(route);
}

QCoro::Task<std::optional<TimesheetShift>>
closeShiftForSheet(QWidget* context, BusinessController& controller, TimesheetShift shift) {
    BusinessController* c = &controller;
    // The builder keeps its own copy of the shift, so the caller's may go away while the sheet is
    // open.
    TabroRoute* route = showTabroSheet(context, [c, shift](TabroRoute* sheet) -> QWidget* {
        return new CloseShiftForm(
            *c, shift, [sheet](TimesheetShift closed) { sheet->pop(QVariant::fromValue(closed)); },
            [sheet] { sheet->dismiss(); });
    });
    return sheetAnswer(route);
}

#include "moc_shift_for_sheet.cpp"
