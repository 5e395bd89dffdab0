#pragma once
// Text values by key: the user's preferences on this machine, or a map in memory.
// Writes reach the disk at the moment they are made.

#include <QHash>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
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
};

// Over QSettings (the user's preferences of the platform), shared by the whole run.
class PrefsStore : public SettingsStore {
public:
    // Empty: the application's own preferences; else an INI file at that path (tests).
    explicit PrefsStore(QString iniPath = {});

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, std::optional<QString> value) override;
    QCoro::Task<std::optional<QString>> update(QString key, Change change) override;

    // The same operations, done at once; for code that cannot wait.
    std::optional<QString> readNow(const QString& key) const;
    void writeNow(const QString& key, const std::optional<QString>& value);
    std::optional<QString> updateNow(const QString& key, const Change& change);

private:
    QString lockPath() const;
    QString _iniPath;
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
