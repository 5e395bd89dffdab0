#pragma once
// A branch's edge server for tests: HTTPS with the fake servers' self-signed certificate,
// answering the route's probe of the user, its health checks and its status reads as an edge
// that works does. record() is what the main server says of a branch served through it.
#include "fake_server.h"

#include <QJsonObject>

class FakeBranchEdge : public FakeServer {
public:
    FakeBranchEdge() : FakeServer(Scheme::Https) {
        on("GET", QStringLiteral("/api/v1/me"), FakeResponse::json(QJsonObject{{"id", "u1"}}));
        on("GET", QStringLiteral("/api/v1/health"), FakeResponse::json(QJsonObject{{"ok", true}}));
        on("GET", QStringLiteral("/edge/status"), FakeResponse::json(QJsonObject{{"mode", "ONLINE"}}));
    }
    QString apiUrl() const { return url(QStringLiteral("/api/v1")); }
    // Pinned to the certificate the server shows.
    QJsonObject record() const {
        return QJsonObject{{"url", url(QStringLiteral("/api/v1/"))}, {"fingerprint", certificateSha256()}};
    }
};
