// A stock document posted or paid on its card against the fake server while a supplier's
// documents are open in another window: the supplier's page reads again and shows the new debt
// or the debt gone; a document without a supplier leaves it alone.
#include "doc_card_fixture.h"
#include "test_main.h"
#include "ui/suppliers/supplier_invoices_screen.h"

namespace {

const QString kInvoicesPath = kBase + u"/supplier-debt-invoices"_s;

// The totals stay at 0.00 whatever rows are passed, because the tests below look at the rows
// alone.
QJsonObject invoicesOf(const QJsonArray& rows) {
    return QJsonObject{
        {"items", rows}, {"totalRemaining", "0.00"}, {"totalOverdue", "0.00"}, {"totalAdvance", "0.00"}};
}

// The id matches the document opened as d1, so the page's row for this debt has the key
// invoice-d1.
const QJsonObject kDebt{{"id", "d1"},          {"kind", "DOCUMENT"},   {"supplierId", "s1"},
                        {"supplierName", "Алма"}, {"title", "Приход товара"}, {"date", "2024-03-14"},
                        {"amount", "300.00"},  {"paid", "0.00"},       {"remaining", "300.00"},
                        {"status", "OPEN"}};

// The supplier's documents in a window of their own.
struct DebtsWindow {
    QWidget window;
    // The layout gives the page to the window, which deletes it. The QPointer owns nothing and
    // turns null when the page goes.
    QPointer<SupplierInvoicesScreen> page;
    explicit DebtsWindow(BusinessController& c) {
        // A layout built with a widget as its parent installs itself there, so window.layout()
        // below returns it and nothing has to delete it.
        new QVBoxLayout(&window);
        page = new SupplierInvoicesScreen(c);
        window.layout()->addWidget(page);
        window.resize(1300, 800);
        window.show();
    }
    // An empty string stands for both a missing table and a table without rows. A test that
    // expects it should first wait until the page has read.
    QString firstRow() const {
        const auto* table = page->findChild<TabroTable*>(u"invoicesTable"_s);
        return table && table->rowCount() > 0 ? table->row(0).key : QString();
    }
};

} // namespace

// The two tests mirror each other: posting takes the page from no rows to one, paying takes it
// from one row to none. The class has Q_OBJECT inside a .cpp file, so the .moc include at the end
// must stay.
class DocCardSupplierTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void aPostedDocumentReachesItsSuppliersPage_data() {
        QTest::addColumn<QJsonObject>("draft");
        // The total of invoice reads, counting the one made when the page opens: 1 + 1 = 2 for the
        // receipt, 1 + 0 = 1 for the write-off.
        QTest::addColumn<int>("reads");
        QTest::newRow("a supplier's receipt")
            << with(writeOffDraft(), {{"type", "RECEIPT"}, {"supplierId", "s1"}, {"supplierName", "Алма"}}) << 2;
        QTest::newRow("a write-off, no supplier") << writeOffDraft() << 1;
    }
    void aPostedDocumentReachesItsSuppliersPage() {
        QFETCH(QJsonObject, draft);
        QFETCH(int, reads);
        Card card(kCardRights + QStringList{u"supplier.debt.view"_s});
        card.server().on("GET", kInvoicesPath, FakeResponse::json(invoicesOf({})));
        // Both windows share the card's controller and server, which is how a change in one can
        // reach the other. Declared after the card, this window is destroyed before the controller
        // it uses.
        DebtsWindow debts(card.c());
        // The first read must end before the answer is swapped below; otherwise it could already
        // bring the debt, and the row would prove no second read.
        QTRY_VERIFY(debts.page->invoices());
        card.serve(draft);
        card.openLoaded(u"d1"_s);
        card.server().on("POST", card.postPath(),
                         FakeResponse::json(with(draft, {{"status", "POSTED"}, {"docNo", 7}, {"version", 2}})));
        card.server().on("GET", kInvoicesPath, FakeResponse::json(invoicesOf({kDebt})));
        card.pressButton(u"postDocument"_s);
        card.confirm();
        QTRY_COMPARE(card.status(), u"POSTED"_s);
        QVERIFY(card.answered());
        // A single comparison, made after the card's requests are answered. A retrying one would
        // pass at once on the write-off's 1 and miss a late second read.
        QCOMPARE(card.server().count("GET", kInvoicesPath), reads);
        // What the page shows: the new debt's row once it read again.
        QCOMPARE(debts.firstRow(), reads > 1 ? u"invoice-d1"_s : QString());
    }

    void aPaymentFromTheCardReachesTheSuppliersPage() {
        Card card(kCardRights + QStringList{u"supplier.debt.view"_s});
        card.server().on("GET", kInvoicesPath, FakeResponse::json(invoicesOf({kDebt})));
        DebtsWindow debts(card.c());
        // Seeing the row first proves that the empty result at the end comes from a change.
        QTRY_COMPARE(debts.firstRow(), u"invoice-d1"_s);
        card.serve(with(writeOffDraft(), {{"type", "RECEIPT"}, {"status", "POSTED"}, {"supplierId", "s1"}}));
        // The open item has the id and the remaining 300.00 of kDebt, so the payment form and the
        // supplier's page describe the same debt.
        card.server().on("GET", kBase + "/supplier-debts/s1/open-items",
                         FakeResponse::json(QJsonObject{
                             {"name", "Алма"}, {"items", QJsonArray{QJsonObject{{"id", "d1"}, {"remaining", "300.00"}}}}}));
        card.server().on("GET", kBase + "/financial-accounts",
                         FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{
                                                              {"id", "b1"}, {"name", "Kaspi"}, {"type", "BANK"},
                                                              {"status", "ACTIVE"}}}}}));
        card.server().on("POST", kBase + "/supplier-payments", FakeResponse::json(QJsonObject{{"id", "pay1"}}));
        // Swapped in before the payment, so the read that follows it finds no debt.
        card.server().on("GET", kInvoicesPath, FakeResponse::json(invoicesOf({})));
        card.open(u"d1"_s, {.action = u"pay"_s});
        QTRY_VERIFY(shownWidget(u"payPost"_s));
        press(shownWidget(u"payPost"_s));
        QTRY_COMPARE(card.server().count("POST", kBase + "/supplier-payments"), 1);
        // The page re-reads on the change notice, which may come a turn after the payment's answer.
        QTRY_COMPARE(card.server().count("GET", kInvoicesPath), 2);
        QVERIFY(card.answered());
        QTRY_COMPARE(debts.firstRow(), QString());
    }
};

TABRO_TEST(DocCardSupplierTest)
#include "doc_card_supplier_test.moc"
