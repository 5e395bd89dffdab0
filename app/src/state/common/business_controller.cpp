/*
 * Holds the signed-in user's rights, branches and view settings for the whole app and keeps them
 * in step with the server. Fresh answers are read into locals first and taken over afterwards,
 * then signals tell the screens. View changes work the other way round: the local value changes at
 * once and the save follows on a chain of writes, where a failure leaves the local value alone.
 * The chosen place also decides the current branch and, through the edge route, which address the
 * API talks to. The API calls back into this object through hooks set in the constructor and
 * cleared in the destructor.
 */
#include "state/common/business_controller.h"

#include "api/api_exception.h"
#include "api/operation_keys.h"
#include "api/server_address.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "connect/branch_edge.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "format/json_number.h"
#include "i18n/tabro_language.h"
#include "state/common/answers.h"
#include "state/common/recent_places.h"
#include "state/common/record_answers.h"
#include "state/guests/guest_care_api.h"
#include "state/settings/network_theme_api.h"
#include "state/stock/stock_queue.h"
#include "store/settings_store.h"
#include "theme/network_theme.h"
#include "theme/theme_choice.h"

#include <QJsonArray>
#include <QTimer>

namespace {

const QString kApp = QStringLiteral("BUSINESS");
const QString kClient = QStringLiteral("tabro-business/0.1.0");

// Anything but a list gives an empty set; entries that are not texts are skipped and duplicates
// fall together.
QSet<QString> textSet(const QJsonValue& value) {
    QSet<QString> set;
    for (const QJsonValue& item : value.toArray()) {
        if (item.isString())
            set.insert(item.toString());
    }
    return set;
}

// Order counts too: the same branches in another order are a change, since the first branch serves
// as the fallback choice.
bool sameBranches(const QList<Branch>& a, const QList<Branch>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || a[i].name != b[i].name || a[i].cityId != b[i].cityId ||
            a[i].timezone != b[i].timezone)
            return false;
    }
    return true;
}

// Works on its own copy, and an "app" already in the body is overwritten.
QJsonObject withApp(QJsonObject body) {
    body.insert(QStringLiteral("app"), kApp);
    return body;
}

} // namespace

const QString BusinessController::_sessionKey = QStringLiteral("session");

BusinessController::BusinessController(CoreApi* api, std::unique_ptr<TabroLanguage> language,
                                       std::unique_ptr<NetworkJoin> join,
                                       std::unique_ptr<TabroRememberMe> rememberMe,
                                       std::shared_ptr<SettingsStore> store,
                                       std::unique_ptr<TabroThemeChoice> themeChoice, QObject* parent)
    : QObject(parent), _api(api), _language(std::move(language)), _join(std::move(join)),
      _rememberMe(std::move(rememberMe)), _store(std::move(store)), _themeChoice(std::move(themeChoice)),
      _systemFileDialogs(std::make_unique<TabroSystemFileDialogs>()) {
    // As a child object the API is deleted by the QObject base, after this class's destructor and
    // its members are done.
    _api->setParent(this);
    _counts = new TabroScreenCalls(this);
    _api->setKeys(std::make_shared<OperationKeys>(_store));
    // The language is looked up whenever the hook is called, so a language switched later needs no
    // new wiring.
    _api->acceptLanguage = [this] { return _language->acceptLanguage(); };
    _api->accessRefused = [this] { _rereadAccess(); };

    BranchEdgeRoute::Params route;
    route.readEdge = [this](QString restaurantId) -> QCoro::Task<QJsonValue> {
        return _api->get(
            apiPath({QStringLiteral("restaurants"), restaurantId, QStringLiteral("branch-edge")}));
    };
    route.headers = [this] {
        return TabroHeaders{{"Accept", "application/json"},
                            {"X-Client", kClient.toUtf8()},
                            {"Accept-Language", _language->acceptLanguage().toUtf8()}};
    };
    // None while signed out; the token is read at each call, so a renewed session is picked up.
    route.token = [this]() -> std::optional<QString> {
        if (const auto& session = _api->session())
            return session->accessToken;
        return std::nullopt;
    };
    route.apiBase = [this] { return _api->baseUrl(); };
    // An address with a pin is a branch's edge, one without is set as the plain base address.
    route.setApi = [this](QString address, std::optional<QString> pin) {
        if (pin)
            _api->useEdge(std::move(address), *pin);
        else
            _api->setBaseUrl(std::move(address));
    };
    // The book is kept here as well as in the route, and both share the same object. It must be
    // set before the route parameters are moved away below.
    _edgeBook = std::make_shared<BranchEdgeBook>(*_store);
    route.book = _edgeBook;
    route.client = [this] { return _api->client(); };
    _edgeRoute = std::make_unique<BranchEdgeRoute>(std::move(route));
    _api->retryRoute = [this] { return _edgeRoute->silent(); };

    // Keeps the stored sign-in equal to the session: a new refresh token is saved, and a session
    // that ended is passed on as none. The values are copied out first, because the write runs
    // later and the session reference is only good during this call.
    _api->sessionChanged = [this](const std::optional<Session>& session) {
        const std::optional<QString> token =
            session ? std::optional<QString>(session->refreshToken) : std::nullopt;
        const bool mustChange = session && session->mustChangePassword;
        TabroRememberMe* remember = _rememberMe.get();
        spawn(
            _rememberWrites.run([remember, token, mustChange] { return remember->keep(token, mustChange); }),
            QStringLiteral("remember-me write"));
    };
}

