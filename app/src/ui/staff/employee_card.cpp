/*
 * Shows one employee as a card that invites, creates or edits, with roles, rights and sign-in
 * access below the fields. The constructor builds the widgets once, _fill() puts the given record
 * into them, and _load() fetches the lists that _redraw() turns into the remaining parts. Edits go
 * through _change(), which marks the card dirty; _save() validates, sends and tells the owner
 * through callbacks. Requests run as coroutines under calls(), and the shared _busy flag makes
 * apply() switch the marked buttons off. Code that replaces a part ends with apply(), which sets
 * the state of the new buttons.
 */
#include "ui/staff/employee_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/staff/roles_texts.h"
#include "i18n/staff/staff_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/roles_api.h"
#include "state/staff/staff_api.h"
#include "theme/tabro_style.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_errors.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/role_label.h"
#include "ui/common/when_empty.h"
#include "ui/common/wrap_layout.h"
#include "ui/entry/till_pin.h"
#include "ui/menu/menu_chip.h"
#include "ui/staff/employee_card_dialogs.h"
#include "ui/staff/employee_card_parts.h"
#include "ui/staff/employee_card_sections.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace employee_card_parts;

namespace {

const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;
// One key for blocking, unblocking, unlocking, the code reset and revoking all roles; the other
// calls run under keys of their own.
const QString kSignIn = u"signIn"_s;

// A call whose failure of any kind reads as none: the card's load shows no error.
template <typename T> QCoro::Task<std::optional<T>> quiet(QCoro::Task<T> call) {
    // The call is awaited inside the try, so a failure in the middle of the request is caught as
    // well as one at its start. _load() then treats that part as empty.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return std::nullopt;
    }
}

// Spaces, brackets and hyphens go; every other character stays for the server to judge.
QString normalisedPhone(const QString& typed) {
    // "+1 (555) 010-99" becomes "+155501099": the plus sign stays, and so would a dot or a letter.
    // The expression is static, so it is built once and not on each save.
    static const QRegularExpression separators(u"[\\s()\\-]"_s);
    QString phone = typed;
    return phone.remove(separators);
}

// Picked anew for each send: a new card is an invitation when the user may give roles, otherwise a
// plain creation, and a card that came with an employee is an edit.
enum class SaveMode { invite, create, edit };

// One shape for the answers of all three modes, so _save() can finish them alike. The login is
// filled for an invitation only and stays empty otherwise.
struct SavedCard {
    QString employeeId;
    QString message;
    QString login{};
    // Only in the answer to an invitation, and only the first time.
    std::optional<QString> temporaryPassword{};
};

// One send of the card. The failure is kept for the card to read the fields it names.
QCoro::Task<SavedCard> sendCard(BusinessController* c, SaveMode mode, EmployeeDraft draft, QString key,
                                std::optional<StaffEmployee> employee, QString invited, QString saved,
                                std::shared_ptr<std::exception_ptr> failure) {
    // All that the send needs comes in by value, since the coroutine goes on after the call that
    // started it has returned and must not refer to that caller's locals.
    try {
        if (mode == SaveMode::invite) {
            auto inviteCall = StaffApi(*c).inviteStaff(draft, key);
            const IssuedPassword answer = co_await std::move(inviteCall);
            co_return SavedCard{.employeeId = answer.employeeId,
                                .message = invited,
                                .login = answer.login,
                                .temporaryPassword = answer.temporaryPassword};
        }
        if (mode == SaveMode::create) {
            // This call takes plain texts, so a missing phone or position goes as an empty one. No
            // key is passed here, unlike the invitation above.
            auto createCall =
                StaffApi(*c).createEmployee(draft.fullName, draft.phone.value_or(QString()),
                                            draft.positionId.value_or(QString()), draft.restaurantIds);
            const StaffEmployee answer = co_await std::move(createCall);
            co_return SavedCard{.employeeId = answer.id, .message = saved};
        }
        auto updateCall = StaffApi(*c).updateEmployee(employee.value_or(StaffEmployee()), draft);
        const StaffEmployee answer = co_await std::move(updateCall);
        co_return SavedCard{.employeeId = answer.id, .message = saved};
    } catch (...) {
        *failure = std::current_exception();
        // Thrown on so that the guard around this send still learns of the failure. The kept copy
        // serves only to find the field the server named.
        throw;
    }
}

} // namespace

// ---- The card ------------------------------------------------------------------------------

