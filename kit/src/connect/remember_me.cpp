/*
 * Keeps the refresh token and the remember-me flags in the secure store, turning its callbacks
 * into awaitable calls with a time limit. load() comes first: it checks that the stored data
 * belongs to this install and then reads the flags. After that the flags in memory decide whether
 * keep() stores a token and token() returns one. The first failure or silence of the secure store
 * sets a flag that makes later writes do nothing and allowed() false for the rest of the run.
 */
#include "connect/remember_me.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

#include <coroutine>
#include <utility>

Q_LOGGING_CATEGORY(lcRemember, "tabro.remember")

namespace {
const QString kRefresh = QStringLiteral("tabro.remember.refresh");
const QString kChoice = QStringLiteral("tabro.remember.choice");
const QString kAllowed = QStringLiteral("tabro.remember.allowed");
const QString kDefault = QStringLiteral("tabro.remember.default");
// One mark is held in two places, the secure store under the first key and the preferences under
// the second. _sameInstall() compares them.
const QString kInstall = QStringLiteral("tabro.remember.install");
const QString kInstallPref = QStringLiteral("tabro.install");
// What a reinstall or leaving the network wipes; the install mark's copy stays.
const QStringList kWiped{kRefresh, kChoice, kAllowed, kDefault};

// load() compares the stored text with these exact words, so both sides must change together.
QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The store answers through a callback: at once, later or never. The first of the answer and
// the end of the wait settles it; whatever comes second is dropped.
template <typename Result> struct Pending {
    std::optional<Result> result;
    bool givenUp = false;
    std::coroutine_handle<> waiter;
    QTimer limit;

    // The callback shares ownership of the Pending, so a store that answers long after the waiter
    // has gone on still finds a live object and is turned away by givenUp.
    static std::function<void(Result)> callback(const std::shared_ptr<Pending>& pending) {
        return [pending](Result value) {
            if (pending->givenUp || pending->result)
                return;
            pending->result = std::move(value);
            pending->limit.stop();
            // The waiter is empty when the store answers before wait() was called. The result is
            // then just kept, and await_ready() picks it up.
            if (const auto waiter = std::exchange(pending->waiter, {}))
                waiter.resume();
        };
    }

    void wait(std::coroutine_handle<> handle, std::chrono::milliseconds within) {
        waiter = handle;
        limit.setSingleShot(true);
        // The timer is this object's own, so the connection never outlives it.
        QObject::connect(&limit, &QTimer::timeout, [this] {
            givenUp = true;
            // Resumed from the event loop, not from inside the timer's signal: the waiting
            // frame may hold the last reference to this object.
            if (const auto handle = std::exchange(waiter, {}))
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        });
        limit.start(within);
    }
};

template <typename Result> struct PendingAwaiter {
    std::shared_ptr<Pending<Result>> pending;
    std::chrono::milliseconds within;

    // A store that answered at once leads to no suspension, and the timer is not started.
    bool await_ready() const noexcept { return pending->result.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) { pending->wait(handle, within); }
    // None: no answer within the wait.
    std::optional<Result> await_resume() { return std::move(pending->result); }
};

// Joins the callback's two arguments into one value for Pending. Here ok without a value means the
// key is missing, which is not a failure.
struct ReadResult {
    bool ok = false;
    std::optional<QString> value;
};

// Sixteen random bytes as 32 hex digits. The padding keeps two digits per byte: 10 gives "0a", not
// "a".
QString installMarkText() {
    QString mark;
    for (int i = 0; i < 16; ++i)
        mark += QString::number(QRandomGenerator::system()->bounded(256), 16).rightJustified(2, u'0');
    return mark;
}
} // namespace

QCoro::Task<TabroSecretRead> TabroDeviceSecrets::read(QString key) {
    const auto pending = std::make_shared<Pending<ReadResult>>();
    const auto done = Pending<ReadResult>::callback(pending);
    _storage->read(key, [done](bool ok, std::optional<QString> value) {
        done(ReadResult{ok, std::move(value)});
    });
    PendingAwaiter<ReadResult> answered{pending, _wait};
    const std::optional<ReadResult> answer = co_await answered;
    // An empty answer means the wait ran out; a present one with ok false means the store itself
    // reported failure. Both reach the caller as a failure, with different messages.
    if (!answer)
        co_return TabroSecretRead{std::nullopt, TabroSecureStoreError::silent(key)};
    if (!answer->ok)
        co_return TabroSecretRead{std::nullopt, TabroSecureStoreError(key)};
    co_return TabroSecretRead{answer->value, std::nullopt};
}

