// The stand-in server's sample purchasing through the real calls: the need list adds up, and
// making orders, a step and a receipt each show in the next read.
#include "purchase_fixture.h"
#include "stand_in_routes.h"
#include "state/purchase/purchase_api.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs PurchaseApi against a DevServer filled with sample data, so what one call writes is there
// for later calls to read. The steps share that state and build on each other.
class PurchaseStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWriteShowsInTheNextRead() {
        // Declared before the fixture, so it is destroyed after it: the fixture's handlers hold a
        // reference to this object.
        const DevServer dev(standInData());
        auto f = std::make_unique<ControllerFixture>();
        f->server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(kAllPurchaseRights)));
        f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
        // The fixture's own catch-all writes give way to the stand-in's scripts.
        for (const char* method : {"POST", "PUT", "PATCH"})
            f->server.on(method, kBase + "/**", [&dev](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
        PurchaseApi api(*f->controller);

        const QList<NeedRow> need = awaitTask(api.supplyDashboard());
        QVERIFY(need.size() >= 8);
        QList<PurchaseOrder> orders = awaitTask(api.purchaseOrders());
        QSet<QString> statuses;
        for (const PurchaseOrder& o : orders)
            statuses.insert(o.status);
        // The samples must cover eight different order statuses; several orders may share one.
        QCOMPARE(statuses.size(), 8);

        // This one request gives both an order and a skipped entry, so a request can be ordered in
        // part.
        const OrdersMade made = awaitTask(api.ordersFromRequests({u"krl-1"_s}));
        QCOMPARE(made.purchaseOrderIds.size(), 1);
        QCOMPARE(made.skipped.size(), 1);
        const PurchaseOrder draft = awaitTask(api.purchaseOrder(made.purchaseOrderIds.first()));
        QCOMPARE(draft.status, u"DRAFT"_s);
        // Compared with the list read before the order was made, hence one more.
        QCOMPARE(int(awaitTask(api.purchaseOrders()).size()), int(orders.size()) + 1);

        awaitTask(api.approvePurchaseOrder(draft.id));
        QCOMPARE(awaitTask(api.purchaseOrder(draft.id)).status, u"APPROVED"_s);

        // This order starts without receipts, so the single one found later must come from
        // receiveOrder.
        const PurchaseOrder approved = awaitTask(api.purchaseOrder(u"pur-303"_s));
        QVERIFY(awaitTask(api.goodsReceiptsOf(approved)).isEmpty());
        const GoodsReceipt receipt = awaitTask(api.receiveOrder(approved, u"doc-1"_s));
        const QList<GoodsReceipt> receipts = awaitTask(api.goodsReceiptsOf(approved));
        QCOMPARE(receipts.size(), 1);
        QCOMPARE(receipts.first().id, receipt.id);
        QVERIFY(receipts.first().open());

        // One order has a message with a link and the other has no text, which covers both states
        // of the optional.
        const SupplierMessage message = awaitTask(api.purchaseOrderMessage(u"pur-303"_s));
        QVERIFY(message.text && message.whatsappUrl);
        QVERIFY(!awaitTask(api.purchaseOrderMessage(u"pur-302"_s)).text);
    }
};

TABRO_TEST(PurchaseStandInTest)
#include "purchase_stand_in_test.moc"