EmployeeCard::EmployeeCard(BusinessController& controller, EmployeeCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _invitationKey(uuidV7()) {
    // Kept apart from the record, because _setPin() sets it without loading the employee again.
    if (_params.employee)
        _pinSet = _params.employee->pinSet;
    BoundTexts& bound = boundTexts(this);

    const EmployeeCardHead head(*this, _styles);
    std::vector<QWidget*> sections;
    sections.push_back(head.header());
    sections.push_back(_mainSection());
    // The policy and the rights come only with _load(), so empty holders take their places in the
    // order of sections now. _drawPolicy() and _drawRights() fill, empty, show and hide them later
    // without rebuilding the card.
    _policyHolder = column(this, 0);
    _policyHolder->setObjectName(u"dataPolicyHolder"_s);
    sections.push_back(_policyHolder);
    _rightsHolder = column(this, 0);
    _rightsHolder->setObjectName(u"rightsHolder"_s);
    sections.push_back(_rightsHolder);
    if (isNew())
        sections.push_back(head.next());
    if (_params.employee && _params.extra) {
        // This holder is made only when an existing employee's card came with an extra section.
        // setExtra() looks at it to decide whether a later section has a place to go.
        _extraHolder = column(this, 0);
        _extraHolder->layout()->addWidget(_params.extra);
        sections.push_back(_extraHolder);
    } else if (_params.extra) {
        // A new card shows no section of the list.
        tabroDropLater(_params.extra);
        _params.extra = nullptr;
    }
    if (_params.employee && _params.onChecklists)
        sections.push_back(head.checklists());
    if (_params.employee && _params.onDismiss) {
        const std::function<void()> dismiss = _params.onDismiss;
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(bound.text(new RemoveButton(u"dismiss"_s, QString(), [dismiss] { dismiss(); }), &StaffTexts::dismiss));
        row->addStretch(1);
        sections.push_back(holder);
    }
    if (editable()) {
        // The mode is copied when the bar is made, so the wording stays that of the invitation,
        // creation or edit the card was opened for, whatever language is chosen later.
        SaveBar::Params bar{.saveText =
                                [invite = inviteMode(), fresh = isNew()](const Strings& s) {
                                    const StaffTexts& t = s.staff();
                                    return invite ? t.invite() : fresh ? t.createCard() : t.cardSave();
                                },
                            .saveKey = u"saveEmployee"_s};
        if (!isNew())
            bar.onCancel = [this] {
                // _fill() ends in apply() too, but at that moment _dirty is still set. The apply()
                // after the flag is cleared is the one that sees an unchanged card and takes the
                // cancel button away.
                _fill();
                _dirty = false;
                if (_params.onDirty)
                    _params.onDirty(false);
                apply();
            };
        _saveBar = new SaveBar(std::move(bar), this);
        if (isNew())
            bound.bind(_saveBar, [bar = _saveBar](const Strings& s) { bar->setHint(s.staff().notSavedYet()); });
    }
    auto* body = new CardBody({.sections = std::move(sections), .listKey = u"employeeCardBody"_s, .bottomBar = _saveBar},
                              this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body);

    // The fields are filled from the record at hand and every part is drawn once with empty lists,
    // so the card is complete before _load() brings its answers.
    _fill();
    _redraw();
    // The focus waits for the next turn of the event loop, when the constructor has returned. The
    // field is the timer's context and is also held by a QPointer, so nothing is touched if the
    // card has gone by then.
    if (isNew() && editable())
        QTimer::singleShot(0, _name, [name = QPointer<QLineEdit>(_name)] {
            if (name)
                name->setFocus();
        });
    _load();
}

// No role at all counts as not own, so callers can pass the result of a failed lookup without
// checking it first.
bool EmployeeCard::ownRole(const std::optional<RoleRecord>& role) {
    return role && role->isSystem == false;
}

// Without the right to give roles a new card is still possible, but as a plain creation with no
// role chooser. _mainSection() builds its widgets by this answer once, while _valid() and _save()
// ask again each time.
bool EmployeeCard::inviteMode() const {
    return isNew() && RightsTable::allowsAction(controller(), u"employee/roles"_s);
}

bool EmployeeCard::editable() const {
    return StaffApi::canManageEmployees(controller());
}

QString EmployeeCard::_userId() const {
    return _params.employee ? _params.employee->userId : QString();
}

QString EmployeeCard::_employeeId() const {
    return _params.employee ? _params.employee->id : QString();
}

// The pointer leads into _roles and is good only until _load() replaces that list, so it must not
// be kept across an await. An empty id finds nothing, even if a loaded role had an empty id
// itself.
const RoleRecord* EmployeeCard::_role(const QString& id) const {
    for (const RoleRecord& role : _roles)
        if (!id.isEmpty() && role.id == id)
            return &role;
    return nullptr;
}

// Gives a copy that is free of the list's lifetime. A chosen id that is not in the loaded roles
// gives none, just as no choice does.
std::optional<RoleRecord> EmployeeCard::_invitedRole() const {
    const RoleRecord* role = _roleId ? _role(*_roleId) : nullptr;
    return role ? std::optional(*role) : std::nullopt;
}

// A new card shows the rights of the role being chosen, so they change with the chooser. For an
// existing employee the first assignment still in force decides; with two of them the second adds
// nothing to the section.
std::optional<RoleRecord> EmployeeCard::_rightsRole() const {
    if (isNew())
        return _invitedRole();
    const RoleRecord* role = _assignments.isEmpty() ? nullptr : _role(_assignments.first().role.id);
    return role ? std::optional(*role) : std::nullopt;
}

QString EmployeeCard::_rightText(const QString& code) const {
    return EmployeeCardRights(_permissions, _denied).text(code);
}

// Takes ownership in every case: a section that has no place on this card is deleted at once.
// Otherwise the former one is dropped and the new one takes its place in the holder.
void EmployeeCard::setExtra(QWidget* extra) {
    if (!_extraHolder || !extra) {
        delete extra;
        return;
    }
    if (_params.extra)
        tabroDropLater(_params.extra);
    _params.extra = extra;
    _extraHolder->layout()->addWidget(extra);
}

// ---- Parts built once ------------------------------------------------------------------------

QWidget* EmployeeCard::_mainSection() {
    // Runs once, from the constructor, and makes the widgets that _fill(), apply() and
    // _showErrors() rely on. It puts no employee data in them.
    BusinessController& c = controller();
    const Strings& s = Strings::of(this);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 14, &lines);

    // Each error label sits hidden under its field; _showErrors() gives it a text and shows it
    // when the matching error is set.
    const auto errorLine = [this](QWidget* box, const QString& key) {
        QLabel* error = _styles.make(box, 12, 400, TabroLabelStyles::Tone::problem, key);
        error->hide();
        box->layout()->addWidget(error);
        return error;
    };

    _name = new QLineEdit;
    _name->setObjectName(u"employeeName"_s);
    _name->setMaxLength(200);
    BoundTexts& bound = boundTexts(this);
    FieldBox name = fieldBox(_styles, _name);
    bound.text(name.caption, &StaffTexts::fullName);
    bound.text(name.hint, &StaffTexts::fullNameHelp);
    _nameErrorLabel = errorLine(name.box, u"employeeNameError"_s);
    // textEdited comes from typing only, not from setText(), so _fill() can write the field
    // without marking the card dirty. Typing takes back the error of this field and leaves those
    // of the others.
    connect(_name, &QLineEdit::textEdited, this, [this] { _change([this] { _nameError.reset(); }); });

    _phone = new QLineEdit;
    _phone->setObjectName(u"employeePhone"_s);
    _phone->setMaxLength(40);
    _phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    FieldBox phone = fieldBox(_styles, _phone);
    bound.text(phone.caption, &StaffTexts::cardPhone);
    bound.text(phone.hint, inviteMode() ? TextOf(&StaffTexts::phoneHelp) : TextOf(&StaffTexts::phoneHelpCard));
    _phoneErrorLabel = errorLine(phone.box, u"employeePhoneError"_s);
    connect(_phone, &QLineEdit::textEdited, this, [this] { _change([this] { _phoneError.reset(); }); });
    lines->addWidget(new FieldGrid({name.box, phone.box}, 260));

    QWidget* roleBox = nullptr;
    // Only one of the two is built: a chooser for an invitation, or a text naming the roles
    // already given. The other pointer stays null, and _setRoleOptions() tests the pointers and
    // not the mode.
    if (inviteMode()) {
        _roleSelect = new TabroSelect({});
        _roleSelect->setObjectName(u"employeeRole"_s);
        FieldBox role = fieldBox(_styles, _roleSelect);
        roleBox = role.box;
        bound.text(role.caption, &StaffTexts::programsAccess);
        bound.text(role.hint, &StaffTexts::roleHelp);
    } else {
        _roleText = _styles.make(nullptr, 15, 400, TabroLabelStyles::Tone::text, u"employeeRoleText"_s);
        FieldBox role = fieldBox(_styles, _roleText);
        roleBox = role.box;
        bound.text(role.caption, &StaffTexts::programsAccess);
        bound.text(role.hint, isNew() ? TextOf(&StaffTexts::roleByOwner) : TextOf(&StaffTexts::roleHelp));
    }
    _positionSelect = new TabroSelect({});
    _positionSelect->setObjectName(u"employeePosition"_s);
    // The wrapper stands in the field's place and shows a note when there is nothing to choose.
    // _setPositionOptions() tells it the number of choices each time.
    _positionEmpty = whenEmpty(_positionSelect, 0, s.emptyChoice(u"positions"_s));
    bound.text(_positionEmpty->note(), [](const Strings& s) { return s.emptyChoice(u"positions"_s); });
    FieldBox position = fieldBox(_styles, _positionEmpty, false);
    bound.text(position.caption, &StaffTexts::positionInTimesheet);
    _positionHint = bound.text(position.hint, &StaffTexts::ownRoleNeedsPosition);
    _positionErrorLabel = errorLine(position.box, u"employeePositionError"_s);
    lines->addWidget(new FieldGrid({roleBox, position.box}, 260));

    // Both boxes are empty here and are filled by _drawAssignments() and _drawAccess(), which get
    // the box together with its column.
    _assignmentsBox = column(body, 8, &_assignmentsColumn);
    _assignmentsBox->setObjectName(u"assignments"_s);
    lines->addWidget(_assignmentsBox);
    _accessBox = column(body, 8, &_accessColumn);
    _accessBox->setObjectName(u"signInAccess"_s);
    lines->addWidget(_accessBox);

    QVBoxLayout* branchLines = nullptr;
    QWidget* branches = column(body, 8, &branchLines);
    QLabel* branchesCaption =
        bound.text(_styles.make(branches, 13, 400, TabroLabelStyles::Tone::muted), &StaffTexts::cardBranches);
    branchLines->addWidget(branchesCaption);
    auto* chipBox = new QWidget(branches);
    auto* chips = new WrapLayout(chipBox, 8);
    for (const Branch& branch : c.branches()) {
        auto* chip = new MenuChip(branch.name, u"employeeBranch-"_s + branch.id, chipBox);
        // The id is copied for the handler, since the loop's branch is a reference that must not
        // be used after the loop.
        const QString id = branch.id;
        connect(chip, &QAbstractButton::clicked, this, [this, id](bool on) {
            _change([this, id, on] {
                // Adding is guarded, so an id stands in _branches once however often the chip
                // reports itself checked. apply() sets the chips back from that list, which makes
                // the list and not the chips the truth.
                if (on && !_branches.contains(id))
                    _branches.append(id);
                else if (!on)
                    _branches.removeAll(id);
                _branchError.reset();
            });
        });
        chips->addWidget(chip);
        _chips.push_back(chip);
    }
    branchLines->addWidget(chipBox);
    _branchNote = tabroMakeLabel(branches, QString());
    _branchNote->setObjectName(u"employeeBranchNote"_s);
    branchLines->addWidget(_branchNote);
    lines->addWidget(branches);

    auto* section = bound.text(new CardSection({.body = body}, this), &StaffTexts::employee);
    section->setObjectName(u"employeeMain"_s);
    return section;
}

