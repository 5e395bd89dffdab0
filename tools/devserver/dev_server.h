#pragma once
#include "fake_server.h"

#include <QDir>

#include <optional>

// The local stand-in for the network's server: reads answer from JSON files under the
// data folder ("/api/v1/a/b" reads "a/b.json"), writes are echoed back with a new version.
// A write to a path with a "<path>.post.json" beside it gets that file's scripted answer.
// It holds no business logic.
class DevServer {
public:
    explicit DevServer(const QString& dataDir);

    FakeResponse answer(const FakeRequest& request) const;
    // The data file for a path under "/api/v1", or empty when the path cannot name one.
    QString fileFor(const QString& path) const;

    static constexpr const char* kPrefix = "/api/v1";

private:
    std::optional<FakeResponse> scriptedWrite(const FakeRequest& request) const;
    QDir _data;
};
