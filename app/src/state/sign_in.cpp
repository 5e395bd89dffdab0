// Signing in and out: the load that fills the central state after any way of signing in, the
// ways themselves, the server address and the remember-me choice.
#include "state/business_controller.h"

#include "api/operation_keys.h"
#include "api/server_address.h"
#include "async/spawn.h"
#include "connect/branch_edge.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "i18n/strings.h"
#include "i18n/tabro_language.h"
#include "state/answers.h"
#include "state/data_policy_api.h"
#include "state/onboarding_api.h"
#include "state/recent_places.h"
#include "state/stock_queue.h"
#include "store/settings_store.h"
#include "theme/network_theme.h"
#include "ui/common/error_message.h"

#include <QJsonArray>

namespace {
// Keys in the settings store of this machine. The branch key is only read and cleared here; the
// place itself is kept on the server.
const QString kCoreUrlKey = QStringLiteral("coreUrl");
const QString kBranchKey = QStringLiteral("branch");
const QString kNetworkLinkKey = QStringLiteral("tabro.networkLink");

QCoro::Task<QJsonValue> putLanguage(CoreApi* api, const QString& code) {
    return api->put(QStringLiteral("/me/language"), QJsonObject{{QStringLiteral("language"), code}});
}

// Takes the code by value because the coroutine can outlive the caller's text, and drops the
// answer since a saver returns nothing.
QCoro::Task<void> saveLanguage(CoreApi* api, QString code) {
    auto pending53 = putLanguage(api, code);
    co_await std::move(pending53);
}

// Null, a missing member or another type gives none; an empty text stays a text.
std::optional<QString> optText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    return std::nullopt;
}
} // namespace

