// Screenshots of the reports section's table of contents for a user with broad rights, light and
// dark (build/<preset>/screenshots/reports_section_*.png).
#include "../reports/reports_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/reports/reports_screen.h"

#include <QTest>
#include <QVBoxLayout>

namespace {
const QColor kBrand(0x1f, 0x7a, 0x5c);
}

class ReportsSectionGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contents_data() { Gallery::rows(); }
    void contents() {
        QFETCH(bool, dark);
        Gallery g(dark, kBrand);
        // Built before the window so that it is destroyed after it: the screen inside keeps using
        // this controller for as long as it exists.
        auto f = reportsFixture({u"analytics.view"_s, u"pnl.view"_s, u"stock.view"_s, u"audit.view"_s,
                                 u"crm.view"_s, u"control.view"_s});
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The empty page table is enough because only the contents are pictured and no tab is
        // opened. The layout makes the screen a child of the window, which deletes it.
        layout->addWidget(new ReportsScreen(*f->controller, {}));
        window.resize(1000, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Comes after exposure and before the shot, so that the picture is not taken while queued
        // work is outstanding.
        QVERIFY(queuedWorkDone());
        QVERIFY(g.shoot(&window, u"reports_section"_s));
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

TABRO_TEST(ReportsSectionGalleryTest)
#include "reports_section_gallery_test.moc"