// ---- Filling, editing, validating ------------------------------------------------------------

void EmployeeCard::_fill() {
    // A new card has no record, so an empty one stands in and clears the name and the phone.
    const StaffEmployee e = _params.employee.value_or(StaffEmployee());
    _name->setText(e.fullName);
    _phone->setText(TabroFormat::phone(e.phone));
    _branches.clear();
    // A new card starts with the branch now chosen, or with none if no branch is. An existing one
    // takes the employee's own branches, leaving out empty ids and repeats: "a", "", "a", "b"
    // gives "a", "b".
    if (isNew()) {
        if (const std::optional<Branch>& chosen = controller().currentBranch())
            _branches.append(chosen->id);
    } else {
        for (const EmployeeBranch& branch : e.restaurants)
            if (!branch.restaurantId.isEmpty() && !_branches.contains(branch.restaurantId))
                _branches.append(branch.restaurantId);
    }
    // An existing employee without a position keeps none: a later save would assign one unasked.
    _positionId.reset();
    const QString own = e.position ? e.position->id : QString();
    if (!own.isEmpty()) {
        _positionId = own;
    } else if (isNew()) {
        // The first active position is proposed for a new card. If there is none, _positionId
        // stays empty and _valid() may ask for it.
        for (const Position& p : _params.positions)
            if (p.active) {
                _positionId = p.id;
                break;
            }
    }
    _setPositionOptions();
    _setRoleOptions();
    apply();
}

