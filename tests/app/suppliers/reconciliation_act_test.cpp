// The reconciliation act over the fake server: its default period and nothing loaded without a
// supplier; another supplier dropping the shown act before its own comes; the result sentence
// by the closing's sign; the narrow column of lines; the spreadsheet read back from the file.
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

using namespace ledgers;

namespace {
const QDate k20March(2026, 3, 20);
} // namespace

class ReconciliationActTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // Opened on the 20th without a supplier: 1st to 20th, nothing asked, Excel and print off.
    // A chosen supplier loads with the days as yyyy-mm-dd; another one drops the act at once and
    // the new act shows only once its answer comes.
    void aSupplierIsNeededAndAnotherDropsTheAct() {
        FakeHold second;
        // The picker lists the whole catalogue only to those who may list suppliers.
        Ledgers w({kSeeAct, u"po.create"_s}, k20March, [&](FakeServer& s) {
            s.on("GET", b + "/suppliers", FakeResponse::json(Obj{{"items", pickerSuppliers()}}));
            s.on("GET", kAct, FakeResponse::json(ledger(sampleItems())));
            s.on("GET", b + "/supplier-debts/s2/reconciliation-act",
                 FakeResponse::json(ledger({}, "0.00", Obj{{"name", "Береке"}})).held(second));
        });
        auto* screen = w.add(new ReconciliationActScreen(w.c(), false), 1200);
        QCOMPARE(screen->period().from, QDate(2026, 3, 1));
        QCOMPARE(screen->period().to, k20March);
        QTRY_VERIFY(visibleNamed(u"actEmpty"_s));
        QVERIFY(allAnswered(*w.c().api().client()));
        QCOMPARE(w.server().count("GET", kAct), 0);
        QVERIFY(!Hosted::enabledAnywhere(u"actExcel"_s));
        QVERIFY(!Hosted::enabledAnywhere(u"actPrint"_s));

        Hosted::pressAnywhere(u"actSupplier"_s);
        pickSupplierRow(u"s1"_s);
        QTRY_VERIFY(screen->act().has_value());
        QCOMPARE(w.lastDays(kAct), u"2026-03-01..2026-03-20"_s);
        QVERIFY(Hosted::enabledAnywhere(u"actExcel"_s));
        QVERIFY(Hosted::enabledAnywhere(u"actPrint"_s));
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"actSupplier"_s))->params().label, u"ТОО Алма"_s);

        Hosted::pressAnywhere(u"actSupplier"_s);
        pickSupplierRow(u"s2"_s);
        QVERIFY(second.waitForRequest());
        QVERIFY(!screen->act().has_value());
        QTRY_VERIFY(!visibleNamed(u"actHeading"_s));
        QVERIFY(!Hosted::enabledAnywhere(u"actExcel"_s));
        second.release();
        QTRY_VERIFY(screen->act().has_value());
        QCOMPARE(screen->act()->name, u"Береке"_s);
    }

    // Who owes whom: zero either way is settled, a negative closing is the supplier's advance
    // (the amount without its minus), a positive one the network's debt.
    void theResultSentence_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("zero") << u"0.00"_s << u"На 20.03.2026 взаиморасчёты закрыты"_s;
        QTest::newRow("minus zero") << u"-0.00"_s << u"На 20.03.2026 взаиморасчёты закрыты"_s;
        QTest::newRow("advance") << u"-15000.50"_s << u"На 20.03.2026 аванс у ТОО Алма: 15 001 ₸"_s;
        QTest::newRow("debt") << u"2500.00"_s << u"На 20.03.2026 долг Сеть Дәм перед ТОО Алма: 2 500 ₸"_s;
    }
    void theResultSentence() {
        QFETCH(QString, closing);
        QFETCH(QString, sentence);
        Ledgers w({kSeeAct}, k20March, [&](FakeServer& s) {
            s.on("GET", kAct, FakeResponse::json(ledger(sampleItems(), closing.toUtf8().constData())));
        });
        auto* screen =
            w.add(new ReconciliationActScreen(w.c(), true, SupplierRef{.id = u"s1"_s, .name = u"ТОО Алма"_s}),
                  1200);
        QTRY_VERIFY(screen->act().has_value());
        QTRY_COMPARE(Hosted::textAnywhere(u"actResult"_s).replace(QChar(0xA0), u' '), sentence);
        QCOMPARE(Hosted::textAnywhere(u"actParties"_s), u"между Сеть Дәм и ТОО Алма"_s);
    }

    // The wide table: opening and closing rows highlighted with their captions and the
    // server's totals; zero movements blank, a zero balance shown.
    void theWideTable() {
        Ledgers w({kSeeAct}, k20March,
                  [&](FakeServer& s) { s.on("GET", kAct, FakeResponse::json(ledger(sampleItems()))); });
        auto* screen =
            w.add(new ReconciliationActScreen(w.c(), true, SupplierRef{.id = u"s1"_s, .name = u"ТОО Алма"_s}),
                  1200);
        QTRY_VERIFY(tableIn(screen, u"actTable"_s));
        TabroTable* table = tableIn(screen, u"actTable"_s);
        QCOMPARE(keysOf(table), (QStringList{u"actOpening"_s, u"act-d1-K"_s, u"act-t1-K"_s, u"act-o1-K"_s,
                                             u"actClosing"_s}));
        const TabroTableRow* opening = rowOf(table, u"actOpening"_s);
        QVERIFY(opening->highlighted);
        QCOMPARE(cellsOf(opening),
                 (QStringList{u"01.03.2026"_s, u"Сальдо на начало"_s, {}, {}, u"1 000 ₸"_s}));
        QCOMPARE(cellsOf(rowOf(table, u"act-o1-K"_s)).mid(2), (QStringList{{}, {}, u"0 ₸"_s}));
        QCOMPARE(
            cellsOf(rowOf(table, u"actClosing"_s)),
            (QStringList{u"20.03.2026"_s, u"Сальдо на конец"_s, u"2 000 ₸"_s, u"1 500 ₸"_s, u"1 500 ₸"_s}));
        QVERIFY(rowOf(table, u"actClosing"_s)->highlighted);
    }

    // Narrow: a column of lines; an operation with both movements at zero keeps only its line.
    // The spreadsheet: "Акт сверки " and the name, the saldo rows, numbers as number cells.
    void theNarrowColumnAndTheSpreadsheet() {
        Ledgers w({kSeeAct}, k20March,
                  [&](FakeServer& s) { s.on("GET", kAct, FakeResponse::json(ledger(sampleItems()))); });
        auto* screen = w.add(
            new ReconciliationActScreen(w.c(), true, SupplierRef{.id = u"s1"_s, .name = u"ТОО Алма"_s}), 600);
        QTRY_VERIFY(screen->findChild<SupplierCards*>(u"actTable"_s));
        auto* cards = screen->findChild<SupplierCards*>(u"actTable"_s);
        QCOMPARE(linesOf(cardOf(cards, u"actLine-2"_s)), QStringList{u"06.03.2026, Долг на начало № 3"_s});
        QCOMPARE(linesOf(cardOf(cards, u"actLine-0"_s)),
                 (QStringList{u"02.03.2026, Приход 12"_s, u"Долг вырос=2 000 ₸"_s}));
        QCOMPARE(linesOf(cardOf(cards, u"actClosing"_s)),
                 (QStringList{u"Обороты за период=2 000 ₸"_s, u"Оплачено, возвращено=1 500 ₸"_s,
                              u"Сальдо на конец=1 500 ₸"_s}));

        const auto [name, sheet] = w.exported(u"actExcel"_s);
        QCOMPARE(name, u"Акт сверки ТОО Алма"_s);
        QCOMPARE(sheet.rows.size(), 6);
        QCOMPARE(texts(sheet.rows[0]), (QStringList{u"Дата"_s, u"Документ"_s, u"Долг вырос"_s,
                                                    u"Оплачено, возвращено"_s, u"Остаток"_s}));
        QCOMPARE(texts(sheet.rows[1]).mid(0, 2), (QStringList{u"01.03.2026"_s, u"Сальдо на начало"_s}));
        QCOMPARE(sheet.rows[1].last().text.toDouble(), 1000.0);
        QCOMPARE(sheet.rows[1].last().type, QString());
        QCOMPARE(texts(sheet.rows[2]).mid(0, 2), (QStringList{u"02.03.2026"_s, u"Приход 12"_s}));
        QCOMPARE(sheet.rows[2][2].text.toDouble(), 2000.0);
        QCOMPARE(sheet.rows[5][1].text, u"Сальдо на конец"_s);
        QCOMPARE(sheet.rows[5].last().text.toDouble(), 1500.0);
    }
};

TABRO_TEST(ReconciliationActTest)
#include "reconciliation_act_test.moc"
