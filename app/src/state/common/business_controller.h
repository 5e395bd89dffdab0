#pragma once
// The one state object of the running program: the signed-in user with rights, roles,
// modules and branches, the shared view settings, the data policy and onboarding, counters
// and one-shot requests between screens. It owns the long-lived services (server client,
// language and theme choice, remember-me, network join, edge route, stock queue, recent
// places, phone sign-in) and notifies through changed().

#include "api/core_api.h"
#include "state/common/branch_records.h"
#include "state/common/city_records.h"
#include "state/common/data_policy_api.h"
#include "state/common/onboarding_api.h"
#include "state/common/pinned_window_records.h"
#include "state/common/view_settings.h"
#include "state/menu/menu_category_records.h"
#include "state/staff/roles_api.h"
#include "theme/network_theme.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "async/screen_calls.h"
#include "async/serial_chain.h"
#include "connect/network_directory.h"
#include "native/tabro_file_dialogs.h"

class BranchEdgeBook;
class BranchEdgeRoute;
class NetworkJoin;
class NetworkThemeController;
class ProblemsRevision;
class RecentPlaces;
class SettingsStore;
class StockQueue;
class TabroLanguage;
class TabroPhoneSignIn;
class TabroRememberMe;
class TabroScreenCalls;
class TabroThemeChoice;
class QTimer;
struct TabroPhoneCode;
struct TabroPhoneSigned;
struct TabroTotpSetup;

// Which guests: found by text, of a named segment or a segment by id, in the order asked.
struct CustomersQuery {
    std::optional<QString> search{};
    std::optional<QString> segment{};
    std::optional<QString> segmentId{};
    QString sort = QStringLiteral("lastOrder");
};

// A receipt template's level: the network (all none), a branch, a printer or a station.
struct ReceiptLevel {
    std::optional<QString> printerId{};
    std::optional<QString> restaurantId{};
    std::optional<QString> stationId{};
    bool operator==(const ReceiptLevel&) const = default;
};

