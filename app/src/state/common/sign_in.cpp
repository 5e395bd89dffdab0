// Signing in and out: the load that fills the central state after any way of signing in, the
// ways themselves, the server address and the remember-me choice.
#include "state/common/business_controller.h"

#include "api/api_exception.h"
#include "api/no_branch.h"
#include "api/operation_keys.h"
#include "api/server_address.h"
#include "async/spawn.h"
#include "connect/branch_edge.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "i18n/tabro_language.h"
#include "state/common/answers.h"
#include "state/common/data_policy_api.h"
#include "state/common/onboarding_api.h"
#include "state/common/recent_places.h"
#include "state/stock/stock_queue.h"
#include "store/settings_store.h"
#include "theme/network_theme.h"
#include "widgets/second_factor.h"

#include <QJsonArray>

namespace {
const QString kCoreUrlKey = QStringLiteral("coreUrl");
const QString kBranchKey = QStringLiteral("branch");
const QString kNetworkLinkKey = QStringLiteral("tabro.networkLink");

QCoro::Task<QJsonValue> putLanguage(CoreApi* api, const QString& code) {
    return api->put(QStringLiteral("/me/language"), QJsonObject{{QStringLiteral("language"), code}});
}

// Wraps the put so that its answer is dropped; a failure still reaches whoever awaits the saver.
QCoro::Task<void> saveLanguage(CoreApi* api, QString code) {
    auto languageSave = putLanguage(api, code);
    co_await std::move(languageSave);
}

// A number or null counts as none, so an id sent as a number is not taken over as text.
std::optional<QString> optText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    return std::nullopt;
}
} // namespace

// The load after any way of signing in, in its steps; a sign-out or another sign-in while it
// runs leaves its answers unused.
QCoro::Task<void> BusinessController::_signedIn() {
    // The ticket is taken before the first request. logout() drops the same key, so newest() can
    // later tell whether this load still owns the session.
    const TabroCallTicket session = _calls.begin(_sessionKey);
    // The exception is kept and dealt with after the handler, because C++ does not allow co_await
    // inside a catch block.
    std::exception_ptr failure;
    try {
        // The steps run one after another because later ones use what earlier ones set:
        // _loadOnboarding() decides whether an empty branch list is acceptable, _loadBranches()
        // sets the user id that _loadOwn() hands on, and _loadView() looks the kept branch up
        // among the branches.
        auto userLoad = _loadUser();
        const QJsonObject user = co_await std::move(userLoad);
        auto onboardingLoad = _loadOnboarding();
        co_await std::move(onboardingLoad);
        auto branchesLoad = _loadBranches(user);
        co_await std::move(branchesLoad);
        auto ownLoad = _loadOwn();
        co_await std::move(ownLoad);
        auto viewLoad = _loadView();
        co_await std::move(viewLoad);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Half a sign-in is no sign-in: the user is left signed out and sees why.
        if (session.newest()) {
            // An older load that fails late must not sign out here, or it would end the session
            // that replaced it.
            auto signOut = logout();
            co_await std::move(signOut);
        }
        // The first error goes on to the caller, which also stops _opened() before it stores the
        // server address.
        std::rethrow_exception(failure);
    }
    Q_EMIT changed();
}

// 1-8: the user, the language and the rights; the user's record for the steps after.
QCoro::Task<QJsonObject> BusinessController::_loadUser() {
    auto meCall = _api->get(QStringLiteral("/me"));
    const QJsonObject me = answerObject(co_await std::move(meCall));
    CoreApi* api = _api;
    // The saver captures the API pointer and not the controller, so the API object has to outlive
    // it. logout() takes the saver away again.
    const TabroLanguage::Saver saver = [api](QString code) { return saveLanguage(api, std::move(code)); };
    auto languageTaken = _language->signedIn(optText(me.value(QStringLiteral("language"))), saver);
    co_await std::move(languageTaken);
    _language->setSaver(saver);
    const QJsonObject user = me.value(QStringLiteral("user")).toObject();
    // The company id is taken at once, while the user id waits for _loadBranches(); _loadOwn()
    // needs both for the recent places.
    _companyId = optText(user.value(QStringLiteral("companyId")));
    const Access access = _readAccess(me);
    _takeAccess(access);
    auto rememberLearned = _rememberMe->learned(access.rememberMeAllowed, access.rememberMeDefault);
    co_await std::move(rememberLearned);
    co_return user;
}

