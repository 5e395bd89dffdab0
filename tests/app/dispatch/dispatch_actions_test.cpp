// The board's cards and couriers over the fake server: what a card shows and offers for the
// user's rights, every action as the requests it sends (and the reload after each), the courier
// choice, and the couriers bar with its counts, cards and breakdown report.
#include "dispatch_fixture.h"
#include "format/display_forms.h"
#include "format/tabro_format.h"
#include "test_main.h"
#include "ui/common/branch_time.h"
#include "ui/common/message_area.h"
#include "ui/common/minute_tick.h"
#include "ui/delivery/couriers_screen.h"
#include "ui/delivery/dispatch_couriers.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

namespace {

// The holder on the cards that already have a courier. He has the same id, u1, as the free courier
// in shiftCouriers(), so he appears both on a card and in the courier list.
const QJsonObject kErlan{{"userId", "u1"}, {"name", "Ерлан"}};

// Takes the card by value, so the caller's object stays as it was. On a shared key the extra
// member wins, which the poll test uses to turn batch b1 into b9.
QJsonObject with(QJsonObject card, const QJsonObject& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it)
        card.insert(it.key(), it.value());
    return card;
}

// A transfer that has already happened. Undoing it assigns the delivery back to u-from, and the
// code "late" appears on the card in words, as "курьер задерживался".
QJsonObject transferJson() {
    return QJsonObject{{"fromCourierUserId", "u-from"},
                       {"fromName", "Тимур"},
                       {"at", "2025-03-05T06:40:00Z"},
                       {"reason", "late"}};
}

// A transfer the server proposes: the new courier would arrive at 07:10 where the holder would at
// 07:30, both in UTC. Accepting it assigns the delivery to the courier named here. The parameters
// let a test swap the proposal for another one while a dialog is open.
QJsonObject hintJson(const QString& to = u"u-to"_s, const QString& name = u"Дана"_s) {
    return QJsonObject{{"toCourierUserId", to},
                       {"toName", name},
                       {"holderDeliverAt", "2025-03-05T07:30:00Z"},
                       {"newDeliverAt", "2025-03-05T07:10:00Z"},
                       {"reason", "ближе"}};
}

// A server time as the board shows it: in the branch's zone, whatever the machine's.
QString local(const char* iso) {
    // The text is read as UTC because it ends in Z, then moved to the branch's zone and formatted.
    // The clock is looked up on each call, and the tests call this once the board is open.
    return TabroFormat::time(chosenBranchClock().of(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate)));
}

// One courier in each state, with ids the tests rely on: u1 is free, u2 is busy with 2 deliveries
// in hand, u3 is unavailable and u4 is off shift. The courier list of an action offers only the
// first two.
QJsonArray shiftCouriers() {
    return QJsonArray{
        courierJson(u"u1"_s, u"Ерлан"_s, u"AVAILABLE"_s), courierJson(u"u2"_s, u"Асет"_s, u"BUSY"_s, 2),
        courierJson(u"u3"_s, u"Нурлан"_s, u"UNAVAILABLE"_s), courierJson(u"u4"_s, u"Болат"_s, u"OFFLINE"_s)};
}

// The POST requests in the order they came, each reduced to its path and body. Comparing the whole
// list proves that nothing else was posted, not only that the expected request was. The count
// starts at the last clearing of the log, which openBoard() does as its final step.
QList<QJsonObject> posted(const FakeServer& server) {
    QList<QJsonObject> out;
    for (const FakeRequest& request : server.requests())
        if (request.method == "POST")
            out << QJsonObject{{"path", request.path.mid(7)}, {"body", request.json()}};
    return out;
}

// Joins each action's code and label, as in "assign=Переназначить", so that one list comparison
// checks the codes, the words and the order together.
QStringList codes(const CardActions& actions) {
    QStringList out;
    for (const auto& action : actions)
        out << action.first + u'=' + action.second;
    return out;
}

// The board with the given cards and the shift's couriers, settled, the log cleared.
void openBoard(BoardPage& p, const QJsonArray& cards, const QJsonArray& couriers = shiftCouriers(),
               const QJsonArray& batches = {}) {
    // The routes come before open(), because opening the page is what sends the first requests.
    // The wildcard answers any POST with an empty object; a test that needs a refusal or a held
    // reply registers its own path after this call.
    p.routeBoard(boardJson(cards, couriers, batches));
    p.routeReturned({});
    p.f->server.on("POST", u"/api/v1/**"_s, FakeResponse::json(QJsonObject{}));
    p.open(1280, 900);
    // The checks in this helper leave only the helper when they fail; the test that called it
    // still goes on to its next line.
    QTRY_VERIFY(p.screen->board());
    QVERIFY(p.settled());
    // With the log cleared last, the reads made by opening do not count, so boardReads() equal to
    // 1 later means exactly one reload since the board settled.
    p.f->server.clearLog();
}

// Returns a copy of the card as the board holds it now, which a later poll does not change. The
// board must be loaded, and an id that is not on it gives a default card.
BoardCard boardCard(const BoardPage& p, const QString& id) {
    for (const BoardCard& card : p.screen->board()->cards)
        if (card.deliveryId == id)
            return card;
    return {};
}

// One reason that writes the products off.
void routeCancelReasons(BoardPage& p) {
    // The id cr1 is what the tests look for: it is part of the option's name, cancelReason-cr1,
    // and is sent back as reasonId. The route is added once the board is open, as the reasons are
    // needed only when the cancel dialog appears.
    const QJsonObject reason{
        {"id", "cr1"}, {"name", "Гость отказался"}, {"writeOff", true}, {"active", true}};
    p.f->server.on("GET", u"/api/v1/cancel-reasons"_s,
                   FakeResponse::json(QJsonObject{{"items", QJsonArray{reason}}}));
}

// Waits for the reason dialog, so it can follow straight after the step that opens it. It returns
// once confirm is pressed, not when the request is done; callers wait for the action's task or for
// the reload.
void giveReason(const QString& text) {
    QTRY_VERIFY(visibleNamed(u"reason"_s));
    auto* field = qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s));
    // A test may already have typed into the field, as the reassignment test does with its two
    // letters, and that text must not be joined to this one.
    field->clear();
    typeInto(field, text);
    pressControl(visibleNamed(u"confirmReason"_s));
}

// Gives an empty string while no dialog title is visible, so QTRY_COMPARE can keep asking during
// the time a dialog takes to open.
QString shownTitle() {
    auto* title = qobject_cast<QLabel*>(visibleNamed(u"tabroDialogTitle"_s));
    return title ? title->text() : QString();
}

} // namespace

