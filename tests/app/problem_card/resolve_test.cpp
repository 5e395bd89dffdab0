// From a code to a section and page the user may open, and the page shown over the window: the
// branch switch, the focus and tab requests, the way back and an open from inside.
#include "problem_card_fixture.h"
#include "state/common/business_controller.h"
#include "state/control/control_api.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/control/resolve_screens.h"
#include "widgets/components.h"
#include "widgets/overlay.h"

#include <QToolButton>

namespace {
using Focus = std::optional<QPair<QString, QString>>;

// A shown window with a controller behind it, for calls that open a page over a window. The
// context is a plain child, so the window owns it; callerRebuiltBySwitch deletes it earlier, and
// the raw pointer must not be used after that. Members die in reverse order, so the controller in
// f goes before the window.
struct ResolveWindow {
    QWidget window;
    QWidget* context = new QWidget(&window);
    std::unique_ptr<ControllerFixture> f;
    explicit ResolveWindow(const QStringList& rights, bool branches = true) {
        f = controlFixture(rights);
        // The fixture starts with branches and a current one. For the row without any, the list is
        // answered empty and read again: a new server answer alone would not change what the
        // controller already holds.
        if (!branches) {
            f->server.on("GET", "/api/v1/restaurants",
                         FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            awaitTask(f->controller->reloadBranches());
        }
        window.resize(1100, 700);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    // The body runs while the controller in f is still alive. A page left open, for instance by a
    // check that returned early, is dismissed and the queued work run out here, so that a waiting
    // coroutine does not resume after f is destroyed.
    ~ResolveWindow() {
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
};

// Each poll stores what it found in page, and a non-null pointer ends the wait. After a timeout
// the result is null, so callers check it before use.
QWidget* shownPage() {
    QWidget* page = nullptr;
    (void)tabroWaitFor([&page] { return (page = visibleNamed(u"resolveScreenPage"_s)); }, kTabroTestWaitMs);
    return page;
}
} // namespace

// Qt Test columns need a declared metatype for types Qt does not know. The macro has to stand at
// global scope, outside the namespace above, and the Focus alias is needed because the comma
// inside QPair would split the macro's argument in two.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Focus)

class ResolveScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The checks compare Russian text such as "К проблеме", so the strings are set once, before
    // the first test.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // An empty section means that no place is expected at all. An empty page alone is weaker: with
    // a section beside it, the place exists but names no page.
    void resolvePlace_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("branches");
        QTest::addColumn<QString>("section");
        QTest::addColumn<std::optional<QString>>("page");
        const QStringList staff{"control.view", "employee.manage"};
        QTest::newRow("unknown code") << u"NOPE"_s << staff << true << QString() << std::optional<QString>();
        QTest::newRow("employees") << u"STAFF_EMPLOYEES"_s << staff << true << u"staff"_s
                                   << std::optional<QString>(u"employees"_s);
        // The same code as the row above, with only employee.manage taken away, so the right alone
        // makes the difference.
        QTest::newRow("no right for staff") << u"STAFF_EMPLOYEES"_s << QStringList{"control.view"} << true
                                            << QString() << std::optional<QString>();
        QTest::newRow("no current branch")
            << u"STAFF_EMPLOYEES"_s << staff << false << QString() << std::optional<QString>();
        QTest::newRow("a section without a page")
            << u"DELIVERY_BOARD"_s << QStringList{"control.view", "delivery.view"} << true << u"delivery"_s
            << std::optional<QString>();
        // The settings section is shown (network-wide integration.manage), but its WhatsApp page
        // needs the network's settings and the chat right.
        QTest::newRow("whatsapp not offered") << u"GUEST_LOGIN_CHANNELS"_s << staff << true << QString()
                                              << std::optional<QString>();
        // One set of rights for two codes of the money section. MONEY_RECONCILIATION gives money
        // and reconciliation; MONEY_TILL_SHIFTS gives no place at all, rather than the section
        // without its page.
        const QStringList reconciler{"control.view", "reconciliation.close"};
        QTest::newRow("a page the section offers")
            << u"MONEY_RECONCILIATION"_s << reconciler << true << u"money"_s
            << std::optional<QString>(u"reconciliation"_s);
        QTest::newRow("a page the section does not offer")
            << u"MONEY_TILL_SHIFTS"_s << reconciler << true << QString() << std::optional<QString>();
    }
    // The slot has the same name as the function it tests and hides it inside the class, hence the
    // leading :: in the call.
    void resolvePlace() {
        QFETCH(QString, code);
        QFETCH(QStringList, rights);
        QFETCH(bool, branches);
        QFETCH(QString, section);
        QFETCH(std::optional<QString>, page);
        ResolveWindow w(rights, branches);
        const std::optional<ResolvedPlace> place = ::resolvePlace(*w.f->controller, code);
        // No place is folded into an empty section and an empty page, so one pair of comparisons
        // serves both outcomes.
        QCOMPARE(place ? place->section.id : QString(), section);
        QCOMPARE(place ? place->page : std::nullopt, page);
    }

