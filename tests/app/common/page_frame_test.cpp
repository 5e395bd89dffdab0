// The page frame against the fake server: how a failure is shown while a page waits and after
// it shows content, retries in order, pages that go away, already recorded operations, and
// loads that answer out of order.
#include "../state/controller_fixture.h"
#include "await_task.h"
#include "model_page.h"
#include "test_main.h"
#include "ui/app_screen.h"
#include "ui/common/error_message.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"
#include "async/spawn.h"
#include "widgets/overlay.h"
#include "widgets/states.h"
#include "widgets/workspace.h"

#include <QJsonArray>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {
// The fake server sees paths with this prefix while the api calls are written without it:
// get("/items") arrives as "/api/v1/items".
const QString b = QStringLiteral("/api/v1");

// Gives the shape that ModelPage::load reads: itemsOf("Борщ") is {"items": [{"name": "Борщ"}]},
// which the page shows as "Борщ".
QJsonObject itemsOf(const QString& name) {
    return QJsonObject{{"items", QJsonArray{QJsonObject{{"name", name}}}}};
}

// The order of the fields matters: server refers into fixture, so fixture comes first, and window
// comes last so that it is destroyed first and takes its pages with it while the controller they
// use is still alive.
struct Frame {
    ControllerFixture fixture;
    FakeServer& server = fixture.server;
    CoreApi* api;
    QWidget window;

    // The sign-in is awaited here, so a test's own requests begin after it. The window is sized
    // but stays hidden until page() is called.
    Frame() : api(&fixture.controller->api()) {
        awaitTask(fixture.signIn());
        window.resize(800, 600);
    }
    // The page starts its first load in its constructor, so a test sets the server's answer before
    // calling this. The window has no layout, hence the resize by hand; the page is made before
    // window.show() and becomes visible together with it.
    ModelPage* page() {
        auto* page = new ModelPage(*fixture.controller, &window);
        page->resize(window.size());
        window.show();
        return page;
    }
    // Messages are found by object name, and null means that none of that name exists in the
    // window, which is how the tests check that nothing was shown.
    QWidget* message(const QString& key) const { return window.findChild<QWidget*>(key); }
    const std::optional<PageMessage>& shown() { return MessageArea::of(&window)->shown(); }
};

template <typename T> struct Outcome {
    bool done = false;
    T value{};
};

// Runs a task to its end in the background and keeps what it gave.
template <typename T> std::shared_ptr<Outcome<T>> track(QCoro::Task<T> task) {
    // The outcome is shared by the test and the spawned coroutine, so it lives as long as the
    // later of the two needs it.
    auto outcome = std::make_shared<Outcome<T>>();
    spawn([outcome, task = std::move(task)]() mutable -> QCoro::Task<void> {
        // The value is written before done is set, so a test that has seen done may read the
        // value.
        outcome->value = co_await std::move(task);
        outcome->done = true;
    });
    return outcome;
}
} // namespace

class PageFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusalWhileWaitingIsThePanelAfterContentARedMessage() {
        Frame f;
        // A queued answer serves one request and goes ahead of a standing one given with on().
        // Here the first load is refused; further down the retry gets the standing answer, and a
        // newly queued refusal then takes precedence over it once.
        f.server.queue("GET", b + "/items", FakeResponse::error(403, "FORBIDDEN", "Доступ закрыт"));
        ModelPage* page = f.page();
        QTRY_VERIFY(page->findChild<TabroLoadError*>());
        // The panel words a 403 by itself: the server's "Доступ закрыт" is not the text it shows,
        // unlike the red message at the end of this test.
        QCOMPARE(page->findChild<TabroLoadError*>()->textLabel()->text(),
                 QStringLiteral("Нет прав на этот раздел"));
        QVERIFY(!f.message("errorText"));

        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Борщ")));
        auto* retry = page->findChild<TabroButton*>("loadRetry");
        QVERIFY(retry);
        QTest::mouseClick(retry->face(), Qt::LeftButton);
        QTRY_COMPARE(page->items()->text(), QStringLiteral("Борщ"));
        // load fills the label while the loading view may still be the stack's current page, so
        // the text alone would not prove that the content is on show.
        QTRY_VERIFY(page->items()->isVisible());

