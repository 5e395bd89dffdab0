// The central state against the fake server: the sign-in load, its failure points, signing
// out, access refreshes, and the view-settings writes.
#include "await_task.h"
#include "controller_fixture.h"
#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "state/common/recent_places.h"
#include "test_main.h"
#include "ui/common/controller_texts.h"
#include "ui/common/error_message.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString b = QStringLiteral("/api/v1");

// Returns the text a user would read for a failed sign-in, in the controller's language at that
// moment, or an empty string when the sign-in went through. The exception has to be turned into
// text inside the catch block, where std::current_exception() still refers to it.
QString failureText(ControllerFixture& f) {
    try {
        awaitTask(f.signIn());
    } catch (...) {
        return errorMessage(std::current_exception(), stringsOf(*f.controller));
    }
    return {};
}
} // namespace

// Each test has its own fixture and must set up routes and stored preferences before signIn(),
// since the load reads them once on its way.
class SignInLoadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsInOrderAndLeavesTheState() {
        ControllerFixture f;
        // An address from an earlier run, so that the last check of this test proves it is
        // replaced and not just filled in when missing.
        awaitTask(f.store->write("coreUrl", QStringLiteral("http://old.example/api/v1")));
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        awaitTask(f.signIn());
        // The order is part of the contract. GET /onboarding is absent because the sample user
        // does not hold network.settings; the next test gives that right and sees the request.
        QCOMPARE(f.seen(), QStringList({"GET /me", "GET /restaurants", "GET /me/data-policy", "GET /cities",
                                        "GET /me/view-settings", "GET /me/notifications"}));
        // The whole load ends in a single signal, so listeners are not told of a half-filled
        // state.
        QCOMPARE(changed.count(), 1);
        // The edge route follows the place's restaurant.
        QTRY_COMPARE(f.server.count("GET", b + "/restaurants/r2/branch-edge"), 1);
        BusinessController& c = *f.controller;
        QVERIFY(c.signedIn());
        QCOMPARE(c.displayName(), QStringLiteral("Айгерим"));
        QCOMPARE(c.companyId(), QStringLiteral("co1"));
        // The revoked role "old" and its CITY scope are left out, although the answer still lists
        // them.
        QCOMPARE(c.roles().keys(), QStringList{"owner"});
        QCOMPARE(c.scopes(), QSet<QString>{"NETWORK"});
        QVERIFY(c.networkScope() && !c.cityScope());
        // The sample answer says nothing about a stock reason, so true here is the value used when
        // the setting is missing.
        QVERIFY(c.loyaltyEnabled() && c.stockReasonRequired());
        // Of the four modules just "loyalty" is off, because its flag is a plain false. A flag of
        // another type and a module that is not listed both count as on.
        QVERIFY(c.hasModule("own_delivery") && !c.hasModule("loyalty") && c.hasModule("odd") &&
                c.hasModule("unlisted"));
        QVERIFY(c.canSeeCrm() && c.canSeeDelivery() && c.canSeeZones() && c.canConnectApps());
        // network.settings is not among the sample's network permissions; the next test adds it
        // and canSeeRules turns true.
        QVERIFY(!c.canDispatch() && !c.canSeeRules() && !c.networkSettings());
        QCOMPARE(c.branches().size(), 3);
        QCOMPARE(c.cityNames().value("c2"), QStringLiteral("Астана"));
        QCOMPARE(c.place(), ViewPlace::restaurant("r2"));
        // The current branch follows the saved place, r2, and not the first branch in the list.
        QCOMPARE(c.currentBranch()->id, QStringLiteral("r2"));
        QCOMPARE(c.period(), ViewPeriod::of("DAYS_7"));
        // The range counts the fixture's today, 15 March, as one of the seven days, so it starts
        // six days earlier, on the 9th.
        QCOMPARE(c.periodRange(), qMakePair(QDate(2024, 3, 9), QDate(2024, 3, 15)));
        // Hiding a section is a matter of layout: crm is hidden here while canSeeCrm() above is
        // still true.
        QCOMPARE(c.hiddenSections(), QSet<QString>{"crm"});
        QCOMPARE(c.unreadCount(), 4);
        QVERIFY(c.dataPolicy() && c.dataPolicy()->accepted);
        // The server would answer that onboarding is due, but this user's load does not ask.
        QVERIFY(!c.onboardingOpen());
        QCOMPARE(c.api().keys()->owner(), QStringLiteral("u1"));
        // The key carries both the company and the user, so two users of one store keep separate
        // lists of recent places.
        QCOMPARE(c.recent().storageKey(), QStringLiteral("business.recent.co1.u1"));
        // The address of a finished sign-in is kept for the next start.
        QCOMPARE(f.store->values().value("coreUrl"), f.server.url("/api/v1"));
    }

    // An empty branch list is a failure for the sample user, but not for someone who may set up
    // the network while onboarding is due: that user is signed in and taken there.
    void networkSettingsHolderWithoutBranchesLandsInOnboarding() {
        ControllerFixture f;
        QJsonObject me = sampleMe();
        // The assignment replaces the sample's whole list, so integration.manage is gone for this
        // user.
        me["networkPermissions"] = QJsonArray{"network.settings"};
        f.server.on("GET", b + "/me", FakeResponse::json(me));
        f.server.on("GET", b + "/restaurants", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        awaitTask(f.signIn());
        QVERIFY(f.controller->signedIn());
        QVERIFY(f.controller->onboardingOpen());
        QVERIFY(f.controller->canSeeRules());
        // The onboarding answer comes before the branches, so it is already known when the empty
        // list has to be judged.
        QCOMPARE(f.seen().mid(0, 3), QStringList({"GET /me", "GET /onboarding", "GET /restaurants"}));
        // The saved place names r2, which is not in the empty list, so the place falls back to the
        // whole network.
        QCOMPARE(f.controller->place(), ViewPlace::network());
        f.controller->closeOnboarding();
        QVERIFY(!f.controller->onboardingOpen());
    }

    // Every failure after the session was accepted leaves the user signed out, the session
    // ended, and a text to show.
    void failuresLeaveTheUserSignedOut_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("user refused") << "/me" << QJsonValue() << 500 << "ru"
                                      << "";
        // A 200 answer can fail too: here the permissions member is missing altogether, which is
        // not the same as an empty list of rights.
        QTest::newRow("no permission list")
            << "/me" << QJsonValue(QJsonObject{{"user", QJsonObject{{"displayName", "A"}}}}) << 200 << "ru"
            << "Ответ не понятен, обновите данные";
        // The permission list is empty but present, so the missing display name is what makes this
        // answer unusable.
        QTest::newRow("no display name")
            << "/me"
            << QJsonValue(QJsonObject{{"permissions", QJsonArray()}, {"user", QJsonObject{{"id", "u1"}}}})
            << 200 << "ru"
            << "Ответ не понятен, обновите данные";
        QTest::newRow("branches refused") << "/restaurants" << QJsonValue() << 503 << "ru"
                                          << "";
        // The sample user lacks network.settings, so there is no onboarding to land in and the
        // empty list ends the load.
        QTest::newRow("no branches") << "/restaurants" << QJsonValue(QJsonObject{{"items", QJsonArray()}})
                                     << 200 << "ru"
                                     << "Нет филиалов в вашей зоне доступа";
        // Same failure with the other language, which shows that the text follows the language in
        // use.
        QTest::newRow("no branches, Kazakh")
            << "/restaurants" << QJsonValue(QJsonObject{{"items", QJsonArray()}}) << 200 << "kk"
            << "Сіздің қолжетімділік аймағыңызда филиал жоқ";
    }
    void failuresLeaveTheUserSignedOut() {
        QFETCH(QString, path);
        QFETCH(QJsonValue, answer);
        QFETCH(int, status);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        ControllerFixture f(language);
        QJsonObject me = sampleMe();
        // The fixture and the user's record get the same language, so the expected text does not
        // depend on how far the load came before it failed.
        me["language"] = language;
        f.server.on("GET", b + "/me", FakeResponse::json(me));
        // The row's answer must be registered after the general /me route: for the rows about /me
        // it replaces that route, and in the other order they would get a good user and not fail.
        if (status == 200)
            f.server.on("GET", b + path, FakeResponse::json(answer));
        else
            f.server.on("GET", b + path, FakeResponse::error(status, "INTERNAL_ERROR", "down"));
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        const QString text = failureText(f);
        QVERIFY(!text.isEmpty());
        // Rows without an expected text, those where the server itself refuses, just require that
        // some message is shown.
        if (!shown.isEmpty())
            QCOMPARE(text, shown);
        QVERIFY(!f.controller->signedIn());
        QVERIFY(!f.controller->api().session());
        QVERIFY(f.controller->branches().isEmpty());
        QVERIFY(f.controller->permissions().isEmpty());
        // The tokens were already accepted when the load failed, so the session has to be ended on
        // the server as well, and once.
        QCOMPARE(f.server.count("POST", b + "/auth/logout"), 1);
        QCOMPARE(changed.count(), 1);
        // The address is saved for a finished sign-in, so a failed one must leave no trace in the
        // store.
        QVERIFY(!f.store->values().contains("coreUrl"));
    }

    // Cities, view settings, data policy and notifications are extras: when they fail, the sign-in
    // still succeeds and each leaves its default behind. The user and the branches are the reads
    // that can end the load, as the rows above show.
    void stepsThatNeverEndTheLoad() {
        ControllerFixture f;
        f.server.on("GET", b + "/cities", FakeResponse::error(500, "INTERNAL_ERROR"));
        f.server.on("GET", b + "/me/view-settings", FakeResponse::error(500, "INTERNAL_ERROR"));
        // This one is a 200 with the wrong content, a number for the title and no version; it is
        // taken as no policy at all.
        f.server.on("GET", b + "/me/data-policy", FakeResponse::json(QJsonObject{{"title", 1}}));
        f.server.on("GET", b + "/me/notifications", FakeResponse::error(500, "INTERNAL_ERROR"));
        awaitTask(f.signIn());
        QVERIFY(f.controller->signedIn());
        QVERIFY(!f.controller->dataPolicy());
        QVERIFY(f.controller->cityNames().isEmpty());
        // Without view settings the place is the whole network and the period is TODAY, not the r2
        // and DAYS_7 of the sample.
        QCOMPARE(f.controller->place(), ViewPlace::network());
        QCOMPARE(f.controller->period(), ViewPeriod::of("TODAY"));
    }

    void readingTheViewSettings_data() {
        QTest::addColumn<QJsonValue>("view");
        QTest::addColumn<QString>("keptBranch");
        QTest::addColumn<ViewPlace>("place");
        // Tells whether the load itself must send the place to the server, which it does when the
        // place came from the store.
        QTest::addColumn<bool>("placeWritten");
        // "sections" holds a text where a list belongs; the whole layout is then dropped for the
        // default.
        const QJsonObject layoutBroken{
            {"sectionOrder", QJsonArray{QJsonObject{{"group", "g"}, {"sections", "x"}}}}};
        // "gone" is not among the user's branches. The default is used for this run, but it is not
        // written back over the saved place.
        QTest::newRow("unreachable restaurant becomes the default")
            << QJsonValue(
                   QJsonObject{{"place", QJsonObject{{"scope", "RESTAURANT"}, {"restaurantId", "gone"}}}})
            << "" << ViewPlace::network() << false;
        QTest::newRow("a broken layout is the default layout")
            << QJsonValue(QJsonObject{{"nav", layoutBroken}}) << "" << ViewPlace::network() << false;
        // The server has no place yet, so the branch kept in the store, r3, becomes the place and
        // is sent to the server once.
        QTest::newRow("kept branch fills a missing place")
            << QJsonValue(QJsonObject()) << "r3" << ViewPlace::restaurant("r3") << true;
        // Both sides have a place and the server's city c2 wins over the kept r1, so nothing needs
        // to be written.
        QTest::newRow("kept branch yields to the server's place")
            << QJsonValue(QJsonObject{{"place", QJsonObject{{"scope", "CITY"}, {"cityId", "c2"}}}}) << "r1"
            << ViewPlace::city("c2") << false;
    }
    void readingTheViewSettings() {
        QFETCH(QJsonValue, view);
        QFETCH(QString, keptBranch);
        QFETCH(ViewPlace, place);
        QFETCH(bool, placeWritten);
        ControllerFixture f;
        f.server.on("GET", b + "/me/view-settings", FakeResponse::json(view));
        if (!keptBranch.isEmpty())
            awaitTask(f.store->write("branch", keptBranch));
        awaitTask(f.signIn());
        QCOMPARE(f.controller->place(), place);
        QCOMPARE(f.controller->nav(), NavView());
        // The kept branch is gone after the load whether it was used or overruled, so it cannot
        // override a later choice at the next sign-in.
        QVERIFY(!f.store->values().contains("branch"));
        // The place is written through the queue of view writes, which may still be running when
        // the sign-in ends; the count below is reliable after it has drained.
        awaitTask(f.controller->viewWritesIdle());
        QCOMPARE(f.server.count("PUT", b + "/me/view-settings/place"), placeWritten ? 1 : 0);
        // A city place has no branch of its own, so the current branch is found within the city:
        // c2 has r3 and no other.
        if (place.scope == QLatin1String("CITY"))
            QCOMPARE(f.controller->currentBranch()->id, QStringLiteral("r3"));
    }
};

