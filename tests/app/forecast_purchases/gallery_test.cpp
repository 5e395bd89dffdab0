// Screenshots of the forecast with a chosen day and of both purchases views, wide and narrow,
// light and dark (build/<preset>/screenshots/forecast_*.png, purchases_*.png).
#include "fp_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/reports/forecast_report.h"
#include "ui/reports/purchases_report.h"
#include "ui/reports/report_loader.h"

#include <QScrollArea>
#include <QTest>

// Qt Test runs each _data slot first and then its test slot once per row, so one theme row yields
// two forecast shots and four purchases shots. A failed check returns from the slot at once,
// skipping the sizes and views still to come.
class ForecastPurchasesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void forecast_data() { Gallery::rows(); }
    void forecast() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Declared outside the loop so that one signed-in state serves both widths and outlives
        // each page, which is destroyed with its Shown at the end of a pass.
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/forecast", FakeResponse::json(sampleForecast()));
        f->server.on("GET", kApi + "/analytics/plan", FakeResponse::json(samplePlan()));
        for (const auto& [width, name] :
             {std::pair{1280, "forecast_wide"}, std::pair{420, "forecast_narrow"}}) {
            auto* page = new ForecastReport(*f->controller);
            Shown shown(page, width, 2000);
            QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
            // Both answers arrive through the event loop, so the day is chosen only once forecast
            // and plan are there.
            QTRY_VERIFY(page->forecast() && page->plan());
            page->selectDay(1);
            QTest::qWait(
                50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(gallery.shoot(&shown.window, QString::fromLatin1(name)));
        }
    }

    void purchases_data() { Gallery::rows(); }
    void purchases() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = reportsFixture();
        f->server.on("GET", kApi + "/analytics/purchase-prices", FakeResponse::json(samplePrices()));
        // Three statuses, with and without a linked document, so one shot shows both kinds of
        // entry.
        QJsonArray found{discrepancy(u"d1"_s, u"RESOLVED"_s, true), discrepancy(u"d2"_s, u"CLAIMED"_s, false),
                         discrepancy(u"d3"_s, u"NEW"_s, true)};
        f->server.on("GET", kApi + "/analytics/purchases",
                     FakeResponse::json(samplePurchases(u"supplier"_s, found)));
        for (const auto& [width, suffix] : {std::pair{1280, "wide"}, std::pair{420, "narrow"}}) {
            for (const QString& view : {u"prices"_s, u"purchases"_s}) {
                auto* page = new PurchasesReport(*f->controller);
                Shown shown(page, width, 1300);
                QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
                // The view is chosen before the wait, so the data waited for is checked with that
                // view in place. View and width both go into the name, as in
                // purchases_prices_wide, which keeps the four shots apart.
                page->setView(view);
                QTRY_VERIFY(page->loader()->data());
                QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is
                                  // asserted on it
                QVERIFY(gallery.shoot(&shown.window,
                                      u"purchases_"_s + view + u'_' + QString::fromLatin1(suffix)));
            }
        }
    }
};

// The class is declared with Q_OBJECT in a source file, so its moc output has to be included after
// it, as below.
TABRO_TEST(ForecastPurchasesGalleryTest)
#include "gallery_test.moc"