// Every edit by the user passes here. The edit runs first, so that apply() at the end shows its
// result, and an old error of the save bar goes with it. The owner hears of the first change only;
// later ones find _dirty set already.
void EmployeeCard::_change(const std::function<void()>& edit) {
    if (edit)
        edit();
    _saveError.reset();
    if (!_dirty) {
        _dirty = true;
        if (_params.onDirty)
            _params.onDirty(true);
    }
    apply();
}

// Sets all the errors in one go, so the user sees every field to mend and not just the first. A
// rule that holds writes none, which also clears the error of an earlier try.
bool EmployeeCard::_valid() {
    const StaffTexts& texts = Strings::of(this).staff();
    const bool invite = inviteMode();
    const auto rule = [](bool fails, const QString& message) {
        return fails ? std::optional<QString>(message) : std::nullopt;
    };
    // Spaces at the ends do not count: " A " is one character and fails, "Al" passes. _save()
    // trims in the same way before sending.
    _nameError = rule(_name->text().trimmed().size() < 2, texts.nameRequired());
    _phoneError = rule(invite && _phone->text().trimmed().isEmpty(), texts.phoneRequired());
    _branchError = rule(_branches.isEmpty(), texts.branchRequired());
    // The role has no error line of its own, so a missing one is told in the save bar.
    _saveError = rule(invite && !_roleId, texts.roleRequired());
    // A plain card needs a position too; without any to choose the chooser shows where they come from.
    _positionError = rule(isNew() && !_positionId && (ownRole(_invitedRole()) || !invite), texts.choosePosition());
    apply();
    return !_nameError && !_phoneError && !_branchError && !_saveError && !_positionError;
}

void EmployeeCard::_save() {
    // _valid() stands last because it writes errors and repaints; while a send is under way or the
    // card is read-only it must not run.
    if (_busy || !editable() || !_valid())
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    const SaveMode mode = inviteMode() ? SaveMode::invite : isNew() ? SaveMode::create : SaveMode::edit;
    const QString name = _name->text().trimmed();
    // The number as shown, untouched, goes back as the server wrote it.
    const QString loadedPhone = _params.employee ? _params.employee->phone : QString();
    const QString phone =
        _phone->text() == TabroFormat::phone(loadedPhone) ? loadedPhone : normalisedPhone(_phone->text());
    // A new card carries its phone even when it is empty, while an edit with an empty field leaves
    // the phone out of the draft altogether.
    EmployeeDraft body{.fullName = name,
                       .phone =
                           mode != SaveMode::edit || !phone.isEmpty() ? std::optional(phone) : std::nullopt,
                       .roleId = std::nullopt,
                       .role = std::nullopt,
                       .restaurantIds = _branches,
                       .positionId = _positionId};
    if (mode == SaveMode::invite) {
        const std::optional<RoleRecord> role = _invitedRole();
        // An own role is named by its id, a system role by its code. Should the chosen id no
        // longer be among the loaded roles, the code goes empty.
        if (ownRole(role))
            body.roleId = role->id;
        else
            body.role = role ? role->code : QString();
    }
    // Set before the call starts, and followed by apply(), so the bar has lost its save action by
    // the time the request is on its way.
    _busy = true;
    apply();
    calls().run(kSave, [this, mode, body, invited = texts.invited(), saved = texts.cardSaved()](
                           TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Shared between this coroutine and sendCard(): the guard hands back only a text and an
        // empty result, while the search for the named field below needs the exception itself.
        auto failure = std::make_shared<std::exception_ptr>();
        // The same key goes with every try from this card, so a repeated invitation can be told
        // from a second one. It is made once, in the constructor.
        const QString key = _invitationKey;
        const std::optional<StaffEmployee> employee = _params.employee;
        auto saveCall = saveGuard(
            this,
            [c, mode, body, key, employee, invited, saved, failure] {
                return sendCard(c, mode, body, key, employee, invited, saved, failure);
            },
            [this](std::optional<QString> error) {
                _saveError = std::move(error);
                apply();
            });
        const std::optional<SavedCard> done = co_await ticket.step(saveCall);
        // Cleared before the result is looked at, so that a failed send gives the buttons back as
        // well.
        _busy = false;
        if (!done) {
            const QString fixAbove = Strings::of(this).roles().fixAbove();
            // If the refusal names the position, its message moves under that field and the bar
            // only points upwards. Any other failure keeps the text that the guard's callback has
            // put in _saveError.
            if (mode == SaveMode::invite && *failure) {
                for (const auto& [field, message] : fieldErrors(*failure))
                    if (field == u"positionId") {
                        _positionError = message;
                        _saveError = fixAbove;
                        break;
                    }
            } else if (mode == SaveMode::edit && *failure) {
                // Throwing the kept failure again is how its type is found out. Only an
                // ApiException can name a field; anything else is swallowed here, as the guard has
                // already dealt with it.
                try {
                    std::rethrow_exception(*failure);
                } catch (const ApiException& refusal) {
                    std::optional<QString> message;
                    // The phone may be named by the refusal itself or in its list of field errors,
                    // and the first is asked first. An empty message is passed over, so the bar
                    // keeps its own text and no blank error line appears.
                    if (refusal.field() == u"phone"_s)
                        message = refusal.message;
                    else
                        for (const auto& [field, text] : fieldErrors(*failure))
                            if (field == u"phone") {
                                message = text;
                                break;
                            }
                    if (message && !message->isEmpty()) {
                        _phoneError = *message;
                        _saveError = fixAbove;
                    }
                } catch (...) {
                }
            }
            apply();
            co_return;
        }
        // The flag falls before the owner is told and before apply(), so both already meet a saved
        // card.
        _dirty = false;
        if (_params.onDirty)
            _params.onDirty(false);
        apply();
        showInfo(this, done->message);
        if (mode == SaveMode::invite) {
            // A repeated invitation under the same key brings no password, and the user is told so
            // in place of the dialog.
            if (!done->temporaryPassword) {
                showInfo(this, Strings::of(this).staff().passwordShownBefore());
            } else {
                // The dialog is awaited, so the owner's onSaved, which may take the card away,
                // comes only after the password has been dealt with.
                auto dialogCall = TemporaryPasswordDialog::show(this, done->login, *done->temporaryPassword);
                co_await ticket.step(dialogCall);
            }
        }
        // The list may replace the card from here on: nothing of it is touched after.
        if (const std::function<void(const QString&)> onSaved = _params.onSaved)
            onSaved(done->employeeId);
    });
}

