// Screenshots of the cash on cashiers page and its custody card over the stand-in server's
// sample custody, light and dark, wide and narrow (build/<preset>/screenshots/custody_*.png).
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/finance/till/custody_card.h"
#include "ui/finance/till/till_custody_screen.h"

using namespace till;

namespace {
// A signed-in user with the custody rights; the custody reads answered from the stand-in's files.
struct Custody {
    // Declared before stand, so it is destroyed after it. Its server still holds handlers at that
    // point.
    Signed s{{"till.accept", "till.custody.adjust", "finance.transaction.create"}};
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    Custody() {
        const FakeHandler fromStand = [stand = stand](const FakeRequest& request) { return stand->answer(request); };
        for (const char* path : {"/till-custody", "/till-custody/**", "/till-handovers/**", "/financial-accounts"})
            s.server().on("GET", b + QString::fromLatin1(path), fromStand);
    }
    // Waits for the card's entries and the two handovers of the sample, then for the remaining
    // requests, so a picture does not catch a half-filled card.
    bool settled(CustodyCard* card) {
        return tabroWaitFor([card] { return card->entries().has_value() && card->handovers().size() == 2; }, kTabroTestWaitMs) &&
               allAnswered(*s.c().api().client());
    }
};
} // namespace

class TillCustodyGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies the "dark" column that the test fetches.
    void custody_data() { Gallery::rows(); }
    void custody() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            // The block ends this state, with its window and fixed clock, before the narrow one is
            // built.
            Custody c;
            auto* page = c.s.show(new TillCustodyScreen(c.s.c()), {1280, 900});
            QTRY_VERIFY(page->card());
            QVERIFY(c.settled(page->card()));
            QVERIFY(gallery.shoot(c.s.window.get(), u"custody_wide"_qs));
        }
        {
            Custody c;
            auto* page = c.s.show(new TillCustodyScreen(c.s.c()), {600, 900});
            QTRY_VERIFY(page->rows().has_value());
            QVERIFY(allAnswered(*c.s.c().api().client()));
            QVERIFY(gallery.shoot(c.s.window.get(), u"custody_narrow"_qs));
            // At 600 px the list is shot first, and the card appears once a row is selected. The
            // wide page opens its card unasked.
            page->select(u"fa-abay-cash/u-ivanova"_qs);
            QTRY_VERIFY(page->card());
            QVERIFY(c.settled(page->card()));
            page->card()->openForm();
            // Lets the opened form finish its queued work before the picture is taken.
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(c.s.window.get(), u"custody_card_narrow"_qs));
        }
    }
};

TABRO_TEST(TillCustodyGalleryTest)
#include "till_custody_gallery_test.moc"
