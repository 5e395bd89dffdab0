// Screenshots of the sales report, light and dark: the wide tree with a receipt, the narrow
// levels and the error view.
#include "../reports/order_samples.h"
#include "sales_report_fixture.h"
#include "test_main.h"

using namespace salesreport;

class SalesReportGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first shot, so that each screen is built with the Russian texts.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Adds the rows with the "dark" column that the test fetches, so each picture is taken once
    // per theme.
    void wide_data() { Gallery::rows(); }
    void wide() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Report r(1360);
        r.place(network());
        // The receipt's answer has to be in place before the tap on order o2 asks for it.
        routeReceipt(r.server(), u"o2"_s, sampleOrder());
        r.open();
        QVERIFY(r.loaded());
        QVERIFY(r.openDay());
        r.tap(u"sales-order-o2"_s);
        // There is no receipt until the tap has taken effect, so the pointer is checked before its
        // loaded().
        QTRY_VERIFY(r.screen->receipt() && r.screen->receipt()->loaded());
        QVERIFY(queuedWorkDone()); // the layouts the step left pending settle before the shot
        QVERIFY(gallery.shoot(r.window.get(), u"sales_report_wide"_s));
    }

    void narrow_data() { Gallery::rows(); }
    void narrow() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Report r(420);
        r.place(network());
        r.open();
        QVERIFY(r.loaded());
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(r.window.get(), u"sales_report_narrow_place"_s));
        // setPhone() picks the level to show and the toggle after it brings in that level's
        // figures. The shot waits for them in the state, first the branch's days, then the day's
        // orders.
        r.screen->setPhone(u"r2"_s, std::nullopt);
        r.screen->_toggleBranch(u"r2"_s);
        QTRY_VERIFY(r.screen->state().days.contains(u"r2"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(r.window.get(), u"sales_report_narrow_branch"_s));
        r.screen->setPhone(u"r2"_s, u"2025-03-05"_s);
        r.screen->_toggleDay(u"r2"_s, u"2025-03-05"_s);
        QTRY_VERIFY(r.screen->state().orders.contains(u"r2|2025-03-05"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(r.window.get(), u"sales_report_narrow_day"_s));
    }

    void error_data() { Gallery::rows(); }
    void error() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Report r(1200);
        // Takes the place of the total registered by the fixture, so it must come before open().
        // loaded() then ends through the error.
        r.server().on("GET", "/api/v1/pnl",
                      FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа к отчёту"_s));
        r.open();
        QVERIFY(r.loaded());
        QVERIFY(queuedWorkDone());
        QVERIFY(gallery.shoot(r.window.get(), u"sales_report_error"_s));
    }
};

TABRO_TEST(SalesReportGalleryTest)
#include "sales_report_gallery_test.moc"