// Covers what happens around a session: ending it, reading the rights again, changing or leaving a
// server, resuming from a kept token and enrolling a second factor. The signal counts matter as
// much as the values, so each spy is created after the steps whose signals should not count.
class SessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logoutClearsRightsAndBranches() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        awaitTask(f.controller->logout());
        BusinessController& c = *f.controller;
        QVERIFY(!c.signedIn());
        QVERIFY(c.permissions().isEmpty() && c.roles().isEmpty() && c.modules().isEmpty());
        QVERIFY(c.branches().isEmpty() && !c.currentBranch());
        QVERIFY(!c.dataPolicy());
        // The saver belongs to the signed-in user, so a language chosen after the logout must have
        // none to go to.
        QVERIFY(!c.language().hasSaver());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.server.count("POST", b + "/auth/logout"), 1);
    }

    // A refresh that was asked for before the logout must not give rights and branches back to a
    // signed-out controller when its answer arrives late.
    void accessRefreshAfterSignOutIsDropped() {
        ControllerFixture f;
        awaitTask(f.signIn());
        // The 200 ms delay keeps the answer on its way while the logout runs, which is the overlap
        // under test.
        f.server.on("GET", b + "/me", FakeResponse::json(sampleMe()).delayHead(200));
        // The refresh is started but not waited for yet; the logout has to overtake it.
        auto refresh = f.controller->refreshAccess();
        awaitTask(f.controller->logout());
        awaitTask(std::move(refresh));
        QVERIFY(f.controller->permissions().isEmpty());
        QVERIFY(f.controller->branches().isEmpty());
    }

    void accessRefreshTakesTheFreshBranchRecord() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        awaitTask(f.controller->refreshAccess());
        // The answers are the same as at sign-in, so the refresh finds nothing new and sends no
        // signal.
        QCOMPARE(changed.count(), 0);
        // r2 keeps its id but gets a new name and time zone. The current branch must show the new
        // record, not the copy taken at sign-in.
        f.server.on("GET", b + "/restaurants",
                    FakeResponse::json(QJsonObject{
                        {"items", QJsonArray{branchJson("r1", "Абая", "c1", "Asia/Almaty"),
                                             branchJson("r2", "Достык 2", "c1", "Asia/Aqtobe")}}}));
        awaitTask(f.controller->refreshAccess());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.controller->currentBranch()->name, QStringLiteral("Достык 2"));
        QCOMPARE(f.controller->currentBranch()->timezone, QStringLiteral("Asia/Aqtobe"));
        // Dropping the current branch makes the first one current; the place stays.
        f.server.on("GET", b + "/restaurants",
                    FakeResponse::json(QJsonObject{
                        {"items", QJsonArray{branchJson("r3", "Мангилик Ел", "c2", "Asia/Aqtobe")}}}));
        awaitTask(f.controller->refreshAccess());
        QCOMPARE(f.controller->currentBranch()->id, QStringLiteral("r3"));
        QCOMPARE(f.controller->place(), ViewPlace::restaurant("r2"));
        // Unlike refreshAccess(), reloadBranches() checks the place too: r2 is no longer in the
        // list, so the place goes back to the whole network.
        awaitTask(f.controller->reloadBranches());
        QCOMPARE(f.controller->place(), ViewPlace::network());
    }

    void aDisabledModuleReloadsTheRights() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QVERIFY(f.controller->hasModule("own_delivery"));
        QJsonObject me = sampleMe();
        // The new "features" object has no loyaltyEnabled, which is why loyaltyEnabled() is
        // expected to be false at the end, along with the module.
        me["features"] = QJsonObject{{"modules", QJsonObject{{"own_delivery", false}}}};
        f.server.on("GET", b + "/me", FakeResponse::json(me));
        // The path has no meaning of its own: a 403 with the rule MODULE_DISABLED on an ordinary
        // request is enough to start the reload.
        f.server.on(
            "GET", b + "/orders",
            FakeResponse::json(
                QJsonObject{{"error", QJsonObject{{"code", "FORBIDDEN"},
                                                  {"details", QJsonObject{{"rule", "MODULE_DISABLED"}}}}}},
                403));
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        // The caller still gets the error. The reload runs beside it with nobody waiting, so the
        // next check has to poll for the signal.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(f.controller->api().get("/orders")));
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!f.controller->hasModule("own_delivery"));
        // The user still holds delivery.view; seeing deliveries takes the module as well as the
        // right.
        QVERIFY(!f.controller->canSeeDelivery());
        QVERIFY(!f.controller->loyaltyEnabled());
    }

    // A refusal on a screen opened with older rights reads them again, once for a burst: the
    // right taken away is gone from the program.
    void aRefusalRereadsTheRightsOnce() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QVERIFY(f.controller->permissions().contains(QStringLiteral("crm.view")));
        // The sign-in has already read /me, so later reads are counted from here.
        const int reads = f.server.count("GET", b + "/me");
        QJsonObject me = sampleMe();
        me["permissions"] = QJsonArray{};
        FakeHold held;
        // Holding the answer keeps the re-read open for as long as the test needs, without
        // depending on timing.
        f.server.on("GET", b + "/me", FakeResponse::json(me).held(held));
        f.server.on("POST", b + "/orders/o1/refunds",
                    FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "FORBIDDEN"}}}}, 403));
        for (int i = 0; i < 3; ++i)
            QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(f.controller->api().post("/orders/o1/refunds", QJsonObject())));
        // Makes sure that the re-read has reached the server, so the next refusal falls within it
        // and not before it.
        QVERIFY(held.waitForRequest());
        // Another refusal while the rights are on their way asks nothing more.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(f.controller->api().post("/orders/o1/refunds", QJsonObject())));
        // Lets queued work run first; a second read waiting to start would otherwise slip past the
        // count below.
        QVERIFY(queuedWorkDone());
        QCOMPARE(f.server.count("GET", b + "/me"), reads + 1);
        // Created after the refusals and before the release, so the one signal it sees comes from
        // the new rights.
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        held.release();
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!f.controller->permissions().contains(QStringLiteral("crm.view")));
    }

    void selectingABranchMovesThePlaceAndNotifiesTwice() {
        ControllerFixture f;
        awaitTask(f.signIn());
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        // Index 2 is r3, away from the saved r2, so both the place and the current branch have to
        // change.
        awaitTask(f.controller->selectBranch(f.controller->branches().at(2)));
        // The wait lasted until the place was saved.
        QCOMPARE(f.server.count("PUT", b + "/me/view-settings/place"), 1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(f.controller->place(), ViewPlace::restaurant("r3"));
        QCOMPARE(f.controller->currentBranch()->id, QStringLiteral("r3"));
        // In the sample loyaltyEnabled is already true while the module "loyalty" is off, so
        // hasModule() is the half that shows the change. It adds one signal to the two above.
        f.controller->moduleChanged("loyalty", true);
        QVERIFY(f.controller->loyaltyEnabled() && f.controller->hasModule("loyalty"));
        QCOMPARE(changed.count(), 3);
    }

    void useServerStoresOnlyAChange() {
        ControllerFixture f;
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        awaitTask(f.controller->useServer(f.server.url("/api/v1")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.store->values().value("coreUrl"), f.server.url("/api/v1"));
        // The same address again is no change: no further signal is sent.
        awaitTask(f.controller->useServer(f.server.url("/api/v1")));
        QCOMPARE(changed.count(), 1);
        // An address that cannot be used is refused with an exception, and the earlier one stays
        // in force.
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(f.controller->useServer(QString())));
        QCOMPARE(f.controller->api().baseUrl(), f.server.url("/api/v1"));
    }

    void leaveNetworkWhileSignedOutStillForgets() {
        ControllerFixture f;
        awaitTask(f.store->write("coreUrl", QStringLiteral("https://x.example/api/v1")));
        awaitTask(f.store->write("tabro.networkLink", QStringLiteral("{}")));
        awaitTask(f.controller->leaveNetwork());
        QVERIFY(!f.store->values().contains("coreUrl"));
        QVERIFY(!f.store->values().contains("tabro.networkLink"));
        QCOMPARE(f.controller->api().baseUrl(), QString());
        // There is no session to end, so leaving clears the stored address and link without
        // calling the server.
        QCOMPARE(f.server.count("POST", b + "/auth/logout"), 0);
    }

    void rememberedSessionsResumeAndAreForgotten() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        // With no token kept there is nothing to resume, which is an answer of false and not an
        // error.
        QVERIFY(!awaitTask(c.resumeRemembered()));
        // The choice has to be made before the sign-in, because the sign-in decides by it whether
        // to keep its refresh token.
        awaitTask(c.chooseRemember(true));
        awaitTask(f.signIn());
        // The token is written beside the sign-in, so reading it back right away could come too
        // early.
        awaitTask(c.rememberWritesIdle());
        QCOMPARE(awaitTask(c.rememberMe().token()), QStringLiteral("refresh-1"));
        awaitTask(c.logout());
        awaitTask(c.rememberWritesIdle());
        QCOMPARE(awaitTask(c.rememberMe().token()), std::nullopt);

        // Puts a token in place directly, as an earlier run would have left it, without another
        // sign-in.
        awaitTask(c.rememberMe().keep(QStringLiteral("refresh-9"), false));
        // Queued answers are used up by one request. The server refuses the token once, and the
        // resume reports false instead of throwing.
        f.server.queue("POST", b + "/auth/refresh", FakeResponse::error(401, "UNAUTHORIZED"));
        QVERIFY(!awaitTask(c.resumeRemembered()));
        QVERIFY(!c.signedIn());
        // The token is kept anew because the refused attempt cannot be relied on to have left it
        // there.
        awaitTask(c.rememberMe().keep(QStringLiteral("refresh-9"), false));
        f.server.on("POST", b + "/auth/refresh",
                    FakeResponse::json(QJsonObject{{"accessToken", "a2"}, {"refreshToken", "refresh-10"}}));
        QVERIFY(awaitTask(c.resumeRemembered()));
        QVERIFY(c.signedIn());
        // The refresh has to send the remembered token, not the refresh-1 of the session that was
        // signed out above.
        QCOMPARE(f.server.requests(QByteArray("POST"), b + "/auth/refresh").last().json()["refreshToken"],
                 QJsonValue("refresh-9"));

        // Leaving the network forgets more than the token: the choice to be remembered is unset
        // too, so it is open again for the next network.
        awaitTask(c.leaveNetwork());
        QVERIFY(!c.signedIn());
        QCOMPARE(awaitTask(c.rememberMe().token()), std::nullopt);
        QCOMPARE(c.rememberMe().choice(), std::nullopt);
    }

    void secondFactorEnrolment() {
        ControllerFixture f;
        BusinessController& c = *f.controller;
        // With no enrolment pending this returns without sending a request.
        awaitTask(c.finishEnrol());
        QCOMPARE(f.server.requests().size(), 0);
        // The tokens alone are not a full answer: without the backup codes the confirmation
        // throws, though the enrolment counts as pending by then.
        f.server.on("POST", b + "/auth/login/second-factor/confirm", FakeResponse::json(tokens()));
        QVERIFY_THROWS_EXCEPTION(std::exception, awaitTask(c.enrolConfirm("ch", "123456")));
        QVERIFY(c.pendingEnrol());
        QJsonObject answer = tokens();
        answer["backupCodes"] = QJsonArray{"a1", "b2"};
        f.server.on("POST", b + "/auth/login/second-factor/confirm", FakeResponse::json(answer));
        QCOMPARE(awaitTask(c.enrolConfirm("ch", "123456")), QStringList({"a1", "b2"}));
        // Signing in waits for finishEnrol(), which leaves time to show the codes before the
        // screen changes.
        QVERIFY(!c.signedIn());
        awaitTask(c.finishEnrol());
        QVERIFY(c.signedIn());
        QVERIFY(!c.pendingEnrol());
    }

    void focusRequestsAreOneShotPerKind() {
        ControllerFixture f;
        f.controller->focusRequest = qMakePair(QStringLiteral("product"), QStringLiteral("p1"));
        // Asking for another kind gives nothing and leaves the request in place for the screen it
        // is meant for; taking the right kind removes it.
        QCOMPARE(f.controller->takeFocus("problem"), std::nullopt);
        QVERIFY(f.controller->hasFocus("product"));
        QCOMPARE(f.controller->takeFocus("product"), QStringLiteral("p1"));
        QCOMPARE(f.controller->takeFocus("product"), std::nullopt);
    }
};

