#pragma once
// A signed-in central state over the fake server on 15 March 2024 (UTC+5), whose user holds the
// control rights, in Russian or Kazakh.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "screen_harness.h"
#include "i18n/common/strings.h"

#include <QJsonArray>

#include <memory>

using namespace Qt::StringLiterals;

inline std::unique_ptr<ControllerFixture> controlFixture(const QStringList& rights = {"control.view"},
                                                         const QString& language = u"ru"_s) {
    auto f = std::make_unique<ControllerFixture>(language);
    QJsonObject me = sampleMe();
    me.insert("language", language);
    me.insert("permissions", QJsonArray::fromStringList(rights));
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    awaitTask(f->signIn());
    return f;
}

// The request target as it went out, without the base: "/problems/a%2Fb/take?x=1".
inline QString sentTarget(const FakeRequest& request) {
    return QString::fromLatin1(request.rawTarget).mid(int(qstrlen("/api/v1")));
}
