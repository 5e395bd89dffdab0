// The delivery card over the fake server: loading by id and by returned order, the header's
// chips, which action column shows, the hand-over and its confirmation, taking a delivered
// order back on the way exactly once, the wide and narrow layouts, and batchWhy.
#include "app_language.h"
#include "kit_test_theme.h"
#include "test_waits.h"
#include "dispatch_fixture.h"
#include "test_main.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The list is read at this path, one delivery at "/<id>" below it, and the calls that change a
// delivery one step deeper, such as "/d1/handover".
const QString kDeliveriesPath = u"/api/v1/deliveries"_s;

// Building the card through fromJson, not by setting members, puts the reading of the server's
// object under test as well.
BoardCard boardCard(const QString& id, int number, const QString& status, const QJsonObject& extra = {}) {
    return BoardCard::fromJson(cardJson(id, number, status, extra));
}

QList<Courier> couriers(const QJsonArray& list) {
    QList<Courier> out;
    for (const QJsonValue& value : list)
        out.append(Courier::fromJson(value.toObject()));
    return out;
}

// A null outcome, the default, is sent as a JSON null member rather than left to the reader as a
// missing argument.
ReturnedOrder returned(const QString& id, int number, const QJsonValue& outcome = QJsonValue::Null) {
    return ReturnedOrder::fromJson(returnedJson(id, number, outcome));
}

// Delivery d1, whose courier Тимур asked to hand it over.
QJsonObject handedOver() {
    // The giver is known by name only and no receiver is named. With status "REQUESTED" the panel
    // lets the dispatcher choose a courier; offeredOrNobodyToTakeIt covers the case where a
    // receiver is already set.
    return deliveryJson(u"d1"_s, 101, u"HANDOVER"_s,
                        {{"handover", QJsonObject{{"from", QJsonObject{{"name", "Тимур"}}},
                                                  {"reason", "Сломался велосипед"},
                                                  {"status", "REQUESTED"}}}});
}

// A label that is not found gives a null text, which QCOMPARE treats as equal to an empty one.
// Compare with a non-empty text, or a missing label goes unnoticed.
QString labelText(const ScreenHarness& h, const QString& name) {
    auto* label = h.find<QLabel>(name);
    return label ? label->text() : QString();
}

// Unlike labelText this takes no harness and looks by name among what is visible, which suits
// messages raised outside the card's own page.
QString shownText(const QString& name) {
    auto* label = qobject_cast<QLabel*>(visibleNamed(name));
    return label ? label->text() : QString();
}

QString buttonLabel(const ScreenHarness& h, const QString& name) {
    auto* button = h.find<TabroButton>(name);
    return button ? button->params().label : QString();
}

// The panels and places of the action column that show.
QStringList actionParts(const CardPage& p) {
    // The result follows the order of this list, not the order on screen, so expected lists must
    // use it too: "notBackYet" comes before "returnDecisionAdmin".
    QStringList shown;
    for (const QString& name : {u"handoverPanel"_s, u"actionsPanel"_s, u"backOnTheWayPanel"_s,
                                u"notBackYet"_s, u"returnDecision"_s, u"returnDecisionAdmin"_s})
        if (p.find(name))
            shown << name;
    return shown;
}

} // namespace

