// Screenshots of the approvals page, in one column and in three, and of the accountant's day
// block and its list page, over the stand-in server's own samples, light and dark
// (build/<preset>/screenshots/approvals_*.png, accountant_day_*.png).
#include "approvals_fixture.h"
#include "stand_in_routes.h"
#include "state/finance/finance_api.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/finance/accountant_day.h"
#include "ui/finance/finance_common.h"

using namespace Qt::StringLiterals;

namespace {
// The stand-in's own user, branches and answers.
void stand(FakeServer& s) {
    // The handler that comes back is also set for the POST requests under the API's base, next to
    // the GET paths named here.
    const FakeHandler fromStand =
        routeToStandIn(s, {.methods = {"GET"},
                           .paths = {u"/me"_s, u"/restaurants"_s, u"/cities"_s, u"/me/view-settings"_s},
                           .base = kApi});
    s.on("POST", kApi + u"/**"_s, fromStand);
}
} // namespace

// Each test runs once per row of Gallery::rows(), which fills the "dark" column. The waits before
// a shot keep a half-loaded page out of the picture.
class ApprovalsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void approvals_data() { Gallery::rows(); }
    void approvals() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 560}) {
            PageFixture x({}, stand);
            // Width alone does not give three columns: without the wide flag the page keeps one.
            // The window is the scope's parent and deletes it.
            if (width > 1000)
                new PageScope(x.window.get(), PageScopeData{.wide = true});
            auto* screen = x.open<ApprovalsScreen>(width);
            // One column stacks the cards, so the narrow window is made taller.
            x.window->resize(width, width > 1000 ? 900 : 1500);
            QTRY_VERIFY(screen->items());
            QVERIFY(screen->items()->size() >= 6);
            QCOMPARE(screen->columns(), width > 1000 ? 3 : 1);
            QVERIFY(gallery.shoot(x.window.get(),
                                  width > 1000 ? u"approvals_three_columns"_s : u"approvals_one_column"_s));
        }
    }

    void accountantDay_data() { Gallery::rows(); }
    void accountantDay() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        PageFixture x({}, stand);
        x.window->resize(640, 720);
        x.window->show();
        // The block takes its data ready, so the answer is awaited before it is built.
        const AccountantDay day = awaitTask(FinanceApi(x.controller()).accountantDay());
        auto* block = new AccountantDayBlock(x.controller(), day, {}, {}, x.window.get());
        x.window->layout()->addWidget(block);
        x.window->layout()->setContentsMargins(16, 16, 16, 16);
        // The stretch takes the spare height and keeps the block at the top. The cast holds only
        // while the window's layout is a QVBoxLayout.
        static_cast<QVBoxLayout*>(x.window->layout())->addStretch(1);
        QVERIFY(x.find(u"accountantCounter-UNCLASSIFIED"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"accountant_day_block"_s));
        QTest::mouseClick(x.find(u"accountantCounter-UNCLASSIFIED"_s), Qt::LeftButton);
        QTRY_VERIFY(x.find<AccountantDayListPage>());
        // The page is there before its rows need be, so the shot also waits for this control.
        QTRY_VERIFY(x.find(u"accountantMore"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"accountant_day_list"_s));
    }
};

TABRO_TEST(ApprovalsGalleryTest)
#include "approvals_gallery_test.moc"
