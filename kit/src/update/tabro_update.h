#pragma once
// Keeps the desktop app current: the oldest version the network's server still allows, a
// newer installer from the update server downloaded and checked in the background, and its
// silent start, by the user or at the next start of the app.

#include "async/shared_task.h"
#include "connect/pinned_client_io.h"
#include "update/app_version.h"
#include "update/install_source.h"
#include "update/update_installer.h"
#include "update/update_timer.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QMetaObject>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

enum class TabroUpdateState { none, available, downloading, ready, installing, failed };

struct TabroUpdateTimings {
    int requestTimeoutMs = 5'000;    // server version, manifest
    int downloadTimeoutMs = 600'000; // the installer
    int checkEveryMs = 1'800'000;    // after the server answered
    int retryEveryMs = 60'000;       // after it did not
    int launchWatchdogMs = 120'000;  // a start-up launch that did not replace the app
};

// What the environment may set when it builds the updater.
struct TabroUpdateOptions {
    QUrl manifestUrl = defaultManifestUrl();
    std::shared_ptr<UpdateInstaller> installer; // the platform's when not given
    QList<QByteArray> trustedCertificates;      // PEM, beside the system's (e.g. a test server's)
    TabroUpdateTimings timings;
    TabroUpdateTimerFactory timers;          // event-loop timers when not given
    qint64 manifestLimit = 1 << 20;          // bytes
    qint64 installerLimit = qint64(1) << 30; // bytes

    static QUrl defaultManifestUrl();
};

class TabroUpdate : public QObject {
    Q_OBJECT
public:
    // The JSON answer of the network server's GET "/version".
    using ServerVersion = std::function<QCoro::Task<QJsonValue>()>;

    TabroUpdate(const TabroAppInfo& info, ServerVersion serverVersion, TabroUpdateOptions options = {},
                QObject* parent = nullptr);
    ~TabroUpdate() override;

    static std::unique_ptr<TabroUpdate> released(const TabroAppInfo& info, ServerVersion serverVersion,
                                                 TabroUpdateOptions options = {});

    static inline const QString appKey = QStringLiteral("business");

    // Before the first frame: picks up a kept installer.
    QCoro::Task<void> prepare();
    // After the root view is shown; once.
    QCoro::Task<void> start();
    QCoro::Task<void> check();
    QCoro::Task<void> checkAgain();
    void later();
    void again();
    QCoro::Task<void> install();
    // Store pages are not offered by this desktop build.
    QCoro::Task<void> openStore();
    void dispose();

    // Read by the update bar and the covers.
    TabroUpdateState state() const { return _state; }
    bool blocked() const;
    bool launching() const { return _launching; }
    bool hidden() const { return _hidden; }
    bool checking() const { return _checking; }
    std::optional<QString> minimumVersion() const { return _minimumVersion; }
    QString version() const { return _info.version; }
    qint64 build() const { return _info.build; }
    bool storeOpenFailed() const { return _storeOpenFailed; }
    TabroAppInfo info() const { return _info; }
    bool enabled() const;
    bool downloads() const;
    bool opensStore() const;
    bool disposed() const { return _disposed; }
    // A check or a download is under way; its waits end only on the event loop.
    bool busy() const { return _checkFlight.running() || _downloadFlight.running(); }
    const std::optional<KeptUpdate>& kept() const { return _kept; }
    const std::optional<AppVersion>& offered() const { return _offered; }

Q_SIGNALS:
    // After every change of what the screens read.
    void changed();

private:
    struct Fetched {
        int status = 0;
        QByteArray body;
    };

    QCoro::Task<void> checkOnce();
    QCoro::Task<bool> askServer();
    QCoro::Task<void> download(bool loud);
    QCoro::Task<void> downloadOnce(bool loud);
    QCoro::Task<std::optional<Fetched>> fetch(QUrl url, int timeoutMs, qint64 limit);
    void launchDidNotHappen();
    void listenForResume();
    void armCheck(bool answered);
    bool sound(const KeptUpdate& kept) const;
    void notify();

    TabroAppInfo _info;
    ServerVersion _serverVersion;
    TabroUpdateOptions _options;
    std::shared_ptr<UpdateInstaller> _installer;
    std::unique_ptr<TabroPinnedClient> _client; // made with the first request
    std::unique_ptr<TabroUpdateTimer> _checkTimer;
    std::unique_ptr<TabroUpdateTimer> _launchWatchdog;
    QMetaObject::Connection _resumeListener;
    bool _resumeListening = false;
    TabroSingleFlight<void> _checkFlight;
    TabroSingleFlight<void> _downloadFlight;

    TabroUpdateState _state = TabroUpdateState::none;
    std::optional<KeptUpdate> _kept;
    std::optional<AppVersion> _offered;
    std::optional<QString> _minimumVersion;
    bool _launching = false;
    bool _hidden = false;
    bool _checking = false;
    bool _started = false;
    bool _disposed = false;
    bool _storeOpenFailed = false;
};
