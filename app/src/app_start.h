#pragma once
// What the app does once when the host has started it: restore what this machine keeps
// between runs, build the server client and the central state, and show the root view.

#include "business_app.h"
#include "store/settings_store.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class BusinessApp;
class BusinessController;
class NetworkThemeController;
class QVBoxLayout;
class TabroSecureStorage;

struct BusinessStartOptions {
    // None: the user's own preferences.
    std::shared_ptr<SettingsStore> store;
    TabroSecureStorage* secureStorage = nullptr;
    // None: the device's language.
    std::optional<QString> deviceLanguage;
};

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
    const std::shared_ptr<SettingsStore>& store() const { return _store; }

Q_SIGNALS:
    void shown();

private:
    BusinessStartOptions _options;
    std::shared_ptr<SettingsStore> _store;
    QVBoxLayout* _layout;
    NetworkThemeController* _themeController = nullptr;
    BusinessController* _controller = nullptr;
    QPointer<BusinessApp> _app;
};
