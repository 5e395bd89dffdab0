#pragma once
// One signed-in central state for the menu tests: the fake server of the state tests, its
// unrouted requests answered by the stand-in server over its sample data, and the faults the
// menu calls must meet (code conflicts, a stale version, a failure at the k-th request, a
// gateway error, a slow answer).

#include "../app/state/controller_fixture.h"
#include "await_task.h"
#include "screen_harness.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include <QJsonArray>

#include <memory>

inline QStringList menuRights() {
    return {"recipe.view",  "recipe.edit",     "recipe.approve",
            "price.manage", "stoplist.manage", "stock.cost.view"};
}

struct MenuFixture {
    static constexpr const char* base = "/api/v1";

    std::unique_ptr<ControllerFixture> f;
    std::shared_ptr<DevServer> stand;
    // The request to refuse, counted in the server's log from where the count began.
    std::shared_ptr<qsizetype> countFrom = std::make_shared<qsizetype>(0);
    std::shared_ptr<qsizetype> refuseAt = std::make_shared<qsizetype>(0);

    // The stand-in answers every read, the sign-in's too: the sample network and its owner.
    struct Sample {};
    explicit MenuFixture(Sample) : MenuFixture(menuRights(), false) {
        const FakeHandler forward = [stand = stand](const FakeRequest& request) {
            return stand->answer(request);
        };
        f->server.on("GET", path(QStringLiteral("/**")), forward);
        signIn();
    }

    explicit MenuFixture(const QStringList& rights = menuRights(), bool signedIn = true)
        : f(std::make_unique<ControllerFixture>()), stand(std::make_shared<DevServer>(standInData())) {
        const FakeHandler forward = [stand = stand, server = &f->server, countFrom = countFrom,
                                     refuseAt = refuseAt](const FakeRequest& request) {
            if (*refuseAt > 0 && server->requests().size() - *countFrom == *refuseAt)
                return FakeResponse::error(500, QStringLiteral("INTERNAL_ERROR"), QStringLiteral("boom"));
            return stand->answer(request);
        };
        // The state tests' catch-all writes would hide the stand-in's answers.
        f->server.setFallback(forward);
        for (const char* method : {"POST", "PUT", "PATCH", "DELETE"})
            f->server.on(method, path(QStringLiteral("/**")), forward);
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray::fromStringList(rights));
        f->server.on("GET", path(QStringLiteral("/me")), FakeResponse::json(me));
        if (signedIn)
            signIn();
    }

    void signIn() {
        awaitTask(f->signIn());
        f->server.clearLog();
    }
    BusinessController& c() const { return *f->controller; }
    FakeServer& server() const { return f->server; }
    static QString path(const QString& rest) { return QString::fromLatin1(base) + rest; }

    // The next n writes of this method and path are refused as a taken code (or another field).
    void codeConflicts(const QByteArray& method, const QString& rest, int n,
                       const QString& field = QStringLiteral("code")) {
        for (int i = 0; i < n; ++i)
            server().queue(method, path(rest), conflict(QJsonObject{{"field", field}}));
    }
    // The next write of this method and path finds a newer version on the server.
    void staleVersion(const QByteArray& method, const QString& rest, int expected, int current) {
        server().queue(method, path(rest),
                       conflict(QJsonObject{{"expectedVersion", expected}, {"currentVersion", current}}));
    }
    void gatewayDown(const QByteArray& method, const QString& rest) {
        server().queue(method, path(rest), FakeResponse::gatewayPage(502));
    }
    void slow(const QByteArray& method, const QString& rest, const QJsonValue& body, int ms) {
        FakeResponse response = FakeResponse::json(body);
        response.delayHead(ms);
        server().queue(method, path(rest), std::move(response));
    }
    // The next answer of this method and path waits until the test releases it.
    FakeHold held(const QByteArray& method, const QString& rest, const QJsonValue& body) {
        FakeHold gate;
        server().queue(method, path(rest), FakeResponse::json(body).held(gate));
        return gate;
    }
    // Every answer sent so far has reached whoever awaited it.
    [[nodiscard]] bool answered() const { return allAnswered(*c().api().client()); }
    // The k-th request from now (counting from 1) gets a 500, unless a scripted answer takes it.
    void failAt(int k) {
        *countFrom = server().requests().size();
        *refuseAt = k;
    }

    static FakeResponse conflict(const QJsonObject& details) {
        return FakeResponse::json(
            QJsonObject{
                {"error", QJsonObject{{"code", "CONFLICT"}, {"message", "conflict"}, {"details", details}}}},
            409);
    }
};
