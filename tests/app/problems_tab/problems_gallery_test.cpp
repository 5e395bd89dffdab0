// Screenshots of the problems section over the stand-in server's sample problems, light and
// dark: wide with the side panel beside the table, the compact rows, and the narrow cards
// (build/<preset>/screenshots/problems_*.png).
#include "problems_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"

using namespace problems;

// Each row of pages_data shoots all three widths in one theme. The named view must be visible
// before its picture is taken, so a change of the width limits fails the test instead of saving
// the wrong layout.
class ProblemsGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        const struct {
            int width;
            const char* name;
            const char* shows;
        } shots[] = {{1600, "problems_wide", "problemsTable"},
                     {1100, "problems_compact", "problemsRows"},
                     {760, "problems_narrow", "problemsCards"}};
        // A fresh fixture and window for each width, so no selection or loaded state carries over
        // to the next picture.
        for (const auto& shot : shots) {
            auto f = standInFixture(_dev);
            QWidget window;
            MessageArea::host(&window);
            window.resize(shot.width, 900);
            auto* box = new QVBoxLayout(&window);
            box->setContentsMargins(0, 0, 0, 0);
            auto* tab = new ProblemsTab(*f->controller, &window);
            box->addWidget(tab);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(tab->answer());
            QCOMPARE(tab->answer()->items.size(), 100);
            // Looked up once; the retry below repeats just the visibility check, so the view must
            // exist by the time the answer is in.
            auto* shown = tab->findChild<QWidget*>(QString::fromLatin1(shot.shows));
            QTRY_VERIFY(shown && shown->isVisibleTo(&window));
            // The side panel loads its problem after the list does. Without this wait the picture
            // could show it still empty.
            if (tab->wide()) {
                QTRY_VERIFY(tab->detail() && tab->detail()->problem());
                QCOMPARE(tab->detail()->objectName(), u"detail-pb-cash"_s);
            }
            QVERIFY(gallery.shoot(&window, QString::fromLatin1(shot.name)));
        }
    }
};

TABRO_TEST(ProblemsGalleryTest)
#include "problems_gallery_test.moc"
