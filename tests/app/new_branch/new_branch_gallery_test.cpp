// The new-branch page as `make run` shows it: reached from the branch section and from the
// network settings' branch list of the program over the stand-in server's sample data, a
// branch created there and a taken name refused; screenshots wide and narrow, light and dark
// (build/<preset>/screenshots/new_branch_*.png).
#include "../home/home_fixture.h"
#include "kit_test_theme.h"
#include "new_branch_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/branch/branch_section.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// The page's reads answered as the stand-in answers them for its branch r-abay.
void standIn(PageUnderTest& p, std::shared_ptr<DevServer> stand) {
    const auto forward = [stand](const QString& to) {
        return [stand, to](const FakeRequest& request) {
            FakeRequest asked = request;
            asked.path = to;
            return stand->answer(asked);
        };
    };
    p.server().on("GET", previewPath(u"r2"_s), forward(u"/api/v1/restaurants/r-abay/copy-preview"_s));
    p.server().on("GET", previewPath(u"r1"_s), forward(u"/api/v1/restaurants/r-dostyk/copy-preview"_s));
    p.server().on("GET", kHintsPath, forward(u"/api/v1/geo/suggest"_s));
}

} // namespace

class NewBranchGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reachedFromTheSectionAndTheBranchList() {
        Home h;
        h.start();
        h.controller().openPlace(u"branch"_s, false);
        QTRY_VERIFY(h.find(u"newBranch"_s));
        pressControl(h.find(u"newBranch"_s));
        QTRY_VERIFY(h.find(u"newBranchPage"_s));
        auto* page = h.find<NewBranchPage>(u"newBranchPage"_s);
        QTRY_VERIFY(page->state().preview.has_value());
        QVERIFY(
            page->findChild<QLabel*>(u"newBranchSummaryLine"_s)->text().startsWith(u"21 блюдо, 3 склада"_s));
        // A taken name is refused under the name; a new one is created and listed.
        auto* name = page->findChild<QLineEdit*>(u"branchName"_s);
        auto* city = page->findChild<QLineEdit*>(u"branchCity"_s);
        name->setFocus();
        typeInto(name, u"Абая 52"_s);
        city->setFocus();
        typeInto(city, u"Алматы"_s);
        pressControl(h.find(u"newBranchCreate"_s));
        QTRY_VERIFY(page->findChild<QLabel*>(u"branchNameError"_s)->isVisible());
        QCOMPARE(page->findChild<QLabel*>(u"branchNameError"_s)->text(),
                 u"Филиал с таким названием уже есть"_s);
        name->setFocus();
        typeInto(name, u" бис"_s);
        pressControl(h.find(u"newBranchCreate"_s));
        QTRY_VERIFY(!h.find(u"newBranchPage"_s));
        // The list is read again after the page closes.
        const auto listed = [&h] {
            for (const Branch& branch : h.controller().branches())
                if (branch.name == u"Абая 52 бис"_s)
                    return true;
            return false;
        };
        QTRY_VERIFY(listed());
        QTRY_VERIFY(h.find(u"branchPage"_s));

        h.controller().openPlace(u"settings/branches"_s, false);
        QTRY_VERIFY(h.find(u"settingsNewBranch"_s));
        pressControl(h.find(u"settingsNewBranch"_s));
        QTRY_VERIFY(h.find(u"newBranchPage"_s));
        h.settle();
    }

    void pictures_data() { Gallery::rows(); }
    void pictures() {
        QFETCH(bool, dark);
        auto stand = std::make_shared<DevServer>(standInData());
        for (const int width : {1280, 560}) {
            const QString size = width > 900 ? u"wide"_s : u"narrow"_s;
            Gallery gallery(dark, QColor("#1F6FEB"));
            PageUnderTest p;
            standIn(p, stand);
            p.open(width);
            p.window->resize(width, 1000);
            p.type(u"branchName"_s, u"Абая 150"_s);
            p.type(u"branchCity"_s, u"Алмааты"_s);
            p.press(u"copyPart-staff"_s);
            QVERIFY(gallery.shoot(p.window.get(), u"new_branch_"_s + size));
            p.press(u"branchCitySimilar"_s);
            p.press(u"newMode-MIXED"_s);
            p.chooseSource(u"Не копировать, начать с пустого"_s);
            QVERIFY(gallery.shoot(p.window.get(), u"new_branch_empty_"_s + size));
        }
    }
};

TABRO_TEST(NewBranchGalleryTest)

#include "new_branch_gallery_test.moc"