class BusinessController : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    BusinessController(CoreApi* api, std::unique_ptr<TabroLanguage> language,
                       std::unique_ptr<NetworkJoin> join, std::unique_ptr<TabroRememberMe> rememberMe,
                       std::shared_ptr<SettingsStore> store, std::unique_ptr<TabroThemeChoice> themeChoice,
                       QObject* parent = nullptr);
    ~BusinessController() override;

    // Services.
    CoreApi& api() const { return *_api; }
    TabroLanguage& language() const { return *_language; }
    NetworkJoin& join() const { return *_join; }
    TabroRememberMe& rememberMe() const { return *_rememberMe; }
    const std::shared_ptr<SettingsStore>& store() const { return _store; }
    TabroThemeChoice& themeChoice() const { return *_themeChoice; }
    NetworkThemeController* themeController() const { return _themeController; }
    void setThemeController(NetworkThemeController* controller) { _themeController = controller; }
    BranchEdgeRoute& edgeRoute() const { return *_edgeRoute; }
    BranchEdgeBook& edgeBook() const { return *_edgeBook; }
    StockQueue& stockQueue();
    // The words of the stock queue's own refusals come from the window: given to the queue now
    // when it exists, else when it is made.
    void setStockQueueTexts(std::function<void(StockQueue&)> give);
    // The stock creations sent in this run (their operation ids); kept for the run only.
    QSet<QString>& stockCreations() { return _stockCreations; }
    RecentPlaces& recent();
    TabroPhoneSignIn& phoneSignIn();
    // Every export and import chooses its file here: the system's dialogs unless others were given.
    TabroFileDialogs& fileDialogs() const { return _fileDialogs ? *_fileDialogs : *_systemFileDialogs; }
    void setFileDialogs(TabroFileDialogs* dialogs) { _fileDialogs = dialogs; }

    // The user.
    const std::optional<QString>& displayName() const { return _displayName; }
    const std::optional<QString>& userId() const { return _userId; }
    const std::optional<QString>& companyId() const { return _companyId; }
    const QSet<QString>& permissions() const { return _permissions; }
    const QSet<QString>& networkPermissions() const { return _networkPermissions; }
    bool networkSettings() const { return _networkSettings; }
    // The roles held now, by their code.
    const QMap<QString, RoleRecord>& roles() const { return _roles; }
    const QSet<QString>& scopes() const { return _scopes; }
    const QMap<QString, bool>& modules() const { return _modules; }
    bool loyaltyEnabled() const { return _loyaltyEnabled; }
    bool stockReasonRequired() const { return _stockReasonRequired; }
    const QList<Branch>& branches() const { return _branches; }
    const std::optional<Branch>& currentBranch() const { return _currentBranch; }
    const QMap<QString, QString>& cityNames() const { return _cityNames; }

    // View settings.
    const ViewPeriod& period() const { return _period; }
    const ViewPlace& place() const { return _place; }
    QPair<QDate, QDate> periodRange() const { return _period.range(viewToday()); }
    QDateTime viewToday() const { return viewClock ? viewClock() : QDateTime::currentDateTime(); }
    const NavView& nav() const { return _nav; }
    const QSet<QString>& hiddenSections() const { return _hiddenSections; }
    const QMap<QString, NavView>& roleDefaults() const { return _roleDefaults; }
    const std::optional<QList<PinnedWindow>>& pinnedWindows() const { return _pinnedWindows; }

    const std::optional<DataPolicy>& dataPolicy() const { return _dataPolicy; }
    const std::optional<Onboarding>& onboarding() const { return _onboarding; }
    bool onboardingOpen() const { return _onboardingOpen; }
    int unreadCount() const { return _unreadCount; }
    // Written by the notification panel, its settings page and opening a notification.
    void setUnreadCount(int count) { _setUnread(count); }
    int waitingCount() const { return _waitingCount; }
    void setWaitingCount(int count);

    // One-shot requests between screens.
    std::optional<QPair<QString, QString>> focusRequest;
    std::optional<QString> tabRequest;
    // The receipts page opens on this template level and document ("KITCHEN", "KITCHEN_NOTICE",
    // "RECEIPT"); it takes both at once.
    std::optional<ReceiptLevel> receiptsLevelRequest;
    std::optional<QString> receiptsDocumentRequest;
    bool newBranchRequest = false;
    // A purchase order opens one of its goods receipts in the stock section; the receipts page
    // takes and clears it.
    struct ReceiptRequest {
        QString purchaseOrderId;
        QString goodsReceiptId;
        QString warehouseId;
    };
    std::optional<ReceiptRequest> receiptRequest;
    std::function<void(const QString& place, bool keep)> openPlace;
    // The signed-in user's own side-bar order (group ids, and each group's section ids), which
    // only the shell knows; handed down like openPlace. None while no shell runs.
    std::function<QPair<QStringList, QList<QPair<QString, QStringList>>>()> personOrder;
    const std::optional<QJsonObject>& pendingEnrol() const { return _pendingEnrol; }

    // The clock of "today" for the views, and the quiet period of pinned-window saving.
    Clock viewClock;
    std::chrono::milliseconds pinnedWindowsDelay{1000};

    // Properties.
    bool signedIn() const { return _api->session().has_value() && _displayName.has_value(); }
    bool networkScope() const { return _scopes.contains(QStringLiteral("NETWORK")); }
    bool cityScope() const { return _scopes.contains(QStringLiteral("CITY")) && !networkScope(); }
    QString serverUrl() const;
    bool hasModule(const QString& module) const { return _modules.value(module, true); }
    bool onNetwork(const QString& permission) const { return _networkPermissions.contains(permission); }

    // Rights.
    bool canSeeCrm() const { return _permissions.contains(QStringLiteral("crm.view")); }
    bool canManageCrm() const { return _permissions.contains(QStringLiteral("crm.manage")); }
    bool canManageCrmTasks() const { return _permissions.contains(QStringLiteral("crm.task.manage")); }
    bool canDispatch() const { return _permissions.contains(QStringLiteral("delivery.assign")); }
    bool canSeeDelivery() const;
    bool canSeeCouriers() const;
    bool canSeeZones() const;
    bool canManageDevices() const { return _permissions.contains(QStringLiteral("device.manage")); }
    bool canConnectApps() const { return onNetwork(QStringLiteral("integration.manage")); }
    bool canSeeRules() const;

    // Access and branches.
    QCoro::Task<void> refreshAccess();
    QCoro::Task<void> refreshModules() { return refreshAccess(); }
    QCoro::Task<void> reloadBranches();
    QCoro::Task<void> refreshUnread();
    // The counters' refreshes by key ("unread", "waiting"): of overlapping ones the newest wins.
    TabroScreenCalls& counts() const { return *_counts; }
    QCoro::Task<QList<City>> cities();
    void moduleChanged(const QString& module, bool on);
    QCoro::Task<void> selectBranch(Branch branch);

    // View settings; every save joins one chain, so the server gets them in order.
    QCoro::Task<void> setPlace(ViewPlace place);
    void setPeriod(ViewPeriod period);
    void setNav(NavView nav);
    void resetNav();
    void setPinnedWindows(QList<PinnedWindow> windows);
    // Done when every save given so far has ended.
    QCoro::Task<void> viewWritesIdle() const { return _viewWrites.idle(); }

    std::optional<QString> takeFocus(const QString& kind);
    bool hasFocus(const QString& kind) const { return focusRequest && focusRequest->first == kind; }
    std::optional<QString> takeTab() { return std::exchange(tabRequest, std::nullopt); }
    bool askNewBranch() {
        newBranchRequest = true;
        return true;
    }
    // The pending new-branch request, cleared as it is taken.
    bool takeNewBranchRequest() { return std::exchange(newBranchRequest, false); }
    void closeOnboarding();
    // The wizard's newest record (after finishing); the flag that shows it stays as it is.
    void setOnboarding(Onboarding onboarding) { _onboarding = std::move(onboarding); }

    // Signing in and out.
    QCoro::Task<bool> resumeRemembered();
    void useSignInServer(const TabroPhoneCode& code);
    QCoro::Task<void> openSignedIn(TabroPhoneSigned signedIn);
    QCoro::Task<void> loginWithCode(QString challenge, QString code);
    QCoro::Task<TabroTotpSetup> enrolSetup(QString challenge);
    QCoro::Task<QStringList> enrolConfirm(QString challenge, QString code);
    QCoro::Task<void> finishEnrol();
    QCoro::Task<void> setNewPassword(QString currentPassword, QString newPassword,
                                     std::optional<QString> code);
    QCoro::Task<void> changePassword(QString currentPassword, QString newPassword,
                                     std::optional<QString> code);
    QCoro::Task<std::optional<QString>> signInServer();
    QCoro::Task<void> useServer(QString address);
    QCoro::Task<void> connectByAddress();
    QCoro::Task<void> chooseRemember(bool remember);
    QCoro::Task<void> logout();
    QCoro::Task<void> leaveNetwork();
    // Done when every remember-me write given so far has ended.
    QCoro::Task<void> rememberWritesIdle() const { return _rememberWrites.idle(); }

    // Core server calls used by several features.
    QCoro::Task<QList<MenuCategory>> menuCategories();
    QCoro::Task<void> setTillPin(QString pin, QString password, std::optional<QString> code);
    QCoro::Task<bool> tillPinSet();

    // Control: its rights (the control settings and the online pauses are calls of the control
    // group, state/control/control_api.h).
    bool canSeeControl() const { return _permissions.contains(QStringLiteral("control.view")); }
    bool canPauseOnline() const { return _permissions.contains(QStringLiteral("online.pause")); }
    // The problems revision: 0 at first, only ever raised by 1; problem screens reload on it.
    ProblemsRevision& problemsRevision();

