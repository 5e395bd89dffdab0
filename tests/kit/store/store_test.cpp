// The preferences store and its journals on real files, shared by real processes: changes made
// at once by two instances keep both, a lock is never skipped and never outlives its holder,
// and what a kill leaves behind is cleaned up or cut off.
#include "await_task.h"
#include "child_process.h"
#include "store/settings_store.h"
#include "store/store_failure.h"
#include "store/store_lock.h"
#include "test_main.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <set>

using namespace std::chrono_literals;

namespace {
const QString namesKey = QStringLiteral("names");

// Names added and removed: {"add": name}, {"remove": name}.
struct Names : JournalState {
    QStringList names;
    void clear() override { names.clear(); }
    void apply(const QJsonObject& record) override {
        if (record.contains("add") && !names.contains(record["add"].toString()))
            names.append(record["add"].toString());
        names.removeAll(record["remove"].toString());
    }
    QList<QJsonObject> snapshot() const override {
        QList<QJsonObject> records;
        for (const QString& name : names)
            records.append(QJsonObject{{"add", name}});
        return records;
    }
    QList<QJsonObject> adopt(const QString& stored) const override {
        Names adopted;
        for (const QJsonValue& name : QJsonDocument::fromJson(stored.toUtf8()).array())
            adopted.names.append(name.toString());
        return adopted.snapshot();
    }
};

QJsonObject adding(const QString& name) {
    return {{"add", name}};
}
QJsonObject removing(const QString& name) {
    return {{"remove", name}};
}

void add(StoreJournal& journal, const QString& name) {
    awaitTask(journal.change([name] { return QList<QJsonObject>{adding(name)}; }));
}

// One journal over a fresh folder, with one name in it.
struct OneJournal {
    QTemporaryDir dir;
    PrefsStore store{dir.filePath("prefs.ini")};
    std::shared_ptr<Names> names = std::make_shared<Names>();
    std::shared_ptr<StoreJournal> journal = store.journal("names", {}, names);
    OneJournal() { add(*journal, "a"); }
    // What a restarted instance makes of the file.
    std::pair<std::shared_ptr<Names>, std::shared_ptr<StoreJournal>> again() {
        auto fresh = std::make_shared<Names>();
        return {fresh, store.journal("names", {}, fresh)};
    }
};

// The journal file read from nothing, as a new instance would read it.
QStringList replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Names fresh;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) // the header first; the last piece has no newline
        fresh.apply(QJsonDocument::fromJson(lines[i]).object());
    return fresh.names;
}

// The value in the preferences file read from nothing (QSettings over a private copy).
std::optional<QString> fileValue(const QString& ini, const QString& key) {
    QFile source(ini);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    QTemporaryFile copy;
    copy.open();
    copy.write(source.readAll());
    copy.close();
    const QVariant value = QSettings(copy.fileName(), QSettings::IniFormat).value(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QStringList namesOf(const std::optional<QString>& text) {
    QStringList names;
    for (const QJsonValue& name : QJsonDocument::fromJson(text.value_or("[]").toUtf8()).array())
        names.append(name.toString());
    return names;
}

QString textOf(const QStringList& names) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact));
}

// What one instance leaves after `count` steps of adding "<role>-i" and removing the name of
// the step before, but for every tenth.
QStringList expectedOf(const QString& role, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i)
        if (i % 10 == 0 || i == count - 1)
            names.append(role + u'-' + QString::number(i));
    return names;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// How long the test waits for its children. The lock is taken by polling, so one instance's
// run of changes keeps the other waiting until it pauses: on a loaded machine longer than the
// program's patience. What these tests check is that nothing is lost or read stale, so each
// child is as patient as the test.
constexpr auto childPatience = std::chrono::milliseconds(240000);

void waitFor(QProcess& child) {
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, int(childPatience.count()));
    const QByteArray output = childOutput(child);
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

