// The couriers page over the fake server: what each call sends, the cash key kept only across a
// lost answer, loads quiet and not, which of overlapping loads wins, the cash check, the buttons
// by status and right, the subtitles, and closing the page with a request in flight.
#include "app_language.h"
#include "couriers_fixture.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "i18n/delivery/delivery_texts.h"
#include "ui/common/area_registry.h"
#include "ui/common/form_helpers.h"
#include "widgets/card_column.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// The no-break space that stands between thousands and before the currency sign, so 2000 reads "2"
// + kNo + "000" + kNo + "₸". An ordinary space in an expected text would look the same and fail to
// match.
const QString kNo = u"\u00a0"_s;

// One courier with cash in hand and one without, busy and available. Tests compare ids and
// positions, so the order u1, u2 matters.
QJsonArray twoCouriers() {
    return QJsonArray{courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s, {{"cashOnHand", "2000.00"}}),
                      courierJson(u"u2"_s, u"Дана"_s, u"AVAILABLE"_s)};
}

QStringList courierIds(const CouriersScreen& screen) {
    QStringList ids;
    // Reads the optional directly, so it is for a page whose first load has succeeded; wait for
    // loaded() before calling it.
    for (const Courier& courier : *screen.couriers())
        ids << courier.userId;
    return ids;
}

QStringList settlementIds(const CouriersScreen& screen) {
    // Unlike the couriers this is a plain list, so it can be asked at any time. The ids come in
    // the list's order, and the tests compare that order too.
    QStringList ids;
    for (const CourierSettlement& settlement : screen.settlements())
        ids << settlement.id;
    return ids;
}

// A label of that text is on show anywhere (a dialog's title).
bool labelShown(const QString& text) {
    // Searches the whole application, not the page's window, because a dialog need not be among
    // the window's children. Hidden labels are passed over, so a title left in a closed dialog
    // does not count.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() && label->text() == text)
            return true;
    return false;
}

// The page with its lists loaded and the server quiet.
void openLoaded(CouriersPage& p, const QJsonArray& couriers, const QJsonArray& settlements = {}) {
    // Both routes are set before open(), which starts the first load. The load needs both lists:
    // with one of them failing the page does not count as loaded.
    p.routeCouriers(couriers);
    p.routeSettlements(settlements);
    p.open();
    // A failed check returns from this helper alone and the calling test goes on, so the first
    // failure in the log is the one to read.
    QTRY_VERIFY(p.loaded());
    QVERIFY(p.settled());
}

// Fills the cash dialog and presses «Принять».
void acceptCash(CouriersPage& p, const QString& courierId, const QString& amount, const QString& reference) {
    p.press(u"acceptCash-"_s + courierId);
    QTRY_VERIFY(visibleNamed(u"cashAmount"_s));
    auto* amountField = qobject_cast<QLineEdit*>(visibleNamed(u"cashAmount"_s));
    // The dialog comes filled with the cash on hand. It is selected and deleted first, otherwise
    // the typed amount would join the prefilled text.
    amountField->selectAll();
    QTest::keyClick(amountField, Qt::Key_Delete);
    typeInto(amountField, amount);
    typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"cashReference"_s)), reference);
    pressControl(visibleNamed(u"cashAccept"_s));
    // Waits for the dialog to close, not for the server's answer. A refused amount closes it as
    // well, and an accepted one may still be on its way when this returns; the tests with a held
    // answer rely on that.
    QTRY_VERIFY(!visibleNamed(u"cashAmount"_s));
}

} // namespace

