// The small call groups and the core calls: what reaches the server, what comes back, and
// the state the data-policy and theme calls leave.
#include "await_task.h"
#include "api/no_branch.h"
#include "controller_fixture.h"
#include "state/sites/app_connect_api.h"
#include "state/settings/branch_settings_api.h"
#include "state/staff/checklists_api.h"
#include "state/delivery/couriers_api.h"
#include "state/common/data_policy_api.h"
#include "state/delivery/delivery_zones_api.h"
#include "state/settings/devices_api.h"
#include "state/delivery/dispatch_api.h"
#include "state/guests/guest_care_api.h"
#include "state/settings/network_rules_api.h"
#include "state/settings/network_theme_api.h"
#include "state/common/onboarding_api.h"
#include "state/common/phone_login_api.h"
#include "state/stock/production_api.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Each path below is this prefix plus the route; both the registered answers and the expected
// paths are built from it, so the two sides cannot drift apart.
const QString b = QStringLiteral("/api/v1");

// Holds back the head of the answer, so a call is still waiting when the statement that started it
// has ended. An immediate answer would not exercise the waits in
// callsOutliveTheGroupThatStartedThem.
FakeResponse late(const QJsonValue& body, int status = 200) {
    FakeResponse response = FakeResponse::json(body, status);
    response.delayHead(50);
    return response;
}

// One shape serves both the load and the accept answers; tests tell policies apart by version and
// accepted. The title is wrapped in QString because + may yield a string builder expression, which
// the JSON initializer cannot take directly.
QJsonObject policy(const QString& version, bool accepted) {
    return {{"version", version},
            {"title", QString(QStringLiteral("Политика ") + version)},
            {"text", "..."},
            {"accepted", accepted}};
}
} // namespace

