#pragma once
// A signed-in central state over the fake server on 5 March 2025, viewing branch r2 for the
// last 7 days, whose user holds the given rights and modules.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "screen_harness.h"
#include "i18n/common/strings.h"

#include <QJsonArray>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

inline QDateTime reportsNow() {
    return QDateTime(QDate(2025, 3, 5), QTime(12, 0), QTimeZone(5 * 3600));
}

inline std::unique_ptr<ControllerFixture> reportsFixture(const QStringList& rights = {"analytics.view"},
                                                         const QJsonObject& modules = {}) {
    auto f = std::make_unique<ControllerFixture>();
    f->controller->viewClock = reportsNow;
    f->server.on("GET", "/api/v1/me",
                 FakeResponse::json(sampleMeWith(rights, {{"features", QJsonObject{{"modules", modules}}}})));
    awaitTask(f->signIn());
    return f;
}

// A request's query in the order it was sent: "from=2025-03-01&to=...".
inline QString sentQuery(const FakeRequest& request) {
    return request.query.toString(QUrl::FullyDecoded);
}
