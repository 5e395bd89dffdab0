// A goods receipt moved on in one screen against the fake server, with the order's page, the
// order list and the supplier's documents open in another window: what each reads again and
// what it then shows; the order's own steps reach the list the same way.
#include "goods_receipt_fixture.h"
#include "test_main.h"
#include "ui/purchase/purchase_screen.h"
#include "ui/suppliers/supplier_invoices_screen.h"
#include "widgets/components.h"

using namespace Qt::StringLiterals;
using namespace receipt_test;

namespace {

const QString kOrderPath = kBase + u"/purchase-orders/po1"_s;
const QString kOrdersPath = kBase + u"/purchase-orders"_s;
const QString kInvoicesPath = kBase + u"/supplier-debt-invoices"_s;
// The trailing slash lets a step's name be joined straight on: kStepPath + "post" is the address
// that posts the receipt.
const QString kStepPath = kReceiptPath + u"/"_s;

// The quantities of the single line follow the status: RECEIVED gives 10 received and 0 remaining,
// while SENT, CONFIRMED or any other status gives 0 and 10.
Obj orderJson(const QString& status) {
    return Obj{{"id", "po1"},
               {"number", "ЗП-1"},
               {"status", status},
               {"supplierId", "s1"},
               {"supplierName", "Алма"},
               {"warehouseId", "w-r1"},
               {"warehouseName", "Основной"},
               {"lines", Arr{Obj{{"id", "pol1"},
                                 {"name", "Мука"},
                                 {"purchaseUnit", "мешок"},
                                 {"qty", "10"},
                                 {"receivedQty", status == u"RECEIVED" ? "10" : "0"},
                                 {"remainingQty", status == u"RECEIVED" ? "0" : "10"}}}}};
}

// The totals stay at "0.00" whatever rows are passed, so a test built on this answer can check its
// rows but not its sums.
Obj invoicesOf(const Arr& rows) {
    return Obj{{"items", rows}, {"totalRemaining", "0.00"}, {"totalOverdue", "0.00"}, {"totalAdvance", "0.00"}};
}

Obj invoice(const QString& id) {
    return Obj{{"id", id},           {"kind", "DOCUMENT"},  {"supplierId", "s1"},  {"supplierName", "Алма"},
               {"title", "Приход товара"}, {"date", "2025-06-10"}, {"amount", "12000.00"}, {"paid", "0.00"},
               {"remaining", "12000.00"}, {"status", "OPEN"}};
}

// The order's page, the order list and the supplier documents in one window; the receipt in
// another, as in goods intake.
struct Desks : ScreenHarness {
    // Declared before the windows on purpose: members are destroyed in reverse order, so the
    // screens, which are children of the windows, go while the controller and the server still
    // exist.
    std::unique_ptr<ControllerFixture> f =
        receiptFixture(kAllPurchaseRights + QStringList{u"supplier.debt.view"_s}, true);
    QWidget window;
    QWidget intake;
    // The four pointers do not own their screens. Each screen belongs to the window whose layout
    // took it, and a QPointer turns null if its screen is deleted.
    QPointer<PurchaseOrderView> view;
    QPointer<OrdersTab> list;
    QPointer<SupplierInvoicesScreen> invoices;
    QPointer<GoodsReceiptScreen> receipt;
    // A second harness, rooted at the intake window. Calls on Desks itself look in the first
    // window, calls through atIntake in the other, so a press always says where it happens.
    ScreenHarness atIntake{&intake};

