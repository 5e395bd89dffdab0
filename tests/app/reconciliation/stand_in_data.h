#pragma once
// The stand-in server's sample reconciliations behind the fake server, as "make run" serves them:
// the fixture's branch r2 reads as the sample's "Достык 91" (r-dostyk).

#include "reconciliation_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QUrlQuery>

namespace rec {
inline void standInRoutes(FakeServer& server) {
    auto stand = std::make_shared<DevServer>(standInData());
    const FakeHandler forward = [stand](const FakeRequest& request) {
        FakeRequest asked = request;
        if (asked.query.queryItemValue(u"restaurantId"_s) == u"r2"_s) {
            asked.query.removeAllQueryItems(u"restaurantId"_s);
            asked.query.addQueryItem(u"restaurantId"_s, u"r-dostyk"_s);
        }
        asked.body.replace("\"r2\"", "\"r-dostyk\"");
        return stand->answer(asked);
    };
    for (const QByteArray method : {"GET", "POST", "PUT"}) {
        server.on(method, b + u"/reconciliations"_s, forward);
        server.on(method, b + u"/reconciliations/**"_s, forward);
    }
    server.on("GET", b + u"/money-dashboard"_s, forward);
}
} // namespace rec