// Each slot builds its own ControllerFixture, so registered answers and request counts start
// afresh and the slots do not depend on their order.
class CallGroupsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The calls are awaited one by one, so r[i] below is the i-th call made here. A call added in
    // the middle shifts every later index and the total of nine.
    void requestsAsTheServerExpects() {
        ControllerFixture f;
        f.server.on("GET", b + "/network-rules", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        f.server.on("GET", b + "/crm/customers", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        BusinessController& c = *f.controller;
        awaitTask(NetworkRulesApi(c).networkRules());
        // The space in the id makes the encoding visible: "r 1" has to arrive as r%201.
        awaitTask(NetworkRulesApi(c).networkRules(QStringLiteral("c1"), QStringLiteral("r 1")));
        awaitTask(NetworkRulesApi(c).setNetworkRule({.rule = "guests.churn_days", .value = 45}));
        // The rule name goes into the path, not the body. Its slash must be sent as %2F, since a
        // bare one would split "a/b" into two path segments.
        awaitTask(NetworkRulesApi(c).setNetworkRule({.rule = "a/b",
                                                     .value = true,
                                                     .restaurantId = QStringLiteral("r1"),
                                                     .effectiveFrom = QStringLiteral("2024-04-01")}));
        // No colour is sent as an explicit null, not as a missing key; r[4] checks this.
        awaitTask(NetworkThemeApi(c).saveBrandColor(std::nullopt));
        // An empty filter still sends sort and limit, while q and segment are left out altogether.
        awaitTask(GuestCareApi(c).customers({}));
        // The plus has to become %2B, because a bare + in a query is commonly decoded as a space
        // and the phone search would lose it.
        awaitTask(GuestCareApi(c).customers({.search = QStringLiteral("+7 701"), .segment = QStringLiteral("vip")}));
        awaitTask(c.setTillPin("1234", "secret", std::nullopt));
        awaitTask(PhoneLoginApi(c).phoneLoginCode());
        const QList<FakeRequest> r = f.server.requests();
        // QCOMPARE returns from the slot on a mismatch, so checking the size first keeps the
        // indexing below within range.
        QCOMPARE(r.size(), 9);
        QVERIFY(r[0].rawTarget.endsWith("/network-rules"));
        QVERIFY(r[1].rawTarget.endsWith("/network-rules?cityId=c1&restaurantId=r%201"));
        // The whole object is compared, so the unset restaurantId and effectiveFrom must be absent
        // here, not null or empty.
        QCOMPARE(r[2].json(), QJsonValue(QJsonObject{{"value", 45}}));
        QVERIFY(r[3].rawTarget.endsWith("/network-rules/a%2Fb"));
        QCOMPARE(r[3].json(), QJsonValue(QJsonObject{
                                  {"value", true}, {"restaurantId", "r1"}, {"effectiveFrom", "2024-04-01"}}));
        QCOMPARE(r[4].json(), QJsonValue(QJsonObject{{"brandColor", QJsonValue::Null}}));
        QVERIFY(r[5].rawTarget.endsWith("/crm/customers?sort=lastOrder&limit=100"));
        QVERIFY(r[6].rawTarget.endsWith("/crm/customers?q=%2B7%20701&segment=vip&sort=lastOrder&limit=100"));
        // The nullopt passed as the third argument leaves no key in the body.
        QCOMPARE(r[7].json(), QJsonValue(QJsonObject{{"pin", "1234"}, {"password", "secret"}}));
        QCOMPARE(r[8].method, QByteArray("POST"));
        QCOMPARE(r[8].path, b + "/auth/phone-code");
    }

    // Each call starts from a group made for it and gone at once; every call still ends, with
    // the waits after its first one too (under AddressSanitizer a look at the group would show).
    void callsOutliveTheGroupThatStartedThem() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        // A policy has to be held before accepting, otherwise acceptDataPolicy sends nothing.
        // Version 3 is loaded here, then the route is switched to version 4 for the reload that
        // follows the refusal.
        f.server.on("GET", b + "/me/data-policy", FakeResponse::json(policy("3", false)));
        awaitTask(DataPolicyApi(c).loadDataPolicy());
        f.server.on("GET", b + "/me/data-policy", late(policy("4", false)));
        f.server.queue(
            "POST", b + "/me/data-policy/accept",
            late(QJsonObject{{"error",
                              QJsonObject{{"code", "CONFLICT"},
                                          {"message", "changed"},
                                          {"details", QJsonObject{{"rule", "DATA_POLICY_CHANGED"}}}}}},
                 409));
        f.server.on("GET", b + "/network-rules", late(QJsonObject{{"items", QJsonArray()}}));
        f.server.on("GET", b + "/onboarding", late(QJsonObject{{"due", true}}));
        f.server.on("GET", b + "/me/notifications", late(QJsonObject{{"unread", 2}}));
        f.server.on("POST", b + "/auth/phone-code", late(QJsonObject{{"qr", "123456"}}));
        f.server.on("GET", b + "/network/app-connect", late(QJsonObject()));
        f.server.on("DELETE", b + "/network-theme/logo", late(QJsonObject()));
        f.server.on("GET", b + "/network-theme", late(QJsonObject()));

        // Each temporary group is destroyed at the end of its own statement, while its delayed
        // answer is still outstanding. The tasks are kept in variables and awaited only after all
        // seven have started.
        auto accept = DataPolicyApi(c).acceptDataPolicy();
        auto rules = NetworkRulesApi(c).networkRules();
        auto onboarding = OnboardingApi(c).loadOnboarding();
        auto unread = GuestCareApi(c).notifications(true);
        auto code = PhoneLoginApi(c).phoneLoginCode();
        auto links = AppConnectApi(c).loadAppConnect();
        auto removal = NetworkThemeApi(c).removeLogo();

        // This call waits twice: for the 409 and then for the reload. Finding version 4 right
        // after the exception shows that the reload finished before the refusal was passed on.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(std::move(accept)));
        QCOMPARE(c.dataPolicy()->version, QStringLiteral("4"));
        QVERIFY(awaitTask(std::move(rules)).rules.isEmpty());
        QVERIFY(awaitTask(std::move(onboarding)).due);
        QCOMPARE(awaitTask(std::move(unread)).unread, 2);
        QCOMPARE(awaitTask(std::move(code)).qr, QStringLiteral("123456"));
        QCOMPARE(awaitTask(std::move(links)).apps.size(), 3);
        // Removing the logo is a DELETE followed by a GET of the theme. The empty object is not a
        // theme, hence nullopt, and the count below proves the second request was still made.
        QCOMPARE(awaitTask(std::move(removal)), std::nullopt);
        QCOMPARE(f.server.count("GET", b + "/network-theme"), 1);
    }

    // Besides the missing branch, this pins two ways of reading a malformed answer: a bad list
    // item throws, while a bad flag counts as not set.
    void branchCallsNeedABranchBeforeAnyRequest() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(DevicesApi(c).printers()));
        // Must stay ahead of the calls below, which do reach the server and would raise the count.
        QCOMPARE(f.server.requests().size(), 0);
        // Items that are not objects fail the whole answer.
        f.server.on("GET", b + "/menu-categories", FakeResponse::json(QJsonObject{{"items", QJsonArray{1}}}));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(c.menuCategories()));
        // "yes" is a string, not a boolean, so it reads as false and does not throw.
        f.server.on("GET", b + "/me/offline-pin", FakeResponse::json(QJsonObject{{"isSet", "yes"}}));
        QVERIFY(!awaitTask(c.tillPinSet()));
    }

    // The list of apps does not come from the answer: an empty object still yields three entries,
    // with kds at index 2 and no links set.
    void appLinksAlwaysNameThreeApps() {
        ControllerFixture f;
        f.server.on("GET", b + "/network/app-connect", FakeResponse::json(QJsonObject()));
        const AppConnect empty = awaitTask(AppConnectApi(*f.controller).loadAppConnect());
        QCOMPARE(empty.apps.size(), 3);
        QCOMPARE(empty.apps[2].app, QStringLiteral("kds"));
        QVERIFY(!empty.apps[0].ios && !empty.apps[0].android);
        // A missing link is fine, but one of the wrong type, here the number 5 for ios, fails the
        // whole load.
        f.server.on(
            "GET", b + "/network/app-connect",
            FakeResponse::json(QJsonObject{{"storeLinks", QJsonObject{{"staff", QJsonObject{{"ios", 5}}}}}}));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(AppConnectApi(*f.controller).loadAppConnect()));
    }

    // The palette is a number, so the answer is not usable as a theme. The DELETE still goes out,
    // the call returns nullopt without throwing, and the theme controller emits nothing.
    void aThemeThatIsNotOneLeavesTheControllerAlone() {
        ControllerFixture f;
        NetworkThemeController theme(*f.store);
        f.controller->setThemeController(&theme);
        f.server.on("GET", b + "/network-theme", FakeResponse::json(QJsonObject{{"palette", 1}}));
        QSignalSpy changed(&theme, &NetworkThemeController::changed);
        QCOMPARE(awaitTask(NetworkThemeApi(*f.controller).removeLogo()), std::nullopt);
        QCOMPARE(f.server.count("DELETE", b + "/network-theme/logo"), 1);
        QCOMPARE(changed.count(), 0);
        // The theme is declared after the fixture and so destroyed before it. Clearing the pointer
        // keeps the controller from holding a dangling one during teardown.
        f.controller->setThemeController(nullptr);
    }

    // The calls of the current branch fail before anything is sent while none is chosen, with
    // the one exception the pages tell as "choose a branch".
    void branchCallsWithoutABranchSendNothing() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        // The precondition of all the checks below: a new fixture has no current branch.
        QVERIFY(!c.currentBranch());
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(DevicesApi(c).devices()));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(DeliveryZonesApi(c).zones()));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(BranchSettingsApi::branchSettings(c)));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(DispatchApi(c).board()));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(CouriersApi(c).couriers()));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(ProductionApi(c).productionBoard()));
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(ChecklistsApi(c).checklistRuns(QDate(2026, 3, 2))));
        // The count is cumulative, so one check at the end covers all seven calls.
        QCOMPARE(f.server.requests().size(), 0);
    }
};

