/*
 * Takes a name, login, role and branch, sends them as an invitation with a temporary password, and
 * lists the accepted ones with that password. _invite ends in one of three ways: _added puts a new
 * entry on the page, _showNotice offers a new password for someone invited before, or a failure
 * leaves the form and _lastAttempt for another try. _newPassword continues from the notice and
 * also ends in _added when it succeeds. Both calls share _busy, and apply() must run after a
 * change of it or of the notice, because only apply() gives the buttons their actions.
 */
#include "ui/entry/staff_step.h"

#include "api/api_exception.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "native/tabro_clipboard.h"
#include "state/common/business_controller.h"
#include "state/staff/invitation_records.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/entry/setup_parts.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// What the server said of an invitation: taken, or the person was invited before.
struct InviteAnswer {
    // userId and name are filled only when this is false; name can be missing even then.
    bool accepted = false;
    QString userId;
    std::optional<QString> name;
};

// Turns the one refusal that _invite can act on into a normal answer; any other ApiException goes
// on to the caller unchanged. The invitation is taken by value so that the coroutine frame keeps
// its own copy while the request is pending.
QCoro::Task<InviteAnswer> inviteOnce(BusinessController* c, Invitation invitation) {
    try {
        auto inviteCall = OnboardingApi(*c).inviteEmployee(invitation);
        co_await std::move(inviteCall);
        co_return InviteAnswer{.accepted = true};
    } catch (const ApiException& e) {
        const std::optional<InvitedAlready> invited = InvitedAlready::of(e);
        if (!invited)
            throw;
        co_return InviteAnswer{.userId = invited->userId, .name = invited->name};
    }
}

} // namespace

// The combo box lists the codes in this order, so CASHIER is preselected: Qt selects the first
// item added to an empty box. The code itself is sent as roleCode, and only its name is
// translated.
const QStringList& StaffStep::roleCodes() {
    static const QStringList codes{QStringLiteral("CASHIER"), QStringLiteral("COOK"),
                                   QStringLiteral("ASSEMBLER"), QStringLiteral("COURIER"),
                                   QStringLiteral("CITY_ADMIN")};
    return codes;
}

QString StaffStep::loginOf(const QString& typed) {
    // The pattern has to cover the whole login. Unanchored, its star would also match nothing at
    // all, and a login such as "cook7" would pass for a phone number.
    static const QRegularExpression phoneLike(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9+ ()\\-]*")));
    const QString login = typed.trimmed().toLower();
    if (!phoneLike.match(login).hasMatch())
        return login;
    QString digits;
    for (const QChar c : login)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // Ten digits decide: "+1 (555) 010-0123" has 11 and becomes "15550100123", while "12-34" has 4
    // and keeps its dash. An empty input has none and comes back empty.
    return digits.size() >= 10 ? digits : login;
}

StaffStep::StaffStep(BusinessController& controller, OnboardingChanged changed, QWidget* parent)
    : AppScreen(controller, parent), _changed(std::move(changed)) {
    setObjectName(QStringLiteral("staffStep"));
    BoundTexts& texts = boundTexts(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(setupColumn(this, &_column));

    _fullName = setupField(nullptr, QStringLiteral("staffName"));
    _login = setupField(nullptr, QStringLiteral("staffLogin"));
    _role = new QComboBox;
    _role->setObjectName(QStringLiteral("staffRole"));
    // Items start without text; the binding below names each from its stored code, so a new
    // language changes the words but not the selection.
    for (const QString& code : roleCodes())
        _role->addItem(QString(), code);
    texts.bind(_role, [role = _role](const Strings& s) {
        for (int i = 0; i < role->count(); ++i)
            role->setItemText(i, s.settings().roleName(role->itemData(i).toString()));
    });
    std::vector<QWidget*> fields{boundField(texts, &SettingsTexts::fullName, _fullName),
                                 boundField(texts, &SettingsTexts::phoneOrLogin, _login),
                                 boundField(texts, &SettingsTexts::role, _role)};
    // With fewer than two branches there is nothing to choose: _branch stays null and _invite
    // takes the first branch, or stops when there is none.
    if (controller.branches().size() >= 2) {
        _branch = new QComboBox;
        _branch->setObjectName(QStringLiteral("staffBranch"));
        for (const Branch& branch : controller.branches())
            _branch->addItem(branch.name, branch.id);
        fields.push_back(boundField(texts, &Strings::branchWord, _branch));
    }
    _inviteButton = texts.text(
        new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("staffInvite")}),
        &SettingsTexts::invite);
    _inviteButton->setObjectName(QStringLiteral("staffInvite"));
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(_inviteButton);
    fields.push_back(buttons);
    _column->addWidget(boundSection(texts, &SettingsTexts::inviteEmployee, &SettingsTexts::inviteNote, fields));
    apply();
}

