#pragma once
// Text values by key: the user's preferences on this machine, or a map in memory.
// Writes reach the disk at the moment they are made.

#include "store/store_journal.h"

#include <QHash>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // No value deletes the key.
    virtual QCoro::Task<void> write(QString key, std::optional<QString> value) = 0;
    // Reads, changes and writes one key as one step, so that two running instances of the
    // program never lose each other's changes. Answers what was written.
    using Change = std::function<std::optional<QString>(const std::optional<QString>& current)>;
    virtual QCoro::Task<std::optional<QString>> update(QString key, Change change);
    // A journal of records (see StoreJournal) kept beside the values under `name`, applied to
    // `state`; on first use it takes over what an earlier version kept under the value
    // `legacyKey`. Here in memory, shared by the journals of this store with the same name.
    virtual std::shared_ptr<StoreJournal> journal(QString name, QString legacyKey,
                                                  std::shared_ptr<JournalState> state);

private:
    QHash<QString, std::shared_ptr<StoreJournalLines>> _journals;
};

// Over QSettings (the user's preferences of the platform), shared by the whole run, and the
// journals in files beside them. Every read and change runs under the preferences' lock file
// and reads the file afresh; nothing a change depends on comes from a cache.
class PrefsStore : public SettingsStore {
public:
    // Empty: the application's own preferences; else an INI file at that path (tests).
    explicit PrefsStore(QString iniPath = {});
    ~PrefsStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, std::optional<QString> value) override;
    QCoro::Task<std::optional<QString>> update(QString key, Change change) override;
    std::shared_ptr<StoreJournal> journal(QString name, QString legacyKey,
                                          std::shared_ptr<JournalState> state) override;

    // The same operations, done at once, blocking while another instance holds the lock; for
    // code that cannot wait.
    std::optional<QString> readNow(const QString& key) const;
    void writeNow(const QString& key, const std::optional<QString>& value);
    std::optional<QString> updateNow(const QString& key, const Change& change);

    // How long a read or change waits for a lock that a live instance holds before it fails
    // with StoreBusy; 10 s. Its journals too.
    void setPatience(std::chrono::milliseconds patience);
    // The preferences file; on Windows without a path, the registry's name for them.
    QString fileName() const;

private:
    struct Core;
    std::shared_ptr<Core> _core;
};

// In memory: nothing survives the process.
class MemoryStore : public SettingsStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, std::optional<QString> value) override;

    const QHash<QString, QString>& values() const { return _values; }

private:
    QHash<QString, QString> _values;
};
