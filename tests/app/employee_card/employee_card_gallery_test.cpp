// Screenshots of the employee card, light and dark, wide and narrow: a new invitation, an
// existing employee with roles, rights, sign-in and consent, and the read-only card
// (build/<preset>/screenshots/employee_card_*.png).
#include "employee_card_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

// Every shot has a CardWindow in a block of its own, so no opened fold or loaded data carries over
// to the next.
class EmployeeCardGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cards_data() { Gallery::rows(); }
    void cards() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // One data row gives six shots: three cards at 900, named wide, and at 420, named narrow.
        for (const int width : {900, 420}) {
            const QString size = width > 600 ? u"wide"_s : u"narrow"_s;
            {
                CardWindow w;
                // Comes before open(), which copies the window's size to the card.
                w.window.resize(width, 1100);
                w.open(std::nullopt);
                QVERIFY(gallery.shoot(&w.window, u"employee_card_new_"_s + size));
            }
            {
                CardWindow w;
                w.window.resize(width, 1500);
                w.open(cardEmployee());
                w.tap(u"rightsFold"_s);
                // The fold's content may arrive after the click, so one right has to be present
                // before the shot.
                QTRY_VERIFY(w.find(u"right-order.cancel"_s));
                QVERIFY(gallery.shoot(&w.window, u"employee_card_existing_"_s + size));
            }
            {
                CardWindow w({u"timesheet.view"_s}, {});
                w.window.resize(width, 1000);
                // Overrides the default false, so this card shows a PIN as set.
                w.open(cardEmployee({{"pinSet", true}}));
                QVERIFY(gallery.shoot(&w.window, u"employee_card_read_only_"_s + size));
            }
        }
    }
};

TABRO_TEST(EmployeeCardGalleryTest)
#include "employee_card_gallery_test.moc"
