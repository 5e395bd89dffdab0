#pragma once
// Staying signed in on this computer: the refresh token of the last session in the user's
// secure store, kept only while the network's policy and the user's choice allow it, and only
// for the same install of the program.

#include "native/tabro_host.h"
#include "store/settings_store.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// How long one call of the secure store may take. A keyring can wait on its own password
// prompt for as long as nobody answers it; the program does not wait with it.
inline constexpr std::chrono::milliseconds kTabroSecureStoreWait{5000};

// The secure store could not be opened, read or written, or did not answer in time.
// Names the key, never a value.
class TabroSecureStoreError : public std::runtime_error {
public:
    explicit TabroSecureStoreError(const QString& key)
        : std::runtime_error("secure store failed for " + key.toStdString()) {}
    // No answer within the wait.
    static TabroSecureStoreError silent(const QString& key) {
        return TabroSecureStoreError("secure store did not answer in time for " + key.toStdString());
    }

private:
    explicit TabroSecureStoreError(const std::string& message) : std::runtime_error(message) {}
};

// What one read of the secure store gave. A failing store is the usual case on a machine
// without a keyring, so it is an answer and not an exception: throwing it at every start would
// page in the unwinding tables before the first frame.
struct TabroSecretRead {
    std::optional<QString> value;                  // none: the key is missing
    std::optional<TabroSecureStoreError> failure;  // the store failed or gave no answer in time
};

// The secure store as coroutines.
class TabroDeviceSecrets {
public:
    explicit TabroDeviceSecrets(TabroSecureStorage& storage,
                                std::chrono::milliseconds wait = kTabroSecureStoreWait)
        : _storage(&storage), _wait(wait) {}
    // An answer that comes after the wait is dropped.
    QCoro::Task<TabroSecretRead> read(QString key);
    // No value deletes the key. None when done, else why not.
    QCoro::Task<std::optional<TabroSecureStoreError>> write(QString key, std::optional<QString> value);

private:
    TabroSecureStorage* _storage;
    std::chrono::milliseconds _wait;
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
    // Over the device's stores; both must outlive the instance. Each call of the secure store
    // is given up after wait.
    static std::unique_ptr<TabroRememberMe> device(TabroSecureStorage& storage, SettingsStore& prefs,
                                                   std::chrono::milliseconds wait = kTabroSecureStoreWait);

    // Install check, then the flags.
    //
    // A secure store that fails or stays silent, at start or later, is not used again in this
    // run: nothing is remembered on this machine, remember-me acts as not allowed, and nothing
    // is kept anywhere else instead. That is logged once; no operation raises for it.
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

    // False also while the secure store is out of use for the run.
    bool allowed() const { return _allowed && !_storeFailed; }
    bool byDefault() const { return _byDefault; }
    std::optional<bool> choice() const { return _choice; }
    // None when not allowed (the tick is hidden); else the choice or the default.
    std::optional<bool> effectiveChoice() const;

private:
    // The failure of the secure store, if one failed; the preferences' failures raise.
    QCoro::Task<std::optional<TabroSecureStoreError>> _sameInstall();
    QCoro::Task<void> _wipe();
    // One write, unless the store is out of use; a failure puts it out of use.
    QCoro::Task<void> _write(QString key, std::optional<QString> value);
    void _storeLost(const std::exception& error);
    // A load that failed: nothing kept is used, the flags are the defaults.
    void _loadLost(const std::exception& error);

    TabroDeviceSecrets _secrets;
    TabroDeviceInstallMark _installMark;
    bool _allowed = true;
    bool _byDefault = false;
    std::optional<bool> _choice;
    // The secure store failed or stayed silent once: it is not used again in this run.
    bool _storeFailed = false;
};