    explicit Desks(const Obj& receiptJson) {
        setRoot(&window);
        FakeServer& s = f->server;
        // The answers are registered before any screen is built, so a request made as early as a
        // constructor already finds its reply.
        s.on("GET", kOrderPath, FakeResponse::json(orderJson(u"SENT"_s)));
        s.on("GET", kOrderPath + u"/message"_s, FakeResponse::json(Obj{{"text", "Здравствуйте"}}));
        s.on("GET", kOrdersPath, FakeResponse::json(Obj{{"items", Arr{orderJson(u"SENT"_s)}}}));
        s.on("GET", kBase + u"/goods-receipts"_s, FakeResponse::json(Obj{{"items", Arr{receiptJson}}}));
        s.on("GET", kInvoicesPath, FakeResponse::json(invoicesOf({})));
        s.on("GET", kReceiptPath, FakeResponse::json(receiptJson));
        auto* column = new QVBoxLayout(&window);
        MessageArea::host(&window);
        view = new PurchaseOrderView(*f->controller, u"po1"_s, [] {});
        list = new OrdersTab(*f->controller, [](const QString&) {});
        invoices = new SupplierInvoicesScreen(*f->controller);
        column->addWidget(view);
        column->addWidget(list);
        column->addWidget(invoices);
        window.resize(1300, 1600);
        window.show();
        new QVBoxLayout(&intake);
        MessageArea::host(&intake);
        // onChanged does nothing here, as does the callback given to the order's page. What the
        // other window learns of the receipt therefore does not come through these callbacks.
        receipt = new GoodsReceiptScreen(*f->controller, {.order = {.number = u"ЗП-1"_s},
                                                          .goodsReceiptId = u"gr1"_s,
                                                          .embedded = true,
                                                          .onChanged = [] {}});
        intake.layout()->addWidget(receipt);
        intake.resize(1200, 800);
        intake.show();
    }
    // True once all four screens hold their data and no request is outstanding. Read counts may be
    // taken as a baseline only after this, otherwise a late first load would look like a repeated
    // read.
    bool loaded() const {
        return tabroWaitFor([this] {
            return view->order() && list->findChild<TabroTable*>(u"ordersTable"_s)->rowCount() == 1 &&
                   invoices->invoices() && receipt->receipt() && allAnswered(*f->controller->api().client());
        });
    }
    // The chip and the table are used without a null check, and listedStatus() needs a first row,
    // so both are for use after loaded() has succeeded.
    QString orderStatus() const { return view->findChild<TabroChip*>(u"orderStatus"_s)->text(); }
    QString listedStatus() const { return list->findChild<TabroTable*>(u"ordersTable"_s)->row(0).cells.value(3); }
    // -1 means that no answer has been taken in yet, which keeps it apart from 0, an answer with
    // no rows.
    int invoiceRows() const { return invoices->invoices() ? int(invoices->invoices()->items.size()) : -1; }
};

} // namespace

