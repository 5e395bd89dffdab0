// Screenshots of the cash journal over the stand-in server's sample operations, light and
// dark, wide (the list with a card and its photo) and narrow (the list, then a card with
// photos, marks and a changed category) (build/<preset>/screenshots/cash_journal_*.png).
#include "cash_journal_fixture.h"
#include "kit_test_theme.h"
#include "machine_zone.h"
#include "stand_in_routes.h"
#include "test_main.h"

using namespace cj;

namespace {
// A signed-in accountant; the journal's reads answered from the stand-in's files.
struct Sample {
    Signed s{{"till.accept", "finance.transaction.create", "finance.adjust", "cash.operation"}};
    // The sample's days are relative to today: the journal's week ends today, not on the fixed
    // day of the till tests.
    FinanceClock fixed = setFinanceNow({});
    std::shared_ptr<DevServer> stand = std::make_shared<DevServer>(standInData());
    Sample() {
        const FakeHandler fromStand = [stand = stand](const FakeRequest& request) { return stand->answer(request); };
        for (const char* path : {"/cash-operations", "/cash-operations/**", "/cash-operation-photos/**"})
            s.server().on("GET", b + QString::fromLatin1(path), fromStand);
    }
    ~Sample() { setFinanceNow(fixed); }
    bool settled() { return allAnswered(*s.c().api().client()) && queuedWorkDone(); }
};
} // namespace

class CashJournalGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void journal_data() { Gallery::rows(); }
    void journal() {
        QFETCH(bool, dark);
        // The journal's week is the computer's; the sample's days are the branches'.
        const MachineZone zone("Asia/Almaty");
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            Sample c;
            auto* page = c.s.show(new CashJournalScreen(c.s.c()), {1280, 900});
            QTRY_VERIFY(page->card());
            page->select(u"cj-abay-1"_qs);
            QTRY_VERIFY(page->card() && page->card()->findChild<CashPhoto*>(u"cjPhoto-cjp-1"_qs) &&
                        page->card()->findChild<CashPhoto*>(u"cjPhoto-cjp-1"_qs)->showsImage());
            QVERIFY(c.settled());
            QVERIFY(gallery.shoot(c.s.window.get(), u"cash_journal_wide"_qs));
        }
        {
            Sample c;
            auto* page = c.s.show(new CashJournalScreen(c.s.c()), {600, 900});
            QTRY_VERIFY(page->items().has_value());
            QVERIFY(c.settled());
            QVERIFY(gallery.shoot(c.s.window.get(), u"cash_journal_narrow"_qs));
            page->select(u"cj-abay-4"_qs);
            QTRY_VERIFY(page->card());
            QVERIFY(c.settled());
            QVERIFY(gallery.shoot(c.s.window.get(), u"cash_journal_card_narrow"_qs));
        }
    }
};

TABRO_TEST(CashJournalGalleryTest)
#include "cash_journal_gallery_test.moc"
