#pragma once
// A test's fake server answering as the stand-in server does over its sample data, where the test
// routes it so: the screens then show what `make run` shows.

#include "dev_server.h"
#include "fake_server.h"
#include "test_main.h"

#include <QList>
#include <QStringList>

#include <memory>

inline QString standInData() {
    return tabroSourceDir() + QStringLiteral("/tools/devserver/data");
}

// The stand-in's answers. Copies share one stand-in, which keeps what is written to it for the run.
inline FakeHandler standInAnswers(std::shared_ptr<const DevServer> stand) {
    return [stand = std::move(stand)](const FakeRequest& request) { return stand->answer(request); };
}
inline FakeHandler standInAnswers(const QString& dataDir = standInData()) {
    return standInAnswers(std::make_shared<const DevServer>(dataDir));
}
// The answers of a stand-in the test keeps for as long as the server answers.
inline FakeHandler standInAnswers(const DevServer& stand) {
    return [&stand](const FakeRequest& request) { return stand.answer(request); };
}

struct StandInRoutes {
    // The requests no route takes.
    bool fallback = true;
    // Routed on each path below, over the test's own routes of them made before (the signed-in
    // fixture's catch-all writes, its user).
    QList<QByteArray> methods{};
    QStringList paths{QStringLiteral("/**")};
    QString base = QStringLiteral("/api/v1");
};

// Routes the server to the answers as said; gives them back for routes of the test's own.
inline FakeHandler routeToStandIn(FakeServer& server, const StandInRoutes& routes = {},
                                  FakeHandler answers = standInAnswers()) {
    if (routes.fallback)
        server.setFallback(answers);
    for (const QByteArray& method : routes.methods)
        for (const QString& path : routes.paths)
            server.on(method, routes.base + path, answers);
    return answers;
}
