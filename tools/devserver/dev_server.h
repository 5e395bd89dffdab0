#pragma once
#include "fake_server.h"

#include <QDir>

// The local stand-in for the network's server: reads answer from JSON files under the
// data folder ("/api/v1/a/b" reads "a/b.json"), writes are echoed back with a new version.
// It holds no business logic.
class DevServer {
public:
    explicit DevServer(const QString& dataDir);

    FakeResponse answer(const FakeRequest& request) const;
    // The data file for a path under "/api/v1", or empty when the path cannot name one.
    QString fileFor(const QString& path) const;

    static constexpr const char* kPrefix = "/api/v1";

private:
    QDir _data;
};
