#include "store/settings_store.h"

#include "store/store_failure.h"
#include "store/store_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {
// Sets or removes one value and writes the settings out.
void putInto(QSettings& settings, const QString& key, const std::optional<QString>& value,
             const QString& file) {
    if (value)
        settings.setValue(key, *value);
    else
        settings.remove(key);
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw StoreFailure(file, QStringLiteral("the preferences could not be written"));
}

// A private copy of the preferences' bytes beside them, for QSettings to open, removed with
// it. Not a QTemporaryFile: its names come from the global generator, whose first use seeds
// it from the system's source, a third of a millisecond of every start. One word from the
// system's source names it instead, in the form the leftover sweep knows.
class PrivateCopy {
public:
    explicit PrivateCopy(QString file) : _file(std::move(file)) {}
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy() {
        if (!_name.isEmpty())
            QFile::remove(_name);
    }

    // Writes the bytes into a new copy; its name.
    QString fill(const QByteArray& bytes) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            QFile copy(_file + QStringLiteral(".work-") + sixLetters(QRandomGenerator::system()->generate()));
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                if (copy.exists())
                    continue;
                throw StoreFailure(_file, copy.errorString());
            }
            _name = copy.fileName();
            if (copy.write(bytes) != bytes.size() || !copy.flush())
                throw StoreFailure(_file, copy.errorString());
            copy.close();
            return _name;
        }
        throw StoreFailure(_file, QStringLiteral("no free name for a private copy"));
    }

private:
    static QString sixLetters(quint32 word) {
        static const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
        QString name(6, Qt::Uninitialized);
        for (QChar& c : name) {
            c = QLatin1Char(letters[word % 36]);
            word /= 36;
        }
        return name;
    }

    QString _file;
    QString _name;
};

// A file name part for a journal: what is plain in the name, and a digest that keeps names
// apart that read the same (a user id from the server never becomes a path unchecked).
QString fileNamePart(const QString& name) {
    QString plain;
    for (const QChar c : name)
        plain += (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_' ? c : u'-';
    plain.truncate(40);
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return plain + u'-' + QString::fromLatin1(digest.left(12));
}
} // namespace

QCoro::Task<std::optional<QString>> SettingsStore::update(QString key, Change change) {
    auto reading = read(key);
    const std::optional<QString> current = co_await std::move(reading);
    std::optional<QString> next = change(current);
    auto writing = write(key, next);
    co_await std::move(writing);
    co_return next;
}

std::shared_ptr<StoreJournal> SettingsStore::journal(QString name, QString,
                                                     std::shared_ptr<JournalState> state) {
    std::shared_ptr<StoreJournalLines>& lines = _journals[name];
    if (!lines)
        lines = std::make_shared<StoreJournalLines>();
    return StoreJournal::inMemory(lines, std::move(state));
}

// QSettings keeps what it read of a file for the whole process and trusts it while the file's
// size and time look unchanged, and a write by another instance can slip past that. So no value
// comes from QSettings' own view of the file: it reads and writes a private copy of the bytes
// just read under the lock, and the written copy replaces the file.
struct PrefsStore::Core {
    // The lock while one read or change runs. The lock file stays open between them: the run
    // reads and changes under it many times (several before the first frame), and opening
    // it anew for each cost more than the take.
    class Held {
    public:
        explicit Held(StoreLock* lock) : _lock(lock) {}
        Held(Held&& other) noexcept : _lock(std::exchange(other._lock, nullptr)) {}
        Held& operator=(Held&&) = delete;
        ~Held() {
            if (_lock)
                _lock->unlock();
        }

    private:
        StoreLock* _lock;
    };

    QString file;
    bool isFile = true; // false: the Windows registry (or macOS's own preferences)
    QString sideBase;   // the lock and the journals are named after it
    QString lockPath;
    std::chrono::milliseconds patience{10000};
    bool tidied = false;
    bool seen = false;
    QByteArray seenBytes;
    QHash<QString, QString> seenValues;
    std::unique_ptr<StoreLock> lock; // made at the first take

    QCoro::Task<Held> hold();
    Held holdNow();
    // The rest run with the lock held.
    void tidyOnce();
    QHash<QString, QString> values();
    std::optional<QString> value(const QString& key);
    void put(const QString& key, const std::optional<QString>& value);
};

QCoro::Task<PrefsStore::Core::Held> PrefsStore::Core::hold() {
    if (!lock)
        lock = std::make_unique<StoreLock>(lockPath);
    auto locking = lock->lock(patience);
    co_await std::move(locking);
    Held held(lock.get());
    tidyOnce();
    co_return held;
}

PrefsStore::Core::Held PrefsStore::Core::holdNow() {
    if (!lock)
        lock = std::make_unique<StoreLock>(lockPath);
    lock->lockNow(patience);
    Held held(lock.get());
    tidyOnce();
    return held;
}

void PrefsStore::Core::tidyOnce() {
    if (tidied || !isFile)
        return;
    tidied = true;
    // QSaveFile's temporary copies and the private copies below, with their own temporaries
    // and locks; no live instance has one while this lock is held.
    removeLeftovers(file, {StoreLeftover{}, StoreLeftover{QStringLiteral("work-"), true}});
    // QSettings' own lock of the file, which earlier versions took.
    StoreLock::takeOverIfGone(file + QStringLiteral(".lock"));
}