// Starts two children of one function at the same moment: each waits for the "go" file.
std::pair<std::unique_ptr<QProcess>, std::unique_ptr<QProcess>>
startPair(const char* testClass, const char* function, const QString& folder, int count) {
    const QString go = QDir(folder).filePath("go");
    const auto start = [&](const QString& role) {
        return startChild(
            testClass, function,
            {{"FOLDER", folder}, {"ROLE", role}, {"GO", go}, {"COUNT", QString::number(count)}});
    };
    auto pair = std::make_pair(start("a"), start("b"));
    pair.first->waitForStarted(30000);
    pair.second->waitForStarted(30000);
    QFile(go).open(QIODevice::WriteOnly);
    return pair;
}

// In a child: holds a lock of the given kind on the path until killed.
void holdUntilKilled(const QString& kind, const QString& path, const QString& marker) {
    QLockFile qtLock(path);
    StoreLock storeLock(path);
    if (kind == "qt")
        QVERIFY(qtLock.tryLock(0));
    else
        QVERIFY(storeLock.tryLock());
    QFile(marker).open(QIODevice::WriteOnly);
    QTest::qWait(600000); // a child holding the lock: killed by the test long before this ends
}
} // namespace

// The parts the tests below run in other processes.
class StoreChildren : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeOneKey() {
        if (!isChild("changeOneKey"))
            QSKIP("runs as another process of the test of two instances");
        const QString ini = QDir(childValue("FOLDER")).filePath("prefs.ini");
        const QString role = childValue("ROLE");
        const int count = childValue("COUNT").toInt();
        PrefsStore store(ini);
        store.setPatience(childPatience);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(childValue("GO")), 60000);
        int stale = 0;
        for (int i = 0; i < count; ++i) {
            const SettingsStore::Change change = [&](const std::optional<QString>& current) {
                if (current != fileValue(ini, namesKey))
                    ++stale; // handed something other than what the file holds right now
                QStringList names = namesOf(current);
                if (i > 0 && (i - 1) % 10 != 0)
                    names.removeAll(role + u'-' + QString::number(i - 1));
                names.append(role + u'-' + QString::number(i));
                return std::optional<QString>(textOf(names));
            };
            awaitTask(store.update(namesKey, change));
            // A plain write of its own key at the same time as the other's changes.
            awaitTask(store.write("count-" + role, QString::number(i)));
        }
        QCOMPARE(stale, 0);
    }

    void appendToOneJournal() {
        if (!isChild("appendToOneJournal"))
            QSKIP("runs as another process of the test of two instances");
        PrefsStore store(QDir(childValue("FOLDER")).filePath("prefs.ini"));
        store.setPatience(childPatience);
        const QString role = childValue("ROLE");
        const int count = childValue("COUNT").toInt();
        const auto names = std::make_shared<Names>();
        const auto journal = store.journal("names", {}, names);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(childValue("GO")), 60000);
        int stale = 0;
        for (int i = 0; i < count; ++i) {
            awaitTask(journal->change([&] {
                if (names->names != replay(journal->fileName()))
                    ++stale;
                QList<QJsonObject> records{adding(role + u'-' + QString::number(i))};
                if (i > 0 && (i - 1) % 10 != 0)
                    records.append(removing(role + u'-' + QString::number(i - 1)));
                return records;
            }));
        }
        QCOMPARE(stale, 0);
    }

    void holdLock() {
        if (!isChild("holdLock"))
            QSKIP("runs as another process of the lock tests");
        holdUntilKilled(childValue("KIND"), childValue("PATH"), childValue("MARKER"));
    }
};

class PrefsStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAndWritesWhatQSettingsKeeps() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        {
            QSettings earlier(ini, QSettings::IniFormat);
            earlier.setValue("stockQueue:u1", R"({"presses":[],"sent":{"a":"b, c"}})");
            earlier.setValue("language", "kk");
            earlier.setValue("note", "две\nстроки, и \"кавычки\"");
        }
        PrefsStore store(ini);
        QCOMPARE(store.readNow("stockQueue:u1"),
                 std::optional<QString>(R"({"presses":[],"sent":{"a":"b, c"}})"));
        QCOMPARE(store.readNow("note"), std::optional<QString>("две\nстроки, и \"кавычки\""));
        QCOMPARE(awaitTask(store.read("missing")), std::nullopt);
        awaitTask(store.write("language", "ru"));
        awaitTask(store.write("note", std::nullopt));
        QSettings later(ini, QSettings::IniFormat);
        QCOMPARE(later.value("language").toString(), "ru");
        QVERIFY(!later.contains("note"));
        QVERIFY(later.contains("stockQueue:u1"));
        // Another instance's write is read at once, whatever was read before.
        PrefsStore(ini).writeNow("language", "kk");
        QCOMPARE(store.readNow("language"), std::optional<QString>("kk"));
    }

    void twoProcessesChangingOneKeyKeepBothChanges() {
        QTemporaryDir dir;
        const int count = 120;
        auto [a, b] = startPair("StoreChildren", "changeOneKey", dir.path(), count);
        waitFor(*a);
        waitFor(*b);
        PrefsStore store(dir.filePath("prefs.ini"));
        QCOMPARE(sorted(namesOf(store.readNow(namesKey))),
                 sorted(expectedOf("a", count) + expectedOf("b", count)));
        QCOMPARE(store.readNow("count-a"), std::optional<QString>(QString::number(count - 1)));
        QCOMPARE(store.readNow("count-b"), std::optional<QString>(QString::number(count - 1)));
    }

    void leftoversOfInterruptedWritesGoAtStart() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        QSettings(ini, QSettings::IniFormat).setValue("language", "kk");
        const QStringList strays{"prefs.ini.Ab12Cd", "prefs.ini.work-Xy34Zw", "prefs.ini.work-Xy34Zw.lock",
                                 "prefs.ini.work-Xy34Zw.Qq11Rr"};
        // Near misses: a random part too short, too long or not ASCII letters and digits, a tail
        // after a plain temporary, another file's copy.
        const QStringList kept{"prefs.ini.keep.txt",    "other.ini.Ab12Cd",     "prefs.ini.Ab12C",
                               "prefs.ini.Ab12Cd7",     "prefs.ini.Ab-2Cd",     "prefs.ini.Ab12Cж",
                               "prefs.ini.Ab12Cd.lock", "prefs.ini.work-Xy34Z", "prefs.ini.work-Xy34Zw7",
                               "prefs.ini.Work-Xy34Zw", "prefs.iniAb12Cd"};
        for (const QString& name : strays + kept)
            QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        PrefsStore store(ini);
        QCOMPARE(store.readNow("language"), std::optional<QString>("kk"));
        for (const QString& name : strays)
            QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
    }

    // The private copies QSettings reads and writes go with each read and change, and another
    // instance's change (new bytes) makes a copy again.
    void privateCopiesGoWithEachReadAndChange() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        PrefsStore store(ini);
        store.writeNow("language", "kk");
        QCOMPARE(store.readNow("language"), std::optional<QString>("kk"));
        PrefsStore(ini).writeNow("theme", "dark");
        QCOMPARE(store.readNow("theme"), std::optional<QString>("dark"));
        QCOMPARE(store.readNow("language"), std::optional<QString>("kk"));
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!name.contains(QStringLiteral("work-")), qPrintable(name));
    }

    // Lock files of each kind that a kill can leave: the next change goes ahead at once (its
    // patience is short: a wait for a gone holder would fail it).
    void lockFilesOfGoneHolders_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("state");
        for (const char* kind : {"qt", "update", "journal"})
            for (const char* state : {"empty and old", "empty and new", "holder killed"})
                QTest::addRow("%s, %s", kind, state) << kind << state;
    }

    void lockFilesOfGoneHolders() {
        QFETCH(QString, kind);
        QFETCH(QString, state);
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        PrefsStore store(ini);
        store.setPatience(2s);
        const auto names = std::make_shared<Names>();
        const auto journal = store.journal("names", {}, names);
        const QString path = kind == "qt"       ? QString(ini + ".lock")
                             : kind == "update" ? QString(ini + ".update.lock")
                                                : QString(journal->fileName() + ".lock");
        const auto change = [&] {
            if (kind == "journal")
                add(*journal, "x");
            else
                awaitTask(store.write("language", "kk"));
        };
        if (state == "holder killed") {
            const QString marker = dir.filePath("held");
            auto holder =
                startChild("StoreChildren", "holdLock", {{"KIND", kind}, {"PATH", path}, {"MARKER", marker}});
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 60000);
            if (kind != "qt") {
                // Alive, it makes the change wait; the change fails rather than going without it.
                store.setPatience(300ms);
                bool busy = false;
                try {
                    change();
                } catch (const StoreBusy&) {
                    busy = true;
                }
                QVERIFY(busy);
                QCOMPARE(names->names, QStringList());
                QCOMPARE(fileValue(ini, "language"), std::nullopt);
                store.setPatience(2s);
            }
            holder->kill();
            QVERIFY(holder->waitForFinished(30000));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (state == "empty and old")
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                         QFileDevice::FileModificationTime));
        }
        change();
        if (kind == "journal")
            QCOMPARE(replay(journal->fileName()), QStringList{"x"});
        else
            QCOMPARE(fileValue(ini, "language"), std::optional<QString>("kk"));
        // QSettings' own lock of a holder that is gone is removed.
        if (kind == "qt" && state != "empty and new")
            QVERIFY(!QFile::exists(path));
    }

    void waitingForALiveHolderKeepsTheEventLoopRunning() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        PrefsStore store(ini);
        StoreLock other(ini + ".update.lock"); // another running instance
        QVERIFY(other.tryLock());
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        const TabroSharedTask<void> writing(store.write("language", "kk"));
        QTRY_VERIFY(ticks >= 5);
        QVERIFY(!writing.isDone());
        QCOMPARE(fileValue(ini, "language"), std::nullopt);
        other.unlock();
        QTRY_VERIFY(writing.isDone());
        writing.result();
        QCOMPARE(fileValue(ini, "language"), std::optional<QString>("kk"));
    }

    // Changes of one store that wait together for another instance each land, and the lock is
    // free for the other instance again once they are done.
    void changesWaitingTogetherEachLand() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        PrefsStore store(ini);
        StoreLock other(ini + ".update.lock");
        QVERIFY(other.tryLock());
        const TabroSharedTask<void> writing(store.write("language", "kk"));
        const TabroSharedTask<std::optional<QString>> updating(store.update(
            "theme", [](const std::optional<QString>&) { return std::optional<QString>("dark"); }));
        other.unlock();
        QTRY_VERIFY(writing.isDone() && updating.isDone());
        writing.result();
        QCOMPARE(updating.result(), std::optional<QString>("dark"));
        QCOMPARE(fileValue(ini, "language"), std::optional<QString>("kk"));
        QCOMPARE(fileValue(ini, "theme"), std::optional<QString>("dark"));
        QVERIFY(other.tryLock());
        other.unlock();
        QCOMPARE(store.readNow("language"), std::optional<QString>("kk"));
        QVERIFY(other.tryLock());
    }