// The API outlives this class's members, so its hooks, which use the language and the edge route,
// are cleared before those members go.
BusinessController::~BusinessController() {
    if (_api) {
        _api->sessionChanged = nullptr;
        _api->retryRoute = nullptr;
        _api->accessRefused = nullptr;
        _api->acceptLanguage = nullptr;
    }
    if (_edgeRoute)
        _edgeRoute->dispose();
}

// Made on first use and owned by this object. Texts given earlier are applied now; texts given
// later reach the queue through setStockQueueTexts.
StockQueue& BusinessController::stockQueue() {
    if (!_stockQueue) {
        _stockQueue = new StockQueue(_store, this);
        if (_stockQueueTexts)
            _stockQueueTexts(*_stockQueue);
    }
    return *_stockQueue;
}

// Works in either order: without a queue the function is only stored, with one it is applied at
// once.
void BusinessController::setStockQueueTexts(std::function<void(StockQueue&)> give) {
    _stockQueueTexts = std::move(give);
    if (_stockQueue && _stockQueueTexts)
        _stockQueueTexts(*_stockQueue);
}

RecentPlaces& BusinessController::recent() {
    if (!_recent)
        _recent = new RecentPlaces(_store, this);
    return *_recent;
}

TabroPhoneSignIn& BusinessController::phoneSignIn() {
    if (!_phoneSignIn) {
        auto headers = [this] {
            return TabroHeaders{{"X-Client", kClient.toUtf8()},
                                {"Accept-Language", _language->acceptLanguage().toUtf8()}};
        };
        // The directory and the client are fetched once, at the first use, and stay for later
        // calls. The headers are a function, so their language is not fixed here.
        _phoneSignIn = std::make_unique<TabroPhoneSignIn>(_join->directory(), headers, _api->client(),
                                                          std::chrono::seconds(15));
    }
    return *_phoneSignIn;
}

// The route's own core address goes first, because the API's base address may by then be that of a
// branch's edge.
QString BusinessController::serverUrl() const {
    if (const auto core = _edgeRoute->core())
        return *core;
    return _api->baseUrl();
}

// The count is stored before the signal, so a slot that reads it back sees the new value; an equal
// count stays silent.
void BusinessController::setWaitingCount(int count) {
    if (count == _waitingCount)
        return;
    _waitingCount = count;
    Q_EMIT waitingCountChanged(count);
}

// Either right will do, but the module is required with both.
bool BusinessController::canSeeDelivery() const {
    return (_permissions.contains(QStringLiteral("delivery.assign")) ||
            _permissions.contains(QStringLiteral("delivery.view"))) &&
           hasModule(QStringLiteral("own_delivery"));
}

bool BusinessController::canSeeCouriers() const {
    return (canDispatch() || _permissions.contains(QStringLiteral("timesheet.view"))) &&
           hasModule(QStringLiteral("own_delivery"));
}

