#include "connect/remember_me.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

#include <coroutine>
#include <utility>

Q_LOGGING_CATEGORY(lcRemember, "tabro.remember")

namespace {
const QString kRefresh = QStringLiteral("tabro.remember.refresh");
const QString kChoice = QStringLiteral("tabro.remember.choice");
const QString kAllowed = QStringLiteral("tabro.remember.allowed");
const QString kDefault = QStringLiteral("tabro.remember.default");
const QString kInstall = QStringLiteral("tabro.remember.install");
const QString kInstallPref = QStringLiteral("tabro.install");

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The store answers through a callback, at once or later; this waits for it.
template <typename Result> struct Pending {
    std::optional<Result> result;
    std::coroutine_handle<> waiter;

    static std::function<void(Result)> callback(const std::shared_ptr<Pending>& pending) {
        return [pending](Result value) {
            pending->result = std::move(value);
            if (const auto waiter = std::exchange(pending->waiter, {}))
                waiter.resume();
        };
    }
};

template <typename Result> struct PendingAwaiter {
    std::shared_ptr<Pending<Result>> pending;
    bool await_ready() const noexcept { return pending->result.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { pending->waiter = handle; }
    Result await_resume() { return std::move(*pending->result); }
};

struct ReadResult {
    bool ok = false;
    std::optional<QString> value;
};

QString installMarkText() {
    QString mark;
    for (int i = 0; i < 16; ++i)
        mark += QString::number(QRandomGenerator::system()->bounded(256), 16).rightJustified(2, u'0');
    return mark;
}

// Names the step that failed, never a value.
void logFailure(const char* step, const std::exception& error) {
    qCWarning(lcRemember, "%s: %s; nothing remembered is used", step, error.what());
}
} // namespace

QCoro::Task<std::optional<QString>> TabroDeviceSecrets::read(QString key) {
    const auto pending = std::make_shared<Pending<ReadResult>>();
    const auto done = Pending<ReadResult>::callback(pending);
    _storage->read(key, [done](bool ok, std::optional<QString> value) {
        done(ReadResult{ok, std::move(value)});
    });
    PendingAwaiter<ReadResult> wait{pending};
    const ReadResult answer = co_await wait;
    if (!answer.ok)
        throw TabroSecureStoreError(key);
    co_return answer.value;
}

QCoro::Task<void> TabroDeviceSecrets::write(QString key, std::optional<QString> value) {
    const auto pending = std::make_shared<Pending<bool>>();
    const auto done = Pending<bool>::callback(pending);
    if (value)
        _storage->write(key, *value, done);
    else
        _storage->remove(key, done);
    PendingAwaiter<bool> wait{pending};
    const bool ok = co_await wait;
    if (!ok)
        throw TabroSecureStoreError(key);
}

QCoro::Task<std::optional<QString>> TabroDeviceInstallMark::read() {
    co_return co_await _store->read(kInstallPref);
}

QCoro::Task<void> TabroDeviceInstallMark::write(QString mark) {
    co_await _store->write(kInstallPref, mark);
}

TabroRememberMe::TabroRememberMe(TabroDeviceSecrets secrets, TabroDeviceInstallMark installMark)
    : _secrets(secrets), _installMark(installMark) {}

std::unique_ptr<TabroRememberMe> TabroRememberMe::device(TabroSecureStorage& storage, SettingsStore& prefs) {
    return std::make_unique<TabroRememberMe>(TabroDeviceSecrets(storage), TabroDeviceInstallMark(prefs));
}

std::optional<bool> TabroRememberMe::effectiveChoice() const {
    if (!_allowed)
        return std::nullopt;
    return _choice ? *_choice : _byDefault;
}

QCoro::Task<void> TabroRememberMe::_wipe() {
    for (const QString& key : {kRefresh, kChoice, kAllowed, kDefault})
        co_await _secrets.write(key, std::nullopt);
}

QCoro::Task<void> TabroRememberMe::_sameInstall() {
    std::optional<QString> mark = co_await _installMark.read();
    const std::optional<QString> copy = co_await _secrets.read(kInstall);
    if (copy && copy != mark)
        co_await _wipe();
    if (!mark) {
        mark = installMarkText();
        co_await _installMark.write(*mark);
    }
    if (copy != mark)
        co_await _secrets.write(kInstall, *mark);
}

QCoro::Task<void> TabroRememberMe::load() {
    try {
        co_await _sameInstall();
        const std::optional<QString> allowed = co_await _secrets.read(kAllowed);
        const std::optional<QString> byDefault = co_await _secrets.read(kDefault);
        const std::optional<QString> choice = co_await _secrets.read(kChoice);
        _allowed = allowed != QStringLiteral("false");
        _byDefault = byDefault == QStringLiteral("true");
        _choice = choice ? std::optional<bool>(*choice == QStringLiteral("true")) : std::nullopt;
    } catch (const std::exception& error) {
        // A store that cannot be opened must not stop the program: start as if nothing was kept.
        logFailure("remember-me load", error);
        _allowed = true;
        _byDefault = false;
        _choice.reset();
        _unreadable = true;
    }
}

QCoro::Task<void> TabroRememberMe::learned(bool allowed, bool byDefault) {
    _allowed = allowed;
    _byDefault = byDefault;
    co_await _secrets.write(kAllowed, flag(allowed));
    co_await _secrets.write(kDefault, flag(byDefault));
    if (!allowed)
        co_await _secrets.write(kRefresh, std::nullopt);
}

QCoro::Task<void> TabroRememberMe::choose(bool value) {
    _choice = value;
    co_await _secrets.write(kChoice, flag(value));
    if (!value)
        co_await _secrets.write(kRefresh, std::nullopt);
}

QCoro::Task<void> TabroRememberMe::keep(std::optional<QString> token, bool forbid) {
    if (token && !forbid && _allowed && effectiveChoice() == true)
        co_await _secrets.write(kRefresh, *token);
    else
        co_await _secrets.write(kRefresh, std::nullopt);
}

QCoro::Task<std::optional<QString>> TabroRememberMe::token() {
    if (!_allowed || effectiveChoice() != true || _unreadable)
        co_return std::nullopt;
    try {
        co_return co_await _secrets.read(kRefresh);
    } catch (const std::exception& error) {
        logFailure("remember-me token", error);
        co_return std::nullopt;
    }
}

QCoro::Task<void> TabroRememberMe::forget() {
    _allowed = true;
    _byDefault = false;
    _choice.reset();
    co_await _wipe();
}
