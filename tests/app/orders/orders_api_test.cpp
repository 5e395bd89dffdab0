// The orders calls through the fake server: the list's query in its order, one order and its
// history, and who may see orders, preorders and order history.
#include "../reports/reports_fixture.h"
#include "api/api_exception.h"
#include "api/no_branch.h"
#include "state/orders/orders_api.h"
#include "test_main.h"

#include <QTest>

namespace {

// Drives OrdersApi against a fake server: a case registers answers, runs a call to its end with
// awaitTask, then compares the parsed result with the answer and, for the list, the logged request
// with the expected one. The list cases are data-driven, a row pairing a page with the exact query
// text it must turn into. The rights cases read no orders and only put static checks to a
// controller signed in with the given rights. A test builds its own fixture, so routes and logs do
// not carry over.
const QString kOrders = u"/api/v1/orders"_s;

// Fixes the period so that the rows can spell out from and to as plain text. The page is taken by
// value, so a row passes a temporary and gets the filled copy back.
OrdersPageQuery march(OrdersPageQuery page) {
    page.from = QDate(2025, 3, 1);
    page.to = QDate(2025, 3, 5);
    return page;
}

} // namespace

// The macro specializes a Qt template, so it has to stand outside the anonymous namespace and
// ahead of the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(OrdersPageQuery)

class OrdersApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageQuery_data() {
        QTest::addColumn<OrdersPageQuery>("page");
        QTest::addColumn<QString>("query");
        // The branch is not part of the page: r2 comes from the controller. The texts are compared
        // whole, so the order of the parameters counts as much as their values.
        const QString head = u"restaurantId=r2&from=2025-03-01&to=2025-03-05"_s;
        // The spaces around the text go but its plus stays: "  +7701 " is expected as q=+7701.
        QTest::newRow("first page, q trimmed, counts")
            << march({.limit = 50, .q = u"  +7701 "_s, .counts = true}) << head + u"&q=+7701&limit=50&counts=true"_s;
        QTest::newRow("blank q left out") << march({.limit = 50, .q = u"   "_s}) << head + u"&limit=50"_s;
        // The ten statuses travel as one comma-joined parameter. A change to activeOrderStatuses,
        // even of order alone, fails this row until the text follows.
        QTest::newRow("the active group")
            << march({.limit = 50, .status = activeOrderStatuses(), .counts = true})
            << head + u"&status=DRAFT,NEW,ACCEPTED,SCHEDULED,SENT_TO_PRODUCTION,COOKING,ASSEMBLING,READY_FOR_PICKUP,"
                      "PICKED_UP,ON_THE_WAY&limit=50&counts=true"_s;
        QTest::newRow("cancelled, channel and payment type")
            << march({.limit = 50, .status = {u"CANCELLED"_s}, .source = u"WEB"_s, .paymentTypeId = u"pt-1"_s})
            << head + u"&status=CANCELLED&source=WEB&paymentTypeId=pt-1&limit=50"_s;
        // When counts is false the parameter is left out, not sent as counts=false.
        QTest::newRow("a further page without counts")
            << march({.limit = 50, .q = u"Айдана"_s, .cursor = u"c/2+"_s})
            << head + u"&q=Айдана&cursor=c/2+&limit=50"_s;
        QTest::newRow("an empty status list is every status") << march({.limit = 120, .status = {}})
                                                              << head + u"&limit=120"_s;
    }
    void pageQuery() {
        QFETCH(OrdersPageQuery, page);
        QFETCH(QString, query);
        auto f = reportsFixture({u"refund.create"_s});
        const QJsonObject answer{{"items", QJsonArray{QJsonObject{{"id", "o1"}}}}, {"nextCursor", "n"}};
        f->server.on("GET", kOrders, FakeResponse::json(answer));
        // Drops what the fixture's setup logged, so the single request counted below is the one
        // this call made.
        f->server.clearLog();
        const OrderListPage read = awaitTask(OrdersApi(*f->controller).ordersPage(page));
        QCOMPARE(read.items.size(), 1);
        QCOMPARE(read.items.first().id, u"o1"_s);
        QCOMPARE(read.nextCursor, std::optional(u"n"_s));
        const QList<FakeRequest> sent = f->server.requests("GET", kOrders);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentQuery(sent.first()), query);
    }

    void noBranchNoRequest() {
        // Not signed in: no branch is chosen.
        ControllerFixture f;
        QVERIFY(!f.controller->currentBranch());
        // The exception alone is not enough: the zero count below shows that it came before
        // anything was sent.
        QVERIFY_THROWS_EXCEPTION(NoBranchChosen, awaitTask(OrdersApi(*f.controller).ordersPage(march({.limit = 50}))));
        QCOMPARE(f.server.count("GET", kOrders), 0);
    }

    void oneOrderAndItsHistory() {
        auto f = reportsFixture({u"refund.create"_s});
        // The number is sent as a JSON number and read as text, 41 becoming "41".
        const QJsonObject order{{"id", "ord-7"}, {"number", 41}};
        const QJsonObject history{{"items", QJsonArray{QJsonObject{{"kind", "PAYMENT"}}}}};
        f->server.on("GET", kOrders + u"/ord-7"_s, FakeResponse::json(order));
        f->server.on("GET", kOrders + u"/ord-7/history"_s, FakeResponse::json(history));
        f->server.on("GET", kOrders + u"/ord-8/history"_s, FakeResponse::error(403, "FORBIDDEN", "Нет права"));
        const Order read = awaitTask(OrdersApi(*f->controller).order(u"ord-7"_s));
        QCOMPARE(read.id, u"ord-7"_s);
        QCOMPARE(read.number, u"41"_s);
        const OrderHistory events = awaitTask(OrdersApi(*f->controller).orderHistory(u"ord-7"_s));
        QCOMPARE(events.items.size(), 1);
        QCOMPARE(events.items[0].kind, u"PAYMENT"_s);
        // Caught by hand because the status code is checked too. QFAIL is reached only if the call
        // returns normally.
        try {
            awaitTask(OrdersApi(*f->controller).orderHistory(u"ord-8"_s));
            QFAIL("a refusal reads as an answer");
        } catch (const ApiException& refusal) {
            QCOMPARE(refusal.statusCode, 403);
        }
    }

    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("preorders");
        QTest::addColumn<bool>("refund");
        QTest::addColumn<bool>("history");
        QTest::newRow("delivery only") << QStringList{u"delivery.view"_s} << true << false << false;
        // refund.create opens preorders as well as refunds, while delivery.view opens preorders
        // alone.
        QTest::newRow("refunds only") << QStringList{u"refund.create"_s} << true << true << false;
        QTest::newRow("order history only") << QStringList{u"order.history.view"_s} << false << false << true;
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(bool, preorders);
        QFETCH(bool, refund);
        QFETCH(bool, history);
        auto f = reportsFixture(rights);
        QCOMPARE(OrdersApi::canSeePreorders(*f->controller), preorders);
        QCOMPARE(OrdersApi::canRefund(*f->controller), refund);
        QCOMPARE(OrdersApi::canSeeOrderHistory(*f->controller), history);
    }
};

TABRO_TEST(OrdersApiTest)
#include "orders_api_test.moc"
