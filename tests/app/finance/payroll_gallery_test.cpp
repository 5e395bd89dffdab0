// Screenshots of the payroll page over the stand-in server's own samples, light and dark: wide
// with a line's breakdown beside the table, and narrow with the breakdown in the sheet
// (build/<preset>/screenshots/finance_payroll_*.png).
#include "payroll_fixture.h"
#include "test_main.h"
#include "kit_test_theme.h"

using namespace Qt::StringLiterals;
using namespace payroll_fixture;

// Each theme row opens the page twice, in separate blocks, so the first page is gone before the
// second is built. The wide block chooses a line in the table; the narrow one starts with its line
// named and closes the sheet between its two shots.
class PayrollGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void payroll_data() { Gallery::rows(); }
    void payroll() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        const QStringList rights{u"payroll.view"_s, u"payroll.manage"_s, u"payroll.adjust"_s};
        {
            PayrollPage p(rights, samples, 1440, u"pp-2026-03-1"_s);
            p.x.window->resize(1440, 900);
            QVERIFY(p.shows(u"pp-2026-03-1"_s));
            auto* table = p.find<TabroTable>(u"payrollTable"_s);
            QVERIFY(table);
            table->row(rowOf(table, u"line-l-timur"_s)).onTap();
            // The shot waits for the answer and also for one component's row, since a finished
            // request alone does not show that the breakdown is drawn.
            QTRY_VERIFY(p.screen->lineRequest() && p.screen->lineRequest()->done && p.find(u"component-DELIVERY-3"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_payroll_wide"_s));
        }
        {
            PayrollPage p(rights, samples, 640, u"pp-2026-03-1"_s, u"l-daulet"_s);
            QVERIFY(p.shows(u"pp-2026-03-1"_s));
            QTRY_VERIFY(p.screen->lineRequest() && p.screen->lineRequest()->done && p.find(u"payrollAccrued"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_payroll_sheet"_s));
            if (TabroRoute* route = TabroRoute::of(p.find(u"payrollSheet"_s)))
                route->dismiss();
            // The sheet must be gone before the last shot, or it would still cover the narrow
            // list.
            QTRY_VERIFY(!p.find(u"payrollSheet"_s));
            QVERIFY(gallery.shoot(p.x.window.get(), u"finance_payroll_narrow"_s));
        }
    }
};

TABRO_TEST(PayrollGalleryTest)
#include "payroll_gallery_test.moc"
