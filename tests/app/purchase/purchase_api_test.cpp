// The purchasing server calls through the fake server: what each sends and with which key, the
// answers read into records, a malformed answer failing, and the rights as a table.
#include "purchase_fixture.h"
#include "../state/api_wire.h"
#include "api/api_exception.h"
#include "api/operation_keys.h"
#include "state/purchase/purchase_api.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "raw_target.h"
#include "test_main.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

using namespace api_wire;

// The id holds a space, which the tests follow into two places: the receiveOrder row expects "po
// 1" unchanged in the body, while the purchaseOrder row, asked for the same id, expects po%201 in
// the path. The number is a JSON number, not a text.
const Obj kOrderJson{{"id", "po 1"}, {"warehouseId", "w1"}, {"status", "SENT"}, {"number", 301}};
PurchaseOrder order() {
    return PurchaseOrder::fromJson(kOrderJson);
}
// The version comes in as a raw JSON value so that callers can pass what a typed argument would
// forbid: 4 for the receiptLines row, and null, "3" or 2.5 for receiptLinesNeedAWholeVersion.
GoodsReceipt receipt(const QJsonValue& version) {
    return GoodsReceipt::fromJson(Obj{{"id", "gr1"}, {"version", version}, {"status", "DRAFT"}});
}
// The terms are raw JSON because three cases matter to changeSupplierPrice: a full object, an
// object with a null member, and no object at all (null).
SupplierProduct product(const QJsonValue& terms) {
    return SupplierProduct::fromJson(Obj{{"id", "sp1"}, {"terms", terms}});
}
// Read together with kProductBody: this is the flat record handed to createSupplierProduct, and
// that is the body it must become. A changed value here needs the same change there, or the
// createSupplierProduct row fails.
const NewSupplierProduct kProduct{.supplierId = u"s1"_s,
                                  .name = u"Мука"_s,
                                  .inventoryItemId = u"i1"_s,
                                  .purchaseUnit = u"bag"_s,
                                  .contentUnit = u"g"_s,
                                  .netPerUnit = u"25000"_s,
                                  .grossPerUnit = u"25100"_s,
                                  .price = u"9800.50"_s};
// The flat record is sent nested: the two units and the two weights go under "package", the price
// under "terms". The amounts stay texts, so "9800.50" keeps its last zero, which a JSON number
// would lose.
const Obj kProductBody{{"supplierId", "s1"},
                       {"name", "Мука"},
                       {"inventoryItemId", "i1"},
                       {"package", Obj{{"purchaseUnit", "bag"}, {"contentUnit", "g"}, {"netPerUnit", "25000"}, {"grossPerUnit", "25100"}}},
                       {"terms", Obj{{"price", "9800.50"}}}};

