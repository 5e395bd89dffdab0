// The overview section and the branch view: which body the place gives, the indicators button,
// the two requests of a load and their queries, first and later failures, the newest load
// winning, reloads on language and on a closed problem window, the live card's facts, badges and
// widths, and the online orders panel only for those who may pause.
#include "../problem_card/problem_card_fixture.h"
#include "overview_fixture.h"
#include "app_language.h"
#include "test_main.h"

#include "i18n/control/control_texts.h"
#include "state/common/view_settings.h"
#include "theme/colors.h"
#include "ui/common/page.h"
#include "ui/control/control_common.h"
#include "ui/control/overview_screen.h"
#include "widgets/components.h"

#include <QPointer>
#include <QScopeGuard>

using namespace overview;

namespace {
// Takes the newest request by `last()`, so at least one dashboard request must have been recorded;
// the tests call it after a load has been waited for.
QUrlQuery lastDashboardQuery(const ControllerFixture& f) {
    return f.server.requests("GET", kDashboard).last().query;
}
// `live` is the total number of live card requests since the window was made, not the number of
// new ones, so a second load is awaited with 2. The count must match exactly, so a surplus reload
// makes the wait run out. `dashboard()` stays set from an earlier load, which is why `loading()`
// has to be checked as well.
bool loadedTimes(Window& w, BranchView* view, int live) {
    return w.f->server.waitForRequest("GET", kDashboard, live) &&
           tabroWaitFor([&] { return w.count(kLive) == live && view->dashboard() && !view->loading(); }, kTabroTestWaitMs);
}
} // namespace

