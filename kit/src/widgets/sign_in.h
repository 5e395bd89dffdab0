#pragma once
// The kit's sign-in screen: phone and password first, then whatever the server asks for (a
// network, an authenticator code, the authenticator set-up with backup codes, a new password
// instead of a temporary one), and a help page for a forgotten password. It knows nothing of
// servers: each action goes through a callback whose reply names the next step.
//
// The shape every screen follows: widgets are made once (each step's page when the step is
// first shown), retranslate() sets texts, apply() sets what the state decides, and the calls go
// through TabroScreenCalls. Nothing typed is lost to a change of language, theme or step.

#include "async/screen_calls.h"
#include "connect/entry_layout.h"
#include "connect/network_directory.h"
#include "widgets/sign_in_flow.h"

#include <QMap>
#include <QPointer>

class QLineEdit;
class QVBoxLayout;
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
    bool busy() const { return _calls.busy(); }
    const std::optional<TabroSignInFailed>& failure() const { return _failure; }
    const QMap<QString, QString>& fieldErrors() const { return _fieldErrors; }
    bool codeNeeded() const { return _codeNeeded; }
    bool revealed() const { return _reveal; }
    TabroEntryLayout* entryLayout() const { return _layout; }
    QLineEdit* loginField() const { return _login; }
    QLineEdit* passwordField() const { return _password; }
    // The new password's fields belong to the screen; asking for them makes their page.
    QLineEdit* newPasswordField();
    QLineEdit* repeatField();
    QLineEdit* newPasswordCodeField();
    // The code field of the code or enrol step while that step shows, else none.
    TabroCodeField* codeField() const;
    TabroCodeField* enrolCodeField() const;

    void submit();

protected:
    void showEvent(QShowEvent* event) override;
    void restyle() override { apply(); }
    void retranslate() override;

private:
    class Page;
    class PasswordPage;
    class NewPasswordPage;
    class ForgotPage;
    class ChoosePage;
    class CodePage;
    class CodesPage;

    bool busyNow() const { return busy() || (_step == Step::password && _params.busy); }
    void apply();
    // Shows the step; a step with a page of its own brings it fresh.
    void enter(Step step, Page* fresh = nullptr);
    void attempt(std::function<TabroReplyTask()> action);
    void applyReply(const TabroSignInReply& reply);
    void back();
    void savePassword();
    void toggleReveal();
    void buildHeader();
    NewPasswordPage* newPasswordPage();

    Params _params;
    Step _step = Step::password;
    bool _reveal = false;
    std::optional<TabroSignInFailed> _failure;
    std::optional<TabroSignInNewPassword> _newPasswordReply;
    QMap<QString, QString> _fieldErrors;
    std::optional<QString> _newPasswordProblem;
    bool _codeNeeded = false;

    TabroEntryLayout* _layout;
    QWidget* _pages; // the header, then the pages of the steps, one shown at a time
    QVBoxLayout* _column;
    QWidget* _header = nullptr;
    // The first step's page and the new password's stay with the screen: they hold its fields.
    // Any other step's page is made for the reply that opened it and goes when the step is left.
    PasswordPage* _passwordPage;
    NewPasswordPage* _newPasswordPage = nullptr;
    Page* _stepPage = nullptr;
    QLineEdit* _login;
    QLineEdit* _password;
    TabroScreenCalls _calls;
};
