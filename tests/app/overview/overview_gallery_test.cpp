// Screenshots of the branch view, the online pause dialog and the banner over the stand-in
// server's sample branches, wide and narrow, light and dark
// (build/<preset>/screenshots/overview_*.png); the sample itself as `make run` reads it.
#include "overview_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"

#include "state/common/view_settings.h"
#include "ui/control/overview_screen.h"

using namespace overview;

namespace {
std::unique_ptr<ControllerFixture> standIn(const DevServer& dev) {
    auto f = std::make_unique<ControllerFixture>();
    f->server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith(kPausing)));
    routeToStandIn(f->server, {}, standInAnswers(dev));
    // Signing in already asks the server, so the routes have to be in place before this.
    awaitTask(f->signIn());
    f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
    return f;
}

// Declare a Shot after the fixture it uses: locals are destroyed in reverse order, so the screen
// goes before the controller it refers to.
struct Shot {
    QWidget window;
    explicit Shot(int width, int height = 1100) {
        MessageArea::host(&window);
        window.resize(width, height);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
    }
    // Dismisses whatever overlay route a block left open while its window still exists, then lets
    // the queued work finish so none of it runs into the next Shot.
    ~Shot() {
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
};
} // namespace

// One DevServer with the sample data serves the whole class, while test functions make their own
// signed-in fixtures from it, so state kept by a controller does not pass from one function to
// another.
class OverviewGalleryTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};
private Q_SLOTS:
    // Runs once before the test functions, so the screens they build take their texts in Russian.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Every sample branch loads its card, its tiles and its online orders record.
    void sampleBranches() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standIn(_dev);
        // The three branches share one signed-in controller, but each has its own Shot, so the
        // previous view is gone before the next one loads.
        for (const QString& id : {u"r-abay"_s, u"r-dostyk"_s, u"r-mangilik"_s}) {
            Shot shot(1000);
            auto* view = new BranchView(*f->controller, id);
            shot.window.layout()->addWidget(view);
            shot.window.show();
            // The card and the tiles come in separate answers that may arrive in either order, so
            // both are polled together; the id in the message tells which branch did not load.
            QTRY_VERIFY2(view->live() && view->dashboard(), qPrintable(id));
            QTRY_VERIFY(view->pausePanel()->record());
            // A dashboard that arrived may still hold no tiles, which the wait above would let
            // through.
            QVERIFY(!view->dashboard()->kpis.isEmpty());
        }
        Shot banner(1000);
        auto* pauses = new OnlinePauseBanner(*f->controller);
        banner.window.layout()->addWidget(pauses);
        banner.window.show();
        // The exact number comes from the sample data; if its pauses change, this check and the
        // one in pages() change with it.
        QTRY_COMPARE(pauses->items().size(), 2);
    }

    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        const struct {
            int width;
            const char* name;
        } sizes[] = {{1280, "wide"}, {420, "narrow"}};
        // A fresh fixture per size keeps what was done at the wide size out of the narrow
        // pictures. Each block below closes its Shot before the next one opens, while the fixture
        // lives on.
        for (const auto& size : sizes) {
            auto f = standIn(_dev);
            const QString suffix = QString::fromLatin1(size.name);
            {
                Shot shot(size.width, 1500);
                auto* view = new BranchView(*f->controller, u"r-abay"_s);
                shot.window.layout()->addWidget(view);
                shot.window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&shot.window));
                // Waits for three separate answers; a picture taken earlier could show a page that
                // is still loading.
                QTRY_VERIFY(view->live() && view->dashboard() && view->pausePanel()->record());
                QVERIFY(gallery.shoot(&shot.window, u"overview_branch_"_s + suffix));
            }
            {
                Shot shot(size.width, 900);
                auto* view = new BranchView(*f->controller, u"r-dostyk"_s);
                shot.window.layout()->addWidget(view);
                shot.window.show();
                QTRY_VERIFY(view->live() && view->dashboard() && view->pausePanel()->record());
                QVERIFY(gallery.shoot(&shot.window, u"overview_branch_quiet_"_s + suffix));
                view->pausePanel()->start(u"PAUSE"_s);
                OnlinePauseDialog* dialog = nullptr;
                // The assignment is part of the polled condition, so the dialog is looked up again
                // on each try and the pointer is set once the wait succeeds. isVisible keeps a
                // dialog that is built but not yet shown from passing.
                QTRY_VERIFY((dialog = shot.window.findChild<OnlinePauseDialog*>()) && dialog->isVisible());
                dialog->choose(u"30"_s);
                // The callout appears once the choice has taken effect, so the picture is sure to
                // include it.
                QTRY_VERIFY(dialog->findChild<QWidget*>(u"chosenCallout"_s));
                QVERIFY(gallery.shoot(&shot.window, u"overview_pause_dialog_"_s + suffix));
            }
            {
                Shot shot(size.width, 260);
                auto* banner = new OnlinePauseBanner(*f->controller);
                shot.window.layout()->addWidget(banner);
                // The stretch takes up the spare height, so the banner keeps its natural height at
                // the top of the window. The cast is needed because QLayout itself has no
                // addStretch.
                static_cast<QVBoxLayout*>(shot.window.layout())->addStretch(1);
                shot.window.show();
                QTRY_COMPARE(banner->items().size(), 2);
                QVERIFY(gallery.shoot(&shot.window, u"overview_banner_"_s + suffix));
            }
        }
    }
};

// The .moc include below is needed because a Q_OBJECT class is defined in this .cpp and not in a
// header.
TABRO_TEST(OverviewGalleryTest)
#include "overview_gallery_test.moc"
