#include "native_services.h"

#include "host_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>
#include <QUrl>

#include <qt6keychain/keychain.h>

namespace {
const QString kService = QStringLiteral("ovelka_business");

// Where no keyring can be reached (no D-Bus session, no secret service, no KWallet), qtkeychain
// ends each job on the next turn of the event loop with an error: a failed call. Where a keyring
// waits on its own unlock prompt, a job may not end for minutes or days, and qtkeychain runs its
// jobs one after another, so the later ones wait behind it. The app gives up on such a call by
// itself; the job is left to run (the keyring libraries hold on to it until they answer) and its
// answer goes to a wait already given up.
// Every keyring qtkeychain can use here (the secret service, KWallet) answers over the user's
// D-Bus session. Where no session bus can be reached (no bus address, no per-user bus, no X
// display to start one on) each job only fails on the next turn; that answer is given the same
// way without asking, which spares the start a D-Bus connection thread and its failed attempt.
bool keyringReachable() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + u"/bus");
#else
    return true;
#endif
}

template <typename Done> void failLater(Done done) {
    QTimer::singleShot(0, [done = std::move(done)] { done(false); });
}

template <typename Job> Job* keychainJob(const QString& key) {
    auto* job = new Job(kService);
    job->setKey(key);
    // Never qtkeychain's plain-text copy in the preferences: without a keyring nothing is kept.
    job->setInsecureFallback(false);
    return job;
}
} // namespace

void KeychainSecureStorage::read(const QString& key, std::function<void(bool, std::optional<QString>)> done) {
    if (!keyringReachable())
        return failLater([done = std::move(done)](bool ok) { done(ok, std::nullopt); });
    auto* job = keychainJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
        auto* reading = static_cast<QKeychain::ReadPasswordJob*>(finished);
        switch (reading->error()) {
        case QKeychain::NoError:
            done(true, reading->textData());
            break;
        case QKeychain::EntryNotFound:
            done(true, std::nullopt);
            break;
        default:
            done(false, std::nullopt);
        }
    });
    job->start();
}

void KeychainSecureStorage::write(const QString& key, const QString& value, std::function<void(bool)> done) {
    if (!keyringReachable())
        return failLater(std::move(done));
    auto* job = keychainJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
        done(finished->error() == QKeychain::NoError);
    });
    job->start();
}

void KeychainSecureStorage::remove(const QString& key, std::function<void(bool)> done) {
    if (!keyringReachable())
        return failLater(std::move(done));
    auto* job = keychainJob<QKeychain::DeletePasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, [done = std::move(done)](QKeychain::Job* finished) {
        done(finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound);
    });
    job->start();
}

SystemSpeech::~SystemSpeech() = default;

QTextToSpeech* SystemSpeech::engine() const {
    if (!_engine)
        _engine = std::make_unique<QTextToSpeech>();
    return _engine.get();
}

bool SystemSpeech::available() const {
    return engine()->state() != QTextToSpeech::Error;
}

void SystemSpeech::say(const QString& text, const QString& languageTag) {
    QTextToSpeech* voice = engine();
    if (!languageTag.isEmpty())
        voice->setLocale(QLocale(languageTag));
    voice->say(text);
}

bool SystemLinkOpener::allowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

bool SystemLinkOpener::open(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!allowed(url))
        return false;
    return QDesktopServices::openUrl(url);
}

HostServices::HostServices(HostWindow* window, QStringList arguments)
    : _window(window), _arguments(std::move(arguments)) {}

QWidget* HostServices::mainWindow() const {
    return _window;
}

void HostServices::setRoot(QWidget* root) {
    _window->setRoot(root);
}

void HostServices::showWindow() {
    if (!_window->isVisible())
        _window->show();
}
