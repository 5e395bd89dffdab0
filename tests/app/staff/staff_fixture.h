#pragma once
// A signed-in central state over the fake server whose user holds the given place and network
// rights under the given modules; the current branch is "r2".

#include "../state/controller_fixture.h"
#include "await_task.h"

#include <QJsonArray>

#include <memory>

inline const QString kStaffBase = QStringLiteral("/api/v1");

inline std::unique_ptr<ControllerFixture> staffFixture(const QStringList& rights,
                                                       const QStringList& networkRights = {},
                                                       const QJsonObject& modules = {}) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    f->server.on("GET", kStaffBase + "/me",
                 FakeResponse::json(
                     sampleMeWith(rights, {{"networkPermissions", QJsonArray::fromStringList(networkRights)},
                                           {"features", QJsonObject{{"modules", modules}}}})));
    awaitTask(f->signIn());
    return f;
}