// One of these rights is enough, and unlike the delivery and courier checks no module is asked
// for.
bool BusinessController::canSeeZones() const {
    for (const char* code :
         {"order.create", "order.accept", "delivery.view", "delivery.assign", "geo.manage"}) {
        if (_permissions.contains(QLatin1String(code)))
            return true;
    }
    return false;
}

bool BusinessController::canSeeRules() const {
    return _networkSettings || _permissions.contains(QStringLiteral("rule.manage"));
}

// ---- Access ---------------------------------------------------------------------------------

BusinessController::Access BusinessController::_readAccess(const QJsonObject& me) {
    // Only the permission list is mandatory. Throwing without it keeps a malformed answer from
    // being taken for a user with no rights at all; a missing role list or feature set just leaves
    // its defaults.
    Access access;
    const QJsonValue permissions = me.value(QStringLiteral("permissions"));
    if (!permissions.isArray())
        throw FormatException(QStringLiteral("the user's answer has no permission list"));
    access.permissions = textSet(permissions);
    access.networkPermissions = textSet(me.value(QStringLiteral("networkPermissions")));
    access.networkSettings = NetworkThemeApi::holdsOnNetwork(me);
    for (const QJsonValue& item : me.value(QStringLiteral("roleAssignments")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject assignment = item.toObject();
        const QJsonValue revoked = assignment.value(QStringLiteral("revokedAt"));
        // A revoked assignment gives neither its scope nor its role; an absent or null date means
        // it still holds.
        if (!revoked.isUndefined() && !revoked.isNull())
            continue;
        const QJsonValue scope = assignment.value(QStringLiteral("scopeType"));
        if (scope.isString())
            access.scopes.insert(scope.toString());
        const QJsonObject role = assignment.value(QStringLiteral("role")).toObject();
        const QJsonValue code = role.value(QStringLiteral("code"));
        // Roles are keyed by code, so the same role assigned at two branches is stored once, with
        // the record read last.
        if (code.isString())
            access.roles.insert(code.toString(), RoleRecord::fromJson(role));
    }
    const QJsonObject features = me.value(QStringLiteral("features")).toObject();
    // The comparison decides what silence means. Those with "== true" are off unless the server
    // says true, those with "!= false" are on unless it says false: with no features at all,
    // loyalty is off and a stock reason is required.
    access.loyaltyEnabled = features.value(QStringLiteral("loyaltyEnabled")) == QJsonValue(true);
    access.stockReasonRequired = features.value(QStringLiteral("stockReasonRequired")) != QJsonValue(false);
    access.rememberMeAllowed = features.value(QStringLiteral("rememberMeAllowed")) != QJsonValue(false);
    access.rememberMeDefault = features.value(QStringLiteral("rememberMeDefault")) == QJsonValue(true);
    const QJsonObject modules = features.value(QStringLiteral("modules")).toObject();
    for (auto it = modules.begin(); it != modules.end(); ++it) {
        // A module whose value is not a boolean is left out, rather than recorded as off.
        if (it.value().isBool())
            access.modules.insert(it.key(), it.value().toBool());
    }
    return access;
}

// Copies without a signal, so the caller emits changed once the branches are in place too. The two
// remember-me values are not taken over here.
void BusinessController::_takeAccess(const Access& access) {
    _permissions = access.permissions;
    _networkPermissions = access.networkPermissions;
    _networkSettings = access.networkSettings;
    _roles = access.roles;
    _scopes = access.scopes;
    _loyaltyEnabled = access.loyaltyEnabled;
    _stockReasonRequired = access.stockReasonRequired;
    _modules = access.modules;
}

// Builds the full list before anything is assigned, so one bad record throws and leaves the
// branches in use untouched.
QList<Branch> BusinessController::_readBranches(const QJsonValue& answer) {
    QList<Branch> branches;
    for (const QJsonObject& item : answerItems(answer))
        branches.append(Branch::fromJson(item));
    return branches;
}

QCoro::Task<QList<City>> BusinessController::cities() {
    auto citiesCall = _api->get(QStringLiteral("/cities"));
    const QJsonValue answer = co_await std::move(citiesCall);
    co_return recordsOf<City>(answerItems(answer));
}

QCoro::Task<QMap<QString, QString>> BusinessController::_cityMap() {
    auto citiesLoad = cities();
    const QList<City> cities = co_await std::move(citiesLoad);
    QMap<QString, QString> names;
    for (const City& city : cities) {
        // An empty id would become a key that no branch's city should match, so the whole map
        // fails instead.
        if (city.id.isEmpty())
            throw FormatException(QStringLiteral("a city without an id"));
        names.insert(city.id, city.name);
    }
    co_return names;
}

// Runs when the API reports a refused request, which suggests that the rights held here are out of
// date.
void BusinessController::_rereadAccess() {
    // A screen's burst of refusals reads the rights once.
    const QString key = QStringLiteral("access-reread");
    if (_calls.busy(key))
        return;
    _calls.run(key, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto refreshCall = refreshAccess();
        co_await ticket.step(refreshCall);
    });
}

