// Screenshots of the till report windows (the journal, the full receipts report and the stock
// consumption with an item's lines) over the stand-in server's samples, light and dark, wide and
// narrow (build/<preset>/screenshots/till_window_*.png), for looking over by eye.
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "till_windows_fixture.h"
#include "ui/finance/till/till_consumption_page.h"
#include "ui/finance/till/till_journal_page.h"
#include "ui/finance/till/till_receipts_page.h"
#include "widgets/table.h"

using namespace till;

namespace {
// Signed in to the stand-in's sample network; every request goes to it.
struct StandIn {
    // Members are built in this order and destroyed in reverse, so the clock and the zone are in
    // place before the controller fixture is made and outlive it.
    FixedClock clock;
    ChosenZone zone;
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window;
    // The routes have to be set before signing in, because signing in already sends requests to
    // the server.
    StandIn() {
        routeToStandIn(f->server);
        awaitTask(f->signIn());
    }
    // Lets open requests finish, then drops the window while the controller its page was built
    // with still exists. The result is ignored because a destructor has no test to fail.
    ~StandIn() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    // Puts the widget in a window of the given size, replacing any earlier one, and returns the
    // same pointer so the test keeps its concrete type.
    template <typename W> W* show(W* widget, QSize size) {
        window = windowAround(widget, size);
        window->setAutoFillBackground(true);
        return widget;
    }
};

const QStringList shifts{u"ts-1002"_qs, u"ts-1003"_qs};
} // namespace

class TillWindowsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void journal_data() { Gallery::rows(); }
    // Each width gets its own StandIn, so the narrow page loads afresh and takes nothing over from
    // the wide one.
    void journal() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 600}) {
            StandIn s;
            auto* page = s.show(new TillJournalPage(s.c(), shifts), {width, 860});
            // Keeps the event loop running until the journal has arrived; the checks below read
            // loaded data and would fail if made at once.
            QTRY_VERIFY(page->journal().has_value());
            QVERIFY(!page->rows().isEmpty());
            // The table exists only from kWideWidthFrom up. The picture names use their own bound
            // of 1000, so 1280 gives "wide" and 600 "narrow".
            QCOMPARE(page->table() != nullptr, width >= kWideWidthFrom);
            // The picture waits until the open requests are answered, so that it does not show a
            // half-loaded page.
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_window_journal_wide"_qs
                                                               : u"till_window_journal_narrow"_qs));
        }
    }

    void receipts_data() { Gallery::rows(); }
    void receipts() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 600}) {
            StandIn s;
            auto* page = s.show(new TillReceiptsPage(s.c(), u"ts-1002"_qs), {width, 1500});
            QTRY_VERIFY(page->data().has_value());
            QVERIFY(!page->data()->sections.isEmpty());
            // The report itself is loaded by now, but other requests may still be open, so the
            // shot waits for them too.
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_window_receipts_wide"_qs
                                                               : u"till_window_receipts_narrow"_qs));
        }
    }

    void consumption_data() { Gallery::rows(); }
    void consumption() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 600}) {
            StandIn s;
            auto* page = s.show(new TillConsumptionPage(s.c(), shifts, u"Смена № 117; Смена № 116"_qs), {width, 860});
            QTRY_VERIFY(page->data().has_value());
            QVERIFY(page->costVisible());
            // The list is found by its object name, so renaming it in the page breaks this test.
            auto* rows = s.window->findChild<TillLineList*>(u"cnRows"_qs);
            QVERIFY(rows);
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_window_consumption_wide"_qs
                                                               : u"till_window_consumption_narrow"_qs));
            // An item's lines in the side panel or the bottom sheet.
            rows->press(0);
            auto* sheet = s.window->findChild<ConsumptionLinesSheet*>();
            // The sheet may appear some time after the press, so each retry looks it up again. The
            // && keeps data() from being called on a null pointer, and the assignment leaves the
            // found sheet in the variable.
            QTRY_VERIFY((sheet = s.window->findChild<ConsumptionLinesSheet*>()) && sheet->data().has_value());
            QVERIFY(allAnswered(*s.c().api().client()));
            QVERIFY(gallery.shoot(s.window.get(), width > 1000 ? u"till_window_consumption_lines_wide"_qs
                                                               : u"till_window_consumption_lines_narrow"_qs));
        }
    }
};

TABRO_TEST(TillWindowsGalleryTest)
#include "till_windows_gallery_test.moc"