        // With content on show the same refusal is a red message in the server's own words.
        f.server.queue("GET", b + "/items", FakeResponse::error(403, "FORBIDDEN", "Доступ закрыт"));
        spawn(page->load());
        QTRY_VERIFY(f.message("errorText"));
        QCOMPARE(qobject_cast<QLabel*>(f.message("errorText"))->text(), QStringLiteral("Доступ закрыт"));
        QCOMPARE(f.shown()->duration, std::optional<std::chrono::milliseconds>(6s));
        QCOMPARE(page->items()->text(), QStringLiteral("Борщ"));
    }

    void failedLoadsAreRetriedInOrderAndTheOneFailingAgainWaitsAlone() {
        Frame f;
        f.server.queue("GET", b + "/items", FakeResponse::error(500, "INTERNAL_ERROR", "Первая"));
        ModelPage* page = f.page();
        // Waiting for the first failure before asking for the totals fixes the order of the two:
        // items is first in line and totals second, which the retry is checked against below.
        QTRY_COMPARE(page->loading()->waiting(), 1);
        f.server.queue("GET", b + "/totals", FakeResponse::error(500, "INTERNAL_ERROR", "Вторая"));
        // The guard does not return on this failure but waits with the page's loading view, so the
        // task is tracked in the background; awaiting it here would hold the test up before it
        // could press retry.
        auto second = track(guard(page, [api = f.api] { return api->get(QStringLiteral("/totals")); }));
        QTRY_COMPARE(page->loading()->waiting(), 2);

        // From here the two calls part ways: items will succeed and totals will fail once more, so
        // one retry should bring the waiting count from 2 down to 1.
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Суп")));
        f.server.queue("GET", b + "/totals", FakeResponse::error(500, "INTERNAL_ERROR", "Снова вторая"));
        // Earlier requests, the two failed loads among them, are left out by this mark:
        // mid(before) holds just what the retry sent.
        const qsizetype before = f.server.requests().size();
        page->loading()->retry();
        // The items answer can come before the totals one: wait for the second failure itself.
        const auto errorText = [page] {
            // While the retry runs there may be no error panel, or one without details. Both read
            // as an empty string, so the QTRY below goes on polling instead of following a null
            // pointer.
            const auto* error = page->loading()->findChild<TabroLoadError*>();
            return error && error->detailsLabel() ? error->detailsLabel()->text() : QString();
        };
        QTRY_COMPARE(errorText(), QStringLiteral("500 INTERNAL_ERROR: Снова вторая"));
        QCOMPARE(page->loading()->waiting(), 1);
        QCOMPARE(page->items()->text(), QStringLiteral("Суп"));
        // The second failure is not passed to the caller either: the guard's coroutine is still
        // suspended and ends after the next retry, with the sum of 5.
        QVERIFY(!second->done);
        const QList<FakeRequest> seen = f.server.requests().mid(before);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].path, b + "/items");
        QCOMPARE(seen[1].path, b + "/totals");

        f.server.on("GET", b + "/totals", FakeResponse::json(QJsonObject{{"sum", 5}}));
        page->loading()->retry();
        QTRY_VERIFY(second->done);
        QCOMPARE(second->value->toObject()["sum"].toInt(), 5);
    }

    // A failure that leaves a flow of the page is its key's, and the page frame shows it: the
    // server's words in the red message, an already recorded operation as recorded.
    void aFlowsFailureShowsInThePageFrame() {
        Frame f;
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Борщ")));
        ModelPage* page = f.page();
        QTRY_COMPARE(page->items()->text(), QStringLiteral("Борщ"));
        f.server.queue("GET", b + "/totals", FakeResponse::error(403, "FORBIDDEN", "Доступ закрыт"));
        f.server.queue("POST", b + "/archive", FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        // Counts the flows that got past their awaited step. Both calls fail, and a failed step
        // leaves the flow by exception, so the count must still be 0 at the end.
        int passed = 0;
        const QString totals = QStringLiteral("totals");
        page->calls().run(totals, [api = f.api, &passed](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto totalsCall = api->get(QStringLiteral("/totals"));
            co_await ticket.step(totalsCall);
            ++passed;
        });
        QVERIFY(page->calls().busy(totals));
        QTRY_VERIFY(f.message("errorText"));
        QCOMPARE(qobject_cast<QLabel*>(f.message("errorText"))->text(), QStringLiteral("Доступ закрыт"));
        // The failure stays stored under its key after the flow has ended, while busy for that key
        // turns false again.
        QVERIFY(page->calls().failure(totals));
        QVERIFY(!page->calls().busy(totals));
        QCOMPARE(page->items()->text(), QStringLiteral("Борщ"));

        page->calls().run(QStringLiteral("archive"), [api = f.api, &passed](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto archiveCall = api->postOnce(QStringLiteral("/archive"), QJsonObject(), QStringLiteral("archive"));
            co_await ticket.step(archiveCall);
            ++passed;
        });
        // The same 422 code that guard treats as recorded is recognised when it leaves a plain
        // flow too: it gives the operationRecorded message and not a second errorText.
        QTRY_VERIFY(f.message("operationRecorded"));
        // The archive flow has its own key, so its run and its failure leave what is stored for
        // totals in place.
        QVERIFY(page->calls().failure(totals));
        QCOMPARE(passed, 0);
    }

    void leavingThePageGivesTheWaitingGuardsNone() {
        Frame f;
        // A standing answer rather than a queued one, because two requests are to fail: the page's
        // own load and the guard below, which makes the waiting count 2.
        f.server.on("GET", b + "/items", FakeResponse::error(500, "INTERNAL_ERROR"));
        QPointer<ModelPage> page = f.page();
        auto waiting =
            track(guard(page.data(), [api = f.api] { return api->get(QStringLiteral("/items")); }));
        QTRY_COMPARE(page->loading()->waiting(), 2);
        delete page;
        // Destroying the page must resume the suspended guard with an empty optional. If it stayed
        // suspended, done would never turn true and the wait would time out.
        QTRY_VERIFY(waiting->done);
        QVERIFY(!waiting->value);
    }

    // Under AddressSanitizer: nothing reaches a page that is gone.
    void aPageDestroyedWithItsLoadInFlightOrItsPanelWaiting() {
        Frame f;
        // The delay leaves time to delete the page while both its own load and the tracked call
        // are still out; the server's answer then has no page to reach.
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Поздно")).delayHead(200));
        QPointer<ModelPage> inFlight = f.page();
        auto late =
            track(guard(inFlight.data(), [api = f.api] { return api->get(QStringLiteral("/items")); }));
        QTRY_VERIFY(inFlight->calls().busy(QStringLiteral("items")));
        delete inFlight;
        QTRY_VERIFY(late->done);
        QVERIFY(!late->value);

        f.server.on("GET", b + "/items", FakeResponse::error(500, "INTERNAL_ERROR"));
        QPointer<ModelPage> panel = f.page();
        QTRY_COMPARE(panel->loading()->waiting(), 1);
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Поздно")).delayHead(200));
        panel->loading()->retry();
        // The fourth request is the retry's: two came from the first page, its load and the
        // tracked call, one from the second page's first load, and one from the retry. Reaching 4
        // shows that the retry is out before the page is deleted.
        QTRY_COMPARE(f.server.count("GET", b + "/items"), 4);
        delete panel;
        // Waiting until no call is left in flight lets a late answer or a cancellation run its
        // course before the test ends, so a use of the deleted page would show up here.
        QTRY_COMPARE(f.api->client()->inFlight(), 0);
    }

    void aRecordedOperationReloadsThenSaysSoAndItsActionFreesTheName() {
        Frame f;
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("До")));
        ModelPage* page = f.page();
        QTRY_COMPARE(page->items()->text(), QStringLiteral("До"));
        // The items answer changes before the archive is sent, so "После" on the page can come
        // only from the refresh that follows the recorded operation.
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("После")));
        f.server.queue("POST", b + "/archive", FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        QVERIFY(!awaitTask(page->archive()));
        // A plain compare without waiting: archive() gives its result after the refresh has
        // finished, so the new text must be there already.
        QCOMPARE(page->items()->text(), QStringLiteral("После"));
        QWidget* text = f.message("operationRecorded");
        QVERIFY(text);
        QCOMPARE(qobject_cast<QLabel*>(text)->text(),
                 QStringLiteral("Предыдущая операция уже записана: данные обновлены, проверьте их"));
        QVERIFY(!f.shown()->duration); // stays until its action or a newer message
        // The key is kept from the request that met the 422. Later the same operation name,
        // "archive", has to go out with another key, or the server would take it for the old
        // operation again.
        const QByteArray firstKey =
            f.server.requests("POST", b + "/archive").last().header("Idempotency-Key");

        auto* action = f.window.findChild<QPushButton*>("newOperation");
        QCOMPARE(action->text(), QStringLiteral("Новая операция"));
        // Pressing the action both closes the message and frees the operation's name, which the
        // next archive() shows by succeeding under a new key.
        QTest::mouseClick(action, Qt::LeftButton);
        QTRY_VERIFY(!f.message("operationRecorded"));
        f.server.on("POST", b + "/archive", FakeResponse::json(QJsonObject{{"ok", true}}));
        QVERIFY(awaitTask(page->archive()));
        QVERIFY(f.server.requests("POST", b + "/archive").last().header("Idempotency-Key") != firstKey);
    }

    // A card's save meets an already recorded operation as guard does, not as "try again".
    void aRecordedCardSaveIsShownAsRecorded() {
        Frame f;
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("До")));
        ModelPage* page = f.page();
        QTRY_COMPARE(page->items()->text(), QStringLiteral("До"));
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("После")));
        f.server.queue("POST", b + "/card", FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        // A marker that is neither an error nor empty: the check for no error below passes only if
        // saveGuard has called the callback with an empty optional, and fails if it never called
        // it.
        std::optional<QString> barError = QStringLiteral("untouched");
        const auto post = [api = f.api] {
            return api->postOnce(QStringLiteral("/card"), QJsonObject(), QStringLiteral("card-1"));
        };
        // The callback captures barError by reference, which holds because the save is awaited
        // within the same scope. The last argument is the refresh, so the items are reloaded for a
        // card as they are for guard.
        const auto saved = awaitTask(saveGuard(
            page, post, [&](std::optional<QString> error) { barError = std::move(error); },
            [page] { return page->load(); }));
        QVERIFY(!saved);
        QVERIFY(!barError);
        QCOMPARE(page->items()->text(), QStringLiteral("После"));
        QVERIFY(f.message("operationRecorded"));
        const QByteArray firstKey = f.server.requests("POST", b + "/card").last().header("Idempotency-Key");
        QTest::mouseClick(f.window.findChild<QPushButton*>("newOperation"), Qt::LeftButton);
        QTRY_VERIFY(!f.message("operationRecorded"));
        f.server.on("POST", b + "/card", FakeResponse::json(QJsonObject{{"id", "c1"}}));
        // The same post under the same name "card-1", this time without a refresh: after the
        // action has freed the name it goes out as a new operation and the save gives a value.
        QVERIFY(awaitTask(
            saveGuard(page, post, [&](std::optional<QString> error) { barError = std::move(error); })));
        QVERIFY(f.server.requests("POST", b + "/card").last().header("Idempotency-Key") != firstKey);
    }

    void aFailedRefreshAfterARecordedOperationStillShowsTheMessage() {
        Frame f;
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("До")));
        ModelPage* page = f.page();
        QTRY_COMPARE(page->items()->text(), QStringLiteral("До"));
        f.server.queue("POST", b + "/archive", FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED"));
        bool passedOn = false;
        try {
            awaitTask(guard(
                page,
                [api = f.api] {
                    return api->postOnce(QStringLiteral("/archive"), QJsonObject(), QStringLiteral("a2"));
                },
                []() -> QCoro::Task<void> {
                    // The co_return after the throw is never reached, but it makes the lambda a
                    // coroutine: the exception is then stored in the task and comes out where the
                    // refresh is awaited, not at the call.
                    throw OfflineException(QStringLiteral("down"));
                    co_return;
                }));
        } catch (const OfflineException&) {
            passedOn = true;
        }
        // Both must hold: the refresh's own exception comes out of guard to the caller, and the
        // message about the recorded operation has been shown in spite of it.
        QVERIFY(passedOn);
        QVERIFY(f.message("operationRecorded"));
    }

    void loadsAnsweredOutOfOrderShowTheNewest() {
        Frame f;
        // The two answers are used in the order of the requests: the page's first load gets the
        // slow "Старый", and the load spawned below gets "Новый" at once and overtakes it.
        f.server.queue("GET", b + "/items", FakeResponse::json(itemsOf("Старый")).delayHead(300));
        f.server.queue("GET", b + "/items", FakeResponse::json(itemsOf("Новый")));
        ModelPage* page = f.page();
        spawn(page->load());
        QTRY_COMPARE(page->items()->text(), QStringLiteral("Новый"));
        // Seeing the new text once is not enough, since the old answer could still arrive and
        // overwrite it. The final compare counts only after no call is in flight and the key is no
        // longer busy.
        QTRY_COMPARE(f.api->client()->inFlight(), 0);
        QTRY_VERIFY(!page->calls().busy(QStringLiteral("items")));
        QCOMPARE(page->items()->text(), QStringLiteral("Новый"));
    }

    void theCardSavesThroughItsBarAndKeepsTheUserUntilAnswered() {
        Frame f;
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Чай")));
        ModelPage* page = f.page();
        QTRY_COMPARE(page->items()->text(), QStringLiteral("Чай"));
        page->price()->setFocus();
        QTest::keyClicks(page->price(), "1234");
        // The field groups the digits while the user types, so four keys give a text with a gap.
        // That text differs from the empty _saved, and the typing has armed the leave guard.
        QCOMPARE(page->price()->text(), QStringLiteral("1 234"));

        // Leaving waits for the user's answer.
        auto leave = track(LeaveGuard::allow());
        // allow() is tracked rather than awaited, because it ends only after the dialog is
        // answered and the test itself has to press the button. Staying gives false.
        QTRY_VERIFY(f.window.findChild<QWidget*>("unsavedChanges"));
        QVERIFY(!leave->done);
        QTest::mouseClick(f.window.findChild<TabroButton*>("stayOnCard")->face(), Qt::LeftButton);
        QTRY_VERIFY(leave->done);
        QVERIFY(!leave->value);

        f.server.queue("PUT", b + "/price", FakeResponse::error(400, "BAD", "Цена слишком большая"));
        spawn(page->save());
        // A failed save belongs to the card: the server's words appear in the save bar, and the
        // page's message area stays empty.
        QTRY_COMPARE(page->findChild<QLabel*>("saveError")->text(), QStringLiteral("Цена слишком большая"));
        QVERIFY(!f.message("errorText"));
        f.server.on("PUT", b + "/price", FakeResponse::json(QJsonObject{}));
        spawn(page->save());
        // A successful save disarms the guard, so there is no current one left, the bar's error is
        // hidden, and allow() gives true without a dialog to answer.
        QTRY_VERIFY(!LeaveGuard::current());
        QVERIFY(page->findChild<QLabel*>("saveError")->isHidden());
        QVERIFY(awaitTask(LeaveGuard::allow()));
    }

    void aLanguageChangeReloadsThePage() {
        Frame f;
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Чай")));
        ModelPage* page = f.page();
        QTRY_COMPARE(page->items()->text(), QStringLiteral("Чай"));
        // The standing answer is replaced before the language is chosen, so the new name can reach
        // the label only through another load.
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Шай")));
        awaitTask(f.fixture.controller->language().choose(QStringLiteral("kk")));
        QTRY_COMPARE(page->items()->text(), QStringLiteral("Шай"));
    }
};

