/*
 * Builds a BusinessController that talks over HTTP to a FakeServer and gives the canned answers
 * that a sign-in reads. The JSON builders describe one user, three branches and two cities;
 * sampleRoutes puts them on the server, and the fixture calls it before it makes the client from
 * the server's address. Construction signs nobody in: a test first changes the routes or
 * preferences it cares about, then waits for signIn(), then looks at the controller, the store or
 * the request log. The store is shared between the test and the controller, so values written
 * before the sign-in are seen by it and values saved by it can be checked.
 */
#pragma once
// A central state over a real fake server: a network with two cities and three branches in
// two time zones, and a user with rights, as the sign-in load reads them.

#include "api/core_api.h"
#include "connect/network_directory.h"
#include "connect/phone_sign_in.h"
#include "connect/remember_me.h"
#include "fake_server.h"
#include "i18n/tabro_language.h"
#include "native/memory_secure_storage.h"
#include "state/common/business_controller.h"
#include "store/settings_store.h"
#include "theme/theme_choice.h"
#include "ui/common/controller_texts.h"

#include <QTest>

#include <QJsonArray>
#include <QTimeZone>

#include <memory>

// Holds cases that the load has to sort out: the CITY role is revoked and must count neither as a
// role nor as a scope, and the module "odd" has a text where a boolean belongs, which still counts
// as switched on.
inline QJsonObject sampleMe() {
    return QJsonObject{
        {"language", "ru"},
        {"user", QJsonObject{{"displayName", "Айгерим"}, {"id", "u1"}, {"companyId", "co1"}}},
        {"permissions", QJsonArray{"crm.view", "delivery.view", "stock.document.create"}},
        {"networkPermissions", QJsonArray{"integration.manage"}},
        {"roleAssignments",
         QJsonArray{QJsonObject{{"scopeType", "NETWORK"},
                                {"role", QJsonObject{{"code", "owner"}, {"name", "Владелец"}}}},
                    QJsonObject{{"scopeType", "CITY"},
                                {"revokedAt", "2024-01-01T00:00:00Z"},
                                {"role", QJsonObject{{"code", "old"}}}}}},
        {"features",
         QJsonObject{{"loyaltyEnabled", true},
                     {"modules", QJsonObject{{"own_delivery", true}, {"loyalty", false}, {"odd", "yes"}}}}}};
}

// The sample user with these rights, and the members given in place of its own.
inline QJsonObject sampleMeWith(const QStringList& rights, const QJsonObject& more = {}) {
    // Replaces whole top-level members, without merging: a "features" object given in `more` drops
    // the sample's loyaltyEnabled and modules together. `more` goes in last, so a "permissions"
    // member there wins over `rights`.
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray::fromStringList(rights));
    for (auto it = more.begin(); it != more.end(); ++it)
        me.insert(it.key(), it.value());
    return me;
}

inline QJsonObject branchJson(const QString& id, const QString& name, const QString& city,
                              const QString& zone) {
    return QJsonObject{{"id", id}, {"name", name}, {"cityId", city}, {"timezone", zone}};
}

// City c1 has two branches and c2 has r3 alone, so choosing city c2 leaves r3 as the one possible
// current branch.
inline QJsonObject sampleBranches() {
    return QJsonObject{{"items", QJsonArray{branchJson("r1", "Абая", "c1", "Asia/Almaty"),
                                            branchJson("r2", "Достык", "c1", "Asia/Almaty"),
                                            branchJson("r3", "Мангилик Ел", "c2", "Asia/Aqtobe")}}};
}

inline QJsonObject sampleCities() {
    return QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Алматы"}},
                                            QJsonObject{{"id", "c2"}, {"name", "Астана"}}}}};
}

