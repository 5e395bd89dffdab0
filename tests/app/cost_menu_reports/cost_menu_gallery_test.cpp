// Screenshots of the cost page with its chart, the recipe sheet, the menu page with its notices
// and the goals dialog its button opens, wide and narrow, light and dark
// (build/<preset>/screenshots/cost_*.png, menu_*.png).
#include "cost_menu_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/reports/goals_button.h"
#include "ui/reports/goals_dialog.h"
#include "widgets/overlay.h"

namespace {

// Sets the routes for both pages and for what they open, before a report is made and sends its
// requests. The menu answer can be changed freely, since standInAnswer() reads the file anew on
// each call.
void routeAll(FakeServer& server) {
    server.on("GET", "/api/v1/analytics/cost", FakeResponse::json(standInAnswer("cost")));
    QJsonObject menu = standInAnswer("menu-abc");
    menu.insert("xyzWeeks", 3); // both notices show
    server.on("GET", "/api/v1/analytics/menu-abc", FakeResponse::json(menu));
    server.on("GET", "/api/v1/analytics/unsold", FakeResponse::json(standInAnswer("unsold")));
    server.on("GET", "/api/v1/analytics/settings", FakeResponse::json(standInAnswer("settings")));
}

// Each form gets a window of its own, so the report is loaded at the width it is drawn in and not
// resized into it. The pictures are named like cost_page_wide and cost_page_narrow.
template <typename Report>
void shootPage(const Gallery& gallery, BusinessController& c, const QString& name) {
    for (const auto& [width, form] : {std::pair{1280, "wide"}, std::pair{420, "narrow"}}) {
        Shown<Report> s(c, width);
        // Shown makes its window 900 high. The wide page is given 1900 and the narrow one 2600, as
        // stacked content needs more height to fit in one picture.
        s.window->resize(width, width > 900 ? 1900 : 2600);
        QTRY_VERIFY(s.loaded());
        // loaded() speaks for the report's own loader alone; other requests on the page may still
        // be open and would leave parts of the picture unfinished.
        QVERIFY(allAnswered(*c.api().client()));
        QVERIFY(gallery.shoot(s.window.get(), name + u'_' + QString::fromLatin1(form)));
    }
}

} // namespace

// Draws each page, sheet or dialog once per row of Gallery::rows(). The tests check that things
// open, load and close; the look is left to the pictures.
class CostMenuGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = analyticsFixture();
        routeAll(f->server);
        shootPage<CostReport>(gallery, *f->controller, u"cost_page"_s);
        shootPage<MenuReport>(gallery, *f->controller, u"menu_page"_s);
    }

    void recipeSheet_data() { Gallery::rows(); }
    void recipeSheet() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = analyticsFixture();
        routeAll(f->server);
        Shown<CostReport> s(*f->controller, 1280);
        s.window->resize(1280, 800);
        QTRY_VERIFY(s.loaded());
        // The sheet is opened with the first recipe of the same sample the server answers with, so
        // that file must hold at least one recipe.
        const QJsonArray recipes =
            standInAnswer("cost").value("causes").toObject().value("recipes").toArray();
        s.report->openRecipe(CostRecipeCause::fromJson(recipes.first().toObject()));
        QTRY_VERIFY(s.window->findChild<QWidget*>(u"recipeSheet"_s));
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(gallery.shoot(s.window.get(), u"cost_recipe_sheet"_s));
        TabroOverlay::of(s.window.get())->top()->pop(QVariant());
        // The sheet has to be gone before the window is torn down at the end of the test.
        QTRY_VERIFY(!s.window->findChild<QWidget*>(u"recipeSheet"_s));
    }

    // The goals button of the cost report opens the goals dialog; saving reloads the report.
    void goals_data() { Gallery::rows(); }
    void goals() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        auto f = analyticsFixture();
        routeAll(f->server);
        Shown<CostReport> s(*f->controller, 1280);
        s.window->resize(1280, 800);
        QTRY_VERIFY(s.loaded());
        auto* goals = s.window->findChild<GoalsButton*>();
        QVERIFY(goals);
        QTest::mouseClick(goals, Qt::LeftButton, {}, goals->rect().center());
        QTRY_VERIFY(s.window->findChild<GoalsDialog*>());
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(gallery.shoot(s.window.get(), u"cost_goals_dialog"_s));
        // Nothing is saved here: the dialog is popped with false once the picture is taken.
        TabroOverlay::of(s.window.get())->top()->pop(QVariant(false));
        QTRY_VERIFY(!s.window->findChild<GoalsDialog*>());
    }
};

TABRO_TEST(CostMenuGalleryTest)
#include "cost_menu_gallery_test.moc"