// The first two tables call plain functions on a card read from JSON and need no window. The
// remaining tests open the board. Its cards are painted and not made of widgets, so their parts
// are looked up with painted() under keys that end in the order number, such as "late-104", and
// come back as an optional with the text, tone and box.
class DispatchCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The order's own status matters only in the pair of assigned rows: once the order is ready
    // for pickup the label says so before it says "assigned". A status with no label on the board,
    // like DELIVERED, gives an empty text.
    void stateText_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("orderStatus");
        QTest::addColumn<QString>("text");
        QTest::newRow("pending") << u"PENDING"_s << QString() << u"Ждёт курьера"_s;
        QTest::newRow("assigned") << u"ASSIGNED"_s << u"COOKING"_s << u"Назначен"_s;
        QTest::newRow("assigned, ready") << u"ASSIGNED"_s << u"READY_FOR_PICKUP"_s << u"Готов, назначен"_s;
        QTest::newRow("picked up") << u"PICKED_UP"_s << QString() << u"Забрал"_s;
        QTest::newRow("on the way") << u"ON_THE_WAY"_s << QString() << u"В пути"_s;
        QTest::newRow("handover") << u"HANDOVER"_s << QString() << u"Нужна передача"_s;
        QTest::newRow("other") << u"DELIVERED"_s << QString() << QString();
    }
    void stateText() {
        QFETCH(QString, status);
        QFETCH(QString, orderStatus);
        QFETCH(QString, text);
        QJsonObject json = cardJson(u"d1"_s, 1, status);
        // Rows with no order status leave the card as cardJson() made it.
        if (!orderStatus.isEmpty())
            json.insert("orderStatus", orderStatus);
        QCOMPARE(boardStatusLabel(BoardCard::fromJson(json), Strings::of(nullptr).delivery()), text);
    }

    // The listed order is part of the expectation. The rows bring out what each action depends on:
    // assigning, taking off, splitting, transferring and handing over need delivery.assign;
    // cancelling needs order.cancel and an order ready for pickup; "why" needs no right, just a
    // batch.
    void actions_data() {
        QTest::addColumn<QJsonObject>("card");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("listed");
        const QStringList assign{u"delivery.assign"_s};
        const QJsonObject courier{{"courier", kErlan}};
        QTest::newRow("pending without courier")
            << cardJson(u"d1"_s, 1, u"PENDING"_s) << assign << QStringList{u"assign=Назначить курьеру"_s};
        // A pending delivery in a batch can be explained but not taken out of it; splitting is
        // offered in the assigned row below, where there is also a courier.
        QTest::newRow("pending in a batch")
            << cardJson(u"d1"_s, 1, u"PENDING"_s, {{"batchId", "b1"}}) << assign
            << QStringList{u"assign=Назначить курьеру"_s, u"why=Почему так"_s};
        // With a courier already there, "assign" keeps its code but is worded as a reassignment.
        // The hint adds a transfer that names its courier.
        QTest::newRow("assigned, batched, hinted")
            << cardJson(u"d1"_s, 1, u"ASSIGNED"_s,
                        with(courier, {{"batchId", "b1"}, {"transferHint", hintJson()}}))
            << assign
            << QStringList{u"assign=Переназначить"_s, u"unassign=Снять с курьера"_s,
                           u"split=Вынуть из пакета"_s, u"transfer=Передать курьеру Дана"_s,
                           u"why=Почему так"_s};
        // A card that was transferred offers the way back, naming the courier it came from.
        QTest::newRow("assigned, transferred")
            << cardJson(u"d1"_s, 1, u"ASSIGNED"_s, with(courier, {{"transfer", transferJson()}})) << assign
            << QStringList{u"assign=Переназначить"_s, u"unassign=Снять с курьера"_s,
                           u"undoTransfer=Вернуть курьеру Тимур"_s};
        QTest::newRow("assigned without the right")
            << cardJson(u"d1"_s, 1, u"ASSIGNED"_s,
                        with(courier, {{"transferHint", hintJson()}, {"transfer", transferJson()}}))
            << QStringList{} << QStringList{};
        QTest::newRow("handover with the right") << cardJson(u"d1"_s, 1, u"HANDOVER"_s, courier) << assign
                                                 << QStringList{u"handover=Передать другому курьеру"_s};
        QTest::newRow("handover, batched, no right")
            << cardJson(u"d1"_s, 1, u"HANDOVER"_s, with(courier, {{"batchId", "b1"}})) << QStringList{}
            << QStringList{u"why=Почему так"_s};
        QTest::newRow("ready order, cancel right")
            << cardJson(u"d1"_s, 1, u"ASSIGNED"_s, with(courier, {{"orderStatus", "READY_FOR_PICKUP"}}))
            << QStringList{u"delivery.assign"_s, u"order.cancel"_s}
            << QStringList{u"assign=Переназначить"_s, u"unassign=Снять с курьера"_s,
                           u"cancelReady=Отменить заказ (гость отказался)"_s};
        // The cancel request goes to the order and not to the delivery, so a ready card without an
        // order id has nothing to address and offers no cancel, even to a user with that right.
        QJsonObject noOrder = cardJson(u"d1"_s, 1, u"PENDING"_s, {{"orderStatus", "READY_FOR_PICKUP"}});
        noOrder.remove("orderId");
        QTest::newRow("ready, no order id") << noOrder << QStringList{u"order.cancel"_s} << QStringList{};
        // Once the courier is on the way, the assign right opens nothing.
        QTest::newRow("on the way") << cardJson(u"d1"_s, 1, u"ON_THE_WAY"_s, courier) << assign
                                    << QStringList{};
    }
    void actions() {
        QFETCH(QJsonObject, card);
        QFETCH(QStringList, rights);
        QFETCH(QStringList, listed);
        // The function under test takes the two rights as booleans. The names here are the same
        // ones that BoardPage is given as the user's permissions in the window tests.
        const BoardRights allowed{.assign = rights.contains(u"delivery.assign"_s),
                                  .cancel = rights.contains(u"order.cancel"_s)};
        QCOMPARE(codes(boardCardActions(BoardCard::fromJson(card), allowed, Strings::of(nullptr).delivery())),
                 listed);
    }

    // The lateness chip ticks with the program's clock: it keeps the server's word until the
    // arrival that word foresaw (due time and lateness) has passed, then grows a minute a
    // minute; a read that brings the card unchanged keeps counting, a changed card starts anew.
    void theLatenessTicksWithTheClock() {
        // The time sits behind a shared pointer that the replaced clock copies, so the test can
        // move it forward while the clock function still owns a share.
        auto now = std::make_shared<QDateTime>(QDate(2025, 3, 5), QTime(7, 0), QTimeZone::utc());
        const std::function<QDateTime()> before = BranchClock::menuNow();
        BranchClock::menuNow() = [now] { return *now; };
        // The clock is global to the program, so it is put back on any way out, a failed check
        // included. The guard is declared before the page and hence destroyed after it, which
        // means the page closes while the test's clock is still in place.
        const auto restore = qScopeGuard([&] { BranchClock::menuNow() = before; });
        BoardPage p({u"delivery.assign"_s});
        // Due at 07:06 and expected 4 minutes late, so the arrival the server foresees is 07:10.
        // Until then the chip repeats the server's number.
        const auto card = [](int late) {
            return cardJson(u"d1"_s, 104, u"ASSIGNED"_s,
                            {{"column", "ASSIGNED"},
                             {"expectedLateMinutes", late},
                             {"readyAt", "2025-03-05T06:55:00Z"},
                             {"slaDueAt", "2025-03-05T07:06:00Z"}});
        };
        openBoard(p, QJsonArray{card(4)});
        const auto late = [&] {
            const auto found = p.painted(u"late-104"_s);
            return found ? found->text : u"<none>"_s;
        };
        const auto minutes = [](int n) -> QString { return u"+"_s + Strings::of(nullptr).common().duration(n); };
        QCOMPARE(late(), minutes(4));
        *now = now->addSecs(8 * 60); // 07:08, before the foreseen 07:10
        // Moving the clock repaints nothing by itself; the tick is what makes the card work out
        // its lateness again. At 07:08 the due time has passed but the foreseen 07:10 has not, so
        // the chip still says 4 and not 2.
        MinuteTick::instance().tick();
        QCOMPARE(late(), minutes(4));
        *now = now->addSecs(24 * 60); // 07:32
        MinuteTick::instance().tick();
        // Past the foreseen arrival the chip counts from the due time: 07:32 less 07:06 is 26
        // minutes.
        QCOMPARE(late(), minutes(26));
        QCOMPARE(p.painted(u"times-104"_s)->text.left(5), u"готов"_s);

        // The same card is read again, still with the server's 4. As nothing in it changed, the
        // count must not fall back from 26.
        auto reloadCall = p.screen->_load(true);
        awaitTask(std::move(reloadCall));
        QCOMPARE(late(), minutes(26));
        // Now the card differs, so the server's new word replaces the count. Due 07:06 plus 30
        // minutes foresees 07:36, which is later than the clock's 07:32, and the chip shows 30 as
        // sent.
        p.routeBoard(boardJson(QJsonArray{card(30)}, shiftCouriers()));
        auto changedCall = p.screen->_load(true);
        awaitTask(std::move(changedCall));
        QCOMPARE(late(), minutes(30));
    }

    // Every line of a full card, in problem style too; the lateness chip and the heavy border
    // against none.
    void aFullCard() {
        BoardPage p({u"delivery.assign"_s});
        // Three cards share the board: one with every optional line filled, one with none of the
        // extras, and one in problem style. The plain card is what shows that a line is left out
        // when its data is missing.
        const QJsonObject full = cardJson(
            u"d1"_s, 104, u"ASSIGNED"_s,
            {{"column", "ASSIGNED"},
             {"expectedLateMinutes", 75},
             {"zone", QJsonObject{{"name", "Центр"}, {"color", "#2E7D32"}}},
             {"ertAt", "2025-03-05T06:50:00Z"},
             {"readyAt", "2025-03-05T06:55:00Z"},
             {"slaDueAt", "2025-03-05T07:30:00Z"},
             {"promisedDueAt", "2025-03-05T07:40:00Z"},
             {"direction", "СВ"},
             {"distanceKm", "3.1"},
             {"itemCount", 3},
             {"total", "5400.00"},
             {"source", "WEB"},
             {"intendedPaymentMethod", "CASH"},
             {"cashChangeFrom", "10000.00"},
             {"comment", "Позвонить"},
             {"courier", kErlan},
             {"routeSeq", 2},
             {"courierPosition", QJsonObject{{"lat", 43.2}, {"lng", 76.9}, {"at", "2025-03-05T07:01:00Z"}}},
             {"courierBackAt", "2025-03-05T07:50:00Z"},
             {"transfer", transferJson()},
             {"transferHint", hintJson()}});
        const QJsonObject plain = cardJson(u"d2"_s, 105, u"PENDING"_s, {{"column", "WAITING_COURIER"}});
        const QJsonObject problem =
            cardJson(u"d3"_s, 106, u"HANDOVER"_s,
                     {{"problem", "HANDOVER"}, {"problemText", "Курьер не может довезти"}});
        openBoard(p, QJsonArray{full, plain, problem});
        // Amounts use the no-break space both between thousands and before the currency sign, so
        // "5400.00" is shown as 5 400 ₸. A comparison written with ordinary spaces would fail
        // while looking the same on screen.
        const QString nbsp(QChar(0x00A0));
        const auto text = [&](const QString& key) {
            const auto found = p.painted(key);
            return found ? found->text : u"<none>"_s;
        };
        QCOMPARE(p.painted(u"cardNumber"_s, u"card-104"_s)->text, u"№ 104"_s);
        QCOMPARE(text(u"cardZone"_s), u"Центр"_s);
        QCOMPARE(p.painted(u"actions-104"_s)->tooltip, u"Действия"_s);
        const auto late = p.painted(u"late-104"_s);
        QCOMPARE(late->text, u"+"_s + Strings::of(nullptr).common().duration(75));
        QCOMPARE(late->tone, TabroStatus::problem);
        QCOMPARE(p.painted(u"state-104"_s)->text, u"Назначен"_s);
        QCOMPARE(p.painted(u"state-104"_s)->tone, TabroStatus::info);
        // Three moments in one line: when the order was ready, the due time and the promised time.
        // The card also carries an estimate, "ertAt", but with a ready time given the line shows
        // that instead.
        QCOMPARE(text(u"times-104"_s), u"готов "_s + local("2025-03-05T06:55:00Z") + u" · доставить до "_s +
                                           local("2025-03-05T07:30:00Z") + u" · обещано "_s +
                                           local("2025-03-05T07:40:00Z"));
        // The line joins the pieces the card has. This one starts with the direction and distance,
        // while the plain card below has neither and starts at the number of items.
        QCOMPARE(text(u"route-104"_s), u"СВ 3.1 км · 3 поз. · 5"_s + nbsp + u"400"_s + nbsp + u"₸"_s);
        QCOMPARE(text(u"address-104"_s), u"ул. Абая, 10"_s);
        QCOMPARE(text(u"channel-104"_s), Strings::of(nullptr).common().orderSource(u"WEB"_s) +
                                             u" · Наличные курьеру · Сдача с 10"_s + nbsp + u"000"_s + nbsp +
                                             u"₸"_s);
        QCOMPARE(text(u"comment-104"_s), u"«Позвонить»"_s);
        // The stop number, the time of the courier's last position and the time he is due back
        // each add a piece after the name; the position's coordinates themselves do not appear.
        QCOMPARE(text(u"courier-104"_s), u"Ерлан · точка 2 · место на карте "_s +
                                             local("2025-03-05T07:01:00Z") + u" · вернётся в "_s +
                                             local("2025-03-05T07:50:00Z"));
        QCOMPARE(text(u"transferred-104"_s),
                 u"Передан от Тимур в "_s + local("2025-03-05T06:40:00Z") + u": курьер задерживался"_s);
        QCOMPARE(text(u"transferHint-104"_s), u"Дана доставит в "_s + local("2025-03-05T07:10:00Z") +
                                                  u" вместо "_s + local("2025-03-05T07:30:00Z"));
        // A card with a hint offers the transfer on its face. The assign button belongs to cards
        // without a courier, so it is absent here and present on 105.
        QVERIFY(p.shows(u"transfer-104"_s));
        QVERIFY(!p.painted(u"assign-104"_s));

        // Not yet ready: the estimate instead; no courier: the assign button.
        QCOMPARE(text(u"route-105"_s), u"2 поз. · 5"_s + nbsp + u"400"_s + nbsp + u"₸"_s);
        QVERIFY(!p.painted(u"times-105"_s));
        QVERIFY(!p.painted(u"late-105"_s));
        QVERIFY(p.shows(u"assign-105"_s));
        QVERIFY(!p.painted(u"courier-105"_s));
        QVERIFY(!p.painted(u"channel-105"_s));

        // Problem style: its text and tone; the hand-over button without the right to hand over.
        QCOMPARE(text(u"problemText-106"_s), u"Курьер не может довезти"_s);
        QCOMPARE(p.painted(u"state-106"_s)->tone, TabroStatus::problem);
        QVERIFY(p.shows(u"handoverOpen-106"_s));

        // The border: 2 pixels of the problem tone when late, else 1 of the neutral border.
        const TabroTheme& t = TabroTheme::of();
        // A card has no widget of its own, so its picture is cut out of the column that paints it,
        // using the box recorded for that card.
        const auto grabCard = [&](const QString& key) {
            const auto card = p.painted(key);
            return card->column->grab(card->box).toImage();
        };
        const QImage lateCard = grabCard(u"card-104"_s);
        const QImage onTime = grabCard(u"card-105"_s);
        // The image is measured in device pixels: at a ratio of 2 the second logical pixel starts
        // at x = 2, not 1. Both images are sampled at half height, away from the corners.
        const int dpr = int(lateCard.devicePixelRatio());
        QCOMPARE(lateCard.pixelColor(1 * dpr, lateCard.height() / 2).rgb(), t.problem.foreground.rgb());
        // Two samples prove the thin border: pixel 0 has the border colour and pixel 1 is already
        // the card's surface. For the late card the one sample at pixel 1 is enough, since a
        // border 1 pixel wide would not reach it.
        QCOMPARE(onTime.pixelColor(0, onTime.height() / 2).rgb(), t.neutrals.border.rgb());
        QCOMPARE(onTime.pixelColor(1 * dpr, onTime.height() / 2).rgb(), t.neutrals.surface.rgb());
    }

    // The hand-over button opens the delivery's card, with or without rights.
    void tapsOpenTheCard() {
        // The empty list means a user without any of the board's rights. Such a card has no
        // actions menu, and the delivery's card it opens gets no board actions either.
        BoardPage p(QStringList{});
        openBoard(p, QJsonArray{cardJson(u"d3"_s, 106, u"HANDOVER"_s)});
        p.f->server.on("GET", u"/api/v1/deliveries/d3"_s,
                       FakeResponse::json(deliveryJson(u"d3"_s, 106, u"HANDOVER"_s)));
        QVERIFY(!p.painted(u"actions-106"_s));
        p.press(u"handoverOpen-106"_s);
        QTRY_VERIFY(p.screen->card());
        QCOMPARE(p.screen->card()->objectName(), u"delivery-d3"_s);
        QVERIFY(p.screen->card()->params().boardActions.isEmpty());
        // Going back brings the board up again, and this time the card itself is pressed instead
        // of its button, with the same result.
        p.press(u"cardBack"_s);
        QTRY_VERIFY(p.shows(u"card-106"_s));
        p.press(u"card-106"_s);
        QTRY_VERIFY(p.screen->card());
    }
};

