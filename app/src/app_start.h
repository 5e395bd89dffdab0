#pragma once
// What the app does once when the host has started it: restore what this machine keeps
// between runs, build the server client and the central state, and show the root view.

#include "business_app.h"
#include "connect/remember_me.h"
#include "store/settings_store.h"
#include "update/tabro_update.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class BusinessApp;
class BusinessController;
class NetworkThemeController;
class QVBoxLayout;
class QWindow;
class TabroFileDialogs;
class TabroSecureStorage;

struct BusinessStartOptions {
    // None: the user's own preferences.
    std::shared_ptr<SettingsStore> store;
    TabroSecureStorage* secureStorage = nullptr;
    // None: the device's language.
    std::optional<QString> deviceLanguage;
    // None: the released updater, its manifest address from the environment (tests give their
    // own installer folders, timers and address).
    std::optional<TabroUpdateOptions> update;
    // None: the directory from the environment, else the built-in one.
    std::optional<QString> directoryUrl;
    // How long the start and later remember-me steps wait for one answer of the secure store.
    std::chrono::milliseconds secureStoreWait = kTabroSecureStoreWait;
    // None: the system's file dialogs (tests answer their own).
    TabroFileDialogs* fileDialogs = nullptr;
    // How long after the first frame the update check begins. The start's own screen is drawn
    // and the first moments of work are not shared with the check's network set-up. A kept
    // installer due to run does not wait.
    std::chrono::milliseconds updateCheckDelay{3000};
};

// Names another network directory for this deployment (https, or http to this machine, as
// for the stand-in server of `make run`).
inline constexpr char kDirectoryVariable[] = "OVELKA_DIRECTORY_URL";
// The directory to use: the option, else the environment when it names an acceptable address,
// else the built-in one.
QString directoryUrlOf(const std::optional<QString>& option);

// Names another update server's manifest for this deployment; https only.
inline constexpr char kUpdateManifestVariable[] = "OVELKA_UPDATE_MANIFEST_URL";
// The released updater's options: the manifest from the environment when it names an https
// address, else the updater's own.
TabroUpdateOptions releasedUpdateOptions();

// Where no saved link or address names a server: the stand-in server on this machine.
inline const QString kFallbackServerUrl = QStringLiteral("http://127.0.0.1:3000/api/v1");

// Fills the main window. It holds everything the start builds, for the whole run, and shows
// the root view once the start has come that far.
class BusinessRoot : public QWidget {
    Q_OBJECT
public:
    explicit BusinessRoot(BusinessStartOptions options, QWidget* parent = nullptr);
    ~BusinessRoot() override;

    // The start order; each step waits for the one before.
    QCoro::Task<void> start();

    BusinessController* controller() const { return _controller; }
    NetworkThemeController* themeController() const { return _themeController; }
    BusinessApp* app() const { return _app; }
    TabroUpdate* update() const { return _update.get(); }
    const std::shared_ptr<SettingsStore>& store() const { return _store; }

Q_SIGNALS:
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The updater starts on the turn after the main window's first frame is on screen.
    void startUpdateAfterFirstFrame();
    void startUpdateOnceSettled();

    BusinessStartOptions _options;
    std::shared_ptr<SettingsStore> _store;
    QVBoxLayout* _layout;
    NetworkThemeController* _themeController = nullptr;
    BusinessController* _controller = nullptr;
    std::unique_ptr<TabroUpdate> _update;
    QPointer<BusinessApp> _app;
    QPointer<QWindow> _awaitedFrame;
};