// Pages that stand inside another page (a wizard's steps, a settings tab): each keeps its own
// failures, and the title row follows its scope.
class NestedPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anActionWithoutAResultGivesTrue() {
        Frame f;
        auto* page = f.page();
        // The inner lambda is called at once and its closure is gone while the task may still run.
        // It captures nothing, so the coroutine has nothing to lose. A task without a result
        // leaves the guard with no value to pass on, so success itself is reported as true.
        auto doneCall = guard(page, [] { return []() -> QCoro::Task<void> { co_return; }(); });
        QVERIFY(awaitTask(std::move(doneCall)));
    }

    void anInnerPagesLoadingTakesNoFailuresOfTheOuterPage() {
        Frame f;
        // Two seconds keep the inner page's first load unanswered while the outer page fails, so
        // its loading view is on show and could wrongly take the failure.
        f.server.on("GET", b + "/items", FakeResponse::json(itemsOf("Борщ")).delayHead(2000));
        // A page of its own without a loading view, holding a page that has one.
        auto* outer = new AppScreen(*f.fixture.controller, &f.window);
        outer->resize(f.window.size());
        f.window.show();
        // The inner page waits for its first data: its loading view is on show.
        auto* inner = new ModelPage(*f.fixture.controller, outer);
        // Qt does not show a child added to a parent that is already visible, so the inner page
        // needs its own show().
        inner->show();
        QTRY_VERIFY(inner->loading()->isVisible());
        auto failCall = guard(outer, []() -> QCoro::Task<void> {
            throw UserTextException(QStringLiteral("Снаружи"));
            co_return;
        });
        // The outer page has no loading view to wait in, so the guard ends with false instead of
        // holding on for a retry, and the text goes to the window's message area.
        QVERIFY(!awaitTask(std::move(failCall)));
        QCOMPARE(inner->loading()->waiting(), 0);
        QCOMPARE(f.shown()->text, QStringLiteral("Снаружи"));
    }

    void theTitleRowFollowsItsScope() {
        QWidget holder;
        auto* scope = new PageScope(&holder, {.title = QStringLiteral("Первый"), .wide = false});
        auto* title = new PageTitle(nullptr, &holder);
        // A scope that is not wide gets no header. Changing the scope's data to wide must then
        // bring one into the title that already exists, without the title being made again.
        QVERIFY(!title->findChild<TabroPageHeader*>());
        scope->setData({.title = QStringLiteral("Второй"), .wide = true});
        QTRY_VERIFY(title->findChild<TabroPageHeader*>());
    }
};


