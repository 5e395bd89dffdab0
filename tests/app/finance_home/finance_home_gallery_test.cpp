// Screenshots of the cash flow, closing and finance home pages over the stand-in server's own
// samples, light and dark, wide and narrow: the statement with a line's operations, the closing
// page with the week unit switched on, and the home page for the whole network
// (build/<preset>/screenshots/finance_cashflow_*.png, finance_closing_*.png, finance_home_*.png).
#include "home_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/common/stat_tile.h"
#include "ui/finance/inbox_screen.h"
#include "ui/finance/planning/cashflow_screen.h"
#include "ui/finance/planning/closing_screen.h"

using namespace Qt::StringLiterals;

namespace {
const QStringList kRights{u"dds.view"_s, u"pnl.view"_s, u"period.close"_s, u"payroll.view"_s};

// Every read the fixture does not answer itself comes from the stand-in's files, and so do the
// writes the pages make.
void stand(FakeServer& s) {
    const FakeHandler fromStand = routeToStandIn(s);
    s.on("PUT", kApi + u"/close-periods"_s, fromStand);
    s.on("POST", kApi + u"/financial-weeks/**"_s, fromStand);
    s.on("POST", kApi + u"/financial-periods/**"_s, fromStand);
}

QString shotName(const char* page, int width) {
    return u"finance_"_s + QLatin1String(page) + (width > 1000 ? u"_wide"_s : u"_narrow"_s);
}
} // namespace

class FinanceHomeGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cashflow_data() { Gallery::rows(); }
    void cashflow() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedFinanceDay day(QDateTime(QDate(2026, 12, 29), QTime(12, 0)));
        for (const int width : {1280, 640}) {
            PageFixture x(kRights, stand);
            auto* screen = x.open<CashflowScreen>(width);
            x.window->resize(width, 900);
            QTRY_VERIFY(screen->report());
            QCOMPARE(screen->report()->lines.size(), 9);
            QVERIFY(gallery.shoot(x.window.get(), shotName("cashflow", width)));
            if (width > 1000) {
                tapTableRow(x.find<TabroTable>(u"cfLines"_s), u"cfLine-OPERATING-REVENUE"_s);
                QTRY_VERIFY(x.find(u"cfDrillRows"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"finance_cashflow_drill"_s));
                tapListRow(x.find<TabroRowList>(u"cfDrillRows"_s), u"cfOp-ftx-cf-order"_s);
                QTRY_VERIFY(x.find(u"cfOpenOrder"_s));
                QVERIFY(gallery.shoot(x.window.get(), u"finance_cashflow_operation"_s));
            }
        }
    }

    void closing_data() { Gallery::rows(); }
    void closing() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedFinanceDay day(QDateTime(QDate(2026, 12, 29), QTime(12, 0)));
        for (const int width : {1280, 640}) {
            PageFixture x(kRights, stand);
            auto* screen = x.open<ClosingScreen>(width);
            x.window->resize(width, 1400);
            QTRY_VERIFY(screen->units());
            // The samples keep the week unit off; switched on, the week block comes.
            QVERIFY(!x.find(u"weekBlock"_s));
            QCOMPARE(screen->monthChecks()->status, u"CLOSING"_s);
            QVERIFY(x.find(u"checkGo-EXPENSES_PENDING"_s));
            QVERIFY(x.find(u"checkGo-PAYROLL_NOT_APPROVED"_s));
            screen->_setClosePeriod(u"WEEK"_s, true);
            QTRY_VERIFY(x.find(u"weeksTable"_s));
            QTRY_VERIFY(x.find(u"startClosingWeek"_s));
            QVERIFY(gallery.shoot(x.window.get(), shotName("closing", width)));
        }
    }

    void home_data() { Gallery::rows(); }
    void home() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        FixedFinanceDay day(QDateTime(QDate(2026, 12, 29), QTime(12, 0)));
        for (const int width : {1280, 640}) {
            PageFixture x(kRights, stand);
            auto* screen = x.open<InboxScreen>(width);
            x.window->resize(width, 1100);
            QTRY_VERIFY(!screen->loading());
            x.button(u"scope-true"_s)->click();
            QTRY_VERIFY(screen->network() && !screen->loading());
            QTRY_VERIFY(x.find(u"alert-al-gap"_s));
            QVERIFY(x.find(u"payroll-pp-2026-03-2"_s));
            QCOMPARE(x.find<StatTile>(u"tileOverdue"_s)->valueLabel()->text(), u"1"_s);
            QCOMPARE(x.find<StatTile>(u"tileDueSoon"_s)->valueLabel()->text(), u"3"_s);
            QVERIFY(gallery.shoot(x.window.get(), shotName("home", width)));
        }
    }
};

TABRO_TEST(FinanceHomeGalleryTest)
#include "finance_home_gallery_test.moc"
