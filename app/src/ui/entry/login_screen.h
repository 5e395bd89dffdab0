#pragma once
// The sign-in screen: the kit's sign-in screen wired to the central state's sign-in operations,
// the remember-me tick and resume, and the hidden way to the connection settings.

#include "widgets/sign_in_flow.h"

#include <QWidget>

#include <exception>

class BusinessController;
class Strings;
class TabroSignInScreen;

class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(BusinessController& controller, QWidget* parent = nullptr);
    void retranslate();
    TabroSignInScreen* signInScreen() const { return _screen; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _follow();
    void _resumeOnce();
    QCoro::Task<void> _resume();
    QCoro::Task<void> _chooseRemember(bool remember);
    void _openConnectionSettings();

    BusinessController& _controller;
    TabroSignInScreen* _screen;
    bool _shown = false;
};

// A failure of the central state's sign-in operations as the sign-in screen shows it. byAddress:
// the sign-in goes to a server address typed by hand (no network link, a saved address).
TabroSignInFailed signInFailure(std::exception_ptr error, const Strings& strings, bool byAddress);