// Every page test keeps one order: build a fresh CardPage, set the fake server's answers, open the
// card, wait for loaded(), then check. Opening starts the request, so an answer routed afterwards
// could come too late. QTRY macros wait for work that needs the event loop, while a plain QVERIFY
// or QCOMPARE demands that the state already holds at that moment.
class DeliveryCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // By id the delivery is read at its own path; by returned order the branch's not-delivered
    // deliveries of that order are searched first.
    void loadsByIdAndByReturnedOrder() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"ON_THE_WAY"_s,
                                     {{"orderSource", "WEB"}, {"zone", QJsonObject{{"name", "Зона А"}}}}));
        p.open({.deliveryId = u"d1"_s});
        // Checked without a wait, so opening the card must itself put it into the loading state
        // before the answer is handled.
        QVERIFY(p.card->isLoading());
        QVERIFY(p.shows(u"cardLoading"_s));
        QTRY_VERIFY(p.loaded());
        QVERIFY(p.card->loadedDelivery());
        QVERIFY(!p.find(u"cardLoading"_s));
        QCOMPARE(labelText(p, u"cardTitle"_s), u"Доставка № 101"_s);
        // The subtitle joins its parts with a dot: the source "WEB" turned into words comes first
        // and the zone's name last.
        QCOMPARE(labelText(p, u"cardSubtitle"_s), u"Заказ: сайт · Достык · Зона А"_s);
    }

    // The status picks the server's answer: 200 sends a list without the wanted order, 403 an
    // error with a message, 500 an error with an empty message, for which the card falls back to
    // its own text. The tags in the 403 text are there for the text format check.
    void returnedOrderErrors_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no match") << 200 << u"Доставка этого заказа не нашлась: обновите доску"_s;
        QTest::newRow("refused") << 403 << u"Нет доступа к <b>доставкам</b>"_s;
        QTest::newRow("refused without words") << 500 << u"Карточка доставки не загрузилась"_s;
    }
    // No matching delivery and a refusal show the error view with its text; retry loads again.
    void returnedOrderErrors() {
        QFETCH(int, status);
        QFETCH(QString, shown);
        CardPage p;
        // The list is deliberately not empty: its only item belongs to order "o9", so a card that
        // took the first item without comparing orderId would open "dx".
        if (status == 200)
            p.f->server.on("GET", kDeliveriesPath,
                           FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "dx"}, {"orderId", "o9"}}}}}));
        else
            p.f->server.on("GET", kDeliveriesPath,
                           FakeResponse::error(status, "FORBIDDEN", status == 403 ? shown : QString()));
        p.open({.returnedOrder = returned(u"o1"_s, 501)});
        QTRY_VERIFY(p.loaded());
        // A finished load that failed still counts as loaded, so the error is what tells the two
        // outcomes apart.
        QCOMPARE(p.card->loadError(), std::optional(shown));
        QVERIFY(p.shows(u"cardError"_s));
        // The server's words stay text.
        for (const QLabel* label : p.need(u"cardError"_s)->findChildren<QLabel*>())
            if (label->text() == shown)
                QCOMPARE(label->textFormat(), Qt::PlainText);
        // The request is narrowed by branch, status and order, yet the card also compares the
        // order of each item returned, as the "o9" answer shows.
        QCOMPARE(sentQuery(p.f->server.requests("GET", kDeliveriesPath).first()),
                 u"restaurantId=r2&status=NOT_DELIVERED&orderId=o1"_s);
        // The foreign delivery must not be read even once; its id would have appeared as its own
        // path.
        QCOMPARE(p.f->server.count("GET", kDeliveriesPath + u"/dx"_s), 0);
        // The returned order's number titles the card meanwhile.
        QCOMPARE(labelText(p, u"cardTitle"_s), u"Доставка № 501"_s);

        // This replaces the standing answer before the retry. The foreign item stays first and the
        // match second, so "d5" can be found only by its orderId, not by its position.
        p.f->server.on("GET", kDeliveriesPath,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "dx"}, {"orderId", "o9"}},
                                                                           QJsonObject{{"id", "d5"}, {"orderId", "o1"}}}}}));
        p.routeDelivery(deliveryJson(u"d5"_s, 501, u"NOT_DELIVERED"_s));
        p.press(u"cardRetry"_s);
        // The retry enters the loading state at the press itself, which also keeps the loaded()
        // wait below from passing on the earlier result.
        QVERIFY(p.card->isLoading());
        QTRY_VERIFY(p.loaded());
        QVERIFY(p.card->loadedDelivery());
        // A successful retry has to clear the earlier error, or the card would hold a delivery and
        // an error together.
        QVERIFY(!p.card->loadError());
        QCOMPARE(p.f->server.count("GET", kDeliveriesPath + u"/d5"_s), 1);
    }

    void lateness_data() {
        // QJsonValue columns can hold Undefined, which stands for a member that is absent. A plain
        // number could not tell that apart from 0, and the difference decides which source is
        // used.
        QTest::addColumn<QJsonValue>("boardLate");
        QTest::addColumn<QJsonValue>("deliveryLate");
        QTest::addColumn<int>("shown");
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("board late") << QJsonValue(5) << QJsonValue(0) << 5;
        // A board value of 0 is still a value: the card shows no chip and does not fall back to
        // the delivery's 9 minutes.
        QTest::newRow("board on time") << QJsonValue(0) << QJsonValue(9) << 0;
        // A negative value means no chip, just like 0, so the expected number is written as 0 and
        // not as -3.
        QTest::newRow("board early") << QJsonValue(-3) << absent << 0;
        QTest::newRow("no board card, delivery late") << absent << QJsonValue(7) << 7;
        QTest::newRow("no board card, nothing") << absent << absent << 0;
    }
    // The lateness chip shows only above 0, from the board card when there is one.
    void lateness() {
        QFETCH(QJsonValue, boardLate);
        QFETCH(QJsonValue, deliveryLate);
        QFETCH(int, shown);
        CardPage p;
        QJsonObject extra;
        if (!deliveryLate.isUndefined())
            extra.insert("lateMinutes", deliveryLate);
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"ON_THE_WAY"_s, extra));
        DeliveryCardParams params{.deliveryId = u"d1"_s};
        // With an absent value the whole board card is left out, not just its member; this is what
        // makes the card use the delivery's own lateMinutes.
        if (!boardLate.isUndefined())
            params.boardCard = boardCard(u"d1"_s, 101, u"ON_THE_WAY"_s, {{"expectedLateMinutes", boardLate}});
        p.open(params);
        QTRY_VERIFY(p.loaded());
        auto* chip = p.find<TabroChip>(u"lateChip"_s);
        // The chip must not exist at all when there is nothing to show, so its presence is
        // compared with the sign of the expected number before its text is read.
        QCOMPARE(bool(chip), shown > 0);
        if (chip)
            QCOMPARE(chip->text(), Strings::of(nullptr).delivery().lateMinutes(shown));
    }

    void actionColumn_data() {
        QTest::addColumn<QStringList>("rights");
        // An empty status means that no board card is passed. The delivery's status has a column
        // of its own because the card can be opened without the board.
        QTest::addColumn<QString>("boardStatus");
        QTest::addColumn<bool>("actions");
        QTest::addColumn<QString>("deliveryStatus");
        QTest::addColumn<bool>("returnedOrder");
        QTest::addColumn<bool>("atBranch");
        QTest::addColumn<QStringList>("shown");
        const QStringList assign{u"delivery.assign"_s};
        const QStringList reassign{u"delivery.reassign"_s};
        const QString none;
        // Board actions are present here too, yet the hand-over panel wins for someone who may
        // assign. The next row changes only the right, and the same input falls through to the
        // actions.
        QTest::newRow("hand-over, may assign")
            << assign << u"HANDOVER"_s << true << u"HANDOVER"_s << false << false << QStringList{u"handoverPanel"_s};
        QTest::newRow("hand-over, may not assign")
            << reassign << u"HANDOVER"_s << true << u"HANDOVER"_s << false << false << QStringList{u"actionsPanel"_s};
        // With neither the right nor any board action no rule applies, and the column stays empty.
        QTest::newRow("hand-over, may not assign, no actions")
            << reassign << u"HANDOVER"_s << false << u"HANDOVER"_s << false << false << QStringList{};
        QTest::newRow("board actions") << assign << u"ON_THE_WAY"_s << true << u"ON_THE_WAY"_s << false << false
                                       << QStringList{u"actionsPanel"_s};
        // This user could take the order back, but board actions are considered earlier; the next
        // row removes them and the take-back appears.
        QTest::newRow("board actions before the take-back")
            << reassign << u"DELIVERED"_s << true << u"DELIVERED"_s << false << false << QStringList{u"actionsPanel"_s};
        QTest::newRow("delivered, may take back")
            << reassign << u"DELIVERED"_s << false << u"DELIVERED"_s << false << false
            << QStringList{u"backOnTheWayPanel"_s};
        QTest::newRow("delivered, may not take back")
            << assign << u"DELIVERED"_s << false << u"DELIVERED"_s << false << false << QStringList{};
        // The take-back depends on the delivery's own status, so it shows without a board card as
        // well.
        QTest::newRow("delivered, no board card")
            << reassign << none << false << u"DELIVERED"_s << false << false << QStringList{u"backOnTheWayPanel"_s};
        // The note that the order is still out stands beside the decision and does not replace it.
        // The next row adds the time of return, and only the note goes.
        QTest::newRow("returned, still out")
            << reassign << none << false << u"NOT_DELIVERED"_s << true << false
            << QStringList{u"notBackYet"_s, u"returnDecisionAdmin"_s};
        QTest::newRow("returned, back at the branch")
            << reassign << none << false << u"NOT_DELIVERED"_s << true << true
            << QStringList{u"returnDecisionAdmin"_s};
        // Without delivery.reassign the other decision place is used, and the note is left out
        // although the order has not come back.
        QTest::newRow("returned, may not reassign") << assign << none << false << u"NOT_DELIVERED"_s << true
                                                    << false << QStringList{u"returnDecision"_s};
        // Being opened from a returned order outranks the delivery's status: "DELIVERED" with this
        // right would otherwise give the take-back panel. The note is also absent, although no
        // time of return is set.
        QTest::newRow("returned, another status") << reassign << none << false << u"DELIVERED"_s << true
                                                  << false << QStringList{u"returnDecisionAdmin"_s};
    }
    // The first rule that applies chooses the action column.
    void actionColumn() {
        QFETCH(QStringList, rights);
        QFETCH(QString, boardStatus);
        QFETCH(bool, actions);
        QFETCH(QString, deliveryStatus);
        QFETCH(bool, returnedOrder);
        QFETCH(bool, atBranch);
        QFETCH(QStringList, shown);
        CardPage p(rights);
        QJsonObject extra;
        // The time of return is sent only for the back-at-the-branch row; its presence, not a
        // flag, tells the card that the order is back.
        if (atBranch)
            extra.insert("returnedToBranchAt", "2025-03-05T06:10:00Z");
        p.routeDelivery(deliveryJson(u"d1"_s, 101, deliveryStatus, extra));
        DeliveryCardParams params;
        // A returned order carries no delivery id here, so the card needs two answers: the list
        // that leads from "o1" to "d1", then the delivery routed above. Opening by id needs only
        // the second.
        if (returnedOrder) {
            params.returnedOrder = returned(u"o1"_s, 101);
            p.f->server.on("GET", kDeliveriesPath,
                           FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "d1"}, {"orderId", "o1"}}}}}));
        } else {
            params.deliveryId = u"d1"_s;
        }
        if (!boardStatus.isEmpty())
            params.boardCard = boardCard(u"d1"_s, 101, boardStatus);
        if (actions)
            params.boardActions = {{u"UNASSIGN"_s, u"Снять курьера"_s}};
        p.open(params);
        QTRY_VERIFY(p.loaded());
        // Whole lists are compared, so a panel that shows in addition to the expected one fails
        // the row as well.
        QCOMPARE(actionParts(p), shown);
    }

    // A board action runs through the board, then the card reads the delivery again.
    void aBoardActionReloadsTheCard() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"ON_THE_WAY"_s));
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 101, u"ON_THE_WAY"_s),
                .boardActions = {{u"UNASSIGN"_s, u"Снять курьера"_s}, {u"CANCEL"_s, u"Отменить"_s}}});
        QTRY_VERIFY(p.loaded());
        QCOMPARE(buttonLabel(p, u"action-CANCEL"_s), u"Отменить"_s);
        p.press(u"action-UNASSIGN"_s);
        // One read comes from opening the card and the second from the reload after the action.
        QTRY_COMPARE(p.f->server.count("GET", kDeliveriesPath + u"/d1"_s), 2);
        // Only the pressed action reaches the board; "CANCEL" was offered next to it and must not
        // run.
        QCOMPARE(p.actions, QStringList{u"UNASSIGN"_s});
    }

    // Candidates leave out the holder and couriers off duty; the button waits for a choice;
    // a confirmed hand-over reloads the board and goes back to it.
    void handsOverToAnotherCourier() {
        CardPage p;
        p.routeDelivery(handedOver());
        // Five couriers cover the filter: the holder, one available, one offline, one unavailable
        // and one busy. The holder is busy too, so only the match with the board card's courier id
        // can exclude him while "u-b" stays.
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 101, u"HANDOVER"_s,
                                       {{"courier", QJsonObject{{"userId", "u-h"}, {"name", "Тимур К."}}}}),
                .boardCouriers = couriers({courierJson(u"u-h"_s, u"Тимур"_s, u"BUSY"_s, 2),
                                           courierJson(u"u-a"_s, u"Дана"_s, u"AVAILABLE"_s),
                                           courierJson(u"u-o"_s, u"Болат"_s, u"OFFLINE"_s),
                                           courierJson(u"u-u"_s, u"Нурлан"_s, u"UNAVAILABLE"_s),
                                           courierJson(u"u-b"_s, u"Асет"_s, u"BUSY"_s, 3)})});
        QTRY_VERIFY(p.loaded());
        // The board card calls him "Тимур К." and the hand-over record "Тимур": the record's name
        // is the one used.
        QCOMPARE(labelText(p, u"cannotFinish"_s), u"Тимур не может довезти заказ: Сломался велосипед. Заказ у него в руках"_s);
        QStringList tiles;
        for (const TabroRadioTile* tile : p.window->findChildren<TabroRadioTile*>())
            tiles << tile->objectName();
        // A busy courier remains a candidate: "u-b" already has 3 deliveries and still gets a
        // tile.
        QCOMPARE(tiles, (QStringList{u"courier-u-a"_s, u"courier-u-b"_s}));
        QCOMPARE(buttonLabel(p, u"handoverButton"_s), u"Выберите курьера"_s);
        QVERIFY(!p.enabled(u"handoverButton"_s));

        p.press(u"courier-u-b"_s);
        QTRY_COMPARE(buttonLabel(p, u"handoverButton"_s), u"Передать: Асет"_s);
        QVERIFY(p.enabled(u"handoverButton"_s));

        // Said no: nothing is sent, the choice stays.
        p.press(u"handoverButton"_s);
        QTRY_VERIFY(visibleNamed(u"cancelAction"_s));
        pressControl(visibleNamed(u"cancelAction"_s));
        QTRY_VERIFY(!visibleNamed(u"cancelAction"_s));
        // Pending work has to finish before the count is read; otherwise 0 could merely mean that
        // the request had not left yet.
        QVERIFY(p.settled());
        QCOMPARE(p.f->server.count("POST", kDeliveriesPath + u"/d1/handover"_s), 0);
        // Keeping the choice after a cancel lets the next press open the confirmation without
        // choosing again.
        QCOMPARE(p.card->chosenCourier(), std::optional(u"u-b"_s));

        p.press(u"handoverButton"_s);
        QTRY_VERIFY(visibleNamed(u"handoverYes"_s));
        pressControl(visibleNamed(u"handoverYes"_s));
        QTRY_COMPARE(p.backs, 1);
        // No wait is needed: the board's reload must already have been asked for by the time the
        // card goes back.
        QCOMPARE(p.reloads, 1);
        const QList<FakeRequest> sentOver = p.f->server.requests("POST", kDeliveriesPath + u"/d1/handover"_s);
        // The cancelled attempt left nothing behind, so one confirmation gives exactly one
        // request.
        QCOMPARE(sentOver.size(), 1);
        QCOMPARE(sentOver.first().json().toObject(), (QJsonObject{{"courierUserId", "u-b"}}));
    }

    // The card's words follow a language switch on the page it made, and a call that runs only
    // takes its button out of use: the page, the chosen courier and the tiles stay.
    void wordsAndBusyButtonsChangeInPlace() {
        CardPage p;
        p.routeDelivery(handedOver());
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 101, u"HANDOVER"_s),
                .boardCouriers = couriers({courierJson(u"u-b"_s, u"Асет"_s, u"BUSY"_s, 3)})});
        QTRY_VERIFY(p.loaded());
        p.press(u"courier-u-b"_s);
        QTRY_COMPARE(buttonLabel(p, u"handoverButton"_s), u"Передать: Асет"_s);
        // A QPointer turns null when its widget is deleted, so comparing it later proves that the
        // same widget is still there and not a new one with the same name.
        const QPointer<QWidget> page = p.need(u"deliveryCardPage"_s);
        const QPointer<QWidget> tile = p.need(u"courier-u-b"_s);
        {
            // The returned object keeps the language switched for this block only. The check right
            // after the block relies on the earlier language being back.
            const auto kazakh = switchAppLanguage(u"kk"_s);
            const DeliveryTexts& kk = stringsFor(u"kk"_s).delivery();
            // If both languages had the same words, the comparisons below would pass without any
            // change on the page, so the difference is checked first.
            QVERIFY(kk.handTo(u"Асет"_s) != u"Передать: Асет"_s);
            // These comparisons do not wait: the words have to be in place when the switch
            // returns. The courier's name in the label also shows that the choice was kept.
            QCOMPARE(buttonLabel(p, u"handoverButton"_s), kk.handTo(u"Асет"_s));
            QCOMPARE(labelText(p, u"cardTitle"_s), kk.deliveryNo(101));
            QCOMPARE(labelText(p, u"cannotFinish"_s), kk.cannotFinish(u"Тимур"_s, u"Сломался велосипед"_s));
            QCOMPARE(p.find(u"deliveryCardPage"_s), page.data());
        }
        QCOMPARE(buttonLabel(p, u"handoverButton"_s), u"Передать: Асет"_s);
        {
            // A new theme re-colours the same page.
            kitTestTheme(TabroBrightness::dark);
            // The guard restores the test theme even when a check below fails and leaves the slot
            // early, so later tests do not run in the dark one.
            const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
            // The re-colouring may still be queued after the theme changes, so that work is
            // finished before the palettes are read.
            QVERIFY(queuedWorkDone());
            QCOMPARE(p.find(u"deliveryCardPage"_s), page.data());
            QCOMPARE(p.find(u"courier-u-b"_s), tile.data());
            QCOMPARE(p.card->chosenCourier(), std::optional(u"u-b"_s));
            // The expected colour is asked from the theme after the change, so a label that kept
            // its earlier palette would not match wherever the two themes differ.
            QCOMPARE(p.need<QLabel>(u"cardTitle"_s)->palette().color(QPalette::WindowText),
                     TabroTheme::of().neutrals.text);
            QCOMPARE(p.need<QLabel>(u"cannotFinish"_s)->palette().color(QPalette::WindowText),
                     TabroTheme::of().status(TabroStatus::problem).foreground);
        }

        // The confirmation holds the hand-over's call open.
        p.press(u"handoverButton"_s);
        QTRY_VERIFY(visibleNamed(u"cancelAction"_s));
        // The button is out of use from the moment the confirmation opens, not just while a
        // request runs, so a second press cannot start another hand-over.
        QVERIFY(!p.enabled(u"handoverButton"_s));
        pressControl(visibleNamed(u"cancelAction"_s));
        QTRY_VERIFY(p.enabled(u"handoverButton"_s));
        // Neither widget was deleted by the language switch, the theme change or the cancelled
        // call; a rebuilt page would have left these pointers null.
        QVERIFY(page && tile);
        QCOMPARE(p.find(u"deliveryCardPage"_s), page.data());
        QCOMPARE(p.card->chosenCourier(), std::optional(u"u-b"_s));
    }

    // A refused hand-over is shown, and the card stays with its choice.
    void aRefusedHandoverStays() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"HANDOVER"_s));
        // A standing 409 answer makes the confirmed hand-over fail after it has been sent, unlike
        // the cancelled one, which never reaches the server.
        p.f->server.on("POST", kDeliveriesPath + u"/d1/handover"_s, FakeResponse::error(409, "CONFLICT", "Курьер занят"));
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 101, u"HANDOVER"_s),
                .boardCouriers = couriers({courierJson(u"u-a"_s, u"Дана"_s, u"AVAILABLE"_s)})});
        QTRY_VERIFY(p.loaded());
        // Without a hand-over record or a board courier the giver is "Курьер", and no reason
        // gives the short form.
        QCOMPARE(labelText(p, u"cannotFinish"_s), u"Курьер не может довезти заказ. Заказ у него в руках"_s);
        p.press(u"courier-u-a"_s);
        QTRY_VERIFY(p.enabled(u"handoverButton"_s));
        p.press(u"handoverButton"_s);
        QTRY_VERIFY(visibleNamed(u"handoverYes"_s));
        pressControl(visibleNamed(u"handoverYes"_s));
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        // Going back or reloading belongs to success only. The dispatcher stays on the card, where
        // another courier can be picked.
        QCOMPARE(p.backs, 0);
        QCOMPARE(p.reloads, 0);
        QCOMPARE(p.card->chosenCourier(), std::optional(u"u-a"_s));
        // The button has to come back after the refusal, or the hand-over could not be tried again
        // from this page.
        QTRY_VERIFY(p.enabled(u"handoverButton"_s));
    }

    // An offered hand-over shows only the wait for its receiver; with nobody to take it the
    // panel says so.
    void offeredOrNobodyToTakeIt() {
        {
            CardPage p;
            // A named receiver and status "OPEN" mark the offer as made. The empty reason is
            // treated like a missing one, so the sentence about the giver takes its short form
            // without a colon.
            p.routeDelivery(deliveryJson(u"d1"_s, 101, u"HANDOVER"_s,
                                         {{"handover", QJsonObject{{"from", QJsonObject{{"name", "Тимур"}}},
                                                                   {"to", QJsonObject{{"name", "Дана"}}},
                                                                   {"reason", ""},
                                                                   {"status", "OPEN"}}}}));
            p.open({.deliveryId = u"d1"_s,
                    .boardCard = boardCard(u"d1"_s, 101, u"HANDOVER"_s),
                    .boardCouriers = couriers({courierJson(u"u-a"_s, u"Дана"_s, u"AVAILABLE"_s)})});
            QTRY_VERIFY(p.loaded());
            QCOMPARE(labelText(p, u"awaitingAccept"_s), u"Ждём, когда Дана примет"_s);
            QCOMPARE(labelText(p, u"cannotFinish"_s), u"Тимур не может довезти заказ. Заказ у него в руках"_s);
            // Дана is available and would otherwise get a tile, so the missing tile and button
            // come from the offer and not from an empty list of candidates.
            QVERIFY(!p.find(u"courier-u-a"_s));
            QVERIFY(!p.find(u"handoverButton"_s));
        }
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"HANDOVER"_s));
        // Both couriers drop out for different reasons: "u-h" holds the order and "u-o" is
        // offline. The list passed in is not empty, but the list of candidates is.
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 101, u"HANDOVER"_s,
                                       {{"courier", QJsonObject{{"userId", "u-h"}, {"name", "Тимур"}}}}),
                .boardCouriers = couriers({courierJson(u"u-h"_s, u"Тимур"_s, u"BUSY"_s, 1),
                                           courierJson(u"u-o"_s, u"Болат"_s, u"OFFLINE"_s)})});
        QTRY_VERIFY(p.loaded());
        QCOMPARE(labelText(p, u"noCouriers"_s), u"Нет курьеров на смене"_s);
        QVERIFY(!p.enabled(u"handoverButton"_s));
    }

    // A delivered order goes back on the way once: the key survives a lost answer, a success
    // frees it, and an already recorded take-back is shown as recorded.
    void backOnTheWayOnce() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"DELIVERED"_s));
        const QString path = kDeliveriesPath + u"/d1/back-on-the-way"_s;
        // The queued answer is used up by the first request, and the standing one set next serves
        // those after it. A 504 page leaves open whether the server did the work, which is why the
        // repeat must carry the same key.
        p.f->server.queue("POST", path, FakeResponse::gatewayPage(504));
        p.f->server.on("POST", path, FakeResponse::json(QJsonObject{}));
        p.open({.deliveryId = u"d1"_s});
        QTRY_VERIFY(p.loaded());
        QVERIFY(p.find(u"backOnTheWayPanel"_s));

        // One full take-back: open the reason dialog, type, confirm. It first waits for an earlier
        // dialog to go, since the lookup by name could otherwise find the old field and type into
        // it.
        const auto takeBack = [&] {
            QTRY_VERIFY(!visibleNamed(u"reason"_s));
            p.press(u"backOnTheWay"_s);
            QTRY_VERIFY(visibleNamed(u"reason"_s));
            typeInto(qobject_cast<QLineEdit*>(visibleNamed(u"reason"_s)), u"Отметил по ошибке"_s);
            pressControl(visibleNamed(u"confirmReason"_s));
        };
        takeBack();
        QTRY_COMPARE(p.f->server.count("POST", path), 1);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        // A lost answer is not taken for a success, so the board is not asked to reload.
        QCOMPARE(p.reloads, 0);
        // The button returns only after the failed call has ended; pressing earlier would do
        // nothing and the second attempt would not start.
        QTRY_VERIFY(p.enabled(u"backOnTheWay"_s));

        takeBack();
        QTRY_COMPARE(p.reloads, 1);
        QTRY_COMPARE(shownText(u"messageText"_s), u"Заказ снова в пути"_s);
        QTRY_COMPARE(p.f->server.count("GET", kDeliveriesPath + u"/d1"_s), 2);
        const QList<FakeRequest> sends = p.f->server.requests("POST", path);
        // Two confirmations and two requests: the card does not resend by itself after the lost
        // answer.
        QCOMPARE(sends.size(), 2);
        // Without this check two missing headers would be equal and the comparison below would
        // pass for the wrong reason.
        QVERIFY(!sends.at(0).header("idempotency-key").isEmpty());
        QCOMPARE(sends.at(1).header("idempotency-key"), sends.at(0).header("idempotency-key"));
        QCOMPARE(sends.at(1).json().toObject(), (QJsonObject{{"reason", "Отметил по ошибке"}}));

        // From here the server says that the key was used before. The card treats this refusal as
        // proof that the operation is recorded: it shows its own notice instead of an error and
        // still reloads the board, bringing the count from 1 to 2.
        p.f->server.on("POST", path, FakeResponse::error(422, "IDEMPOTENCY_KEY_REUSED", "Ключ уже использован"));
        QTRY_VERIFY(p.enabled(u"backOnTheWay"_s));
        takeBack();
        QTRY_VERIFY(visibleNamed(u"operationRecorded"_s));
        QVERIFY(!visibleNamed(u"errorText"_s));
        QTRY_COMPARE(p.reloads, 2);
        const QList<FakeRequest> later = p.f->server.requests("POST", path);
        QCOMPARE(later.size(), 3);
        // The success in between released the first key, so a new take-back is a new operation
        // with a key of its own. Reusing the old one would make the server take it for a repeat.
        QVERIFY(later.at(2).header("idempotency-key") != later.at(1).header("idempotency-key"));
    }

    void layout_data() {
        QTest::addColumn<int>("width");
        // Two conditions must both hold for the wide layout: at least 900 of width and a page that
        // allows it. The rows test both sides of the limit, then a width of 1400 that the page
        // overrules.
        QTest::addColumn<bool>("scopeWide");
        QTest::addColumn<bool>("wide");
        QTest::newRow("899") << 899 << true << false;
        QTest::newRow("900") << 900 << true << true;
        QTest::newRow("wide window, narrow scope") << 1400 << false << false;
    }
    // Side by side on a wide page when the page allows it: 300, the rest and 320; else one list
    // with the action column before the information.
    void layout() {
        QFETCH(int, width);
        QFETCH(bool, scopeWide);
        QFETCH(bool, wide);
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"DELIVERED"_s));
        p.open({.deliveryId = u"d1"_s, .boardCard = boardCard(u"d1"_s, 101, u"DELIVERED"_s)}, width, scopeWide);
        QTRY_VERIFY(p.loaded());
        QCOMPARE(p.card->wide(), wide);
        QWidget* info = p.need(u"infoColumn"_s);
        QWidget* actions = p.need(u"actionColumn"_s);
        QWidget* times = p.need(u"deliveryTimes"_s);
        // Sizes and positions mean nothing until the window is shown and laid out, so the geometry
        // is read only after this wait.
        QTRY_VERIFY(info->isVisible() && info->width() > 0);
        // Positions are mapped to the window because the columns can have different parents, and
        // their own coordinates would not be comparable.
        const auto top = [&](QWidget* w) { return w->mapTo(p.window.get(), QPoint(0, 0)); };
        if (wide) {
            // The outer columns have fixed widths. At 900 they take 300 + 320 = 620, which leaves
            // the middle at most 280 before any spacing.
            QCOMPARE(info->width(), 300);
            QCOMPARE(actions->width(), 320);
            QVERIFY(top(info).x() < top(times).x() && top(times).x() < top(actions).x());
        } else {
            // In the single list the order is vertical: actions, information, then times.
            QVERIFY(top(actions).y() < top(info).y() && top(info).y() < top(times).y());
        }
    }

    // A page that crosses the wide breakpoint changes the layout, and the chosen courier stays.
    void resizingKeepsTheChoice() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"HANDOVER"_s));
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 101, u"HANDOVER"_s),
                .boardCouriers = couriers({courierJson(u"u-a"_s, u"Дана"_s, u"AVAILABLE"_s)})},
               1200);
        QTRY_VERIFY(p.loaded());
        p.press(u"courier-u-a"_s);
        QTRY_VERIFY(p.enabled(u"handoverButton"_s));
        // 899 is one below the limit that layout checks. The change is awaited because the card
        // learns its new width through a resize event.
        p.window->resize(899, 800);
        QTRY_VERIFY(!p.card->wide());
        // The label still names Дана, so the choice lives outside the widgets that the layout
        // moves or replaces.
        QCOMPARE(buttonLabel(p, u"handoverButton"_s), u"Передать: Дана"_s);
    }

    void batchWhyCases_data() {
        QTest::addColumn<QJsonObject>("explanation");
        QTest::addColumn<QString>("why");
        // The expected duration comes from the same texts as the card's, so these rows check how
        // the sentence is put together and not how 7.5 minutes are worded.
        const QString slack = Strings::of(nullptr).common().durationDecimal(u"7.5"_s);
        QTest::newRow("nothing") << QJsonObject{} << QString();
        QTest::newRow("fastest") << QJsonObject{{"mode", "FASTEST"}} << u"режим по скорости доставки"_s;
        // An unknown mode adds nothing rather than showing the server's raw code.
        QTest::newRow("other mode") << QJsonObject{{"mode", "QUEUE"}} << QString();
        // A transfer explains the batch by itself: both the mode and the courier are present in
        // the input and neither appears in the result.
        QTest::newRow("transfer hides mode and courier")
            << QJsonObject{{"mode", "FASTEST"}, {"courier", "Ерлан"}, {"transfer", QJsonObject{{"reason", "не успевал"}}}}
            << u"передан: не успевал"_s;
        QTest::newRow("lead") << QJsonObject{{"lead", QJsonObject{{"orderNumber", 12}, {"slackMinutes", 7.5}}}}
                              << u"первым № 12: запас до срока "_s + slack;
        // A missing slack is named as unknown, so it cannot be read as 0 minutes to spare.
        QTest::newRow("lead without slack") << QJsonObject{{"lead", QJsonObject{{"orderNumber", 12}}}}
                                            << u"первым № 12: запас до срока неизвестен"_s;
        QTest::newRow("courier") << QJsonObject{{"courier", "Ерлан"}} << u"курьер Ерлан"_s;
        // Only the boolean true counts as accepted: order 6 has no such member and order 7 has the
        // text "true", and both read as refused. Pairs keep the order of the array.
        QTest::newRow("pairs")
            << QJsonObject{{"pairs", QJsonArray{QJsonObject{{"orderNumber", 5}, {"accepted", true}, {"reason", "по пути"}},
                                                QJsonObject{{"orderNumber", 6}, {"reason", "далеко"}},
                                                QJsonObject{{"orderNumber", 7}, {"accepted", "true"}, {"reason", "x"}}}}}
            << u"№ 5: в пару, по пути; № 6: нет, далеко; № 7: нет, x"_s;
        QTest::newRow("roads") << QJsonObject{{"travel", "ROADS"}} << u"путь по дорогам"_s;
        // Straight-line travel is left unsaid; only the road route is worth a part of its own.
        QTest::newRow("straight") << QJsonObject{{"travel", "STRAIGHT"}} << QString();
        QTest::newRow("speed") << QJsonObject{{"speed", "22 км/ч"}} << u"скорость: 22 км/ч"_s;
        QTest::newRow("speed not a text") << QJsonObject{{"speed", 22}} << QString();
        // The sentence's order belongs to batchWhy and not to the object: mode, lead, courier,
        // pairs, travel, speed, joined by "; ". QJsonObject sorts its keys anyway, so the order
        // written here has no effect.
        QTest::newRow("every key in order")
            << QJsonObject{{"speed", "22 км/ч"},
                           {"travel", "ROADS"},
                           {"pairs", QJsonArray{QJsonObject{{"orderNumber", 5}, {"accepted", true}, {"reason", "по пути"}}}},
                           {"courier", "Ерлан"},
                           {"lead", QJsonObject{{"orderNumber", 12}, {"slackMinutes", 7.5}}},
                           {"mode", "FASTEST"}}
            << u"режим по скорости доставки; первым № 12: запас до срока "_s + slack +
                   u"; курьер Ерлан; № 5: в пару, по пути; путь по дорогам; скорость: 22 км/ч"_s;
    }
    void batchWhyCases() {
        QFETCH(QJsonObject, explanation);
        QFETCH(QString, why);
        QCOMPARE(batchWhy(BatchExplanation::fromJson(explanation), Strings::of(nullptr).delivery()), why);
    }

    // The batch panel explains an automatic batch and names the dispatcher for others.
    void batchPanel() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 101, u"ASSIGNED"_s));
        p.open({.deliveryId = u"d1"_s,
                .cardBatch = BoardBatch::fromJson(
                    QJsonObject{{"id", "b1"}, {"source", "AUTO"}, {"explanation", QJsonObject{{"courier", "Ерлан"}}}})});
        QTRY_VERIFY(p.loaded());
        QCOMPARE(labelText(p, u"batchText"_s), u"Собран автоназначением: курьер Ерлан"_s);
        // New parameters for the same delivery change the panel at once, with no wait for a load.
        // The source is no longer "AUTO", so the text names the dispatcher and gives no
        // explanation.
        p.card->setParams({.deliveryId = u"d1"_s, .cardBatch = BoardBatch{.id = u"b2"_s, .source = u"MANUAL"_s}});
        QCOMPARE(labelText(p, u"batchText"_s), u"Пакет собран диспетчером, решение в истории изменений"_s);
    }
};

TABRO_TEST(DeliveryCardTest)
#include "delivery_card_test.moc"
