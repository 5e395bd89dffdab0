// What the three ledger pages (the act, a supplier's operations, the payment check) do alike:
// a picked start day after the end moves the end and the reverse, each reloading with the new
// days; a failed first load shows its error with a retry instead of an endless spinner; a page
// closed while its load is in flight takes no answer.
#include "app_language.h"
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

using namespace ledgers;

namespace {
const QDate k20March(2026, 3, 20);

struct Kind {
    QString prefix; // of the day buttons' keys
    QString path;
};

Kind kindOf(const QString& page) {
    if (page == u"act")
        return {u"act"_s, kAct};
    if (page == u"ops")
        return {u"ops"_s, kOps};
    return {u"check"_s, kCheck};
}

QWidget* open(Ledgers& w, const QString& page) {
    if (page == u"act")
        return w.add(
            new ReconciliationActScreen(w.c(), true, SupplierRef{.id = u"s1"_s, .name = u"ТОО Алма"_s}),
            1200);
    if (page == u"ops")
        return w.add(new SupplierOperationsScreen(w.c(), u"s1"_s, u"ТОО Алма"_s), 1200);
    return w.add(new PaymentCheckScreen(w.c()), 1200);
}

void routes(FakeServer& s, std::optional<FakeResponse> first = std::nullopt) {
    for (const QString& path : {kAct, kOps})
        s.on("GET", path, FakeResponse::json(ledger(sampleItems())));
    s.on("GET", kCheck, FakeResponse::json(Obj{{"items", Arr{}}}));
    if (first)
        for (const QString& path : {kAct, kOps, kCheck})
            s.queue("GET", path, *first);
}

void pages() {
    QTest::addColumn<QString>("page");
    QTest::newRow("act") << u"act"_s;
    QTest::newRow("operations") << u"ops"_s;
    QTest::newRow("check") << u"check"_s;
}
} // namespace

class LedgerPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void pickedDaysKeepTheStartBeforeTheEnd_data() { pages(); }
    void pickedDaysKeepTheStartBeforeTheEnd() {
        QFETCH(QString, page);
        const Kind kind = kindOf(page);
        Ledgers w({kSeeDebts, kSeeAct}, k20March, [](FakeServer& s) { routes(s); });
        open(w, page);
        QVERIFY(w.server().waitForRequest("GET", kind.path));
        QTRY_VERIFY(allAnswered(*w.c().api().client()));
        pickDayIn(kind.prefix + u"To"_s, QDate(2026, 3, 5));
        QVERIFY(w.server().waitForRequest("GET", kind.path, 2));
        const QString start = page == u"check" ? u"2026-02-18"_s : u"2026-03-01"_s;
        QCOMPARE(w.lastDays(kind.path), start + u"..2026-03-05"_s);
        pickDayIn(kind.prefix + u"From"_s, QDate(2026, 3, 12));
        QVERIFY(w.server().waitForRequest("GET", kind.path, 3));
        QCOMPARE(w.lastDays(kind.path), u"2026-03-12..2026-03-12"_s);
        pickDayIn(kind.prefix + u"To"_s, QDate(2026, 3, 2));
        QVERIFY(w.server().waitForRequest("GET", kind.path, 4));
        QCOMPARE(w.lastDays(kind.path), u"2026-03-02..2026-03-02"_s);
        QTRY_VERIFY(allAnswered(*w.c().api().client()));
    }

    // A new language re-words what the page shows in place: the table (or the empty line) stays.
    void aLanguageSwitchKeepsTheBody_data() { pages(); }
    void aLanguageSwitchKeepsTheBody() {
        QFETCH(QString, page);
        Ledgers w({kSeeDebts, kSeeAct}, k20March, [](FakeServer& s) { routes(s); });
        QWidget* screen = open(w, page);
        const QString key = page == u"act" ? u"actTable"_s : page == u"ops" ? u"supplierOperationsTable"_s
                                                                           : u"checkEmpty"_s;
        QTRY_VERIFY(screen->findChild<QWidget*>(key));
        QTRY_VERIFY(allAnswered(*w.c().api().client()));
        const QPointer<QWidget> shown = screen->findChild<QWidget*>(key);
        const auto back = switchAppLanguage(u"kk"_s);
        const SupplierTexts& kk = stringsFor(u"kk"_s).suppliers();
        QCOMPARE(screen->findChild<QWidget*>(key), shown.data());
        if (page == u"check") {
            QCOMPARE(qobject_cast<QLabel*>(shown.data())->text(), kk.checkEmpty());
            return;
        }
        auto* table = qobject_cast<TabroTable*>(shown.data());
        QCOMPARE(table->params().columns[0].caption, kk.colDate());
        const TabroTableRow* opening = rowOf(table, page == u"act" ? u"actOpening"_s : u"opsOpening"_s);
        QVERIFY(opening);
        QCOMPARE(opening->cells[1], page == u"act" ? kk.saldoStart() : kk.opening());
    }

    // The first answer fails: the page shows the failure with a retry, which loads it.
    void aFailedFirstLoadOffersARetry_data() { pages(); }
    void aFailedFirstLoadOffersARetry() {
        QFETCH(QString, page);
        const Kind kind = kindOf(page);
        Ledgers w({kSeeDebts, kSeeAct}, k20March, [](FakeServer& s) {
            routes(s, FakeResponse::error(500, u"INTERNAL"_s, u"Сервер недоступен"_s));
        });
        QWidget* screen = open(w, page);
        QTRY_VERIFY(visibleNamed(u"loadRetry"_s));
        QCOMPARE(w.server().count("GET", kind.path), 1);
        Hosted::pressAnywhere(u"loadRetry"_s);
        QVERIFY(w.server().waitForRequest("GET", kind.path, 2));
        QTRY_VERIFY(!screen->findChild<PageLoading*>());
        QVERIFY(!visibleNamed(u"loadRetry"_s));
    }

    // Closed with the answer held at the server: nothing reaches the gone page.
    void aPageClosedMidLoad_data() { pages(); }
    void aPageClosedMidLoad() {
        QFETCH(QString, page);
        const Kind kind = kindOf(page);
        FakeHold hold;
        Ledgers w({kSeeDebts, kSeeAct}, k20March, [&](FakeServer& s) {
            routes(s);
            s.on("GET", kind.path,
                 FakeResponse::json(kind.path == kCheck ? Obj{{"items", Arr{}}} : ledger(sampleItems()))
                     .held(hold));
        });
        QPointer<QWidget> screen = open(w, page);
        QVERIFY(hold.waitForRequest());
        delete screen.data();
        hold.release();
        QVERIFY(allAnswered(*w.c().api().client()));
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(LedgerPagesTest)
#include "ledger_pages_test.moc"
