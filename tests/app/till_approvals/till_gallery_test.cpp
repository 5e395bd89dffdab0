// The till approvals page and the payment types step over the stand-in server's own samples, as
// `make run` reaches them: the section by its id for a user with the right, and screenshots wide
// and narrow, light and dark (build/<preset>/screenshots/till_approvals_*.png, payment_types_tab_*.png).
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "till_fixture.h"
#include "ui/common/area_registry.h"
#include "ui/common/page.h"
#include "ui/shell/workplace.h"

namespace {
// The stand-in's own user, branches and answers.
void stand(FakeServer& s) {
    // The returned handler is kept so that it can also serve the POST route below.
    const FakeHandler fromStand =
        routeToStandIn(s, {.methods = {"GET"},
                           .paths = {u"/me"_s, u"/restaurants"_s, u"/cities"_s, u"/me/view-settings"_s},
                           .base = kApi});
    s.on("POST", kApi + u"/**"_s, fromStand);
}
} // namespace

class TillGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The section is not listed, yet it can be found by its id and builds a working page. The test
    // goes on to a real decision to show that the page is wired to the server.
    void sectionByItsId() {
        PageFixture x({}, stand);
        const QList<BusinessSection> sections = businessSections(x.controller());
        const auto found = std::find_if(sections.begin(), sections.end(),
                                        [](const BusinessSection& s) { return s.id == u"till-approvals"; });
        QVERIFY(found != sections.end());
        QVERIFY(!found->listed);
        QCOMPARE(found->title, u"Запросы кассы"_s);
        // The key is optional, so its presence is checked before its prefix is read.
        QVERIFY(found->pageKey && found->pageKey->startsWith(u"till-approvals-"_s));
        QWidget* page = found->page();
        // The layout gives the page the window as its parent, so it is deleted with the fixture.
        x.window->layout()->addWidget(page);
        x.window->show();
        auto* screen = qobject_cast<TillApprovalsScreen*>(page);
        QVERIFY(screen);
        QTRY_VERIFY(screen->pending() && screen->pending()->size() == 2);
        // The page shows at most 20 answered requests.
        QCOMPARE(screen->answered().size(), 20);
        // The stand-in keeps the decision: approved, the request leaves the waiting list.
        QTRY_VERIFY(x.find(u"approve-ar-101"_s));
        QVERIFY(x.press(u"approve-ar-101"_s));
        QTRY_COMPARE(x.message(), u"Подтверждено: касса продолжит сама"_s);
        // Two requests were waiting; after the approval and the reload one is left.
        QTRY_VERIFY(screen->pending()->size() == 1);
    }

    void tillApprovals_data() { Gallery::rows(); }
    void tillApprovals() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // A fresh fixture for each width, so the narrow picture shows a page opened narrow and not
        // one that was resized.
        for (const int width : {1100, 380}) {
            PageFixture x({}, stand);
            // Only the 1100 window passes the 900 limit and gets the wide scope; the 380 one goes
            // without.
            if (width > 900)
                new PageScope(x.window.get(), PageScopeData{.wide = true});
            auto* screen = x.open<TillApprovalsScreen>(width);
            x.window->resize(width, width > 900 ? 1400 : 2400);
            // Lists and PIN state arrive separately, and a picture taken after the first alone
            // could lack the pause notice.
            QTRY_VERIFY(screen->pending() && screen->pins());
            QTRY_VERIFY(x.find(u"pinPaused"_s));
            QVERIFY(gallery.shoot(x.window.get(),
                                  width > 900 ? u"till_approvals_wide"_s : u"till_approvals_narrow"_s));
        }
    }

    void paymentTypes_data() { Gallery::rows(); }
    void paymentTypes() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1100, 420}) {
            PageFixture x({}, stand);
            auto* tab = x.open<PaymentTypesTab>(width);
            x.window->resize(width, width > 900 ? 1100 : 1500);
            QTRY_VERIFY(tab->types() && !tab->types()->isEmpty());
            // The accounts are awaited apart from the types, so the picture does not depend on
            // which of them comes first.
            QTRY_VERIFY(!tab->accounts().isEmpty());
            QVERIFY(gallery.shoot(x.window.get(),
                                  width > 900 ? u"payment_types_tab_wide"_s : u"payment_types_tab_narrow"_s));
        }
        PageFixture x({}, stand);
        auto* tab = x.open<PaymentTypesTab>(1100);
        x.window->resize(1100, 1000);
        QTRY_VERIFY(!tab->accounts().isEmpty());
        QWidget* card = x.find(u"paymentType-pt-tasting"_s);
        // The point is in the card's own coordinates: 20 pixels from its left edge, halfway down.
        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, card->height() / 2));
        QTRY_VERIFY(x.find(u"formDialog"_s));
        QVERIFY(gallery.shoot(x.window.get(), u"payment_type_dialog"_s));
        QVERIFY(x.press(u"formCancel"_s));
        // Waits until the dialog has gone before the fixture is torn down.
        QTRY_VERIFY(!x.find(u"formDialog"_s));
    }
};

TABRO_TEST(TillGalleryTest)
#include "till_gallery_test.moc"
