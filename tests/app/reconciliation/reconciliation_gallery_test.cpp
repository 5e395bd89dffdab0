// Screenshots of the reconciliation page over the stand-in server's sample days: wide with a day
// of variances and its findings beside it, narrow with the phone banner and with the findings in
// their sheet, light and dark (build/<preset>/screenshots/reconciliation_*.png).
#include "stand_in_data.h"
#include "kit_test_theme.h"
#include "test_main.h"

using namespace rec;

class ReconciliationGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        {
            RecPage page(standInRoutes, 1280, kAll, 1000);
            QVERIFY(page.loaded());
            page.press(u"rec-rc-dostyk-2"_s);
            QTRY_COMPARE(page.shownId(), u"rc-dostyk-2"_s);
            QVERIFY(page.loaded());
            page.press(u"investigate-fa-dostyk-cash"_s);
            QTRY_VERIFY(page.screen->investigation().has_value());
            QVERIFY(page.loaded());
            QVERIFY(gallery.shoot(page.window.get(), u"reconciliation_wide"_s));
        }
        {
            RecPage page(standInRoutes, 640, kAll, 1100);
            QVERIFY(page.loaded());
            page.press(u"rec-rc-dostyk-2"_s);
            QTRY_COMPARE(page.shownId(), u"rc-dostyk-2"_s);
            QVERIFY(page.loaded());
            QVERIFY(page.shows(u"phoneBanner"_s));
            QVERIFY(gallery.shoot(page.window.get(), u"reconciliation_narrow"_s));
            page.press(u"investigate-fa-dostyk-cash"_s);
            QTRY_VERIFY(visibleNamed(u"investigation"_s));
            QVERIFY(gallery.shoot(page.window.get(), u"reconciliation_narrow_findings"_s));
        }
    }
};

TABRO_TEST(ReconciliationGalleryTest)
#include "reconciliation_gallery_test.moc"
