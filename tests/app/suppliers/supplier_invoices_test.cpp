// The invoices to pay over the fake server: which rows can be chosen, the one-supplier rule,
// the selection pruned by a reload, the filters sent, the rights, and the spreadsheet.
#include "app_language.h"
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

#include "ui/common/code_words.h"
#include "ui/suppliers/supplier_invoices_screen.h"

using namespace ledgers;

namespace {
const QString kInvoices = b + "/supplier-debt-invoices";

Obj invoice(const char* id, const char* supplier, const char* remaining, Obj more = {}) {
    Obj o{{"id", id},
          {"kind", "DOCUMENT"},
          {"supplierId", supplier},
          {"supplierName", QString::fromLatin1(supplier) == u"s1" ? "ТОО Алма" : "Береке"},
          {"title", "Приход товара"},
          {"date", "2026-03-02"},
          {"amount", "1000.00"},
          {"paid", "0.00"},
          {"remaining", remaining},
          {"status", "OPEN"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

Arr sampleRows() {
    return {invoice("d1", "s1", "1000.00", Obj{{"externalNo", "АФ-1"}, {"restaurantName", "Достык"}}),
            invoice("d2", "s1", "250.50", Obj{{"dueDate", "2026-03-25"}, {"status", "DUE_SOON"}}),
            invoice("d3", "s2", "700.00", Obj{{"status", "OVERDUE"}}),
            invoice("zero", "s1", "0.00"),
            invoice("minus", "s1", "-5.00", Obj{{"status", "OVERPAID"}}),
            invoice("adv", "s2", "0.00", Obj{{"kind", "ADVANCE"}, {"amount", "300.00"}, {"status", "ADVANCE"}})};
}

Obj answer(const Arr& rows = sampleRows()) {
    return {{"items", rows}, {"totalRemaining", "1950.50"}, {"totalOverdue", "700.00"}, {"totalAdvance", "300.00"}};
}

struct InvoicesPage : Ledgers {
    QPointer<SupplierInvoicesScreen> screen;
    explicit InvoicesPage(const QStringList& rights = {kSeeDebts, kCreate, kAdjust}, int width = 1400,
                          const Obj& body = answer())
        : Ledgers(rights, QDate(2026, 3, 20), [&](FakeServer& s) {
              s.on("GET", kInvoices, FakeResponse::json(body));
              s.on("GET", kOps, FakeResponse::json(ledger(sampleItems())));
          }) {
        screen = add(new SupplierInvoicesScreen(c()), width);
    }
    bool loaded() {
        return tabroWaitFor([this] { return screen->invoices().has_value() && !screen->loading(); }, 30000);
    }
    TabroTable* table() const { return tableIn(screen, u"invoicesTable"_s); }
};

} // namespace

class SupplierInvoicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // Only documents with something left to pay carry a box; an advance has no date either.
    void whichRowsCanBeChosen_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("box");
        QTest::newRow("document") << u"d1"_s << true;
        QTest::newRow("0.00 though open") << u"zero"_s << false;
        QTest::newRow("negative") << u"minus"_s << false;
        QTest::newRow("advance") << u"adv"_s << false;
    }
    void whichRowsCanBeChosen() {
        QFETCH(QString, id);
        QFETCH(bool, box);
        InvoicesPage w;
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        const TabroTableRow* row = rowOf(w.table(), u"invoice-"_s + id);
        QVERIFY(row);
        QCOMPARE(bool(row->onTick), box);
        QCOMPARE(row->cells[3].isEmpty(), id == u"adv");
    }

    void theTableRows() {
        InvoicesPage w;
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        const TabroTableRow* d1 = rowOf(w.table(), u"invoice-d1"_s);
        QCOMPARE(cellsOf(d1), (QStringList{QString(), u"ТОО Алма"_s, u"Приход товара"_s, u"02.03.2026"_s, QString(),
                                           u"1 000 ₸"_s, QString(), u"1 000 ₸"_s, u"Долг"_s}));
        QCOMPARE(d1->styles[2].detail, u"№ АФ-1, Достык"_s);
        QCOMPARE(rowOf(w.table(), u"invoice-d2"_s)->styles[8].badge, std::optional(TabroStatus::attention));
        QCOMPARE(Hosted::textAnywhere(u"invoicesSoonNote"_s),
                 u"«Скоро срок»: срок оплаты в ближайшие 7 дн. Отсрочка задаётся в карточке поставщика"_s);
    }

    // A new language re-words the page in place: the table, the totals and the note stay.
    void aLanguageSwitchKeepsTheTable() {
        InvoicesPage w;
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        const QPointer<TabroTable> table = w.table();
        const QPointer<QWidget> caption = w.screen->findChild<QWidget*>(u"invoicesLeftCaption"_s);
        QVERIFY(caption);
        const auto back = switchAppLanguage(u"kk"_s);
        const SupplierTexts& kk = stringsFor(u"kk"_s).suppliers();
        QCOMPARE(w.table(), table.data());
        QCOMPARE(w.screen->findChild<QWidget*>(u"invoicesLeftCaption"_s), caption.data());
        QCOMPARE(table->params().columns[1].caption, kk.colSupplier());
        QCOMPARE(qobject_cast<QLabel*>(caption.data())->text(), kk.totalLeft());
        QCOMPARE(Hosted::textAnywhere(u"invoicesSoonNote"_s), kk.soonNote(7));
        QCOMPARE(rowOf(table, u"invoice-d3"_s)->cells[8],
                 codeWords::supplierInvoiceStatuses.of(kk, u"OVERDUE"_s));
    }

    // A press on a row's box ticks it, and again unticks it, in the table and on the cards: the
    // list stays (and with it the scroll), the operations do not open, the selection card follows.
    void aPressOnTheBoxTicksTheRow_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("table") << 1400;
        QTest::newRow("cards") << 800;
    }
    void aPressOnTheBoxTicksTheRow() {
        QFETCH(int, width);
        InvoicesPage w({kSeeDebts, kCreate}, width);
        QVERIFY(w.loaded());
        QWidget* list = nullptr;
        std::function<bool()> ticked;
        QPoint box;
        if (width >= 900) {
            QTRY_VERIFY(w.table());
            TabroTable* table = w.table();
            const QRect line = table->lineRect(0);
            int x = line.left();
            while (table->columnAt(x) != 0)
                ++x;
            box = QPoint(x + 8, line.center().y());
            list = table->viewport();
            ticked = [table] { return rowOf(table, u"invoice-d1"_s)->ticked; };
            QVERIFY(!rowOf(table, u"invoice-zero"_s)->onTick);
        } else {
            SupplierCards* cards = nullptr;
            QTRY_VERIFY((cards = w.screen->findChild<SupplierCards*>(u"invoicesCards"_s)));
            box = cards->rowRect(cards->indexOf(u"invoice-d1"_s)).topLeft() + QPoint(30, 26);
            list = cards;
            ticked = [cards] { return cardOf(cards, u"invoice-d1"_s)->ticked; };
            QVERIFY(!cardOf(cards, u"invoice-adv"_s)->onTick);
        }
        const QPointer<QWidget> kept = list;
        QTest::mouseClick(list, Qt::LeftButton, {}, box);
        QTRY_COMPARE(w.screen->selection(), QStringList{u"d1"_s});
        QVERIFY(ticked());
        QTRY_COMPARE(plain(Hosted::textAnywhere(u"invoicesSelectedText"_s)), u"Выбрано: 1 на 1 000 ₸"_s);
        QTest::mouseClick(list, Qt::LeftButton, {}, box);
        QTRY_VERIFY(w.screen->selection().isEmpty());
        QVERIFY(!ticked());
        QTRY_VERIFY(!visibleNamed(u"invoicesSelection"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(kept);
        QCOMPARE(w.f->server.requests("GET", kOps).size(), 0);
    }

    // Two suppliers are refused and nothing opens; the selection stays.
    void oneSupplierOnly() {
        InvoicesPage w;
        QVERIFY(w.loaded());
        w.screen->setTicked(u"d1"_s, true);
        w.screen->setTicked(u"d3"_s, true);
        QTRY_COMPARE(plain(Hosted::textAnywhere(u"invoicesSelectedText"_s)), u"Выбрано: 2 на 1 700 ₸"_s);
        Hosted::pressAnywhere(u"invoicesPay"_s);
        QTRY_COMPARE(Hosted::textAnywhere(u"oneSupplierText"_s), u"Выберите накладные одного поставщика"_s);
        QCOMPARE(w.screen->selection(), (QStringList{u"d1"_s, u"d3"_s}));
        QVERIFY(!visibleNamed(u"payDialog"_s));
    }

    // A reload keeps only the ids still in the answer.
    void aReloadPrunesTheSelection() {
        InvoicesPage w;
        QVERIFY(w.loaded());
        w.screen->setTicked(u"d1"_s, true);
        w.screen->setTicked(u"d2"_s, true);
        w.f->server.on("GET", kInvoices,
                       FakeResponse::json(answer({invoice("d2", "s1", "250.50"), invoice("d9", "s1", "10.00")})));
        Hosted::pressAnywhere(u"invoicesPaid"_s);
        QVERIFY(w.loaded());
        QCOMPARE(w.screen->selection(), QStringList{u"d2"_s});
        QCOMPARE(w.lastQuery(kInvoices).queryItemValue(u"showPaid"_s), u"true"_s);
        QVERIFY(!w.lastQuery(kInvoices).hasQueryItem(u"supplierId"_s));
    }

    // Without the right to pay only "Снять выбор" is offered; the advance closing needs its right.
    void theRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("pay");
        QTest::addColumn<bool>("close");
        QTest::newRow("all") << QStringList{kSeeDebts, kCreate, kAdjust} << true << true;
        QTest::newRow("view only") << QStringList{kSeeDebts} << false << false;
    }
    void theRights() {
        QFETCH(QStringList, rights);
        QFETCH(bool, pay);
        QFETCH(bool, close);
        InvoicesPage w(rights);
        QVERIFY(w.loaded());
        w.screen->setTicked(u"d1"_s, true);
        QTRY_VERIFY(visibleNamed(u"invoicesClear"_s));
        QCOMPARE(visibleNamed(u"invoicesPay"_s) != nullptr, pay);
        QCOMPARE(visibleNamed(u"invoicesOrder"_s) != nullptr, pay);
        const SupplierInvoice advance = w.screen->invoices()->items.last();
        w.screen->menu(advance, w.screen->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(visibleNamed(u"menu-operations"_s));
        QCOMPARE(visibleNamed(u"menu-close"_s) != nullptr, close);
        Hosted::pressAnywhere(u"invoicesClear"_s);
        QTRY_VERIFY(w.screen->selection().isEmpty());
    }

    // At text scale 1.5 the table needs 1350 pixels; narrower, the cards (an advance without
    // its "Осталось" line).
    void theTableAtALargerTextScale() {
        InvoicesPage w({kSeeDebts}, 1349);
        tabroSetTextScale(w.window.get(), 1.5);
        w.showAt(1349);
        QVERIFY(w.loaded());
        auto* cards = w.screen->findChild<SupplierCards*>(u"invoicesCards"_s);
        QTRY_VERIFY((cards = w.screen->findChild<SupplierCards*>(u"invoicesCards"_s)));
        QCOMPARE(linesOf(cardOf(cards, u"invoice-adv"_s)).filter(u"Осталось"_s).size(), 0);
        QCOMPARE(linesOf(cardOf(cards, u"invoice-d1"_s)).filter(u"Осталось"_s).size(), 1);
        w.showAt(1350);
        QTRY_VERIFY(w.table());
    }

    void theSpreadsheet() {
        InvoicesPage w;
        QVERIFY(w.loaded());
        const auto [name, sheet] = w.exported(u"invoicesExcel"_s);
        QCOMPARE(name, u"Долги поставщикам"_s);
        QCOMPARE(sheet.rows.size(), 7);
        QCOMPARE(texts(sheet.rows[0]).size(), 9);
        const QList<Cell>& d1 = sheet.rows[1];
        QCOMPARE(texts(d1).mid(0, 4), (QStringList{u"ТОО Алма"_s, u"Приход товара"_s, u"АФ-1"_s, u"02.03.2026"_s}));
        QCOMPARE(d1.last().ref, u"I2"_s);
        QCOMPARE(d1.last().type, QString());
        QCOMPARE(d1.last().text.toDouble(), 1000.0);
        // The advance has no date.
        QVERIFY(std::none_of(sheet.rows[6].begin(), sheet.rows[6].end(), [](const Cell& c) { return c.ref == u"D7"; }));
    }

    void closedMidLoad() {
        FakeHold hold;
        Ledgers w({kSeeDebts}, QDate(2026, 3, 20),
                  [&](FakeServer& s) { s.on("GET", kInvoices, FakeResponse::json(answer()).held(hold)); });
        QPointer<SupplierInvoicesScreen> screen = w.add(new SupplierInvoicesScreen(w.c()), 1200);
        QVERIFY(hold.waitForRequest());
        delete screen.data();
        hold.release();
        QVERIFY(allAnswered(*w.c().api().client()));
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(SupplierInvoicesTest)
#include "supplier_invoices_test.moc"