// An empty function takes the action away while a call runs. _newPasswordButton is set only while
// a notice is shown.
void StaffStep::apply() {
    _inviteButton->setAction(_busy ? std::function<void()>() : [this] { _invite(); });
    if (_newPasswordButton)
        _newPasswordButton->setAction(_busy ? std::function<void()>() : [this] { _newPassword(); });
}

void StaffStep::_invite() {
    if (_busy)
        return;
    const SettingsTexts& s = Strings::of(this).settings();
    const QString fullName = _fullName->text().trimmed();
    const QString login = loginOf(_login->text());
    if (fullName.isEmpty() || login.size() < 3) {
        showRedText(this, s.writeNameAndLogin());
        return;
    }
    const QList<Branch>& branches = controller().branches();
    if (branches.isEmpty()) {
        showRedText(this, s.addBranchFirstShort());
        return;
    }
    // The first branch is the default; it also stands when the picker's id is no longer among the
    // current branches.
    QString branchId = branches.first().id;
    if (_branch)
        for (const Branch& branch : branches)
            if (branch.id == _branch->currentData().toString())
                branchId = branch.id;
    // The same login again after a failed send goes with the same password, under the same key.
    const QString password = _lastAttempt && _lastAttempt->login == login
                                 ? _lastAttempt->password
                                 : OnboardingApi::temporaryPassword();
    // Stored before the send, so it is there if the send fails. Only the latest login is
    // remembered: after a failed "cook1", trying "cook2" replaces it, and going back to "cook1"
    // draws a new password.
    _lastAttempt = Attempt{login, password};
    _busy = true;
    const QString role = _role->currentData().toString();
    _notice.reset();
    _showNotice();
    apply();
    const Invitation invitation{.login = login,
                                .fullName = fullName,
                                .password = password,
                                .branchId = branchId,
                                .roleCode = role};
    calls().run(QStringLiteral("invite"),
                [this, invitation, role](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    BusinessController* c = &controller();
                    auto inviteCall = guard(this, [c, invitation] { return inviteOnce(c, invitation); });
                    // An empty answer means the call failed: both branches below are passed by,
                    // and _lastAttempt stays for the retry.
                    const std::optional<InviteAnswer> answer = co_await ticket.step(inviteCall);
                    _busy = false;
                    if (answer && !answer->accepted) {
                        _lastAttempt.reset();
                        // The server's name for the person wins over the typed one, which serves
                        // only when the server gave none.
                        _notice = Notice{.name = answer->name.value_or(invitation.fullName),
                                         .login = invitation.login,
                                         .role = role,
                                         .userId = answer->userId};
                        _showNotice();
                    } else if (answer) {
                        // Taken by the server: the account exists with this password, so it is shown
                        // whatever the refresh after it brings; that failure is shown on its own.
                        _lastAttempt.reset();
                        _added({.fullName = invitation.fullName,
                                .login = invitation.login,
                                .role = role,
                                .password = invitation.password});
                        auto refreshCall = guard(this, _changed);
                        co_await ticket.step(refreshCall);
                    }
                    apply();
                });
}