// A row reads: label, call, method, path without kBase, query, body, kind of key, name of the key,
// and the version in quotes. The GET rows expect no body (Undefined, which differs from the empty
// object of a bare POST) and no key. A Fresh row leaves the name empty; a Named one spells it out,
// as in "goods-receipt-return:gr1", made from the step and the receipt's id. The list is static
// because the data slot and the test slot both index it and must see the same rows.
const QList<Wire>& wires() {
    static const QList<Wire> rows{
        {"supplyDashboard", [](auto& c) { run(PurchaseApi(c).supplyDashboard()); }, "GET", "/supply-dashboard", "",
         QJsonValue::Undefined, Key::None, {}, {}},
        {"purchaseOrders, no status", [](auto& c) { run(PurchaseApi(c).purchaseOrders()); }, "GET", "/purchase-orders",
         "", QJsonValue::Undefined, Key::None, {}, {}},
        {"purchaseOrders, a status", [](auto& c) { run(PurchaseApi(c).purchaseOrders(u"SENT"_s)); }, "GET",
         "/purchase-orders", "status=SENT", QJsonValue::Undefined, Key::None, {}, {}},
        {"purchaseOrder", [](auto& c) { run(PurchaseApi(c).purchaseOrder(u"po 1"_s)); }, "GET",
         "/purchase-orders/po%201", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"purchaseOrderMessage", [](auto& c) { run(PurchaseApi(c).purchaseOrderMessage(u"po1"_s)); }, "GET",
         "/purchase-orders/po1/message", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"goodsReceiptsOf", [](auto& c) { run(PurchaseApi(c).goodsReceiptsOf(order())); }, "GET", "/goods-receipts",
         "warehouseId=w1", QJsonValue::Undefined, Key::None, {}, {}},
        {"suppliers", [](auto& c) { run(PurchaseApi::suppliers(c)); }, "GET", "/suppliers", "", QJsonValue::Undefined,
         Key::None, {}, {}},
        {"supplierProducts", [](auto& c) { run(PurchaseApi(c).supplierProducts(u"s1"_s)); }, "GET",
         "/supplier-products", "supplierId=s1", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierPriceJournal, all", [](auto& c) { run(PurchaseApi(c).supplierPriceJournal(u"s1"_s, std::nullopt)); },
         "GET", "/suppliers/s1/price-journal", "", QJsonValue::Undefined, Key::None, {}, {}},
        {"supplierPriceJournal, one product",
         [](auto& c) { run(PurchaseApi(c).supplierPriceJournal(u"s1"_s, u"sp1"_s)); }, "GET",
         "/suppliers/s1/price-journal", "supplierProductId=sp1", QJsonValue::Undefined, Key::None, {}, {}},
        {"ordersFromRequests", [](auto& c) { run(PurchaseApi(c).ordersFromRequests({u"l2"_s, u"l1"_s})); }, "POST",
         "/purchase-orders/from-requests", "", Obj{{"requestLineIds", Arr{"l2", "l1"}}}, Key::Fresh, {}, {}},
        {"approvePurchaseOrder", [](auto& c) { run(PurchaseApi(c).approvePurchaseOrder(u"po1"_s)); }, "POST",
         "/purchase-orders/po1/approve", "", Obj{}, Key::Fresh, {}, {}},
        {"sendPurchaseOrder", [](auto& c) { run(PurchaseApi(c).sendPurchaseOrder(u"po1"_s, u"PHONE"_s)); }, "POST",
         "/purchase-orders/po1/send", "", Obj{{"channel", "PHONE"}}, Key::Fresh, {}, {}},
        {"confirmPurchaseOrder", [](auto& c) { run(PurchaseApi(c).confirmPurchaseOrder(u"po1"_s)); }, "POST",
         "/purchase-orders/po1/confirm", "", Obj{}, Key::Fresh, {}, {}},
        {"closePurchaseOrderShort",
         [](auto& c) { run(PurchaseApi(c).closePurchaseOrderShort(u"po1"_s, u"Нет товара"_s)); }, "POST",
         "/purchase-orders/po1/close-short", "", Obj{{"reason", "Нет товара"}}, Key::Fresh, {}, {}},
        {"cancelPurchaseOrder", [](auto& c) { run(PurchaseApi(c).cancelPurchaseOrder(u"po1"_s, u"Ошибка"_s)); },
         "POST", "/purchase-orders/po1/cancel", "", Obj{{"reason", "Ошибка"}}, Key::Fresh, {}, {}},
        {"receiveOrder", [](auto& c) { run(PurchaseApi(c).receiveOrder(order(), u"doc-7"_s)); }, "POST",
         "/goods-receipts", "",
         Obj{{"warehouseId", "w1"}, {"purchaseOrderId", "po 1"}, {"clientDocumentId", "doc-7"}}, Key::Named,
         "goods-receipt:doc-7", {}},
        {"receiptLines", [](auto& c) { run(PurchaseApi(c).receiptLines(receipt(4), {Obj{{"lineId", "a"}}})); }, "PUT",
         "/goods-receipts/gr1/lines", "", Obj{{"lines", Arr{Obj{{"lineId", "a"}}}}}, Key::Fresh, {}, "\"4\""},
        {"receiptStep, a reason", [](auto& c) { run(PurchaseApi(c).receiptStep(u"gr1"_s, u"return"_s, u"Брак"_s)); },
         "POST", "/goods-receipts/gr1/return", "", Obj{{"reason", "Брак"}}, Key::Named, "goods-receipt-return:gr1", {}},
        {"receiptStep, an empty reason", [](auto& c) { run(PurchaseApi(c).receiptStep(u"gr1"_s, u"post"_s, u""_s)); },
         "POST", "/goods-receipts/gr1/post", "", Obj{}, Key::Named, "goods-receipt-post:gr1", {}},
        {"createSupplierProduct", [](auto& c) { run(PurchaseApi(c).createSupplierProduct(u"op1"_s, kProduct)); },
         "POST", "/supplier-products", "", kProductBody, Key::Named, "supplier-product:op1", {}},
        {"changeSupplierPrice, with terms",
         [](auto& c) {
             // The terms are sent whole, not as a difference: the old price "10" gives way to
             // "12.5", while minOrderQty and leadTimeDays are carried over from the product. The
             // key is made of the product and the new price only, so neither the reason nor its
             // code appears in it.
             run(PurchaseApi(c).changeSupplierPrice(product(Obj{{"price", "10"}, {"minOrderQty", "5"},
                                                                {"leadTimeDays", 2}}),
                                                    u"12.5"_s, u"Рост цен"_s, u"MARKET"_s));
         },
         "POST", "/supplier-products/sp1/terms", "",
         Obj{{"price", "12.5"}, {"minOrderQty", "5"}, {"leadTimeDays", 2}, {"reasonCode", "MARKET"}, {"reason", "Рост цен"}},
         Key::Named, "supplier-price:sp1:12.5", {}},
        {"changeSupplierPrice, no terms",
         [](auto& c) {
             // With null terms there is nothing to carry over, and a reason code that was not
             // given is absent from the body rather than sent as null. What remains is the price
             // and the reason.
             run(PurchaseApi(c).changeSupplierPrice(product(QJsonValue::Null), u"9"_s, u"Акция"_s, std::nullopt));
         },
         "POST", "/supplier-products/sp1/terms", "", Obj{{"price", "9"}, {"reason", "Акция"}}, Key::Named,
         "supplier-price:sp1:9", {}},
        {"changeSupplierPrice, null terms left out",
         [](auto& c) {
             // A null member among the old terms is dropped, while the 3 days beside it are kept.
             // Both reasons are missing here as well, so the body shrinks to price and
             // leadTimeDays.
             run(PurchaseApi(c).changeSupplierPrice(product(Obj{{"minOrderQty", QJsonValue::Null}, {"leadTimeDays", 3}}),
                                                    u"9"_s, std::nullopt, std::nullopt));
         },
         "POST", "/supplier-products/sp1/terms", "", Obj{{"price", "9"}, {"leadTimeDays", 3}}, Key::Named,
         "supplier-price:sp1:9", {}},
        {"setSupplierPaymentDelay, versioned",
         [](auto& c) { run(PurchaseApi(c).setSupplierPaymentDelay(SupplierRecord::fromJson(Obj{{"id", "s1"}, {"version", 7}}), 14)); }, "PATCH",
         "/suppliers/s1", "", Obj{{"paymentDelayDays", 14}}, Key::Fresh, {}, "\"7\""},
        {"setSupplierPaymentDelay, cleared, no version",
         [](auto& c) { run(PurchaseApi(c).setSupplierPaymentDelay(SupplierRecord::fromJson(Obj{{"id", "s1"}}), std::nullopt)); }, "PATCH",
         "/suppliers/s1", "", Obj{{"paymentDelayDays", QJsonValue::Null}}, Key::Fresh, {}, {}},
    };
    return rows;
}