// Follows the held policy through loading, refusal, reload, acceptance and a failed load, reading
// it back from the controller.
class DataPolicyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no policy loaded there is no version to accept, so the call completes quietly and does
    // not throw.
    void acceptingWithoutAPolicySendsNothing() {
        ControllerFixture f;
        awaitTask(DataPolicyApi(*f.controller).acceptDataPolicy());
        QCOMPARE(f.server.requests().size(), 0);
    }

    void aChangedPolicyIsReloadedAndTheRefusalPassedOn() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        f.server.on("GET", b + "/me/data-policy", FakeResponse::json(policy("3", false)));
        awaitTask(DataPolicyApi(c).loadDataPolicy());
        // From here the server has version 4 while the controller still holds 3, the mismatch that
        // the refusal reports.
        f.server.on("GET", b + "/me/data-policy", FakeResponse::json(policy("4", false)));
        FakeResponse refusal = FakeResponse::json(
            QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                              {"message", "changed"},
                                              {"details", QJsonObject{{"rule", "DATA_POLICY_CHANGED"}}}}}},
            409);
        f.server.queue("POST", b + "/me/data-policy/accept", refusal);
        // Attached after the first load, so it counts only what accepting causes: one signal for
        // the reload.
        QSignalSpy changed(&c, &BusinessController::changed);
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(DataPolicyApi(c).acceptDataPolicy()));
        // The request names the version held when accepting began, 3, and not the one the server
        // has moved on to.
        QCOMPARE(
            f.server.requests(QByteArray("POST"), b + "/me/data-policy/accept").first().json()["version"],
            QJsonValue("3"));
        QCOMPARE(c.dataPolicy()->version, QStringLiteral("4"));
        // The reload does not carry acceptance over; version 4 has to be accepted by a call of its
        // own.
        QVERIFY(!c.dataPolicy()->accepted);
        QCOMPARE(changed.count(), 1);
        // The queued refusal was used up by the first attempt, so the second gets this answer, and
        // its accepted flag ends up in the held policy.
        f.server.on("POST", b + "/me/data-policy/accept", FakeResponse::json(policy("4", true)));
        awaitTask(DataPolicyApi(c).acceptDataPolicy());
        QVERIFY(c.dataPolicy()->accepted);
        // A policy that cannot be read is no policy, and nothing is raised.
        f.server.on("GET", b + "/me/data-policy", FakeResponse::error(500, "INTERNAL_ERROR"));
        awaitTask(DataPolicyApi(c).loadDataPolicy(false));
        // The accepted version 4 held until now is dropped, not kept as a fallback.
        QVERIFY(!c.dataPolicy());
    }
};

// Both classes carry Q_OBJECT inside a .cpp, so the .moc include below has to stay, after their
// definitions; without it their meta-object code would be missing at link time.
TABRO_TEST(CallGroupsTest)
TABRO_TEST(DataPolicyTest)
#include "calls_test.moc"