// Sets a new temporary password for the person in the notice. When the call fails, the notice and
// its button stay, and the next press draws another password.
void StaffStep::_newPassword() {
    if (_busy || !_notice)
        return;
    const QString password = OnboardingApi::temporaryPassword();
    _busy = true;
    apply();
    // The notice is captured as a copy because _notice is reset on success, before its name, login
    // and role are used for the entry.
    calls().run(QStringLiteral("password"),
                [this, notice = *_notice, password](TabroCallTicket& ticket) -> QCoro::Task<void> {
                    BusinessController* c = &controller();
                    auto passwordCall = guard(this, [c, id = notice.userId, password] {
                        return OnboardingApi(*c).newTemporaryPassword(id, password);
                    });
                    const bool set = co_await ticket.step(passwordCall);
                    _busy = false;
                    if (set) {
                        // The notice goes first: _added looks at _noticeSection to choose the
                        // entry's place.
                        _notice.reset();
                        _showNotice();
                        _added({.fullName = notice.name,
                                .login = notice.login,
                                .role = notice.role,
                                .password = password});
                    }
                    apply();
                });
}

// Brings the page in line with _notice: the old section is always dropped, and a new one is made
// only when there is a notice. Its button starts without an action, so callers run apply()
// afterwards.
void StaffStep::_showNotice() {
    delete _noticeSection;
    // Deleting the section takes the button inside it along, so both pointers are cleared before
    // the early return.
    _noticeSection = nullptr;
    _newPasswordButton = nullptr;
    if (!_notice)
        return;
    BoundTexts& texts = boundTexts(this);
    _newPasswordButton = texts.text(
        new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("staffNewPassword")}),
        &SettingsTexts::setNewPassword);
    _newPasswordButton->setObjectName(QStringLiteral("staffNewPassword"));
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(_newPasswordButton);
    _noticeSection = boundSection(
        texts, [name = _notice->name](const Strings& s) { return s.settings().alreadyInvited(name); },
        &SettingsTexts::alreadyInvitedNote, {buttons});
    _noticeSection->setObjectName(QStringLiteral("inviteAgain"));
    // Index 1 is right below the form, which sits at 0, and above the entries.
    _column->insertWidget(1, _noticeSection);
}

// Puts the entry's name, role, login and password on the page and empties the two text inputs for
// the next person; the chosen role and branch stay.
void StaffStep::_added(Entry entry) {
    BoundTexts& texts = boundTexts(this);
    auto* login = texts.text(tabroMakeLabel(nullptr, QString()),
                             [login = entry.login](const Strings& s) { return s.settings().loginIs(login); });
    tabroStyleLabel(login, 14, 400, theme().neutrals.muted);
    auto* password = texts.text(tabroMakeLabel(nullptr, QString()), [secret = entry.password](const Strings& s) {
        return s.settings().temporaryPassword(secret);
    });
    password->setObjectName(QStringLiteral("password-") + entry.login);
    password->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tabroStyleLabel(password, 15, 600, theme().neutrals.text);
    // The button is the step's own: it goes with it.
    auto* copy = texts.text(new TabroButton({.action =
                                                 [this, secret = entry.password] {
                                                     TabroClipboard::write(secret);
                                                     showInfo(this, Strings::of(this).staff().passwordCopied());
                                                 },
                                             .kind = TabroButtonKind::row,
                                             .key = QStringLiteral("copyPassword-") + entry.login}),
                            [](const Strings& s) { return s.staff().copyPassword(); });
    copy->setObjectName(QStringLiteral("copyPassword-") + entry.login);
    auto* section = boundSection(
        texts,
        [name = entry.fullName, role = entry.role](const Strings& s) -> QString {
            return name + QStringLiteral(" · ") + s.settings().roleName(role);
        },
        &SettingsTexts::passPasswordOn, {login, password, copy});
    section->setObjectName(QStringLiteral("invited-") + entry.login);
    // Newest first, under the form and the notice.
    _column->insertWidget(_noticeSection ? 2 : 1, section);
    ++_entries;
    _fullName->clear();
    _login->clear();
}

#include "moc_staff_step.cpp"
