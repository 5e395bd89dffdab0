#pragma once
// The kit's sign-in screen: phone and password first, then whatever the server asks for (a
// network, an authenticator code, the authenticator set-up with backup codes, a new password
// instead of a temporary one), and a help page for a forgotten password. It knows nothing of
// servers: each action goes through a callback whose reply names the next step.

#include "connect/entry_layout.h"
#include "connect/network_directory.h"
#include "widgets/sign_in_flow.h"

#include <QMap>
#include <QPointer>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class TabroCodeField;

class TabroSignInScreen : public TabroControl {
    Q_OBJECT
public:
    enum class Step { password, choose, code, enrol, codes, forgot, newPassword };

    struct Params {
        OvelkaApp app = OvelkaApp::business;
        QString title = QStringLiteral("Ovelka Zorizezo");
        QString subtitle{}; // under the logo when no network is known
        std::function<TabroReplyTask(QString login, QString password)> signIn{};
        std::optional<NetworkLink> link{};
        std::function<void()> onSettings{}; // reached only by the five taps on the logo
        TabroLanguage* language = nullptr;
        bool busy = false;              // from outside: a remembered session is being resumed
        std::optional<bool> remember{}; // none hides the tick
        std::function<void(bool)> onRemember{};
        TabroTapClock clock{};
    };

    explicit TabroSignInScreen(Params params, QWidget* parent = nullptr);
    ~TabroSignInScreen() override;

    void setBusyFromOutside(bool busy);
    void setRemember(std::optional<bool> remember);
    // The app's texts and link can change under a shown screen; typed input stays.
    void setSubtitle(const QString& subtitle);
    void setLink(std::optional<NetworkLink> link);

    Step step() const { return _step; }
    bool busy() const { return _busy; }
    const std::optional<TabroSignInFailed>& failure() const { return _failure; }
    const QMap<QString, QString>& fieldErrors() const { return _fieldErrors; }
    bool codeNeeded() const { return _codeNeeded; }
    bool revealed() const { return _reveal; }
    TabroEntryLayout* entryLayout() const { return _layout; }
    QLineEdit* loginField() const { return _login; }
    QLineEdit* passwordField() const { return _password; }
    QLineEdit* newPasswordField() const { return _newPassword; }
    QLineEdit* repeatField() const { return _repeat; }
    QLineEdit* newPasswordCodeField() const { return _newCode; }
    TabroCodeField* codeField() const;
    TabroCodeField* enrolCodeField() const;

    void submit();

protected:
    void showEvent(QShowEvent* event) override;
    void restyle() override { rebuild(); }
    void retranslate() override { rebuild(); }

private:
    bool busyNow() const { return _busy || (_step == Step::password && _params.busy); }
    void attempt(std::function<TabroReplyTask()> action);
    QCoro::Task<void> _attempt(std::function<TabroReplyTask()> action);
    void applyReply(const TabroSignInReply& reply);
    void back();
    void savePassword();
    void toggleReveal();
    void rebuild();
    QWidget* header(QWidget* parent) const;
    QLabel* networkLine(QWidget* parent, const std::optional<QString>& name) const;
    void addTitle(class QVBoxLayout* col, QWidget* parent, const QString& title, const QString& text) const;
    QLabel* errorLabel(QWidget* parent, const QString& key, const std::optional<QString>& text,
                       int lines) const;
    void addProblem(class QVBoxLayout* col, QWidget* parent, const std::optional<QString>& message,
                    std::function<void()> retry) const;
    QWidget* backButton(QWidget* parent);
    QLineEdit* secretField(const QString& key);

    Params _params;
    Step _step = Step::password;
    bool _busy = false;
    bool _reveal = false;
    std::optional<TabroSignInFailed> _failure;
    std::optional<TabroSignInCode> _codeReply;
    std::optional<TabroSignInEnrol> _enrolReply;
    std::optional<TabroSignInBackupCodes> _codesReply;
    std::optional<TabroSignInChoose> _chooseReply;
    std::optional<TabroSignInNewPassword> _newPasswordReply;
    QMap<QString, QString> _fieldErrors;
    std::optional<QString> _newPasswordProblem;
    bool _codeNeeded = false;
    bool _focusNewPassword = false;

    TabroEntryLayout* _layout;
    // Inputs that outlive a rebuild.
    QLineEdit* _login;
    QLineEdit* _password;
    QLineEdit* _newPassword;
    QLineEdit* _repeat;
    QLineEdit* _newCode;
    mutable TabroCodeField* _codeField = nullptr;
    mutable TabroCodeField* _enrolCodeField = nullptr;
    QList<QAction*> _revealActions;
};