// Gives each call of the wire table an answer its reader accepts, so that a row fails for what was
// sent and not for what came back. A new GET row with another address needs its answer added here;
// the writes are covered by one pattern.
void answerEverything(FakeServer& server) {
    // One list serves five listing addresses. Its purchaseOrderId equals the id in kOrderJson, so
    // goodsReceiptsOf(order()) finds a receipt that belongs to its order.
    const Obj items{{"items", Arr{Obj{{"id", "x"}, {"purchaseOrderId", "po 1"}}}}};
    server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", Arr{}}}));
    server.on("GET", kBase + "/purchase-orders", FakeResponse::json(items));
    server.on("GET", kBase + "/purchase-orders/*", FakeResponse::json(Obj{{"id", "po 1"}}));
    server.on("GET", kBase + "/purchase-orders/*/message", FakeResponse::json(Obj{{"text", "Здравствуйте"}}));
    server.on("GET", kBase + "/goods-receipts", FakeResponse::json(items));
    server.on("GET", kBase + "/suppliers", FakeResponse::json(items));
    server.on("GET", kBase + "/supplier-products", FakeResponse::json(items));
    server.on("GET", kBase + "/suppliers/*/price-journal", FakeResponse::json(items));
    // The same object answers all the writes: "id" for the calls that read a record,
    // "purchaseOrderIds" for ordersFromRequests, which reads a list of ids.
    for (const char* method : {"POST", "PUT", "PATCH"})
        server.on(method, kBase + "/**", FakeResponse::json(Obj{{"id", "x"}, {"purchaseOrderIds", Arr{}}}));
}

} // namespace

