#pragma once
// The dispatch board over the stand-in server's sample branch r-abay, as `make run` shows it, for
// a user with the rights the test gives.

#include "dispatch_fixture.h"
#include "stand_in_routes.h"

inline std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev,
                                                         const QStringList& rights = kDispatchRights) {
    auto f = std::make_unique<ControllerFixture>();
    f->controller->viewClock = [] { return QDateTime::currentDateTime(); };
    f->server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith(rights)));
    f->server.on("GET", "/api/v1/restaurants", standInAnswers(dev));
    f->server.on("GET", "/api/v1/me/view-settings",
                 FakeResponse::json(
                     QJsonObject{{"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "r-abay"}}},
                                 {"period", QJsonObject{{"preset", "TODAY"}}}}));
    // The fixture's own catch-all for writes gives way to the stand-in's.
    routeToStandIn(f->server, {.methods = {"POST"}}, standInAnswers(dev));
    awaitTask(f->signIn());
    return f;
}

struct StandInBoard : BoardPage {
    explicit StandInBoard(const DevServer& dev, const QStringList& rights = kDispatchRights)
        : BoardPage(standInFixture(dev, rights)) {}
};
