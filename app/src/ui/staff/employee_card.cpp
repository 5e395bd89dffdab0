#include "ui/staff/employee_card.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/owner_watch.h"
#include "format/tabro_format.h"
#include "i18n/roles.h"
#include "i18n/settings_texts.h"
#include "i18n/staff.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "state/business_controller.h"
#include "state/rights_table.h"
#include "state/roles_api.h"
#include "state/staff_api.h"
#include "theme/tabro_style.h"
#include "ui/common/ask_reason.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/role_label.h"
#include "ui/common/when_empty.h"
#include "ui/common/wrap_layout.h"
#include "ui/entry/till_pin.h"
#include "ui/finance/form_dialog.h"
#include "ui/finance/form_errors.h"
#include "ui/menu/menu_chip.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;
const QString kSignIn = u"signIn"_s;
constexpr int kReasonMax = 500;

// A call whose failure of any kind reads as none: the card's load shows no error.
template <typename T> QCoro::Task<std::optional<T>> quiet(QCoro::Task<T> call) {
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return std::nullopt;
    }
}

// A server time in the chosen branch's zone; one without a zone of its own stays as it is.
std::optional<QDateTime> shownInBranch(const std::optional<QDateTime>& at) {
    if (!at || at->timeSpec() == Qt::LocalTime)
        return at;
    return chosenBranchClock().of(*at);
}

// Spaces, brackets and hyphens go; every other character stays for the server to judge.
QString normalisedPhone(const QString& typed) {
    static const QRegularExpression separators(u"[\\s()\\-]"_s);
    QString phone = typed;
    return phone.remove(separators);
}

enum class SaveMode { invite, create, edit };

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
        throw;
    }
}

QLabel* iconLabel(QWidget* parent, const TabroIcon& icon, const QColor& color, int size = 18) {
    auto* label = new QLabel(parent);
    label->setPixmap(icon.toIcon(color).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

TabroButton* textButton(QWidget* parent, const QString& key, const QString& label, const TabroIcon& icon,
                        std::function<void()> action) {
    return new TabroButton({.label = label,
                            .action = std::move(action),
                            .glyph = icon,
                            .kind = TabroButtonKind::text,
                            .compact = true,
                            .key = key},
                           parent);
}

QWidget* column(QWidget* parent, int spacing, QVBoxLayout** layout = nullptr) {
    auto* box = new QWidget(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(spacing);
    if (layout)
        *layout = lines;
    return box;
}

// The round mark of a new person and the numbers of the list of what comes next.
class RoundMark : public QWidget {
public:
    RoundMark(int diameter, TabroIcon icon, QString number, QWidget* parent = nullptr)
        : QWidget(parent), _icon(icon), _number(std::move(number)) {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const TabroTheme& t = TabroTheme::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.isDark() ? t.palette.darkSoft : t.palette.soft);
        painter.drawEllipse(rect());
        const QColor ink = t.isDark() ? t.palette.darkAccent : t.palette.onSoft;
        if (_icon) {
            const double side = width() / 2.0;
            _icon.paint(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side), ink);
            return;
        }
        painter.setPen(ink);
        painter.setFont(tabroKitFont(height() * 0.55, 600));
        painter.drawText(rect(), Qt::AlignCenter, _number);
    }

private:
    TabroIcon _icon;
    QString _number;
};

// Shown at once: a layout shows what it is given only on the next turn of the event loop, and
// a part drawn anew would stand hidden for that turn.
void showItems(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* widget = layout->itemAt(i)->widget())
            widget->show();
}

// A caption over a control and a hint under it.
struct FieldBox {
    QWidget* box;
    QLabel* caption;
    QLabel* hint;
};
FieldBox fieldBox(const QString& caption, QWidget* control, const std::optional<QString>& hint = std::nullopt) {
    QVBoxLayout* lines = nullptr;
    QWidget* box = column(nullptr, 4, &lines);
    QLabel* top = tabroMakeLabel(box, caption);
    tabroStyleLabel(top, 12, 400, TabroTheme::of().neutrals.muted);
    lines->addWidget(top);
    control->setParent(box);
    lines->addWidget(control);
    QLabel* under = tabroMakeLabel(box, hint.value_or(QString()));
    tabroStyleLabel(under, 12, 400, TabroTheme::of().neutrals.muted);
    under->setVisible(hint.has_value());
    lines->addWidget(under);
    return {box, top, under};
}

} // namespace

// ---- The card ------------------------------------------------------------------------------

EmployeeCard::EmployeeCard(BusinessController& controller, EmployeeCardParams params, QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)), _invitationKey(uuidV7()) {
    if (_params.employee)
        _pinSet = _params.employee->pinSet;
    const StaffTexts& texts = Strings::of(this).staff();

    std::vector<QWidget*> sections;
    sections.push_back(_header());
    sections.push_back(_mainSection());
    _policyHolder = column(this, 0);
    _policyHolder->setObjectName(u"dataPolicyHolder"_s);
    sections.push_back(_policyHolder);
    _rightsHolder = column(this, 0);
    _rightsHolder->setObjectName(u"rightsHolder"_s);
    sections.push_back(_rightsHolder);
    if (isNew())
        sections.push_back(_nextSection());
    if (_params.employee && _params.extra) {
        _extraHolder = column(this, 0);
        _extraHolder->layout()->addWidget(_params.extra);
        sections.push_back(_extraHolder);
    } else if (_params.extra) {
        // A new card shows no section of the list.
        tabroDropLater(_params.extra);
        _params.extra = nullptr;
    }
    if (_params.employee && _params.onChecklists)
        sections.push_back(_checklistsSection());
    if (_params.employee && _params.onDismiss) {
        const std::function<void()> dismiss = _params.onDismiss;
        auto* holder = new QWidget;
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new RemoveButton(u"dismiss"_s, texts.dismiss(), [dismiss] { dismiss(); }));
        row->addStretch(1);
        sections.push_back(holder);
    }
    if (editable()) {
        SaveBar::Params bar{.saveLabel = inviteMode() ? texts.invite() : isNew() ? texts.createCard() : texts.cardSave(),
                            .saveKey = u"saveEmployee"_s};
        if (isNew())
            bar.hint = texts.notSavedYet();
        else
            bar.onCancel = [this] {
                _fill();
                _dirty = false;
                if (_params.onDirty)
                    _params.onDirty(false);
                apply();
            };
        _saveBar = new SaveBar(std::move(bar), this);
    }
    auto* body = new CardBody({.sections = std::move(sections), .listKey = u"employeeCardBody"_s, .bottomBar = _saveBar},
                              this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body);

    _fill();
    _redraw();
    if (isNew() && editable())
        QTimer::singleShot(0, _name, [name = QPointer<QLineEdit>(_name)] {
            if (name)
                name->setFocus();
        });
    _load();
}