#ifndef Q_OS_WIN
    // The lock file names its present holder only, whatever a holder before it wrote there.
    void theLockFileNamesItsHolder() {
        QTemporaryDir dir;
        const QString path = dir.filePath("prefs.ini.lock");
        const auto written = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };
        const auto holder = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        };
        const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
        written("123456789012345678"); // longer than any id of this machine
        StoreLock lock(path);
        QVERIFY(lock.tryLock());
        QCOMPARE(holder(), self);
        lock.unlock();
        written("7"); // another instance, an earlier version, took it meanwhile
        QVERIFY(lock.tryLock());
        QCOMPARE(holder(), self);
        lock.unlock();
        // Another instance of this version: its id padded to the width this one writes.
        written(QByteArray("4242").leftJustified(20, ' '));
        QVERIFY(lock.tryLock());
        QCOMPARE(holder(), self);
        lock.unlock();
        QVERIFY(lock.tryLock()); // still named: nothing to write
        QCOMPARE(holder(), self);
        lock.unlock();
        // What a QLockFile holder leaves is longer than an id: cut before it is written.
        written("4242\nold_program\nhost\n");
        StoreLock fresh(path);
        QVERIFY(fresh.tryLock());
        QCOMPARE(holder(), self);
    }
#endif
};

class StoreJournalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void instancesAndRestartsSeeEveryRecord() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        PrefsStore first(ini);
        PrefsStore second(ini); // another running instance
        const auto mine = std::make_shared<Names>();
        const auto theirs = std::make_shared<Names>();
        const auto one = first.journal("names:u1", {}, mine);
        const auto two = second.journal("names:u1", {}, theirs);
        awaitTask(one->change([] { return QList<QJsonObject>{adding("a"), adding("b")}; }));
        awaitTask(two->change([&] {
            // What the other appended is there before this change is made.
            return theirs->names == QStringList{"a", "b"} ? QList<QJsonObject>{removing("a"), adding("c")}
                                                          : QList<QJsonObject>{};
        }));
        awaitTask(one->read());
        QCOMPARE(mine->names, (QStringList{"b", "c"}));
        // Each name has its own file; a name from outside does not make a path.
        const auto other = std::make_shared<Names>();
        const auto elsewhere = first.journal("names:../u2", {}, other);
        awaitTask(elsewhere->read());
        QVERIFY(other->names.isEmpty());
        QCOMPARE(QFileInfo(elsewhere->fileName()).absolutePath(), QFileInfo(ini).absolutePath());
        // A restart reads it all again.
        const auto again = std::make_shared<Names>();
        awaitTask(PrefsStore(ini).journal("names:u1", {}, again)->read());
        QCOMPARE(again->names, (QStringList{"b", "c"}));
    }

    void compactionKeepsTheStateAndOthersFollowIt() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        PrefsStore store(ini);
        const auto mine = std::make_shared<Names>();
        const auto theirs = std::make_shared<Names>();
        const auto one = store.journal("names", {}, mine);
        const auto two = PrefsStore(ini).journal("names", {}, theirs);
        add(*two, "kept");
        for (int i = 0; i < 1500; ++i)
            awaitTask(one->change([i] {
                return QList<QJsonObject>{adding(QString::number(i)), removing(QString::number(i - 1))};
            }));
        QVERIFY(QFileInfo(one->fileName()).size() <
                1000 * 40); // rewritten once the dead outnumbered the living
        add(*two, "last");
        QCOMPARE(theirs->names, (QStringList{"kept", "1499", "last"}));
        awaitTask(one->read());
        QCOMPARE(mine->names, theirs->names);
        QCOMPARE(replay(one->fileName()), theirs->names);
    }

    void aCutLineIsDroppedBeforeTheNextAppend() {
        OneJournal j;
        {
            QFile file(j.journal->fileName());
            QVERIFY(file.open(QIODevice::Append));
            file.write("{\"add\":\"half"); // killed in the middle of a line
        }
        const auto [restarted, again] = j.again();
        add(*again, "b");
        QCOMPARE(restarted->names, (QStringList{"a", "b"}));
        QCOMPARE(replay(j.journal->fileName()), (QStringList{"a", "b"}));
        awaitTask(j.journal->read());
        QCOMPARE(j.names->names, (QStringList{"a", "b"}));
    }

    // A header without its newline (a cut copy, a restore): the next record never joins its
    // line, so every instance and a restart read it.
    void aHeaderWithoutItsNewlineTakesNoRecordOntoItsLine() {
        OneJournal j;
        {
            QFile file(j.journal->fileName());
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QByteArray header = file.readLine();
            QVERIFY(header.endsWith('\n'));
            QVERIFY(file.resize(0));
            QVERIFY(file.seek(0));
            file.write(header.chopped(1));
        }
        const auto [restarted, again] = j.again();
        add(*again, "b");
        QCOMPARE(restarted->names, QStringList{"b"});
        QCOMPARE(replay(j.journal->fileName()), QStringList{"b"});
        awaitTask(j.journal->read());
        QCOMPARE(j.names->names, QStringList{"b"});
        const auto [fresh, third] = j.again();
        awaitTask(third->read());
        QCOMPARE(fresh->names, QStringList{"b"});
    }

    void aDamagedFileReadsEmptyAndIsWrittenAnew() {
        OneJournal j;
        {
            QFile file(j.journal->fileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2, '\0') + "garbage\n{\"add\":\"b\"}\n");
        }
        const auto [fresh, again] = j.again();
        awaitTask(again->read());
        QVERIFY(fresh->names.isEmpty());
        add(*again, "c");
        QCOMPARE(replay(j.journal->fileName()), QStringList{"c"});
    }

    void whatAnEarlierVersionKeptMovesInOnce() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        QSettings(ini, QSettings::IniFormat).setValue("names:u1", R"(["a","b"])");
        PrefsStore store(ini);
        const auto names = std::make_shared<Names>();
        awaitTask(store.journal("names:u1", "names:u1", names)->read());
        QCOMPARE(names->names, (QStringList{"a", "b"}));
        QCOMPARE(fileValue(ini, "names:u1"), std::nullopt);
        // Left by an earlier version after the move (or by a kill before the removal): dropped.
        QSettings(ini, QSettings::IniFormat).setValue("names:u1", R"(["old"])");
        const auto again = std::make_shared<Names>();
        awaitTask(PrefsStore(ini).journal("names:u1", "names:u1", again)->read());
        QCOMPARE(again->names, (QStringList{"a", "b"}));
        QCOMPARE(fileValue(ini, "names:u1"), std::nullopt);
    }

    void twoProcessesAppendingKeepEveryRecord() {
        QTemporaryDir dir;
        const int count = 700; // enough for the file to be rewritten while both append
        auto [a, b] = startPair("StoreChildren", "appendToOneJournal", dir.path(), count);
        waitFor(*a);
        waitFor(*b);
        const auto names = std::make_shared<Names>();
        const auto journal = PrefsStore(dir.filePath("prefs.ini")).journal("names", {}, names);
        awaitTask(journal->read());
        QCOMPARE(sorted(names->names), sorted(expectedOf("a", count) + expectedOf("b", count)));
    }

    void oneTurnAtATime() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("prefs.ini");
        const auto one = PrefsStore(ini).journal("names", {}, std::make_shared<Names>());
        const auto two = PrefsStore(ini).journal("names", {}, std::make_shared<Names>());
        MemoryStore memory;
        const auto three = memory.journal("names", {}, std::make_shared<Names>());
        const auto four = memory.journal("names", {}, std::make_shared<Names>());
        for (const auto& [first, second] : {std::pair{one, two}, std::pair{three, four}}) {
            auto turn = first->tryTurn();
            QVERIFY(turn);
            QVERIFY(!second->tryTurn());
            turn.reset();
            QVERIFY(second->tryTurn());
        }
    }

    void inMemoryTheJournalsOfOneStoreShareTheirRecords() {
        MemoryStore store;
        const auto mine = std::make_shared<Names>();
        const auto theirs = std::make_shared<Names>();
        const auto one = store.journal("names", {}, mine);
        const auto two = store.journal("names", {}, theirs);
        add(*one, "a");
        awaitTask(two->change([] { return QList<QJsonObject>{adding("b"), removing("a")}; }));
        awaitTask(one->read());
        QCOMPARE(mine->names, QStringList{"b"});
        QVERIFY(one->fileName().isEmpty());
    }
};

TABRO_TEST(StoreChildren)
TABRO_TEST(PrefsStoreTest)
TABRO_TEST(StoreJournalTest)
#include "store_test.moc"
