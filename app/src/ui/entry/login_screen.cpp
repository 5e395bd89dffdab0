/*
 * Connects the shared sign-in widget to the business controller and resumes a remembered session
 * once per run. The widget calls signIn(), which works out how the server is reached and hands the
 * phone sign-in flow a set of steps that forward to the controller. Failures come back as a
 * TabroSignInFailed whose flags tell the widget how to go on. The resume holds one call key from
 * the constructor until the call itself starts, and apply() turns that key's state into the form's
 * busy look.
 */
#include "ui/entry/login_screen.h"

#include "api/api_exception.h"
#include "api/server_address.h"
#include "async/spawn.h"
#include "connect/connection_settings.h"
#include "connect/network_directory.h"
#include "connect/remember_me.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"
#include "widgets/sign_in.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Marks the central state once a remembered session was tried: only the first sign-in
// screen of a run resumes, never the one shown after signing out.
const char* const kResumeTried = "loginResumeTried";
// One key ties the early ticket, the resume call and the busy test in apply() together; all three
// must use the same one.
const QString kResume = QStringLiteral("resume");
const QString kRemember = QStringLiteral("remember");

// Rethrowing is the way to find an exception_ptr's type, and the pointer must not be null. Only an
// ApiException counts as a server's refusal; anything else gives an empty result.
std::optional<TabroServerRefusal> refusalOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return TabroServerRefusal{.code = e.code, .details = e.details};
    } catch (...) {
        return std::nullopt;
    }
}

// Wraps a plain call in a coroutine because this step is expected to return a task.
QCoro::Task<void> useCodeServer(BusinessController* c, TabroPhoneCode step) {
    c->useSignInServer(step);
    co_return;
}

// The steps capture the controller and not the screen, because a successful sign-in replaces the
// screen while the flow may still be finishing.
TabroReplyTask signIn(BusinessController* c, QString login, QString password) {
    auto serverRead = c->signInServer();
    const std::optional<QString> server = co_await std::move(serverRead);
    const std::optional<NetworkLink> link = c->join().link();
    // True only when a server is known and no network link exists. With a link the answer is false
    // even if a server is set, and the failure texts differ accordingly.
    const bool byAddress = !link && server.has_value();

    TabroSignInSteps steps;
    steps.openSigned = [c](TabroPhoneSigned step) { return c->openSignedIn(std::move(step)); };
    steps.useCodeServer = [c](TabroPhoneCode step) { return useCodeServer(c, std::move(step)); };
    steps.sendCode = [c](QString challenge, QString code) {
        return c->loginWithCode(std::move(challenge), std::move(code));
    };
    steps.setupEnrol = [c](QString challenge) { return c->enrolSetup(std::move(challenge)); };
    steps.confirmEnrol = [c](QString challenge, QString code) {
        return c->enrolConfirm(std::move(challenge), std::move(code));
    };
    steps.endEnrol = [c] { return c->finishEnrol(); };
    // The temporary password typed at sign-in is the current one of the change.
    steps.setPassword = [c, password](QString newPassword, std::optional<QString> code) {
        return c->setNewPassword(password, std::move(newPassword), std::move(code));
    };
    steps.failureOf = [c, byAddress](std::exception_ptr error) {
        return signInFailure(error, stringsOf(*c), byAddress);
    };
    steps.refusalOf = refusalOf;

    // Without a link there is no network id to pass, and the flow gets an empty one.
    const std::optional<QString> networkId = link ? link->networkId : std::nullopt;
    auto flow = tabroPhoneSignIn(c->phoneSignIn(), std::move(login), std::move(password), networkId, server,
                                 TabroStrings::of(), std::move(steps));
    std::optional<TabroSignInReply> reply = co_await std::move(flow);
    // A retryable failure can also come from the flow itself with its general wording, so for a
    // server reached by address the message is replaced here. Failures without retry keep their
    // own text.
    if (byAddress && reply) {
        const TabroSignInFailed* failed = reply->as<TabroSignInFailed>();
        if (failed && failed->retry)
            reply = TabroSignInReply{
                TabroSignInFailed{.message = TabroStrings::of().branchSilent(), .retry = true}};
    }
    co_return reply;
}

// Returns the error text, or nothing on success. Only a rejected address becomes text; other
// exceptions, including those from connectByAddress(), pass on to the caller. The address is taken
// over first, so a rejected one never leads to a connection attempt.
QCoro::Task<std::optional<QString>> saveAddress(BusinessController* c, QString text) {
    try {
        auto use = c->useServer(std::move(text));
        co_await std::move(use);
    } catch (const ServerAddressException&) {
        co_return errorMessage(std::current_exception(), stringsOf(*c));
    }
    auto manual = c->connectByAddress();
    co_await std::move(manual);
    co_return std::nullopt;
}

} // namespace