bool EmployeeCard::ownRole(const std::optional<RoleRecord>& role) {
    return role && role->isSystem == false;
}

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

const RoleRecord* EmployeeCard::_role(const QString& id) const {
    for (const RoleRecord& role : _roles)
        if (!id.isEmpty() && role.id == id)
            return &role;
    return nullptr;
}

std::optional<RoleRecord> EmployeeCard::_invitedRole() const {
    const RoleRecord* role = _roleId ? _role(*_roleId) : nullptr;
    return role ? std::optional(*role) : std::nullopt;
}

std::optional<RoleRecord> EmployeeCard::_rightsRole() const {
    if (isNew())
        return _invitedRole();
    const RoleRecord* role = _assignments.isEmpty() ? nullptr : _role(_assignments.first().role.id);
    return role ? std::optional(*role) : std::nullopt;
}

QString EmployeeCard::_rightText(const QString& code) const {
    const auto entry = _permissions.constFind(code);
    return entry != _permissions.cend() && entry->description && !entry->description->isEmpty()
               ? *entry->description
               : code;
}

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

QWidget* EmployeeCard::_header() {
    const StaffTexts& texts = Strings::of(this).staff();
    auto* header = new QWidget(this);
    header->setObjectName(u"employeeHeader"_s);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QVBoxLayout* lines = nullptr;
    QWidget* words = column(header, 2, &lines);
    if (!_params.employee) {
        row->addWidget(new RoundMark(48, TabroIcon::named(u"person_add"), {}, header), 0, Qt::AlignTop);
        QLabel* title = tabroMakeLabel(words, texts.newEmployee());
        title->setObjectName(u"employeeTitle"_s);
        tabroStyleLabel(title, 20, 700, theme().neutrals.text);
        lines->addWidget(title);
    } else {
        const StaffEmployee& e = *_params.employee;
        row->addWidget(new TabroAvatar(e.fullName, 48, false, header), 0, Qt::AlignTop);
        QLabel* title = tabroMakeLabel(words, e.fullName);
        title->setObjectName(u"employeeTitle"_s);
        tabroStyleLabel(title, 20, 700, theme().neutrals.text);
        lines->addWidget(title);
        QStringList branchNames;
        for (const EmployeeBranch& branch : e.restaurants)
            if (!branch.name.isEmpty())
                branchNames.append(branch.name);
        QStringList parts;
        const QString position = e.positionName();
        if (!position.isEmpty())
            parts.append(position);
        if (!branchNames.isEmpty())
            parts.append(branchNames.join(u", "_s));
        if (!parts.isEmpty()) {
            QLabel* subtitle = tabroMakeLabel(words, parts.join(u" · "_s));
            subtitle->setObjectName(u"employeeSubtitle"_s);
            tabroStyleLabel(subtitle, 14, 400, theme().neutrals.muted);
            lines->addWidget(subtitle);
        }
    }
    row->addWidget(words, 1);
    return header;
}

