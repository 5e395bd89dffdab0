#include "update/tabro_update.h"

#include "async/awaiters.h"
#include "async/spawn.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace {

bool isHttps(const QUrl& url) {
    return url.isValid() && url.scheme().compare(u"https", Qt::CaseInsensitive) == 0 && !url.host().isEmpty();
}

bool nonEmpty(const QJsonValue& value) {
    if (value.isObject())
        return !value.toObject().isEmpty();
    if (value.isArray())
        return !value.toArray().isEmpty();
    if (value.isString())
        return !value.toString().isEmpty();
    return !value.isNull() && !value.isUndefined();
}

std::optional<QString> minimumOf(const std::optional<QJsonValue>& answer) {
    if (!answer || !answer->isObject())
        return std::nullopt;
    const QJsonValue versions = answer->toObject().value(u"minAppVersions");
    if (!versions.isObject())
        return std::nullopt;
    const QJsonValue mine = versions.toObject().value(TabroUpdate::appKey);
    if (!mine.isString() || !isAppVersionText(mine.toString()))
        return std::nullopt;
    return mine.toString();
}

// The answer of the call when it arrives within the limit; none on a failure or time-out.
// A late answer is dropped when it comes. The wait belongs to the owner: once the owner is
// gone it never resumes, so nothing touches it afterwards.
QCoro::Task<std::optional<QJsonValue>> answerWithin(TabroUpdate::ServerVersion call, int ms, QObject* owner) {
    if (!call)
        co_return std::nullopt;
    // The callable stays alive with the work: a late answer still runs on after this ends.
    const TabroSharedTask<QJsonValue> answer = TabroSharedTask<QJsonValue>::start([call] { return call(); });
    if (!answer.isDone()) {
        const QPointer<QTimer> gate = new QTimer(owner);
        gate->setSingleShot(true);
        spawn(
            [answer, gate]() -> QCoro::Task<void> {
                try {
                    co_await answer;
                } catch (...) {
                }
                if (gate)
                    gate->start(0);
            },
            QStringLiteral("server version"));
        gate->start(ms);
        co_await timerTimeout(gate.data());
        if (gate)
            gate->deleteLater();
    }
    if (!answer.isDone() || answer.failed())
        co_return std::nullopt;
    co_return answer.result();
}

} // namespace

QUrl TabroUpdateOptions::defaultManifestUrl() {
    // The update server is a deployment setting; the build may name another one.
#ifdef TABRO_UPDATE_SERVER
    return QUrl(QStringLiteral(TABRO_UPDATE_SERVER "/manifest.json"));
#else
    return QUrl(QStringLiteral("https://updates.ovelka.kz/manifest.json"));
#endif
}

TabroUpdate::TabroUpdate(const TabroAppInfo& info, ServerVersion serverVersion, TabroUpdateOptions options,
                         QObject* parent)
    : QObject(parent), _info(info), _serverVersion(std::move(serverVersion)), _options(std::move(options)) {
    _installer = _options.installer ? _options.installer : platformUpdateInstaller();
    const TabroUpdateTimerFactory timers = _options.timers ? _options.timers : TabroUpdateTimerFactory(&tabroEventLoopTimer);
    _checkTimer = timers(QStringLiteral("check"));
    _launchWatchdog = timers(QStringLiteral("launchWatchdog"));
}

TabroUpdate::~TabroUpdate() {
    dispose();
}

std::unique_ptr<TabroUpdate> TabroUpdate::released(const TabroAppInfo& info, ServerVersion serverVersion,
                                                   TabroUpdateOptions options) {
    return std::make_unique<TabroUpdate>(info, std::move(serverVersion), std::move(options));
}

bool TabroUpdate::enabled() const {
    return _info.installSource != TabroInstallSource::server && _info.build >= 1;
}

bool TabroUpdate::downloads() const {
    return _info.installSource == TabroInstallSource::server && _info.build > 0;
}

bool TabroUpdate::opensStore() const {
    switch (_info.installSource) {
    case TabroInstallSource::googlePlay:
        return !_info.bundleId.isEmpty();
    case TabroInstallSource::appStore:
    case TabroInstallSource::testFlight:
        return true;
    default:
        return false;
    }
}

bool TabroUpdate::blocked() const {
    return _minimumVersion && !_info.version.isEmpty() && compareAppVersions(_info.version, *_minimumVersion) < 0;
}

bool TabroUpdate::sound(const KeptUpdate& kept) const {
    return sha256Hex(kept.bytes) == kept.version.sha256;
}

void TabroUpdate::notify() {
    if (!_disposed)
        Q_EMIT changed();
}

