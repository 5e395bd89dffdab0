// One supplier's operations over the fake server: the default period from the end day, the
// table and the cards with blank zero movements and a merged supplier's name, an empty period,
// each row opening its record (the transaction sheet with its lines), the act button by right,
// the width the table needs at a larger text scale, and the six-column spreadsheet.
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

#include "ui/stock/document_screen.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

using namespace ledgers;

namespace {
const QDate k15March(2026, 3, 15);

Obj operations(const Arr& items, Obj more = {}) {
    Obj o = ledger(items, "1500.00", Obj{{"from", "2026-03-01"}, {"to", "2026-03-15"}});
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

struct OpsPage : Ledgers {
    QPointer<SupplierOperationsScreen> screen;
    OpsPage(const QStringList& rights, int width, const Obj& answer = operations(sampleItems()),
            std::optional<QDate> from = std::nullopt, std::optional<QDate> to = std::nullopt)
        : Ledgers(rights, k15March, [&](FakeServer& s) {
              s.on("GET", kOps, FakeResponse::json(answer));
              s.on("GET", kAct, FakeResponse::json(ledger(sampleItems())));
          }) {
        screen = add(new SupplierOperationsScreen(c(), u"s1"_s, u"ТОО Алма"_s, from, to), width);
    }
    bool loaded() {
        return tabroWaitFor([this] { return screen->operations().has_value() && !screen->loading(); },
                               30000);
    }
    TabroTable* table() const { return tableIn(screen, u"supplierOperationsTable"_s); }
    SupplierCards* cards() const { return screen->findChild<SupplierCards*>(u"supplierOperationsCards"_s); }
};

} // namespace

class SupplierOperationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // Without days on 15 March: 1 March to 15 March; given days are kept as they are.
    void thePeriod() {
        {
            OpsPage w({kSeeDebts}, 1200);
            QVERIFY(w.loaded());
            QCOMPARE(w.lastDays(kOps), u"2026-03-01..2026-03-15"_s);
            QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"opsFrom"_s))->params().label,
                     u"Период: 01.03.2026"_s);
            QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"opsTo"_s))->params().label, u"15.03.2026"_s);
        }
        OpsPage w({kSeeDebts}, 1200, operations(sampleItems()), QDate(2026, 2, 10), QDate(2026, 2, 20));
        QVERIFY(w.loaded());
        QCOMPARE(w.lastDays(kOps), u"2026-02-10..2026-02-20"_s);
    }

    // Zero movements stay blank, a zero balance shows; a branch and another supplier's name
    // under the title, none for the supplier's own row without a branch; the merged names.
    void theTableAndTheCards() {
        const Obj answer = operations(sampleItems(), Obj{{"mergedNames", Arr{"Алма (старый)", "Алма-2"}}});
        OpsPage w({kSeeDebts}, 1200, answer);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        TabroTable* table = w.table();
        QCOMPARE(keysOf(table),
                 (QStringList{u"opsOpening"_s, u"op-d1-K"_s, u"op-t1-K"_s, u"op-o1-K"_s, u"opsClosing"_s}));
        const TabroTableRow* d1 = rowOf(table, u"op-d1-K"_s);
        QCOMPARE(cellsOf(d1), (QStringList{u"02.03.2026"_s, u"Приход 12"_s, u"2 000 ₸"_s, {}, u"3 000 ₸"_s}));
        QCOMPARE(d1->styles[1].detail, u"Достык"_s);
        QCOMPARE(rowOf(table, u"op-t1-K"_s)->styles[1].detail, u"Алма (старый)"_s);
        QCOMPARE(rowOf(table, u"op-o1-K"_s)->styles[1].detail, QString());
        QCOMPARE(cellsOf(rowOf(table, u"op-o1-K"_s)).mid(2), (QStringList{{}, {}, u"0 ₸"_s}));
        QCOMPARE(cellsOf(rowOf(table, u"opsOpening"_s)),
                 (QStringList{u"01.03.2026"_s, u"На начало периода"_s, {}, {}, u"1 000 ₸"_s}));
        QCOMPARE(
            cellsOf(rowOf(table, u"opsClosing"_s)),
            (QStringList{u"15.03.2026"_s, u"На конец периода"_s, u"2 000 ₸"_s, u"1 500 ₸"_s, u"1 500 ₸"_s}));
        QVERIFY(rowOf(table, u"opsClosing"_s)->highlighted);
        QCOMPARE(plain(Hosted::textAnywhere(u"opsMerged"_s)),
                 u"Вместе с объединёнными: Алма (старый), Алма-2"_s);

        w.showAt(600);
        QTRY_VERIFY(w.cards());
        QCOMPARE(linesOf(cardOf(w.cards(), u"op-d1-K"_s)),
                 (QStringList{u"02.03.2026"_s, u"Приход 12"_s, u"Достык"_s, u"Долг вырос=2 000 ₸"_s,
                              u"Остаток=3 000 ₸"_s}));
        QCOMPARE(linesOf(cardOf(w.cards(), u"op-o1-K"_s)),
                 (QStringList{u"06.03.2026"_s, u"Долг на начало № 3"_s, u"Остаток=0 ₸"_s}));
        QCOMPARE(linesOf(cardOf(w.cards(), u"opsClosing"_s)), QStringList{u"На конец периода=1 500 ₸"_s});
    }

    // An empty period: the opening row, the no-operations row and the closing row with the
    // server's totals.
    void anEmptyPeriod() {
        OpsPage w({kSeeDebts}, 1200,
                  operations({}, Obj{{"totalIncrease", "0.00"}, {"totalDecrease", "0.00"}}));
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        QCOMPARE(keysOf(w.table()), (QStringList{u"opsOpening"_s, u"ledgerEmpty"_s, u"opsClosing"_s}));
        QCOMPARE(cellsOf(rowOf(w.table(), u"ledgerEmpty"_s))[1], u"За период операций нет"_s);
        QCOMPARE(cellsOf(rowOf(w.table(), u"opsClosing"_s)).mid(2),
                 (QStringList{u"0 ₸"_s, u"0 ₸"_s, u"1 500 ₸"_s}));
    }

    // A transaction's sheet: titled with the ledger's wording; the branch line only with a
    // branch, counterparty and comment only when the transaction has them.
    void theTransactionSheet_data() {
        QTest::addColumn<Obj>("more");
        QTest::addColumn<Obj>("transaction");
        QTest::addColumn<QStringList>("lines");
        const Obj tx{{"amount", "1500.50"}, {"occurredAt", "2026-03-05T06:00:00Z"}, {"status", "POSTED"}};
        QTest::newRow("with a branch") << Obj{{"restaurantName", "Достык"}} << tx
                                       << QStringList{u"Сумма"_s, u"Когда"_s, u"Филиал"_s, u"Статус"_s};
        QTest::newRow("without a branch") << Obj{} << tx << QStringList{u"Сумма"_s, u"Когда"_s, u"Статус"_s};
        Obj full = tx;
        full.insert("counterparty", "ТОО Алма");
        full.insert("reason", "За молоко");
        full.insert("status", "ON_HOLD");
        QTest::newRow("everything") << Obj{} << full
                                    << QStringList{u"Сумма"_s, u"Когда"_s, u"Контрагент"_s, u"Комментарий"_s,
                                                   u"Статус"_s};
    }
    void theTransactionSheet() {
        QFETCH(Obj, more);
        QFETCH(Obj, transaction);
        QFETCH(QStringList, lines);
        Obj row = entry("t1", "transaction", "2026-03-05", "Оплата поставщику", std::nullopt, "1500.50",
                        "0.00", more);
        OpsPage w({kSeeDebts}, 1200, operations({row}));
        w.server().on("GET", b + "/financial-transactions/t1", FakeResponse::json(transaction));
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        rowOf(w.table(), u"op-t1-K"_s)->onTap();
        QTRY_VERIFY(visibleNamed(u"supplierTransactionBody"_s));
        QCOMPARE(Hosted::textAnywhere(u"transactionTitle"_s), u"Оплата поставщику"_s);
        QStringList shown;
        for (int i = 0; visibleNamed(u"txCaption-"_s + QString::number(i)); ++i)
            shown << Hosted::textAnywhere(u"txCaption-"_s + QString::number(i));
        QCOMPARE(shown, lines);
        QCOMPARE(plain(Hosted::textAnywhere(u"txValue-0"_s)), u"1 500,50 ₸"_s);
        QCOMPARE(Hosted::textAnywhere(u"txValue-1"_s), u"05.03.2026"_s);
        const QString status = Hosted::textAnywhere(u"txValue-"_s + QString::number(lines.size() - 1));
        QCOMPARE(status, transaction.value("status") == u"POSTED"_s ? u"Проведена"_s : QString());
    }

    // A stock document opens its card; an opening debt, from the row's menu, its own page.
    void documentRowsOpenTheirPages() {
        OpsPage w({kSeeDebts}, 1200);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        rowOf(w.table(), u"op-o1-K"_s)->onMenu(w.table()->mapToGlobal(QPoint(200, 120)));
        QTRY_VERIFY(visibleNamed(u"menu-open"_s));
        Hosted::pressAnywhere(u"menu-open"_s);
        QTRY_VERIFY(visibleNamed(u"openingDebtPage"_s));
        QTRY_VERIFY(w.f->server.count("GET", b + "/supplier-opening-debts/o1") >= 1);
        rowOf(w.table(), u"op-d1-K"_s)->onTap();
        QTRY_VERIFY([] {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* document = qobject_cast<DocumentScreen*>(widget); document && document->isVisible())
                    return true;
            return false;
        }());
    }

    // The act button only with the right; it opens the act of this supplier for these days.
    void theActButtonNeedsItsRight() {
        {
            OpsPage w({kSeeDebts}, 1200);
            QVERIFY(w.loaded());
            QVERIFY(!w.screen->findChild<TabroButton*>(u"opsAct"_s));
        }
        OpsPage w({kSeeDebts, kSeeAct}, 1200, operations(sampleItems()), QDate(2026, 3, 2),
                  QDate(2026, 3, 9));
        QVERIFY(w.loaded());
        Hosted::pressAnywhere(u"opsAct"_s);
        QVERIFY(w.server().waitForRequest("GET", kAct));
        QCOMPARE(w.lastDays(kAct), u"2026-03-02..2026-03-09"_s);
    }

    // At text scale 1.5 the table needs 1350 pixels; narrower, the cards.
    void theTableNeedsMoreRoomAtALargerTextScale() {
        OpsPage w({kSeeDebts}, 1349);
        tabroSetTextScale(w.window.get(), 1.5);
        w.showAt(1349);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.cards() && !w.screen->wide());
        w.showAt(1350);
        QTRY_VERIFY(w.table() && w.screen->wide());
    }

    // Six columns; zero amounts are numbers, an absent one an empty cell.
    void theSpreadsheet() {
        OpsPage w({kSeeDebts}, 1200,
                  operations({entry("d1", "stock_document", "2026-03-02", "Приход 12", "2000.00", "0.00",
                                    "3000.00", Obj{{"restaurantName", "Достык"}}),
                              entry("t1", "transaction", "2026-03-05", "Оплата", std::nullopt, "1500.00",
                                    "1500.00")}));
        QVERIFY(w.loaded());
        const auto [name, sheet] = w.exported(u"opsExcel"_s);
        QCOMPARE(name, u"Операции ТОО Алма"_s);
        QCOMPARE(sheet.rows.size(), 5);
        QCOMPARE(texts(sheet.rows[0]), (QStringList{u"Дата"_s, u"Документ"_s, u"Филиал"_s, u"Долг вырос"_s,
                                                    u"Оплачено, возвращено"_s, u"Остаток"_s}));
        QCOMPARE(sheet.rows[1].first().text, u"На начало периода"_s);
        QCOMPARE(sheet.rows[1].last().text.toDouble(), 1000.0);
        const QList<Cell>& d1 = sheet.rows[2];
        QCOMPARE(texts(d1).mid(0, 3), (QStringList{u"02.03.2026"_s, u"Приход 12"_s, u"Достык"_s}));
        QCOMPARE(d1[4].ref, u"E3"_s);
        QCOMPARE(d1[4].type, QString());
        QCOMPARE(d1[4].text.toDouble(), 0.0);
        // No increase at all: no cell in its column.
        QVERIFY(std::none_of(sheet.rows[3].begin(), sheet.rows[3].end(),
                             [](const Cell& c) { return c.ref == u"D4"; }));
        QCOMPARE(sheet.rows[4].first().text, u"На конец периода"_s);
    }
};

TABRO_TEST(SupplierOperationsTest)
#include "supplier_operations_test.moc"
