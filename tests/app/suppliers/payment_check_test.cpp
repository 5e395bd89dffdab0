// The payment check over the fake server: thirty calendar days back from today, the settings
// line with missing values, a card per finding with its kind's pill, and a tapped finding
// opening the supplier's ledger for exactly the days on screen.
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

using namespace ledgers;

namespace {
const QDate k31March(2026, 3, 31);

Obj finding(const char* kind, Obj more = {}) {
    Obj o{{"kind", kind},
          {"supplierId", "s1"},
          {"supplierName", "ТОО Алма"},
          {"date", "2026-03-12"},
          {"note", "Две оплаты одного счёта"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

struct CheckPage : Ledgers {
    QPointer<PaymentCheckScreen> screen;
    explicit CheckPage(const Obj& answer, int width = 1200)
        : Ledgers({kSeeDebts}, k31March, [&](FakeServer& s) {
              s.on("GET", kCheck, FakeResponse::json(answer));
              s.on("GET", kOps, FakeResponse::json(ledger(sampleItems())));
          }) {
        screen = add(new PaymentCheckScreen(c()), width);
    }
    bool loaded() {
        return tabroWaitFor([this] { return screen->check().has_value() && !screen->loading(); }, 30000);
    }
    SupplierCards* cards() const { return screen->findChild<SupplierCards*>(u"checkFindings"_s); }
};

} // namespace

class PaymentCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // On 31 March: 1 March to 31 March. Without days and small: 0 days and "нет".
    void thePeriodAndTheSettingsLine() {
        CheckPage w(Obj{{"items", Arr{}}});
        QVERIFY(w.loaded());
        QCOMPARE(w.lastDays(kCheck), u"2026-03-01..2026-03-31"_s);
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"checkFrom"_s))->params().label, u"С 01.03.2026"_s);
        QCOMPARE(plain(Hosted::textAnywhere(u"checkSettings"_s)),
                 u"Окно двойной оплаты: 0 дн., мелкий остаток до нет. Это настройки сети"_s);
        QTRY_VERIFY(visibleNamed(u"checkEmpty"_s));
        QCOMPARE(Hosted::textAnywhere(u"checkEmpty"_s), u"За период ошибок оплат не найдено"_s);
    }

    // The pill of each kind in its tone; a kind the catalogue does not know shows its code.
    void eachKindsPill_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<TabroStatus>("tone");
        QTest::newRow("double") << u"DUPLICATE"_s << u"Двойная оплата"_s << TabroStatus::problem;
        QTest::newRow("other supplier")
            << u"OTHER_SUPPLIER"_s << u"Не тот поставщик"_s << TabroStatus::problem;
        QTest::newRow("small") << u"SMALL_REMAINDER"_s << u"Мелкий остаток"_s << TabroStatus::attention;
        QTest::newRow("advance") << u"ADVANCE"_s << u"Аванс"_s << TabroStatus::info;
        QTest::newRow("unknown") << u"LATE_FEE"_s << u"LATE_FEE"_s << TabroStatus::info;
    }
    void eachKindsPill() {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(TabroStatus, tone);
        CheckPage w(Obj{
            {"days", 3},
            {"small", "500.00"},
            {"items",
             Arr{finding(kind.toUtf8().constData(),
                         Obj{{"refs", Arr{Obj{{"title", "Оплата № 7"}}, Obj{{"title", "Оплата № 9"}}}}})}}});
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.cards());
        const SupplierCard* card = cardOf(w.cards(), u"check-0"_s);
        QVERIFY(card);
        QCOMPARE(card->lines[0].pill, std::optional(std::pair(label, tone)));
        QCOMPARE(card->lines[0].text, u"ТОО Алма"_s);
        QCOMPARE(card->lines[0].after, u"12.03.2026"_s);
        QCOMPARE(linesOf(card).mid(1),
                 (QStringList{u"Две оплаты одного счёта"_s, u"Оплата № 7"_s, u"Оплата № 9"_s}));
        QCOMPARE(plain(Hosted::textAnywhere(u"checkSettings"_s)),
                 u"Окно двойной оплаты: 3 дн., мелкий остаток до 500 ₸. Это настройки сети"_s);
    }

    // A tap opens the supplier's ledger for the days on screen, after the start was moved.
    void aTappedFindingOpensTheLedgerForTheseDays() {
        CheckPage w(Obj{{"items", Arr{finding("DUPLICATE")}}});
        QVERIFY(w.loaded());
        pickDayIn(u"checkFrom"_s, QDate(2026, 3, 10));
        QTRY_COMPARE(w.server().count("GET", kCheck), 2);
        QVERIFY(w.loaded());
        QCOMPARE(w.lastDays(kCheck), u"2026-03-10..2026-03-31"_s);
        QTRY_VERIFY(w.cards());
        QTest::mouseClick(w.cards(), Qt::LeftButton, {}, w.cards()->rowRect(0).center());
        QVERIFY(w.server().waitForRequest("GET", kOps));
        QCOMPARE(w.lastDays(kOps), u"2026-03-10..2026-03-31"_s);
        QTRY_VERIFY(visibleNamed(u"supplierOperations-s1"_s));
    }
};

TABRO_TEST(PaymentCheckTest)
#include "payment_check_test.moc"