// A test may call server.on again for one of these paths before it signs in; the later answer is
// then the one served.
inline void sampleRoutes(FakeServer& server) {
    const QString b = QStringLiteral("/api/v1");
    server.on("GET", b + "/me", FakeResponse::json(sampleMe()));
    server.on("GET", b + "/restaurants", FakeResponse::json(sampleBranches()));
    server.on("GET", b + "/cities", FakeResponse::json(sampleCities()));
    server.on("GET", b + "/me/data-policy",
              FakeResponse::json(QJsonObject{{"version", "3"}, {"title", "Политика"}, {"accepted", true}}));
    // The saved place is r2, not the first branch, so a test can tell a place that was read from a
    // fallback to the start of the list.
    server.on("GET", b + "/me/view-settings",
              FakeResponse::json(QJsonObject{
                  {"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "r2"}}},
                  {"period", QJsonObject{{"preset", "DAYS_7"}}},
                  {"nav", QJsonObject{{"pinned", QJsonArray{"stock"}}, {"hidden", QJsonArray{"crm"}}}}}));
    server.on("GET", b + "/me/notifications", FakeResponse::json(QJsonObject{{"unread", 4}}));
    server.on("GET", b + "/onboarding", FakeResponse::json(QJsonObject{{"due", true}}));
    // The wildcards answer the writes a test does not care about, such as saved view settings or
    // the logout call. A test that needs a certain answer registers the exact path afterwards.
    server.on("PUT", b + "/**", FakeResponse::json(QJsonObject{}));
    server.on("POST", b + "/**", FakeResponse::json(QJsonObject{}));
    server.on("DELETE", b + "/**", FakeResponse::empty(204));
}

inline QJsonObject tokens() {
    return QJsonObject{{"accessToken", "access-1"}, {"refreshToken", "refresh-1"}};
}

// The controller is declared last because it is built with the store, the secure storage and the
// server's address, all of which must exist first.
struct ControllerFixture {
    FakeServer server;
    std::shared_ptr<MemoryStore> store;
    TabroMemorySecureStorage secure;
    std::unique_ptr<BusinessController> controller;

    // A given store is the preferences of an earlier run.
    explicit ControllerFixture(QString language = QStringLiteral("ru"),
                               std::shared_ptr<MemoryStore> given = nullptr)
        : store(given ? std::move(given) : std::make_shared<MemoryStore>()) {
        server.listen();
        sampleRoutes(server);
        auto* api = new CoreApi(server.url("/api/v1"));
        // The lambda below holds its own shared pointer, so the store stays alive as long as the
        // join can write to it, whatever happens to the fixture's member.
        std::shared_ptr<MemoryStore> keep = store;
        auto join = std::make_unique<NetworkJoin>(std::make_shared<NetworkDirectory>(QString()),
                                                  [keep](QString key, std::optional<QString> value) {
                                                      return keep->write(std::move(key), std::move(value));
                                                  });
        controller = std::make_unique<BusinessController>(
            api, std::make_unique<TabroLanguage>(language, false, *store), std::move(join),
            TabroRememberMe::device(secure, *store), store,
            std::make_unique<TabroThemeChoice>(std::nullopt, *store));
        giveStockQueueTexts(*controller);
        // A fixed noon at UTC+5 keeps period ranges the same on whatever day the tests run: DAYS_7
        // is 9 to 15 March 2024.
        controller->viewClock = [] {
            return QDateTime(QDate(2024, 3, 15), QTime(12, 0), QTimeZone(5 * 3600));
        };
    }

    // A request still under way when the client goes would never resume its waits.
    ~ControllerFixture() {
        (void)tabroWaitFor([this] { return controller->api().client()->inFlight() == 0; }, 5000);
        // The wait above gives up after 5000 ms and its result is ignored, so a stuck request
        // slows the teardown but cannot hang it. The reset happens here, while the server member
        // still exists.
        controller.reset();
    }

    // Starts after the phone step, with tokens already granted, so what runs is the load of the
    // signed-in state. A failed load is thrown to whoever waits for the task.
    QCoro::Task<void> signIn() {
        return controller->openSignedIn(TabroPhoneSigned{server.url("/api/v1"), tokens(), std::nullopt});
    }

    // "GET /me" and the like, in the order the server saw them; the edge route's own reads,
    // which run on beside the load, are left out.
    QStringList seen() const {
        // mid(7) cuts the "/api/v1" prefix: "/api/v1/me" becomes "/me". Queries are not part of
        // the text, and clearLog() on the server starts the list afresh.
        QStringList list;
        for (const FakeRequest& request : server.requests())
            if (!request.path.endsWith(QStringLiteral("/branch-edge")))
                list.append(QString::fromLatin1(request.method) + u' ' + request.path.mid(7));
        return list;
    }
};
