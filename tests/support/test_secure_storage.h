#pragma once
// A secure store over the host's interface that answers as the platform's keyring does: on a
// later turn of the event loop, and, when told, failing every call (no keyring, no D-Bus) or
// never answering (a keyring waiting on its own password prompt).

#include "native/tabro_host.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QStringList>

#include <functional>
#include <utility>

class TestSecureStorage : public TabroSecureStorage {
public:
    enum class Mode { answers, fails, silent };

    explicit TestSecureStorage(Mode mode = Mode::answers) : _mode(mode) {}

    void setMode(Mode mode) { _mode = mode; }
    const QHash<QString, QString>& values() const { return _values; }
    // Every key asked for, in order, answered or not.
    const QStringList& asked() const { return _asked; }
    int held() const { return int(_held.size()); }

    // Answers every call held while silent, as if the keyring's prompt was answered long
    // after: each read finds value, each write and removal succeeds.
    void answerLate(const QString& value) {
        const QList<std::function<void(const QString&)>> held = std::exchange(_held, {});
        for (const auto& answer : held)
            answer(value);
    }

    void read(const QString& key, std::function<void(bool, std::optional<QString>)> done) override {
        _asked << key;
        if (_mode == Mode::silent) {
            _held << [done](const QString& value) { done(true, value); };
            return;
        }
        const bool ok = _mode == Mode::answers;
        const std::optional<QString> value =
            ok && _values.contains(key) ? std::optional(_values.value(key)) : std::nullopt;
        later([done, ok, value] { done(ok, value); });
    }

    void write(const QString& key, const QString& value, std::function<void(bool)> done) override {
        change(key, value, std::move(done));
    }

    void remove(const QString& key, std::function<void(bool)> done) override {
        change(key, std::nullopt, std::move(done));
    }

private:
    void change(const QString& key, const std::optional<QString>& value, std::function<void(bool)> done) {
        _asked << key;
        if (_mode == Mode::silent) {
            _held << [done](const QString&) { done(true); };
            return;
        }
        const bool ok = _mode == Mode::answers;
        if (ok && value)
            _values.insert(key, *value);
        else if (ok)
            _values.remove(key);
        later([done, ok] { done(ok); });
    }

    static void later(std::function<void()> answer) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(answer), Qt::QueuedConnection);
    }

    Mode _mode;
    QHash<QString, QString> _values;
    QStringList _asked;
    QList<std::function<void(const QString&)>> _held;
};

Q_DECLARE_METATYPE(TestSecureStorage::Mode)