// View settings change in the controller at once, while their writes go to the server one after
// another in a queue. viewWritesIdle() ends when that queue is empty, so the tests wait for it
// before they read the log.
class ViewWritesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesReachTheServerInCallOrder() {
        ControllerFixture f;
        awaitTask(f.signIn());
        // Drops the sign-in's own requests, so that the indexes into the log below start at the
        // first write.
        f.server.clearLog();
        // The first write answers slowly; the next still waits for it.
        f.server.queue("PUT", b + "/me/view-settings/period",
                       FakeResponse::json(QJsonObject()).delayHead(100));
        f.controller->setPeriod(ViewPeriod::of("YESTERDAY"));
        // The same period a second time adds no request; the expected list has one period write.
        f.controller->setPeriod(ViewPeriod::of("YESTERDAY"));
        auto place = f.controller->setPlace(ViewPlace::city("c2"));
        NavView nav = f.controller->nav();
        nav.pinned = {"money"};
        f.controller->setNav(nav);
        // This second change touches the hidden sections, so it costs two requests, nav and
        // hidden-sections. The first one changed the pinned sections and sent nav alone.
        nav.hidden = {"zeta", "alpha"};
        f.controller->setNav(nav);
        f.controller->resetNav();
        awaitTask(std::move(place));
        awaitTask(f.controller->viewWritesIdle());
        QCOMPARE(f.seen(), QStringList({"PUT /me/view-settings/period", "PUT /me/view-settings/place",
                                        "PUT /me/view-settings/nav", "PUT /me/view-settings/nav",
                                        "PUT /me/hidden-sections", "DELETE /me/view-settings/nav"}));
        const QList<FakeRequest> requests = f.server.requests();
        QCOMPARE(requests[1].json(),
                 QJsonValue(QJsonObject{{"app", "BUSINESS"}, {"scope", "CITY"}, {"cityId", "c2"}}));
        // The names are sent sorted: "zeta", "alpha" goes out as "alpha", "zeta", so the body does
        // not depend on the order they were given in.
        QCOMPARE(requests[4].json()["sections"], QJsonValue(QJsonArray{"alpha", "zeta"}));
        // The DELETE names the app in its query, where the place write above has it in the body.
        QCOMPARE(requests[5].query.queryItemValue("app"), QStringLiteral("BUSINESS"));
        QVERIFY(f.controller->nav() == NavView());
        QCOMPARE(f.controller->currentBranch()->id, QStringLiteral("r3"));
    }

    void aRefusedWriteKeepsTheValueAndTheChain() {
        ControllerFixture f;
        awaitTask(f.signIn());
        f.server.clearLog();
        f.server.queue("PUT", b + "/me/view-settings/place", FakeResponse::error(500, "INTERNAL_ERROR"));
        QSignalSpy changed(f.controller.get(), &BusinessController::changed);
        // The server answers this write with an error, yet the wait ends normally and the new
        // place is kept in the controller.
        awaitTask(f.controller->setPlace(ViewPlace::restaurant("r1")));
        // The place already is r1, so this call sends neither a signal nor a request; the refused
        // write is not tried again by it.
        awaitTask(f.controller->setPlace(ViewPlace::restaurant("r1")));
        QCOMPARE(changed.count(), 1);
        // Shows that the queue goes on after a refusal: the period write still reaches the server.
        f.controller->setPeriod(ViewPeriod::of("DAYS_30"));
        awaitTask(f.controller->viewWritesIdle());
        QCOMPARE(f.controller->place(), ViewPlace::restaurant("r1"));
        QCOMPARE(f.seen(), QStringList({"PUT /me/view-settings/place", "PUT /me/view-settings/period"}));
    }

    void pinnedWindowsAreSavedOncePerBurst() {
        ControllerFixture f;
        // Shortens the pause before a save so the test stays quick. It is set before the first
        // change, which starts the pause.
        f.controller->pinnedWindowsDelay = std::chrono::milliseconds(30);
        for (int i = 0; i < 10; ++i)
            f.controller->setPinnedWindows({PinnedWindow::fromJson(QJsonObject{{"id", QString::number(i)}})});
        // The value is current at once; the pause applies to the write. Of the ten lists, with ids
        // 0 to 9, the server gets the last one.
        QCOMPARE(f.controller->pinnedWindows()->first().id, QStringLiteral("9"));
        QTRY_COMPARE(f.server.count("PUT", b + "/me/view-settings/pinned-windows"), 1);
        awaitTask(f.controller->viewWritesIdle());
        QCOMPARE(f.server.requests().last().json()["windows"],
                 QJsonValue(QJsonArray{QJsonObject{{"id", "9"}}}));
        // Removing the last pinned window is a change like any other and must be saved, or the
        // server would keep the window with id 9.
        f.controller->setPinnedWindows({});
        QTRY_COMPARE(f.server.count("PUT", b + "/me/view-settings/pinned-windows"), 2);
        // The server has it; the answer must also be back before the client goes.
        awaitTask(f.controller->viewWritesIdle());
    }
};

TABRO_TEST(SignInLoadTest)
TABRO_TEST(SessionTest)
TABRO_TEST(ViewWritesTest)
#include "controller_test.moc"