QCoro::Task<void> TabroUpdate::prepare() {
    if (!enabled())
        co_return;
    try {
        std::optional<KeptUpdate> found = _installer->kept(appKey);
        if (!found)
            co_return;
        if (found->version.isNewerThan(_info.version, _info.build) && sound(*found)) {
            _kept = std::move(found);
            if (_kept->tried) {
                _state = TabroUpdateState::ready;
            } else {
                _launching = true;
                _state = TabroUpdateState::installing;
            }
        } else {
            _installer->forget(appKey);
        }
    } catch (...) {
        // A kept installer that cannot be read is as good as none.
    }
}

QCoro::Task<void> TabroUpdate::start() {
    if (_started || _disposed)
        co_return;
    _started = true;
    if (_launching && _kept) {
        bool ran = false;
        try {
            // Checked right before it runs, and the copy that runs is checked once more.
            if (sound(*_kept)) {
                _installer->tried(appKey);
                _installer->run(_kept->bytes, _kept->version.fileName(), _kept->version.sha256);
                ran = true;
            } else {
                _kept.reset();
                _installer->forget(appKey);
            }
        } catch (const std::exception& error) {
            qWarning("update: the kept installer did not start: %s", error.what());
        }
        if (ran) {
            _launchWatchdog->arm(_options.timings.launchWatchdogMs, [this] { launchDidNotHappen(); });
            co_return;
        }
        _launching = false;
        _state = _kept ? TabroUpdateState::ready : TabroUpdateState::none;
        notify();
    }
    listenForResume();
    co_await check();
}

void TabroUpdate::launchDidNotHappen() {
    if (_disposed)
        return;
    _launching = false;
    _state = TabroUpdateState::ready;
    notify();
    if (!_resumeListening) {
        listenForResume();
        spawn(check(), QStringLiteral("update check"));
    }
}

void TabroUpdate::listenForResume() {
    if (_resumeListening)
        return;
    _resumeListening = true;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        _resumeListener = connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationActive && !_disposed)
                spawn(check(), QStringLiteral("update check"));
        });
    }
}

QCoro::Task<void> TabroUpdate::check() {
    // A resume, the timer and the user may ask at once; they share the check in flight.
    const TabroSharedTask<void> running = _checkFlight.run([this] { return checkOnce(); });
    co_await running;
}

QCoro::Task<void> TabroUpdate::checkOnce() {
    _checkTimer->cancel();
    const bool answered = co_await askServer();
    co_await download(false);
    armCheck(answered);
}

void TabroUpdate::armCheck(bool answered) {
    if (!_started || _disposed)
        return;
    const int ms = answered ? _options.timings.checkEveryMs : _options.timings.retryEveryMs;
    _checkTimer->arm(ms, [this] { spawn(check(), QStringLiteral("update check")); });
}

QCoro::Task<bool> TabroUpdate::askServer() {
    if (_disposed)
        co_return false;
    // Arguments are made before the co_await: g++ 12 mishandles temporaries inside one.
    const ServerVersion call = _serverVersion;
    const std::optional<QJsonValue> answer = co_await answerWithin(call, _options.timings.requestTimeoutMs, this);
    const bool answered = answer && nonEmpty(*answer);
    // No valid minimum lifts an earlier block: an unreachable server never locks the app.
    const std::optional<QString> minimum = answered ? minimumOf(answer) : std::nullopt;
    if (minimum != _minimumVersion && !_disposed) {
        _minimumVersion = minimum;
        notify();
    }
    co_return answered;
}

QCoro::Task<std::optional<TabroUpdate::Fetched>> TabroUpdate::fetch(QUrl url, int timeoutMs, qint64 limit) {
    if (_disposed || !isHttps(url))
        co_return std::nullopt;
    // Made on first use: the updater is built at start, its first request comes later.
    if (!_client)
        _client = std::make_unique<TabroPinnedClient>();
    TabroHttpRequest request;
    request.url = url;
    request.trustedCertificates = _options.trustedCertificates;
    request.followRedirect = isHttps;
    // A limit on the whole request, not only on a silent connection.
    request.totalLimit = std::chrono::milliseconds(timeoutMs);
    request.maxBody = limit;
    TabroPinnedClient* client = _client.get();
    const TabroHttpAnswer answer = co_await client->fetch(std::move(request));
    if (answer.status == 0 || answer.timedOut || answer.tooLarge || answer.error == TabroHttpError::cancelled ||
        answer.error == TabroHttpError::timeout)
        co_return std::nullopt;
    Fetched out;
    out.status = answer.status;
    if (answer.error == TabroHttpError::none)
        out.body = answer.body;
    else if (out.status == 200)
        co_return std::nullopt; // cut off mid-body
    co_return out;
}

