// The reconciliation page as "make run" shows it: the finance section's page over the stand-in
// server's sample days, with a day of each status, paging, an investigation with hints and a day
// opened and closed through the sample's scripted answers.
#include "stand_in_data.h"
#include "test_main.h"
#include "ui/finance/finance_screen.h"

using namespace rec;

class ReconciliationStandInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSectionPageShowsTheSampleDays() {
        Hosted host(accountsFixture(kAll));
        const FixedFinanceDay day(QDateTime(QDate(2026, 3, 15), QTime(10, 0), QTimeZone(5 * 3600)));
        standInRoutes(host.server());
        host.c().tabRequest = u"reconciliation"_s;
        auto* section = new FinanceScreen(host.c(), host.window.get());
        host.layout->addWidget(section);
        host.showAt(1280);
        ReconciliationScreen* screen = nullptr;
        QTRY_VERIFY((screen = host.window->findChild<ReconciliationScreen*>()));
        QTRY_VERIFY(screen->shown().has_value() && !screen->busy());
        QCOMPARE(screen->shown()->id, u"rc-dostyk-1"_s);
        QCOMPARE(screen->reconciliations()->size(), 35);
        QVERIFY(screen->accountSummaries() && !screen->accountSummaries()->isEmpty());
        QVERIFY(host.find(u"rec-rc-dostyk-7"_s));
        QVERIFY(!host.find(u"rec-rc-dostyk-8"_s));

        // The issue day with its investigation.
        host.press(u"rec-rc-dostyk-2"_s);
        QTRY_COMPARE(screen->shown()->id, u"rc-dostyk-2"_s);
        QTRY_VERIFY(hasLineButton(host, u"investigate-fa-dostyk-cash"_s));
        pressLine(host, u"investigate-fa-dostyk-cash"_s);
        QTRY_VERIFY(screen->investigation().has_value());
        QVERIFY(!screen->investigation()->hints.isEmpty());
        QTRY_VERIFY(host.find(u"check-3"_s));

        // The history pages: everything loaded, then one request that brings nothing new.
        for (int shown : {30, 50}) {
            host.press(u"moreRecs"_s);
            QCOMPARE(screen->shownCount(), shown);
        }
        host.press(u"moreRecs"_s);
        QVERIFY(host.server().waitForRequest("GET", b + u"/reconciliations"_s, 2));
        QCOMPARE(host.server().requests("GET", b + u"/reconciliations"_s).last().query.queryItemValue(u"to"_s),
                 screen->reconciliations()->last().businessDate.value_or(QString()));
        QTRY_VERIFY(!screen->busy());
        QTRY_VERIFY(!screen->morePossible());
        QTRY_VERIFY(!host.find(u"moreRecs"_s));

        // A new day through the sample's script, then closed.
        host.press(u"openReconciliation"_s);
        TabroDatePicker* picker = nullptr;
        QTRY_VERIFY((picker = host.window->findChild<TabroDatePicker*>()));
        Q_EMIT picker->done(QDate(2026, 3, 14));
        QTRY_VERIFY(screen->shown() && screen->shown()->id.startsWith(u"rc-"_s) == false);
        QTRY_VERIFY(!screen->busy());
        const QString opened = screen->shown()->id;
        QCOMPARE(screen->shown()->status, u"OPEN"_s);
        QCOMPARE(screen->shown()->businessDate.value_or(QString()), u"2026-03-14"_s);
        QTRY_VERIFY(host.find(u"closeReconciliation"_s));
        host.press(u"closeReconciliation"_s);
        QTRY_COMPARE(screen->shown()->status, u"CLOSED"_s);
        QCOMPARE(screen->shown()->id, opened);
        QTRY_VERIFY(!screen->busy());
    }
};

TABRO_TEST(ReconciliationStandInTest)
#include "reconciliation_stand_in_test.moc"