// ---- Loading -----------------------------------------------------------------------------------

void EmployeeCard::_load() {
    // Each request waits for the one before it and fails quietly by itself, so one refusal leaves
    // the other parts filled. The answers stay in locals until the last one is in. Role changes
    // and sign-in steps call this again to show the new state.
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString userId = _userId();
        const QString employeeId = _employeeId();
        const bool existing = !isNew();
        // Assignments and denials are asked for only when the employee has a user id and the
        // present user holds the right to roles. Otherwise they stay unset and their lists end up
        // empty.
        const bool rolesHere = !userId.isEmpty() && RightsTable::allowsAction(*c, u"employee/roles"_s);
        const bool signIns = !userId.isEmpty() && RightsTable::allowsAction(*c, u"employee/password"_s);

        auto rolesCall = quiet(StaffApi(*c).roles());
        const std::optional<QList<RoleRecord>> roles = co_await ticket.step(rolesCall);
        auto permissionsCall = quiet(StaffApi(*c).permissionCatalogue());
        const std::optional<QList<PermissionEntry>> permissions = co_await ticket.step(permissionsCall);
        std::optional<QList<RoleAssignment>> assignments;
        if (rolesHere) {
            auto assignmentsCall = quiet(StaffApi(*c).roleAssignmentsOf(userId));
            assignments = co_await ticket.step(assignmentsCall);
        }
        std::optional<EmployeeDataPolicy> policy;
        if (existing) {
            auto policyCall = quiet(StaffApi(*c).employeeDataPolicy(employeeId));
            policy = co_await ticket.step(policyCall);
        }
        std::optional<StaffUser> signIn;
        if (signIns) {
            auto userCall = quiet(StaffApi(*c).userOf(userId));
            signIn = co_await ticket.step(userCall);
        }
        std::optional<QList<PermissionDenial>> denials;
        if (rolesHere) {
            auto denialsCall = quiet(StaffApi(*c).permissionDenialsOf(userId));
            denials = co_await ticket.step(denialsCall);
        }
        QList<City> cities = _cities;
        const QList<RoleAssignment> allAssignments = assignments.value_or(QList<RoleAssignment>());
        const bool byCity = std::any_of(allAssignments.cbegin(), allAssignments.cend(),
                                        [](const RoleAssignment& a) { return a.scopeType == u"CITY"; });
        // City names are needed only to word assignments by city, so they are fetched when one
        // exists and no list is held yet. After a failure the list is still empty, and the next
        // load tries again.
        if (byCity && cities.isEmpty()) {
            auto citiesCall = quiet(StaffApi(*c).cities());
            cities = (co_await ticket.step(citiesCall)).value_or(QList<City>());
        }

        // All at once, so no part shows a half-loaded card.
        _roles = roles.value_or(QList<RoleRecord>());
        _permissions.clear();
        for (const PermissionEntry& p : permissions.value_or(QList<PermissionEntry>()))
            _permissions.insert(p.code, p);
        _assignments.clear();
        // Revoked assignments are left out here, so every later use of _assignments, the first one
        // in _rightsRole() included, meets only those in force.
        for (const RoleAssignment& a : allAssignments)
            if (!a.revoked)
                _assignments.append(a);
        _policy = policy;
        _signIn = signIn;
        _denied.clear();
        for (const PermissionDenial& d : denials.value_or(QList<PermissionDenial>()))
            _denied.insert(d.permission);
        _cities = cities;
        _redraw();
        // Comes after _redraw(), so a listener finds the new data already on screen.
        Q_EMIT loaded();
    });
}

// ---- What the loaded lists decide ----------------------------------------------------------------

void EmployeeCard::_redraw() {
    _setRoleOptions();
    _drawAssignments();
    _drawAccess();
    _drawPolicy();
    _drawRights();
    apply();
}