// Apart from the first test, which goes through the card's menu, these call _cardAction directly.
// It returns a task that stays open while dialogs wait for an answer, so a test starts it, works
// the dialogs, and then awaits the task before looking at what was sent. As openBoard() clears the
// log, boardReads() counts the reloads the action caused.
class DispatchActionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Through the card's menu: the courier list offers the free and the busy, and a first
    // assignment sends no reason; the board reloads after it.
    void aFirstAssignment() {
        BoardPage p;
        // The window needs a message area before the action ends, as that is where the "done"
        // message is looked for below.
        MessageArea::host(p.window.get());
        openBoard(p, QJsonArray{cardJson(u"d1"_s, 101, u"PENDING"_s, {{"column", "WAITING_COURIER"}})});
        p.press(u"actions-101"_s);
        QTRY_VERIFY(visibleNamed(u"menu-assign"_s));
        pressControl(visibleNamed(u"menu-assign"_s));
        QTRY_VERIFY(visibleNamed(u"courierPicker"_s));
        QTRY_COMPARE(shownTitle(), u"Назначить № 101"_s);
        // The courier off shift and the unavailable one are left out of the list and not merely
        // disabled.
        QVERIFY(visibleNamed(u"pick-u1"_s) && visibleNamed(u"pick-u2"_s));
        QVERIFY(!visibleNamed(u"pick-u3"_s) && !visibleNamed(u"pick-u4"_s));
        // Each label gives the name, the state and the number of deliveries in hand; that last
        // part is there for a free courier too, as 0.
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"pick-u2"_s))->params().label,
                 u"Асет · Везёт заказы · в руках 2"_s);
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"pick-u1"_s))->params().label,
                 u"Ерлан · Свободен · в руках 0"_s);
        pressControl(visibleNamed(u"pick-u1"_s));
        // The menu started this action, so the test holds no task to await. The reload comes after
        // the request, which makes it the sign that the POST has been answered.
        QTRY_COMPARE(p.boardReads(), 1);
        QVERIFY(p.settled());
        // The user is told the assignment went through.
        QTRY_VERIFY(MessageArea::of(p.window.get())->shown());
        QCOMPARE(MessageArea::of(p.window.get())->shown()->text, u"Готово"_s);
        // The body has just the courier. The delivery had none before, so no reason was asked for
        // and no "reason" key is sent, not even an empty one.
        QCOMPARE(posted(p.f->server), (QList<QJsonObject>{{{"path", "/deliveries/d1/assign"},
                                                           {"body", QJsonObject{{"courierUserId", "u1"}}}}}));
        // The header lets a server recognise a repeated request as the same one, so a retry need
        // not assign twice.
        QVERIFY(p.f->server.requests("POST", u"/api/v1/deliveries/d1/assign"_s)
                    .first()
                    .hasHeader("Idempotency-Key"));
    }

    // Reassigning asks the reason after the courier; two letters keep confirm off.
    void aReassignment() {
        BoardPage p;
        openBoard(p, QJsonArray{cardJson(u"d1"_s, 102, u"ASSIGNED"_s, {{"courier", kErlan}})});
        // The delivery already has a courier, which is what turns the same "assign" code into two
        // dialogs: first the courier, then the reason.
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d1"_s), u"assign"_s);
        QTRY_VERIFY(visibleNamed(u"pick-u2"_s));
        QVERIFY(!visibleNamed(u"reason"_s));
        pressControl(visibleNamed(u"pick-u2"_s));
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QTRY_COMPARE(shownTitle(), u"Переназначить № 102"_s);
        typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"ок"_s);
        // A button without an action is a disabled one. After this the test also makes sure that
        // choosing the courier alone has not sent anything.
        QVERIFY(!qobject_cast<TabroButton*>(visibleNamed(u"confirmReason"_s))->params().action);
        QVERIFY(p.f->server.requests("POST", u"/api/v1/deliveries/d1/assign"_s).isEmpty());
        // Confirm works again once the text is long enough. The spaces around it are typed
        // deliberately wide and must be gone from the body below.
        giveReason(u"  Асет ближе  "_s);
        awaitTask(std::move(actionCall));
        QCOMPARE(
            posted(p.f->server),
            (QList<QJsonObject>{{{"path", "/deliveries/d1/assign"},
                                 {"body", QJsonObject{{"courierUserId", "u2"}, {"reason", "Асет ближе"}}}}}));
        QCOMPARE(p.boardReads(), 1);
    }

    // Each action's dialogs, the one request it sends and the reload after it, also when the
    // server refused.
    void sends_data() {
        QTest::addColumn<QJsonObject>("card");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        // This one card has a courier, a batch, a past transfer and a hint, so four of the five
        // actions can run on it. The fifth, handing over, needs the HANDOVER status and gets its
        // own card.
        const QJsonObject assigned = cardJson(u"d2"_s, 202, u"ASSIGNED"_s,
                                              {{"courier", kErlan},
                                               {"batchId", "b1"},
                                               {"transfer", transferJson()},
                                               {"transferHint", hintJson()}});
        const QString reason = u"Так быстрее"_s;
        // Every action appears twice, once accepted and once refused with 409, and the expected
        // request is the same in both cases.
        for (const int status : {200, 409}) {
            const QByteArray tag = status == 200 ? "" : ", refused";
            QTest::addRow("unassign%s", tag.constData())
                << assigned << u"unassign"_s << u"Снять № 202 с курьера"_s << u"/deliveries/d2/unassign"_s
                << QJsonObject{{"reason", reason}} << status;
            // A split is addressed to the batch, with the delivery in the body; the other actions
            // here name the delivery in the path.
            QTest::addRow("split%s", tag.constData())
                << assigned << u"split"_s << u"Вынуть № 202 из пакета"_s << u"/delivery-batches/b1/split"_s
                << QJsonObject{{"deliveryId", "d2"}, {"reason", reason}} << status;
            // There is no request of its own for undoing a transfer or for making one. Both are
            // ordinary assignments: this one goes to the courier the delivery came from, the next
            // to the one in the hint.
            QTest::addRow("undo transfer%s", tag.constData())
                << assigned << u"undoTransfer"_s << u"Вернуть № 202 курьеру Тимур"_s
                << u"/deliveries/d2/assign"_s << QJsonObject{{"courierUserId", "u-from"}, {"reason", reason}}
                << status;
            QTest::addRow("transfer%s", tag.constData())
                << assigned << u"transfer"_s << u"Передать № 202 курьеру Дана"_s << u"/deliveries/d2/assign"_s
                << QJsonObject{{"courierUserId", "u-to"}, {"reason", reason}} << status;
            // Handing over asks for a courier and no reason, so the body has only the id of u2,
            // the courier the test picks.
            QTest::addRow("handover%s", tag.constData())
                << cardJson(u"d3"_s, 203, u"HANDOVER"_s, {{"courier", kErlan}}) << u"handover"_s
                << u"Кому передать № 203"_s << u"/deliveries/d3/handover"_s
                << QJsonObject{{"courierUserId", "u2"}} << status;
        }
    }
    void sends() {
        QFETCH(QJsonObject, card);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        BoardPage p;
        openBoard(p, QJsonArray{card});
        // Registered after openBoard(), whose wildcard would otherwise accept this POST too.
        if (status != 200)
            p.f->server.on("POST", u"/api/v1"_s + path,
                           FakeResponse::error(status, "CONFLICT", "Уже изменено"));
        auto actionCall = p.screen->_cardAction(boardCard(p, card.value("deliveryId").toString()), code);
        if (code == u"handover") {
            QTRY_VERIFY(visibleNamed(u"pick-u2"_s));
            QTRY_COMPARE(shownTitle(), title);
            pressControl(visibleNamed(u"pick-u2"_s));
        } else {
            QTRY_VERIFY(visibleNamed(u"reason"_s));
            QTRY_COMPARE(shownTitle(), title);
            // Only the undo has its own wording for the field; value() falls back to the common
            // "Причина" for the other codes.
            const QMap<QString, QString> labels{{u"undoTransfer"_s, u"Почему возвращаете"_s}};
            QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"reasonLabel"_s))->text(),
                     labels.value(code, u"Причина"_s));
            // For a proposed transfer the dialog repeats the gain as the card gives it: 07:10 with
            // the new courier instead of 07:30, shown in the branch's time.
            if (code == u"transfer")
                QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"reasonNote"_s))->text(),
                         u"Дана доставит в "_s + local("2025-03-05T07:10:00Z") + u" вместо "_s +
                             local("2025-03-05T07:30:00Z"));
            giveReason(u"Так быстрее"_s);
        }
        awaitTask(std::move(actionCall));
        QCOMPARE(posted(p.f->server), (QList<QJsonObject>{{{"path", path}, {"body", body}}}));
        // The reload follows a refusal as well: the server said the delivery has changed
        // meanwhile, so the board on screen is the part that is out of date.
        QCOMPARE(p.boardReads(), 1);
        if (status != 200)
            QTRY_VERIFY(visibleNamed(u"errorText"_s));
    }

    // Dismissing any dialog sends nothing and reloads nothing.
    void dismissals_data() {
        // Assigning appears twice because a reassignment has two dialogs, and giving up at the
        // second must be as harmless to the delivery as giving up at the first.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dismissed");
        QTest::newRow("courier of an assignment") << u"assign"_s << u"courierPicker"_s;
        QTest::newRow("reason of a reassignment") << u"assign"_s << u"reason"_s;
        QTest::newRow("unassign") << u"unassign"_s << u"reason"_s;
        QTest::newRow("split") << u"split"_s << u"reason"_s;
        QTest::newRow("undo transfer") << u"undoTransfer"_s << u"reason"_s;
        QTest::newRow("transfer") << u"transfer"_s << u"reason"_s;
        QTest::newRow("handover") << u"handover"_s << u"courierPicker"_s;
        QTest::newRow("cancel") << u"cancelReady"_s << u"cancelReasonDialog"_s;
    }
    void dismissals() {
        QFETCH(QString, code);
        QFETCH(QString, dismissed);
        // Both rights and a card with every extra, so that each code in the table has what it
        // needs to get as far as its dialog.
        BoardPage p({u"delivery.assign"_s, u"order.cancel"_s});
        const QString status = code == u"handover" ? u"HANDOVER"_s : u"ASSIGNED"_s;
        openBoard(p, QJsonArray{cardJson(u"d2"_s, 202, status,
                                         {{"courier", kErlan},
                                          {"batchId", "b1"},
                                          {"orderStatus", "READY_FOR_PICKUP"},
                                          {"transfer", transferJson()},
                                          {"transferHint", hintJson()}})});
        routeCancelReasons(p);
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d2"_s), code);
        // To reach the reason dialog of a reassignment, a courier has to be chosen first.
        if (code == u"assign" && dismissed == u"reason") {
            QTRY_VERIFY(visibleNamed(u"pick-u1"_s));
            pressControl(visibleNamed(u"pick-u1"_s));
        }
        QTRY_VERIFY(visibleNamed(dismissed));
        // Closes the dialog's route without a result, as a user does who turns away from it. The
        // action must then finish by itself, or the await below would not end.
        TabroRoute::of(visibleNamed(dismissed))->dismiss();
        awaitTask(std::move(actionCall));
        // Waiting until the page is settled gives a stray request time to show up before the
        // counts are taken.
        QVERIFY(p.settled());
        QCOMPARE(posted(p.f->server), QList<QJsonObject>{});
        QCOMPARE(p.boardReads(), 0);
    }

    // The cancel of a ready order: its picker's title and note, the comment only when given.
    void cancelReady_data() {
        // The comment is optional here, unlike the reason of the other actions. When it is left
        // out the body must not have the "reason" key at all, and when given it is sent without
        // the outer spaces.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("with comment")
            << u" Гость передумал "_s << QJsonObject{{"reasonId", "cr1"}, {"reason", "Гость передумал"}};
        QTest::newRow("without") << QString() << QJsonObject{{"reasonId", "cr1"}};
    }
    void cancelReady() {
        QFETCH(QString, comment);
        QFETCH(QJsonObject, body);
        BoardPage p({u"delivery.assign"_s, u"order.cancel"_s});
        openBoard(p, QJsonArray{cardJson(u"d2"_s, 202, u"ASSIGNED"_s,
                                         {{"courier", kErlan}, {"orderStatus", "READY_FOR_PICKUP"}})});
        routeCancelReasons(p);
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d2"_s), u"cancelReady"_s);
        QTRY_VERIFY(visibleNamed(u"cancelReason-cr1"_s));
        QTRY_COMPARE(shownTitle(), u"Отменить готовый № 202"_s);
        // The reason has to be chosen before confirming; the radio button carries the id from the
        // list the server gave.
        qobject_cast<QRadioButton*>(visibleNamed(u"cancelReason-cr1"_s))->click();
        if (!comment.isEmpty())
            typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"cancelComment"_s)), comment);
        pressControl(visibleNamed(u"confirmCancelReason"_s));
        awaitTask(std::move(actionCall));
        // The path names the order, ord-d2, although the action began on the card of delivery d2.
        // The board is read again afterwards, as with the other actions.
        QCOMPARE(posted(p.f->server),
                 (QList<QJsonObject>{{{"path", "/orders/ord-d2/cancel"}, {"body", body}}}));
        QCOMPARE(p.boardReads(), 1);
    }

    // "why" explains a batch the board still holds, and sends nothing.
    void why_data() {
        // An empty title marks the row in which no dialog may appear: the card still names its
        // batch, but the board's list of batches no longer has it.
        QTest::addColumn<QString>("batchId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("automatic");
        QTest::newRow("automatic") << u"b-auto"_s << u"Почему так распределено"_s << true;
        QTest::newRow("manual") << u"b-hand"_s << u"Пакет собран диспетчером"_s << false;
        QTest::newRow("gone from the board") << u"b-gone"_s << QString() << false;
    }
    void why() {
        QFETCH(QString, batchId);
        QFETCH(QString, title);
        QFETCH(bool, automatic);
        BoardPage p;
        // Only the automatic batch has something to explain. Its text is built by the same
        // batchWhy() that the test calls below, so this checks that the dialog uses the batch's
        // own explanation, not how the words are put together. The manual batch gets one fixed
        // sentence.
        const QJsonObject explanation{{"mode", "FASTEST"}, {"courier", "Ерлан"}, {"travel", "ROADS"}};
        openBoard(
            p, QJsonArray{cardJson(u"d1"_s, 101, u"ASSIGNED"_s, {{"courier", kErlan}, {"batchId", batchId}})},
            shiftCouriers(),
            QJsonArray{QJsonObject{{"id", "b-auto"}, {"source", "AUTO"}, {"explanation", explanation}},
                       QJsonObject{{"id", "b-hand"}, {"source", "MANUAL"}, {"explanation", QJsonObject{}}}});
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d1"_s), u"why"_s);
        if (!title.isEmpty()) {
            QTRY_VERIFY(visibleNamed(u"whyDialog"_s));
            QTRY_COMPARE(shownTitle(), title);
            const DeliveryTexts& d = Strings::of(nullptr).delivery();
            QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"whyText"_s))->text(),
                     automatic ? batchWhy(BatchExplanation::fromJson(explanation), d)
                               : u"Ручное решение, сохраняется в истории изменений"_s);
            QCOMPARE(qobject_cast<TabroButton*>(visibleNamed(u"whyClose"_s))->params().label, u"Закрыть"_s);
            pressControl(visibleNamed(u"whyClose"_s));
        }
        awaitTask(std::move(actionCall));
        // This holds for all three rows: closed in the first two, not opened in the last.
        QTRY_VERIFY(!visibleNamed(u"whyDialog"_s));
        QVERIFY(p.settled());
        // The whole log is counted here and not just the POSTs, so a reload would fail the test
        // too. Reading the explanation needs nothing beyond what the board already holds.
        QCOMPARE(p.f->server.requests().size(), 0);
    }

    void noCourierOnShift() {
        BoardPage p;
        // Both couriers in the answer are ones the list leaves out, so the list ends up empty
        // although the board has couriers. The dialog then shows a notice in place of the choices.
        openBoard(p, QJsonArray{cardJson(u"d1"_s, 101, u"PENDING"_s)},
                  QJsonArray{courierJson(u"u3"_s, u"Нурлан"_s, u"UNAVAILABLE"_s),
                             courierJson(u"u4"_s, u"Болат"_s, u"OFFLINE"_s)});
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d1"_s), u"assign"_s);
        QTRY_VERIFY(visibleNamed(u"noCouriers"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"noCouriers"_s))->text(), u"Нет курьеров на смене"_s);
        QVERIFY(!visibleNamed(u"pick-u3"_s) && !visibleNamed(u"pick-u4"_s));
        TabroRoute::of(visibleNamed(u"noCouriers"_s))->dismiss();
        awaitTask(std::move(actionCall));
        QCOMPARE(posted(p.f->server), QList<QJsonObject>{});
    }

    // A poll while a dialog is open replaces the board; the action sends what its card held.
    void aPollUnderAnOpenDialog() {
        BoardPage p;
        const QJsonObject card =
            cardJson(u"d2"_s, 202, u"ASSIGNED"_s,
                     {{"courier", kErlan}, {"batchId", "b1"}, {"transferHint", hintJson()}});
        openBoard(p, QJsonArray{card});
        // The action is handed the card as it is now, with batch b1 and the hint that leads to
        // u-to.
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d2"_s), u"transfer"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        // From here on the server tells another story: the same delivery, now in batch b9 and with
        // a hint that points to u-other.
        p.routeBoard(boardJson(
            QJsonArray{with(card, {{"batchId", "b9"}, {"transferHint", hintJson(u"u-other"_s, u"Асет"_s)}})},
            shiftCouriers()));
        // Emitting the timer's signal runs a poll at once, without waiting for the interval.
        QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
        QTRY_COMPARE(p.boardReads(), 1);
        // Makes sure the new board is really in place before going on. Otherwise the request below
        // could be right merely because the poll had not finished.
        QTRY_COMPARE(p.screen->board()->cards.first().transferHint->toCourierUserId, u"u-other"_s);
        QVERIFY(visibleNamed(u"reason"_s));
        giveReason(u"Дана ближе"_s);
        awaitTask(std::move(actionCall));
        // The dialog named u-to when the user agreed, so u-to is what must be sent. Looking the
        // card up again at this point would have assigned the delivery to u-other, whom the user
        // did not see.
        QCOMPARE(posted(p.f->server),
                 (QList<QJsonObject>{
                     {{"path", "/deliveries/d2/assign"},
                      {"body", QJsonObject{{"courierUserId", "u-to"}, {"reason", "Дана ближе"}}}}}));
    }

    // Ids go into the path as encoded segments.
    void idsAreEncoded() {
        // The id holds a slash, a space and a question mark. Sent as they are, the slash would
        // split the id into two segments and the question mark would begin the query, so the
        // server would see another path.
        BoardPage p;
        openBoard(p, QJsonArray{cardJson(u"d/1 x?"_s, 101, u"ASSIGNED"_s, {{"courier", kErlan}})});
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d/1 x?"_s), u"unassign"_s);
        giveReason(u"Курьер заболел"_s);
        awaitTask(std::move(actionCall));
        const QList<FakeRequest> sentPosts = p.f->server.requests();
        // The raw target is examined because it is the text as sent, where "/" must be %2F, the
        // space %20 and "?" %3F.
        QVERIFY(std::any_of(sentPosts.cbegin(), sentPosts.cend(), [](const FakeRequest& r) {
            return r.method == "POST" && r.rawTarget.startsWith("/api/v1/deliveries/d%2F1%20x%3F/unassign");
        }));
    }
};

