// The dispatch board over the fake server: the first failure in place of the board, quiet
// polls, the returned orders read one by one, which of overlapping loads wins, actions that
// reload, and the sale of a returned order to staff.
#include "dispatch_fixture.h"
#include "state/delivery/dispatch_api.h"
#include "test_main.h"
#include "ui/shell/workplace.h"
#include "widgets/overlay.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Wraps a single card as a whole board answer. A test that swaps id and number between two loads,
// say d1/101 for d2/102, can tell from the cards which answer the screen took.
QJsonObject oneCardBoard(const QString& id, int number) {
    return boardJson(QJsonArray{cardJson(id, number)});
}

// Reads the ids from the screen's board data, not from its widgets. It dereferences board()
// unchecked, so call it only once a board has loaded; before that board() is null.
QStringList cardIds(const DispatchScreen& screen) {
    QStringList ids;
    for (const BoardCard& card : screen.board()->cards)
        ids << card.deliveryId;
    return ids;
}

} // namespace

// Each slot builds its own BoardPage, so no server answers or screen state pass from one test to
// the next. Answers are set before p.open(), because opening starts the first load. Tests drive
// _load directly, with true for the quiet poll and false for a load the user started, and await
// the returned task before checking, so none of them waits for the real timer.
class DispatchBoardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first failure stands in place of the board until a poll brings one; the poll runs
    // every 15 s, quietly.
    void firstFailureGivesWayToThePoll() {
        BoardPage p;
        // A queued answer is used up by one request, and the standing one from routeBoard serves
        // those after it. So the first read gets the 500 and the next gets card 101.
        p.f->server.queue("GET", kBoardPath, FakeResponse::error(500, "INTERNAL_ERROR", "База недоступна"));
        p.routeBoard(oneCardBoard(u"d1"_s, 101));
        p.routeReturned({});
        p.open();
        QTRY_VERIFY(p.shows(u"boardError"_s));
        QVERIFY(p.screen->loadError());
        QVERIFY(!p.screen->board());
        // The failure is shown in the page itself, so the separate error message must not appear
        // as well.
        QVERIFY(!visibleNamed(u"errorText"_s));
        QCOMPARE(p.screen->pollTimer()->interval(), 15000);
        QVERIFY(p.screen->pollTimer()->isActive());

        // Stands in for the timer's tick, which would otherwise take 15 seconds to come.
        auto pollCall = p.screen->_load(true);
        awaitTask(std::move(pollCall));
        QVERIFY(p.screen->board());
        QVERIFY(!p.screen->loadError());
        QTRY_VERIFY(p.shows(u"card-101"_s));
        QTRY_VERIFY(!p.find(u"boardError"_s));
        QCOMPARE(*p.screen->loadedAt(), QDateTime(QDate(2025, 3, 5), QTime(12, 0)));
    }

    // With a board on screen a failing poll changes and says nothing; a load the user started
    // says what failed, and the board stays.
    void laterFailuresKeepTheBoard() {
        BoardPage p;
        p.routeBoard(oneCardBoard(u"d1"_s, 101));
        p.routeReturned({returnedJson(u"o1"_s, 501)});
        p.open();
        QTRY_COMPARE(p.returnedIds(), QStringList{u"o1"_s});
        QVERIFY(p.settled());

        // Setting the same method and path again replaces the earlier answer, so every board read
        // from here on fails.
        p.f->server.on("GET", kBoardPath, FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
        auto pollCall = p.screen->_load(true);
        awaitTask(std::move(pollCall));
        QVERIFY(!visibleNamed(u"errorText"_s));
        QCOMPARE(cardIds(*p.screen), QStringList{u"d1"_s});
        // With a board loaded, a failed poll does not even set loadError, which would otherwise
        // put the error in place of the cards.
        QVERIFY(!p.screen->loadError());

        // The same 503 as for the poll; only the argument differs, so the message that follows
        // comes from the load not being quiet.
        auto loadCall = p.screen->_load(false);
        awaitTask(std::move(loadCall));
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QCOMPARE(cardIds(*p.screen), QStringList{u"d1"_s});
        QVERIFY(p.shows(u"card-101"_s));
    }

    // No returned orders asks nothing further; three are read one after the other, in order.
    void returnedOrdersAreReadOneByOne() {
        BoardPage p;
        p.routeBoard(boardJson());
        p.routeReturned({});
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        // The path given to sent() works as a prefix: it would also list reads of single orders,
        // such as /orders/o1. A lone /orders therefore proves that an empty list led to no further
        // reads.
        QCOMPARE(sent(p.f->server, "GET", kOrderListPath), QStringList{u"/orders"_s});
        const FakeRequest list = p.f->server.requests("GET", kOrderListPath).first();
        QCOMPARE(sentQuery(list), u"restaurantId=r2&status=RETURNED"_s);
        QCOMPARE(sentQuery(p.f->server.requests("GET", kBoardPath).first()), u"restaurantId=r2"_s);

        // Drops the requests of the first load. Otherwise its /orders would stand in front of the
        // paths compared below.
        p.f->server.clearLog();
        FakeHold second;
        p.routeReturned({returnedJson(u"o1"_s, 501), returnedJson(u"o2"_s, 502, u"STAFF_SALE"_s),
                         returnedJson(u"o3"_s, 503)});
        // Must come after routeReturned, as the later answer for a path wins. It has the same
        // content as before, but is held back until second.release().
        p.f->server.on("GET", kOrderListPath + u"/o2"_s,
                       FakeResponse::json(returnedJson(u"o2"_s, 502, u"STAFF_SALE"_s)).held(second));
        // The load is already running when the call returns; the task is kept, not awaited,
        // because it cannot finish while o2 is held.
        auto loadCall = p.screen->_load(false);
        QVERIFY(second.waitForRequest());
        // The third waits for the second.
        QCOMPARE(sent(p.f->server, "GET", kOrderListPath),
                 (QStringList{u"/orders"_s, u"/orders/o1"_s, u"/orders/o2"_s}));
        second.release();
        awaitTask(std::move(loadCall));
        QCOMPARE(sent(p.f->server, "GET", kOrderListPath),
                 (QStringList{u"/orders"_s, u"/orders/o1"_s, u"/orders/o2"_s, u"/orders/o3"_s}));
        QCOMPARE(p.returnedIds(), (QStringList{u"o1"_s, u"o2"_s, u"o3"_s}));
        // Index 1 is o2, the one order of the three given an outcome, so this also shows that the
        // outcome stays with its own order.
        const ReturnedOrder& decided = p.screen->returned().at(1);
        QCOMPARE(decided.returnOutcome, std::optional(u"STAFF_SALE"_s));
        QCOMPARE(decided.number, 502);
        QCOMPARE(decided.itemCount, 1);
        QCOMPARE(decided.address, std::optional(u"ул. Абая, 10"_s));
        QVERIFY(p.shows(u"returned-503"_s));
    }

    // One order failing keeps the new board and the returned orders shown before.
    void aFailedOrderKeepsThePreviousList() {
        BoardPage p;
        p.routeBoard(oneCardBoard(u"d1"_s, 101));
        p.routeReturned({returnedJson(u"o1"_s, 501)});
        p.open();
        QTRY_COMPARE(p.returnedIds(), QStringList{u"o1"_s});
        QVERIFY(p.settled());

        // Both answers change for the second load: the board from d1 to d2, the returned list from
        // o1 to o1 and o2. Only the read of o2 fails, so the board moves on to d2 while the
        // returned list stays at o1. The two parts are taken over separately.
        p.routeBoard(oneCardBoard(u"d2"_s, 102));
        p.routeReturned({returnedJson(u"o1"_s, 501), returnedJson(u"o2"_s, 502)});
        p.f->server.on("GET", kOrderListPath + u"/o2"_s, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        auto loadCall = p.screen->_load(false);
        awaitTask(std::move(loadCall));
        QCOMPARE(cardIds(*p.screen), QStringList{u"d2"_s});
        QCOMPARE(p.returnedIds(), QStringList{u"o1"_s});
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
    }

    // A slow returned step outlasts a poll tick: the tick starts nothing, and a refresh started
    // after it wins over the older load's late answer.
    void theNewestLoadWins() {
        BoardPage p;
        FakeHold slow;
        // The queued pair serves the first load: board "old" and a list naming o1, whose own read
        // is held. The standing answers further down serve the refresh: board "new" and a list
        // naming o2. The ids thus show which load each part of the screen came from.
        p.f->server.queue("GET", kBoardPath, FakeResponse::json(oneCardBoard(u"old"_s, 1)));
        p.f->server.queue("GET", kOrderListPath, FakeResponse::json(listOf({u"o1"_s})));
        p.f->server.on("GET", kOrderListPath + u"/o1"_s,
                       FakeResponse::json(returnedJson(u"o1"_s, 501)).held(slow));
        p.routeBoard(oneCardBoard(u"new"_s, 2));
        p.f->server.on("GET", kOrderListPath, FakeResponse::json(listOf({u"o2"_s})));
        p.f->server.on("GET", kOrderListPath + u"/o2"_s, FakeResponse::json(returnedJson(u"o2"_s, 502)));
        p.open();
        QVERIFY(slow.waitForRequest());
        // The cards are already there while o1 is still held: the board is shown without waiting
        // for the returned orders.
        QCOMPARE(cardIds(*p.screen), QStringList{u"old"_s});

        // The poll tick while the returned step waits.
        QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
        // Lets queued work run before counting. A read that the tick had started but not yet sent
        // would otherwise be missed, and the count of 1 would prove nothing.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.boardReads(), 1);

        // Unlike the tick, a refresh by the user is not skipped while the older load waits. It
        // runs to its end before o1 is answered.
        auto refreshCall = p.screen->_load(false);
        awaitTask(std::move(refreshCall));
        QCOMPARE(cardIds(*p.screen), QStringList{u"new"_s});
        QCOMPARE(p.returnedIds(), QStringList{u"o2"_s});

        // Now the older load gets its answer for o1, last of all. Waiting for things to settle
        // gives it the chance to overwrite o2, which it must not do.
        slow.release();
        QVERIFY(p.settled());
        QCOMPARE(cardIds(*p.screen), QStringList{u"new"_s});
        QCOMPARE(p.returnedIds(), QStringList{u"o2"_s});
    }

    // An action reloads the board after it, also when it failed; the failure is shown.
    void runReloadsAfterEveryAction() {
        BoardPage p;
        p.routeBoard(boardJson());
        p.routeReturned({});
        p.open();
        QTRY_VERIFY(p.screen->board());
        QVERIFY(p.settled());
        // Counted after the page has settled, so the reads of the opening load are in it and the
        // difference below comes from the action alone.
        const int before = p.boardReads();
        BusinessController* c = p.f->controller.get();
        p.f->server.on("POST", u"/api/v1/deliveries/d1/handover"_s,
                       FakeResponse::error(409, "CONFLICT", "Уже передан"));
        // _run takes a function that starts the request, not a request already under way, so it
        // decides when the action begins and can reload once it has ended. The 409 here takes the
        // failing path: one more board read, and the message stays visible after that reload.
        auto runCall = p.screen->_run([c] { return DispatchApi(*c).handover(u"d1"_s, u"u9"_s); });
        awaitTask(std::move(runCall));
        QCOMPARE(p.boardReads(), before + 1);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
    }

    // The shell's delivery section is the board, keyed by the branch.
    void theDeliverySectionIsTheBoard() {
        // The page is built by the shell's section here, so p.open() is not called; p supplies
        // only the server and the controller.
        BoardPage p(reportsFixture(kDispatchRights, QJsonObject{{"own_delivery", true}}));
        p.routeBoard(boardJson());
        p.routeReturned({});
        for (const BusinessSection& section : businessSections(*p.f->controller)) {
            if (section.id != u"delivery")
                continue;
            // The key ends in r2, the same branch id that the board's queries send as
            // restaurantId.
            QCOMPARE(section.pageKey, std::optional(u"dcc-r2"_s));
            // The caller owns the page it gets from the section; the unique_ptr deletes it when
            // the test returns.
            const std::unique_ptr<QWidget> page(section.page());
            // QVERIFY leaves the test on a mismatch, so the cast on the next line is not null when
            // it is dereferenced.
            QVERIFY(page->inherits("DispatchScreen"));
            QCOMPARE(qobject_cast<DispatchScreen*>(page.get())->pollTimer()->interval(), 15000);
            QVERIFY(p.f->server.waitForRequest("GET", kBoardPath));
            return;
        }
        // Reached only when no section had the id "delivery". Without it the test would pass with
        // nothing checked.
        QFAIL("no delivery section");
    }

    // A delivery the metrics view asks for becomes the open card.
    void aDeliveryFromTheMetricsOpensItsCard() {
        BoardPage p;
        p.routeBoard(oneCardBoard(u"d1"_s, 101));
        p.routeReturned({});
        // d7 is not among the board's cards, which hold only d1. The open card must therefore get
        // its data from its own read.
        p.f->server.on("GET", u"/api/v1/deliveries/d7"_s,
                       FakeResponse::json(deliveryJson(u"d7"_s, 107, u"ON_THE_WAY"_s)));
        p.open();
        QTRY_VERIFY(p.screen->board());
        p.screen->openDelivery(u"d7"_s);
        // Checked without retrying: the card exists as soon as openDelivery returns, while its
        // delivery arrives later and has to be waited for.
        QVERIFY(p.screen->card());
        QCOMPARE(p.screen->card()->objectName(), u"delivery-d7"_s);
        QTRY_VERIFY(p.screen->card()->loadedDelivery());
        // No board card matches d7, so this stays empty even after the delivery has loaded.
        QVERIFY(!p.screen->card()->params().boardCard);

        // The card's back closes it.
        p.press(u"cardBack"_s);
        QTRY_VERIFY(!p.screen->card());
        QTRY_VERIFY(p.shows(u"card-101"_s));
    }

    // The board passes the open card its board card, couriers and batch; a poll keeps the card
    // and its chosen courier.
    void theOpenCardFollowsTheBoard() {
        BoardPage p;
        const QJsonArray couriers{courierJson(u"u1"_s, u"Ерлан"_s, u"AVAILABLE"_s)};
        const QJsonArray batches{
            QJsonObject{{"id", "b1"}, {"source", "MANUAL"}, {"explanation", QJsonObject{}}}};
        // Card d1 names batch b1, and the batch itself comes in a separate list of the same
        // answer. The screen has to join the two by id before the open card can get its cardBatch.
        p.routeBoard(boardJson(QJsonArray{cardJson(u"d1"_s, 101, u"HANDOVER"_s, {{"batchId", "b1"}})},
                               couriers, batches));
        p.routeReturned({});
        p.f->server.on("GET", u"/api/v1/deliveries/d1"_s,
                       FakeResponse::json(deliveryJson(u"d1"_s, 101, u"HANDOVER"_s)));
        p.open();
        QTRY_VERIFY(p.shows(u"card-101"_s));
        p.press(u"card-101"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        // A QPointer turns null when its object is deleted. If the poll replaced the card with a
        // new one, the comparison after the poll would fail; a plain pointer could be left
        // dangling.
        QPointer<DeliveryCard> card = p.screen->card();
        QCOMPARE(card->params().boardCard->deliveryId, u"d1"_s);
        QCOMPARE(card->params().cardBatch->id, u"b1"_s);
        QTRY_VERIFY(p.shows(u"courier-u1"_s));
        p.press(u"courier-u1"_s);
        QTRY_COMPARE(card->chosenCourier(), std::optional(u"u1"_s));

        auto pollCall = p.screen->_load(true);
        awaitTask(std::move(pollCall));
        QCOMPARE(p.screen->card(), card.data());
        QCOMPARE(card->chosenCourier(), std::optional(u"u1"_s));
        QTRY_VERIFY(p.shows(u"batchPanel"_s));
    }
};

// Follows _sellToStaff through its steps: read the employees, choose a member on the sheet, give a
// reason, send the sale, reload the board. Each test stops the chain at a different step or lets
// it run through, then counts the requests sent. The two helpers stand outside the slots section,
// so Qt Test does not run them as tests.
class StaffSaleTest : public QObject {
    Q_OBJECT

    static QJsonObject staff() {
        // Three employees, two of them with a userId. Сауле Ким has none and so cannot be sold to;
        // the list needs her to show that the sheet filters.
        return QJsonObject{
            {"items",
             QJsonArray{QJsonObject{{"id", "e1"}, {"fullName", "Аружан Бекова"}, {"userId", "u-a"}},
                        QJsonObject{{"id", "e2"}, {"fullName", "Сауле Ким"}},
                        QJsonObject{{"id", "e3"}, {"fullName", "Марат Иванов"}, {"userId", "u-m"}}}}};
    }

    // Opens a board with one returned order, o1 with number 501, and waits until the loading is
    // over. Tests can then take returned().first() and count board reads from a steady state.
    static void openBoard(BoardPage& p) {
        p.routeBoard(boardJson());
        p.routeReturned({returnedJson(u"o1"_s, 501)});
        p.open();
        QTRY_COMPARE(p.returnedIds(), QStringList{u"o1"_s});
        QVERIFY(p.settled());
    }

private Q_SLOTS:
    // Only staff who can sign in are offered; with none the sheet says so and has no rows.
    void onlyStaffWithASignIn() {
        BoardPage p;
        p.f->server.on("GET", u"/api/v1/employees"_s, FakeResponse::json(staff()));
        openBoard(p);
        auto saleCall = p.screen->_sellToStaff(p.screen->returned().first());
        QTRY_VERIFY(visibleNamed(u"staffSheet"_s));
        QCOMPARE(sentQuery(p.f->server.requests("GET", u"/api/v1/employees"_s).first()),
                 u"restaurantId=r2&status=ACTIVE"_s);
        // Rows are named by userId, not by employee id: e1 appears as staff-u-a and e3 as
        // staff-u-m.
        QVERIFY(visibleNamed(u"staff-u-a"_s) && visibleNamed(u"staff-u-m"_s));
        QVERIFY(!visibleNamed(u"noStaffWithLogin"_s));
        auto* title = qobject_cast<QLabel*>(visibleNamed(u"staffSheetTitle"_s));
        QCOMPARE(title->text(), u"Продать № 501 сотруднику со скидкой 50 %"_s);
        // Closing the sheet is what lets the sale task end, so it must come before the await. With
        // nobody chosen the task ends without a POST.
        TabroRoute::of(visibleNamed(u"staffSheet"_s))->dismiss();
        awaitTask(std::move(saleCall));
        QTRY_VERIFY(!visibleNamed(u"staffSheet"_s));
        QCOMPARE(p.f->server.count("POST", u"/api/v1/orders/o1/sell-to-staff"_s), 0);

        // The second list holds only the employee without a userId. It is not empty as the server
        // sends it, but nothing is left after filtering.
        p.f->server.on("GET", u"/api/v1/employees"_s,
                       FakeResponse::json(QJsonObject{
                           {"items", QJsonArray{QJsonObject{{"id", "e2"}, {"fullName", "Сауле Ким"}}}}}));
        auto emptyCall = p.screen->_sellToStaff(p.screen->returned().first());
        QTRY_VERIFY(visibleNamed(u"noStaffWithLogin"_s));
        auto* none = qobject_cast<QLabel*>(visibleNamed(u"noStaffWithLogin"_s));
        QCOMPARE(none->text(), u"Нет сотрудников со входом"_s);
        QVERIFY(!visibleNamed(u"staff-u-a"_s));
        // With no rows to choose from, dismissing is the way to end this task too.
        TabroRoute::of(none)->dismiss();
        awaitTask(std::move(emptyCall));
    }

    // A member chosen but the reason dismissed sends nothing.
    void aDismissedReasonSendsNothing() {
        BoardPage p;
        p.f->server.on("GET", u"/api/v1/employees"_s, FakeResponse::json(staff()));
        openBoard(p);
        auto saleCall = p.screen->_sellToStaff(p.screen->returned().first());
        QTRY_VERIFY(visibleNamed(u"staff-u-m"_s));
        // Choosing a member does not send the sale yet; it leads on to the prompt for a reason,
        // which is then left by its back button.
        pressControl(visibleNamed(u"staff-u-m"_s));
        QTRY_VERIFY(visibleNamed(u"reasonBack"_s));
        pressControl(visibleNamed(u"reasonBack"_s));
        awaitTask(std::move(saleCall));
        QVERIFY(p.settled());
        QCOMPARE(p.f->server.count("POST", u"/api/v1/orders/o1/sell-to-staff"_s), 0);
    }

    // The sale sends the chosen member, the fixed discount and the reason; the board reloads
    // after it, also when it failed.
    void theSaleSendsItsBodyAndReloads_data() {
        // Qt Test takes the rows from the function with the _data suffix and runs the test once
        // for each. Both rows expect the same request and the same reload; they differ in the
        // server's answer.
        QTest::addColumn<int>("status");
        QTest::newRow("sold") << 200;
        QTest::newRow("refused") << 409;
    }
    void theSaleSendsItsBodyAndReloads() {
        QFETCH(int, status);
        BoardPage p;
        p.f->server.on("GET", u"/api/v1/employees"_s, FakeResponse::json(staff()));
        p.f->server.on("POST", u"/api/v1/orders/o1/sell-to-staff"_s,
                       status == 200 ? FakeResponse::json(QJsonObject{})
                                     : FakeResponse::error(status, "CONFLICT", "Заказ уже решён"));
        openBoard(p);
        // Taken before the sale starts, so that exactly one further read can be put down to it.
        const int before = p.boardReads();
        auto saleCall = p.screen->_sellToStaff(p.screen->returned().first());
        QTRY_VERIFY(visibleNamed(u"staff-u-m"_s));
        pressControl(visibleNamed(u"staff-u-m"_s));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Сотрудник забрал"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        awaitTask(std::move(saleCall));
        const QList<FakeRequest> sales = p.f->server.requests("POST", u"/api/v1/orders/o1/sell-to-staff"_s);
        QCOMPARE(sales.size(), 1);
        // Compares the whole body, so an extra field would fail as well. JSON equality also looks
        // at the type: the discount must be the string "50", not a number. The member is sent as
        // userId u-m, not as employee id e3.
        QCOMPARE(
            sales.first().json().toObject(),
            (QJsonObject{{"staffUserId", "u-m"}, {"discountPercent", "50"}, {"reason", "Сотрудник забрал"}}));
        QCOMPARE(p.boardReads(), before + 1);
        // Only the refused row has something to report. The message must be there although the
        // board has been reloaded since.
        if (status != 200)
            QTRY_VERIFY(visibleNamed(u"errorText"_s));
    }
};

// Closing the board or the card while an answer is out: nothing touches them afterwards.
class DispatchLifetimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each half keeps a fixed order: wait until the request is out, destroy the window, then
    // release the answer. Releasing first would let the answer reach a living widget and test
    // nothing. Waiting to settle afterwards handles the late answer within the test, where a touch
    // on a destroyed widget would show up.
    void closedMidLoad() {
        BoardPage p;
        FakeHold board;
        p.f->server.on("GET", kBoardPath, FakeResponse::json(boardJson()).held(board));
        p.routeReturned({});
        p.open();
        QVERIFY(board.waitForRequest());
        p.window.reset();
        board.release();
        QVERIFY(p.settled());

        // The same for a card on its own page, with no board around it.
        CardPage c;
        FakeHold delivery;
        c.f->server.on("GET", u"/api/v1/deliveries/d1"_s,
                       FakeResponse::json(deliveryJson(u"d1"_s, 1, u"ON_THE_WAY"_s)).held(delivery));
        c.open({.deliveryId = u"d1"_s});
        QVERIFY(delivery.waitForRequest());
        c.window.reset();
        delivery.release();
        QVERIFY(c.settled());
    }

    // The board closes while the card's hand-over is out; then the board's reload after it.
    void closedMidHandover() {
        // Goes the whole way through the interface, from board card to courier, button and
        // confirmation, so that the hand-over is started by the open card inside the board.
        // Closing the window then destroys both while the POST is unanswered.
        BoardPage p;
        p.routeBoard(boardJson(QJsonArray{cardJson(u"d1"_s, 101, u"HANDOVER"_s)},
                               QJsonArray{courierJson(u"u1"_s, u"Дана"_s, u"AVAILABLE"_s)}));
        p.routeReturned({});
        p.f->server.on("GET", u"/api/v1/deliveries/d1"_s,
                       FakeResponse::json(deliveryJson(u"d1"_s, 101, u"HANDOVER"_s)));
        FakeHold handover;
        p.f->server.on("POST", u"/api/v1/deliveries/d1/handover"_s,
                       FakeResponse::json(QJsonObject{}).held(handover));
        p.open();
        QTRY_VERIFY(p.shows(u"card-101"_s));
        p.press(u"card-101"_s);
        QTRY_VERIFY(p.screen->card() && p.screen->card()->loadedDelivery());
        // The couriers come with the board, and one has to be chosen before the hand-over button
        // is enabled.
        QTRY_VERIFY(p.find(u"courier-u1"_s));
        p.press(u"courier-u1"_s);
        QTRY_VERIFY(p.enabled(u"handoverButton"_s));
        p.press(u"handoverButton"_s);
        QTRY_VERIFY(visibleNamed(u"handoverYes"_s));
        pressControl(visibleNamed(u"handoverYes"_s));
        QVERIFY(handover.waitForRequest());
        // Busy while it runs.
        QTRY_VERIFY(!p.enabled(u"handoverButton"_s));
        // Only the window goes. The server belongs to p.f and lives on, so it can still deliver
        // the held answer and be asked for its count.
        p.window.reset();
        handover.release();
        QVERIFY(p.settled());
        // One request in total: closing the window neither repeats the hand-over nor sends it
        // again later.
        QCOMPARE(p.f->server.count("POST", u"/api/v1/deliveries/d1/handover"_s), 1);
    }

    // Three points at which the sale can be waiting when the board closes: for the employees'
    // answer, for a choice on the open sheet, and for the answer to the sale itself.
    void closedMidSale_data() {
        QTest::addColumn<QString>("at");
        QTest::newRow("staff list") << u"employees"_s;
        QTest::newRow("sheet") << u"sheet"_s;
        QTest::newRow("sale") << u"sale"_s;
    }
    // The row decides how far the sale is led before the window closes. "employees" stops at the
    // held list, "sheet" goes on until the member's row is visible, and "sale" also chooses the
    // member, gives the reason and waits for the POST to be out.
    void closedMidSale() {
        QFETCH(QString, at);
        BoardPage p;
        p.routeBoard(boardJson());
        p.routeReturned({returnedJson(u"o1"_s, 501)});
        FakeHold staff;
        FakeHold sale;
        const FakeResponse employees = FakeResponse::json(QJsonObject{
            {"items",
             QJsonArray{QJsonObject{{"id", "e1"}, {"fullName", "Аружан Бекова"}, {"userId", "u-a"}}}}});
        // Only the first row holds this answer; the other two need it at once to reach the sheet.
        // The hold is put on a copy because employees is const.
        p.f->server.on("GET", u"/api/v1/employees"_s,
                       at == u"employees" ? FakeResponse(employees).held(staff) : employees);
        p.f->server.on("POST", u"/api/v1/orders/o1/sell-to-staff"_s,
                       FakeResponse::json(QJsonObject{}).held(sale));
        p.open();
        QTRY_COMPARE(p.returnedIds(), QStringList{u"o1"_s});
        auto saleCall = p.screen->_sellToStaff(p.screen->returned().first());
        if (at == u"employees") {
            QVERIFY(staff.waitForRequest());
        } else {
            QTRY_VERIFY(visibleNamed(u"staff-u-a"_s));
            if (at == u"sale") {
                pressControl(visibleNamed(u"staff-u-a"_s));
                QTRY_VERIFY(visibleNamed(u"reason"_s));
                typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Забрал домой"_s);
                pressControl(visibleNamed(u"confirmReason"_s));
                QVERIFY(sale.waitForRequest());
            }
        }
        // The sale task is kept in the test, outside the window, so it can still be awaited after
        // the screen is gone.
        p.window.reset();
        // Both holds are released in every row, including those whose request was never sent, so
        // the code after the close is the same for all three.
        staff.release();
        sale.release();
        // The task has to come to an end without its screen, even in the "sheet" row, where no
        // answer is out and only the closing of the window can end the wait.
        awaitTask(std::move(saleCall));
        QVERIFY(p.settled());
    }
};

// The moc file is included at the end because the Q_OBJECT classes are declared in this source
// file and not in a header; without it their meta-object code would be missing at link time.
TABRO_TEST(DispatchBoardTest)
TABRO_TEST(DispatchLifetimeTest)
TABRO_TEST(StaffSaleTest)
#include "dispatch_board_test.moc"