// Serves whichever role widget the card has. It runs again after a load, a refill and a change of
// language, and keeps the choice held in _roleId.
void EmployeeCard::_setRoleOptions() {
    const Strings& s = Strings::of(this);
    const StaffTexts& texts = s.staff();
    if (_roleSelect) {
        std::vector<std::pair<QVariant, QString>> options;
        // Inactive roles and the one coded OWNER are not offered, though an employee who holds one
        // still has it named in the text below.
        for (const RoleRecord& role : _roles)
            if (role.active && role.code != u"OWNER")
                options.emplace_back(role.id, roleLabel(role, s));
        _roleSelect->setParams({.value = _roleId ? std::optional<QVariant>(*_roleId) : std::nullopt,
                                .options = std::move(options),
                                .onChanged =
                                    [this](const QVariant& value) {
                                        _change([this, id = value.toString()] {
                                            _roleId = id;
                                            const RoleRecord* role = _role(id);
                                            // A role brings along the first active position with
                                            // the same code: choosing a role coded COOK picks the
                                            // position coded COOK. With no match, or an empty
                                            // code, the position chosen before stays.
                                            const QString code = role ? role->code : QString();
                                            for (const Position& p : _params.positions)
                                                if (p.active && !code.isEmpty() && p.code == code) {
                                                    _positionId = p.id;
                                                    break;
                                                }
                                            _positionError.reset();
                                            // The position may have changed just above, so its
                                            // chooser is set again, and the rights section is
                                            // redrawn for the new role. _change() then ends with
                                            // apply().
                                            _setPositionOptions();
                                            _drawRights();
                                        });
                                    },
                                .label = texts.programsAccess()});
        _roleSelect->setEnabled(editable());
    }
    if (_roleText) {
        QStringList names;
        // A role given in two branches makes two assignments with one name, and it is listed once.
        for (const RoleAssignment& a : _assignments) {
            const QString name = _assigned(a);
            if (!names.contains(name))
                names.append(name);
        }
        _roleText->setText(!names.isEmpty()                      ? names.join(u", "_s)
                           : isNew() || _userId().isEmpty()      ? texts.noRoles()
                                                                 : texts.roleByOwner());
    }
}

void EmployeeCard::_setPositionOptions() {
    std::vector<std::pair<QVariant, QString>> options;
    for (const Position& p : _params.positions)
        if (p.active)
            options.emplace_back(p.id, p.name);
    // Counted before the options are moved into the chooser, after which the vector no longer
    // holds them.
    const qsizetype count = qsizetype(options.size());
    _positionSelect->setParams(
        {.value = _positionId ? std::optional<QVariant>(*_positionId) : std::nullopt,
         .options = std::move(options),
         .onChanged =
             [this](const QVariant& value) {
                 _change([this, id = value.toString()] {
                     _positionId = id;
                     _positionError.reset();
                 });
             },
         .label = Strings::of(this).staff().positionInTimesheet()});
    _positionSelect->setEnabled(editable());
    _positionEmpty->setChoices(count);
}

// The loaded role gives the best name. Without it the catalogue is asked by code; an answer equal
// to the code means it has no entry, and then the name carried by the assignment is used.
QString EmployeeCard::_assigned(const RoleAssignment& assignment) const {
    const Strings& s = Strings::of(this);
    const AssignedRole& role = assignment.role;
    if (const RoleRecord* loaded = _role(role.id))
        return roleLabel(*loaded, s);
    const QString catalogued = s.settings().roleName(role.code);
    if (!role.code.isEmpty() && catalogued != role.code)
        return catalogued;
    return role.name;
}

QString EmployeeCard::_where(const RoleAssignment& assignment) const {
    const RolesTexts& roles = Strings::of(this).roles();
    const QString& scope = assignment.scopeType;
    // The branch is looked up among the controller's branches. One that is not there gives the
    // general name of the scope, so the line is not left without a place.
    if (scope == u"RESTAURANT") {
        const QString& id = assignment.restaurantId;
        for (const Branch& branch : controller().branches())
            if (branch.id == id)
                return branch.name;
        return roles.scopeName(scope);
    }
    if (scope == u"CITY") {
        const QString& id = assignment.cityId;
        for (const City& city : _cities)
            if (!id.isEmpty() && city.id == id)
                return city.name;
        return roles.scopeName(scope);
    }
    return roles.scopeName(scope);
}

void EmployeeCard::_drawAssignments() {
    EmployeeCardLines(*this, controller()).assignments(_assignmentsBox, _assignmentsColumn, _assignmentStyles);
}

void EmployeeCard::_drawAccess() {
    EmployeeCardLines(*this, controller()).access(_accessBox, _accessColumn, _accessStyles);
}

void EmployeeCard::_drawPolicy() {
    tabroEmptyLayout(_policyHolder->layout());
    // The styles start afresh with the section, so restyle() later goes over the labels made now
    // and not over those just removed.
    _policyStyles = TabroLabelStyles();
    if (_policy)
        _policyHolder->layout()->addWidget(EmployeeDataPolicyView::section(this, _policyStyles, *_policy));
    showItems(_policyHolder->layout());
    showCardSection(_policyHolder, _policy.has_value());
}

void EmployeeCard::_drawRights() {
    tabroEmptyLayout(_rightsHolder->layout());
    _rightsStyles = TabroLabelStyles();
    const std::optional<RoleRecord> role = _rightsRole();
    const QStringList codes = role ? role->permissions : QStringList();
    // No role, or a role without rights, hides the whole section. The return comes after the
    // emptying above, so nothing of an earlier role remains in it.
    if (codes.isEmpty()) {
        showCardSection(_rightsHolder, false);
        return;
    }
    // Single rights can be switched only for an existing employee with a user id, and only by a
    // user who may manage roles. On a new card the list is there to read.
    const bool toggles = !isNew() && !_userId().isEmpty() && RightsTable::allowsAction(controller(), u"employee/roles"_s);
    const EmployeeCardRights rights(_permissions, _denied);
    _rightsHolder->layout()->addWidget(rights.section(
        this, _rightsStyles, codes, _rightsOpen, toggles,
        [this] {
            // The open state lives in the card and not in the section, because the section is
            // built anew on every draw and would forget it.
            _rightsOpen = !_rightsOpen;
            _drawRights();
            apply();
        },
        [this](const QString& code, bool allow) { _right(code, allow); }));
    showItems(_rightsHolder->layout());
    showCardSection(_rightsHolder, true);
}

