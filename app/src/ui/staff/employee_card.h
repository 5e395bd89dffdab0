#pragma once
// The employee card of the employee list: a person's name, phone, position and branches, saved
// as a new card, an invitation with a role and a temporary password, or an edit of the record;
// the person's roles and the rights of the first one, each right switched off or on with a
// reason; the sign-in (blocks, the lock after wrong passwords, the sign-in by code, a new
// temporary password, all roles taken at once), the till PIN and the personal-data consent.
// Everything comes from the server when the card opens and after its own actions; the card
// keeps nothing on the machine and never holds on to a password it showed.

#include "state/common/city_records.h"
#include "state/staff/role_assignment_records.h"
#include "state/staff/roles_api.h"
#include "state/staff/staff_records.h"
#include "ui/app_screen.h"
#include "ui/common/ask_reason.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class FieldGrid;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SaveBar;
class TabroButton;
class TabroSelect;
class WhenEmpty;

struct EmployeeCardParams {
    // None: a new employee.
    std::optional<StaffEmployee> employee;
    QList<Position> positions;
    // After a save, with the saved employee's id.
    std::function<void(const QString&)> onSaved;
    // The list's own section under the main one; none while creating.
    QWidget* extra = nullptr;
    std::function<void()> onDismiss{};
    std::function<void()> onChecklists{};
    std::function<void(bool)> onDirty{};
};

class EmployeeCard : public AppScreen {
    Q_OBJECT
public:
    EmployeeCard(BusinessController& controller, EmployeeCardParams params, QWidget* parent = nullptr);
    const EmployeeCardParams& params() const { return _params; }
    // The list's section anew (its data changed, the card did not).
    void setExtra(QWidget* extra);
    QWidget* extra() const { return _params.extra; }

    // A network's own role, not a built-in one.
    static bool ownRole(const std::optional<RoleRecord>& role);

    bool isNew() const { return !_params.employee.has_value(); }
    bool inviteMode() const;
    bool editable() const;
    bool dirty() const { return _dirty; }
    bool busy() const { return _busy; }
    bool pinSet() const { return _pinSet; }
    const QString& invitationKey() const { return _invitationKey; }
    const std::optional<QString>& positionId() const { return _positionId; }
    const std::optional<QString>& roleId() const { return _roleId; }
    const QStringList& branchIds() const { return _branches; }
    const std::optional<QString>& nameError() const { return _nameError; }
    const std::optional<QString>& phoneError() const { return _phoneError; }
    const std::optional<QString>& branchError() const { return _branchError; }
    const std::optional<QString>& positionError() const { return _positionError; }
    const std::optional<QString>& saveError() const { return _saveError; }
    // The loaded lists.
    const QList<RoleRecord>& roles() const { return _roles; }
    const QList<RoleAssignment>& assignments() const { return _assignments; }
    const QSet<QString>& denied() const { return _denied; }
    const QList<City>& cities() const { return _cities; }
    const std::optional<StaffUser>& signIn() const { return _signIn; }
    const std::optional<EmployeeDataPolicy>& dataPolicy() const { return _policy; }
    // Loads ended so far (tests wait for the next one).

    // The parts, in the card's words.
    void _fill();
    void _change(const std::function<void()>& edit);
    bool _valid();
    void _save();
    void _load();
    std::optional<RoleRecord> _invitedRole() const;
    QString _assigned(const RoleAssignment& assignment) const;
    QString _where(const RoleAssignment& assignment) const;
    void _giveRole();
    void _revoke(const RoleAssignment& assignment);
    void _right(const QString& code, bool allow);
    void _newPassword();
    void _block(bool block);
    void _unlock();
    void _resetCode();
    void _revokeAll();
    void _setPin();
    // The role whose rights are listed: the invitation's, else the first assignment's.
    std::optional<RoleRecord> _rightsRole() const;
    QString _userId() const;
    QString _employeeId() const;

Q_SIGNALS:
    // A load was taken in and drawn.
    void loaded();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;

private:
    QWidget* _mainSection();
    // Redraws what the loaded lists decide: the role field, the assignments, the sign-in and
    // PIN parts, the consent and the rights.
    void _redraw();
    void _drawAssignments();
    void _drawAccess();
    void _drawPolicy();
    void _drawRights();
    // The common run of a sign-in action: busy, the call under guard, then the notice and a load.
    QCoro::Task<void> _signInStep(TabroCallTicket& ticket, std::function<QCoro::Task<void>()> call, QString done);
    // A sign-in action that asks why first.
    void _askedSignIn(ReasonAsk ask, QString done, std::function<QCoro::Task<void>(QString reason)> send);
    void _setRoleOptions();
    void _setPositionOptions();
    void _showErrors();
    // The loaded role of that id, none for an empty id.
    const RoleRecord* _role(const QString& id) const;
    // The catalogue's text of a right, the code itself without one.
    QString _rightText(const QString& code) const;

    EmployeeCardParams _params;
    QString _invitationKey;
    std::optional<QString> _roleId;
    std::optional<QString> _positionId;
    QStringList _branches;
    bool _dirty = false;
    bool _busy = false;
    bool _pinSet = false;
    bool _rightsOpen = false;
    std::optional<QString> _nameError;
    std::optional<QString> _phoneError;
    std::optional<QString> _branchError;
    std::optional<QString> _positionError;
    std::optional<QString> _saveError;

    QList<RoleRecord> _roles;
    QHash<QString, PermissionEntry> _permissions;
    QList<RoleAssignment> _assignments;
    QList<City> _cities;
    QSet<QString> _denied;
    std::optional<EmployeeDataPolicy> _policy;
    std::optional<StaffUser> _signIn;

    // The label styles of the parts built once, and of each part drawn anew from a load (started
    // afresh with it): a theme change re-colours them in place.
    TabroLabelStyles _styles;
    TabroLabelStyles _assignmentStyles;
    TabroLabelStyles _accessStyles;
    TabroLabelStyles _policyStyles;
    TabroLabelStyles _rightsStyles;

    QLineEdit* _name = nullptr;
    QLabel* _nameErrorLabel = nullptr;
    QLineEdit* _phone = nullptr;
    QLabel* _phoneErrorLabel = nullptr;
    TabroSelect* _roleSelect = nullptr;
    QLabel* _roleText = nullptr;
    TabroSelect* _positionSelect = nullptr;
    WhenEmpty* _positionEmpty = nullptr;
    QLabel* _positionHint = nullptr;
    QLabel* _positionErrorLabel = nullptr;
    QVBoxLayout* _assignmentsColumn = nullptr;
    QWidget* _assignmentsBox = nullptr;
    QVBoxLayout* _accessColumn = nullptr;
    QWidget* _accessBox = nullptr;
    std::vector<QAbstractButton*> _chips;
    QLabel* _branchNote = nullptr;
    QWidget* _policyHolder = nullptr;
    QWidget* _rightsHolder = nullptr;
    QWidget* _extraHolder = nullptr;
    // The buttons the busy flag disables.
    std::vector<TabroButton*> _busyButtons;
    SaveBar* _saveBar = nullptr;
};
