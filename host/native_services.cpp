#include "native_services.h"

#include "host_window.h"
#include "native/tabro_links.h"
#include "native_plugin.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>
#include <QUrl>

namespace {
// Every keyring qtkeychain can use here (the secret service, KWallet) answers over the user's
// D-Bus session. Where no session bus can be reached (no bus address, no per-user bus, no X
// display to start one on) each job would only fail on the next turn; that answer is given the
// same way without asking, which spares the start the plug-in, its libraries and a D-Bus
// connection thread.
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
} // namespace

NativePlugin::NativePlugin(QString dataDir) : _path(QDir(dataDir).filePath(ovelkaNativePluginFileName())) {}

// The services go before the library object; the library itself is never unloaded.
NativePlugin::~NativePlugin() {
    _speech.reset();
    _storage.reset();
}

QLibrary* NativePlugin::library() {
    if (!_tried) {
        _tried = true;
        auto library = std::make_unique<QLibrary>(_path);
        if (library->load())
            _library = std::move(library);
        else
            qWarning("the native services (keyring, voice) cannot be loaded: %s",
                     qPrintable(library->errorString()));
    }
    return _library.get();
}

namespace {
// The plug-in's service in slot, made by its factory the first time it is asked for.
template <typename Make, typename Service>
Service* madeOnce(QLibrary* library, const char* factory, std::unique_ptr<Service>& slot) {
    if (!slot && library) {
        if (const auto make = reinterpret_cast<Make>(library->resolve(factory)))
            slot.reset(make());
    }
    return slot.get();
}
} // namespace

TabroSecureStorage* NativePlugin::secureStorage() {
    return madeOnce<OvelkaNativeStorageFn>(library(), kOvelkaNativeStorageSymbol, _storage);
}

TabroSpeech* NativePlugin::speech() {
    return madeOnce<OvelkaNativeSpeechFn>(library(), kOvelkaNativeSpeechSymbol, _speech);
}

TabroSecureStorage* KeychainSecureStorage::store() {
    return keyringReachable() ? _plugin.secureStorage() : nullptr;
}

void KeychainSecureStorage::read(const QString& key, std::function<void(bool, std::optional<QString>)> done) {
    if (TabroSecureStorage* keyring = store())
        return keyring->read(key, std::move(done));
    failLater([done = std::move(done)](bool ok) { done(ok, std::nullopt); });
}

void KeychainSecureStorage::write(const QString& key, const QString& value, std::function<void(bool)> done) {
    if (TabroSecureStorage* keyring = store())
        return keyring->write(key, value, std::move(done));
    failLater(std::move(done));
}

void KeychainSecureStorage::remove(const QString& key, std::function<void(bool)> done) {
    if (TabroSecureStorage* keyring = store())
        return keyring->remove(key, std::move(done));
    failLater(std::move(done));
}

bool SystemSpeech::available() const {
    TabroSpeech* voice = _plugin.speech();
    return voice && voice->available();
}

void SystemSpeech::say(const QString& text, const QString& languageTag) {
    if (TabroSpeech* voice = _plugin.speech())
        voice->say(text, languageTag);
}

bool SystemLinkOpener::allowed(const QUrl& url) {
    return tabroSafeLink(url);
}

bool SystemLinkOpener::open(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!allowed(url))
        return false;
    return QDesktopServices::openUrl(url);
}

HostServices::HostServices(HostWindow* window, QStringList arguments, const QString& dataDir)
    : _window(window), _arguments(std::move(arguments)), _plugin(dataDir) {}

QWidget* HostServices::mainWindow() const {
    return _window;
}

void HostServices::setRoot(QWidget* root) {
    _window->setRoot(root);
}

void HostServices::showWindow() {
    if (_window->isVisible())
        return;
    _window->show();
    // Showing posts the layouts' requests and each widget's first update. The window's first
    // expose can be handled before the loop delivers them, and they would then have the whole
    // window painted a second time: handed on now, the first paint covers them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}