// ---- State on screen ------------------------------------------------------------------------------

void EmployeeCard::_showErrors() {
    const auto show = [](QLabel* label, const std::optional<QString>& error) {
        label->setText(error.value_or(QString()));
        label->setVisible(error.has_value());
    };
    show(_nameErrorLabel, _nameError);
    show(_phoneErrorLabel, _phoneError);
    show(_positionErrorLabel, _positionError);
    const StaffTexts& texts = Strings::of(this).staff();
    // One label serves for both the help and the error: the text and the colour change together,
    // and it never hides.
    _branchNote->setText(_branchError.value_or(texts.branchesHelp()));
    tabroStyleLabel(_branchNote, 13, 400, _branchError ? theme().problem.foreground : theme().neutrals.muted);
    _positionHint->setVisible(isNew() && ownRole(_invitedRole()));
}

// Brings the widgets in line with the members and can be called at any time, as it changes none of
// the card's data. Before _mainSection() has made the name field there is nothing to set.
void EmployeeCard::apply() {
    if (!_name)
        return;
    const bool canEdit = editable();
    _name->setEnabled(canEdit);
    _phone->setEnabled(canEdit);
    for (QAbstractButton* chip : _chips) {
        // The id is read back from the object name: "employeeBranch-b7" without its prefix of 15
        // characters gives "b7". The prefix here must stay the same as in _mainSection().
        chip->setChecked(_branches.contains(chip->objectName().mid(QStringLiteral("employeeBranch-").size())));
        chip->setEnabled(canEdit);
    }
    _showErrors();
    // Buttons are found by property, wherever they stand in the card, so a part drawn later joins
    // in by setting "busyBlocked". One that also has "needsRoles" stays off until a load has
    // brought roles.
    for (QWidget* button : findChildren<QWidget*>()) {
        if (!button->property("busyBlocked").toBool())
            continue;
        const bool needsRoles = button->property("needsRoles").toBool();
        button->setEnabled(!_busy && (!needsRoles || !_roles.isEmpty()));
    }
    if (_saveBar) {
        // The bar's frame goes with it.
        QWidget* frame = _saveBar->parentWidget();
        (frame && frame->objectName() == u"cardBottomBar" ? frame : _saveBar)
            ->setVisible(isNew() || _dirty || _saveError.has_value());
        _saveBar->setError(_saveError);
        // An empty function takes the save action away. An untouched card of an existing employee
        // hides the bar; the first typed letter sets _dirty and brings the bar back with both save
        // and cancel.
        _saveBar->setOnSave(!_busy && (isNew() || _dirty) ? std::function<void()>([this] { _save(); })
                                                          : std::function<void()>());
        if (auto* cancel = _saveBar->cancelButton())
            cancel->setVisible(_dirty);
    }
}

void EmployeeCard::retranslate() {
    // The choosers word their options from the loaded roles; the branch note may be the help.
    if (!_name)
        return;
    _setRoleOptions();
    _setPositionOptions();
    _showErrors();
}

void EmployeeCard::restyle() {
    // The main section has one set of styles for the card's whole life. The other four belong to
    // parts that are redrawn and are replaced along with them.
    for (const TabroLabelStyles* styles : {&_styles, &_assignmentStyles, &_accessStyles, &_policyStyles, &_rightsStyles})
        styles->restyle(theme());
    // The branch note's tone follows its error.
    if (_name)
        _showErrors();
    update();
}

// ---- Roles and rights ------------------------------------------------------------------------------

void EmployeeCard::_giveRole() {
    // The dialog chooses among the loaded roles, so without them there is nothing to open.
    if (_busy || _roles.isEmpty())
        return;
    calls().run(u"giveRole"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The cities are asked for afresh and kept local. If that fails, the dialog still opens,
        // with an empty list of cities.
        auto citiesCall = quiet(StaffApi(*c).cities());
        const QList<City> cities = (co_await ticket.step(citiesCall)).value_or(QList<City>());
        const GiveRoleDialog dialog(*c, _userId(), _roles, _branches, cities);
        auto dialogCall = dialog.open(this);
        const bool given = co_await ticket.step(dialogCall);
        if (!given)
            co_return;
        showInfo(this, Strings::of(this).staff().roleGiven());
        // The new assignment is not added by hand: the load brings it together with the role text
        // and the rights that follow from it.
        _load();
    });
}

void EmployeeCard::_revoke(const RoleAssignment& assignment) {
    if (_busy)
        return;
    // The id and the name are copied before the call starts. The assignment is a reference and may
    // lie in _assignments, which a load replaces while the dialog is open.
    const QString id = assignment.id;
    const QString role = _assigned(assignment);
    calls().run(u"revoke"_s, [this, id, role](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const RevokeRoleDialog dialog(controller(), id, role);
        auto dialogCall = dialog.open(this);
        const bool revoked = co_await ticket.step(dialogCall);
        if (!revoked)
            co_return;
        showInfo(this, Strings::of(this).staff().roleRevoked());
        _load();
    });
}

// Works only on this employee's denials and leaves the role as it is: denying adds the code to
// _denied, allowing takes it out again.
void EmployeeCard::_right(const QString& code, bool allow) {
    const QString text = _rightText(code);
    const StaffTexts& texts = Strings::of(this).staff();
    const QString title = allow ? texts.allowRight(text) : texts.denyRight(text);
    calls().run(u"right-"_s + code, [this, code, allow, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ReasonAsk{.title = title});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // Without a reason nothing is sent, and the right stays as it was.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        const QString userId = _userId();
        auto changeCall = guard(this, [c, userId, code, allow, reason = *reason] {
            return allow ? StaffApi(*c).allowPermission(userId, code, reason)
                         : StaffApi(*c).denyPermission(userId, code, reason);
        });
        const bool changed = co_await ticket.step(changeCall);
        if (!changed)
            co_return;
        // The set is changed only after the server has agreed, and by hand, so one switch costs no
        // reload of the whole card. The section is then drawn again from it.
        if (allow)
            _denied.remove(code);
        else
            _denied.insert(code);
        _drawRights();
        apply();
    });
}