// 9: onboarding, for those who set the network up.
QCoro::Task<void> BusinessController::_loadOnboarding() {
    // Cleared first, so that a user without the network settings right, or a request that fails
    // below, ends with onboarding closed and not with the answer of an earlier session.
    _onboarding.reset();
    _onboardingOpen = false;
    if (!_networkSettings)
        co_return;
    try {
        auto onboardingCall = OnboardingApi(*this).loadOnboarding();
        const Onboarding onboarding = co_await std::move(onboardingCall);
        _onboarding = onboarding;
        _onboardingOpen = onboarding.due;
    } catch (...) {
    }
}

// 10-12: branches, then the user is known.
QCoro::Task<void> BusinessController::_loadBranches(QJsonObject user) {
    auto branchesCall = _api->get(QStringLiteral("/restaurants"));
    _branches = _readBranches(co_await std::move(branchesCall));
    // A network that is still being set up may have no branch yet, so an empty list passes while
    // onboarding is due. Otherwise the exception sends _signedIn() into its sign-out.
    if (_branches.isEmpty() && !_onboardingOpen)
        throw NoBranchesInReach();
    // A missing or non-text name fails the sign-in, though an empty text passes. The id after it
    // is read more loosely: without one, _loadOwn() hands on an empty text.
    const QJsonValue name = user.value(QStringLiteral("displayName"));
    if (!name.isString())
        throw FormatException(QStringLiteral("the user's answer has no display name"));
    _displayName = name.toString();
    _userId = optText(user.value(QStringLiteral("id")));
}

// 13-17: what belongs to this user on the server and on this machine.
QCoro::Task<void> BusinessController::_loadOwn() {
    // The policy, the keys, the queue and the recent places are awaited outside a try, so an
    // exception from one of them ends the sign-in. The city names further down are optional.
    auto policyLoad = DataPolicyApi(*this).loadDataPolicy(false);
    co_await std::move(policyLoad);
    auto keysTaken = _api->keys()->signedIn(_userId.value_or(QString()));
    co_await std::move(keysTaken);
    auto queueTaken = stockQueue().signedIn(_userId.value_or(QString()), _api);
    co_await std::move(queueTaken);
    auto recentTaken = recent().signedIn(_companyId, _userId);
    co_await std::move(recentTaken);
    try {
        // On a failure the assignment is not reached, and _cityNames keeps what it held.
        auto citiesLoad = _cityMap();
        _cityNames = co_await std::move(citiesLoad);
    } catch (...) {
    }
}

// 18-22: the view settings, a branch kept on this machine, the current branch and route.
QCoro::Task<void> BusinessController::_loadView() {
    // None stands for a failed request and is told apart from an answer without a place: the
    // branch kept on this machine may replace the server's place only when the server has really
    // answered.
    std::optional<QJsonValue> view;
    try {
        const ApiQuery query{{QStringLiteral("app"), QStringLiteral("BUSINESS")}};
        auto viewCall = _api->get(QStringLiteral("/me/view-settings"), query);
        view = co_await std::move(viewCall);
    } catch (...) {
        view.reset();
    }
    _currentBranch.reset();
    _readView(view.value_or(QJsonValue()));
    auto keptRead = _store->read(kBranchKey);
    const std::optional<QString> kept = co_await std::move(keptRead);
    if (kept) {
        // The kept branch is removed before it is looked at, so it is taken over once at most. It
        // is gone as well when the server already holds a usable place or the request failed.
        auto keptRemoval = _store->write(kBranchKey, std::nullopt);
        co_await std::move(keptRemoval);
        const std::optional<ViewPlace> saved =
            view ? ViewPlace::fromJson(view->toObject().value(QStringLiteral("place"))) : std::nullopt;
        const bool validPlace = saved && _sees(*saved);
        // For example, with "b7" kept, no place saved and b7 among the branches, the view moves to
        // b7 and the server is told. If the user sees the saved place, or b7 is not among the
        // branches, the view stays as it was read.
        if (view && !validPlace && _branchById(*kept)) {
            _place = ViewPlace::restaurant(*kept);
            Q_EMIT viewChanged();
            CoreApi* api = _api;
            // A copy, so that a later change of _place does not alter what this request sends.
            const ViewPlace place = _place;
            _write([api, place]() -> QCoro::Task<void> {
                QJsonObject body = place.toJson();
                body.insert(QStringLiteral("app"), QStringLiteral("BUSINESS"));
                auto placeSave = api->put(QStringLiteral("/me/view-settings/place"), body);
                co_await std::move(placeSave);
            });
        }
    }
    _branchOfPlace();
    _followPlace();
    auto unreadLoad = refreshUnread();
    co_await std::move(unreadLoad);
}

