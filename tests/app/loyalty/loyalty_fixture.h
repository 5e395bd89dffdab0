#pragma once
// The loyalty screens over the fake server: a signed-in user with the given rights in a network
// whose loyalty flag is given; dates in a fixed UTC+5 branch zone.

#include "../crm/crm_fixture.h"
#include "state/loyalty_api.h"

#include <QJsonArray>

inline std::unique_ptr<ControllerFixture> loyaltyFixture(const QStringList& rights, bool loyaltyOn = true) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray::fromStringList(rights));
    me.insert("features", QJsonObject{{"loyaltyEnabled", loyaltyOn}, {"modules", QJsonObject{{"loyalty", loyaltyOn}}}});
    f->server.on("GET", kCrmBase + "/me", FakeResponse::json(me));
    awaitTask(f->signIn());
    return f;
}

inline QJsonObject movement(const QString& type, const QString& amount, const QString& source = QStringLiteral("ORDER"),
                            const QJsonValue& reason = QJsonValue()) {
    return QJsonObject{{"occurredAt", "2026-03-04T12:10:00Z"},
                       {"type", type},
                       {"amount", amount},
                       {"sourceType", source},
                       {"reason", reason}};
}

inline QJsonObject walletJson(const QJsonArray& history, const QJsonValue& balance = QStringLiteral("1250.50"),
                              const QJsonArray& expiring = {}) {
    return QJsonObject{
        {"balance", balance}, {"available", "1000"}, {"expiring", expiring}, {"history", history}};
}