    // Another branch's problem switches the branch; a matching kind leaves the focus request; the
    // tab request lives while the page is open; the back button returns true. A switch after
    // which the section is gone answers false, shows nothing and keeps the branch switched.
    void open_data() {
        // An empty branch column means the current branch must stay as it was before the call.
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<bool>("hides");
        const QJsonObject employee{{"restaurantId", "r3"}, {"objectType", "employee"}, {"objectId", "e1"}};
        QTest::newRow("employee of another branch")
            << employee << u"r3"_s << Focus(qMakePair(u"employee"_s, u"e1"_s)) << false;
        // No restaurantId, so no switch. The object is of a kind the employees page does not take,
        // so the page opens without a focus request.
        QTest::newRow("another kind") << QJsonObject{{"objectType", "recipe_version"}, {"objectId", "e1"}}
                                      << QString() << Focus() << false;
        QTest::newRow("an unknown branch") << QJsonObject{{"restaurantId", "r9"}, {"objectType", "employee"}}
                                           << QString() << Focus() << false;
        // The rights come back without the staff section while the switch waits for its save.
        QTest::newRow("a switch that hides the section")
            << employee << u"r3"_s << Focus(qMakePair(u"employee"_s, u"e1"_s)) << true;
    }
    void open() {
        QFETCH(QJsonObject, params);
        QFETCH(QString, branch);
        QFETCH(Focus, focus);
        QFETCH(bool, hides);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ResolveWindow w({"control.view", "employee.manage"});
        BusinessController& c = *w.f->controller;
        // Read before the call is spawned, since the switch may replace the current branch.
        const QString before = c.currentBranch()->id;
        FakeHold placeSaved;
        if (hides)
            w.f->server.on("PUT", "/api/v1/me/view-settings/place",
                           FakeResponse::json(QJsonObject{}).held(placeSaved));
        // Three states: empty while openResolveScreen is still waiting, then true or false once it
        // has answered. The page is therefore inspected while this is empty, and the value is
        // compared only after the page closes or the open is refused.
        std::optional<bool> opened;
        // The lambda captures nothing on purpose: it is a temporary, and its captures would be
        // gone when the coroutine resumes. Arguments live in the coroutine frame instead; params
        // is copied there, while c and out are references and must outlive the task.
        spawn(
            [](QWidget* ctx, BusinessController& c, QJsonObject params,
               std::optional<bool>& out) -> QCoro::Task<void> {
                auto openCall =
                    openResolveScreen(ctx, c, ProblemScreenLink::fromJson({{"screen", "STAFF_EMPLOYEES"}, {"params", params}}));
                out = co_await std::move(openCall);
            }(w.context, c, params, opened),
            u"test resolve"_s);
        if (hides) {
            // The order matters. The held request shows that the switch has reached its save; only
            // then are the rights reduced and read again, and the save is released last. Released
            // earlier, the open could go on with the old rights.
            QVERIFY(placeSaved.waitForRequest());
            // With control.view alone the staff section is no longer shown, as in the "no right
            // for staff" row of resolvePlace.
            QJsonObject me = sampleMe();
            me.insert("permissions", QJsonArray{"control.view"});
            w.f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
            awaitTask(c.refreshAccess());
            placeSaved.release();
            QTRY_COMPARE(opened, std::optional<bool>(false));
            // Checked after the answer has come, so a missing page means it was refused and not
            // that it is still on its way.
            QVERIFY(!visibleNamed(u"resolveScreenPage"_s));
            QCOMPARE(c.currentBranch()->id, branch);
            // The focus request was left along with the switch and is not taken back by the
            // refusal; the tab request is empty again.
            QCOMPARE(c.focusRequest, focus);
            QCOMPARE(c.tabRequest, std::optional<QString>());
            return;
        }
        QWidget* page = shownPage();
        QVERIFY(page);
        QCOMPARE(c.currentBranch()->id, branch.isEmpty() ? before : branch);
        QCOMPARE(c.focusRequest, focus);
        QCOMPARE(page->findChild<QToolButton*>(u"resolveBack"_s)->toolTip(), u"К проблеме"_s);
        QVERIFY(page->findChild<QLabel*>(u"resolveBackText"_s));
        page->findChild<QToolButton*>(u"resolveBack"_s)->click();
        QTRY_COMPARE(opened, std::optional<bool>(true));
        QCOMPARE(c.tabRequest, std::optional<QString>());
    }