// The couriers bar is painted like the cards: its parts are found under keys that end in the
// courier's user id, such as courierChip-u2 for the card and courierStatus-u2 for the state. The
// heading, the counts and the hint are looked up as widgets instead. Most of what is shown comes
// from the board's "couriers", and the day's figures from "couriersToday".
class DispatchCouriersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A courier changed on one page is read again on the other at once, not at its next poll:
    // a breakdown reported on the board reaches the couriers page, a courier taken back to
    // orders on the couriers page reaches the board's couriers bar. A refused change reaches
    // neither.
    void aCourierChangeReachesTheOtherPage_data() {
        QTest::addColumn<bool>("onBoard");
        QTest::addColumn<int>("status");
        QTest::newRow("breakdown on the board") << true << 200;
        QTest::newRow("back to orders on the couriers page") << false << 200;
        QTest::newRow("refused on the board") << true << 409;
        QTest::newRow("refused on the couriers page") << false << 409;
    }
    void aCourierChangeReachesTheOtherPage() {
        QFETCH(bool, onBoard);
        QFETCH(int, status);
        BoardPage p;
        const QString couriersPath = u"/api/v1/couriers"_s;
        // The couriers page reads its own list, and its cash settlements are answered with an
        // empty list. Both routes are in place before that page is created.
        p.f->server.on("GET", couriersPath, FakeResponse::json(QJsonObject{{"items", shiftCouriers()}}));
        p.f->server.on("GET", u"/api/v1/courier-cash-settlements"_s, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        openBoard(p, {});
        if (status != 200)
            p.f->server.on("POST", u"/api/v1/couriers/**"_s, FakeResponse::error(status, "CONFLICT", "Не на смене"));
        // Neither page polls while the test watches: only the change may read them again.
        p.screen->pollTimer()->stop();
        // The second page stands in the same window and shares the board's controller, which is
        // the link a change can travel by. Its poll is an hour away, so it cannot disturb the
        // counts.
        auto* couriers = new CouriersScreen(*p.f->controller, std::chrono::hours(1), p.window.get());
        p.window->layout()->addWidget(couriers);
        couriers->show();
        QTRY_VERIFY(couriers->couriers().has_value());
        QVERIFY(p.settled());
        // Both pages have already read once on opening, so the expected numbers are counted from
        // here and not from zero.
        const int boardReads = p.boardReads();
        const int couriersReads = p.f->server.count("GET", couriersPath);

        if (onBoard) {
            p.press(u"courierChip-u2"_s);
            giveReason(u"Спустило колесо"_s);
        } else {
            // u3 is the unavailable courier; pressing his status button takes him back to orders.
            p.press(u"status-u3"_s);
        }
        QTRY_COMPARE(p.f->server.count("POST", onBoard ? u"/api/v1/couriers/u2/problem"_s : u"/api/v1/couriers/u3/status"_s), 1);
        QVERIFY(p.settled());
        // Worked through for a change on the board: accepted, both pages read once more; refused,
        // the board reads once more and the couriers page does not. For a change on the couriers
        // page the two swap places.
        const bool reaches = status == 200;
        // The page that made the change reads itself again after it; the other one only when it went.
        QTRY_COMPARE(p.boardReads(), boardReads + (onBoard || reaches ? 1 : 0));
        QTRY_COMPARE(p.f->server.count("GET", couriersPath), couriersReads + (!onBoard || reaches ? 1 : 0));
        QVERIFY(p.settled());
        // Counted again once all is quiet. The waiting comparisons above stop at the first match,
        // so an expected rise of 0 passes before a late read arrives, and a second read after the
        // first would go unseen.
        QCOMPARE(p.boardReads(), boardReads + (onBoard || reaches ? 1 : 0));
        QCOMPARE(p.f->server.count("GET", couriersPath), couriersReads + (!onBoard || reaches ? 1 : 0));
        // The page was given the controller by reference, so it is removed while the fixture that
        // owns the controller is still alive.
        delete couriers;
    }

    void counts_data() {
        // The first row has seven couriers but the counts add up to six: a status the bar does not
        // know, here LUNCH, is in none of the four groups. The other rows follow the Russian
        // plural, in which 1 and 21 take the singular form and 11 does not, although it also ends
        // in 1.
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QString>("text");
        QTest::newRow("2, 1, 0, 3") << QStringList{u"AVAILABLE"_s, u"BUSY"_s,    u"AVAILABLE"_s, u"OFFLINE"_s,
                                                   u"OFFLINE"_s,   u"OFFLINE"_s, u"LUNCH"_s}
                                    << u"2 свободны · 1 везут · 0 недоступны · 3 не на смене"_s;
        QTest::newRow("one") << QStringList{u"AVAILABLE"_s, u"UNAVAILABLE"_s}
                             << u"1 свободен · 0 везут · 1 недоступен · 0 не на смене"_s;
        QTest::newRow("21") << QStringList(21, u"AVAILABLE"_s)
                            << u"21 свободен · 0 везут · 0 недоступны · 0 не на смене"_s;
        QTest::newRow("11") << QStringList(11, u"AVAILABLE"_s)
                            << u"11 свободны · 0 везут · 0 недоступны · 0 не на смене"_s;
    }
    void counts() {
        QFETCH(QStringList, statuses);
        QFETCH(QString, text);
        BoardPage p;
        QJsonArray couriers;
        // Each courier needs an id of his own; the name plays no part in the counts.
        for (int i = 0; i < statuses.size(); ++i)
            couriers.append(courierJson(u"u"_s + QString::number(i), u"Курьер"_s, statuses.at(i)));
        openBoard(p, {}, couriers);
        QCOMPARE(p.find<QLabel>(u"courierCounts"_s)->text(), text);
        QCOMPARE(p.find<QLabel>(u"couriersTitle"_s)->text(), u"Курьеры"_s);
    }

    // Chips, lines, day records, cash, tooltips and presses, with and without the right.
    void cards_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::newRow("dispatcher") << QStringList{u"delivery.assign"_s};
        QTest::newRow("viewer") << QStringList{};
    }
    void cards() {
        QFETCH(QStringList, rights);
        const bool canAssign = !rights.isEmpty();
        BoardPage p(rights);
        // Each courier differs from the plain data in one respect, so that a line can be traced to
        // its cause: u2 holds cash, u6 has the time his shift began, u3 has a reason for being
        // unavailable, and u7 is busy without a record for the day.
        QJsonObject busy = courierJson(u"u2"_s, u"Асет"_s, u"BUSY"_s, 2);
        busy.insert("cashOnHand", "12400.00");
        QJsonObject onShift = courierJson(u"u1"_s, u"Ерлан"_s, u"AVAILABLE"_s);
        QJsonObject freeSince = courierJson(u"u6"_s, u"Дана"_s, u"AVAILABLE"_s);
        freeSince.insert("shift", QJsonObject{{"checkInAt", "2025-03-05T03:00:00Z"}});
        QJsonObject unavailable = courierJson(u"u3"_s, u"Нурлан"_s, u"UNAVAILABLE"_s);
        unavailable.insert("unavailableReason", "Сломался самокат");
        const QJsonArray couriers{onShift,
                                  busy,
                                  unavailable,
                                  courierJson(u"u4"_s, u"Болат"_s, u"OFFLINE"_s),
                                  courierJson(u"u5"_s, u"Тимур"_s, u"LUNCH"_s),
                                  courierJson(u"u7"_s, u"Арман"_s, u"BUSY"_s, 1),
                                  freeSince};
        QJsonObject board = boardJson({}, couriers);
        // The day's records are matched to couriers by user id, and not every courier has one. The
        // record of u1 has no earnings and no return time, so his day line is just the count and
        // the line under his name stays as it would be without it.
        board.insert("couriersToday",
                     QJsonArray{QJsonObject{{"userId", "u2"},
                                            {"deliveredThisShift", 6},
                                            {"earnedThisShift", "9000.00"},
                                            {"returnAt", "2025-03-05T07:45:00Z"},
                                            {"stopsLeft", 2}},
                                QJsonObject{{"userId", "u1"}, {"deliveredThisShift", 1}, {"stopsLeft", 0}}});
        // The routes are set here and not through openBoard(), because the board's answer needs
        // the day records added to it.
        p.routeBoard(board);
        p.routeReturned({});
        p.open(1280, 900);
        QTRY_VERIFY(p.painted(u"courierChip-u1"_s));
        QVERIFY(p.settled());
        QCOMPARE(p.find(u"courierStrip"_s)->inherits("TabroScrollFade"), true);
        QCOMPARE(p.painted(u"courierChip-u1"_s)->box.width(), 200);
        QCOMPARE(p.shows(u"courierHint"_s), canAssign);

        struct Row {
            QString id, chip;
            TabroStatus tone;
            QString line;
            bool reportable;
            QString tooltip;
        };
        // The tooltip tells what a press would do, so without the right it is empty, in step with
        // the card not being pressable.
        const QString tap = canAssign ? u"Нажмите, чтобы отметить поломку машины"_s : QString();
        // An unavailable or off-shift courier cannot be reported even by a dispatcher, and the
        // unavailable one shows his reason as the tooltip to both kinds of user. The unknown
        // status LUNCH is worded like off shift, yet its card stays pressable for a dispatcher.
        const QList<Row> rows{
            {u"u1"_s, u"Свободен"_s, TabroStatus::success, u"на смене"_s, canAssign, tap},
            {u"u6"_s, u"Свободен"_s, TabroStatus::success, u"на смене с "_s + local("2025-03-05T03:00:00Z"),
             canAssign, tap},
            {u"u2"_s, u"Везёт 2"_s, TabroStatus::info,
             u"в руках 2 · вернётся в "_s + local("2025-03-05T07:45:00Z"), canAssign, tap},
            {u"u7"_s, u"Везёт 1"_s, TabroStatus::info, u"в руках 1"_s, canAssign, tap},
            {u"u3"_s, u"Недоступен"_s, TabroStatus::problem, u"Сломался самокат"_s, false,
             u"Сломался самокат"_s},
            {u"u4"_s, u"Не на смене"_s, TabroStatus::neutral, u"не на смене"_s, false, QString()},
            {u"u5"_s, u"Не на смене"_s, TabroStatus::neutral, u"не на смене"_s, canAssign, tap},
        };
        for (const Row& row : rows) {
            const QByteArray tag = row.id.toUtf8();
            const auto chip = p.painted(u"courierStatus-"_s + row.id);
            // The id goes into the message, since a failed row in this loop would otherwise not
            // say which courier it was.
            QVERIFY2(chip, tag.constData());
            QCOMPARE(chip->text, row.chip);
            QCOMPARE(chip->tone, row.tone);
            QCOMPARE(p.text(u"courierLine-"_s + row.id), row.line);
            const auto card = p.painted(u"courierChip-"_s + row.id);
            QCOMPARE(card->pressable, row.reportable);
            QCOMPARE(card->tooltip, row.tooltip);
        }
        QCOMPARE(p.text(u"courierDay-u2"_s),
                 u"доставок за смену 6 · 9"_s + QChar(0x00A0) + u"000"_s + QChar(0x00A0) + u"₸"_s);
        QCOMPARE(p.text(u"courierDay-u1"_s), u"доставок за смену 1"_s);
        // No record for the day means no line, rather than a line with a zero. The same goes for
        // the cash below, which appears for the courier whose data has an amount.
        QVERIFY(!p.painted(u"courierDay-u3"_s));
        QCOMPARE(p.text(u"courierCash-u2"_s),
                 u"12"_s + QChar(0x00A0) + u"400"_s + QChar(0x00A0) + u"₸"_s);
        QVERIFY(!p.painted(u"courierCash-u1"_s));

        // No hint in the narrow layout.
        p.window->resize(800, 900);
        // At 800 pixels the board changes to its narrow layout, and the hint's label is gone from
        // the window, not just hidden from view. The courier cards themselves remain.
        QTRY_VERIFY(!p.screen->wide());
        QTRY_VERIFY(p.painted(u"courierChip-u1"_s));
        QTRY_VERIFY(!p.find(u"courierHint"_s));
    }

    // A poll that changes the couriers repaints their cards in place: no widget made or dropped,
    // the strip where it was scrolled to.
    void aPollMakesNoCourierWidgets() {
        BoardPage p;
        QJsonArray couriers;
        // Thirty cards of 200 pixels each take at least 6000, far more than the window's 1280, so
        // the strip has room to be scrolled to 400.
        for (int i = 0; i < 30; ++i)
            couriers.append(courierJson(u"u"_s + QString::number(i), u"Курьер"_s, u"AVAILABLE"_s));
        openBoard(p, {}, couriers);
        QTRY_VERIFY(p.painted(u"courierChip-u29"_s));
        QScrollBar* across = p.find<TabroScrollFade>(u"courierStrip"_s)->scrollArea()->horizontalScrollBar();
        QTRY_VERIFY(across->maximum() > 400);
        across->setValue(400);
        // The list holds pointers, so comparing it later detects a widget that was replaced by an
        // equal one, as well as one added, removed or moved in the order.
        const QList<QWidget*> widgets = p.window->findChildren<QWidget*>();

        // One courier changes state and one is added: of thirty free couriers 29 remain, 1 is
        // busy, and the newcomer is the 1 off shift.
        couriers.replace(3, courierJson(u"u3"_s, u"Курьер"_s, u"BUSY"_s, 2));
        couriers.append(courierJson(u"u30"_s, u"Новый"_s, u"OFFLINE"_s));
        p.routeBoard(boardJson({}, couriers));
        QVERIFY(QMetaObject::invokeMethod(p.screen->pollTimer(), "timeout"));
        QTRY_COMPARE(p.text(u"courierStatus-u3"_s), u"Везёт 2"_s);
        QVERIFY(p.settled());
        QCOMPARE(p.text(u"courierLine-u30"_s), u"не на смене"_s);
        QCOMPARE(p.text(u"courierCounts"_s), u"29 свободны · 1 везут · 0 недоступны · 1 не на смене"_s);
        QCOMPARE(across->value(), 400);
        // A widget dropped with deleteLater() disappears only when the event loop gets to it, so
        // queued work has to run before the lists are compared.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.window->findChildren<QWidget*>(), widgets);
    }

    // A press asks what happened and reports it; the board reloads after it, also when refused;
    // dismissed, nothing is sent.
    void aBreakdownReport_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("reported") << 200;
        QTest::newRow("refused") << 409;
    }
    void aBreakdownReport() {
        QFETCH(int, status);
        BoardPage p;
        openBoard(p, {}, shiftCouriers());
        if (status != 200)
            p.f->server.on("POST", u"/api/v1/couriers/u2/problem"_s,
                           FakeResponse::error(status, "CONFLICT", "Не на смене"));
        // The first press is given up and the second carried through, which also shows that a
        // dismissed report leaves the card ready to be pressed again.
        p.press(u"courierChip-u2"_s);
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QTRY_COMPARE(shownTitle(), u"Асет: поломка машины"_s);
        TabroRoute::of(visibleNamed(u"reason"_s))->dismiss();
        // The old dialog has to be gone, or giveReason() below could find its field and type into
        // a dialog that is closing.
        QTRY_VERIFY(!visibleNamed(u"reason"_s));
        QCOMPARE(posted(p.f->server), QList<QJsonObject>{});

        p.press(u"courierChip-u2"_s);
        giveReason(u" Спустило колесо "_s);
        // The press leaves the test without a task to await, so the one reload marks the end of
        // the report, whether it was accepted or refused.
        QTRY_COMPARE(p.boardReads(), 1);
        QVERIFY(p.settled());
        // The kind is set by the program, as the press on a courier's card reports a vehicle
        // breakdown only. What the user types is the reason, sent without the outer spaces.
        QCOMPARE(posted(p.f->server),
                 (QList<QJsonObject>{
                     {{"path", "/couriers/u2/problem"},
                      {"body", QJsonObject{{"kind", "VEHICLE"}, {"reason", "Спустило колесо"}}}}}));
        QVERIFY(p.f->server.requests("POST", u"/api/v1/couriers/u2/problem"_s)
                    .first()
                    .hasHeader("Idempotency-Key"));
        if (status != 200)
            QTRY_VERIFY(visibleNamed(u"errorText"_s));
    }
};