// A full page keeps its foot, and the buttons there, inside the window whatever its height.
class FullPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFootStaysInTheWindow() {
        for (const QSize size : {QSize(1280, 720), QSize(1280, 900), QSize(1600, 1000)}) {
            QWidget window;
            auto* column = new QVBoxLayout(&window);
            column->setContentsMargins(0, 0, 0, 0);
            auto* bar = new QWidget;
            bar->setProperty("tabroTopBar", true);
            bar->setFixedHeight(120);
            column->addWidget(bar);
            // The stretch of 1 gives this widget the height left under the fixed bar: 600 of the
            // 720 in the lowest window.
            column->addWidget(new QWidget, 1);
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // A QPointer, because dismissing the route may delete the page and its button; it then
            // reads null. It is declared inside the loop so that each window size starts with no
            // button.
            QPointer<QPushButton> foot;
            spawn(openFullPage(&window, u"fitPage"_s,
                               [&foot](QWidget* holder) -> QWidget* {
                                   auto* page = new QWidget(holder);
                                   auto* lines = new QVBoxLayout(page);
                                   // The stretch pushes the button to the page's lower edge, so a
                                   // page taller than the room it has would push the button out of
                                   // the window.
                                   lines->addStretch(1);
                                   foot = new QPushButton(u"Готово"_s, page);
                                   lines->addWidget(foot);
                                   return page;
                               }),
                  u"full page"_s);
            QTRY_VERIFY(foot && foot->isVisible());
            // Maps the button's lower edge into window coordinates. In the 720 high window the
            // result may be at most 720; a page that ignored the 120 of the bar could end lower.
            QTRY_VERIFY2(foot->mapTo(&window, QPoint(0, foot->height())).y() <= window.height(),
                         qPrintable(QString::number(size.height())));
            if (TabroRoute* route = TabroRoute::of(foot))
                route->dismiss();
            // The button may be deleted or merely hidden after the dismissal, and either counts as
            // closed.
            QTRY_VERIFY(!foot || !foot->isVisible());
        }
    }
};

TABRO_TEST(PageFrameTest)
TABRO_TEST(NestedPagesTest)
TABRO_TEST(FullPageTest)
#include "page_frame_test.moc"