// Each test builds its own window or controller fixture, so requests and queued replies do not
// pass from one test to the next. The application's strings are shared by the whole process,
// though: a test that changes them has to put Russian back.
class BranchViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests and before their data functions. Expected texts are Russian
    // literals or come from `appStrings()`, so the language must be set by then.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // A branch place gives its keyed view, another branch a new one, the network the board.
    void overviewFollowsPlace() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w;
        // The place is set before the screen exists, so the first check covers the body chosen on
        // construction; the later ones cover the change of body in a live screen.
        awaitTask(w.f->controller->setPlace(ViewPlace::network()));
        auto* screen = w.put(new OverviewScreen(*w.f->controller));
        QCOMPARE(screen->body()->objectName(), u"controlBoard"_s);
        QVERIFY(!screen->branchView());
        awaitTask(w.f->controller->setPlace(ViewPlace::restaurant(u"r1"_s)));
        QVERIFY(screen->branchView());
        QCOMPARE(screen->body()->objectName(), u"branch-r1"_s);
        // A guarded pointer, because the view is expected to be destroyed below; a raw pointer
        // could not show that.
        const QPointer<BranchView> first = screen->branchView();
        QTRY_VERIFY(first->live());
        // A baseline instead of a fixed number, so that the checks below count only what the
        // change of period and the change of branch add.
        const int liveBefore = w.count(kLive);
        // A change of period keeps the view and reloads it.
        w.f->controller->setPeriod(ViewPeriod::of(u"YESTERDAY"_s));
        QCOMPARE(screen->branchView(), first.data());
        QTRY_COMPARE(w.count(kLive), liveBefore + 1);
        awaitTask(w.f->controller->setPlace(ViewPlace::restaurant(u"r2"_s)));
        // Checked without a retry: the old view must already be gone when `setPlace` has finished.
        QVERIFY(!first);
        QCOMPARE(screen->body()->objectName(), u"branch-r2"_s);
        // The second branch has a live path of its own. The count for the first branch therefore
        // has to stay where it was, which shows that leaving a branch does not load it once more.
        QTRY_VERIFY(w.f->server.waitForRequest("GET", u"/api/v1/control/live/r2"_s));
        QCOMPARE(w.count(kLive), liveBefore + 1);
        awaitTask(w.f->controller->setPlace(ViewPlace::network()));
        QCOMPARE(screen->body()->objectName(), u"controlBoard"_s);
    }

    // "Показатели" opens the dictionary through the page scope, and is left out without one.
    void indicatorsButton() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        {
            Window w;
            QString opened;
            // Made before the screen is put into the window, so the scope is already there when
            // the screen decides whether to have the button.
            new PageScope(&w.window,
                          PageScopeData{.open = [&opened](const QString& place) { opened = place; }});
            auto* screen = w.put(new OverviewScreen(*w.f->controller));
            QVERIFY(w.shows(u"kpiDictionary"_s));
            QCOMPARE(screen->indicatorsButton()->params().label, u"Показатели"_s);
            w.press(u"kpiDictionary"_s);
            QCOMPARE(opened, u"reports/indicators"_s);
        }
        {
            // A fresh window without a page scope: here the button must be missing altogether, not
            // merely do nothing when pressed.
            Window w;
            w.put(new OverviewScreen(*w.f->controller));
            QVERIFY(!w.shows(u"kpiDictionary"_s));
        }
    }

    // The live card first, then the BRANCH dashboard with the control period of the view.
    void loadQueries() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w;
        // Set before the view is made, so the first load already carries this period and the count
        // of loads stays at one.
        w.f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QVERIFY(loadedTimes(w, view, 1));
        // Only control paths are kept, so other calls of the application cannot disturb the
        // comparison of the order.
        const QStringList order = requestlog::paths(w.f->server, u"/api/v1"_s).filter(u"/control/"_s);
        QCOMPARE(order, (QStringList{u"GET /control/live/r1"_s, u"GET /control/dashboard"_s}));
        QUrlQuery q = lastDashboardQuery(*w.f);
        QCOMPARE(q.queryItemValue(u"board"_s), u"BRANCH"_s);
        QCOMPARE(q.queryItemValue(u"restaurantId"_s), u"r1"_s);
        // A period sent under its own name carries no dates; the next lines make sure that none
        // slip in.
        QCOMPARE(q.queryItemValue(u"period"_s), u"today"_s);
        QVERIFY(!q.hasQueryItem(u"from"_s) && !q.hasQueryItem(u"to"_s));

        w.f->controller->setPeriod(ViewPeriod::of(u"DAYS_30"_s));
        QVERIFY(loadedTimes(w, view, 2));
        q = lastDashboardQuery(*w.f);
        // The 30 days go out as a custom range with both ends included: 15 to 29 February of the
        // leap year 2024 make 15 days, 1 to 15 March another 15.
        QCOMPARE(q.queryItemValue(u"period"_s), u"custom"_s);
        QCOMPARE(q.queryItemValue(u"from"_s), u"2024-02-15"_s);
        QCOMPARE(q.queryItemValue(u"to"_s), u"2024-03-15"_s);
        // The line is built from the dates in the answer, not from those in the request: 30 days
        // were asked for, but the fake's answer covers a single day, so one date is shown.
        QCOMPARE(w.text(u"branchPeriod"_s), u"15.03.2024 · сравнение: вчера"_s);
        // The tiles follow the live card and the online orders panel, in the answer's order.
        auto* tiles = w.find<QWidget>(u"branchTiles"_s);
        QVERIFY(tiles);
        // Direct children only, so a tile nested deeper would not be counted.
        const QList<KpiTile*> shown = tiles->findChildren<KpiTile*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(shown.size(), 2);
        // Retried because the layout may place the widgets on a later turn of the loop. `y()` is
        // relative to the parent, so the comparison means something only while the three widgets
        // share one.
        QTRY_VERIFY(view->liveCard()->y() < view->pausePanel()->y() &&
                    view->pausePanel()->y() < w.find<QWidget>(u"branchKpis"_s)->y());
    }

    // Qt Test pairs a data function with its test by name: `periodLine_data` fills the rows that
    // `periodLine` fetches. The two names have to change together.
    void periodLine_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("line");
        // Equal ends collapse into one date; different ends give the form with both dates.
        QTest::newRow("one day") << u"2024-03-15"_s << u"2024-03-15"_s << u"15.03.2024 · сравнение: вчера"_s;
        QTest::newRow("days") << u"2024-03-01"_s << u"2024-03-15"_s
                              << u"с 01.03.2024 по 15.03.2024 · сравнение: вчера"_s;
    }
    void periodLine() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, line);
        // Goes through `fromJson`, so the parsing of the period is covered along with the wording.
        QCOMPARE(BranchView::periodLine(appStrings().control(), ControlDashboard::fromJson(dashboardAnswer(from, to))), line);
    }

    // A failure of either call in the first load shows in the loader; its retry runs that call
    // and the load goes on.
    void firstLoadFailure_data() {
        // Holds the path of the call that fails. The same test body serves both calls, and the
        // counts at its end are worked out from this value.
        QTest::addColumn<QString>("failing");
        QTest::newRow("live card") << kLive;
        QTest::newRow("dashboard") << kDashboard;
    }
    void firstLoadFailure() {
        QFETCH(QString, failing);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The failure is queued in the setup step because the view starts to load as soon as it is
        // put into the window. It answers one request only, so the retry gets the normal reply.
        Window w(kPausing, [&failing](ControllerFixture& f) {
            f.server.queue("GET", failing, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        });
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QTRY_VERIFY(w.shows(u"loadError"_s));
        // The error has to sit inside the loader, in the place of the content, and not come as a
        // passing message.
        QVERIFY(w.find<QWidget>(u"branchLoading"_s)->isAncestorOf(w.find<QWidget>(u"loadError"_s)));
        // Holds in the dashboard row too, where the live call has succeeded: nothing of the branch
        // is shown until the first load has both answers.
        QVERIFY(!view->liveCard());
        QVERIFY(!w.find<QWidget>(u"branchKpis"_s));
        // The pause control follows the failure on a later turn of the loop.
        QTRY_VERIFY(w.shows(u"onlinePause"_s));
        const int liveBefore = w.count(kLive);
        w.press(u"loadRetry"_s);
        QTRY_VERIFY(view->liveCard() && w.find<QWidget>(u"branchKpis"_s));
        // The failed call is made twice, once for the failure and once for the retry. With the
        // live card failing, the dashboard is asked only after the retry: 2 live and 1 dashboard.
        // With the dashboard failing, the live answer is kept and not asked for again: 1 live and
        // 2 dashboard.
        QCOMPARE(w.count(failing), 2);
        QCOMPARE(w.count(kLive), failing == kLive ? 2 : liveBefore);
        QCOMPARE(w.count(kDashboard), 2 - (failing == kLive ? 1 : 0));
    }

    // After the first success a failure shows the message and keeps what is shown.
    void laterFailureKeeps() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w;
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QVERIFY(loadedTimes(w, view, 1));
        // The live call fails while the dashboard answers with a new range. Unlike in the first
        // load, a failed live call must not hold back the dashboard, so the message appears and
        // the period line still changes.
        w.f->server.queue("GET", kLive, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой сервера"_s));
        w.f->server.queue("GET", kDashboard, FakeResponse::json(dashboardAnswer(u"2024-03-01"_s)));
        view->refresh();
        QTRY_COMPARE(w.message(), u"Сбой сервера"_s);
        QTRY_COMPARE(w.text(u"branchPeriod"_s), u"с 01.03.2024 по 15.03.2024 · сравнение: вчера"_s);
        QVERIFY(view->liveCard());
        // The value comes from the first load, so the old card has kept its content and not just
        // its place.
        QCOMPARE(w.text(u"liveOrdersToday"_s), u"148"_s);
        QVERIFY(!w.find<QWidget>(u"loadError"_s));
    }

    // The newest load wins: a reply held from an older load is dropped when it comes.
    void newestWins() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w;
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QVERIFY(loadedTimes(w, view, 1));
        FakeHold gate;
        // This reply is held at the server until the gate is released, which makes the older load
        // finish after the newer one.
        w.f->server.queue("GET", kLive, FakeResponse::json(liveAnswer({{"name", "Старое"}})).held(gate));
        view->refresh();
        // The older request must have arrived before the next reply is queued and the next load
        // starts; otherwise the two loads could take each other's answers.
        QVERIFY(gate.waitForRequest());
        w.f->server.queue("GET", kLive, FakeResponse::json(liveAnswer({{"name", "Новое"}})));
        view->refresh();
        QTRY_VERIFY(w.text(u"liveTitle"_s).startsWith(u"Новое"_s));
        gate.release();
        // Waits until the late reply has been delivered. Without this the last title check could
        // pass simply because the old answer had not come yet.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(w.text(u"liveTitle"_s).startsWith(u"Новое"_s));
        // One dashboard request from the initial load and one from the newest. The overtaken load
        // stops after its live reply and does not go on to the dashboard.
        QCOMPARE(w.count(kDashboard), 2);
    }

    // A language switch reloads, and the card speaks the new language.
    void languageSwitch() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w;
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QVERIFY(loadedTimes(w, view, 1));
        // The reload in the new language refills the card and the tiles it made.
        const QPointer<LiveCard> card = view->liveCard();
        // Guarded pointers turn null if a widget is destroyed, so the comparisons below tell a
        // widget that was refilled from one that was built anew.
        const QPointer<QWidget> label = w.find<QWidget>(u"liveOrdersTodayLabel"_s);
        const QPointer<QWidget> tiles = w.find<QWidget>(u"branchKpis"_s);
        QVERIFY(card && label && tiles);
        setAppStrings(stringsFor(u"kk"_s));
        // A failing check returns from the test early; the guard restores Russian even then, so
        // the tests that follow still find the texts they expect.
        const auto back = qScopeGuard([] { setAppStrings(stringsFor(u"ru"_s)); });
        // The strings, the announcement and the controller's language are changed one after
        // another. The total of 2 loads expected below means that together they cause a single
        // reload.
        tabroAnnounceLanguage();
        awaitTask(w.f->controller->language().applyUser(u"kk"_s));
        QVERIFY(loadedTimes(w, view, 2));
        QTRY_COMPARE(w.text(u"liveOrdersTodayLabel"_s), stringsFor(u"kk"_s).control().ordersToday());
        // Makes sure the two languages differ in this word; if they were equal, the check above
        // would pass without any change of language.
        QVERIFY(w.text(u"liveOrdersTodayLabel"_s) != stringsFor(u"ru"_s).control().ordersToday());
        // Lets postponed work run first, so that a rebuild put off to a later turn of the loop
        // would be noticed by the identity checks.
        QVERIFY(queuedWorkDone());
        QCOMPARE(view->liveCard(), card.data());
        QCOMPARE(w.find<QWidget>(u"liveOrdersTodayLabel"_s), label.data());
        QCOMPARE(w.find<QWidget>(u"branchKpis"_s), tiles.data());
        QCOMPARE(w.text(u"branchPeriod"_s), BranchView::periodLine(stringsFor(u"kk"_s).control(), *view->dashboard()));

        // A change of theme has to recolour the same widgets as well. The colours are compared
        // through `rgb()`, which leaves alpha out.
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QCOMPARE(view->liveCard(), card.data());
        QCOMPARE(w.find<QWidget>(u"branchKpis"_s), tiles.data());
        QCOMPARE(w.find<QLabel>(u"branchPeriod"_s)->palette().color(QPalette::WindowText).rgb(),
                 TabroTheme::of().neutrals.muted.rgb());
    }

    // A problem row opens the problem's window; closing it loads the card and the tiles again.
    void problemWindowReloads() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        FixedNow now;
        Window w(kPausing, [](ControllerFixture& f) {
            f.server.on("GET", "/api/v1/problems/pb1", FakeResponse::json(problemRecord({{"id", "pb1"}})));
        });
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QVERIFY(loadedTimes(w, view, 1));
        w.press(u"liveProblem-pb1"_s);
        TabroOverlay* overlay = nullptr;
        // The overlay may appear only some turns after the press, so it is looked up again on
        // every retry and the pointer is assigned inside the condition.
        QTRY_VERIFY((overlay = TabroOverlay::find(&w.window)) && !overlay->routes().isEmpty());
        QVERIFY(w.f->server.waitForRequest("GET", u"/api/v1/problems/pb1"_s));
        // Opening the window must not load anything by itself; only closing it brings the count to
        // 2.
        QCOMPARE(w.count(kLive), 1);
        overlay->routes().last()->dismiss();
        QVERIFY(loadedTimes(w, view, 2));
    }

    // The facts and lists of the card for the cases that change what it reads.
    void liveCard_data() {
        // `change` replaces fields of the usual live answer, so an empty object means that answer
        // as it is. `key` is the object name of the label to read.
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        // Expected texts need the non-breaking space wherever the card uses it, since an ordinary
        // space would fail the comparison. It keeps a number and its word on one line.
        const QString nb = u"\u00A0"_s;
        const auto couriers = [](int a, int b, int u) {
            return QJsonObject{{"couriers", QJsonObject{{"available", a}, {"busy", b}, {"unavailable", u}}}};
        };
        const auto kitchen = [](int o, int t) {
            return QJsonObject{{"ordersInKitchen", o}, {"kitchenTasks", t}};
        };
        // Two kinds of null are told apart: null revenue, like null couriers below, reads as no
        // access, whereas a null till reads as no data.
        QTest::newRow("revenue null") << QJsonObject{{"revenueToday", QJsonValue::Null}} << u"liveRevenue"_s
                                      << u"нет доступа"_s << false;
        QTest::newRow("till null") << QJsonObject{{"cashRegister", QJsonValue::Null}} << u"liveTill"_s
                                   << u"нет данных"_s << false;
        QTest::newRow("revenue") << QJsonObject{} << u"liveRevenue"_s << u"1\u00A0284\u00A0500\u00A0₸"_s
                                 << false;
        QTest::newRow("couriers hidden")
            << QJsonObject{{"couriers", QJsonValue::Null}} << u"liveCouriers"_s << u"нет доступа"_s << false;
        // None free while 3 are busy is marked red. With 0 free and 0 busy, two rows further down,
        // the cell stays plain. The unavailable part is written only in the row where that number
        // is above zero.
        QTest::newRow("couriers 0 and 3") << couriers(0, 3, 0) << u"liveCouriers"_s
                                          << u"свободны" + nb + u"0" + nb + u"· заняты" + nb + u"3" << true;
        QTest::newRow("2 unavailable")
            << couriers(0, 3, 2) << u"liveCouriers"_s
            << u"свободны" + nb + u"0" + nb + u"· заняты" + nb + u"3" + nb + u"· недоступны" + nb + u"2"
            << true;
        QTest::newRow("couriers 0 and 0") << couriers(0, 0, 0) << u"liveCouriers"_s
                                          << u"свободны" + nb + u"0" + nb + u"· заняты" + nb + u"0" << false;
        // The three kitchen rows cover the Russian plural forms. The last digit decides, so 1 and
        // 21 take the singular, 2 and 22 the second form and 5 the third; 11 also takes the third
        // although it ends in 1.
        QTest::newRow("kitchen 1/2") << kitchen(1, 2) << u"liveKitchen"_s
                                     << u"1" + nb + u"заказ · 2" + nb + u"задачи" << false;
        QTest::newRow("kitchen 11/5")
            << kitchen(11, 5) << u"liveKitchen"_s << u"11" + nb + u"заказов · 5" + nb + u"задач" << false;
        QTest::newRow("kitchen 22/21")
            << kitchen(22, 21) << u"liveKitchen"_s << u"22" + nb + u"заказа · 21" + nb + u"задача" << false;
        QTest::newRow("oldest late") << QJsonObject{} << u"liveOldest"_s
                                     << u"№ 1042 · "_s + appStrings().common().duration(47) << true;
        QTest::newRow("no oldest") << QJsonObject{{"oldestOrder", QJsonValue::Null}} << u"liveOldest"_s
                                   << u"нет"_s << false;
        QTest::newRow("late") << QJsonObject{} << u"liveLate"_s << u"2"_s << true;
        QTest::newRow("none late") << QJsonObject{{"lateOrders", 0}, {"late", QJsonArray{}}} << u"liveLate"_s
                                   << u"0"_s << false;
        QTest::newRow("late list") << QJsonObject{} << u"liveLateList"_s
                                   << u"Опаздывают: № 1042 (+"_s + appStrings().common().duration(12) +
                                          u"), № 1047 (+"_s + appStrings().common().duration(5) + u")"_s
                                   << false;
        QTest::newRow("on shift") << QJsonObject{} << u"liveOnShift"_s << u"На смене: Дана (кассир)"_s
                                  << false;
        QTest::newRow("nobody on shift")
            << QJsonObject{{"onShift", QJsonArray{}}} << u"liveOnShift"_s << u"На смене никого"_s << false;
        QTest::newRow("device online")
            << QJsonObject{} << u"deviceOnline-0"_s << u"Компьютер филиала «Касса»: на связи"_s << false;
        // A state the application does not know gets a neutral wording in the title instead of the
        // raw code.
        QTest::newRow("title") << QJsonObject{{"state", "SOMETHING"}} << u"liveTitle"_s
                               << u"Абая 52 · Статус уточняется · день 15.03.2024"_s << false;
    }
    void liveCard() {
        QFETCH(QJsonObject, change);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(bool, red);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Declared before the card so that the controller outlives it; locals are destroyed in
        // reverse order.
        auto f = controlFixture(kPausing);
        LiveCard card(LiveBranch::fromJson(liveAnswer(change)), *f->controller, {});
        card.resize(800, 600);
        auto* label = card.findChild<QLabel*>(key);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // Only labels that sit in a cell with the `red` property are checked for it. For the
        // others the column has no effect.
        if (QWidget* cell = label->parentWidget(); cell->property("red").isValid())
            QCOMPARE(cell->property("red").toBool(), red);
    }

    // A switch of language and then of theme keeps the card's widgets: the same labels and badges
    // take the new words and colours.
    void aSwitchKeepsTheCard() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = controlFixture(kPausing);
        LiveCard card(LiveBranch::fromJson(liveAnswer()), *f->controller, {});
        const QPointer<QLabel> title = card.findChild<QLabel*>(u"liveTitle"_s);
        const QPointer<QLabel> heading = card.findChild<QLabel*>(u"liveProblemsHeading"_s);
        const QPointer<QLabel> late = card.findChild<QLabel*>(u"liveLateLabel"_s);
        const QPointer<QWidget> badge = card.findChild<QWidget*>(u"liveBadge-pb1"_s);
        QVERIFY(title && heading && late && badge);
        const QString russianTitle = title->text();
        const QColor lightText = title->palette().color(QPalette::WindowText);

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const ControlTexts& kk = appStrings().control();
        // Two conditions in one: the old label still exists, and the lookup by name finds that
        // same label and not a new one beside it.
        QVERIFY(title && title == card.findChild<QLabel*>(u"liveTitle"_s));
        QVERIFY(title->text() != russianTitle);
        QCOMPARE(title->text(), kk.liveTitle(u"Абая 52"_s, kk.liveState(u"WORKING"_s), u"15.03.2024"_s));
        QCOMPARE(heading->text(), kk.criticalProblems());
        QCOMPARE(late->text(), kk.late());
        // The badge shows the first letter of the severity's word, so it has to follow the
        // language too.
        QCOMPARE(badge->property("letter").toString(), kk.severity(u"P1"_s).left(1));
        QStringList notice;
        // The notice is searched as a whole: its heading and its explanation are separate labels,
        // and both have to be in the new language.
        for (const QLabel* line : card.findChild<QWidget*>(u"deviceOffline-Кухня"_s)->findChildren<QLabel*>())
            notice << line->text();
        QVERIFY2(notice.contains(kk.device(false, u"Кухня"_s, false)) && notice.contains(kk.deviceOfflineText(false)),
                 qPrintable(notice.join(u'|')));

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(title && title == card.findChild<QLabel*>(u"liveTitle"_s));
        QVERIFY(badge && badge == card.findChild<QWidget*>(u"liveBadge-pb1"_s));
        // Fetched after the theme has been applied, so the expected colours are those of the dark
        // theme.
        const TabroTheme& dark = TabroTheme::of(&card);
        QCOMPARE(title->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        // Guards against a theme pair with equal text colours, which would let the check above
        // pass with nothing repainted.
        QVERIFY(title->palette().color(QPalette::WindowText) != lightText);
        QCOMPARE(badge->property("letterColour").value<QColor>().rgb(),
                 LiveCard::letterColour(dark.problem.foreground).rgb());
    }

    // Notices for devices not exactly online, in order; no problems: no divider and no heading.
    void devicesAndProblems() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = controlFixture(kPausing);
        // One device for each value of `online`: null counts as not online and gets a notice just
        // like false, while true gets a plain line.
        const QJsonArray devices{
            QJsonObject{{"kind", "BRANCH_EDGE"}, {"name", "Сервер"}, {"online", QJsonValue::Null}},
            QJsonObject{{"kind", "PRINT"}, {"name", "Зал"}, {"online", false}},
            QJsonObject{{"kind", "PRINT"}, {"name", "Бар"}, {"online", true}}};
        LiveCard card(LiveBranch::fromJson(liveAnswer({{"devices", devices}, {"problems", QJsonArray{}}})), *f->controller, {});
        const QList<TabroNotice*> notices = card.findChildren<TabroNotice*>();
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[0]->objectName(), u"deviceOffline-Сервер"_s);
        QCOMPARE(notices[1]->objectName(), u"deviceOffline-Зал"_s);
        QVERIFY(!card.findChild<QWidget*>(u"liveDivider"_s));
        QVERIFY(!card.findChild<QWidget*>(u"liveProblemsHeading"_s));
        // The number in the name counts online devices only: this one is third in the list and
        // still gets index 0.
        QCOMPARE(card.findChild<QLabel*>(u"deviceOnline-0"_s)->text(), u"Агент печати «Бар»: на связи"_s);

        // The counterpart with the usual problems: it proves that the divider is really found
        // under this name, so its absence above is not due to a misspelt one.
        LiveCard withProblems(LiveBranch::fromJson(liveAnswer()), *f->controller, {});
        QVERIFY(withProblems.findChild<QWidget*>(u"liveDivider"_s));
        QVERIFY(withProblems.findChild<QWidget*>(u"liveProblem-pb3"_s));
    }

    // The severity letter in white or #15171C, by the higher contrast on each background.
    void letterColours_data() { Gallery::rows(); }
    void letterColours() {
        QFETCH(bool, dark);
        KitScope kit({.theme = kitTheme(dark ? TabroBrightness::dark : TabroBrightness::light),
                      .reducedMotion = true});
        auto f = controlFixture(kPausing);
        LiveCard card(LiveBranch::fromJson(liveAnswer()), *f->controller, {});
        const TabroTheme& theme = TabroTheme::of(&card);
        // The badge backgrounds are taken from the current theme, so the expected letter colour is
        // worked out anew for light and dark.
        const struct {
            const char* id;
            QColor background;
            const char* letter;
        } badges[] = {{"pb1", theme.problem.foreground, "С"},
                      {"pb2", theme.attention.foreground, "В"},
                      {"pb3", theme.neutrals.outline, "О"}};
        const QColor white(Qt::white);
        const QColor black(0x15, 0x17, 0x1C);
        for (const auto& b : badges) {
            auto* badge = card.findChild<QWidget*>(u"liveBadge-"_s + QString::fromLatin1(b.id));
            QVERIFY(badge);
            // The letters are Cyrillic and take two bytes each in UTF-8, so they need `fromUtf8`;
            // read as Latin-1, one letter would become two characters.
            QCOMPARE(badge->property("letter").toString(), QString::fromUtf8(b.letter));
            // On equal contrast white wins, hence `>=` and not `>`.
            const QColor expected =
                contrastRatio(white, b.background) >= contrastRatio(black, b.background) ? white : black;
            QCOMPARE(badge->property("letterColour").value<QColor>().rgb(), expected.rgb());
        }
        // A middle grey, where the two candidates lie close together: by the WCAG formula white
        // gives about 4.5 and the dark colour about 4.0, so white is expected.
        QCOMPARE(
            LiveCard::letterColour(QColor(0x77, 0x77, 0x77)).rgb(),
            (contrastRatio(white, QColor(0x77, 0x77, 0x77)) >= contrastRatio(black, QColor(0x77, 0x77, 0x77))
                 ? white
                 : black)
                .rgb());
    }

    // 170 wide from 356 offered, half of the rest less 16 below.
    void factWidths() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = controlFixture(kPausing);
        QWidget holder;
        auto* box = new QVBoxLayout(&holder);
        // Without margins the card is as wide as the holder, which the width sums below rely on.
        box->setContentsMargins(0, 0, 0, 0);
        auto* card = new LiveCard(LiveBranch::fromJson(liveAnswer()), *f->controller, {});
        box->addWidget(card);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        auto* facts = card->findChild<QWidget*>(u"liveFacts"_s);
        QVERIFY(facts);
        // What the card itself takes up at the sides. Adding it to the holder's width gives the
        // facts exactly the offered width.
        const int padding = card->width() - facts->width();
        // Two cells share a row with a gap of 16. At 356 each gets (356 - 16) / 2 = 170; at 355 it
        // is 169.5, cut to 169; at 500 the width stays at 170 and does not grow.
        for (const auto& [offered, width] : {std::pair{356, 170}, std::pair{355, 169}, std::pair{500, 170}}) {
            holder.resize(offered + padding, 900);
            // Checked before the cell, so a wrong offered width shows up as such and not as a
            // wrong cell width.
            QTRY_COMPARE(facts->width(), offered);
            QTRY_COMPARE(card->findChild<QLabel*>(u"liveRevenue"_s)->parentWidget()->width(), width);
        }
    }

    // Without "online.pause" the tiles follow the live card directly.
    void noPanelWithoutRight() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w({"control.view"});
        auto* view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        QVERIFY(loadedTimes(w, view, 1));
        QVERIFY(!view->pausePanel());
        QVERIFY(!w.find<QWidget>(u"onlinePausePanel"_s));
        // The panel is not just hidden: without the right its request is not sent either.
        QCOMPARE(w.count(kPause), 0);
    }

    // The board's page of a branch loads that branch with the view period, whatever the place.
    void pageOfItsOwn() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        Window w;
        // The place is deliberately not the branch, so a page that took its branch from the place
        // would fail here.
        awaitTask(w.f->controller->setPlace(ViewPlace::network()));
        w.f->controller->setPeriod(ViewPeriod::of(u"YESTERDAY"_s));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        bool ended = false;
        // The call ends only when the page is closed, so it runs as a task beside the test. It
        // refers to locals of the test, which is why the page is dismissed and `ended` awaited
        // before the end.
        spawn(
            [&]() -> QCoro::Task<void> {
                auto pageCall = openBranchView(&w.window, *w.f->controller, u"r1"_s);
                co_await std::move(pageCall);
                ended = true;
            },
            u"branch page"_s);
        BranchView* view = nullptr;
        // The page opens on a later turn of the loop, so the lookup is repeated and its result
        // kept for the checks below.
        QTRY_VERIFY((view = qobject_cast<BranchView*>(visibleNamed(u"branch-r1"_s))));
        QTRY_VERIFY(view->live() && view->dashboard());
        QCOMPARE(lastDashboardQuery(*w.f).queryItemValue(u"period"_s), u"yesterday"_s);
        QCOMPARE(lastDashboardQuery(*w.f).queryItemValue(u"restaurantId"_s), u"r1"_s);
        TabroRoute::of(view)->dismiss();
        QTRY_VERIFY(ended);
    }

    // Closed with its calls in flight: nothing is touched when the answers come.
    void closedMidLoad() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Declared before the window because the setup step already uses it; it also outlives the
        // window.
        FakeHold gate;
        Window w(kPausing, [&gate](ControllerFixture& f) {
            f.server.queue("GET", kLive, FakeResponse::json(liveAnswer()).held(gate));
        });
        QPointer<BranchView> view = w.put(new BranchView(*w.f->controller, u"r1"_s));
        // Makes sure the live request is really in flight; deleting the view earlier would not
        // test a reply that comes after it is gone.
        QVERIFY(gate.waitForRequest());
        delete view.data();
        gate.release();
        // The late reply must have been delivered before the count is read, or the zero below
        // would prove nothing.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The dashboard is asked after the live card, so zero requests show that the load ended
        // with the view and did not go on.
        QCOMPARE(w.count(kDashboard), 0);
    }
};

// A class with `Q_OBJECT` defined in a source file needs its generated moc code included in that
// same file, after the class; without it the test's slots would not link.
TABRO_TEST(BranchViewTest)
#include "branch_view_test.moc"