// The common end of signing in by phone, by code, by enrolment and by a new password: the load,
// then the record of where the user signed in. resumeRemembered() goes to _signedIn() directly, as
// it has no new origin to store.
QCoro::Task<void> BusinessController::_opened() {
    auto load = _signedIn();
    co_await std::move(load);
    // The exchange empties the origin, so a later sign-in does not save this server again. It
    // comes after the load: when that throws, neither the link nor the stored address has been
    // touched, and the origin is still there for another try.
    if (const std::optional<SignInOrigin> origin = std::exchange(_signInOrigin, std::nullopt)) {
        if (origin->network) {
            auto joining = _join->joined(origin->network->linkAt(origin->server));
            co_await std::move(joining);
        }
        auto addressSave = _store->write(kCoreUrlKey, origin->server);
        co_await std::move(addressSave);
    }
}

// True only when a token was kept, the API resumed with it and the whole load went through.
// Exceptions turn into false, so the caller cannot tell a missing token from a failed request.
QCoro::Task<bool> BusinessController::resumeRemembered() {
    try {
        auto tokenRead = _rememberMe->token();
        const std::optional<QString> token = co_await std::move(tokenRead);
        if (!token)
            co_return false;
        auto resumeCall = _api->resume(*token);
        if (!co_await std::move(resumeCall))
            co_return false;
        // If this throws, _signedIn() has already signed out unless a newer session took over, so
        // returning false leaves no half-loaded user behind.
        auto load = _signedIn();
        co_await std::move(load);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

// The API is pointed at the server at once, but the origin is noted in memory only. _opened()
// stores it after a successful load, so an abandoned sign-in leaves the stored address alone.
void BusinessController::useSignInServer(const TabroPhoneCode& code) {
    _api->setBaseUrl(code.server);
    _signInOrigin = SignInOrigin{code.network, code.server};
}

QCoro::Task<void> BusinessController::openSignedIn(TabroPhoneSigned result) {
    // Set before the answer is accepted and the load starts, because the load's requests go to
    // this server.
    _api->setBaseUrl(result.server);
    _signInOrigin = SignInOrigin{result.network, result.server};
    _api->accept(result.answer);
    auto opening = _opened();
    co_await std::move(opening);
}

// When the code call throws, _opened() is not reached: no user has been loaded, and an origin
// noted by useSignInServer() still serves the next try.
QCoro::Task<void> BusinessController::loginWithCode(QString challenge, QString code) {
    auto codeCall = _api->loginWithCode(std::move(challenge), std::move(code));
    co_await std::move(codeCall);
    auto opening = _opened();
    co_await std::move(opening);
}

QCoro::Task<TabroTotpSetup> BusinessController::enrolSetup(QString challenge) {
    auto setupCall = _api->enrolSetup(std::move(challenge));
    const QJsonObject answer = co_await std::move(setupCall);
    co_return TabroTotpSetup::fromJson(answer);
}

QCoro::Task<QStringList> BusinessController::enrolConfirm(QString challenge, QString code) {
    auto confirmCall = _api->enrolConfirm(std::move(challenge), std::move(code));
    const QJsonObject answer = co_await std::move(confirmCall);
    // The answer is kept but not accepted yet, so the backup codes can be shown before the session
    // opens; finishEnrol() accepts it later. It is stored ahead of the checks below, which concern
    // the codes alone.
    _pendingEnrol = answer;
    const QJsonValue codes = answer.value(QStringLiteral("backupCodes"));
    if (!codes.isArray())
        throw FormatException(QStringLiteral("the enrolment answer has no backup codes"));
    QStringList list;
    for (const QJsonValue& item : codes.toArray()) {
        // One entry of another type fails the whole list, so the user is not shown fewer codes
        // than the answer holds.
        if (!item.isString())
            throw FormatException(QStringLiteral("a backup code is not a text"));
        list.append(item.toString());
    }
    co_return list;
}

QCoro::Task<void> BusinessController::finishEnrol() {
    // Emptied as it is taken: a second call, or one without a confirmed enrolment, finds nothing
    // and returns without opening a session.
    const std::optional<QJsonObject> kept = std::exchange(_pendingEnrol, std::nullopt);
    if (!kept)
        co_return;
    _api->accept(*kept);
    auto opening = _opened();
    co_await std::move(opening);
}

// The load follows only after the password call has succeeded; changePassword() alone leaves the
// loaded state as it is.
QCoro::Task<void> BusinessController::setNewPassword(QString currentPassword, QString newPassword,
                                                     std::optional<QString> code) {
    auto passwordChange = changePassword(std::move(currentPassword), std::move(newPassword), std::move(code));
    co_await std::move(passwordChange);
    auto opening = _opened();
    co_await std::move(opening);
}

QCoro::Task<void> BusinessController::changePassword(QString currentPassword, QString newPassword,
                                                     std::optional<QString> code) {
    QJsonObject body{{QStringLiteral("currentPassword"), currentPassword},
                     {QStringLiteral("newPassword"), newPassword}};
    // Without a code the key is left out altogether, not sent as null or as an empty text.
    if (code)
        body.insert(QStringLiteral("code"), *code);
    auto passwordCall = _api->post(QStringLiteral("/auth/password"), body);
    co_await std::move(passwordCall);
}

// The link of a joined network wins over the stored address; with neither, the result is none.
QCoro::Task<std::optional<QString>> BusinessController::signInServer() {
    if (const auto& link = _join->link())
        co_return link->serverUrl;
    auto addressRead = _store->read(kCoreUrlKey);
    co_return co_await std::move(addressRead);
}

QCoro::Task<void> BusinessController::useServer(QString address) {
    const QString url = normalizeServerUrl(address);
    auto addressRead = _store->read(kCoreUrlKey);
    const std::optional<QString> stored = co_await std::move(addressRead);
    // Both have to match. After useSignInServer() the API may already point at this address while
    // the store holds another one or none, and then it must still be written.
    if (url == _api->baseUrl() && stored == url)
        co_return;
    _api->setBaseUrl(url);
    auto addressSave = _store->write(kCoreUrlKey, url);
    co_await std::move(addressSave);
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::connectByAddress() {
    auto manualJoin = _join->manual();
    co_await std::move(manualJoin);
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::chooseRemember(bool remember) {
    auto rememberChoice = _rememberMe->choose(remember);
    co_await std::move(rememberChoice);
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::logout() {
    // Dropped before the first wait, so a load still running finds its ticket outdated and does
    // not sign out a second time.
    _calls.drop(_sessionKey);
    auto logoutCall = _api->logout();
    co_await std::move(logoutCall);
    _edgeRoute->reset();
    if (_stockQueue)
        _stockQueue->signedOut();
    _dataPolicy.reset();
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
    // Sent once everything above is cleared, so listeners do not see a mix of old and empty state.
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::leaveNetwork() {
    if (signedIn()) {
        auto signOut = logout();
        co_await std::move(signOut);
    }
    // Remember-me writes still under way are waited for first; one that ended after forget() could
    // put back what was just removed.
    auto rememberWrites = _rememberWrites.idle();
    co_await std::move(rememberWrites);
    auto rememberForget = _rememberMe->forget();
    co_await std::move(rememberForget);
    auto edgesForget = _edgeBook->forget();
    co_await std::move(edgesForget);
    auto addressRemoval = _store->write(kCoreUrlKey, std::nullopt);
    co_await std::move(addressRemoval);
    auto linkRemoval = _store->write(kNetworkLinkKey, std::nullopt);
    co_await std::move(linkRemoval);
    // The address in memory goes along with the stored one. useServer() compares with both, so
    // entering the same address again counts as new and is stored.
    _api->setBaseUrl(QString());
    // The link in memory; its preference went above.
    auto manualJoin = _join->manual();
    co_await std::move(manualJoin);
    if (_themeController) {
        auto themeReset = _themeController->reset();
        co_await std::move(themeReset);
    }
    Q_EMIT changed();
}