QCoro::Task<std::optional<TabroSecureStoreError>> TabroDeviceSecrets::write(QString key,
                                                                             std::optional<QString> value) {
    const auto pending = std::make_shared<Pending<bool>>();
    const auto done = Pending<bool>::callback(pending);
    // Both branches report through the same callback, so deleting a key has the same time limit
    // and failure handling as writing one.
    if (value)
        _storage->write(key, *value, done);
    else
        _storage->remove(key, done);
    PendingAwaiter<bool> answered{pending, _wait};
    const std::optional<bool> ok = co_await answered;
    if (!ok)
        co_return TabroSecureStoreError::silent(key);
    if (!*ok)
        co_return TabroSecureStoreError(key);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> TabroDeviceInstallMark::read() {
    co_return co_await _store->read(kInstallPref);
}

QCoro::Task<void> TabroDeviceInstallMark::write(QString mark) {
    co_await _store->write(kInstallPref, mark);
}

TabroRememberMe::TabroRememberMe(TabroDeviceSecrets secrets, TabroDeviceInstallMark installMark)
    : _secrets(secrets), _installMark(installMark) {}

std::unique_ptr<TabroRememberMe> TabroRememberMe::device(TabroSecureStorage& storage, SettingsStore& prefs,
                                                         std::chrono::milliseconds wait) {
    return std::make_unique<TabroRememberMe>(TabroDeviceSecrets(storage, wait),
                                             TabroDeviceInstallMark(prefs));
}

// A choice of false wins over a default of true, because the default counts only while no choice
// has been made.
std::optional<bool> TabroRememberMe::effectiveChoice() const {
    if (!allowed())
        return std::nullopt;
    return _choice ? *_choice : _byDefault;
}

// The first call logs and puts the store out of use; later ones return at once, so the warning
// appears once per run.
void TabroRememberMe::_storeLost(const std::exception& error) {
    if (std::exchange(_storeFailed, true))
        return;
    qCWarning(lcRemember, "%s; nothing is remembered on this machine for this run", error.what());
}

QCoro::Task<void> TabroRememberMe::_write(QString key, std::optional<QString> value) {
    if (_storeFailed)
        co_return;
    auto writing = _secrets.write(std::move(key), std::move(value));
    if (const std::optional<TabroSecureStoreError> failure = co_await std::move(writing))
        _storeLost(*failure);
}

// If one deletion fails, _write() puts the store out of use and the remaining deletions do
// nothing.
QCoro::Task<void> TabroRememberMe::_wipe() {
    for (const QString& key : kWiped) {
        auto deleting = _write(key, std::nullopt);
        co_await std::move(deleting);
    }
}

// With copy "aa" and mark "bb", or no mark, the kept data belongs to another install and is wiped.
// With no copy nothing is wiped and the mark is just copied over. Equal marks change nothing. It
// calls _secrets.write() and not _write() because the failure has to be returned to load().
QCoro::Task<std::optional<TabroSecureStoreError>> TabroRememberMe::_sameInstall() {
    auto markRead = _installMark.read();
    std::optional<QString> mark = co_await std::move(markRead);
    auto copyRead = _secrets.read(kInstall);
    const TabroSecretRead copy = co_await std::move(copyRead);
    if (copy.failure)
        co_return copy.failure;
    // The wipe comes before the copy is renewed. If it fails halfway, the old copy still differs
    // from the mark, so the next run's load() wipes again.
    if (copy.value && copy.value != mark) {
        for (const QString& key : kWiped) {
            auto deleting = _secrets.write(key, std::nullopt);
            if (std::optional<TabroSecureStoreError> failure = co_await std::move(deleting))
                co_return failure;
        }
    }
    if (!mark) {
        mark = installMarkText();
        auto markWrite = _installMark.write(*mark);
        co_await std::move(markWrite);
    }
    // Also true when there was no copy at all, since an empty optional differs from a mark.
    if (copy.value != mark) {
        auto copyWrite = _secrets.write(kInstall, *mark);
        if (std::optional<TabroSecureStoreError> failure = co_await std::move(copyWrite))
            co_return failure;
    }
    co_return std::nullopt;
}

// allowed() stays false despite _allowed being true here, because _storeLost() has set
// _storeFailed.
void TabroRememberMe::_loadLost(const std::exception& error) {
    _storeLost(error);
    _allowed = true;
    _byDefault = false;
    _choice.reset();
}

QCoro::Task<void> TabroRememberMe::load() {
    if (_storeFailed)
        co_return;
    std::optional<TabroSecureStoreError> failure;
    try {
        auto installCheck = _sameInstall();
        failure = co_await std::move(installCheck);
        std::optional<QString> flags[3];
        const QString keys[3] = {kAllowed, kDefault, kChoice};
        // Stops at the first failure, so a silent store costs one wait and not three.
        for (int i = 0; i < 3 && !failure; ++i) {
            auto flagRead = _secrets.read(keys[i]);
            TabroSecretRead read = co_await std::move(flagRead);
            failure = std::move(read.failure);
            flags[i] = std::move(read.value);
        }
        if (!failure) {
            // A missing key gives the field's default: allowed unless "false" is stored, off by
            // default unless "true" is stored, and no choice when there is none.
            _allowed = flags[0] != QStringLiteral("false");
            _byDefault = flags[1] == QStringLiteral("true");
            _choice = flags[2] ? std::optional<bool>(*flags[2] == QStringLiteral("true")) : std::nullopt;
            co_return;
        }
    } catch (const std::exception& error) {
        // Preferences that cannot hold the install mark: without it nothing kept in the
        // secure store can be trusted to be this install's.
        _loadLost(error);
        co_return;
    }
    _loadLost(*failure);
}

// The fields change before the first wait, so the new policy already counts while the writes run.
// Disallowing deletes the token but leaves the user's choice, which applies again if the network
// later allows remembering.
QCoro::Task<void> TabroRememberMe::learned(bool allowed, bool byDefault) {
    _allowed = allowed;
    _byDefault = byDefault;
    auto allowedWrite = _write(kAllowed, flag(allowed));
    co_await std::move(allowedWrite);
    auto defaultWrite = _write(kDefault, flag(byDefault));
    co_await std::move(defaultWrite);
    if (!allowed) {
        auto tokenDelete = _write(kRefresh, std::nullopt);
        co_await std::move(tokenDelete);
    }
}

// Ticking stores no token by itself; that happens at the next keep(). Unticking deletes the kept
// one right away.
QCoro::Task<void> TabroRememberMe::choose(bool value) {
    _choice = value;
    auto choiceWrite = _write(kChoice, flag(value));
    co_await std::move(choiceWrite);
    if (!value) {
        auto tokenDelete = _write(kRefresh, std::nullopt);
        co_await std::move(tokenDelete);
    }
}

QCoro::Task<void> TabroRememberMe::keep(std::optional<QString> token, bool forbid) {
    // An effective choice of none compares unequal to true, so a disallowed network counts as a
    // refusal. In every case but a kept token, the write below deletes the old one.
    const bool kept = token && !forbid && effectiveChoice() == true;
    auto tokenWrite = _write(kRefresh, kept ? token : std::nullopt);
    co_await std::move(tokenWrite);
}

QCoro::Task<std::optional<QString>> TabroRememberMe::token() {
    // This also covers a store out of use, for which effectiveChoice() is none, so the read below
    // is not tried again.
    if (effectiveChoice() != true)
        co_return std::nullopt;
    auto tokenRead = _secrets.read(kRefresh);
    TabroSecretRead read = co_await std::move(tokenRead);
    if (read.failure) {
        _storeLost(*read.failure);
        co_return std::nullopt;
    }
    co_return std::move(read.value);
}

// Resets memory first, so token() returns none even while the deletions are running. A store
// already out of use stays so.
QCoro::Task<void> TabroRememberMe::forget() {
    _allowed = true;
    _byDefault = false;
    _choice.reset();
    auto wiping = _wipe();
    co_await std::move(wiping);
}
