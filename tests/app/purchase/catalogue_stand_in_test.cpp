// The stand-in server's sample supplier catalogue through the real calls: every subtitle part
// and both kinds of position are there, and a price change, a new position, a payment delay
// and a new supplier each show in the next read.
#include "purchase_fixture.h"
#include "stand_in_routes.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/stock/stock_api.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// One slot holds the whole story because its steps share one DevServer: each count below depends
// on the writes made before it, so moving a step changes the expected numbers.
class CatalogueStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWriteShowsInTheNextRead() {
        // The handlers below capture dev by reference, so it is declared before the fixture and
        // outlives the server that calls them.
        const DevServer dev(standInData());
        auto f = std::make_unique<ControllerFixture>();
        // The rights are answered here and not by dev, and the route has to be in place before
        // signIn runs.
        f->server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(kAllPurchaseRights)));
        f->server.setFallback([&dev](const FakeRequest& request) { return dev.answer(request); });
        for (const char* method : {"POST", "PUT", "PATCH"})
            f->server.on(method, kBase + "/**", [&dev](const FakeRequest& request) { return dev.answer(request); });
        awaitTask(f->signIn());
        BusinessController& c = *f->controller;
        PurchaseApi api(c);

        QList<SupplierRecord> suppliers = awaitTask(PurchaseApi::suppliers(c));
        // alma points into suppliers and is used again further down, so the list must not be
        // changed or reassigned. Its size also serves as the count before the new supplier is
        // added.
        const auto alma = std::find_if(suppliers.begin(), suppliers.end(), [](const SupplierRecord& s) { return s.id == u"sup-almafood"; });
        QVERIFY(alma != suppliers.end());
        QVERIFY(alma->contactName && alma->whatsapp && alma->phone && alma->leadTimeDays && alma->minOrderAmount);

        const QList<SupplierProduct> products = awaitTask(api.supplierProducts(u"sup-almafood"_s));
        QCOMPARE(products.size(), 3);
        QVERIFY(products[0].terms && products[0].terms->price);
        QVERIFY(!products[2].terms);
        // Without a position the journal covers the whole supplier, 3 entries; narrowed to
        // sp-flour it has 2, so the filter must drop exactly one.
        QCOMPARE(awaitTask(api.supplierPriceJournal(u"sup-almafood"_s, std::nullopt)).size(), 3);
        QCOMPARE(awaitTask(api.supplierPriceJournal(u"sup-almafood"_s, u"sp-flour"_s)).size(), 2);
        // A supplier without a journal of its own has an empty one.
        QVERIFY(awaitTask(api.supplierPriceJournal(u"sup-arman"_s, std::nullopt)).isEmpty());

        // products[0] is the flour position: this change is what takes the sp-flour journal from 2
        // entries to 3.
        awaitTask(api.changeSupplierPrice(products[0], u"14500.00"_s, std::nullopt, u"SUPPLIER_RAISED"_s));
        const QList<SupplierProduct> after = awaitTask(api.supplierProducts(u"sup-almafood"_s));
        QCOMPARE(after[0].terms->price, std::optional<QString>(u"14500.00"_s));
        // The minimum order quantity has to survive the change; a write that replaced all the
        // terms with just the new price would lose it.
        QCOMPARE(after[0].terms->minOrderQty, std::optional<QString>(u"2"_s));
        const QList<PriceChangeEntry> journal =
            awaitTask(api.supplierPriceJournal(u"sup-almafood"_s, u"sp-flour"_s));
        QCOMPARE(journal.size(), 3);
        // The newest change first.
        const PriceChangeEntry added = journal.first();
        // Amounts are compared as text, so the trailing zero counts: "14250.5" would fail here.
        QCOMPARE(added.priceBefore, std::optional<QString>(u"14250.50"_s));
        QCOMPARE(added.priceAfter, std::optional<QString>(u"14500.00"_s));
        QCOMPARE(added.reasonCode, std::optional<QString>(u"SUPPLIER_RAISED"_s));

        const SupplierProduct made = awaitTask(api.createSupplierProduct(
            u"op-1"_s, NewSupplierProduct{.supplierId = u"sup-arman"_s,
                                          .name = u"Сахар, мешок"_s,
                                          .inventoryItemId = u"itm-flour"_s,
                                          .purchaseUnit = u"bag"_s,
                                          .contentUnit = u"g"_s,
                                          .netPerUnit = u"50000"_s}));
        const QList<SupplierProduct> arman = awaitTask(api.supplierProducts(u"sup-arman"_s));
        // The sample holds one position for this supplier, so one creation makes two, and the new
        // one is expected at the end of the list.
        QCOMPARE(arman.size(), 2);
        QCOMPARE(PositionFacts::of(arman.last()).purchaseUnit, std::optional<QString>(u"bag"_s));
        QCOMPARE(arman.last().id, made.id);

        // alma still carries the version read at the start. The price change above belongs to a
        // position and must not have moved the supplier's version, or this call would be refused
        // like the next one.
        const SupplierRecord delayed = awaitTask(api.setSupplierPaymentDelay(*alma, 21));
        QCOMPARE(delayed.paymentDelayDays, std::optional<qint64>(21));
        // The old version is stale now.
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(api.setSupplierPaymentDelay(*alma, 7)));

        // Both look-ups run before the new supplier exists, so they see only the sample data. The
        // part "Алма" is enough to find one supplier, and an unknown name gives an empty list, not
        // an error.
        QCOMPARE(awaitTask(SupplierDebtsApi(c).similarSuppliers(u"Алма"_s, QString())).size(), 1);
        QVERIFY(awaitTask(SupplierDebtsApi(c).similarSuppliers(u"Нет такого"_s, QString())).isEmpty());
        const SupplierRecord created = awaitTask(
            StockApi(c).createSupplier(u"op-2"_s, u"ТОО «Новый»"_s, SupplierDetails{.leadTimeDays = 4}));
        QCOMPARE(int(awaitTask(PurchaseApi::suppliers(c)).size()), int(suppliers.size()) + 1);
        // A supplier created a moment ago is known to the server and reads as having no positions.
        QVERIFY(awaitTask(api.supplierProducts(created.id)).isEmpty());
    }
};

TABRO_TEST(CatalogueStandInTest)
#include "catalogue_stand_in_test.moc"