// Each slot signs in through its own fixture, so no answer, request or operation key passes from
// one test to the next. Signing in already sends requests, which is why tests of silence compare
// the request count before and after instead of expecting zero.
class PurchaseApiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column carries the index of the row, not the Wire itself, so Wire need not be a type
    // that QTest can store. The label becomes the name shown for a failing row.
    void everyCallSendsWhatItShould_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < wires().size(); ++i)
            QTest::newRow(wires()[i].label) << i;
    }
    void everyCallSendsWhatItShould() {
        QFETCH(int, row);
        const Wire& wire = wires()[row];
        auto f = purchaseFixture();
        // The answers must stand before check runs the call.
        answerEverything(f->server);
        check(wire, *f->controller, f->server, kBase);
    }

    // A price change the server did not take keeps its key for the same price; another price is
    // another operation.
    void priceChangesShareTheirOperationByPrice() {
        auto f = purchaseFixture();
        const QString path = kBase + "/supplier-products/sp1/terms";
        // The queued error is used up by the first request and the standing answer takes over from
        // there, so the three calls below meet 500, success, success.
        f->server.queue("POST", path, FakeResponse::error(500, u"BROKEN"_s));
        f->server.on("POST", path, FakeResponse::json(Obj{}));
        PurchaseApi api(*f->controller);
        // The product is built anew on each call, so a key that repeats cannot come from a kept
        // record object. Only the price differs between calls.
        const auto change = [&](const QString& price) {
            return api.changeSupplierPrice(product(QJsonValue::Null), price, std::nullopt, std::nullopt);
        };
        QVERIFY_THROWS_EXCEPTION(ApiException, awaitTask(change(u"9"_s)));
        awaitTask(change(u"9"_s));
        awaitTask(change(u"9.5"_s));
        // The prices sent are 9, 9 and 9.5. The first two requests must carry one key, so that a
        // server which did take the first attempt can recognise the second as the same operation;
        // the third must carry another.
        const QList<FakeRequest> sent = f->server.requests("POST", path);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].header("Idempotency-Key"), sent[1].header("Idempotency-Key"));
        QVERIFY(sent[2].header("Idempotency-Key") != sent[0].header("Idempotency-Key"));
    }

    void answersAreReadIntoRecords() {
        auto f = purchaseFixture();
        // The values mix forms: a number as the restaurant's name, 1500 as a number beside "250.5"
        // as a text, and nulls for avgDailyUse and suppliers. The record holds names and
        // quantities as texts whichever form came.
        const Obj row{{"restaurantId", "r1"},     {"restaurantName", 17},      {"warehouseId", "w1"},
                      {"itemId", "i1"},           {"itemName", "Мука"},        {"baseUnit", "g"},
                      {"requestedQty", 1500},     {"onHand", "250.5"},         {"avgDailyUse", QJsonValue::Null},
                      {"openOrderQty", "0"},      {"requestLineIds", Arr{"l1", "l2"}},
                      {"supplier", Obj{{"supplierId", "s1"}, {"supplierName", "Алма"}}},
                      {"suppliers", QJsonValue::Null}, {"hiddenByCount", true}};
        // The second row has nothing but an item id, which shows that the other fields may be
        // missing without failing the whole list.
        f->server.on("GET", kBase + "/supply-dashboard", FakeResponse::json(Obj{{"rows", Arr{row, Obj{{"itemId", "i2"}}}}}));
        const QList<NeedRow> need = awaitTask(PurchaseApi(*f->controller).supplyDashboard());
        QCOMPARE(need.size(), 2);
        QCOMPARE(need[0].restaurantName, u"17"_s);
        QCOMPARE(need[0].requestedQty, u"1500"_s);
        QCOMPARE(need[0].onHand, u"250.5"_s);
        // An unknown daily use stays a null text and does not turn into "0", whereas a null count
        // of suppliers is read as 0 just below.
        QVERIFY(need[0].avgDailyUse.isNull());
        QCOMPARE(need[0].requestLineIds, (QStringList{u"l1"_s, u"l2"_s}));
        QCOMPARE(need[0].supplier, (NeedRow::Supplier{u"s1"_s, u"Алма"_s}));
        QCOMPARE(need[0].suppliers, 0);
        QVERIFY(need[0].hiddenByCount);
        // The key joins branch, warehouse and item. The need list's marks are held by keys of this
        // form, so the order of the three parts matters outside this record too.
        QCOMPARE(need[0].key(), u"r1|w1|i1"_s);
        QVERIFY(!need[1].supplier);
        QVERIFY(need[1].requestLineIds.isEmpty());

        const Obj po{{"id", "po1"},
                     {"number", 301},
                     {"status", "PARTIALLY_RECEIVED"},
                     {"total", 245000},
                     {"lines", Arr{Obj{{"id", "ln1"}, {"qty", "10"}, {"receivedQty", 4}, {"remainingQty", "6"}}}},
                     {"warnings", Arr{"NO_PRICE"}},
                     {"events", Arr{Obj{{"occurredAt", "2025-03-01T05:00:00Z"}, {"comment", "звонок"}}}}};
        f->server.on("GET", kBase + "/purchase-orders/po1", FakeResponse::json(po));
        const PurchaseOrder order = awaitTask(PurchaseApi(*f->controller).purchaseOrder(u"po1"_s));
        QCOMPARE(order.number, u"301"_s);
        QCOMPARE(order.total, std::optional<QString>(u"245000"_s));
        // A field that did not come is an empty optional, distinct from an empty text. The same
        // holds below for the line's price and for the event without a toStatus.
        QVERIFY(!order.expectedAt);
        QCOMPARE(order.lines.size(), 1);
        QCOMPARE(order.lines[0].receivedQty, u"4"_s);
        QVERIFY(!order.lines[0].unitPrice);
        QCOMPARE(order.warnings, QStringList{u"NO_PRICE"_s});
        QVERIFY(!order.events[0].toStatus);
        QCOMPARE(order.events[0].comment, std::optional<QString>(u"звонок"_s));
        QVERIFY(order.open());
        // The order keeps the JSON it was read from, whole and with its original types: here
        // number is still 301, although order.number is the text "301".
        QCOMPARE(order.json, po);

        // Only this order's receipts, in the server's order.
        f->server.on("GET", kBase + "/goods-receipts",
                     FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "g1"}, {"purchaseOrderId", "other"}},
                                                          Obj{{"id", "g2"}, {"purchaseOrderId", "po1"}, {"status", "POSTED"}},
                                                          Obj{{"id", "g3"}, {"purchaseOrderId", "po1"}, {"version", 2}}}}}));
        const QList<GoodsReceipt> receipts = awaitTask(PurchaseApi(*f->controller).goodsReceiptsOf(order));
        QCOMPARE(receipts.size(), 2);
        QCOMPARE(receipts[0].id, u"g2"_s);
        // A POSTED receipt is closed, while g3, which came without a status, counts as open.
        QVERIFY(!receipts[0].open());
        QCOMPARE(receipts[1].version, std::optional<qint64>(2));
        QVERIFY(receipts[1].open());

        f->server.on("POST", kBase + "/purchase-orders/from-requests",
                     FakeResponse::json(Obj{{"purchaseOrderIds", Arr{"p9"}},
                                            {"skipped", Arr{Obj{{"message", "Нет цены у «Соль»"}}}}}));
        const OrdersMade made = awaitTask(PurchaseApi(*f->controller).ordersFromRequests({u"l1"_s}));
        // The two lists are the ids of the orders made and the messages of the lines left out; the
        // skipped objects are reduced to their message text.
        QCOMPARE(made, (OrdersMade{{u"p9"_s}, {u"Нет цены у «Соль»"_s}}));

        f->server.on("GET", kBase + "/purchase-orders/po1/message", FakeResponse::json(Obj{{"whatsappUrl", "https://wa.me/x"}}));
        const SupplierMessage message = awaitTask(PurchaseApi(*f->controller).purchaseOrderMessage(u"po1"_s));
        // A message object may lack its text and still be read. Only a wrong outer shape is
        // refused, as the list in wrongShapesFail shows.
        QVERIFY(!message.text);
        QCOMPARE(message.whatsappUrl, std::optional<QString>(u"https://wa.me/x"_s));
    }

    void wrongShapesFail_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("answer");
        // An index into the calls array of wrongShapesFail: 0 dashboard, 1 order list, 2 one
        // order, 3 message. It must agree with the path in the same row, otherwise the call asks
        // an address that has no answer set.
        QTest::addColumn<int>("call");
        QTest::newRow("dashboard without rows") << u"/supply-dashboard"_s << QJsonValue(Obj{{"items", Arr{}}}) << 0;
        QTest::newRow("dashboard as a list") << u"/supply-dashboard"_s << QJsonValue(Arr{}) << 0;
        QTest::newRow("orders without items") << u"/purchase-orders"_s << QJsonValue(Obj{}) << 1;
        QTest::newRow("an order without id") << u"/purchase-orders/po1"_s << QJsonValue(Obj{{"number", "1"}}) << 2;
        QTest::newRow("a message as a list") << u"/purchase-orders/po1/message"_s << QJsonValue(Arr{}) << 3;
    }
    void wrongShapesFail() {
        QFETCH(QString, path);
        QFETCH(QJsonValue, answer);
        QFETCH(int, call);
        auto f = purchaseFixture();
        f->server.on("GET", kBase + path, FakeResponse::json(answer));
        PurchaseApi api(*f->controller);
        // The array holds the calls unrun and only the chosen one is invoked, so a row sends a
        // single request. The order of entries is the meaning of the "call" column, and a new kind
        // of call is added at the end.
        const std::function<void()> calls[] = {
            [&] { awaitTask(api.supplyDashboard()); }, [&] { awaitTask(api.purchaseOrders()); },
            [&] { awaitTask(api.purchaseOrder(u"po1"_s)); }, [&] { awaitTask(api.purchaseOrderMessage(u"po1"_s)); }};
        // The server answered with success, so the error must be the one for a malformed answer,
        // not the ApiException that a refused request raises.
        QVERIFY_THROWS_EXCEPTION(FormatException, calls[call]());
    }

    // A receipt without a whole version is refused before anything is sent.
    void receiptLinesNeedAWholeVersion() {
        auto f = purchaseFixture();
        // With an answer ready for the PUT, a request that slipped out would succeed, so the
        // exception below can only come from the check of the version.
        answerEverything(f->server);
        // Null, a text that looks like a number, and a fraction. None is rounded or converted: "3"
        // is refused although 3 would pass.
        for (const QJsonValue& version : {QJsonValue(), QJsonValue("3"), QJsonValue(2.5)}) {
            const int before = int(f->server.requests().size());
            QVERIFY_THROWS_EXCEPTION(FormatException,
                                     awaitTask(PurchaseApi(*f->controller).receiptLines(receipt(version), {})));
            QCOMPARE(int(f->server.requests().size()), before);
        }
    }

    void rights_data() {
        // Each expected text has seven places, in the order noted beside the next column. For
        // example po.create gives yy-y--y: see, create, draft and list, but not send, post or
        // manage. Managing suppliers does not include listing them, as supplier.manage shows with
        // its single y.
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QString>("expected"); // see, create, send, draft, post, manage, list
        QTest::newRow("none") << QStringList{} << u"-------"_s;
        QTest::newRow("po.create") << QStringList{u"po.create"_s} << u"yy-y--y"_s;
        QTest::newRow("po.send") << QStringList{u"po.send"_s} << u"y-y---y"_s;
        QTest::newRow("receipt.post") << QStringList{u"receipt.post"_s} << u"---yy-y"_s;
        QTest::newRow("supplier.manage") << QStringList{u"supplier.manage"_s} << u"-----y-"_s;
        QTest::newRow("pnl.view") << QStringList{u"pnl.view"_s} << u"------y"_s;
        QTest::newRow("writeoff.approve") << QStringList{u"writeoff.approve"_s} << u"------y"_s;
        QTest::newRow("stock.document.create") << QStringList{u"stock.document.create"_s} << u"------y"_s;
    }
    void rights() {
        QFETCH(QStringList, held);
        QFETCH(QString, expected);
        auto f = purchaseFixture(held);
        const BusinessController& c = *f->controller;
        // The order here is the order of the letters in the expected texts; swapping two entries
        // would compare one right with the letter of another.
        const bool got[] = {PurchaseApi::canSeePurchase(c),       PurchaseApi::canCreateOrders(c),
                            PurchaseApi::canSendOrders(c),        PurchaseApi::canDraftGoodsReceipt(c),
                            PurchaseApi::canPostGoodsReceipt(c),  PurchaseApi::canManageSuppliers(c),
                            PurchaseApi::canListSuppliers(c)};
        // Joining the answers into one text lets a single comparison show all seven rights at once
        // when a row fails.
        QString seen;
        for (bool b : got)
            seen += b ? u'y' : u'-';
        QCOMPARE(seen, expected);
    }

    // Without a listing right the suppliers are an empty list and nothing is asked.
    void suppliersAskNothingWithoutTheRight() {
        // This right allows managing suppliers but not listing them, so the call has to return on
        // its own, without a request, although answerEverything has an answer ready for it.
        auto f = purchaseFixture({u"supplier.manage"_s});
        answerEverything(f->server);
        const int before = int(f->server.requests().size());
        QVERIFY(awaitTask(PurchaseApi::suppliers(*f->controller)).isEmpty());
        QCOMPARE(int(f->server.requests().size()), before);
    }
};

TABRO_TEST(PurchaseApiTest)
#include "purchase_api_test.moc"