QCoro::Task<void> TabroUpdate::download(bool loud) {
    if (_downloadFlight.running()) {
        // One download at a time; a user's press joins the quiet one and hears how it ended.
        const TabroSharedTask<void> running = _downloadFlight.current();
        co_await running;
        if (loud && !_kept && _state != TabroUpdateState::installing) {
            _state = TabroUpdateState::failed;
            notify();
        }
        co_return;
    }
    const TabroSharedTask<void> mine = _downloadFlight.run([this, loud] { return downloadOnce(loud); });
    co_await mine;
}

QCoro::Task<void> TabroUpdate::downloadOnce(bool loud) {
    if (downloads())
        co_return;  // packages offered for the browser are not part of this build
    if (!enabled() || _state == TabroUpdateState::downloading || _state == TabroUpdateState::installing)
        co_return;
    const TabroUpdateState before = _state;
    const auto fail = [this, loud, before] {
        _state = loud ? TabroUpdateState::failed : before;
        notify();
    };
    try {
        const QUrl manifestUrl = _options.manifestUrl;
        const std::optional<Fetched> manifest =
            co_await fetch(manifestUrl, _options.timings.requestTimeoutMs, _options.manifestLimit);
        if (!manifest) {
            if (loud)
                fail();
            co_return;
        }
        // The user may have started the kept installer meanwhile; leave that alone.
        if (_state == TabroUpdateState::installing || _state == TabroUpdateState::downloading || _disposed)
            co_return;
        std::optional<AppVersion> latest;
        if (manifest->status == 200)
            latest = AppVersion::latestOf(manifest->body, appKey);
        // An installer is only ever fetched over https.
        if (!latest || !isHttps(latest->url) || !latest->isNewerThan(_info.version, _info.build)) {
            if (loud)
                fail();
            co_return;
        }
        if (_kept && _kept->version.sha256 == latest->sha256)
            co_return;
        _state = TabroUpdateState::downloading;
        notify();
        const QUrl fileUrl = latest->url;
        const std::optional<Fetched> file =
            co_await fetch(fileUrl, _options.timings.downloadTimeoutMs, _options.installerLimit);
        if (!file) {
            fail();
            co_return;
        }
        // Checked as soon as it arrives; a file that does not match is never written.
        if (file->status != 200 || sha256Hex(file->body) != latest->sha256) {
            if (file->status == 200)
                qWarning("update: the downloaded installer does not match its digest; dropped");
            fail();
            co_return;
        }
        _installer->keep(appKey, *latest, file->body);
        _kept = KeptUpdate{*latest, file->body, false};
        _state = TabroUpdateState::ready;
        notify();
    } catch (const std::exception& error) {
        qWarning("update: download failed: %s", error.what());
        if (_state == TabroUpdateState::downloading || loud)
            fail();
    }
}

QCoro::Task<void> TabroUpdate::install() {
    if (_state == TabroUpdateState::downloading || _state == TabroUpdateState::installing || _disposed)
        co_return;
    if (downloads())
        co_return;  // packages offered for the browser are not part of this build
    if (!_kept) {
        co_await download(true);
        if (!_kept || _state == TabroUpdateState::downloading || _state == TabroUpdateState::installing)
            co_return;
    }
    if (sound(*_kept)) {
        _state = TabroUpdateState::installing;
        notify();
        try {
            _installer->run(_kept->bytes, _kept->version.fileName(), _kept->version.sha256);
        } catch (const std::exception& error) {
            qWarning("update: the installer did not start: %s", error.what());
            _state = TabroUpdateState::failed;
            notify();
        }
    } else {
        _kept.reset();
        _installer->forget(appKey);
        _state = TabroUpdateState::failed;
        notify();
    }
}

QCoro::Task<void> TabroUpdate::openStore() {
    co_return;
}

QCoro::Task<void> TabroUpdate::checkAgain() {
    if (_checking)
        co_return;
    _checking = true;
    notify();
    co_await check();
    _checking = false;
    notify();
}

void TabroUpdate::later() {
    _hidden = true;
    notify();
}

void TabroUpdate::again() {
    _state = _kept ? TabroUpdateState::ready : _offered ? TabroUpdateState::available : TabroUpdateState::none;
    notify();
}

void TabroUpdate::dispose() {
    if (_disposed)
        return;
    _disposed = true;
    _checkTimer->cancel();
    _launchWatchdog->cancel();
    disconnect(_resumeListener);
    // Requests in flight end now; their coroutines see the updater disposed.
    if (_client)
        _client->abortAll();
}

#include "moc_tabro_update.cpp"
