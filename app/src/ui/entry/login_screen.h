#pragma once
// The sign-in screen: the kit's sign-in screen wired to the central state's sign-in operations,
// the remember-me tick and resume, and the hidden way to the connection settings.

#include "ui/app_screen.h"
#include "widgets/sign_in_flow.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

class Strings;
class TabroSignInScreen;

class LoginScreen : public AppScreen {
    Q_OBJECT
public:
    explicit LoginScreen(BusinessController& controller, QWidget* parent = nullptr);
    TabroSignInScreen* signInScreen() const { return _screen; }

protected:
    void firstShow() override;
    void retranslate() override;
    // A typed address or a remember-me choice changes what the screen shows; typed input stays.
    void apply() override;

private:
    void _resumeOnce();
    void _openConnectionSettings();

    TabroSignInScreen* _screen;
    // Holds the form busy from the first frame until the resume itself starts.
    std::optional<TabroCallTicket> _resumeAhead;
};

// The manual server address screen over the central state: true when an address was saved.
// Under a network link it starts empty; a saved address replaces the link.
QCoro::Task<bool> openConnectionSettings(QWidget* context, BusinessController& controller);

// A failure of the central state's sign-in operations as the sign-in screen shows it. byAddress:
// the sign-in goes to a server address typed by hand (no network link, a saved address).
TabroSignInFailed signInFailure(std::exception_ptr error, const Strings& strings, bool byAddress);
