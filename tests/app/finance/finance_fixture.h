#pragma once
// A signed-in central state over the fake server whose user holds the given rights; a given
// store is the preferences of an earlier run.

#include "../state/controller_fixture.h"
#include "await_task.h"

#include <QJsonArray>

#include <memory>

inline std::unique_ptr<ControllerFixture> financeFixture(const QStringList& rights,
                                                         const QStringList& networkRights = {},
                                                         const QJsonObject& modules = {},
                                                         std::shared_ptr<MemoryStore> store = nullptr) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"), std::move(store));
    f->server.on("GET", "/api/v1/me",
                 FakeResponse::json(
                     sampleMeWith(rights, {{"networkPermissions", QJsonArray::fromStringList(networkRights)},
                                           {"features", QJsonObject{{"modules", modules}}}})));
    awaitTask(f->signIn());
    return f;
}
