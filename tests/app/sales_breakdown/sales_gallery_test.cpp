// Screenshots of the breakdown's tables and chart and of the lines sheet, wide and narrow, light
// and dark.
#include "sales_fixture.h"
#include "screen_harness.h"
#include "test_main.h"

using namespace sales;

// For each data row, breakdown takes eight pictures (two widths, two modes, table and chart) and
// lines takes two. Picture names carry the mode, view and width, as in sales_product_table_wide.
class SalesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void breakdown_data() { Gallery::rows(); }
    void breakdown() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [width, size] : {std::pair{1280, "wide"}, std::pair{420, "narrow"}}) {
            for (const QString& mode : {u"product"_s, u"station"_s}) {
                Breakdown b(mode, width);
                QVERIFY(b.loaded());
                QVERIFY(b.answered());
                if (mode == u"station") {
                    // The station's dishes are registered before the toggle, so the answer is in
                    // place when the row opens and asks for them.
                    b.server().on("GET", "/api/v1/analytics/sales?stationId=st-hot&by=product",
                                  FakeResponse::json(Obj{{"rows", Arr{dish("p1", "Борщ", "800.00")}}}));
                    b.screen->_toggleStation(u"st-hot"_s);
                    // A station missing from the map and one present without dishes both read as
                    // an empty optional, so this waits until the dishes have arrived.
                    QTRY_VERIFY(b.screen->state().expanded.value(u"st-hot"_s).has_value());
                }
                QVERIFY(queuedWorkDone()); // the layouts the step left pending settle before the shot
                QVERIFY(gallery.shoot(b.window.get(),
                                      u"sales_%1_table_%2"_s.arg(mode, QString::fromLatin1(size))));
                // Changes the view of the same screen, so the table has to be shot before this.
                b.screen->setShow(u"chart"_s);
                QVERIFY(queuedWorkDone()); // the layouts the step left pending settle before the shot
                QVERIFY(gallery.shoot(b.window.get(),
                                      u"sales_%1_chart_%2"_s.arg(mode, QString::fromLatin1(size))));
            }
        }
    }

    void lines_data() { Gallery::rows(); }
    void lines() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [width, size] : {std::pair{620, "wide"}, std::pair{380, "narrow"}}) {
            // A new server and controller for each width. It stands before window so that the
            // sheet, a child of window, is destroyed while the controller still exists.
            auto f = reportsFixture();
            f->server.on("GET", "/api/v1/analytics/sales/lines",
                         [](const FakeRequest& r) { return linesPage(r, 250); });
            QWidget window;
            window.setAutoFillBackground(true);
            window.resize(width, 820);
            auto* sheet = new SalesLinesSheet(*f->controller, u"Борщ"_s, {{"from", "2025-03-01"}});
            (new QVBoxLayout(&window))->addWidget(sheet);
            window.show();
            // The first page holds 100 of the 250 lines, so the sheet is shot with more lines
            // still to load.
            QTRY_COMPARE(sheet->loadedCount(), 100);
            QVERIFY(queuedWorkDone()); // the layouts the step left pending settle before the shot
            QVERIFY(gallery.shoot(&window, u"sales_lines_%1"_s.arg(QString::fromLatin1(size))));
        }
    }
};

TABRO_TEST(SalesGalleryTest)
#include "sales_gallery_test.moc"
