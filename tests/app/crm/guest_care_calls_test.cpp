// The guest-care calls and the CRM task calls: what reaches the server, which answers fail,
// and the rights other sections ask.
#include "crm_fixture.h"
#include "state/guests/guest_care_api.h"
#include "test_main.h"

#include <QDate>
#include <QTest>

namespace {
// Both ends of the range are sent as they are, 2026-03-01 and 2026-03-31; the last day is not
// moved to the next one.
const QDate kFrom(2026, 3, 1);
const QDate kTo(2026, 3, 31);

// Runs the task to its end and tells whether it threw. Only exceptions derived from std::exception
// count as a failure; anything else passes through to the caller.
template <typename T> bool fails(QCoro::Task<T>&& task) {
    try {
        // A named parameter is an lvalue even when declared with &&, so the task has to be moved
        // on explicitly.
        awaitTask(std::move(task));
    } catch (const std::exception&) {
        return true;
    }
    return false;
}
} // namespace

class GuestCareCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Makes every call in turn, then compares the server's log with the expected requests by
    // position. A call added here needs its expected entry at the same place in the list below.
    void requestsAsTheServerExpects() {
        ControllerFixture f;
        awaitTask(f.signIn());
        const QString b = kCrmBase;
        // An empty object answers any GET without an answer of its own. The order list and the
        // task list need more than that, since their calls fail on an answer without items.
        f.server.on("GET", b + "/**", FakeResponse::json(QJsonObject{}));
        f.server.on("GET", b + "/analytics/delivery-heatmap/orders",
                    FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "o1"}}}}}));
        f.server.on("GET", b + "/crm/tasks", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        // Signing in sets off requests of its own. They have to finish before the log is cleared,
        // or they would turn up among the calls under test.
        QVERIFY(allAnswered(*f.controller->api().client()));
        f.server.clearLog();
        BusinessController& c = *f.controller;
        GuestCareApi api(c);
        awaitTask(api.notifications());
        awaitTask(api.notifications(true));
        awaitTask(api.readNotifications());
        awaitTask(api.readNotifications(QStringList{"n1"}));
        // An empty list of branches is still sent, as an empty array, and the blank in the branch
        // id becomes %20 in the path.
        awaitTask(api.copyHours("r 1", {}, false));
        awaitTask(api.copyHours("r1", {"r2", "r3"}, true));
        // Only the closing time is set. The other three times go out as null and are not left out
        // of the body.
        awaitTask(api.saveWeekHours("r1", {{.weekday = 1, .hours = {.closesAt = "22:00"}}}));
        awaitTask(api.ratings(kFrom, kTo, true));
        awaitTask(api.deliveryHeatmap(kFrom, kTo, "r1", "ALL"));
        QCOMPARE(awaitTask(api.heatmapOrders(kFrom, kTo, "r1", "ALL", 51.1, 71.43)).size(), 1);
        // A whole number keeps a decimal part on its way out: 43 is sent as 43.0.
        awaitTask(api.heatmapOrders(kFrom, kTo, "r1", "LATE", 43, -0.5));
        // The slash in the id is escaped as %2F. Left as it is, it would split the id into two
        // parts of the path.
        awaitTask(api.takeCrmTask("t/1", "u1", "Гость просил меня"));
        awaitTask(api.crmTasks(false));
        // The parameter is there only for the user's own tasks: false sends no mine at all, not
        // mine=false.
        awaitTask(api.crmTasks(true));
        awaitTask(api.startCrmTask("t1"));
        awaitTask(api.completeCrmTask("t1", "Позвонили"));
        awaitTask(api.cancelCrmTask("t1", "Дубль задачи"));

        // The target leaves out the /api/v1 prefix, which is added when comparing. An unset body
        // means that the body is not checked, while QJsonObject{} demands an empty object.
        struct Expected {
            QByteArray target;
            std::optional<QJsonValue> body;
        };
        const QList<Expected> expected{
            {"/me/notifications?app=BUSINESS", {}},
            {"/me/notifications?app=BUSINESS&unread=true", {}},
            {"/me/notifications/read", QJsonObject{}},
            {"/me/notifications/read", QJsonObject{{"ids", QJsonArray{"n1"}}}},
            {"/restaurants/r%201/hours/copy",
             QJsonObject{{"restaurantIds", QJsonArray()}, {"specialDays", false}}},
            {"/restaurants/r1/hours/copy",
             QJsonObject{{"restaurantIds", QJsonArray{"r2", "r3"}}, {"specialDays", true}}},
            {"/restaurants/r1/hours",
             QJsonObject{{"week", QJsonArray{QJsonObject{{"weekday", 1},
                                                         {"opensAt", QJsonValue::Null},
                                                         {"closesAt", "22:00"},
                                                         {"lastPickupAt", QJsonValue::Null},
                                                         {"lastDeliveryAt", QJsonValue::Null}}}}}},
            {"/ratings?from=2026-03-01&to=2026-03-31&low=true", {}},
            {"/analytics/delivery-heatmap?from=2026-03-01&to=2026-03-31&restaurantId=r1&layer=ALL", {}},
            {"/analytics/delivery-heatmap/"
             "orders?from=2026-03-01&to=2026-03-31&restaurantId=r1&layer=ALL&lat=51.1&lng=71.43",
             {}},
            {"/analytics/delivery-heatmap/"
             "orders?from=2026-03-01&to=2026-03-31&restaurantId=r1&layer=LATE&lat=43.0&lng=-0.5",
             {}},
            {"/crm/tasks/t%2F1/reassign",
             QJsonObject{{"assigneeUserId", "u1"}, {"reason", "Гость просил меня"}}},
            {"/crm/tasks", {}},
            {"/crm/tasks?mine=true", {}},
            {"/crm/tasks/t1/start", QJsonObject{}},
            {"/crm/tasks/t1/complete", QJsonObject{{"result", "Позвонили"}}},
            {"/crm/tasks/t1/cancel", QJsonObject{{"reason", "Дубль задачи"}}},
        };
        // The edge route's own reads run on beside the calls.
        QList<FakeRequest> r;
        // Those reads come at moments of their own, so leaving them in would shift the positions
        // that the comparison relies on.
        for (const FakeRequest& request : f.server.requests())
            if (!request.path.endsWith(u"/branch-edge"))
                r.append(request);
        // The sizes come first: a failed QCOMPARE leaves the function, so the loop cannot run past
        // the end of the shorter list.
        QCOMPARE(r.size(), expected.size());
        for (qsizetype i = 0; i < r.size(); ++i) {
            // The raw target is the text before decoding, so a missing or different escape shows
            // up here.
            QCOMPARE(r[i].rawTarget, QByteArray("/api/v1") + expected[i].target);
            if (expected[i].body)
                QCOMPARE(r[i].json(), *expected[i].body);
        }
        // Every write is a POST or PUT with its own idempotency key.
        QCOMPARE(r[6].method, QByteArray("PUT"));
        // Positions count from zero in the order of the calls: 6 saves the week's hours, 2 and 3
        // are the two calls that mark notifications as read. Those two go to the same address and
        // still need different keys.
        QVERIFY(r[2].hasHeader("Idempotency-Key") && r[3].header("Idempotency-Key") != r[2].header("Idempotency-Key"));
    }

    // The text has to read back as the same number. It always has a decimal point, as in 43.0,
    // uses no exponent even for -0.000015, and keeps every digit needed: 0.1 + 0.2 gives
    // 0.30000000000000004, as rounding to 0.3 would name another double.
    void coordinatesReadBack() {
        QCOMPARE(GuestCareApi::coordinate(51.1), QStringLiteral("51.1"));
        QCOMPARE(GuestCareApi::coordinate(43), QStringLiteral("43.0"));
        QCOMPARE(GuestCareApi::coordinate(-0.000015), QStringLiteral("-0.000015"));
        QCOMPARE(GuestCareApi::coordinate(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    }

    // Each path gets an answer that is valid JSON but has the wrong shape, and the call has to
    // throw instead of returning an empty result.
    void answersOfTheWrongShapeFail() {
        ControllerFixture f;
        awaitTask(f.signIn());
        const QString b = kCrmBase;
        f.server.on("GET", b + "/**", FakeResponse::json(QJsonObject{}));
        // An array where the hours are expected as an object.
        f.server.on("GET", b + "/restaurants/r1/hours", FakeResponse::json(QJsonArray{}));
        // An object, but without the items that the call reads; the task list below lacks them
        // too.
        f.server.on("GET", b + "/analytics/delivery-heatmap/orders", FakeResponse::json(QJsonObject{{"cells", 1}}));
        f.server.on("GET", b + "/crm/tasks", FakeResponse::json(QJsonObject{}));
        f.server.on("GET", b + "/ratings", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        GuestCareApi api(*f.controller);
        QVERIFY(fails(api.branchHours("r1")));
        QVERIFY(fails(api.heatmapOrders(kFrom, kTo, "r1", "ALL", 1, 2)));
        QVERIFY(fails(api.crmTasks(false)));
        // The counterpart: an empty list of items is a proper answer, so having no ratings is not
        // a failure.
        QVERIFY(!fails(api.ratings(kFrom, kTo, false)));
        // With low set to false the parameter is left out of the query.
        QVERIFY(f.server.requests().last().rawTarget.endsWith("/ratings?from=2026-03-01&to=2026-03-31"));
    }

    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QJsonObject>("modules");
        QTest::addColumn<bool>("deliveryMap");
        QTest::addColumn<bool>("branchTasks");
        // A module that is not listed counts as switched on, so the right alone opens the map.
        QTest::newRow("analytics, module unlisted") << QStringList{"analytics.view"} << QJsonObject{} << true << false;
        // The same right, but the module is listed as off, and that closes the map.
        QTest::newRow("analytics, module off")
            << QStringList{"analytics.view"} << QJsonObject{{"analytics", false}} << false << false;
        // The right to the P&L opens the map as well as the one to analytics, and the branch's
        // tasks come with a right of their own.
        QTest::newRow("pnl, module on") << QStringList{"pnl.view", "customer.task.branch"}
                                        << QJsonObject{{"analytics", true}} << true << true;
        QTest::newRow("neither") << QStringList{"crm.view"} << QJsonObject{} << false << false;
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(QJsonObject, modules);
        auto f = crmFixture(rights, {}, modules);
        QFETCH(bool, deliveryMap);
        QFETCH(bool, branchTasks);
        // Both questions take the controller alone, so another section can ask them without making
        // a GuestCareApi.
        QCOMPARE(GuestCareApi::canSeeDeliveryMap(*f->controller), deliveryMap);
        QCOMPARE(GuestCareApi::canSeeBranchTasks(*f->controller), branchTasks);
    }
};

TABRO_TEST(GuestCareCallsTest)
#include "guest_care_calls_test.moc"
