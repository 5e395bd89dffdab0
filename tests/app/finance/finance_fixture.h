#pragma once
// A signed-in central state over the fake server whose user holds the given rights.

#include "../state/controller_fixture.h"
#include "await_task.h"

#include <QJsonArray>

#include <memory>

inline std::unique_ptr<ControllerFixture> financeFixture(const QStringList& rights,
                                                         const QStringList& networkRights = {},
                                                         const QJsonObject& modules = {}) {
    auto f = std::make_unique<ControllerFixture>();
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray::fromStringList(rights));
    me.insert("networkPermissions", QJsonArray::fromStringList(networkRights));
    me.insert("features", QJsonObject{{"modules", modules}});
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    awaitTask(f->signIn());
    return f;
}
