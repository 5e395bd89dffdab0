// The supplier balances over the fake server: the with-zero flag (a zero balance hidden though
// its debt and advance are not), the search over names and tax ids, the notice, the table and
// cards, and print and spreadsheet taking exactly the rows shown with the server's totals.
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

#include "ui/suppliers/supplier_balance_screen.h"
#include "widgets/components.h"

#include <QLineEdit>

using namespace ledgers;

namespace {
const QString kBalances = b + "/supplier-debts";

// Builds one supplier as the server would send it. The amounts stay text, so "-0.00" keeps its
// sign on the way to the screen. Keys in more go in last and would replace a basic one of the same
// name.
Obj row(const char* id, const char* name, const char* debt, const char* advance, const char* balance,
        Obj more = {}) {
    Obj o{{"supplierId", id}, {"name", name}, {"debt", debt}, {"advance", advance}, {"balance", balance}};
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Four suppliers that part the cases: s1 has only a debt, s2 a debt and an advance of 1000 that
// cancel out, s3 only an advance, s4 nothing but a minus zero. The totals cover all four: 8000 +
// 1000 = 9000 of debt, 1000 + 500 = 1500 of advance, 7500 between them. With zero balances hidden
// the shown debts make only 8000, so a total summed from the rows would give itself away.
Obj answer(std::optional<int> unlinked = 2) {
    Obj o{{"date", "2026-03-20"},
          {"totalDebt", "9000.00"},
          {"totalAdvance", "1500.00"},
          {"total", "7500.00"},
          {"items", Arr{row("s1", "ТОО Алма", "8000.00", "0.00", "8000.00", Obj{{"taxId", "990140000123"}}),
                        row("s2", "Береке", "1000.00", "1000.00", "0.00", Obj{{"fromTill", true}}),
                        row("s3", "Сүт жолы", "0.00", "500.00", "-500.00",
                            Obj{{"taxId", "120340005678"}, {"fromTill", true}}),
                        row("s4", "Нуров", "0.00", "0.00", "-0.00")}}};
    // Nullopt leaves the key out altogether, which is a different answer from a count of 0.
    if (unlinked)
        o.insert("receiptsWithoutSupplier", *unlinked);
    return o;
}

// A ledger fixture that already holds the balance screen. The routes go to the base and the screen
// is added in the constructor body, so the base is complete before the screen can ask for
// anything.
struct BalancePage : Ledgers {
    QPointer<SupplierBalanceScreen> screen;
    explicit BalancePage(int width = 1200, const QStringList& rights = {kSeeDebts}, Obj body = answer())
        : Ledgers(rights, QDate(2026, 3, 20), [&](FakeServer& s) {
              s.on("GET", kBalances, FakeResponse::json(body));
              s.on("GET", b + "/company-settings", FakeResponse::json(Obj{{"networkName", "Сеть Дәм"}}));
          }) {
        screen = add(new SupplierBalanceScreen(c()), width);
    }
    // Both conditions are needed: during a reload the earlier balances still stand, so a value
    // alone doesn't mean that the newest answer has come.
    bool loaded() {
        return tabroWaitFor([this] { return screen->balances().has_value() && !screen->loading(); }, 30000);
    }
    // Reads the screen's rows rather than its widgets, so it works at either width and without
    // waiting for a repaint. The total row isn't among them.
    QStringList shownIds() const {
        QStringList out;
        for (const SupplierBalanceRow& r : screen->shownRows())
            out << r.supplierId;
        return out;
    }
    TabroTable* table() const { return tableIn(screen, u"supplierBalanceTable"_s); }
    SupplierCards* cards() const { return screen->findChild<SupplierCards*>(u"supplierBalanceCards"_s); }
    // clear() comes first because insert() adds to the text that stands. A field that held "0340"
    // therefore passes through empty before the new text, and an empty argument simply clears it.
    void type(const QString& text) {
        auto* field = screen->findChild<QLineEdit*>(u"balanceSearch"_s);
        field->clear();
        field->insert(text); // keyClicks takes Latin-1 only
    }
    int loads() const { return int(f->server.requests("GET", kBalances).size()); }
};

} // namespace

class SupplierBalanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // No day until one is picked: nothing sent, the label says today. A zero balance (also
    // -0.00) is hidden though its debt and advance are not; the flag shows it and reloads.
    void theWithZeroFlag() {
        BalancePage w;
        QVERIFY(w.loaded());
        QVERIFY(!w.lastQuery(kBalances).hasQueryItem(u"date"_s));
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"balanceDay"_s))->params().label,
                 u"На дату: сегодня"_s);
        QCOMPARE(w.shownIds(), (QStringList{u"s1"_s, u"s3"_s}));
        QCOMPARE(keysOf(w.table()), (QStringList{u"supplier-s1"_s, u"supplier-s3"_s, u"balanceTotal"_s}));
        const int before = w.loads();
        Hosted::pressAnywhere(u"balanceZero"_s);
        // Compared without waiting: the four rows must appear from the answer already held, before
        // the reload that the flag starts has come back.
        QCOMPARE(w.shownIds(), (QStringList{u"s1"_s, u"s2"_s, u"s3"_s, u"s4"_s}));
        QTRY_COMPARE(w.loads(), before + 1);
        QVERIFY(w.loaded());
        // Switching the flag off only hides rows again, so the count stays where the first press
        // left it.
        Hosted::pressAnywhere(u"balanceZero"_s);
        QCOMPARE(w.shownIds(), (QStringList{u"s1"_s, u"s3"_s}));
        QCOMPARE(w.loads(), before + 1);
    }

    void theSearch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("empty");
        QTest::newRow("blanks filter nothing") << u"   "_s << QStringList{u"s1"_s, u"s3"_s} << QString();
        // "0340" lies inside 120340005678 of s3 but not inside 990140000123 of s1.
        QTest::newRow("tax id digits") << u"0340"_s << QStringList{u"s3"_s} << QString();
        QTest::newRow("name in any case") << u" алма"_s << QStringList{u"s1"_s} << QString();
        QTest::newRow("upper case") << u"СҮТ"_s << QStringList{u"s3"_s} << QString();
        QTest::newRow("none") << u"zzz"_s << QStringList{} << u"Ничего не нашлось"_s;
    }
    void theSearch() {
        QFETCH(QString, query);
        QFETCH(QStringList, ids);
        QFETCH(QString, empty);
        BalancePage w;
        QVERIFY(w.loaded());
        const int before = w.loads();
        w.type(query);
        QCOMPARE(w.shownIds(), ids);
        // The search works on the rows already loaded and must send nothing.
        QCOMPARE(w.loads(), before);
        if (!empty.isEmpty())
            QTRY_COMPARE(Hosted::textAnywhere(u"balanceEmpty"_s), empty);
    }

    // Blanks alone filter nothing, yet an empty list then reads as nothing found.
    void blanksOverAnEmptyDay() {
        Obj body = answer();
        body.insert("items", Arr{row("s4", "Нуров", "0.00", "0.00", "0.00")});
        BalancePage w(1200, {kSeeDebts}, body);
        QVERIFY(w.loaded());
        QTRY_COMPARE(Hosted::textAnywhere(u"balanceEmpty"_s), u"На эту дату долгов и авансов нет"_s);
        w.type(u"  "_s);
        QTRY_COMPARE(Hosted::textAnywhere(u"balanceEmpty"_s), u"Ничего не нашлось"_s);
    }

    void theUnlinkedNotice_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("two") << 2 << true;
        QTest::newRow("zero") << 0 << false;
        // -1 stands for an answer without the key, since an int column can't hold an empty
        // optional.
        QTest::newRow("absent") << -1 << false;
    }
    void theUnlinkedNotice() {
        QFETCH(int, count);
        QFETCH(bool, shown);
        BalancePage w(1200, {kSeeDebts}, answer(count < 0 ? std::nullopt : std::optional<int>(count)));
        QVERIFY(w.loaded());
        // The notice may be expected to be missing, so the table is awaited first; otherwise its
        // absence could just mean a page not yet built.
        QTRY_VERIFY(w.table());
        QCOMPARE(w.screen->findChild<TabroNotice*>(u"unlinkedReceipts"_s) != nullptr, shown);
    }

    // The table: blank zero debt and advance, the name block's line, the total row of the server.
    // The narrow cards: "Аванс" for a negative balance, "Долг" otherwise.
    void tableAndCards() {
        BalancePage w;
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.table());
        const TabroTableRow* sut = rowOf(w.table(), u"supplier-s3"_s);
        QVERIFY(sut);
        QCOMPARE(cellsOf(sut), (QStringList{u"Сүт жолы"_s, QString(), u"500 ₸"_s, u"-500 ₸"_s}));
        QCOMPARE(sut->styles[0].detail, u"БИН 120340005678, с кассы"_s);
        // The shown rows s1 and s3 would add up to 8 000 of debt and 500 of advance; 9 000 and 1
        // 500 can only be the server's. The last column is 7 500 either way.
        QCOMPARE(cellsOf(rowOf(w.table(), u"balanceTotal"_s)),
                 (QStringList{u"Итого"_s, u"9 000 ₸"_s, u"1 500 ₸"_s, u"7 500 ₸"_s}));
        w.showAt(700);
        QTRY_VERIFY(w.cards());
        QCOMPARE(linesOf(cardOf(w.cards(), u"supplier-s3"_s)),
                 (QStringList{u"Сүт жолы"_s, u"БИН 120340005678, с кассы"_s, u"Аванс=-500 ₸"_s}));
        QCOMPARE(linesOf(cardOf(w.cards(), u"supplier-s1"_s)),
                 (QStringList{u"ТОО Алма"_s, u"БИН 990140000123"_s, u"Долг=8 000 ₸"_s}));
    }

    // The narrow cards follow the search in the list that stands: only the matching cards, in
    // the server's order, each still leading to its own supplier; cleared, every card again.
    void cardsFollowTheSearch() {
        BalancePage w(700);
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.cards());
        SupplierCards* list = w.cards();
        QCOMPARE(list->count(), 2);
        w.type(u"0340"_s);
        // The same widget must stay and change its rows in place; a rebuilt list would fail here.
        QCOMPARE(w.cards(), list);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->indexOf(u"supplier-s1"_s), -1);
        QCOMPARE(list->indexOf(u"supplier-s3"_s), 0);
        QCOMPARE(linesOf(cardOf(list, u"supplier-s3"_s)),
                 (QStringList{u"Сүт жолы"_s, u"БИН 120340005678, с кассы"_s, u"Аванс=-500 ₸"_s}));
        QTRY_VERIFY(list->rowRect(0).isValid());
        // Row 0 was s1 before the search and is s3 now, so a click that still followed the old
        // positions would ask for the wrong supplier.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(0).center());
        QTRY_VERIFY(w.f->server.requests().last().rawTarget.contains("s3"));
        w.type(QString());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->indexOf(u"supplier-s1"_s), 0);
        QCOMPARE(list->indexOf(u"supplier-s3"_s), 1);
    }

    // Print and the file take exactly the rows shown; the totals stay the server's.
    void printAndFileTakeTheShownRows() {
        BalancePage w;
        QVERIFY(w.loaded());
        w.type(u"алма"_s);
        Hosted::pressAnywhere(u"balancePrint"_s);
        QTRY_COMPARE(w.printed->size(), 1);
        const QString html = plain(w.printed->first());
        QVERIFY(html.contains(u"ТОО Алма"_s));
        QVERIFY(!html.contains(u"Сүт жолы"_s));
        QVERIFY(html.contains(u"Сеть Дәм"_s));
        // 7 500 is the total of all four suppliers; the one printed row would give 8 000.
        QVERIFY(html.contains(u"7 500"_s));
        const auto [name, sheet] = w.exported(u"balanceExcel"_s);
        // Cut to 31 characters, the longest sheet name Excel takes: the full 35 end up as "Баланс
        // по поставщикам на 20.03."
        QCOMPARE(name, u"Баланс по поставщикам на 20.03.2026"_s.left(31));
        QCOMPARE(sheet.rows.size(), 3);
        QCOMPARE(texts(sheet.rows[0]), (QStringList{u"Поставщик"_s, u"БИН"_s, u"Долг"_s, u"Аванс"_s, u"Итог"_s}));
        const QList<Cell>& alma = sheet.rows[1];
        QCOMPARE(texts(alma).mid(0, 2), (QStringList{u"ТОО Алма"_s, u"990140000123"_s}));
        QCOMPARE(alma[2].type, QString());
        QCOMPARE(alma[2].text.toDouble(), 8000.0);
        QCOMPARE(alma[3].text.toDouble(), 0.0);
        const QList<Cell>& total = sheet.rows[2];
        QCOMPARE(total.first().text, u"Итого"_s);
        QCOMPARE(total.last().ref, u"E3"_s);
        QCOMPARE(total.last().text.toDouble(), 7500.0);
    }

    // The act is offered only with its right; without it the entry says why.
    void theRowMenuAct_data() {
        QTest::addColumn<bool>("right");
        QTest::newRow("with the right") << true;
        QTest::newRow("without") << false;
    }
    void theRowMenuAct() {
        QFETCH(bool, right);
        BalancePage w(1200, right ? QStringList{kSeeDebts, kSeeAct} : QStringList{kSeeDebts});
        QVERIFY(w.loaded());
        w.screen->menu(w.screen->shownRows().first(), w.screen->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(visibleNamed(u"menu-act"_s));
        // The entry must be visible in both cases and only its enabled state follows the right;
        // the operations entry shows that the rest of the menu isn't switched off with it.
        QCOMPARE(visibleNamed(u"menu-act"_s)->isEnabled(), right);
        QVERIFY(visibleNamed(u"menu-operations"_s)->isEnabled());
    }

    // Closed with its answer held: nothing reaches the gone page.
    void closedMidLoad() {
        FakeHold hold;
        Ledgers w({kSeeDebts}, QDate(2026, 3, 20),
                  [&](FakeServer& s) { s.on("GET", kBalances, FakeResponse::json(answer()).held(hold)); });
        QPointer<SupplierBalanceScreen> screen = w.add(new SupplierBalanceScreen(w.c()), 1200);
        QVERIFY(hold.waitForRequest());
        // The order is the test: the request has arrived, the page goes, and only then is the
        // answer let out. Waiting for the answers and the queued work afterwards gives a late
        // callback the chance to run while the test is still watching.
        delete screen.data();
        hold.release();
        QVERIFY(allAnswered(*w.c().api().client()));
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(SupplierBalanceTest)
#include "supplier_balance_test.moc"
