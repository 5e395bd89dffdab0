#pragma once
#include "native/tabro_host.h"

#include <QHash>

// A secure store kept in memory: for tests, and where the platform has none.
class TabroMemorySecureStorage : public TabroSecureStorage {
public:
    void read(const QString& key, std::function<void(bool, std::optional<QString>)> done) override;
    void write(const QString& key, const QString& value, std::function<void(bool)> done) override;
    void remove(const QString& key, std::function<void(bool)> done) override;

    // A store that cannot be opened: every call fails.
    void setBroken(bool broken) { _broken = broken; }
    const QHash<QString, QString>& values() const { return _values; }

private:
    QHash<QString, QString> _values;
    bool _broken = false;
};
