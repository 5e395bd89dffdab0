#pragma once
// The wizard's staff step: the owner invites employees one by one; each gets a temporary
// password, shown here once so it can be passed on, and kept nowhere.

#include "ui/app_screen.h"
#include "ui/entry/onboarding_screen.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroFormSection;

class StaffStep : public AppScreen {
    Q_OBJECT
public:
    StaffStep(BusinessController& controller, OnboardingChanged changed, QWidget* parent = nullptr);

    // The login as it is sent: trimmed and in lower case; a phone number typed with "+",
    // brackets, blanks or dashes and at least 10 digits as its digits alone.
    static QString loginOf(const QString& typed);
    static const QStringList& roleCodes();
    bool busy() const { return _busy; }

protected:
    void apply() override;

private:
    struct Entry {
        QString fullName;
        QString login;
        // The role's code: its name follows the language.
        QString role;
        QString password;
    };
    struct Notice {
        QString name;
        QString login;
        QString role;
        QString userId;
    };
    struct Attempt {
        QString login;
        QString password;
    };
    void _invite();
    void _newPassword();
    void _added(Entry entry);
    void _showNotice();

    OnboardingChanged _changed;
    QLineEdit* _fullName;
    QLineEdit* _login;
    QComboBox* _role;
    QComboBox* _branch = nullptr;
    TabroButton* _inviteButton;
    QVBoxLayout* _column;
    bool _busy = false;
    std::optional<Attempt> _lastAttempt;
    std::optional<Notice> _notice;
    TabroFormSection* _noticeSection = nullptr;
    TabroButton* _newPasswordButton = nullptr;
    int _entries = 0;
};
