// Screenshots of the pivot report over the stand-in server's sample table, light and dark: wide
// and narrow (build/<preset>/screenshots/pivot_report_*.png).
#include "pivot_report_fixture.h"
#include "test_main.h"

#include <QTest>

using namespace pr;

namespace {
const QColor kBrand(0x1f, 0x7a, 0x5c);
}

class PivotReportGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies the rows with the "dark" column, so each layout is shot once for every theme listed
    // there.
    void wide_data() { Gallery::rows(); }
    void wide() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        // The view must be in the list before the report opens and asks for it; it is shared and
        // cannot be edited.
        h.views << view(u"s1"_s, u"Филиалы по дням недели"_s, true,
                        definition({u"branch"_s}, {u"weekday"_s}, {u"revenue"_s}), false);
        h.open(1280, 900);
        QVERIFY(h.loaded());
        // The loaded table does not mean the saved views are drawn, so their control is waited for
        // before the picture is taken.
        QTRY_VERIFY(h.find(u"pivotViews"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(g.shoot(h.window.get(), u"pivot_report_wide"_s));
    }

    void narrow_data() { Gallery::rows(); }
    void narrow() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        Host h;
        h.open(420, 1400);
        QVERIFY(h.loaded());
        QVERIFY(queuedWorkDone());
        QVERIFY(g.shoot(h.window.get(), u"pivot_report_narrow"_s));
    }
};

TABRO_TEST(PivotReportGalleryTest)
#include "pivot_report_gallery_test.moc"