// The board closes while an action's request or its dialog is out.
class DispatchActionLifetimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The four rows are the points at which a reassignment can be waiting: for a courier, for a
    // reason, for the answer to its POST, and for the board it reloads afterwards.
    void closedMidAction_data() {
        QTest::addColumn<QString>("at");
        QTest::newRow("picker") << u"picker"_s;
        QTest::newRow("reason") << u"reason"_s;
        QTest::newRow("request") << u"request"_s;
        QTest::newRow("reload") << u"reload"_s;
    }
    void closedMidAction() {
        QFETCH(QString, at);
        BoardPage p;
        openBoard(p, QJsonArray{cardJson(u"d1"_s, 101, u"ASSIGNED"_s, {{"courier", kErlan}})});
        // A held reply leaves its request unanswered until release(), which lets the test stop the
        // action at a chosen point instead of racing it.
        FakeHold request;
        FakeHold reload;
        p.f->server.on("POST", u"/api/v1/deliveries/d1/assign"_s,
                       FakeResponse::json(QJsonObject{}).held(request));
        // Only this row holds the board's answer. The route is replaced once the board is open, so
        // the next read it catches is the one that follows the action.
        if (at == u"reload")
            p.f->server.on("GET", kBoardPath, FakeResponse::json(boardJson()).held(reload));
        auto actionCall = p.screen->_cardAction(boardCard(p, u"d1"_s), u"assign"_s);
        QTRY_VERIFY(visibleNamed(u"pick-u1"_s));
        if (at != u"picker") {
            pressControl(visibleNamed(u"pick-u1"_s));
            QTRY_VERIFY(visibleNamed(u"reason"_s));
        }
        // Waiting for the request makes certain it has reached the server before the window goes;
        // closing earlier would test the dialog rows over again.
        if (at == u"request" || at == u"reload") {
            giveReason(u"Ерлан ближе"_s);
            QVERIFY(request.waitForRequest());
        }
        // The POST is answered so that the action moves on, and the wait then makes sure the
        // reload is what it is stuck on.
        if (at == u"reload") {
            request.release();
            QVERIFY(reload.waitForRequest());
        }
        // Destroys the window with the board and any open dialog while the action is still
        // unfinished.
        p.window.reset();
        // The answers arrive only now, with nobody left to show them. Both holds are released in
        // every row, whether or not a request was waiting on them.
        request.release();
        reload.release();
        // The action must still come to an end after its board is gone; a dialog or reply it
        // waited on forever would keep the test here.
        awaitTask(std::move(actionCall));
        QVERIFY(p.settled());
    }
};

// Each of the four classes is given to the macro separately, and the one moc include below serves
// them all, as they are declared in the same source file.
TABRO_TEST(DispatchCardTest)
TABRO_TEST(DispatchActionTest)
TABRO_TEST(DispatchCouriersTest)
TABRO_TEST(DispatchActionLifetimeTest)
#include "dispatch_actions_test.moc"
