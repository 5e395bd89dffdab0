#include "store/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <memory>

namespace {
std::unique_ptr<QSettings> open(const QString& iniPath) {
    if (iniPath.isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}
} // namespace

QCoro::Task<std::optional<QString>> SettingsStore::update(QString key, Change change) {
    const std::optional<QString> current = co_await read(key);
    std::optional<QString> next = change(current);
    co_await write(key, next);
    co_return next;
}

PrefsStore::PrefsStore(QString iniPath) : _iniPath(std::move(iniPath)) {}

QString PrefsStore::lockPath() const {
    // Beside the preferences file, so every instance of the same user finds the same lock.
    // Not "<file>.lock": QSettings takes that one itself while it syncs.
    const QString file = open(_iniPath)->fileName();
    const QFileInfo info(file);
    if (info.isAbsolute() && QDir().mkpath(info.absolutePath()))
        return file + QStringLiteral(".update.lock");
    return QDir::temp().filePath(QStringLiteral("ovelka_business-prefs.lock"));
}

std::optional<QString> PrefsStore::readNow(const QString& key) const {
    // A fresh QSettings reads what another running instance may have written.
    const auto settings = open(_iniPath);
    const QVariant value = settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void PrefsStore::writeNow(const QString& key, const std::optional<QString>& value) {
    const auto settings = open(_iniPath);
    if (value)
        settings->setValue(key, *value);
    else
        settings->remove(key);
    settings->sync();
}

std::optional<QString> PrefsStore::updateNow(const QString& key, const Change& change) {
    QLockFile lock(lockPath());
    lock.setStaleLockTime(10000);
    const bool locked = lock.tryLock(5000);
    if (!locked)
        qWarning("preferences: could not take the lock; changing %s without it", qPrintable(key));
    std::optional<QString> next = change(readNow(key));
    writeNow(key, next);
    return next;
}

QCoro::Task<std::optional<QString>> PrefsStore::read(QString key) {
    co_return readNow(key);
}

QCoro::Task<void> PrefsStore::write(QString key, std::optional<QString> value) {
    writeNow(key, value);
    co_return;
}

QCoro::Task<std::optional<QString>> PrefsStore::update(QString key, Change change) {
    co_return updateNow(key, change);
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
