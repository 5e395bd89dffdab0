// The cash book and the category changes card as make run shows them: the program signed in over
// the stand-in server's sample data reaches both by their places and shows the sample data.
#include "../home/home_fixture.h"

#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/finance/settings/cash_type_changes.h"
#include "ui/finance/till/cash_desk_screens.h"

namespace {
template <typename T> T* shown(const Home& h) {
    return shownIn<T>(h.root.get());
}
} // namespace

class CashBookSampleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBookOpensByItsPlace() {
        const ProgramHooksRestored restored;
        Home h;
        h.start();
        awaitTask(h.home()->open(u"money/cashBook"_qs));
        QTRY_VERIFY(shown<CashBookScreen>(h));
        CashBookScreen* page = shown<CashBookScreen>(h);
        QTRY_VERIFY(page->book().has_value() || page->failed());
        QVERIFY(!page->failed());
        QVERIFY(!page->book()->days.isEmpty());
        h.settle();
    }

    void theCardStandsOnTheTypesPage() {
        const ProgramHooksRestored restored;
        Home h;
        h.start();
        awaitTask(h.home()->open(u"money/cashTypes"_qs));
        QTRY_VERIFY(shown<CashTypeChanges>(h));
        CashTypeChanges* card = shown<CashTypeChanges>(h);
        QTRY_VERIFY(card->data().has_value());
        QVERIFY(!card->failed());
        QTRY_VERIFY(card->findChild<QWidget*>(u"ctChange-ct-household"_qs));
        QVERIFY(card->findChild<QWidget*>(u"ctCreate-ct-household"_qs));
        QVERIFY(!card->findChild<QWidget*>(u"ctChange-ct-rent"_qs));
        h.settle();
    }
};

TABRO_TEST(CashBookSampleTest)
#include "cash_book_sample_test.moc"