// Loads the state after a sign-in that the api has already accepted. The order matters: the rights
// decide whether onboarding is loaded, onboarding decides whether an empty branch list is an
// error, and the branches must be known before a kept branch can be checked. Onboarding, city
// names and view settings may fail without harm to the sign-in; a failure in another step signs
// the user out again and reaches the caller.
QCoro::Task<void> BusinessController::_signedIn() {
    // Marks this load. A later sign-in or a logout raises the counter, so the failure path can
    // tell whether the session it would end is still its own.
    const quint64 generation = ++_sessionGeneration;
    // C++ does not allow co_await in a catch handler, so the exception is kept here and handled
    // after the block.
    std::exception_ptr failure;
    try {
        // 1-8: the user, the language and the rights.
        auto pending54 = _api->get(QStringLiteral("/me"));
        const QJsonObject me = answerObject(co_await std::move(pending54));
        // The saver and the write further down can run after this coroutine has ended, so they
        // capture the api pointer and not a local.
        CoreApi* api = _api;
        const TabroLanguage::Saver saver = [api](QString code) { return saveLanguage(api, std::move(code)); };
        auto pending55 = _language->signedIn(optText(me.value(QStringLiteral("language"))), saver);
        co_await std::move(pending55);
        _language->setSaver(saver);
        const QJsonObject user = me.value(QStringLiteral("user")).toObject();
        _companyId = optText(user.value(QStringLiteral("companyId")));
        const Access access = _readAccess(me);
        _takeAccess(access);
        auto pending56 = _rememberMe->learned(access.rememberMeAllowed, access.rememberMeDefault);
        co_await std::move(pending56);

        // 9: onboarding, for those who set the network up.
        _onboarding.reset();
        // Cleared before the check, so an earlier user's onboarding does not remain when the load
        // is skipped or fails.
        _onboardingOpen = false;
        if (_networkSettings) {
            try {
                auto pending57 = OnboardingApi(*this).loadOnboarding();
                const Onboarding onboarding = co_await std::move(pending57);
                _onboarding = onboarding;
                _onboardingOpen = onboarding.due;
            } catch (...) {
            }
        }

        // 10-12: branches, then the user is known.
        auto pending58 = _api->get(QStringLiteral("/restaurants"));
        _branches = _readBranches(co_await std::move(pending58));
        // A network still being set up may have no branches, so an empty list passes while
        // onboarding is due. If the onboarding load failed above, the flag is false and an empty
        // list ends the sign-in.
        if (_branches.isEmpty() && !_onboardingOpen)
            throw UserTextException(strings().noBranches());
        const QJsonValue name = user.value(QStringLiteral("displayName"));
        // The display name is required, while a missing user id is let through and handed to the
        // calls below as an empty text or none.
        if (!name.isString())
            throw FormatException(QStringLiteral("the user's answer has no display name"));
        _displayName = name.toString();
        _userId = optText(user.value(QStringLiteral("id")));

        // 13-17: what belongs to this user on the server and on this machine.
        auto pending59 = DataPolicyApi(*this).loadDataPolicy(false);
        co_await std::move(pending59);
        auto pending60 = _api->keys()->signedIn(_userId.value_or(QString()));
        co_await std::move(pending60);
        auto pending61 = stockQueue().signedIn(_userId.value_or(QString()), _api);
        co_await std::move(pending61);
        auto pending62 = recent().signedIn(_companyId, _userId);
        co_await std::move(pending62);
        // The city names are an extra: on failure the ones held so far stay and the sign-in goes
        // on.
        try {
            auto pending63 = _cityMap();
            _cityNames = co_await std::move(pending63);
        } catch (...) {
        }

        // 18-22: the view settings, a branch kept on this machine, the current branch and route.
        std::optional<QJsonValue> view;
        try {
            const ApiQuery query{{QStringLiteral("app"), QStringLiteral("BUSINESS")}};
            auto pending64 = _api->get(QStringLiteral("/me/view-settings"), query);
            view = co_await std::move(pending64);
        } catch (...) {
            // None means the call failed, which is not the same as an answer without a place. In
            // that case the branch kept on this machine must not replace a place the server may
            // hold.
            view.reset();
        }
        _currentBranch.reset();
        _readView(view.value_or(QJsonValue()));
        auto pending65 = _store->read(kBranchKey);
        const std::optional<QString> kept = co_await std::move(pending65);
        if (kept) {
            // The key is cleared before the branch is used, so it is tried at most once even if a
            // later step fails. The branch counts only when the view settings loaded, they hold no
            // place this user may see, and the branch is in the list. With "b7" kept and no saved
            // place, "b7" becomes the place and is sent to the server; with a valid saved place,
            // "b7" is dropped.
            auto pending66 = _store->write(kBranchKey, std::nullopt);
            co_await std::move(pending66);
            const std::optional<ViewPlace> saved =
                view ? ViewPlace::fromJson(view->toObject().value(QStringLiteral("place"))) : std::nullopt;
            const bool validPlace = saved && _sees(*saved);
            if (view && !validPlace && _branchById(*kept)) {
                _place = ViewPlace::restaurant(*kept);
                Q_EMIT viewChanged();
                // Copied so that the write sends the place chosen here, even if _place changes
                // before the body is built.
                const ViewPlace place = _place;
                _write([api, place]() -> QCoro::Task<void> {
                    QJsonObject body = place.toJson();
                    body.insert(QStringLiteral("app"), QStringLiteral("BUSINESS"));
                    auto pending67 = api->put(QStringLiteral("/me/view-settings/place"), body);
                    co_await std::move(pending67);
                });
            }
        }
        _branchOfPlace();
        _followPlace();
        // Still inside the try: an exception from this last step undoes the sign-in too.
        auto pending68 = refreshUnread();
        co_await std::move(pending68);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Half a sign-in is no sign-in: the user is left signed out and sees why.
        if (generation == _sessionGeneration) {
            // Only for the session that is still current. If this load has number 5 and a logout
            // has raised the counter to 6, the late failure must not sign out again; the caller
            // still gets the exception below.
            auto pending69 = _abandonSignIn();
            co_await std::move(pending69);
        }
        std::rethrow_exception(failure);
    }
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::_abandonSignIn() {
    auto pending70 = logout();
    co_await std::move(pending70);
}

// The shared end of signing in by phone, code, enrolment or new password. The network link and the
// server address are stored only after the load has succeeded, so a failed attempt does not change
// what the next start connects to.
QCoro::Task<void> BusinessController::_opened() {
    auto pending71 = _signedIn();
    co_await std::move(pending71);
    // Taken out as it is read, so a later sign-in without an origin does not store this server
    // again.
    if (const std::optional<SignInOrigin> origin = std::exchange(_signInOrigin, std::nullopt)) {
        if (origin->network) {
            auto pending72 = _join->joined(origin->network->linkAt(origin->server));
            co_await std::move(pending72);
        }
        auto pending73 = _store->write(kCoreUrlKey, origin->server);
        co_await std::move(pending73);
    }
}

// Turns each failure, thrown or not, into false, so the caller needs no handler. It calls
// _signedIn and not _opened, so no address or link is written. When the load itself fails,
// _signedIn has cleaned up before the exception arrives here.
QCoro::Task<bool> BusinessController::resumeRemembered() {
    try {
        auto pending74 = _rememberMe->token();
        const std::optional<QString> token = co_await std::move(pending74);
        if (!token)
            co_return false;
        auto pending75 = _api->resume(*token);
        if (!co_await std::move(pending75))
            co_return false;
        auto pending76 = _signedIn();
        co_await std::move(pending76);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

// Switches the address in memory only; _opened stores it once the sign-in has worked.
void BusinessController::useSignInServer(const TabroPhoneCode& code) {
    _api->setBaseUrl(code.server);
    _signInOrigin = SignInOrigin{code.network, code.server};
}

QCoro::Task<void> BusinessController::openSignedIn(TabroPhoneSigned result) {
    // The address is set first because the calls made while loading go to it.
    _api->setBaseUrl(result.server);
    _signInOrigin = SignInOrigin{result.network, result.server};
    _api->accept(result.answer);
    auto pending77 = _opened();
    co_await std::move(pending77);
}

QCoro::Task<void> BusinessController::loginWithCode(QString challenge, QString code) {
    auto pending78 = _api->loginWithCode(std::move(challenge), std::move(code));
    co_await std::move(pending78);
    auto pending79 = _opened();
    co_await std::move(pending79);
}

QCoro::Task<QJsonObject> BusinessController::enrolSetup(QString challenge) {
    auto pending80 = _api->enrolSetup(std::move(challenge));
    co_return co_await std::move(pending80);
}

// Confirming does not open the session: the answer waits in _pendingEnrol until finishEnrol, so
// the backup codes can be shown in between.
QCoro::Task<QStringList> BusinessController::enrolConfirm(QString challenge, QString code) {
    auto pending81 = _api->enrolConfirm(std::move(challenge), std::move(code));
    const QJsonObject answer = co_await std::move(pending81);
    _pendingEnrol = answer;
    const QJsonValue codes = answer.value(QStringLiteral("backupCodes"));
    if (!codes.isArray())
        throw FormatException(QStringLiteral("the enrolment answer has no backup codes"));
    QStringList list;
    for (const QJsonValue& item : codes.toArray()) {
        // One malformed code fails the whole list, so the user is not given a shorter set without
        // knowing it.
        if (!item.isString())
            throw FormatException(QStringLiteral("a backup code is not a text"));
        list.append(item.toString());
    }
    co_return list;
}

QCoro::Task<void> BusinessController::finishEnrol() {
    // Taken out before use, so a second call finds nothing and returns without signing in twice.
    const std::optional<QJsonObject> kept = std::exchange(_pendingEnrol, std::nullopt);
    if (!kept)
        co_return;
    _api->accept(*kept);
    auto pending82 = _opened();
    co_await std::move(pending82);
}

// If the change is refused, the exception leaves before _opened and no state is loaded.
QCoro::Task<void> BusinessController::setNewPassword(QString currentPassword, QString newPassword,
                                                     std::optional<QString> code) {
    auto pending83 = changePassword(std::move(currentPassword), std::move(newPassword), std::move(code));
    co_await std::move(pending83);
    auto pending84 = _opened();
    co_await std::move(pending84);
}

QCoro::Task<void> BusinessController::changePassword(QString currentPassword, QString newPassword,
                                                     std::optional<QString> code) {
    QJsonObject body{{QStringLiteral("currentPassword"), currentPassword},
                     {QStringLiteral("newPassword"), newPassword}};
    if (code)
        body.insert(QStringLiteral("code"), *code);
    auto pending85 = _api->post(QStringLiteral("/auth/password"), body);
    co_await std::move(pending85);
}

// The link of a joined network goes before the stored address; none when there is neither.
QCoro::Task<std::optional<QString>> BusinessController::signInServer() {
    if (const auto& link = _join->link())
        co_return link->serverUrl;
    auto pending86 = _store->read(kCoreUrlKey);
    co_return co_await std::move(pending86);
}

QCoro::Task<void> BusinessController::useServer(QString address) {
    const QString url = normalizeServerUrl(address);
    auto pending87 = _store->read(kCoreUrlKey);
    const std::optional<QString> stored = co_await std::move(pending87);
    // Both the address in use and the stored one must match. useSignInServer changes only the
    // first, so comparing that alone could leave the new address unstored.
    if (url == _api->baseUrl() && stored == url)
        co_return;
    _api->setBaseUrl(url);
    auto pending88 = _store->write(kCoreUrlKey, url);
    co_await std::move(pending88);
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::connectByAddress() {
    auto pending89 = _join->manual();
    co_await std::move(pending89);
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::chooseRemember(bool remember) {
    auto pending90 = _rememberMe->choose(remember);
    co_await std::move(pending90);
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::logout() {
    // Raised before the first wait, so a sign-in still loading sees that its session is over and
    // does not start a logout of its own when it fails.
    ++_sessionGeneration;
    auto pending91 = _api->logout();
    co_await std::move(pending91);
    _edgeRoute->reset();
    if (_stockQueue)
        _stockQueue->signedOut();
    _dataPolicy.reset();
    // The saver sends to "/me/language", which needs a user; without this, a language picked after
    // signing out would still be sent.
    _language->clearSaver();
    _displayName.reset();
    // The next user must not see this user's rights or branches, not even for a moment.
    _permissions.clear();
    _networkPermissions.clear();
    _networkSettings = false;
    _roles.clear();
    _scopes.clear();
    _modules.clear();
    _branches.clear();
    _currentBranch.reset();
    // Comes after all the clearing, so listeners do not see a half-emptied state.
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::leaveNetwork() {
    if (signedIn()) {
        auto pending92 = logout();
        co_await std::move(pending92);
    }
    // Waits for remember-me writes under way, so that none lands after the forget below and brings
    // the choice back.
    auto pending93 = _rememberWrites.idle();
    co_await std::move(pending93);
    auto pending94 = _rememberMe->forget();
    co_await std::move(pending94);
    auto pending95 = _edgeBook->forget();
    co_await std::move(pending95);
    auto pending96 = _store->write(kCoreUrlKey, std::nullopt);
    co_await std::move(pending96);
    auto pending97 = _store->write(kNetworkLinkKey, std::nullopt);
    co_await std::move(pending97);
    // The address is dropped only now because the logout above still needs the server.
    _api->setBaseUrl(QString());
    // The link in memory; its preference went above.
    auto pending98 = _join->manual();
    co_await std::move(pending98);
    // The theme belongs to the network being left, so it goes back as well, where a theme
    // controller exists.
    if (_themeController) {
        auto pending99 = _themeController->reset();
        co_await std::move(pending99);
    }
    Q_EMIT changed();
}