// Reads the user, the branches and the cities one after another, and signals only when something
// differs. Failures end here quietly, so callers cannot tell a failed refresh from one that found
// nothing new. Without a display name it sends no request.
QCoro::Task<void> BusinessController::refreshAccess() {
    if (!_displayName)
        co_return;
    // Taken before the first request, so that a session change at any later await can be noticed.
    const TabroCallTicket session = _calls.follow(_sessionKey);
    try {
        auto meCall = _api->get(QStringLiteral("/me"));
        const QJsonValue meAnswer = co_await std::move(meCall);
        auto branchesCall = _api->get(QStringLiteral("/restaurants"));
        const QJsonValue branchAnswer = co_await std::move(branchesCall);
        // Signed out, or another user signed in, while the answers travelled: they are not ours.
        if (!session.newest())
            co_return;
        // Both answers are parsed before the rights and branches are replaced; if either is
        // malformed, the exception skips the update.
        const Access access = _readAccess(answerObject(meAnswer));
        const QList<Branch> branches = _readBranches(branchAnswer);
        _stockReasonRequired = access.stockReasonRequired;
        // City names are optional: if their load fails, the old names stay and do not count as a
        // change, while new rights still get through.
        std::optional<QMap<QString, QString>> names;
        try {
            auto citiesLoad = _cityMap();
            names = co_await std::move(citiesLoad);
        } catch (...) {
            names.reset();
        }
        // Checked a second time because the city load suspended as well, and the user may have
        // changed meanwhile.
        if (!session.newest())
            co_return;
        QStringList roleCodes = access.roles.keys();
        const bool same =
            access.modules == _modules && access.loyaltyEnabled == _loyaltyEnabled &&
            access.permissions == _permissions && access.networkPermissions == _networkPermissions &&
            QSet<QString>(roleCodes.begin(), roleCodes.end()) ==
                [this] {
                    const QStringList codes = _roles.keys();
                    return QSet<QString>(codes.begin(), codes.end());
                }() &&
            access.scopes == _scopes && sameBranches(branches, _branches) && (!names || *names == _cityNames);
        if (same)
            co_return;
        const bool stockReason = _stockReasonRequired;
        _takeAccess(access);
        _stockReasonRequired = stockReason;
        _branches = branches;
        if (names)
            _cityNames = *names;
        if (_currentBranch) {
            // The fresh record of the same branch (a new name or time zone), else the first.
            if (const Branch* fresh = _branchById(_currentBranch->id))
                _currentBranch = *fresh;
            else
                _currentBranch =
                    _branches.isEmpty() ? std::nullopt : std::optional<Branch>(_branches.first());
        }
        Q_EMIT changed();
    } catch (...) {
        // Rights stay as they were until the next refresh.
    }
}

