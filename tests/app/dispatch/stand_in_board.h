#pragma once
// The dispatch board over the stand-in server's sample branch r-abay, as `make run` shows it, for
// a user with the rights the test gives.

#include "dev_server.h"
#include "dispatch_fixture.h"

inline std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev,
                                                         const QStringList& rights = kDispatchRights) {
    auto f = std::make_unique<ControllerFixture>();
    f->controller->viewClock = [] { return QDateTime::currentDateTime(); };
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray::fromStringList(rights));
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    f->server.on("GET", "/api/v1/restaurants",
                 [&dev](const FakeRequest& request) { return dev.answer(request); });
    f->server.on("GET", "/api/v1/me/view-settings",
                 FakeResponse::json(
                     QJsonObject{{"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "r-abay"}}},
                                 {"period", QJsonObject{{"preset", "TODAY"}}}}));
    f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
    // The fixture's own catch-all for writes gives way to the stand-in's.
    f->server.on("POST", "/api/v1/**", [&dev](const FakeRequest& request) { return dev.answer(request); });
    awaitTask(f->signIn());
    return f;
}

struct StandInBoard : BoardPage {
    explicit StandInBoard(const DevServer& dev, const QStringList& rights = kDispatchRights)
        : BoardPage(standInFixture(dev, rights)) {}
};