// ---- Sign-in, password and PIN ------------------------------------------------------------------------

QCoro::Task<void> EmployeeCard::_signInStep(TabroCallTicket& ticket, std::function<QCoro::Task<void>()> call,
                                            QString done) {
    // The shared middle of the sign-in actions: buttons off, the guarded request, buttons on, then
    // the message and a reload. The ticket is the caller's, so the caller must await this step and
    // not let it run on alone.
    _busy = true;
    apply();
    auto stepCall = guard(this, std::move(call));
    const bool ok = co_await ticket.step(stepCall);
    // Cleared for success and failure alike, before the early return; otherwise a refused request
    // would leave the buttons off.
    _busy = false;
    apply();
    if (!ok)
        co_return;
    showInfo(this, done);
    _load();
}

// The path for actions that need a reason. send is called only once the reason is there, so giving
// up the question sends nothing. _busy is still down while the question is open and is raised in
// _signInStep().
void EmployeeCard::_askedSignIn(ReasonAsk ask, QString done, std::function<QCoro::Task<void>(QString reason)> send) {
    if (_busy)
        return;
    calls().run(kSignIn, [this, ask, done, send](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ask);
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        auto stepCall = _signInStep(ticket, [send, reason = *reason] { return send(reason); }, done);
        co_await ticket.step(stepCall);
    });
}

void EmployeeCard::_block(bool block) {
    const StaffTexts& texts = Strings::of(this).staff();
    BusinessController* c = &controller();
    _askedSignIn({.title = block ? texts.blockSignIn() : texts.unblockSignIn(),
                  .hint = block ? texts.blockSignInHint() : texts.unblockSignInHint()},
                 block ? texts.signInBlockedDone() : texts.signInUnblockedDone(),
                 [c, userId = _userId(), block](QString reason) {
                     return block ? StaffApi(*c).blockUser(userId, reason)
                                  : StaffApi(*c).unblockUser(userId, reason);
                 });
}

void EmployeeCard::_unlock() {
    if (_busy)
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    // Unlocking asks for a plain confirmation and no reason, so it goes round _askedSignIn() but
    // joins the same key and the same _signInStep().
    calls().run(kSignIn, [this, title = texts.unlockSignIn(), text = texts.unlockSignInText(),
                          done = texts.signInUnlocked()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto confirmCall = confirmAction(this, title, u"confirmUnlock"_s, text, title);
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        BusinessController* c = &controller();
        auto stepCall = _signInStep(
            ticket, [c, userId = _userId()] { return StaffApi(*c).unlockSignIn(userId); }, done);
        co_await ticket.step(stepCall);
    });
}

void EmployeeCard::_resetCode() {
    const StaffTexts& texts = Strings::of(this).staff();
    BusinessController* c = &controller();
    // The group's call sends under a key of its own, made afresh for this reset.
    _askedSignIn(
        {.title = texts.resetCode(), .hint = texts.resetCodeHint()}, texts.resetCodeDone(),
        [c, userId = _userId()](QString reason) { return StaffApi(*c).resetSecondFactor(userId, reason); });
}

// Ends every role of the user in one request, where _revoke() ends a single assignment. The reload
// in _signInStep() then redraws the roles and the rights.
void EmployeeCard::_revokeAll() {
    const StaffTexts& texts = Strings::of(this).staff();
    BusinessController* c = &controller();
    _askedSignIn(
        {.title = texts.revokeAll(), .hint = texts.revokeAllHint()}, texts.revokeAllDone(),
        [c, userId = _userId()](QString reason) { return StaffApi(*c).revokeAllRoles(userId, reason); });
}

void EmployeeCard::_newPassword() {
    if (_busy)
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    // _signInStep() tells only whether a step succeeded, while here the answer itself is needed,
    // so _busy is raised and lowered by hand around the request.
    calls().run(u"password"_s, [this, title = texts.newPassword(),
                                text = texts.newPasswordText()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto confirmCall = confirmAction(this, title, u"confirmNewPassword"_s, text, title);
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        _busy = true;
        apply();
        BusinessController* c = &controller();
        // Goes by the employee's id, unlike the sign-in calls above, which go by the user's.
        auto passwordCall = guard(this, [c, id = _employeeId()] { return StaffApi(*c).newEmployeePassword(id); });
        const std::optional<IssuedPassword> answer = co_await ticket.step(passwordCall);
        _busy = false;
        apply();
        if (!answer)
            co_return;
        if (!answer->temporaryPassword) {
            // The old password is void already: silence would leave the person without a way in.
            showError(this, std::make_exception_ptr(std::runtime_error("no temporary password in the answer")));
            co_return;
        }
        // Opened after _busy is down, so the card's buttons do not hang on how long the dialog
        // stays open. Nothing else on the card changes, so no reload follows.
        auto dialogCall = TemporaryPasswordDialog::show(this, answer->login, *answer->temporaryPassword);
        co_await ticket.step(dialogCall);
    });
}

void EmployeeCard::_setPin() {
    if (_busy)
        return;
    calls().run(u"pin"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pinCall = setEmployeeTillPin(this, controller(), _employeeId());
        const bool set = co_await ticket.step(pinCall);
        if (!set)
            co_return;
        // Only this flag has changed, so the access part alone is drawn again, without a load.
        // apply() must follow to set the state of its new buttons.
        _pinSet = true;
        _drawAccess();
        apply();
    });
}

// ---- The temporary password ------------------------------------------------------------------------

#include "moc_employee_card.cpp"
