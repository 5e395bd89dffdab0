#pragma once
// Staying signed in on this computer: the refresh token of the last session in the user's
// secure store, kept only while the network's policy and the user's choice allow it, and only
// for the same install of the program.

#include "native/tabro_host.h"
#include "store/settings_store.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

// The secure store could not be opened, read or written.
class TabroSecureStoreError : public std::runtime_error {
public:
    explicit TabroSecureStoreError(const QString& key)
        : std::runtime_error("secure store failed for " + key.toStdString()) {}
};

// The secure store as coroutines.
class TabroDeviceSecrets {
public:
    explicit TabroDeviceSecrets(TabroSecureStorage& storage) : _storage(&storage) {}
    // TabroSecureStoreError when the store fails; a missing key is no value.
    QCoro::Task<std::optional<QString>> read(QString key);
    // No value deletes the key.
    QCoro::Task<void> write(QString key, std::optional<QString> value);

private:
    TabroSecureStorage* _storage;
};

// The install mark in the ordinary preferences ("tabro.install").
class TabroDeviceInstallMark {
public:
    explicit TabroDeviceInstallMark(SettingsStore& store) : _store(&store) {}
    QCoro::Task<std::optional<QString>> read();
    QCoro::Task<void> write(QString mark);

private:
    SettingsStore* _store;
};

class TabroRememberMe {
public:
    TabroRememberMe(TabroDeviceSecrets secrets, TabroDeviceInstallMark installMark);
    // Over the device's stores; both must outlive the instance.
    static std::unique_ptr<TabroRememberMe> device(TabroSecureStorage& storage, SettingsStore& prefs);

    // Install check, then the flags. A store that cannot be read counts as nothing remembered
    // (logged, never raised). The other operations raise TabroSecureStoreError.
    QCoro::Task<void> load();
    // The network's policy after a sign-in.
    QCoro::Task<void> learned(bool allowed, bool byDefault);
    // The user's tick.
    QCoro::Task<void> choose(bool value);
    // On every session change: keeps or deletes the refresh token.
    QCoro::Task<void> keep(std::optional<QString> token, bool forbid);
    // The kept token when remembering is in force, else none.
    QCoro::Task<std::optional<QString>> token();
    // The user left the network: wipes the token and the flags.
    QCoro::Task<void> forget();

    bool allowed() const { return _allowed; }
    bool byDefault() const { return _byDefault; }
    std::optional<bool> choice() const { return _choice; }
    // None when not allowed (the tick is hidden); else the choice or the default.
    std::optional<bool> effectiveChoice() const;

private:
    QCoro::Task<void> _sameInstall();
    QCoro::Task<void> _wipe();

    TabroDeviceSecrets _secrets;
    TabroDeviceInstallMark _installMark;
    bool _allowed = true;
    bool _byDefault = false;
    std::optional<bool> _choice;
    // The store could not be read at start: nothing remembered is offered this run.
    bool _unreadable = false;
};
