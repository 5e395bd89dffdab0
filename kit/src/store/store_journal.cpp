#include "store/store_journal.h"

#include "store/store_failure.h"
#include "store/store_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
// Dead records allowed beyond twice the living ones before the file is rewritten: a rewrite
// costs a sync to disk, and a few hundred kilobytes of dead lines cost nothing until a start.
constexpr qsizetype slack = 1000;

QByteArray linesOf(const QList<QJsonObject>& records) {
    QByteArray bytes;
    for (const QJsonObject& record : records) {
        bytes += QJsonDocument(record).toJson(QJsonDocument::Compact);
        bytes += '\n';
    }
    return bytes;
}

QByteArray newGeneration() {
    QByteArray random(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), 4);
    return random.toHex();
}

QByteArray headerOf(const QByteArray& generation) {
    return QJsonDocument(QJsonObject{{QStringLiteral("generation"), QString::fromLatin1(generation)}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

QByteArray generationOf(const QByteArray& header) {
    const QJsonDocument document = QJsonDocument::fromJson(header.trimmed());
    const QJsonValue generation = document.object().value(QStringLiteral("generation"));
    return generation.isString() ? generation.toString().toLatin1() : QByteArray();
}

struct Held {
    StoreJournal::Medium& medium;
    ~Held();
};
} // namespace

class StoreJournal::Medium {
public:
    struct Seen {
        bool exists = false;
        QByteArray header; // the first line with its newline (all of it when it has none)
        qint64 size = 0;
        QByteArray tail; // from the offset asked for, and at least past the header, to the end
    };
    virtual ~Medium() = default;
    // Takes the lock at once when nobody holds it: most changes find it free, and then need no
    // wait to be set up.
    virtual bool tryLock() = 0;
    virtual QCoro::Task<void> lock() = 0;
    virtual void unlock() = 0;
    virtual Seen look(qint64 from) = 0;
    virtual void truncate(qint64 size) = 0;
    virtual void append(const QByteArray& bytes) = 0;
    virtual void replace(const QByteArray& bytes) = 0;
    virtual std::unique_ptr<StoreTurn> tryTurn() = 0;
    virtual std::optional<QString> legacy() { return std::nullopt; }
    virtual void dropLegacy() {}
    virtual QString fileName() const { return {}; }
};

namespace {
Held::~Held() {
    medium.unlock();
}

struct FileTurn : StoreTurn {
    explicit FileTurn(std::unique_ptr<StoreLock> held) : lock(std::move(held)) {}
    std::unique_ptr<StoreLock> lock;
};

// The journal's file stays open for reading and appending while it is the file at the path; a
// rewrite (by any instance, under the lock) puts a new file there, which the next hold opens.
class FileMedium : public StoreJournal::Medium {
public:
    FileMedium(QString path, StoreJournal::Patience patience, StoreJournal::Legacy legacy)
        : _path(std::move(path)), _patience(std::move(patience)), _legacy(std::move(legacy)),
          _lock(_path + QStringLiteral(".lock")), _file(_path) {}

    bool tryLock() override {
        if (!_lock.tryLock())
            return false;
        _tidy();
        return true;
    }

    QCoro::Task<void> lock() override {
        auto locking = _lock.lock(_patience());
        co_await std::move(locking);
        _tidy();
    }

    void unlock() override {
#ifdef Q_OS_WIN
        // Windows refuses to replace a file that is open anywhere.
        _file.close();
        _header.clear();
#endif
        _current = false;
        _lock.unlock();
    }

    Seen look(qint64 from) override {
        if (!_open())
            return {};
        Seen seen;
        seen.exists = true;
        seen.size = _size >= 0 ? _size : _file.size();
        if (_header.endsWith('\n')) {
            // A whole header line of the file still open is never written again in place (a
            // rewrite puts a new file there): most changes find nothing new and read nothing.
            seen.header = _header;
        } else {
            if (!_file.seek(0))
                throw StoreFailure(_path, _file.errorString());
            seen.header = _file.read(512);
            const qsizetype newline = seen.header.indexOf('\n');
            if (newline >= 0)
                seen.header.truncate(newline + 1);
            _header = seen.header;
        }
        const qint64 at = std::max<qint64>(from, seen.header.size());
        if (at < seen.size) {
            if (!_file.seek(at))
                throw StoreFailure(_path, _file.errorString());
            seen.tail = _file.readAll();
        }
        return seen;
    }

    void truncate(qint64 size) override {
        if (!_open() || !_file.resize(size))
            throw StoreFailure(_path, _file.errorString());
    }

    void append(const QByteArray& bytes) override {
        // A line cut short here is dropped by the next reader.
        if (!_open() || _file.write(bytes) != bytes.size())
            throw StoreFailure(_path, _file.errorString());
    }

    void replace(const QByteArray& bytes) override {
        _file.close();
        _header.clear();
        _current = false;
        QSaveFile file(_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw StoreFailure(_path, file.errorString());
    }

    std::unique_ptr<StoreTurn> tryTurn() override {
        auto turn = std::make_unique<StoreLock>(_path + QStringLiteral(".turn.lock"));
        if (!turn->tryLock())
            return nullptr;
        return std::make_unique<FileTurn>(std::move(turn));
    }

    std::optional<QString> legacy() override {
        return _legacy.read ? _legacy.read() : std::nullopt;
    }
    void dropLegacy() override {
        if (_legacy.drop)
            _legacy.drop();
    }
    QString fileName() const override {
        return _path;
    }

private:
    void _tidy() {
        if (!_tidied) {
            _tidied = true;
            removeLeftovers(_path, {StoreLeftover{}});
        }
    }

    // False when there is no file. Once found current while the lock is held it stays so until
    // the lock is let go: every rewrite is made under it.
    bool _open() {
        _size = -1;
        if (_file.isOpen() && (_current || _isCurrent()))
            return _current = true;
        _file.close();
        _header.clear();
        if (_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly |
                       QIODevice::Unbuffered))
            return _current = true;
        if (!_file.exists())
            return false;
        throw StoreFailure(_path, _file.errorString());
    }

    // Whether the open file is still the one at the path: another instance's rewrite puts a new
    // one there. Keeps the open file's size for the look that follows.
    bool _isCurrent() {
#ifdef Q_OS_WIN
        return true; // closed at every unlock
#else
        struct stat opened {};
        struct stat named {};
        if (_native.isEmpty())
            _native = QFile::encodeName(_path);
        if (::fstat(_file.handle(), &opened) != 0 || ::stat(_native.constData(), &named) != 0 ||
            opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
            return false;
        _size = opened.st_size;
        return true;
#endif
    }

    QString _path;
    StoreJournal::Patience _patience;
    StoreJournal::Legacy _legacy;
    StoreLock _lock;
    QFile _file;
    QByteArray _native; // the path as the system takes it
    qint64 _size = -1; // the open file's size as the last check of it found it; -1: not known
    QByteArray _header; // the open file's first line, once read whole
    bool _current = false; // the open file is the one at the path, for this hold of the lock
    bool _tidied = false;
};

struct MemoryTurn : StoreTurn {
    explicit MemoryTurn(std::shared_ptr<StoreJournalLines> held) : lines(std::move(held)) {
        lines->turnTaken = true;
    }
    ~MemoryTurn() override { lines->turnTaken = false; }
    std::shared_ptr<StoreJournalLines> lines;
};

// One thread, and changes do not wait inside: no lock needed.
class MemoryMedium : public StoreJournal::Medium {
public:
    explicit MemoryMedium(std::shared_ptr<StoreJournalLines> lines) : _lines(std::move(lines)) {}

    bool tryLock() override { return true; }
    QCoro::Task<void> lock() override { co_return; }
    void unlock() override {}

    Seen look(qint64 from) override {
        if (!_lines->exists)
            return {};
        const QByteArray& bytes = _lines->bytes;
        Seen seen;
        seen.exists = true;
        seen.size = bytes.size();
        const qsizetype newline = bytes.indexOf('\n');
        seen.header = newline < 0 ? bytes : bytes.left(newline + 1);
        seen.tail = bytes.mid(std::max<qint64>(from, seen.header.size()));
        return seen;
    }

    void truncate(qint64 size) override { _lines->bytes.truncate(size); }
    void append(const QByteArray& bytes) override { _lines->bytes += bytes; }
    void replace(const QByteArray& bytes) override {
        _lines->exists = true;
        _lines->bytes = bytes;
    }

    std::unique_ptr<StoreTurn> tryTurn() override {
        if (_lines->turnTaken)
            return nullptr;
        return std::make_unique<MemoryTurn>(_lines);
    }

private:
    std::shared_ptr<StoreJournalLines> _lines;
};
} // namespace

QList<QJsonObject> JournalState::adopt(const QString&) const {
    return {};
}

std::shared_ptr<StoreJournal> StoreJournal::inFile(QString path, Patience patience, Legacy legacy,
                                                   std::shared_ptr<JournalState> state) {
    return std::make_shared<StoreJournal>(
        std::make_unique<FileMedium>(std::move(path), std::move(patience), std::move(legacy)),
        std::move(state));
}

std::shared_ptr<StoreJournal> StoreJournal::inMemory(std::shared_ptr<StoreJournalLines> lines,
                                                     std::shared_ptr<JournalState> state) {
    return std::make_shared<StoreJournal>(std::make_unique<MemoryMedium>(std::move(lines)), std::move(state));
}

StoreJournal::StoreJournal(std::unique_ptr<Medium> medium, std::shared_ptr<JournalState> state)
    : _medium(std::move(medium)), _state(std::move(state)) {}

StoreJournal::~StoreJournal() = default;

QString StoreJournal::fileName() const {
    return _medium->fileName();
}

std::unique_ptr<StoreTurn> StoreJournal::tryTurn() {
    return _medium->tryTurn();
}

QCoro::Task<void> StoreJournal::read() {
    if (!_medium->tryLock()) {
        auto locking = _medium->lock();
        co_await std::move(locking);
    }
    const Held held{*_medium};
    _catchUp();
}

QCoro::Task<void> StoreJournal::change(Make make) {
    if (!_medium->tryLock()) {
        auto locking = _medium->lock();
        co_await std::move(locking);
    }
    const Held held{*_medium};
    _catchUp();
    const QList<QJsonObject> records = make();
    if (!records.isEmpty())
        _append(records);
}

void StoreJournal::_catchUp() {
    const qint64 asked = _generation.isEmpty() ? 0 : _offset;
    Medium::Seen seen = _medium->look(asked);
    if (!seen.exists) {
        if (!_generation.isEmpty() || _damaged)
            _state->clear(); // removed from outside: it starts empty
        _generation.clear();
        _offset = 0;
        _lines = 0;
        _torn = false;
        _damaged = false;
        if (!_legacyDone) {
            // The old value goes only once the journal that holds it is on disk.
            if (const std::optional<QString> stored = _medium->legacy()) {
                const QList<QJsonObject> records = _state->adopt(*stored);
                _rewrite(records);
                for (const QJsonObject& record : records)
                    _state->apply(record);
            }
            _legacyDone = true;
            _medium->dropLegacy();
        }
        return;
    }
    if (!_legacyDone) {
        // Left behind by a kill between taking the old value over and removing it.
        _legacyDone = true;
        _medium->dropLegacy();
    }
    // A header counts only with its newline: a record appended after one without would join its line.
    const QByteArray generation = seen.header.endsWith('\n') ? generationOf(seen.header) : QByteArray();
    if (generation.isEmpty()) {
        if (!_damaged) {
            qWarning("preferences: %s is not readable; it is written anew by the next change",
                     qPrintable(_medium->fileName()));
            _state->clear();
        }
        _damaged = true;
        _generation.clear();
        return;
    }
    if (generation != _generation || seen.size < _offset) {
        // Rewritten by a compaction (or read for the first time): read whole.
        _state->clear();
        _generation = generation;
        _damaged = false;
        _lines = 0;
        _offset = seen.header.size();
        if (asked > _offset)
            seen = _medium->look(_offset);
    }
    _take(seen.tail);
}

void StoreJournal::_take(const QByteArray& tail) {
    qsizetype at = 0;
    for (;;) {
        const qsizetype end = tail.indexOf('\n', at);
        if (end < 0)
            break;
        const QJsonDocument record = QJsonDocument::fromJson(tail.mid(at, end - at));
        if (record.isObject())
            _state->apply(record.object());
        else
            qWarning("preferences: a damaged record of %s is skipped", qPrintable(_medium->fileName()));
        ++_lines;
        at = end + 1;
    }
    _offset += at;
    _torn = at < tail.size();
}

void StoreJournal::_append(const QList<QJsonObject>& records) {
    if (_generation.isEmpty()) {
        // No journal yet, or one that could not be read: written anew with what the state holds.
        _rewrite(_state->snapshot() + records);
    } else {
        if (_torn) {
            _medium->truncate(_offset);
            _torn = false;
        }
        const QByteArray bytes = linesOf(records);
        try {
            _medium->append(bytes);
        } catch (const StoreFailure&) {
            // Whatever part of the line reached the file is cut off by the next change.
            _torn = true;
            throw;
        }
        _offset += bytes.size();
        _lines += records.size();
    }
    for (const QJsonObject& record : records)
        _state->apply(record);
    _compactIfWorth();
}

void StoreJournal::_rewrite(const QList<QJsonObject>& records) {
    const QByteArray generation = newGeneration();
    const QByteArray bytes = headerOf(generation) + linesOf(records);
    _medium->replace(bytes);
    _generation = generation;
    _offset = bytes.size();
    _lines = records.size();
    _torn = false;
    _damaged = false;
}

void StoreJournal::_compactIfWorth() {
    if (_lines < _compactAt)
        return;
    const QList<QJsonObject> live = _state->snapshot();
    if (_lines > 2 * live.size() + slack) {
        try {
            _rewrite(live);
        } catch (const StoreFailure& e) {
            qWarning("preferences: %s was not compacted: %s", qPrintable(e.path), qPrintable(e.reason));
        }
    }
    _compactAt = 2 * live.size() + slack + 1;
}

namespace {
bool isAsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Whether `suffix` (the name after "<file>.") is a leftover of this kind.
bool isLeftover(QStringView suffix, const StoreLeftover& kind) {
    constexpr qsizetype randomLength = 6;
    if (!suffix.startsWith(kind.prefix))
        return false;
    const QStringView rest = suffix.mid(kind.prefix.size());
    if (rest.size() < randomLength)
        return false;
    for (qsizetype i = 0; i < randomLength; ++i)
        if (!isAsciiLetterOrDigit(rest[i]))
            return false;
    return rest.size() == randomLength || (kind.tail && rest[randomLength] == u'.');
}
} // namespace

void removeLeftovers(const QString& file, const QList<StoreLeftover>& kinds) {
    const QFileInfo info(file);
    const QString prefix = info.fileName() + u'.';
    const QDir folder = info.absoluteDir();
    // No name filter: QDir turns one into a regular expression.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QStringView suffix = QStringView(name).mid(prefix.size());
        if (std::none_of(kinds.begin(), kinds.end(),
                         [suffix](const StoreLeftover& kind) { return isLeftover(suffix, kind); }))
            continue;
        if (QFile::remove(folder.filePath(name)))
            qInfo("preferences: removed %s, left by an interrupted write", qPrintable(name));
    }
}