// Sorts an error into what the form can do next: retry when the server was not reached, restart
// when the second-factor challenge has run out, field when the input or account was refused. The
// error must not be null.
TabroSignInFailed signInFailure(std::exception_ptr error, const Strings& strings, bool byAddress) {
    try {
        std::rethrow_exception(error);
    } catch (const OfflineException&) {
        const TabroStrings& texts = TabroStrings::of();
        return TabroSignInFailed{.message = byAddress ? texts.branchSilent() : texts.cannotReachOvelka(),
                                 .retry = true};
    } catch (const ApiException& e) {
        const QString message = errorMessage(error, strings);
        // Tested before the status code, so an expired challenge restarts the sign-in even if it
        // arrives as a 401.
        if (e.rule() == QStringLiteral("SECOND_FACTOR_CHALLENGE_EXPIRED"))
            return TabroSignInFailed{.message = message, .restart = true};
        // A 401, a locked account and failed validation mark the field; a 500 with another code
        // gives just the message.
        const bool field = e.statusCode == 401 || e.rule() == QStringLiteral("ACCOUNT_LOCKED") ||
                           e.code == QStringLiteral("VALIDATION_FAILED");
        return TabroSignInFailed{.message = message, .field = field};
    } catch (...) {
        return TabroSignInFailed{.message = errorMessage(error, strings)};
    }
}

LoginScreen::LoginScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("loginScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    BusinessController* c = &controller;
    _screen = new TabroSignInScreen(
        {.app = OvelkaApp::business,
         .title = QStringLiteral("Ovelka Zorizezo"),
         .subtitle = stringsOf(*c).signInHint(),
         .signIn = [c](QString login,
                       QString password) { return signIn(c, std::move(login), std::move(password)); },
         .link = c->join().link(),
         .onSettings = [this] { _openConnectionSettings(); },
         .language = &c->language(),
         .remember = c->rememberMe().effectiveChoice(),
         .onRemember =
             [this, c](bool remember) {
                 // The choice is stored through a keyed call, and nothing needs doing when it
                 // ends, hence the empty callback.
                 calls().start(
                     kRemember, [c, remember] { return c->chooseRemember(remember); }, [] {});
             }},
        this);
    layout->addWidget(_screen);
    // Busy before the first frame when a remembered session is to be resumed, so the form never
    // flashes usable first.
    if (!c->property(kResumeTried).toBool() && c->rememberMe().effectiveChoice() == true)
        _resumeAhead.emplace(calls().begin(kResume));
    // Comes after the resume ticket is taken, so the busy state is already seen here.
    apply();
}

void LoginScreen::retranslate() {
    _screen->setSubtitle(stringsOf(controller()).signInHint());
}

// Reads everything afresh from the controller, so a link or remember choice changed elsewhere
// reaches the widget.
void LoginScreen::apply() {
    _screen->setLink(controller().join().link());
    _screen->setRemember(controller().rememberMe().effectiveChoice());
    // While a remembered session is resumed the form waits; signed in, the root view replaces it.
    _screen->setBusyFromOutside(calls().busy(kResume));
}

void LoginScreen::firstShow() {
    // After the first frame is on screen.
    QTimer::singleShot(0, this, &LoginScreen::_resumeOnce);
}

void LoginScreen::_resumeOnce() {
    // The resume's own call takes over the key; ending the ticket then changes nothing.
    const auto ahead = std::exchange(_resumeAhead, std::nullopt);
    // No ticket means the constructor saw nothing to resume. The mark is tested again because it
    // lives on the controller and may have been set since then.
    if (controller().property(kResumeTried).toBool() || !ahead) {
        apply();
        return;
    }
    // Set before the call starts, so a resume that fails is not tried again by a later sign-in
    // screen.
    controller().setProperty(kResumeTried, true);
    BusinessController* c = &controller();
    calls().start(
        kResume, [c] { return c->resumeRemembered(); }, [](bool) {});
}

// The dialog's task is spawned because this handler cannot wait for it; its result is not used.
void LoginScreen::_openConnectionSettings() {
    auto settings = openConnectionSettings(this, controller());
    spawn(std::move(settings), QStringLiteral("connection settings"));
}

QCoro::Task<bool> openConnectionSettings(QWidget* context, BusinessController& controller) {
    BusinessController* c = &controller;
    // The typed address is offered only when no network link decides the server.
    const QString current = c->join().link() ? QString() : c->serverUrl();
    return openTabroConnectionSettings(context, current, &c->language(),
                                       [c](QString text) { return saveAddress(c, std::move(text)); });
}

#include "moc_login_screen.cpp"