    // Opening another place from inside closes the page first, then asks the home screen.
    void openFromInside() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ResolveWindow w({"control.view", "employee.manage"});
        // At 800 the page takes its narrow form, which the checks on resolveBackText and wide
        // below rely on; the fixture's 1100 gives the wide one.
        w.window.resize(800, 700);
        BusinessController& c = *w.f->controller;
        QStringList asked;
        // Stands in for the home screen. Each call adds one entry, the place followed by its
        // flags: stock/items with keep set would read "stock/items keep".
        c.openPlace = [&asked](const QString& place, bool keep) {
            asked << place + (keep ? u" keep"_s : QString()) +
                         (visibleNamed(u"resolveScreenPage"_s) ? u" over"_s : QString());
        };
        spawn(openResolveScreen(w.context, c, ProblemScreenLink{.screen = "STAFF_TIMESHEET"}), u"test resolve"_s);
        QWidget* page = shownPage();
        QVERIFY(page);
        // Narrow: the titled bar holds the way back.
        QVERIFY(!page->findChild<QLabel*>(u"resolveBackText"_s));
        // Widgets inside the page reach sections through this scope, so calling its open is what a
        // link within the page would do.
        PageScope* scope = page->findChild<PageScope*>();
        QVERIFY(scope);
        QVERIFY(scope->data().visibleSections.contains(u"staff"_s));
        QVERIFY(!scope->data().wide);
        scope->data().open(u"stock/items"_s);
        QTRY_VERIFY(!visibleNamed(u"resolveScreenPage"_s));
        // Compared without waiting: once the page is gone, the home screen must already have been
        // asked, and exactly once.
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().startsWith(u"stock/items"_s));
        QVERIFY(!asked.first().contains(u"keep"_s));
        // The callback refers to the local list, which is destroyed before the window and its
        // controller, so it is removed first.
        c.openPlace = {};
    }

    // The switch rebuilds the caller (the list's side panel): the page still opens over the window.
    void callerRebuiltBySwitch() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        ResolveWindow w({"control.view", "employee.manage"});
        BusinessController& c = *w.f->controller;
        // QPointer turns null when the widget is deleted, which the raw pointer in w would not
        // show.
        QPointer<QWidget> context = w.context;
        // The context is also the receiver, so the connection ends with it. The signal may come
        // several times before the deletion runs; repeated deleteLater calls are harmless.
        QObject::connect(&c, &BusinessController::changed, w.context, [context] {
            if (context)
                context->deleteLater();
        });
        std::optional<bool> opened;
        spawn(
            [](QWidget* ctx, BusinessController& c, std::optional<bool>& out) -> QCoro::Task<void> {
                auto openCall =
                    openResolveScreen(ctx, c, ProblemScreenLink{.screen = "STAFF_EMPLOYEES", .restaurantId = "r3"});
                out = co_await std::move(openCall);
            }(w.context, c, opened),
            u"test resolve"_s);
        QWidget* page = shownPage();
        QVERIFY(page);
        // Shows that the caller really was deleted while the page is up; otherwise the test would
        // pass without having tried the case.
        QVERIFY(!context);
        // Closed without the back button, and the answer is still true.
        closeWindowOf(page);
        QTRY_COMPARE(opened, std::optional<bool>(true));
    }

    // The card's resolve action: the problem focus is taken back and the revision raised.
    void fromTheCard() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CardWindow w(problemRecord({{"resolveAction", QJsonObject{{"screen", "STAFF_EMPLOYEES"}}}}));
        QVERIFY(w.loaded());
        BusinessController& c = *w.f->controller;
        // Read before the press, so that the comparison after closing proves a rise of exactly
        // one.
        const int revision = c.problemsRevision().value();
        QCOMPARE(w.find<TabroButton>(u"resolveAction"_s)->params().kind, TabroButtonKind::main);
        QVERIFY(w.text(u"problemOpens"_s).startsWith(u"Откроется: "_s));
        w.press(u"resolveAction"_s);
        QWidget* page = shownPage();
        QVERIFY(page);
        // The focus is held for as long as the page is open and has to be gone after it closes.
        QVERIFY(c.hasFocus(u"problem"_s));
        closeWindowOf(page);
        QTRY_COMPARE(c.problemsRevision().value(), revision + 1);
        QVERIFY(!c.hasFocus(u"problem"_s));
    }

    // The problem fixed in its source screen: once that is closed, the card that opened it and
    // another card of the same problem read it again and show it closed.
    void theFixedSourceReachesTheCards() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        const QJsonObject action{{"resolveAction", QJsonObject{{"screen", "STAFF_EMPLOYEES"}}}};
        CardWindow w(problemRecord(action));
        QVERIFY(w.loaded());
        BusinessController& c = *w.f->controller;
        // A second top-level window on the same controller. Declared after w, it is destroyed
        // first, so its card never outlives the controller.
        QWidget others;
        others.resize(900, 700);
        auto* same = new ProblemDetail(c, {.id = u"p1"_s}, &others);
        same->resize(900, 700);
        others.show();
        QTRY_VERIFY(same->problem());
        QVERIFY(!w.find(u"problemStatus"_s));
        // No request may be pending here: a late first read would be counted among the reads that
        // closing the page causes.
        QVERIFY(allAnswered(*c.api().client()));

        w.press(u"resolveAction"_s);
        QWidget* page = shownPage();
        QVERIFY(page);
        // What the server holds once the user fixed it there.
        w.f->server.on("GET", "/api/v1/problems/p1",
                       FakeResponse::json(problemRecord({{"resolveAction", action.value(u"resolveAction")},
                                                         {"status", "RESOLVED"},
                                                         {"actions", QJsonArray{"COMMENT"}}})));
        // Taken with the page still open. Closing it must add two reads, one for each card.
        const int reads = w.f->server.count("GET", "/api/v1/problems/p1");
        closeWindowOf(page);
        QTRY_COMPARE(w.f->server.count("GET", "/api/v1/problems/p1"), reads + 2);
        // The count can rise before the card has taken in the answer, so the chip is waited for
        // separately.
        QTRY_VERIFY(w.find<TabroChip>(u"problemStatus"_s));
        QCOMPARE(w.find<TabroChip>(u"problemStatus"_s)->text(), u"Закрыта"_s);
        QTRY_VERIFY(same->findChild<TabroChip*>(u"problemStatus"_s));
        QCOMPARE(same->findChild<TabroChip*>(u"problemStatus"_s)->text(), u"Закрыта"_s);
    }
};

TABRO_TEST(ResolveScreensTest)
#include "resolve_test.moc"