QWidget* EmployeeCard::_mainSection() {
    BusinessController& c = controller();
    const Strings& s = Strings::of(this);
    const StaffTexts& texts = s.staff();
    const QColor problem = theme().problem.foreground;
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 14, &lines);

    const auto errorLine = [problem](QWidget* box, const QString& key) {
        QLabel* error = tabroMakeLabel(box, QString());
        error->setObjectName(key);
        tabroStyleLabel(error, 12, 400, problem);
        error->hide();
        box->layout()->addWidget(error);
        return error;
    };

    _name = new QLineEdit;
    _name->setObjectName(u"employeeName"_s);
    _name->setMaxLength(200);
    FieldBox name = fieldBox(texts.fullName(), _name, texts.fullNameHelp());
    _nameCaption = name.caption;
    _nameHint = name.hint;
    _nameErrorLabel = errorLine(name.box, u"employeeNameError"_s);
    connect(_name, &QLineEdit::textEdited, this, [this] { _change([this] { _nameError.reset(); }); });

    _phone = new QLineEdit;
    _phone->setObjectName(u"employeePhone"_s);
    _phone->setMaxLength(40);
    _phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    FieldBox phone = fieldBox(texts.cardPhone(), _phone, inviteMode() ? texts.phoneHelp() : texts.phoneHelpCard());
    _phoneCaption = phone.caption;
    _phoneHint = phone.hint;
    _phoneErrorLabel = errorLine(phone.box, u"employeePhoneError"_s);
    connect(_phone, &QLineEdit::textEdited, this, [this] { _change([this] { _phoneError.reset(); }); });
    lines->addWidget(new FieldGrid({name.box, phone.box}, 260));

    QWidget* roleBox = nullptr;
    if (inviteMode()) {
        _roleSelect = new TabroSelect({});
        _roleSelect->setObjectName(u"employeeRole"_s);
        FieldBox role = fieldBox(texts.programsAccess(), _roleSelect, texts.roleHelp());
        roleBox = role.box;
        _roleCaption = role.caption;
        _roleHint = role.hint;
    } else {
        _roleText = tabroMakeLabel(nullptr, QString());
        _roleText->setObjectName(u"employeeRoleText"_s);
        tabroStyleLabel(_roleText, 15, 400, theme().neutrals.text);
        FieldBox role = fieldBox(texts.programsAccess(), _roleText, isNew() ? texts.roleByOwner() : texts.roleHelp());
        roleBox = role.box;
        _roleCaption = role.caption;
        _roleHint = role.hint;
    }
    _positionSelect = new TabroSelect({});
    _positionSelect->setObjectName(u"employeePosition"_s);
    _positionEmpty = whenEmpty(_positionSelect, 0, s.emptyChoice(u"positions"_s));
    FieldBox position = fieldBox(texts.positionInTimesheet(), _positionEmpty);
    _positionCaption = position.caption;
    _positionHint = position.hint;
    _positionErrorLabel = errorLine(position.box, u"employeePositionError"_s);
    lines->addWidget(new FieldGrid({roleBox, position.box}, 260));

    _assignmentsBox = column(body, 8, &_assignmentsColumn);
    _assignmentsBox->setObjectName(u"assignments"_s);
    lines->addWidget(_assignmentsBox);
    _accessBox = column(body, 8, &_accessColumn);
    _accessBox->setObjectName(u"signInAccess"_s);
    lines->addWidget(_accessBox);

    QVBoxLayout* branchLines = nullptr;
    QWidget* branches = column(body, 8, &branchLines);
    _branchesCaption = tabroMakeLabel(branches, texts.cardBranches());
    tabroStyleLabel(_branchesCaption, 13, 400, theme().neutrals.muted);
    branchLines->addWidget(_branchesCaption);
    auto* chipBox = new QWidget(branches);
    auto* chips = new WrapLayout(chipBox, 8);
    for (const Branch& branch : c.branches()) {
        auto* chip = new MenuChip(branch.name, u"employeeBranch-"_s + branch.id, chipBox);
        const QString id = branch.id;
        connect(chip, &QAbstractButton::clicked, this, [this, id](bool on) {
            _change([this, id, on] {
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

    auto* section = new CardSection({.title = texts.employee(), .body = body}, this);
    section->setObjectName(u"employeeMain"_s);
    return section;
}

QWidget* EmployeeCard::_nextSection() {
    const StaffTexts& texts = Strings::of(this).staff();
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 10, &lines);
    const QStringList items = inviteMode() ? texts.nextInvite() : texts.nextCard();
    for (int i = 0; i < items.size(); ++i) {
        auto* row = new QWidget(body);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        layout->addWidget(new RoundMark(22, {}, QString::number(i + 1), row), 0, Qt::AlignTop);
        QLabel* text = tabroMakeLabel(row, items[i]);
        text->setObjectName(u"nextItem-"_s + QString::number(i + 1));
        tabroStyleLabel(text, 14, 400, theme().neutrals.text);
        layout->addWidget(text, 1);
        lines->addWidget(row);
    }
    auto* section = new CardSection({.title = texts.nextTitle(), .body = body}, this);
    section->setObjectName(u"whatNext"_s);
    return section;
}

QWidget* EmployeeCard::_checklistsSection() {
    const StaffTexts& texts = Strings::of(this).staff();
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 8, &lines);
    const std::function<void()> open = _params.onChecklists;
    lines->addWidget(new TabroButton({.label = texts.openChecklists(),
                                      .action = [open] { open(); },
                                      .kind = TabroButtonKind::secondary,
                                      .key = u"openChecklists"_s}),
                     0, Qt::AlignLeft);
    QLabel* note = tabroMakeLabel(body, texts.checklistsText());
    tabroStyleLabel(note, 13, 400, theme().neutrals.muted);
    lines->addWidget(note);
    return new CardSection({.title = texts.tabChecklists(), .body = body}, this);
}

// ---- Filling, editing, validating ------------------------------------------------------------

void EmployeeCard::_fill() {
    const StaffEmployee e = _params.employee.value_or(StaffEmployee());
    _name->setText(e.fullName);
    _phone->setText(TabroFormat::phone(e.phone));
    _branches.clear();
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

bool EmployeeCard::_valid() {
    const StaffTexts& texts = Strings::of(this).staff();
    const bool invite = inviteMode();
    const auto rule = [](bool fails, const QString& message) {
        return fails ? std::optional<QString>(message) : std::nullopt;
    };
    _nameError = rule(_name->text().trimmed().size() < 2, texts.nameRequired());
    _phoneError = rule(invite && _phone->text().trimmed().isEmpty(), texts.phoneRequired());
    _branchError = rule(_branches.isEmpty(), texts.branchRequired());
    _saveError = rule(invite && !_roleId, texts.roleRequired());
    // A plain card needs a position too; without any to choose the chooser shows where they come from.
    _positionError = rule(isNew() && !_positionId && (ownRole(_invitedRole()) || !invite), texts.choosePosition());
    apply();
    return !_nameError && !_phoneError && !_branchError && !_saveError && !_positionError;
}

void EmployeeCard::_save() {
    if (_busy || !editable() || !_valid())
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    const SaveMode mode = inviteMode() ? SaveMode::invite : isNew() ? SaveMode::create : SaveMode::edit;
    const QString name = _name->text().trimmed();
    // The number as shown, untouched, goes back as the server wrote it.
    const QString loadedPhone = _params.employee ? _params.employee->phone : QString();
    const QString phone =
        _phone->text() == TabroFormat::phone(loadedPhone) ? loadedPhone : normalisedPhone(_phone->text());
    EmployeeDraft body{.fullName = name,
                       .phone =
                           mode != SaveMode::edit || !phone.isEmpty() ? std::optional(phone) : std::nullopt,
                       .roleId = std::nullopt,
                       .role = std::nullopt,
                       .restaurantIds = _branches,
                       .positionId = _positionId};
    if (mode == SaveMode::invite) {
        const std::optional<RoleRecord> role = _invitedRole();
        if (ownRole(role))
            body.roleId = role->id;
        else
            body.role = role ? role->code : QString();
    }
    _busy = true;
    apply();
    calls().run(kSave, [this, mode, body, invited = texts.invited(), saved = texts.cardSaved()](
                           TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto failure = std::make_shared<std::exception_ptr>();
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
        _busy = false;
        if (!done) {
            const QString fixAbove = Strings::of(this).roles().fixAbove();
            if (mode == SaveMode::invite && *failure) {
                for (const auto& [field, message] : fieldErrors(*failure))
                    if (field == u"positionId") {
                        _positionError = message;
                        _saveError = fixAbove;
                        break;
                    }
            } else if (mode == SaveMode::edit && *failure) {
                try {
                    std::rethrow_exception(*failure);
                } catch (const ApiException& refusal) {
                    std::optional<QString> message;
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
        _dirty = false;
        if (_params.onDirty)
            _params.onDirty(false);
        apply();
        showInfo(this, done->message);
        if (mode == SaveMode::invite) {
            if (!done->temporaryPassword) {
                showInfo(this, Strings::of(this).staff().passwordShownBefore());
            } else {
                auto dialogCall = showTemporaryPassword(this, done->login, *done->temporaryPassword);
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
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString userId = _userId();
        const QString employeeId = _employeeId();
        const bool existing = !isNew();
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

void EmployeeCard::_setRoleOptions() {
    const Strings& s = Strings::of(this);
    const StaffTexts& texts = s.staff();
    if (_roleSelect) {
        std::vector<std::pair<QVariant, QString>> options;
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
                                            const QString code = role ? role->code : QString();
                                            for (const Position& p : _params.positions)
                                                if (p.active && !code.isEmpty() && p.code == code) {
                                                    _positionId = p.id;
                                                    break;
                                                }
                                            _positionError.reset();
                                            _setPositionOptions();
                                            _drawRights();
                                        });
                                    },
                                .label = texts.programsAccess()});
        _roleSelect->setEnabled(editable());
    }
    if (_roleText) {
        QStringList names;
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
    BusinessController& c = controller();
    const StaffTexts& texts = Strings::of(this).staff();
    const TabroTheme& t = theme();
    tabroEmptyLayout(_assignmentsColumn);
    const bool lines = !isNew() && StaffApi::canManageNetworkRoles(c) && !_assignments.isEmpty();
    if (lines)
        for (const RoleAssignment& a : _assignments) {
            auto* row = new QWidget(_assignmentsBox);
            row->setObjectName(u"assignment-"_s + a.id);
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            layout->addWidget(iconLabel(row, TabroIcon::named(u"badge"), t.neutrals.icon));
            QLabel* role = tabroMakeLabel(row, _assigned(a));
            role->setObjectName(u"assignmentRole"_s);
            tabroStyleLabel(role, 14, 700, t.neutrals.text);
            layout->addWidget(role);
            QLabel* where = tabroMakeLabel(row, u"· "_s + _where(a));
            where->setObjectName(u"assignmentWhere"_s);
            tabroStyleLabel(where, 14, 400, t.neutrals.muted);
            layout->addWidget(where, 1);
            auto* revoke = new TabroButton({.label = texts.revokeRole(),
                                            .action = [this, a] { _revoke(a); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"revokeRole-"_s + a.id,
                                            .ink = TabroButtonInk::problem},
                                           row);
            revoke->setProperty("busyBlocked", true);
            layout->addWidget(revoke);
            _assignmentsColumn->addWidget(row);
        }
    if (!isNew() && !_userId().isEmpty() && RightsTable::allowsAction(c, u"employee/roles"_s)) {
        TabroButton* give = textButton(_assignmentsBox, u"giveRole"_s, texts.giveRole(),
                                       TabroIcon::named(u"add"), [this] { _giveRole(); });
        give->setProperty("busyBlocked", true);
        give->setProperty("needsRoles", true);
        _assignmentsColumn->addWidget(give, 0, Qt::AlignLeft);
    }
    showItems(_assignmentsColumn);
    _assignmentsBox->setVisible(_assignmentsColumn->count() > 0);
}

void EmployeeCard::_drawAccess() {
    BusinessController& c = controller();
    const Strings& s = Strings::of(this);
    const StaffTexts& texts = s.staff();
    const TabroStrings& kit = TabroStrings::of(this);
    tabroEmptyLayout(_accessColumn);
    const bool signedIn = !isNew() && !_userId().isEmpty();
    if (signedIn && RightsTable::allowsAction(c, u"employee/password"_s)) {
        TabroButton* password = textButton(_accessBox, u"newPassword"_s, texts.newPassword(),
                                           TabroIcon::named(u"key"), [this] { _newPassword(); });
        password->setProperty("busyBlocked", true);
        _accessColumn->addWidget(password, 0, Qt::AlignLeft);
        _accessColumn->addWidget(_signInBlock());
    }
    if (signedIn && editable()) {
        if (!_pinSet) {
            TabroButton* pin = textButton(_accessBox, u"setPin"_s, kit.setPin(), TabroIcon::named(u"pin"),
                                          [this] { _setPin(); });
            pin->setProperty("busyBlocked", true);
            _accessColumn->addWidget(pin, 0, Qt::AlignLeft);
        } else {
            auto* line = new QWidget(_accessBox);
            line->setObjectName(u"pinLine"_s);
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            layout->addWidget(iconLabel(line, TabroIcon::named(u"pin"), theme().neutrals.muted));
            QLabel* text = tabroMakeLabel(line, kit.tillPin() + u": "_s + kit.tillPinSet().toLower());
            text->setObjectName(u"pinText"_s);
            tabroStyleLabel(text, 14, 400, theme().neutrals.muted);
            layout->addWidget(text, 1);
            _accessColumn->addWidget(line);
        }
    }
    showItems(_accessColumn);
    _accessBox->setVisible(_accessColumn->count() > 0);
}

QWidget* EmployeeCard::_signInBlock() {
    const StaffTexts& texts = Strings::of(this).staff();
    const TabroTheme& t = theme();
    QVBoxLayout* lines = nullptr;
    QWidget* block = column(_accessBox, 6, &lines);
    block->setObjectName(u"signInBlock"_s);
    const bool blocked = _signIn && _signIn->blocked();
    if (_signIn) {
        QLabel* status = tabroMakeLabel(block, blocked ? texts.signInBlocked() : texts.signInOpen());
        status->setObjectName(u"signInStatus"_s);
        tabroStyleLabel(status, 14, blocked ? 600 : 400, blocked ? t.problem.foreground : t.neutrals.muted);
        lines->addWidget(status);
    }
    auto* buttons = new QWidget(block);
    auto* row = new WrapLayout(buttons, 8);
    const auto action = [this, buttons, row](const QString& key, TabroIcon icon, const QString& label,
                                             std::function<void()> run) {
        TabroButton* button = textButton(buttons, key, label, icon, std::move(run));
        button->setProperty("busyBlocked", true);
        row->addWidget(button);
    };
    action(u"unlockSignIn"_s, TabroIcon::named(u"lock_reset"), texts.unlockSignIn(), [this] { _unlock(); });
    if (_signIn && blocked)
        action(u"unblockSignIn"_s, TabroIcon::named(u"lock_open"), texts.unblockSignIn(), [this] { _block(false); });
    if (_signIn && !blocked)
        action(u"blockSignIn"_s, TabroIcon::named(u"lock"), texts.blockSignIn(), [this] { _block(true); });
    action(u"resetCode"_s, TabroIcon::named(u"phonelink_erase"), texts.resetCode(), [this] { _resetCode(); });
    if (RightsTable::allowsAction(controller(), u"employee/roles"_s) && !_assignments.isEmpty())
        action(u"revokeAll"_s, TabroIcon::named(u"remove_moderator"), texts.revokeAll(), [this] { _revokeAll(); });
    lines->addWidget(buttons);
    return block;
}

void EmployeeCard::_drawPolicy() {
    tabroEmptyLayout(_policyHolder->layout());
    if (_policy)
        _policyHolder->layout()->addWidget(_dataPolicy(*_policy));
    showItems(_policyHolder->layout());
    showCardSection(_policyHolder, _policy.has_value());
}

QWidget* EmployeeCard::_dataPolicy(const EmployeeDataPolicy& policy) {
    const StaffTexts& texts = Strings::of(this).staff();
    const TabroTheme& t = theme();
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 8, &lines);
    const auto version = [&texts](const PolicyAcceptance& item) {
        if (item.ownNotice)
            return texts.dataPolicyTabroNotice();
        const std::optional<QDateTime> at = shownInBranch(item.versionPublishedAt);
        return at ? texts.dataPolicyVersion(TabroFormat::date(*at)) : QString();
    };
    const auto when = [](const PolicyAcceptance& item) {
        const std::optional<QDateTime> at = shownInBranch(item.acceptedAt);
        return at ? TabroFormat::date(*at) + u' ' + TabroFormat::time(*at) : QString();
    };
    // A part that cannot be read is left out rather than shown wrong.
    const auto line = [&](const PolicyAcceptance& item, const QString& key) {
        QStringList parts;
        for (const QString& part : {version(item), texts.dataPolicyApp(item.app), when(item)})
            if (!part.isEmpty())
                parts.append(part);
        QLabel* label = tabroMakeLabel(body, parts.join(u" · "_s));
        label->setObjectName(key);
        tabroStyleLabel(label, 14, 400, t.neutrals.text);
        return label;
    };
    if (!policy.hasLogin) {
        QLabel* none = tabroMakeLabel(body, texts.dataPolicyNoLogin());
        none->setObjectName(u"dataPolicyNoLogin"_s);
        tabroStyleLabel(none, 14, 400, t.neutrals.muted);
        lines->addWidget(none);
    } else {
        const bool accepted = policy.accepted;
        auto* chip = new TabroChip(accepted ? texts.dataPolicyAccepted() : texts.dataPolicyNotAccepted(),
                                   accepted ? TabroStatus::success : TabroStatus::attention, body);
        chip->setObjectName(u"dataPolicyChip"_s);
        lines->addWidget(chip, 0, Qt::AlignLeft);
        QList<PolicyAcceptance> earlier;
        std::optional<PolicyAcceptance> inForce;
        for (const PolicyAcceptance& item : policy.items) {
            if (!inForce && policy.currentVersion && item.version == policy.currentVersion)
                inForce = item;
            else
                earlier.append(item);
        }
        if (inForce) {
            lines->addWidget(line(*inForce, u"dataPolicyCurrent"_s));
        } else {
            QLabel* note = tabroMakeLabel(body, texts.dataPolicyNotAcceptedNote());
            note->setObjectName(u"dataPolicyNote"_s);
            tabroStyleLabel(note, 13, 400, t.neutrals.muted);
            lines->addWidget(note);
        }
        if (!earlier.isEmpty()) {
            QLabel* caption = tabroMakeLabel(body, texts.dataPolicyEarlier());
            caption->setObjectName(u"dataPolicyEarlier"_s);
            tabroStyleLabel(caption, 13, 600, t.neutrals.muted);
            lines->addWidget(caption);
            for (int i = 0; i < earlier.size(); ++i)
                lines->addWidget(line(earlier[i], u"dataPolicyEarlier-"_s + QString::number(i)));
        }
    }
    auto* section = new CardSection({.title = texts.dataPolicySection(), .body = body});
    section->setObjectName(u"dataPolicySection"_s);
    return section;
}

void EmployeeCard::_drawRights() {
    const StaffTexts& texts = Strings::of(this).staff();
    tabroEmptyLayout(_rightsHolder->layout());
    const std::optional<RoleRecord> role = _rightsRole();
    const QStringList codes = role ? role->permissions : QStringList();
    if (codes.isEmpty()) {
        showCardSection(_rightsHolder, false);
        return;
    }
    const bool toggles = !isNew() && !_userId().isEmpty() && RightsTable::allowsAction(controller(), u"employee/roles"_s);
    QVBoxLayout* lines = nullptr;
    QWidget* body = column(nullptr, 6, &lines);
    QLabel* hint = tabroMakeLabel(body, texts.rightsHint());
    tabroStyleLabel(hint, 13, 400, theme().neutrals.muted);
    lines->addWidget(hint);
    if (_rightsOpen)
        for (const QString& code : codes)
            lines->addWidget(_rightLine(code, toggles && _permissions.value(code).deniable));
    TabroButton* fold =
        textButton(nullptr, u"rightsFold"_s, QString(),
                   _rightsOpen ? TabroIcon::named(u"expand_less") : TabroIcon::named(u"expand_more"), [this] {
                       _rightsOpen = !_rightsOpen;
                       _drawRights();
                       apply();
                   });
    auto* section = new CardSection({.title = texts.rightsTitle(int(codes.size())), .trailing = fold, .body = body});
    section->setObjectName(u"rightsSection"_s);
    _rightsHolder->layout()->addWidget(section);
    showItems(_rightsHolder->layout());
    showCardSection(_rightsHolder, true);
}

QWidget* EmployeeCard::_rightLine(const QString& code, bool toggles) {
    const StaffTexts& texts = Strings::of(this).staff();
    const TabroTheme& t = theme();
    const QString text = _rightText(code);
    const bool off = _denied.contains(code);
    auto* line = new QWidget;
    line->setObjectName(u"right-"_s + code);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(off ? iconLabel(line, TabroIcon::named(u"block"), t.problem.foreground)
                          : iconLabel(line, TabroIcon::named(u"check"), t.neutrals.muted),
                      0, Qt::AlignVCenter);
    const QString shown = off ? text + u", "_s + texts.rightOff() : text;
    if (toggles) {
        auto* toggle = new TabroSwitchRow(
            {.title = shown, .value = !off, .onChanged = [this, code](bool on) { _right(code, on); }}, line);
        toggle->setObjectName(u"rightSwitch-"_s + code);
        layout->addWidget(toggle, 1);
    } else {
        QLabel* label = tabroMakeLabel(line, shown);
        label->setObjectName(u"rightText"_s);
        tabroStyleLabel(label, 14, 400, t.neutrals.text);
        layout->addWidget(label, 1);
    }
    return line;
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
    _branchNote->setText(_branchError.value_or(texts.branchesHelp()));
    tabroStyleLabel(_branchNote, 13, 400, _branchError ? theme().problem.foreground : theme().neutrals.muted);
    _positionHint->setText(texts.ownRoleNeedsPosition());
    _positionHint->setVisible(isNew() && ownRole(_invitedRole()));
}

void EmployeeCard::apply() {
    if (!_name)
        return;
    const bool canEdit = editable();
    _name->setEnabled(canEdit);
    _phone->setEnabled(canEdit);
    for (QAbstractButton* chip : _chips) {
        chip->setChecked(_branches.contains(chip->objectName().mid(QStringLiteral("employeeBranch-").size())));
        chip->setEnabled(canEdit);
    }
    _showErrors();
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
        _saveBar->setOnSave(!_busy && (isNew() || _dirty) ? std::function<void()>([this] { _save(); })
                                                          : std::function<void()>());
        if (auto* cancel = _saveBar->cancelButton())
            cancel->setVisible(_dirty);
    }
}

void EmployeeCard::retranslate() {
    if (!_name)
        return;
    const StaffTexts& texts = Strings::of(this).staff();
    _nameCaption->setText(texts.fullName());
    _nameHint->setText(texts.fullNameHelp());
    _phoneCaption->setText(texts.cardPhone());
    _phoneHint->setText(inviteMode() ? texts.phoneHelp() : texts.phoneHelpCard());
    _roleCaption->setText(texts.programsAccess());
    _roleHint->setText(inviteMode() || !isNew() ? texts.roleHelp() : texts.roleByOwner());
    _positionCaption->setText(texts.positionInTimesheet());
    _branchesCaption->setText(texts.cardBranches());
    _redraw();
}

// ---- Roles and rights ------------------------------------------------------------------------------

void EmployeeCard::_giveRole() {
    if (_busy || _roles.isEmpty())
        return;
    calls().run(u"giveRole"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto citiesCall = quiet(StaffApi(*c).cities());
        const QList<City> cities = (co_await ticket.step(citiesCall)).value_or(QList<City>());
        const Strings* s = &Strings::of(this);
        const StaffTexts* texts = &s->staff();
        const RolesTexts* rolesTexts = &s->roles();

        struct Form {
            std::optional<QString> role;
            std::optional<QString> scope;
            std::optional<QString> branch;
            std::optional<QString> city;
        };
        auto form = std::make_shared<Form>();
        QList<RoleRecord> offered;
        for (const RoleRecord& role : _roles)
            if (role.active)
                offered.append(role);
        const QList<Branch> branches = c->branches();
        if (!_branches.isEmpty()) {
            form->branch = _branches.first();
            for (const Branch& branch : branches)
                if (branch.id == *form->branch && branch.cityId)
                    form->city = branch.cityId;
        }
        if (!form->city && !cities.isEmpty())
            form->city = cities.first().id;
        const auto scopesOf = [offered](const std::optional<QString>& id) {
            for (const RoleRecord& role : offered)
                if (id && role.id == *id)
                    return role.allowedScopes;
            return QStringList();
        };
        const QString userId = _userId();
        auto errors = std::make_shared<FormErrors>();
        FormDialogParams params{
            .actionKey = u"giveRoleSubmit"_s,
            .body = [form, offered, branches, cities, scopesOf, s, texts,
                     rolesTexts](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                auto* roleSelect = new TabroSelect({});
                roleSelect->setObjectName(u"giveRoleRole"_s);
                auto* scopeSelect = new TabroSelect({});
                scopeSelect->setObjectName(u"giveRoleScope"_s);
                auto* branchSelect = new TabroSelect({});
                branchSelect->setObjectName(u"giveRoleBranch"_s);
                auto* citySelect = new TabroSelect({});
                citySelect->setObjectName(u"giveRoleCity"_s);
                WhenEmpty* branchNote = whenEmpty(branchSelect, qsizetype(branches.size()), s->emptyChoice(u"branches"_s));
                WhenEmpty* cityNote = whenEmpty(citySelect, qsizetype(cities.size()), s->emptyChoice(u"cities"_s));
                const FieldBox role = fieldBox(texts->programsAccess(), roleSelect, texts->roleHelp());
                const FieldBox scope = fieldBox(rolesTexts->whereSection(), scopeSelect, QString());
                const FieldBox branch = fieldBox(rolesTexts->scopeName(u"RESTAURANT"_s), branchNote);
                const FieldBox city = fieldBox(rolesTexts->scopeName(u"CITY"_s), cityNote);
                retextOnLanguage(role.box, [role, scope, branch, city] {
                    const Strings& now = Strings::of(role.box);
                    role.caption->setText(now.staff().programsAccess());
                    role.hint->setText(now.staff().roleHelp());
                    scope.caption->setText(now.roles().whereSection());
                    branch.caption->setText(now.roles().scopeName(u"RESTAURANT"_s));
                    city.caption->setText(now.roles().scopeName(u"CITY"_s));
                });
                // Every choice draws the fields again from the form.
                auto redraw = std::make_shared<std::function<void()>>();
                *redraw = [=, weak = std::weak_ptr<std::function<void()>>(redraw)] {
                    const auto again = [edit, weak](std::function<void()> change) {
                        edit([&] {
                            change();
                            if (const auto draw = weak.lock())
                                (*draw)();
                        });
                    };
                    std::vector<std::pair<QVariant, QString>> roleOptions;
                    for (const RoleRecord& r : offered)
                        roleOptions.emplace_back(r.id, roleLabel(r, *s));
                    roleSelect->setParams(
                        {.value = form->role ? std::optional<QVariant>(*form->role) : std::nullopt,
                         .options = std::move(roleOptions),
                         .onChanged = [form, again, scopesOf](const QVariant& value) {
                             again([form, value, scopesOf] {
                                 form->role = value.toString();
                                 const QStringList scopes = scopesOf(form->role);
                                 form->scope = scopes.size() == 1 ? std::optional<QString>(scopes.first()) : std::nullopt;
                             });
                         },
                         .label = texts->programsAccess()});
                    const QStringList scopes = scopesOf(form->role);
                    std::vector<std::pair<QVariant, QString>> scopeOptions;
                    for (const QString& type : scopes)
                        scopeOptions.emplace_back(type, rolesTexts->scopeName(type));
                    scopeSelect->setParams(
                        {.value = form->scope ? std::optional<QVariant>(*form->scope) : std::nullopt,
                         .options = std::move(scopeOptions),
                         .onChanged = [form, again](const QVariant& value) {
                             again([form, value] { form->scope = value.toString(); });
                         },
                         .label = rolesTexts->whereSection()});
                    scopeSelect->setEnabled(scopes.size() >= 2);
                    scope.box->setVisible(form->role.has_value());
                    scope.hint->setText(form->scope ? rolesTexts->scopeHint(*form->scope) : QString());
                    scope.hint->setVisible(form->scope.has_value());

                    std::vector<std::pair<QVariant, QString>> branchOptions;
                    for (const Branch& b : branches)
                        branchOptions.emplace_back(b.id, b.name);
                    branchSelect->setParams(
                        {.value = form->branch ? std::optional<QVariant>(*form->branch) : std::nullopt,
                         .options = std::move(branchOptions),
                         .onChanged = [form, again](const QVariant& value) {
                             again([form, value] { form->branch = value.toString(); });
                         },
                         .label = rolesTexts->scopeName(u"RESTAURANT"_s)});
                    branch.box->setVisible(form->scope == u"RESTAURANT"_s);

                    std::vector<std::pair<QVariant, QString>> cityOptions;
                    bool cityListed = false;
                    for (const City& ct : cities) {
                        cityOptions.emplace_back(ct.id, ct.name);
                        cityListed = cityListed || (form->city && ct.id == *form->city);
                    }
                    if (!cityListed)
                        form->city.reset();
                    citySelect->setParams(
                        {.value = form->city ? std::optional<QVariant>(*form->city) : std::nullopt,
                         .options = std::move(cityOptions),
                         .onChanged = [form, again](const QVariant& value) {
                             again([form, value] { form->city = value.toString(); });
                         },
                         .label = rolesTexts->scopeName(u"CITY"_s)});
                    city.box->setVisible(form->scope == u"CITY"_s);
                };
                (*redraw)();
                // The fields hold the drawing for as long as they live.
                QObject::connect(roleSelect, &QObject::destroyed, roleSelect, [redraw] {});
                return {role.box, scope.box, branch.box, city.box};
            },
            .valid =
                [form] {
                    if (!form->role || !form->scope)
                        return false;
                    if (*form->scope == u"RESTAURANT")
                        return form->branch.has_value();
                    if (*form->scope == u"CITY")
                        return form->city.has_value();
                    return true;
                },
            .errors = errors,
            .submit =
                [c, userId, form] {
                    const RoleGrant grant{.roleId = form->role.value_or(QString()),
                                          .scopeType = form->scope.value_or(QString()),
                                          .restaurantId = form->branch.value_or(QString()),
                                          .cityId = form->city.value_or(QString())};
                    return StaffApi(*c).giveRole(userId, grant);
                },
            .texts =
                [](const Strings& strings) {
                    const StaffTexts& t = strings.staff();
                    return FormDialogTexts{.title = t.giveRoleTitle(), .actionLabel = t.giveRole()};
                },
        };
        auto dialogCall = formDialog(this, std::move(params));
        const bool given = co_await ticket.step(dialogCall);
        if (!given)
            co_return;
        showInfo(this, Strings::of(this).staff().roleGiven());
        _load();
    });
}

void EmployeeCard::_revoke(const RoleAssignment& assignment) {
    if (_busy)
        return;
    const QString id = assignment.id;
    const QString role = _assigned(assignment);
    calls().run(u"revoke"_s, [this, id, role](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const StaffTexts* texts = &Strings::of(this).staff();
        // The dialog's reason: what was typed stays through a refusal.
        auto reason = std::make_shared<QString>();
        FormDialogParams params{
            .actionKey = u"revokeConfirm"_s,
            .body = [texts, reason](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QLabel* text = tabroMakeLabel(nullptr, texts->revokeRoleText());
                tabroStyleLabel(text, 14, 400, TabroTheme::of().neutrals.text);
                auto* field = new QLineEdit;
                field->setObjectName(u"revokeReason"_s);
                field->setMaxLength(kReasonMax);
                field->setAccessibleName(texts->revokeReason());
                QObject::connect(field, &QLineEdit::textChanged, field,
                                 [edit, reason](const QString& typed) { edit([&] { *reason = typed; }); });
                QTimer::singleShot(0, field, [field] { field->setFocus(); });
                const FieldBox box = fieldBox(texts->revokeReason(), field, texts->revokeReasonHint());
                retextOnLanguage(box.box, [text, field, box] {
                    const StaffTexts& now = Strings::of(field).staff();
                    text->setText(now.revokeRoleText());
                    field->setAccessibleName(now.revokeReason());
                    box.caption->setText(now.revokeReason());
                    box.hint->setText(now.revokeReasonHint());
                });
                return {text, box.box};
            },
            .valid = [reason] { return reason->trimmed().size() >= 3; },
            .submit = [c, id, reason] { return StaffApi(*c).revokeRole(id, reason->trimmed()); },
            .texts =
                [role](const Strings& s) {
                    const StaffTexts* texts = &s.staff();
                    return FormDialogTexts{.title = texts->revokeRoleTitle(role),
                                           .actionLabel = texts->revokeRole()};
                }};
        auto dialogCall = formDialog(this, std::move(params));
        const bool revoked = co_await ticket.step(dialogCall);
        if (!revoked)
            co_return;
        showInfo(this, Strings::of(this).staff().roleRevoked());
        _load();
    });
}

void EmployeeCard::_right(const QString& code, bool allow) {
    const QString text = _rightText(code);
    const StaffTexts& texts = Strings::of(this).staff();
    const QString title = allow ? texts.allowRight(text) : texts.denyRight(text);
    calls().run(u"right-"_s + code, [this, code, allow, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, ReasonAsk{.title = title});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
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
    _busy = true;
    apply();
    auto stepCall = guard(this, std::move(call));
    const bool ok = co_await ticket.step(stepCall);
    _busy = false;
    apply();
    if (!ok)
        co_return;
    showInfo(this, done);
    _load();
}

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
    calls().run(u"password"_s, [this, title = texts.newPassword(),
                                text = texts.newPasswordText()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto confirmCall = confirmAction(this, title, u"confirmNewPassword"_s, text, title);
        const bool confirmed = co_await ticket.step(confirmCall);
        if (!confirmed)
            co_return;
        _busy = true;
        apply();
        BusinessController* c = &controller();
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
        auto dialogCall = showTemporaryPassword(this, answer->login, *answer->temporaryPassword);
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
        _pinSet = true;
        _drawAccess();
        apply();
    });
}

// ---- The temporary password ------------------------------------------------------------------------

QCoro::Task<void> EmployeeCard::showTemporaryPassword(QWidget* context, QString login, QString password) {
    const TabroOwnerWatch<QWidget> page(context);
    const StaffTexts& texts = Strings::of(context).staff();
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    params.maxWidth = 420 + 48;
    params.barrier = TabroTheme::of().scrim();
    params.barrierLabel = texts.passwordTitle();
    // Passed on by word of mouth: a stray click must not lose it.
    params.barrierDismisses = false;
    TabroRoute* route = TabroRoute::open(context, params, [&](TabroRoute* r) {
        const TabroTheme& t = TabroTheme::of();
        QVBoxLayout* lines = nullptr;
        QWidget* content = column(nullptr, 12, &lines);
        content->setFixedWidth(420);
        QLabel* loginLine = tabroMakeLabel(content, texts.loginIs(login));
        loginLine->setObjectName(u"passwordLogin"_s);
        tabroStyleLabel(loginLine, 14, 400, t.neutrals.muted);
        lines->addWidget(loginLine);
        QLabel* secret = tabroMakeLabel(content, password, false);
        secret->setObjectName(u"temporaryPassword"_s);
        secret->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        tabroStyleLabel(secret, 26, 600, t.neutrals.text);
        QFont mono(u"monospace"_s);
        mono.setStyleHint(QFont::Monospace);
        mono.setPixelSize(26);
        mono.setWeight(QFont::DemiBold);
        mono.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        secret->setFont(mono);
        lines->addWidget(secret);
        QLabel* note = tabroMakeLabel(content, texts.passwordOnce());
        tabroStyleLabel(note, 13, 400, t.neutrals.muted);
        lines->addWidget(note);

        auto* footer = new QWidget;
        auto* row = new QHBoxLayout(footer);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        const QString copied = texts.passwordCopied();
        row->addWidget(textButton(footer, u"copyPassword"_s, texts.copyPassword(), TabroIcon::named(u"content_copy"),
                                  [r, password, copied] {
                                      TabroClipboard::write(password);
                                      showInfo(r, copied);
                                  }));
        row->addWidget(new TabroButton(
            {.label = texts.passwordDone(), .action = [r] { r->pop(true); }, .compact = true, .key = u"passwordDone"_s},
            footer));
        return new TabroDialogFrame({.title = texts.passwordTitle(), .content = content, .footer = footer});
    });
    route->setObjectName(u"temporaryPasswordDialog"_s);
    auto closedCall = TabroRoute::result(route);
    co_await page.step(closedCall);
}
