// Screenshots of the today page over the stand-in server's own samples: filled in a wide and in
// the narrowest window, in Kazakh, with nothing waiting and with a partial answer, light and dark
// (build/<preset>/screenshots/today_*.png).
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "state/common/recent_places.h"
#include "test_main.h"
#include "today_fixture.h"
#include "ui/common/announcers.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// The stand-in's own user, branches and answers, with the decisions laid over when given.
std::function<void(FakeServer&)> stand(std::optional<Obj> decisions = std::nullopt) {
    // The answer is captured by copy, so the returned function stays usable after stand() has
    // returned.
    return [decisions](FakeServer& s) {
        routeToStandIn(s, {.methods = {"GET"},
                           .paths = {u"/me"_s, u"/restaurants"_s, u"/cities"_s, u"/me/view-settings"_s,
                                     u"/me/decisions"_s, u"/control/dashboard"_s, u"/accountant-day"_s},
                           .base = kApi});
        // This route covers a path that routeToStandIn has just taken as well, so it has to be
        // registered second for the given decisions to win over the samples.
        if (decisions)
            s.on("GET", kApi + u"/me/decisions"_s, FakeResponse::json(*decisions));
    };
}

// The fixture sits behind a pointer so that a Shot can be returned by value without moving the
// window. The screen is a child of that window and must not be used once x is gone.
struct Shot {
    std::unique_ptr<PageFixture> x;
    TodayScreen* screen = nullptr;
};

// Returns as soon as the window is shown, without waiting for answers. Each test first waits for
// the block it needs and then calls settle() before it shoots.
Shot open(const std::function<void(FakeServer&)>& routes, int width, int height, bool visited = true) {
    Shot shot;
    shot.x = std::make_unique<PageFixture>(QStringList{}, routes);
    // Gives the page two recent places; empty() passes false, since a recent place would be
    // something to show.
    if (visited) {
        shot.x->controller().recent().document(u"doc-rcpt-1"_s, u"RECEIPT"_s, u"17"_s);
        shot.x->controller().recent().visit(u"money"_s, u"tillShifts"_s);
    }
    QSet<QString> visible;
    for (const char* id : {"today", "problems", "till-approvals", "approvals", "messages", "ratings", "delivery",
                           "stock", "money", "menu", "staff", "purchase"})
        visible.insert(QString::fromLatin1(id));
    // Both shot widths, 1600 and 1024, are over the 900 limit and count as wide. The open callback
    // stays empty because no shot presses anything.
    new PageScope(shot.x->window.get(),
                  PageScopeData{.visibleSections = visible, .title = u"Сегодня"_s, .wide = width >= 900, .open = {}});
    shot.screen = new TodayScreen(shot.x->controller(), std::chrono::milliseconds(kTabroNeverMs), shot.x->window.get());
    shot.x->window->layout()->addWidget(shot.screen);
    shot.x->window->resize(width, height);
    shot.x->window->show();
    return shot;
}

// Every answer in and the page laid out for its size: the list it made last shows.
void settle(const Shot& shot) {
    QVERIFY(allAnswered(*shot.x->controller().api().client()));
    // One round of layout can queue another, so several turns are run before the list is looked
    // up, by name, as it stands at the end.
    for (int turn = 0; turn < 5; ++turn)
        QVERIFY(queuedWorkDone());
    QTRY_VERIFY(shot.x->find(u"todayList"_s) && shot.x->find(u"todayList"_s)->isVisible());
}

} // namespace

class TodayGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filled_data() { Gallery::rows(); }
    void filled() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const auto& [width, height] : {std::pair{1600, 1000}, std::pair{1024, 640}}) {
            Shot shot = open(stand(), width, height);
            QTRY_VERIFY(shot.screen->waiting());
            QTRY_VERIFY(shot.x->find(u"today.numbers"_s));
            QTRY_VERIFY(shot.x->find(u"today.accountant"_s));
            QCOMPARE(shot.screen->waiting()->items.size(), 13);
            // The page's whole length, so that every block shows.
            // Laid out at the width first: painted lists take their height from it.
            settle(shot);
            const QScrollArea* scroll = shot.screen->findChild<QScrollArea*>(u"todayList"_s);
            // The scroll bar's maximum plus the viewport's height is the full content height: a
            // maximum of 800 over a viewport of 600 means 1400. The window never gets lower than
            // the height it was opened with.
            shot.x->window->resize(width, std::max(height, scroll->verticalScrollBar()->maximum() +
                                                               scroll->viewport()->height()));
            // The new height lays the page out again, so it has to come to rest a second time
            // before the shot.
            settle(shot);
            QVERIFY(gallery.shoot(shot.x->window.get(), u"today_filled_"_s + QString::number(width)));
        }
    }

    void kazakh_data() { Gallery::rows(); }
    void kazakh() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // The strings are set before the page is built. The language is then chosen on the
        // controller as well, and the announcement tells the widgets already made.
        setAppStrings(stringsFor(u"kk"_s));
        Shot shot = open(stand(), 1600, 1000);
        awaitTask(shot.x->controller().language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        QTRY_VERIFY(shot.screen->waiting());
        QTRY_VERIFY(shot.x->find(u"today.numbers"_s));
        settle(shot);
        QVERIFY(gallery.shoot(shot.x->window.get(), u"today_kazakh"_s));
        // The strings belong to the whole process, so Russian is put back for the tests that
        // follow.
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
    }

    void empty_data() { Gallery::rows(); }
    void empty() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Shot shot = open(
            [](FakeServer& s) {
                // The samples go in first and the next two routes replace the figures and the
                // accountant's day, leaving no block with anything to show.
                stand(Obj{{"total", 0}})(s);
                s.on("GET", kApi + u"/control/dashboard"_s, FakeResponse::json(Obj{}));
                s.on("GET", kApi + u"/accountant-day"_s, FakeResponse::error(403, u"FORBIDDEN"_s));
            },
            1024, 640, false);
        QTRY_VERIFY(shot.x->find(u"todayNothing"_s));
        settle(shot);
        QVERIFY(gallery.shoot(shot.x->window.get(), u"today_empty"_s));
    }

    void partial_data() { Gallery::rows(); }
    void partial() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        Obj answer = fullDecisions();
        // The payroll group itself stays in the answer; naming it in "failed" is what marks the
        // answer as partial.
        answer.insert("failed", Arr{"payroll"});
        Shot shot = open(stand(answer), 1600, 1000);
        QTRY_VERIFY(shot.x->find(u"waitingPartly"_s));
        QTRY_VERIFY(shot.x->find(u"today.numbers"_s));
        settle(shot);
        QVERIFY(gallery.shoot(shot.x->window.get(), u"today_partial"_s));
    }
};

TABRO_TEST(TodayGalleryTest)
#include "today_gallery_test.moc"
