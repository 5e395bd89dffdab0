/*
 * Answers reads, writes and removals from a hash held in the object, and calls each callback
 * before the method returns, so the caller's next step runs inside its own call.
 */
#include "native/memory_secure_storage.h"

void TabroMemorySecureStorage::read(const QString& key, std::function<void(bool, std::optional<QString>)> done) {
    if (_broken) {
        done(false, std::nullopt);
        return;
    }
    const auto it = _values.constFind(key);
    done(true, it == _values.constEnd() ? std::nullopt : std::optional<QString>(*it));
}

void TabroMemorySecureStorage::write(const QString& key, const QString& value, std::function<void(bool)> done) {
    if (!_broken)
        _values.insert(key, value);
    done(!_broken);
}

void TabroMemorySecureStorage::remove(const QString& key, std::function<void(bool)> done) {
    if (!_broken)
        _values.remove(key);
    done(!_broken);
}