// A test that needs the server builds its own fixture or page, so routes, request counts and kept
// cash keys do not pass from one test to the next. A slot ending in _data fills the rows, and the
// slot of the same name runs once for each row.
class CouriersScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each change sends its body, with the optional keys only when given.
    void callsSendTheirBodies_data() {
        // The position of the call in the vector of calls below. Rows and lambdas must keep the
        // same numbering, and the checks after the request name the positions 4, 5 and 8, so a new
        // call is best added at the end.
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("off with a reason") << 0 << "POST" << "/api/v1/couriers/u1/status"
                                           << QJsonObject{{"status", "UNAVAILABLE"}, {"reason", "Болеет"}};
        QTest::newRow("back without one") << 1 << "POST" << "/api/v1/couriers/u1/status"
                                          << QJsonObject{{"status", "AVAILABLE"}};
        QTest::newRow("vehicle with a plate") << 2 << "PUT" << "/api/v1/couriers/u1/vehicle"
                                              << QJsonObject{{"type", "CAR"}, {"plate", "777 ABC 02"}};
        QTest::newRow("vehicle without one") << 3 << "PUT" << "/api/v1/couriers/u1/vehicle"
                                             << QJsonObject{{"type", "FOOT"}};
        // The call is given the courier, the amount and the reference; the "r2" in the body is the
        // branch the user is viewing.
        QTest::newRow("cash with a reference")
            << 4 << "POST" << "/api/v1/courier-cash-settlements"
            << QJsonObject{{"restaurantId", "r2"}, {"courierUserId", "u1"}, {"amount", "1500.5"}, {"reference", "за смену"}};
        QTest::newRow("cash without one") << 5 << "POST" << "/api/v1/courier-cash-settlements"
                                          << QJsonObject{{"restaurantId", "r2"}, {"courierUserId", "u1"}, {"amount", "20"}};
        QTest::newRow("confirm") << 6 << "POST" << "/api/v1/courier-cash-settlements/s1/confirm" << QJsonObject{};
        QTest::newRow("reject") << 7 << "POST" << "/api/v1/courier-cash-settlements/s1/reject"
                                << QJsonObject{{"reason", "Не та сумма"}};
        QTest::newRow("an id is one segment") << 8 << "POST" << "/api/v1/couriers/u/1/status"
                                              << QJsonObject{{"status", "AVAILABLE"}};
    }
    void callsSendTheirBodies() {
        QFETCH(int, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        auto f = reportsFixture(kAssignRights);
        CouriersApi api(*f->controller);
        // The lambdas put the calls off: building the vector sends nothing, and only the row's own
        // call runs. They capture the api by reference, which lives until the end of the test.
        const std::vector<std::function<QCoro::Task<void>()>> calls{
            [&] { return api.setCourierStatus(u"u1"_s, false, u"Болеет"_s); },
            [&] { return api.setCourierStatus(u"u1"_s, true); },
            [&] { return api.setVehicle(u"u1"_s, u"CAR"_s, u"777 ABC 02"_s); },
            [&] { return api.setVehicle(u"u1"_s, u"FOOT"_s); },
            [&] { return api.acceptCourierCash(u"u1"_s, u"1500.5"_s, u"за смену"_s); },
            [&] { return api.acceptCourierCash(u"u1"_s, u"20"_s); },
            [&] { return api.confirmSettlement(u"s1"_s); },
            [&] { return api.rejectSettlement(u"s1"_s, u"Не та сумма"_s); },
            [&] { return api.setCourierStatus(u"u/1"_s, true); },
        };
        awaitTask(calls[size_t(call)]());
        const QList<FakeRequest> sent = f->server.requests(method.toLatin1(), path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json().toObject(), body);
        // Positions 4 and 5 are the cash acceptances. Their key travels in a header, so the
        // comparison of bodies above does not cover it.
        if (call >= 4 && call <= 5)
            QVERIFY(!sent.first().header("Idempotency-Key").isEmpty());
        // The path the server matches is decoded, so "u/1" there looks like two segments. The raw
        // target shows that the slash inside the id went as %2F; sent plain, it would name another
        // resource.
        if (call == 8)
            QCOMPARE(sent.first().rawTarget, QByteArray("/api/v1/couriers/u%2F1/status"));
    }

    // The lists and the door payments are of the current branch; no day is sent.
    void readsSendTheBranch() {
        auto f = reportsFixture(kAssignRights);
        f->server.on("GET", kCouriersPath, FakeResponse::json(itemsOf(twoCouriers())));
        f->server.on("GET", kSettlementsPath, FakeResponse::json(itemsOf({settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"8600.00"_s)})));
        f->server.on("GET", kCouriersPath + u"/u1/door-payments"_s, FakeResponse::json(doorJson({})));
        // The star takes whatever size is asked for. Which sizes were asked is told by the counts
        // at the end: one request for 400 and one for 1600.
        f->server.on("GET", u"/api/v1/payment-photos/sp1/*"_s, FakeResponse::text(jpegBytes(), 200, "image/jpeg"));
        // The api object is a temporary that lives to the end of the statement; awaitTask finishes
        // the call inside it. A task kept for later would need an api object that lives as long.
        const QList<Courier> couriers = awaitTask(CouriersApi(*f->controller).couriers());
        QCOMPARE(couriers.size(), 2);
        // Money stays the text the server sent: "2000.00" keeps its two zeros and is not turned
        // into a number.
        QCOMPARE(couriers.first().cashOnHand, std::optional(u"2000.00"_s));
        const QList<CourierSettlement> settlements = awaitTask(CouriersApi(*f->controller).pendingSettlements());
        QCOMPARE(settlements.size(), 1);
        // The "Z" of the answer is honoured: the moment is 05:30 UTC, whatever the zone of the
        // machine that runs the test.
        QCOMPARE(settlements.first().createdAt, QDateTime(QDate(2025, 3, 5), QTime(5, 30), QTimeZone::utc()));
        (void)awaitTask(OrdersApi(*f->controller).doorPayments(u"u1"_s));
        // With no size given the photo is asked for at 400; the next call asks for 1600 by name.
        QCOMPARE(awaitTask(OrdersApi(*f->controller).paymentPhoto(u"sp1"_s)), jpegBytes());
        (void)awaitTask(OrdersApi(*f->controller).paymentPhoto(u"sp1"_s, 1600));
        // The whole query is compared, not a part of it, so an added parameter, such as a day,
        // would fail here. Settlements alone carry a second one, the PENDING status.
        QCOMPARE(sentQuery(f->server.requests("GET", kCouriersPath).first()), u"restaurantId=r2"_s);
        QCOMPARE(sentQuery(f->server.requests("GET", kSettlementsPath).first()), u"restaurantId=r2&status=PENDING"_s);
        QCOMPARE(sentQuery(f->server.requests("GET", kCouriersPath + u"/u1/door-payments"_s).first()),
                 u"restaurantId=r2"_s);
        QCOMPARE(f->server.count("GET", u"/api/v1/payment-photos/sp1/400"_s), 1);
        QCOMPARE(f->server.count("GET", u"/api/v1/payment-photos/sp1/1600"_s), 1);
    }

    // A lost answer keeps the key for the retry; a taken one frees the name, so the next
    // acceptance is a new operation; a key the server knows already reads as recorded.
    void cashKeyOutlivesALostAnswerOnly() {
        auto f = reportsFixture(kAssignRights);
        // Short limits, so that an answer that is held back counts as lost after 300 ms and the
        // test does not wait for the usual time.
        f->controller->api().setTimeouts(std::chrono::milliseconds(300), std::chrono::milliseconds(300));
        FakeHold never;
        // The client repeats a lost exchange once by itself: both are lost.
        f->server.queue("POST", kSettlementsPath, FakeResponse::json(QJsonObject{}).held(never));
        // Queued answers are used up in order before the standing one. Two held answers cover the
        // first exchange and its repeat, and the third request finds the 201.
        f->server.queue("POST", kSettlementsPath, FakeResponse::json(QJsonObject{}).held(never));
        f->server.on("POST", kSettlementsPath, FakeResponse::json(QJsonObject{{"id", "n1"}}, 201));
        CouriersApi api(*f->controller);
        bool failed = false;
        try {
            awaitTask(api.acceptCourierCash(u"u1"_s, u"100"_s));
        } catch (const std::exception&) {
            // What type the failure has does not matter here, only that the caller learns of it:
            // that is when a user would press again.
            failed = true;
        }
        QVERIFY(failed);
        awaitTask(api.acceptCourierCash(u"u1"_s, u"100"_s));
        awaitTask(api.acceptCourierCash(u"u1"_s, u"100"_s));
        const QList<FakeRequest> sent = f->server.requests("POST", kSettlementsPath);
        // Four requests from three calls: the first call sends two, both lost; the second is the
        // retry that gets the 201; the third is a new acceptance.
        QCOMPARE(sent.size(), 4);
        QVERIFY(!sent.at(0).header("Idempotency-Key").isEmpty());
        // Requests 0, 1 and 2 are one operation and share a key, so the server can tell a repeat
        // from new money. Request 3 follows a taken answer and must differ, or a second handover
        // of the same sum would pass for the first.
        QCOMPARE(sent.at(1).header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QCOMPARE(sent.at(2).header("Idempotency-Key"), sent.at(0).header("Idempotency-Key"));
        QVERIFY(sent.at(3).header("Idempotency-Key") != sent.at(2).header("Idempotency-Key"));

        // Queued, so it meets the next request alone. This code does not surface as an ordinary
        // error: the api turns it into OperationRecorded.
        f->server.queue("POST", kSettlementsPath, FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s));
        bool recorded = false;
        try {
            awaitTask(api.acceptCourierCash(u"u1"_s, u"100"_s));
        } catch (const OperationRecorded& r) {
            // The operation's name is made of the branch and the courier, without the amount. A
            // key kept for one courier is therefore not used for another.
            recorded = r.name == CouriersApi::cashOperation(u"r2"_s, u"u1"_s);
        }
        QVERIFY(recorded);
        // The two held exchanges are let go before the fixture is torn down.
        never.release();
    }

    // The first failure waits in the loading frame with its retry; a retry brings the lists.
    void firstFailureWaitsWithRetry() {
        CouriersPage p;
        // The queued failure meets the first read of the couriers; the answer routed next serves
        // the reads after it, so the retry succeeds without a change of routes.
        p.f->server.queue("GET", kCouriersPath, FakeResponse::error(500, "INTERNAL_ERROR", "База недоступна"));
        p.routeCouriers(twoCouriers());
        p.routeSettlements({});
        p.open();
        // The frame may not be there yet, so it is looked for before its error is asked.
        QTRY_VERIFY(p.find<PageLoading>(u"couriersLoading"_s) && p.find<PageLoading>(u"couriersLoading"_s)->error());
        QTRY_VERIFY(p.shows(u"loadRetry"_s));
        QVERIFY(!p.loaded());
        // The failure is told in the loading frame with its button, not a second time as a page
        // message.
        QCOMPARE(p.shownError(), QString());
        p.press(u"loadRetry"_s);
        QTRY_VERIFY(p.loaded());
        QCOMPARE(courierIds(*p.screen), (QStringList{u"u1"_s, u"u2"_s}));
        QTRY_VERIFY(!p.find(u"couriersLoading"_s));
        QVERIFY(p.shows(u"courier-u1"_s));
    }

    // The first failure also gives way to a quiet poll that succeeds.
    void firstFailureGivesWayToAPoll() {
        CouriersPage p;
        p.f->server.queue("GET", kCouriersPath, FakeResponse::error(503, "UNAVAILABLE", "Занято"));
        p.routeCouriers(twoCouriers());
        p.routeSettlements({});
        p.open();
        QTRY_VERIFY(p.shows(u"loadRetry"_s));
        // The fixture opens the page with 15 seconds, which is 15000 ms. The timer must be running
        // even though nothing has loaded yet, since it is what brings the page back without the
        // user.
        QCOMPARE(p.screen->pollTimer()->interval(), 15000);
        QVERIFY(p.screen->pollTimer()->isActive());
        // True asks for the quiet load that a poll makes. Calling it directly saves the wait for
        // the timer, and awaiting it means the lists are in place on the next line.
        awaitTask(p.screen->_load(true));
        QVERIFY(p.loaded());
        QTRY_VERIFY(p.shows(u"courier-u2"_s));
    }

    // A sum that is no money text fails the load when it arrives, never a paint.
    void malformedMoneyFailsTheLoad_data() {
        QTest::addColumn<QJsonArray>("couriers");
        QTest::addColumn<QJsonArray>("settlements");
        // The comma is accepted from a user typing an amount, but in an answer "12,5" is
        // malformed: the server's sums are written with a point.
        QTest::newRow("cash on hand") << QJsonArray{courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s, {{"cashOnHand", "12,5"}})}
                                      << QJsonArray{};
        // Here the couriers are good and one settlement is not. The page still shows no lists:
        // both are taken together or not at all.
        QTest::newRow("a settlement") << twoCouriers()
                                      << QJsonArray{settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"1.x"_s)};
    }
    void malformedMoneyFailsTheLoad() {
        QFETCH(QJsonArray, couriers);
        QFETCH(QJsonArray, settlements);
        CouriersPage p;
        p.routeCouriers(couriers);
        p.routeSettlements(settlements);
        p.open();
        QTRY_VERIFY(p.shows(u"loadRetry"_s));
        QVERIFY(!p.loaded());
        QVERIFY(p.settled());
    }

    // With lists on screen a failing poll says nothing and changes nothing; a load the user
    // asked for says what failed, and the lists stay.
    void laterFailuresKeepTheLists() {
        CouriersPage p;
        openLoaded(p, twoCouriers(), {settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"8600.00"_s)});
        // Only the settlements fail; the couriers still answer. The half that arrived must not
        // replace what is shown.
        p.f->server.on("GET", kSettlementsPath, FakeResponse::error(503, "UNAVAILABLE", "Сервер занят"));
        // awaitTask passes a task's exception on, so reaching the next line also shows that a
        // quiet load keeps its failure to itself.
        awaitTask(p.screen->_load(true));
        QCOMPARE(p.shownError(), QString());
        QCOMPARE(settlementIds(*p.screen), QStringList{u"s1"_s});
        // The button asks for a load that is not quiet. Against the same failing route it gives a
        // message, where the poll above gave none.
        p.press(u"couriersRefresh"_s);
        QTRY_VERIFY(!p.shownError().isEmpty());
        QCOMPARE(courierIds(*p.screen), (QStringList{u"u1"_s, u"u2"_s}));
        QCOMPARE(settlementIds(*p.screen), QStringList{u"s1"_s});
        QVERIFY(p.shows(u"settlement-s1"_s));
    }

    // A poll that was under way when a settlement was confirmed answers late, with the
    // settlement still pending: the confirm's own load is newer and stands.
    void aLatePollNeverUndoesAConfirm() {
        CouriersPage p;
        const QJsonObject pending = settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"8600.00"_s);
        openLoaded(p, twoCouriers(), {pending});
        FakeHold late;
        // The held answer is queued for the poll and still has the settlement in it. The empty
        // list routed next is what the confirm's own load will get.
        p.f->server.queue("GET", kSettlementsPath, FakeResponse::json(itemsOf({pending})).held(late));
        p.routeSettlements({});
        auto pollCall = p.screen->_load(true);
        // The poll's request must have taken the queued answer before the button is pressed.
        // Otherwise the confirm's load could take it, and the test would no longer have an old
        // answer arriving after a new one.
        QVERIFY(late.waitForRequest());
        p.press(u"confirm-s1"_s);
        QTRY_COMPARE(p.f->server.count("POST", kSettlementsPath + u"/s1/confirm"_s), 1);
        // The list empties while the poll is still held, so this is the work of the newer load.
        QTRY_VERIFY(settlementIds(*p.screen).isEmpty());
        late.release();
        // The poll is awaited to its end, so its stale answer has had its chance to be applied
        // before the list is looked at again. The task is handed over by move because it cannot be
        // copied.
        awaitTask(std::move(pollCall));
        QVERIFY(p.settled());
        QVERIFY(settlementIds(*p.screen).isEmpty());
        QVERIFY(!p.painted(u"settlement-s1"_s));
        QVERIFY(p.message());
        QCOMPARE(p.message()->text, u"Готово"_s);
    }

    // A poll does not start while a load runs.
    void aPollLeavesARunningLoadAlone() {
        CouriersPage p;
        openLoaded(p, twoCouriers());
        FakeHold hold;
        // Holding the couriers' answer keeps the first load running for as long as the test needs.
        p.f->server.queue("GET", kCouriersPath, FakeResponse::json(itemsOf(twoCouriers())).held(hold));
        auto loadCall = p.screen->_load(false);
        QVERIFY(hold.waitForRequest());
        const int before = p.f->server.count("GET", kCouriersPath);
        // The quiet load returns although the other is still held; if it waited for the held
        // answer, this line would not finish.
        awaitTask(p.screen->_load(true));
        QCOMPARE(p.f->server.count("GET", kCouriersPath), before);
        hold.release();
        awaitTask(std::move(loadCall));
        QVERIFY(p.settled());
        // Counted again after the release: the poll that was turned away was dropped, not put off
        // until the running load ended.
        QCOMPARE(p.f->server.count("GET", kCouriersPath), before);
    }

    // Only a plain decimal above zero is an amount; it goes as typed, trimmed, "," as ".".
    void cashAmounts_data() {
        QTest::addColumn<QString>("typed");
        // An empty text marks a refused amount, since the check below turns a missing value into
        // an empty string.
        QTest::addColumn<QString>("sent");
        QTest::newRow("whole") << "1500" << "1500";
        QTest::newRow("decimal comma") << "1500,5" << "1500.5";
        QTest::newRow("two places") << " 12.05 " << "12.05";
        QTest::newRow("inner blank") << "1 500" << "";
        QTest::newRow("zero") << "0" << "";
        QTest::newRow("zero cents") << "0.00" << "";
        QTest::newRow("negative") << "-5" << "";
        QTest::newRow("third decimal") << "1.005" << "";
        // This and the next two rows are forms that a general number parser may take. An amount
        // must be digits with at most two decimals, so they are refused.
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("infinity") << "inf" << "";
        QTest::newRow("hexadecimal") << "0x10" << "";
        QTest::newRow("bare point") << "5." << "";
        QTest::newRow("plus") << "+5" << "";
        QTest::newRow("empty") << "  " << "";
        // Twenty nines are a well-formed decimal, yet refused: the shape of the text is not the
        // only thing checked, its size counts too.
        QTest::newRow("beyond any sum") << "99999999999999999999" << "";
    }
    void cashAmounts() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(courierCashAmount(typed).value_or(QString()), sent);
    }

    // The dialog starts with the cash on hand less a trailing ".00"; what is typed goes as
    // checked, a blank reference sends no key, and a refused amount sends nothing.
    void cashDialog_data() {
        QTest::addColumn<QString>("onHand");
        QTest::addColumn<QString>("prefill");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QJsonObject>("body");
        const QJsonObject base{{"restaurantId", "r2"}, {"courierUserId", "u1"}};
        // The reference of two blanks is trimmed to nothing and its key is left out of the body,
        // not sent as an empty text. The amount "1500,5" goes as "1500.5".
        QTest::newRow("whole prefill") << "2000.00" << "2000" << "1500,5" << "  "
                                       << merged(base, {{"amount", "1500.5"}});
        // Only a trailing ".00" is cut from the prefill, so ".10" stays in full. The reference
        // loses its outer blanks and keeps the inner ones.
        QTest::newRow("cents kept") << "2000.10" << "2000.10" << "2000.10" << " сдал весь день "
                                    << merged(base, {{"amount", "2000.10"}, {"reference", "сдал весь день"}});
        // An empty expected body marks a row whose amount is refused; the test then takes its
        // other branch.
        QTest::newRow("inner blank") << "2000.00" << "2000" << "1 500" << "" << QJsonObject();
        QTest::newRow("negative") << "2000.00" << "2000" << "-5" << "" << QJsonObject();
        QTest::newRow("zero") << "2000.00" << "2000" << "0" << "" << QJsonObject();
    }
    void cashDialog() {
        QFETCH(QString, onHand);
        QFETCH(QString, prefill);
        QFETCH(QString, typed);
        QFETCH(QString, reference);
        QFETCH(QJsonObject, body);
        CouriersPage p;
        openLoaded(p, {courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s, {{"cashOnHand", onHand}})});
        // The first load's requests are dropped from the log, so the single read of the couriers
        // counted at the end is the reload after the acceptance.
        p.f->server.clearLog();
        p.press(u"acceptCash-u1"_s);
        QTRY_VERIFY(visibleNamed(u"cashAmount"_s));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"cashAmount"_s))->text(), prefill);
        // The label, unlike the field, groups the thousands and writes a decimal comma: "2000.10"
        // shows as 2 000,10 and "2000.00" as 2 000.
        const QString hint = onHand.endsWith(u".10") ? u"2"_s + kNo + u"000,10"_s : u"2"_s + kNo + u"000"_s;
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"cashOnHand"_s))->text(), u"На руках: "_s + hint + kNo + u"₸"_s);
        QTRY_COMPARE(QApplication::focusWidget(), visibleNamed(u"cashAmount"_s));
        // The first dialog was opened to look at its prefill. It is cancelled because acceptCash
        // opens one of its own.
        pressControl(visibleNamed(u"cashAcceptCancel"_s));
        QTRY_VERIFY(!visibleNamed(u"cashAmount"_s));
        acceptCash(p, u"u1"_s, typed, reference);
        // The refusal appears as a page message after the dialog has closed. The requests are
        // settled before the count, so a late one would still be seen.
        if (body.isEmpty()) {
            QTRY_COMPARE(p.shownError(), u"Сумма: введите число больше нуля"_s);
            QVERIFY(p.settled());
            QCOMPARE(p.f->server.count("POST", kSettlementsPath), 0);
            return;
        }
        QTRY_COMPARE(p.f->server.count("POST", kSettlementsPath), 1);
        QCOMPARE(p.f->server.requests("POST", kSettlementsPath).first().json().toObject(), body);
        // Then the page reads the lists again, and says the cash was taken.
        QTRY_COMPARE(p.f->server.count("GET", kCouriersPath), 1);
        QVERIFY(p.settled());
        QTRY_VERIFY(p.message());
        QCOMPARE(p.message()->text, u"Готово"_s);
    }

    // The server knows the key already: the page says the cash was recorded, after a reload.
    void recordedCashShowsAsRecorded() {
        CouriersPage p;
        openLoaded(p, twoCouriers());
        p.f->server.on("POST", kSettlementsPath, FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s));
        const int reads = p.f->server.count("GET", kCouriersPath);
        acceptCash(p, u"u1"_s, u"2000"_s, QString());
        // Recognised by the message's key and not by its words, which depend on the language.
        QTRY_VERIFY(p.message() && p.message()->key == u"operationRecorded");
        QVERIFY(p.settled());
        // At least one more read than before: the lists must be fresh when the page says that the
        // cash was recorded.
        QVERIFY(p.f->server.count("GET", kCouriersPath) >= reads + 1);
    }

    // An OFFLINE courier has no status button; an UNAVAILABLE one is brought back without a
    // reason; any other is asked for one, and going back sends nothing.
    void statusButtons() {
        CouriersPage p;
        openLoaded(p, {courierJson(u"u1"_s, u"Ерлан"_s, u"OFFLINE"_s),
                       courierJson(u"u2"_s, u"Нурлан"_s, u"UNAVAILABLE"_s, {{"unavailableReason", "Сломался самокат"}}),
                       courierJson(u"u3"_s, u"Дана"_s, u"AVAILABLE"_s)});
        // Three couriers, three cases: no button, the button that brings back, the button that
        // takes off. Being offline removes the status button alone, as cash can still be accepted
        // from that courier.
        QVERIFY(!p.painted(u"status-u1"_s));
        QVERIFY(p.painted(u"acceptCash-u1"_s));
        QCOMPARE(p.painted(u"status-u2"_s)->text, u"Вернуть к заказам"_s);
        QCOMPARE(p.painted(u"status-u3"_s)->text, u"Снять с заказов"_s);
        p.f->server.clearLog();

        p.press(u"status-u2"_s);
        QTRY_COMPARE(p.f->server.count("POST", kCouriersPath + u"/u2/status"_s), 1);
        // The request is already out and no dialog has appeared: bringing a courier back takes a
        // single press.
        QVERIFY(!visibleNamed(u"reason"_s));
        QCOMPARE(p.f->server.requests("POST", kCouriersPath + u"/u2/status"_s).first().json().toObject(),
                 (QJsonObject{{"status", "AVAILABLE"}}));
        // Waits for this reload so that it is not mixed with the next one. The count of 2 at the
        // end of the test builds on it.
        QTRY_COMPARE(p.f->server.count("GET", kCouriersPath), 1);

        p.press(u"status-u3"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QVERIFY(labelShown(u"Дана: недоступен для новых заказов"_s));
        pressControl(visibleNamed(u"reasonBack"_s));
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        QVERIFY(p.settled());
        // Checked after the page is quiet, so a request sent by the cancelled dialog would have
        // been logged by now.
        QCOMPARE(p.f->server.count("POST", kCouriersPath + u"/u3/status"_s), 0);

        p.press(u"status-u3"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Обед"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        QTRY_COMPARE(p.f->server.count("POST", kCouriersPath + u"/u3/status"_s), 1);
        QCOMPARE(p.f->server.requests("POST", kCouriersPath + u"/u3/status"_s).first().json().toObject(),
                 (QJsonObject{{"status", "UNAVAILABLE"}, {"reason", "Обед"}}));
        QTRY_COMPARE(p.f->server.count("GET", kCouriersPath), 2);
        QVERIFY(p.settled());
    }

    // Without "delivery.assign" a courier has only the reconciliation; a settlement shows the
    // history with the journal's finance right, else nothing.
    void rightsDecideTheActions_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("courierActions");
        QTest::addColumn<QStringList>("settlementActions");
        QTest::newRow("dispatcher") << kAssignRights
                                    << QStringList{"reconcile-u1", "acceptCash-u1", "vehicle-u1", "status-u1"}
                                    << QStringList{"history-s1", "reject-s1", "confirm-s1"};
        QTest::newRow("assign only") << QStringList{"delivery.assign"}
                                     << QStringList{"reconcile-u1", "acceptCash-u1", "vehicle-u1", "status-u1"}
                                     << QStringList{"reject-s1", "confirm-s1"};
        QTest::newRow("journal only") << QStringList{"journal.finance.view"} << QStringList{"reconcile-u1"}
                                      << QStringList{"history-s1"};
        QTest::newRow("neither") << QStringList{"delivery.view"} << QStringList{"reconcile-u1"} << QStringList{};
    }
    void rightsDecideTheActions() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, courierActions);
        QFETCH(QStringList, settlementActions);
        CouriersPage p(rights);
        // The courier is BUSY on purpose: for an OFFLINE one the status button is missing whatever
        // the rights are, and the rows would prove nothing about it.
        openLoaded(p, {courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s)},
                   {settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"8600.00"_s)});
        // Presence is compared with the expected list both ways, so a button that shows without
        // its right fails the test just as a missing one does.
        for (const QString key : {"reconcile-u1", "acceptCash-u1", "vehicle-u1", "status-u1"})
            QCOMPARE(p.painted(key).has_value(), courierActions.contains(key));
        for (const QString key : {"history-s1", "reject-s1", "confirm-s1"})
            QCOMPARE(p.painted(key).has_value(), settlementActions.contains(key));
    }

    // The subtitle's parts, joined by " · ": a vehicle without a type shows none of it.
    void subtitles_data() {
        QTest::addColumn<QJsonObject>("courier");
        QTest::addColumn<QString>("subtitle");
        // Shift time and cash are both converted: 03:15 UTC reads as 08:15 at the branch, and
        // 12400.50 is rounded to the whole 12 401.
        QTest::newRow("on shift with all")
            << courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s,
                           {{"activeDeliveries", 2},
                            {"shift", QJsonObject{{"checkInAt", "2025-03-05T03:15:00Z"}}},
                            {"vehicle", QJsonObject{{"type", "CAR"}, {"plate", "777 ABC 02"}}},
                            {"cashOnHand", "12400.50"}})
            << u"Везёт заказы · на смене с 08:15 · Автомобиль 777 ABC 02 · доставок в руках: 2 · наличных: 12"_s + kNo +
                   u"401"_s + kNo + u"₸"_s;
        // The reason follows the status at once. With no shift and no cash in the answer those
        // parts are left out with their separators, while the deliveries show even at 0.
        QTest::newRow("unavailable with a reason")
            << courierJson(u"u2"_s, u"Нурлан"_s, u"UNAVAILABLE"_s,
                           {{"unavailableReason", "Сломался самокат"}, {"vehicle", QJsonObject{{"type", "SCOOTER"}}}})
            << u"Недоступен · Сломался самокат · Скутер · доставок в руках: 0"_s;
        QTest::newRow("a plate without a type")
            << courierJson(u"u3"_s, u"Болат"_s, u"OFFLINE"_s, {{"vehicle", QJsonObject{{"plate", "001 KZ 02"}}}})
            << u"Не на смене · доставок в руках: 0"_s;
    }
    void subtitles() {
        QFETCH(QJsonObject, courier);
        QFETCH(QString, subtitle);
        CouriersPage p;
        openLoaded(p, {courier});
        const QString id = courier.value("userId").toString();
        const QStringList shown = p.labels(u"courier-"_s + id);
        QCOMPARE(shown.value(0), courier.value("name").toString());
        QCOMPARE(shown.value(1), subtitle);
    }

    // A settlement: name, method and whole amount; the time and the reference; a reject asks
    // for a reason titled by them; none of it without settlements, and the empty list says so.
    void settlementCards() {
        CouriersPage p;
        // No couriers, two settlements: one of a known method with a reference, one of a method
        // the page has no words for, which shows as «другой способ».
        openLoaded(p, {}, {settlementJson(u"s1"_s, u"Асет"_s, u"KASPI_GOLD_TRANSFER"_s, u"4150.50"_s,
                                          {{"reference", "Перевод 88213"}}),
                           settlementJson(u"s2"_s, u"Ерлан"_s, u"BANK"_s, u"1200.00"_s)});
        QCOMPARE(p.text(u"awaitingConfirmation"_s), u"Ожидают подтверждения"_s);
        // The card rounds 4150.50 up to 4 151, and its 05:30 UTC shows as 10:30. Just the first
        // two lines are compared.
        QCOMPARE(p.labels(u"settlement-s1"_s).mid(0, 2),
                 (QStringList{u"Асет · перевод Kaspi Gold · 4"_s + kNo + u"151"_s + kNo + u"₸"_s,
                              u"создано 10:30 · Перевод 88213"_s}));
        QCOMPARE(p.labels(u"settlement-s2"_s).value(0), u"Ерлан · другой способ · 1"_s + kNo + u"200"_s + kNo + u"₸"_s);
        QCOMPARE(p.text(u"noCouriers"_s), u"У филиала нет курьеров"_s);
        p.f->server.clearLog();

        p.press(u"reject-s1"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        // The title of the reject dialog gives the exact 4 150,50, where the card shows the
        // rounded sum.
        QVERIFY(labelShown(u"Отклонить перевод Kaspi Gold 4"_s + kNo + u"150,50"_s + kNo + u"₸, Асет"_s));
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Не та сумма"_s);
        pressControl(visibleNamed(u"confirmReason"_s));
        QTRY_COMPARE(p.f->server.count("POST", kSettlementsPath + u"/s1/reject"_s), 1);
        // The reload after the reject has to be over before the route changes below, or it could
        // pick up the empty list meant for the load that follows.
        QTRY_COMPARE(p.f->server.count("GET", kCouriersPath), 1);
        QVERIFY(p.settled());

        p.routeSettlements({});
        awaitTask(p.screen->_load(false));
        // With nothing pending, both the title and the line that parts the two lists are taken
        // away, not left above an empty space.
        QVERIFY(!p.find(u"awaitingConfirmation"_s));
        QVERIFY(!p.find(u"settlementsDivider"_s));
    }

    // A new language words the lists where they stand: the same lists, their titles and cards in
    // the new words, nothing asked again.
    void aLanguageSwitchKeepsTheLists() {
        CouriersPage p;
        openLoaded(p, twoCouriers(), {settlementJson(u"s1"_s, u"Асет"_s, u"KASPI_GOLD_TRANSFER"_s, u"4150.50"_s)});
        // These pointers turn null when their widget is destroyed. A plain address could match a
        // new widget made in the same place, so the checks ask both that it lives and that it is
        // the one found by name.
        const QPointer<QWidget> lists = p.find(u"couriersLists"_s);
        const QPointer<QWidget> settlements = p.find(u"settlements"_s);
        const QPointer<QWidget> couriers = p.find(u"couriers"_s);
        QVERIFY(lists && settlements && couriers);
        const QString before = p.labels(u"courier-u2"_s).value(1);
        // The number of requests so far, to whatever path; equal afterwards means that the switch
        // read nothing again.
        const qsizetype asked = p.f->server.requests().size();

        // Held in a variable to the end of the test, so that the new language stays in force
        // through the checks.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const DeliveryTexts& kk = appStrings().delivery();
        QVERIFY(lists && lists == p.find(u"couriersLists"_s));
        QVERIFY(settlements && settlements == p.find(u"settlements"_s));
        QVERIFY(couriers && couriers == p.find(u"couriers"_s));
        QCOMPARE(p.text(u"awaitingConfirmation"_s), kk.awaitingConfirmation());
        // Both halves are needed: the subtitle has changed, and it starts with the new language's
        // word for the status.
        QVERIFY(p.labels(u"courier-u2"_s).value(1) != before);
        QVERIFY(p.labels(u"courier-u2"_s).value(1).startsWith(kk.courierStatus(u"AVAILABLE"_s)));
        QCOMPARE(p.f->server.requests().size(), asked);
    }

    // With no courier, the line that says so takes the new words where it stands.
    void aLanguageSwitchKeepsTheEmptyList() {
        CouriersPage p;
        openLoaded(p, {}, {});
        const QPointer<QLabel> none = qobject_cast<QLabel*>(p.find(u"noCouriers"_s));
        QVERIFY(none);
        // Notes the widgets under the screen as they are now; gone() then names those that have
        // been destroyed since.
        const KeptWidgets kept(p.screen);

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QVERIFY(none && none == p.find(u"noCouriers"_s));
        QCOMPARE(none->text(), appStrings().delivery().noCouriers());
        // Guards the check above it: were the line worded alike in both languages, it would pass
        // without the text having been changed.
        QVERIFY(none->text() != stringsFor(u"ru"_s).delivery().noCouriers());
    }

    // A new theme colours the lists where they stand: the same lists, their title and the
    // couriers' status dots in the new colours, the settlements' cards not laid out again (the
    // one under the pointer stays lit), nothing asked again.
    void aThemeSwitchKeepsTheLists() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        CouriersPage p;
        openLoaded(p, twoCouriers(), {settlementJson(u"s1"_s, u"Асет"_s, u"KASPI_GOLD_TRANSFER"_s, u"4150.50"_s)});
        const QPointer<QWidget> lists = p.find(u"couriersLists"_s);
        const QPointer<TabroCardColumn> couriers = qobject_cast<TabroCardColumn*>(p.find(u"couriers"_s));
        const QPointer<TabroCardColumn> settlements = qobject_cast<TabroCardColumn*>(p.find(u"settlements"_s));
        const QPointer<QLabel> title = qobject_cast<QLabel*>(p.find(u"awaitingConfirmation"_s));
        QVERIFY(lists && couriers && settlements && title);
        // Waits for the first paint, which is when the column records the range of cards it has
        // painted. Without it the same check after the switch would have nothing to compare with.
        QTRY_VERIFY(settlements->lastPainted().first == 0);
        const qsizetype asked = p.f->server.requests().size();

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        const TabroTheme& dark = TabroTheme::of(p.screen);
        QVERIFY(dark.isDark());
        QVERIFY(lists && lists == p.find(u"couriersLists"_s));
        QVERIFY(couriers && couriers == p.find(u"couriers"_s));
        QVERIFY(settlements && settlements == p.find(u"settlements"_s));
        // Read straight after the switch, with no waiting: a column laid out anew would have lost
        // its painted range at this point.
        QCOMPARE(settlements->lastPainted().first, 0);
        QVERIFY(title && title == p.find(u"awaitingConfirmation"_s));
        QCOMPARE(title->palette().color(QPalette::WindowText).rgb(), dark.neutrals.text.rgb());
        // The number is checked before the loop reads cards and couriers by a common index, since
        // the two lists run in step.
        QCOMPARE(couriers->cards().size(), size_t(2));
        for (size_t i = 0; i < couriers->cards().size(); ++i)
            QCOMPARE(couriers->cards()[i].dot, CouriersScreen::_color(p.screen->couriers()->at(qsizetype(i)).status, dark));
        QCOMPARE(p.f->server.requests().size(), asked);
    }

    // The vehicle dialog starts at the courier's type, or CAR; a cleared plate sends none.
    void vehicleDialog() {
        CouriersPage p;
        openLoaded(p, {courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s, {{"vehicle", QJsonObject{{"plate", "  "}}}}),
                       courierJson(u"u2"_s, u"Дана"_s, u"BUSY"_s,
                                   {{"vehicle", QJsonObject{{"type", "SCOOTER"}, {"plate", "S-07"}}}})});
        // This courier has a vehicle without a type and a plate of two blanks, so the dialog must
        // fall back to CAR, shown as «Автомобиль».
        p.press(u"vehicle-u1"_s);
        QTRY_VERIFY(visibleNamed(u"vehicleType"_s));
        auto* combo = qobject_cast<TabroSelect*>(visibleNamed(u"vehicleType"_s))->combo();
        QCOMPARE(combo->currentText(), u"Автомобиль"_s);
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        QCOMPARE(offered, (QStringList{u"Автомобиль"_s, u"Мотоцикл"_s, u"Скутер"_s, u"Велосипед"_s, u"Пешком"_s}));
        combo->setCurrentIndex(4);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so the test emits it for whoever listens to that signal. Index 4 is the last
        // of the five, «Пешком», sent as FOOT.
        Q_EMIT combo->activated(4);
        QTRY_COMPARE(combo->currentText(), u"Пешком"_s);
        pressControl(visibleNamed(u"vehicleSave"_s));
        QTRY_COMPARE(p.f->server.count("PUT", kCouriersPath + u"/u1/vehicle"_s), 1);
        // The blank plate is not sent at all, not even as an empty text.
        QCOMPARE(p.f->server.requests("PUT", kCouriersPath + u"/u1/vehicle"_s).first().json().toObject(),
                 (QJsonObject{{"type", "FOOT"}}));
        QVERIFY(p.settled());
        // The second dialog uses the same widget names, so the first must be gone before they are
        // looked up again.
        QTRY_VERIFY(!visibleNamed(u"vehiclePlate"_s));

        p.press(u"vehicle-u2"_s);
        QTRY_VERIFY(visibleNamed(u"vehiclePlate"_s));
        QCOMPARE(qobject_cast<QLineEdit*>(visibleNamed(u"vehiclePlate"_s))->text(), u"S-07"_s);
        pressControl(visibleNamed(u"vehicleSave"_s));
        QTRY_COMPARE(p.f->server.count("PUT", kCouriersPath + u"/u2/vehicle"_s), 1);
        // Nothing was edited, and saving still sends the full vehicle, type and plate, as the
        // dialog was filled with them.
        QCOMPARE(p.f->server.requests("PUT", kCouriersPath + u"/u2/vehicle"_s).first().json().toObject(),
                 (QJsonObject{{"type", "SCOOTER"}, {"plate", "S-07"}}));
        QVERIFY(p.settled());
    }

    // A failed action is reported and the page still reads the lists again.
    void aFailedActionStillReloads() {
        CouriersPage p;
        openLoaded(p, twoCouriers(), {settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"8600.00"_s)});
        p.f->server.on("POST", kSettlementsPath + u"/s1/confirm"_s, FakeResponse::error(409, "CONFLICT", "Уже подтверждено"));
        p.f->server.clearLog();
        p.press(u"confirm-s1"_s);
        QTRY_VERIFY(!p.shownError().isEmpty());
        // After a conflict the shown list may be out of date, so the read follows the failure too.
        // The log was cleared before the press, so 1 means exactly this reload.
        QTRY_COMPARE(p.f->server.count("GET", kCouriersPath), 1);
        QVERIFY(p.settled());
    }

    // A courier taken back in one couriers page reaches every other one open through the change
    // notice: each reads the lists once, quietly (the lists stay while the read is out), and the
    // page that wrote reads them once, not again for its own notice.
    void aWriteRereadsTheOtherPagesOnce() {
        CouriersPage p;
        const QJsonArray before{courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s),
                                courierJson(u"u2"_s, u"Дана"_s, u"UNAVAILABLE"_s, {{"unavailableReason", "Обед"}})};
        openLoaded(p, before);
        // Declared after the page, so these windows are destroyed before it, while the controller
        // their screens refer to still exists.
        std::vector<std::unique_ptr<QWidget>> windows;
        std::vector<QPointer<CouriersScreen>> others;
        for (int i = 0; i < 2; ++i) {
            windows.push_back(std::make_unique<QWidget>());
            auto* layout = new QVBoxLayout(windows.back().get());
            others.emplace_back(new CouriersScreen(*p.f->controller, std::chrono::seconds(15), windows.back().get()));
            layout->addWidget(others.back());
            windows.back()->show();
        }
        QTRY_VERIFY(others[0]->couriers() && others[1]->couriers());
        QVERIFY(p.settled());
        p.f->server.clearLog();
        FakeHold gate;
        // Replaces the standing route, so whichever page asks next is held at the same gate and
        // gets the changed courier.
        p.f->server.on("GET", kCouriersPath,
                       FakeResponse::json(itemsOf({before[0], courierJson(u"u2"_s, u"Дана"_s, u"AVAILABLE"_s)}))
                           .held(gate));

        p.press(u"status-u2"_s);
        // Three waiting reads: one from the page that wrote and one from each of the two others.
        QTRY_COMPARE(gate.waiting(), 3);
        for (const QPointer<CouriersScreen>& other : others) {
            // While the reads are held the old status is still shown and no loading frame has come
            // up, which is what makes them quiet.
            QCOMPARE(other->couriers()->at(1).status, u"UNAVAILABLE"_s);
            QVERIFY(!other->findChild<PageLoading*>());
        }
        gate.release();
        for (const QPointer<CouriersScreen>& other : others)
            QTRY_COMPARE(other->couriers()->at(1).status, u"AVAILABLE"_s);
        QTRY_COMPARE(p.screen->couriers()->at(1).status, u"AVAILABLE"_s);
        QVERIFY(p.settled());
        // Lets queued notices run before the counting, so a second read set off by one would show:
        // the total would be more than 3.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.f->server.count("GET", kCouriersPath), 3);
        QCOMPARE(p.f->server.count("POST", kCouriersPath + u"/u2/status"_s), 1);
    }

    // After a reload every courier stands once: the cards of the last load are gone.
    void aLongListShowsEveryCourierOnce() {
        QJsonArray many;
        for (int i = 0; i < 30; ++i)
            many.append(courierJson(u"u%1"_s.arg(i), u"Курьер %1"_s.arg(i), u"BUSY"_s));
        CouriersPage p;
        p.routeCouriers(many);
        p.routeSettlements({});
        p.open();
        QTRY_VERIFY(p.loaded());
        // The second load brings the same thirty couriers. Cards added without clearing the last
        // ones would make sixty.
        awaitTask(p.screen->_load(false));
        const auto cards = [&p] {
            int n = 0;
            for (const QString& key : p.cardKeys())
                n += key.startsWith(u"courier-") ? 1 : 0;
            return n;
        };
        // The last courier is on the page, so the list has been filled to its end before the cards
        // are counted.
        QTRY_VERIFY(p.shows(u"courier-u29"_s));
        QVERIFY(queuedWorkDone());
        QCOMPARE(cards(), 30);
    }

    // The cards are painted: a poll that brings many more couriers makes no widget for them.
    void aPollMakesNoCourierWidgets() {
        CouriersPage p;
        // The settlement is there from the start and stays, so the number of couriers, from 1 to
        // 40, is the one thing that changes between the two counts of widgets.
        openLoaded(p, {courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s)},
                   {settlementJson(u"s1"_s, u"Ерлан"_s, u"CASH_TO_TILL"_s, u"8600.00"_s)});
        // Widgets due for deletion are still counted as children, so leftovers of the opening are
        // cleared before the first count, and those of the poll before the second.
        QVERIFY(queuedWorkDone());
        const qsizetype before = p.window->findChildren<QWidget*>().size();
        QJsonArray many;
        for (int i = 0; i < 40; ++i)
            many.append(courierJson(u"u%1"_s.arg(i), u"Курьер %1"_s.arg(i), u"BUSY"_s));
        p.routeCouriers(many);
        // Sets off the timer's signal by name, since timeout() is private to QTimer and cannot be
        // emitted from outside. The poll runs through the page's own connection without the wait
        // of 15 seconds.
        QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
        QTRY_VERIFY(p.shows(u"courier-u39"_s));
        QVERIFY(p.settled());
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.window->findChildren<QWidget*>().size(), before);
    }

    // A poll that brings the records shown leaves the page as it is: the same widgets, nothing
    // made; one that brings a changed courier words it in the lists already there.
    void pollsKeepTheLists() {
        CouriersPage p;
        openLoaded(p, twoCouriers(), {settlementJson(u"s1"_s, u"Асет"_s, u"KASPI_GOLD_TRANSFER"_s, u"4150.50"_s)});
        QVERIFY(queuedWorkDone());
        const QPointer<QWidget> lists = p.find(u"couriersLists"_s);
        const QPointer<QWidget> settlements = p.find(u"settlements"_s);
        const QPointer<QWidget> couriers = p.find(u"couriers"_s);
        const QPointer<QWidget> title = p.find(u"awaitingConfirmation"_s);
        QVERIFY(lists && settlements && couriers && title);
        // One poll from start to end: it notes the count, fires the timer, waits for exactly one
        // more read of the settlements, then for the page to be quiet.
        const auto poll = [&p] {
            const qsizetype asked = p.f->server.count("GET", kSettlementsPath);
            QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
            QTRY_COMPARE(p.f->server.count("GET", kSettlementsPath), asked + 1);
            QVERIFY(p.settled());
        };
        const auto same = [&] {
            return lists && lists == p.find(u"couriersLists"_s) && settlements && settlements == p.find(u"settlements"_s) &&
                   couriers && couriers == p.find(u"couriers"_s) && title && title == p.find(u"awaitingConfirmation"_s);
        };

        // Asks for more than the four pointers do: no widget in the whole window may have been
        // made or destroyed by a poll that brings the same records.
        const KeptWidgets unchanged(p.window.get());
        poll();
        QVERIFY2(unchanged.made().isEmpty(), qPrintable(unchanged.made().join(u", ")));
        QVERIFY2(unchanged.gone().isEmpty(), qPrintable(unchanged.gone().join(u", ")));
        QVERIFY(same());

        // A fresh snapshot, so that what it reports belongs to the second poll alone.
        const KeptWidgets changed(p.window.get());
        // u1 comes unchanged and u2 turns from AVAILABLE to UNAVAILABLE. Its subtitle and the
        // words on its button must both follow, inside the widgets already there.
        p.routeCouriers({courierJson(u"u1"_s, u"Ерлан"_s, u"BUSY"_s, {{"cashOnHand", "2000.00"}}),
                         courierJson(u"u2"_s, u"Дана"_s, u"UNAVAILABLE"_s)});
        poll();
        QVERIFY(p.labels(u"courier-u2"_s).value(1).startsWith(appStrings().delivery().courierStatus(u"UNAVAILABLE"_s)));
        QCOMPARE(p.text(u"status-u2"_s), appStrings().delivery().makeAvailable());
        QVERIFY2(changed.made().isEmpty(), qPrintable(changed.made().join(u", ")));
        QVERIFY2(changed.gone().isEmpty(), qPrintable(changed.gone().join(u", ")));
        QVERIFY(same());
    }

    // Settlements that come with a poll stand above the couriers, whose list stays.
    void settlementsThatComeStandAbove() {
        CouriersPage p;
        openLoaded(p, twoCouriers());
        const QPointer<QWidget> couriers = p.find(u"couriers"_s);
        // While nothing is pending the settlements have no widget at all, so the poll has to make
        // one and put it above a list that already stands.
        QVERIFY(couriers && !p.find(u"settlements"_s));
        p.routeSettlements({settlementJson(u"s1"_s, u"Асет"_s, u"KASPI_GOLD_TRANSFER"_s, u"4150.50"_s)});
        QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
        QTRY_VERIFY(p.shows(u"settlement-s1"_s));
        QVERIFY(p.settled());
        QVERIFY(couriers && couriers == p.find(u"couriers"_s));
        QWidget* lists = p.find(u"couriersLists"_s);
        // Positions are taken relative to the common parent, so widgets nested at different depths
        // can be compared.
        const auto top = [lists](const QString& name) { return lists->findChild<QWidget*>(name)->mapTo(lists, QPoint()).y(); };
        // Retried because a new widget gets its place when the layout next runs, which can be
        // after it first shows. From top to bottom the order is title, settlements, divider,
        // couriers.
        QTRY_VERIFY(top(u"awaitingConfirmation"_s) < top(u"settlements"_s));
        QVERIFY(top(u"settlementsDivider"_s) < top(u"couriers"_s));
    }

    // The status dot: brand colour (its dark accent in the dark theme), info, error, neutral.
    void statusColours() {
        // Needs no page and no server: the colour depends on the status and the theme alone. A
        // status the page does not know takes the neutral colour, as OFFLINE does.
        for (const bool dark : {false, true}) {
            const BrandPalette palette = BrandPalette::compute(QColor("#1F6FEB"));
            const TabroTheme t = dark ? TabroTheme::dark(palette) : TabroTheme::light(palette);
            QCOMPARE(CouriersScreen::_color(u"AVAILABLE"_s, t), dark ? t.palette.darkAccent : t.palette.color);
            QCOMPARE(CouriersScreen::_color(u"BUSY"_s, t), t.info.foreground);
            QCOMPARE(CouriersScreen::_color(u"UNAVAILABLE"_s, t), t.problem.foreground);
            QCOMPARE(CouriersScreen::_color(u"OFFLINE"_s, t), t.neutral.foreground);
            QCOMPARE(CouriersScreen::_color(u"SOMETHING"_s, t), t.neutral.foreground);
        }
    }

    // Closed while its load or an acceptance is in flight, the page is gone and nothing touches it.
    void closedMidLoadAndMidAcceptance() {
        {
            CouriersPage p;
            FakeHold hold;
            p.f->server.on("GET", kCouriersPath, FakeResponse::json(itemsOf(twoCouriers())).held(hold));
            p.routeSettlements({});
            p.open();
            // The request must have reached the server before the page is deleted; otherwise the
            // load would not be in flight and the case would not be tested.
            QVERIFY(hold.waitForRequest());
            // Deletes the screen alone, by its plain pointer. The window lives on and no longer
            // has it as a child, and p.screen turns null.
            delete p.screen.data();
            hold.release();
            // The answer now arrives at a controller that is alive and a page that is not. Waiting
            // here makes anything that still touched the page do so inside the test.
            QVERIFY(p.settled());
        }
        {
            CouriersPage p;
            openLoaded(p, twoCouriers());
            FakeHold hold;
            p.f->server.on("POST", kSettlementsPath, FakeResponse::json(QJsonObject{}, 201).held(hold));
            acceptCash(p, u"u1"_s, u"2000"_s, QString());
            QVERIFY(hold.waitForRequest());
            // Closes the whole window this time, with the acceptance unanswered. The harness sees
            // the empty pointer at its end and does not wait a second time.
            p.window.reset();
            hold.release();
            QVERIFY(p.settled());
        }
    }

    // The reconciliation opens as a window of its own kind, by the courier's id, and comes
    // back from its stored reference.
    void reconciliationWindow() {
        auto f = reportsFixture(kAssignRights);
        const WindowSpec opened = courierReconciliationWindow(*f->controller, u"u1"_s, u"Ерлан"_s);
        QCOMPARE(opened.kind, u"COURIER_RECONCILIATION"_s);
        // The reference stores the courier's id and not the name, so a window brought back from it
        // starts without the name.
        QCOMPARE(opened.ref.saved(), (QJsonObject{{"userId", "u1"}}));
        QCOMPARE(opened.title, u"Сверка курьера · Ерлан"_s);
        QCOMPARE(opened.heightShare, std::optional(0.85));
        QWidget holder;
        QCOMPARE(opened.liveTitle(&holder), std::optional(u"Сверка курьера · Ерлан"_s));
        // Routed before the page is made, because making it starts the read of the door payments.
        f->server.on("GET", kCouriersPath + u"/u1/door-payments"_s, FakeResponse::json(doorJson({})));
        // Declared after the holder, so the page is deleted first and leaves its parent's
        // children; the holder then has nothing left to delete.
        std::unique_ptr<QWidget> page(opened.page(&holder));
        QVERIFY(page->findChild<CourierReconciliation*>());

        const WindowKinds kinds = windowKinds(*f->controller);
        QVERIFY(kinds.contains(u"COURIER_RECONCILIATION"_s));
        // The way back: the kind picks the maker, and the maker builds the window from the stored
        // reference alone.
        const WindowSpec again = kinds.value(u"COURIER_RECONCILIATION"_s)(opened.ref);
        QCOMPARE(again.ref, opened.ref);
        QCOMPARE(again.kind, opened.kind);
        // The name was not stored, so the title need not be the one it was opened with; it must
        // just not be blank.
        QVERIFY(!again.title.isEmpty());
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

// Q_OBJECT stands in a .cpp here, so the .moc of this file has to be included after the class, as
// the last line does.
TABRO_TEST(CouriersScreenTest)
#include "couriers_screen_test.moc"