Q_SIGNALS:
    void changed();
    // The view's place or period changed (the controller itself notifies only for the place).
    void viewChanged();
    void unreadCountChanged(int count);
    void waitingCountChanged(int count);

private:
    friend class DataPolicyApi;
    friend class NetworkThemeApi;

    struct Access {
        QSet<QString> permissions;
        QSet<QString> networkPermissions;
        bool networkSettings = false;
        QMap<QString, RoleRecord> roles;
        QSet<QString> scopes;
        bool loyaltyEnabled = false;
        bool stockReasonRequired = true;
        QMap<QString, bool> modules;
        bool rememberMeAllowed = true;
        bool rememberMeDefault = false;
    };
    static Access _readAccess(const QJsonObject& me);
    void _takeAccess(const Access& access);
    static QList<Branch> _readBranches(const QJsonValue& answer);
    QCoro::Task<QMap<QString, QString>> _cityMap();

    // The load after every way of signing in, in the steps of the sign-in.
    QCoro::Task<void> _signedIn();
    QCoro::Task<QJsonObject> _loadUser();
    QCoro::Task<void> _loadOnboarding();
    QCoro::Task<void> _loadBranches(QJsonObject user);
    QCoro::Task<void> _loadOwn();
    QCoro::Task<void> _loadView();
    QCoro::Task<void> _opened();
    QCoro::Task<void> _remember();

    void _readView(const QJsonValue& answer);
    ViewPlace _defaultPlace() const;
    bool _sees(const ViewPlace& place) const;
    void _followPlace();
    void _branchOfPlace();
    void _write(std::function<QCoro::Task<void>()> step);
    const Branch* _branchById(const QString& id) const;
    QCoro::Task<void> _savePinnedWindows();
    void _setUnread(int count);

    QPointer<CoreApi> _api;
    std::unique_ptr<TabroLanguage> _language;
    std::unique_ptr<NetworkJoin> _join;
    std::unique_ptr<TabroRememberMe> _rememberMe;
    std::shared_ptr<SettingsStore> _store;
    std::unique_ptr<TabroThemeChoice> _themeChoice;
    QPointer<NetworkThemeController> _themeController;
    std::shared_ptr<BranchEdgeBook> _edgeBook;
    std::unique_ptr<BranchEdgeRoute> _edgeRoute;
    StockQueue* _stockQueue = nullptr;
    std::function<void(StockQueue&)> _stockQueueTexts;
    QSet<QString> _stockCreations;
    RecentPlaces* _recent = nullptr;
    std::unique_ptr<TabroPhoneSignIn> _phoneSignIn;
    std::unique_ptr<TabroFileDialogs> _systemFileDialogs;
    TabroFileDialogs* _fileDialogs = nullptr;

    std::optional<QString> _displayName;
    std::optional<QString> _userId;
    std::optional<QString> _companyId;
    QSet<QString> _permissions;
    QSet<QString> _networkPermissions;
    bool _networkSettings = false;
    QMap<QString, RoleRecord> _roles;
    QSet<QString> _scopes;
    QMap<QString, bool> _modules;
    bool _loyaltyEnabled = false;
    bool _stockReasonRequired = true;
    // The rights read again after a refusal, once for a burst.
    void _rereadAccess();
    QList<Branch> _branches;
    std::optional<Branch> _currentBranch;
    QMap<QString, QString> _cityNames;

    ViewPeriod _period;
    ViewPlace _place;
    NavView _nav;
    QSet<QString> _hiddenSections;
    QMap<QString, NavView> _roleDefaults;
    std::optional<QList<PinnedWindow>> _pinnedWindows;

    std::optional<DataPolicy> _dataPolicy;
    std::optional<Onboarding> _onboarding;
    bool _onboardingOpen = false;
    int _unreadCount = 0;
    int _waitingCount = 0;

    struct SignInOrigin {
        std::optional<TabroLoginNetwork> network;
        QString server;
    };
    std::optional<SignInOrigin> _signInOrigin;
    std::optional<QJsonObject> _pendingEnrol;

    TabroScreenCalls* _counts = nullptr;
    TabroSerialChain _rememberWrites;
    TabroSerialChain _viewWrites;
    QTimer* _pinnedWindowsTimer = nullptr;
    // The session's turns: every sign-in begins one and every sign-out drops it, so a load or
    // an access refresh begun before either is not taken.
    static const QString _sessionKey;
    TabroScreenCalls _calls;
    ProblemsRevision* _problemsRevision = nullptr;
};