QHash<QString, QString> PrefsStore::Core::values() {
    QFile source(file);
    QByteArray bytes;
    if (source.open(QIODevice::ReadOnly))
        bytes = source.readAll();
    else if (source.exists())
        throw StoreFailure(file, source.errorString());
    if (seen && bytes == seenBytes)
        return seenValues;
    QHash<QString, QString> read;
    if (!bytes.isEmpty()) {
        PrivateCopy copy(file);
        const QSettings settings(copy.fill(bytes), QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            read.insert(key, settings.value(key).toString());
    }
    seen = true;
    seenBytes = bytes;
    seenValues = read;
    return read;
}

std::optional<QString> PrefsStore::Core::value(const QString& key) {
    if (!isFile) {
        const QVariant stored = QSettings().value(key);
        return stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt;
    }
    const QHash<QString, QString> all = values();
    const auto it = all.constFind(key);
    return it == all.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

void PrefsStore::Core::put(const QString& key, const std::optional<QString>& value) {
    if (!isFile) {
        QSettings settings;
        putInto(settings, key, value, file);
        return;
    }
    QHash<QString, QString> next = values();
    const auto it = next.constFind(key);
    if (value ? it != next.constEnd() && *it == *value : it == next.constEnd())
        return;
    PrivateCopy copy(file);
    const QString copyName = copy.fill(seenBytes);
    {
        QSettings settings(copyName, QSettings::IniFormat);
        putInto(settings, key, value, file);
    }
    QFile written(copyName);
    if (!written.open(QIODevice::ReadOnly))
        throw StoreFailure(file, written.errorString());
    const QByteArray bytes = written.readAll();
    QSaveFile target(file);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        throw StoreFailure(file, target.errorString());
    if (value)
        next.insert(key, *value);
    else
        next.remove(key);
    seen = true;
    seenBytes = bytes;
    seenValues = next;
}

PrefsStore::PrefsStore(QString iniPath) : _core(std::make_shared<Core>()) {
    Core& core = *_core;
    if (!iniPath.isEmpty()) {
        core.file = QFileInfo(iniPath).absoluteFilePath();
    } else {
        const QSettings settings;
        core.file = settings.fileName();
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        // The registry, or the system's own preferences: no INI file to copy.
        core.isFile = settings.format() != QSettings::NativeFormat;
#endif
    }
    if (core.isFile) {
        QDir().mkpath(QFileInfo(core.file).absolutePath());
        core.sideBase = core.file;
    } else {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
        core.sideBase = QDir(folder).filePath(QStringLiteral("prefs"));
    }
    // Not "<file>.lock": that one is QSettings' own.
    core.lockPath = core.sideBase + QStringLiteral(".update.lock");
}

PrefsStore::~PrefsStore() = default;

void PrefsStore::setPatience(std::chrono::milliseconds patience) {
    _core->patience = patience;
}

QString PrefsStore::fileName() const {
    return _core->file;
}

std::optional<QString> PrefsStore::readNow(const QString& key) const {
    const auto held = _core->holdNow();
    return _core->value(key);
}

void PrefsStore::writeNow(const QString& key, const std::optional<QString>& value) {
    const auto held = _core->holdNow();
    _core->put(key, value);
}

std::optional<QString> PrefsStore::updateNow(const QString& key, const Change& change) {
    const auto held = _core->holdNow();
    std::optional<QString> next = change(_core->value(key));
    _core->put(key, next);
    return next;
}

QCoro::Task<std::optional<QString>> PrefsStore::read(QString key) {
    const std::shared_ptr<Core> core = _core;
    auto holding = core->hold();
    const Core::Held held = co_await std::move(holding);
    co_return core->value(key);
}

QCoro::Task<void> PrefsStore::write(QString key, std::optional<QString> value) {
    const std::shared_ptr<Core> core = _core;
    auto holding = core->hold();
    const Core::Held held = co_await std::move(holding);
    core->put(key, value);
}

QCoro::Task<std::optional<QString>> PrefsStore::update(QString key, Change change) {
    const std::shared_ptr<Core> core = _core;
    auto holding = core->hold();
    const Core::Held held = co_await std::move(holding);
    std::optional<QString> next = change(core->value(key));
    core->put(key, next);
    co_return next;
}

std::shared_ptr<StoreJournal> PrefsStore::journal(QString name, QString legacyKey,
                                                  std::shared_ptr<JournalState> state) {
    const std::shared_ptr<Core> core = _core;
    StoreJournal::Legacy legacy;
    if (!legacyKey.isEmpty()) {
        // Taken inside the journal's lock: the preferences' lock always comes second.
        legacy.read = [core, legacyKey] {
            const auto held = core->holdNow();
            return core->value(legacyKey);
        };
        legacy.drop = [core, legacyKey] {
            const auto held = core->holdNow();
            core->put(legacyKey, std::nullopt);
        };
    }
    const QString path = core->sideBase + u'.' + fileNamePart(name) + QStringLiteral(".journal");
    return StoreJournal::inFile(
        path, [core] { return core->patience; }, std::move(legacy), std::move(state));
}

QCoro::Task<std::optional<QString>> MemoryStore::read(QString key) {
    const auto it = _values.constFind(key);
    co_return it == _values.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

QCoro::Task<void> MemoryStore::write(QString key, std::optional<QString> value) {
    if (value)
        _values.insert(key, *value);
    else
        _values.remove(key);
    co_return;
}