// Both tests work the same way: load everything, change what the fake server answers, take one
// step on a screen, then compare the number of reads and the text shown. A screen that did not
// read again gives itself away by its old text.
class SupplyLinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // orderReads and invoiceReads are totals that include the first load, so 1 means "not read
    // again" and 2 means "read once more".
    void aPostedReceiptReachesItsOrderAndSupplier_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<int>("orderReads");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("invoiceReads");
        QTest::newRow("its order, its supplier") << u"po1"_s << u"s1"_s << 2 << u"Принят"_s << 2;
        // The receipt belongs to po2 while the open page shows po1, so the page must keep its old
        // status. The invoices are still read again, because the supplier is named.
        QTest::newRow("another order") << u"po2"_s << u"s1"_s << 1 << u"Отправлен"_s << 2;
        QTest::newRow("no supplier named") << u"po1"_s << QString() << 2 << u"Принят"_s << 1;
    }
    void aPostedReceiptReachesItsOrderAndSupplier() {
        QFETCH(QString, order);
        QFETCH(QString, supplier);
        QFETCH(int, orderReads);
        QFETCH(QString, status);
        QFETCH(int, invoiceReads);
        Obj ready = receiptJson(u"READY_TO_POST"_s, Arr{lineJson(1)}, Obj{{"purchaseOrderId", order}});
        // The key is taken out altogether, so the receipt arrives without a supplier field rather
        // than with an empty one.
        if (supplier.isEmpty())
            ready.remove(u"supplierId"_s);
        Desks d(ready);
        QVERIFY(d.loaded());
        QCOMPARE(d.orderStatus(), u"Отправлен"_s);
        // These two counts are compared as differences, so the test does not depend on how many
        // reads the first load took.
        const int listReads = d.f->server.count("GET", kOrdersPath);
        const int receiptReads = d.f->server.count("GET", kReceiptPath);
        // What the server holds once the receipt is posted.
        Obj posted = ready;
        posted.insert(u"status"_s, u"POSTED"_s);
        posted.insert(u"stockDocumentId"_s, u"sd1"_s);
        d.f->server.on("POST", kStepPath + u"post"_s, FakeResponse::json(posted));
        // From here on the server says RECEIVED for po1 in every data row, even when the receipt
        // is for po2. Only a screen that asks again can show it.
        d.f->server.on("GET", kOrderPath, FakeResponse::json(orderJson(u"RECEIVED"_s)));
        d.f->server.on("GET", kOrdersPath, FakeResponse::json(Obj{{"items", Arr{orderJson(u"RECEIVED"_s)}}}));
        d.f->server.on("GET", kInvoicesPath, FakeResponse::json(invoicesOf({invoice(u"sd1"_s)})));

        // Posting takes two presses, and the confirming button has to be waited for before it can
        // be pressed.
        d.atIntake.press(u"postReceipt"_s);
        QTRY_VERIFY(d.atIntake.shows(u"confirmPostReceipt"_s));
        d.atIntake.press(u"confirmPostReceipt"_s);
        QTRY_COMPARE(d.receipt->receipt()->status(), u"POSTED"_s);
        // The counts below mean something only when the reads set off by the posting have finished
        // too.
        QVERIFY(allAnswered(*d.f->controller->api().client()));

        QCOMPARE(d.f->server.count("GET", kOrderPath), orderReads);
        QCOMPARE(d.orderStatus(), status);
        // The list follows any order's receipt; the receipt itself is not read again for it.
        QCOMPARE(d.f->server.count("GET", kOrdersPath), listReads + 1);
        QCOMPARE(d.listedStatus(), u"Принят"_s);
        QCOMPARE(d.f->server.count("GET", kReceiptPath), receiptReads);
        QCOMPARE(d.f->server.count("GET", kInvoicesPath), invoiceReads);
        // The first answer had no rows and the second has one, so the rows shown are the reads
        // less one: 2 reads give 1 row, 1 read gives 0.
        QCOMPARE(d.invoiceRows(), invoiceReads - 1);
    }

    // A step taken on the order's page: the list in another place reads again, the page
    // itself once (its own reload), not twice.
    void anOrderStepReachesTheList() {
        Desks d(receiptJson(u"DRAFT"_s, Arr{lineJson(1)}, Obj{{"purchaseOrderId", "po1"}}));
        QVERIFY(d.loaded());
        const int listReads = d.f->server.count("GET", kOrdersPath);
        const int orderReads = d.f->server.count("GET", kOrderPath);
        // The step's own answer and both later reads agree on CONFIRMED, so the order of their
        // arrival cannot change the final text.
        d.f->server.on("POST", kOrderPath + u"/confirm"_s, FakeResponse::json(orderJson(u"CONFIRMED"_s)));
        d.f->server.on("GET", kOrderPath, FakeResponse::json(orderJson(u"CONFIRMED"_s)));
        d.f->server.on("GET", kOrdersPath, FakeResponse::json(Obj{{"items", Arr{orderJson(u"CONFIRMED"_s)}}}));
        QTRY_VERIFY(d.shows(u"confirmOrder"_s));
        d.press(u"confirmOrder"_s);
        QTRY_COMPARE(d.orderStatus(), u"Подтверждён"_s);
        QVERIFY(allAnswered(*d.f->controller->api().client()));
        QCOMPARE(d.f->server.count("GET", kOrderPath), orderReads + 1);
        QCOMPARE(d.f->server.count("GET", kOrdersPath), listReads + 1);
        QCOMPARE(d.listedStatus(), u"Подтверждён"_s);
        // The supplier's debts do not move with an order's step.
        QCOMPARE(d.f->server.count("GET", kInvoicesPath), 1);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include below has to stay at the end for
// its meta-object code to be compiled.
TABRO_TEST(SupplyLinksTest)
#include "supply_links_test.moc"