// Unlike refreshAccess, this lets a failed call or a bad record reach the caller, with the old
// branches still in place.
QCoro::Task<void> BusinessController::reloadBranches() {
    auto branchesCall = _api->get(QStringLiteral("/restaurants"));
    const QJsonValue answer = co_await std::move(branchesCall);
    const QList<Branch> branches = _readBranches(answer);
    _branches = branches;
    // The pointer leads into the list just assigned, so the record is copied out before that list
    // can change again.
    const Branch* same = _currentBranch ? _branchById(_currentBranch->id) : nullptr;
    if (same)
        _currentBranch = *same;
    else
        _currentBranch = _branches.isEmpty() ? std::nullopt : std::optional<Branch>(_branches.first());
    // The shown place may have been a branch that is now gone. The check reads the branch list, so
    // it has to come after the assignment above.
    if (!_sees(_place)) {
        _place = _defaultPlace();
        Q_EMIT viewChanged();
    }
    // Both steps read the place, so they wait until it is settled.
    _branchOfPlace();
    _followPlace();
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::refreshUnread() {
    const TabroCallTicket ticket = _counts->begin(QStringLiteral("unread"));
    try {
        auto unreadCall = GuestCareApi(*this).notifications(true);
        const NotificationInbox answer = co_await std::move(unreadCall);
        // If a later refresh has started, its answer is the one to show, and this older one is
        // dropped even when it arrives last.
        if (!ticket.newest())
            co_return;
        _setUnread(answer.unread);
    } catch (...) {
        // The badge keeps its last count.
    }
}

void BusinessController::_setUnread(int count) {
    if (count == _unreadCount)
        return;
    _unreadCount = count;
    Q_EMIT unreadCountChanged(count);
}

// Updates the local copy only; no request is sent here. Loyalty is held twice, as a module and as
// its own flag, and both must move together.
void BusinessController::moduleChanged(const QString& module, bool on) {
    QMap<QString, bool> modules = _modules;
    modules.insert(module, on);
    _modules = modules;
    if (module == QLatin1String("loyalty"))
        _loyaltyEnabled = on;
    Q_EMIT changed();
}

QCoro::Task<void> BusinessController::selectBranch(Branch branch) {
    // Set before setPlace, which returns at once when the place is already this branch; the record
    // given is then still taken. In that case the signal below is also the only one sent.
    _currentBranch = branch;
    auto placeSave = setPlace(ViewPlace::restaurant(branch.id));
    co_await std::move(placeSave);
    Q_EMIT changed();
}

std::optional<QString> BusinessController::takeFocus(const QString& kind) {
    if (!hasFocus(kind))
        return std::nullopt;
    // Reading the request clears it, so it is acted on once. A request of another kind was left
    // alone by the check above.
    return std::exchange(focusRequest, std::nullopt)->second;
}

void BusinessController::closeOnboarding() {
    _onboardingOpen = false;
    Q_EMIT changed();
}

// The pointer is into the branch list and dies when that list is replaced; callers copy the record
// straight away.
const Branch* BusinessController::_branchById(const QString& id) const {
    for (const Branch& branch : _branches) {
        if (branch.id == id)
            return &branch;
    }
    return nullptr;
}

// ---- View settings --------------------------------------------------------------------------

void BusinessController::_write(std::function<QCoro::Task<void>()> step) {
    // Nobody gets the result of the step, which is why callers set and signal the local value
    // before they come here.
    spawn(_viewWrites.run([step = std::move(step)]() -> QCoro::Task<void> {
        try {
            auto writing = step();
            co_await std::move(writing);
        } catch (...) {
            // A refused save keeps the local value; later saves still run.
        }
    }),
          QStringLiteral("view settings write"));
}

// Screens change at once and the save comes last. Unlike the other view settings, the caller may
// wait for the save; a refused one still ends normally, so selectBranch goes on to its own signal.
QCoro::Task<void> BusinessController::setPlace(ViewPlace place) {
    if (place == _place)
        co_return;
    _place = place;
    Q_EMIT viewChanged();
    _branchOfPlace();
    _followPlace();
    Q_EMIT changed();
    CoreApi* api = _api;
    // The body is fixed now: if the place changes again before this save has its turn, each save
    // still sends the place of its own call.
    const QJsonObject body = withApp(place.toJson());
    // The save runs on the chain even when nobody waits for it.
    auto saved = _viewWrites.run([api, body]() -> QCoro::Task<void> {
        try {
            auto placeSave = api->put(QStringLiteral("/me/view-settings/place"), body);
            co_await std::move(placeSave);
        } catch (...) {
        }
    });
    co_await std::move(saved);
}

void BusinessController::setPeriod(ViewPeriod period) {
    // Choosing the same period again neither signals nor saves.
    if (period == _period)
        return;
    _period = period;
    Q_EMIT viewChanged();
    CoreApi* api = _api;
    const QJsonObject body = withApp(period.toJson());
    _write([api, body]() -> QCoro::Task<void> {
        auto periodSave = api->put(QStringLiteral("/me/view-settings/period"), body);
        co_await std::move(periodSave);
    });
}

void BusinessController::setNav(NavView nav) {
    // Compared before the stored set is overwritten two lines below; afterwards the two would be
    // equal and the hidden sections would not be sent.
    const bool hiddenChanged = nav.hidden != _hiddenSections;
    _nav = nav;
    _hiddenSections = nav.hidden;
    Q_EMIT changed();
    CoreApi* api = _api;
    const QJsonObject layout = withApp(recordBody(nav));
    // A set has no fixed order, so its entries are sorted for the request.
    const QJsonObject hidden = withApp(
        QJsonObject{{QStringLiteral("sections"), QJsonArray::fromStringList(sortedList(nav.hidden))}});
    // Both requests form one step: if the layout is refused, the exception leaves the step and the
    // hidden sections are not sent.
    _write([api, layout, hidden, hiddenChanged]() -> QCoro::Task<void> {
        auto navSave = api->put(QStringLiteral("/me/view-settings/nav"), layout);
        co_await std::move(navSave);
        // Only after the layout was taken.
        if (hiddenChanged) {
            auto hiddenSave = api->put(QStringLiteral("/me/hidden-sections"), hidden);
            co_await std::move(hiddenSave);
        }
    });
}

void BusinessController::resetNav() {
    _nav = NavView();
    _hiddenSections.clear();
    Q_EMIT changed();
    CoreApi* api = _api;
    // The app goes in the query here, as the delete is sent with an empty body.
    const ApiQuery query{{QStringLiteral("app"), kApp}};
    _write([api, query]() -> QCoro::Task<void> {
        auto navReset = api->del(QStringLiteral("/me/view-settings/nav"), QJsonObject(), query);
        co_await std::move(navReset);
    });
}

// Gathers quick changes into one save. Each call stores the list and restarts the timer, so three
// changes made within the delay lead to a single request, carrying the third list.
void BusinessController::setPinnedWindows(QList<PinnedWindow> windows) {
    _pinnedWindows = std::move(windows);
    if (!_pinnedWindowsTimer) {
        _pinnedWindowsTimer = new QTimer(this);
        _pinnedWindowsTimer->setObjectName(QStringLiteral("pinnedWindowsSave"));
        _pinnedWindowsTimer->setSingleShot(true);
        connect(_pinnedWindowsTimer, &QTimer::timeout, this, [this] {
            // Runs when the timer fires and reads the list as it is then, not as it was when the
            // timer was made.
            QJsonArray array;
            for (const QJsonObject& window :
                 pinnedWindowsJson(_pinnedWindows.value_or(QList<PinnedWindow>())))
                array.append(window);
            CoreApi* api = _api;
            const QJsonObject body = withApp(QJsonObject{{QStringLiteral("windows"), array}});
            _write([api, body]() -> QCoro::Task<void> {
                auto windowsSave = api->put(QStringLiteral("/me/view-settings/pinned-windows"), body);
                co_await std::move(windowsSave);
            });
        });
    }
    // Starting a timer that already runs begins its wait anew.
    _pinnedWindowsTimer->start(int(pinnedWindowsDelay.count()));
}

// Takes over the saved view settings, each part with its own fallback, so that one unreadable part
// does not spoil the others. An answer that is not an object gives the defaults throughout.
void BusinessController::_readView(const QJsonValue& answer) {
    const QJsonObject json = answer.isObject() ? answer.toObject() : QJsonObject();
    const std::optional<ViewPlace> place = ViewPlace::fromJson(json.value(QStringLiteral("place")));
    // A saved place counts only if the user may still see it, so the scopes and branches have to
    // be read before this is called.
    _place = place && _sees(*place) ? *place : _defaultPlace();
    _period = ViewPeriod::fromJson(json.value(QStringLiteral("period"))).value_or(ViewPeriod());
    Q_EMIT viewChanged();
    try {
        _nav = NavView::fromJson(json.value(QStringLiteral("nav")).toObject());
    } catch (const ModelReadError&) {
        // A layout this program cannot read: the default layout, not a failed sign-in.
        _nav = NavView();
    }
    _hiddenSections = _nav.hidden;
    const QJsonValue pinned = json.value(QStringLiteral("pinnedWindows"));
    if (pinned.isArray()) {
        // A list without windows stays a present, empty list; only an answer without a list resets
        // the value to none.
        _pinnedWindows = pinnedWindowsOf(objectsIn(pinned));
    } else {
        _pinnedWindows.reset();
    }
    QMap<QString, NavView> defaults;
    for (const QJsonValue& item : json.value(QStringLiteral("roleDefaults")).toArray()) {
        if (!item.isObject())
            continue;
        const QJsonValue code = item.toObject().value(QStringLiteral("roleCode"));
        if (!code.isString())
            continue;
        try {
            const NavView full = NavView::fromJson(item.toObject());
            // Just the two orders are taken from a role's layout; anything else in it, such as
            // hidden sections, does not become a default.
            NavView order;
            order.groupOrder = full.groupOrder;
            order.sectionOrder = full.sectionOrder;
            defaults.insert(code.toString(), order);
        } catch (const ModelReadError&) {
            // A role layout that cannot be read: that role has no default order.
        }
    }
    // The map is replaced as a whole, so orders of roles missing from this answer do not linger.
    _roleDefaults = defaults;
}

bool BusinessController::_sees(const ViewPlace& place) const {
    if (place.scope == QLatin1String("NETWORK"))
        return networkScope();
    if (place.scope == QLatin1String("CITY")) {
        // A city needs a wide enough scope and, below, at least one branch of the user's in it.
        if (!_scopes.contains(QStringLiteral("NETWORK")) && !_scopes.contains(QStringLiteral("CITY")))
            return false;
        for (const Branch& branch : _branches) {
            // The first test matters: two empty optionals compare equal, so without it a branch
            // with no city would match a place with no city.
            if (branch.cityId && branch.cityId == place.cityId)
                return true;
        }
        return false;
    }
    // Any scope other than network and city is treated as a single branch.
    for (const Branch& branch : _branches) {
        if (place.restaurantId && branch.id == *place.restaurantId)
            return true;
    }
    return false;
}

// Picks the widest place the scopes allow. Without branches it is the network, since there is no
// first branch to take; a city-wide user whose first branch has no city gets that branch.
ViewPlace BusinessController::_defaultPlace() const {
    if (networkScope() || _branches.isEmpty())
        return ViewPlace::network();
    if (cityScope() && _branches.first().cityId)
        return ViewPlace::city(*_branches.first().cityId);
    return ViewPlace::restaurant(_branches.first().id);
}

void BusinessController::_branchOfPlace() {
    if (_place.scope == QLatin1String("RESTAURANT")) {
        // An id that is not in the list leaves the current branch as it was.
        if (_place.restaurantId) {
            if (const Branch* branch = _branchById(*_place.restaurantId))
                _currentBranch = *branch;
        }
    } else if (_place.scope == QLatin1String("CITY")) {
        // A current branch already in the city is kept. With branches 1 and 2 in the city and 2
        // current, 2 stays; moving to another city picks the first branch found there.
        if (!_currentBranch || _currentBranch->cityId != _place.cityId) {
            for (const Branch& branch : _branches) {
                if (branch.cityId && branch.cityId == _place.cityId) {
                    _currentBranch = branch;
                    break;
                }
            }
        }
    }
    // A network place names no branch, so the current one stays, and this only fills the gap when
    // there is none.
    if (!_currentBranch && !_branches.isEmpty())
        _currentBranch = _branches.first();
}

void BusinessController::_followPlace() {
    // The route's core address is preferred, so that an edge address in use is not mistaken for
    // the core. The base address serves until the route has one.
    const QString core = _edgeRoute->core().value_or(_api->baseUrl());
    // Only a single-branch place names a restaurant; a city or the network passes none.
    const std::optional<QString> restaurant =
        _place.scope == QLatin1String("RESTAURANT") ? _place.restaurantId : std::nullopt;
    // Started without waiting, so callers go on and signal before the route is settled.
    spawn(_edgeRoute->useBranch(core, restaurant), QStringLiteral("edge route"));
}

#include "moc_business_controller.cpp"
