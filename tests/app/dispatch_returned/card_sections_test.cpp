// The delivery card's sections over the fake server: a table of deliveries against what shows,
// the handover candidates, marking a return as back in the branch, the decision panel with its
// options, its single press and the option kept across reloads, and a card closed mid-request.
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "returned_fixture.h"
#include "test_main.h"
#include "ui/common/branch_time.h"
#include "widgets/components.h"

#include <QGraphicsOpacityEffect>
#include <QTest>
#include <stdexcept>

namespace {

const QString kDeliveriesPath = u"/api/v1/deliveries"_s;
// The two rights guard different parts of the card. order.return.manage opens the write-off and
// the staff sale, and delivery.reassign opens the button that marks an order as back in the
// branch. Tests that need just one of them spell out their own list.
const QStringList kManage{u"order.return.manage"_s, u"delivery.reassign"_s};

BoardCard boardCard(const QString& id, int number, const QString& status, const QJsonObject& extra = {}) {
    return BoardCard::fromJson(cardJson(id, number, status, extra));
}

// The returned order o1 whose not-delivered delivery is d1.
void routeReturnDelivery(CardPage& p, const QJsonObject& delivery) {
    // A card opened from a returned order is given no delivery id, so two answers are needed: the
    // list, which ties order o1 to delivery d1, and the delivery itself. The list entry is fixed,
    // so the delivery passed in must have the id d1.
    p.routeDelivery(delivery);
    p.f->server.on(
        "GET", kDeliveriesPath,
        FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "d1"}, {"orderId", "o1"}}}}}));
}

// The returned order o1's card, whose redelivery and write-off note what they were given.
void openDeciding(CardPage& p, QStringList& called) {
    routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s));
    // The outer lambda makes one handler per option. The name is captured by value because the
    // handler outlives the call that made it, while the list is captured by reference and so must
    // live as long as the handlers can run. A write-off of o1 is noted as "writeOff-o1". The task
    // returned is already done, so the decision ends at once.
    const auto noted = [&called](const QString& what) {
        return [&called, what](ReturnedOrder order) {
            called << what + u'-' + order.id;
            return doneTask();
        };
    };
    p.open({.returnedOrder = returnedOrder(u"o1"_s, 501),
            .onRedeliver = noted(u"redeliver"_s),
            .onWriteOff = noted(u"writeOff"_s)});
}

// Expected times go through the branch clock and the app's own time format, so the rows hold
// whatever time zone the machine running them has.
QString local(const char* iso) {
    return TabroFormat::time(chosenBranchClock().of(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate)));
}

// "name=text" for a label that shows that text, "?name" for a part that is there, "!name" for
// one that is absent.
void check(const CardPage& p, const QStringList& expected) {
    // A failed check here returns from this helper only, not from the test that called it, so a
    // caller should have nothing after it that relies on the parts being right.
    for (const QString& item : expected) {
        if (item.startsWith(u'!') || item.startsWith(u'?')) {
            // Presence is compared with the sign: "!zoneLine" passes when the lookup gives
            // nothing, "?time-lateness" when it gives something. The item is printed on failure,
            // since a bare true or false would not tell which part was wrong.
            QVERIFY2(bool(p.find(item.mid(1))) == item.startsWith(u'?'), qPrintable(item));
            continue;
        }
        const QString name = item.section(u'=', 0, 0);
        // Everything after the first equals sign is the text, so a text may hold further equals
        // signs, and "name=" asks for an empty label.
        const QString text = item.section(u'=', 1);
        auto* label = p.find<QLabel>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), text);
    }
}

// Cash still owed at the door: 6750.00 due, with change wanted from 10000.00. The same payment
// serves two rows, which differ in how the card is opened: one shows the sum to collect and the
// change, the other shows the sum as not received.
QJsonObject cashAtDoor() {
    return QJsonObject{{"timing", "ON_RECEIPT"}, {"status", "PENDING"}, {"intendedMethod", "CASH"},
                       {"due", "6750.00"},       {"total", "6750.00"},  {"changeFrom", "10000.00"}};
}

} // namespace

// Every test builds its own page and fake server, so rights, routes and request counts do not
// carry over between tests or data rows. The slots ending in _data fill the table for the slot of
// the same name, which runs once per row.
class CardSectionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row lists only the parts it is about, so a part that is not named goes unchecked. A new
    // part on the card needs its own entry in some row to be covered.
    void sections_data() {
        QTest::addColumn<QStringList>("rights");
        // "board" with the board card's status, "returned", or "id" alone.
        QTest::addColumn<QString>("opened");
        // Read only when the card is opened as "board"; the other rows leave it empty and the
        // lateness at zero.
        QTest::addColumn<QString>("boardStatus");
        // Qt Test matches each value with its column by type as well as by order, which is why the
        // rows write qint64(0) rather than a plain 0.
        QTest::addColumn<qint64>("boardLate");
        QTest::addColumn<QJsonObject>("delivery");
        QTest::addColumn<QStringList>("expected");
        // Money and minutes are shown with no-break spaces, both between the thousands and before
        // the unit. An ordinary space in an expected text looks the same but fails the comparison.
        const QString nb = u"\u00a0"_s;
        QTest::newRow("no payment, no return")
            << kDispatchRights << u"id"_s << QString() << qint64(0) << QJsonObject{}
            << QStringList{u"paymentTitle=Оплачено"_s, u"!paymentAmount"_s,
                           u"!paymentNote"_s,          u"historyEmpty=История пуста"_s,
                           u"!itemsTotal"_s,           u"!time-forecast"_s,
                           u"!time-deliverBy"_s,       u"!time-promised"_s,
                           u"?time-lateness"_s};
        // The delivery itself is served as ON_THE_WAY here; HANDOVER is set only on the board
        // card.
        QTest::newRow("cash on delivery in hand-over")
            << kDispatchRights << u"board"_s << u"HANDOVER"_s << qint64(0)
            << QJsonObject{{"payment", cashAtDoor()}}
            << QStringList{
                   u"paymentTitle=Оплата при получении · наличные курьеру"_s,
                   u"paymentAmount=Получить 6"_s + nb + u"750\u00a0₸"_s,
                   u"paymentChange=Сдача с 10"_s + nb + u"000\u00a0₸"_s,
                   u"paymentNote=Деньги ещё не приняты. При передаче новый курьер получит всю сумму у двери"_s,
                   u"itemsTotal=6"_s + nb + u"750\u00a0₸"_s};
        QTest::newRow("cash on delivery, returned")
            << kManage << u"returned"_s << QString() << qint64(0)
            << QJsonObject{{"payment", cashAtDoor()}, {"notDeliveredKind", "REFUSED"}}
            << QStringList{u"paymentAmount=6"_s + nb + u"750\u00a0₸ · не получены"_s,
                           u"paymentNote=Денег по заказу нет, возвращать нечего"_s,
                           u"notDeliveredKind=Гость отказался"_s, u"!notDeliveredWords"_s};
        // The payment carries no sum, so the 4 500 shown has to come from the order. The reason is
        // trimmed of its outer spaces before it is quoted, and with no kind given the kind label
        // is left out.
        QTest::newRow("returned and paid: the order's total")
            << kManage << u"returned"_s << QString() << qint64(0)
            << QJsonObject{{"payment", QJsonObject{{"timing", "PREPAID"}, {"status", "PAID"}}},
                           {"notDeliveredReason", "  Не тот дом  "}}
            << QStringList{u"paymentTitle=Оплачено"_s, u"paymentAmount=4"_s + nb + u"500\u00a0₸"_s,
                           u"!notDeliveredKind"_s, u"notDeliveredWords=«Не тот дом»"_s};
        // The two sources disagree on purpose of the row: the board card says 0 and the delivery
        // says 9. The text "в срок" shows that the board card's figure wins when there is one.
        QTest::newRow("lateness 0") << kDispatchRights << u"board"_s << u"ON_THE_WAY"_s << qint64(0)
                                    << QJsonObject{{"lateMinutes", 9}}
                                    << QStringList{u"timeValue-lateness=в срок"_s,
                                                   u"timeValue-forecast="_s + local("2025-03-05T07:30:00Z"),
                                                   u"timeNote-lateness=к цели зоны"_s};
        // The smallest lateness already counts: one minute shows as +1, with no allowance before
        // it.
        QTest::newRow("lateness 1") << kDispatchRights << u"board"_s << u"ON_THE_WAY"_s << qint64(1)
                                    << QJsonObject{} << QStringList{u"timeValue-lateness=+1\u00a0мин"_s};
        // With no board card the delivery's own 12 minutes are used and there is no forecast. The
        // zone's two limits go to different lines: 35 beside the deliver-by time and 45 beside the
        // promised one.
        QTest::newRow("no board card: the delivery's lateness")
            << kDispatchRights << u"id"_s << QString() << qint64(0)
            << QJsonObject{{"lateMinutes", 12},
                           {"slaDueAt", "2025-03-05T07:00:00Z"},
                           {"promisedDueAt", "2025-03-05T07:15:00Z"},
                           {"zone",
                            QJsonObject{{"name", "Центр"}, {"slaMinutes", 35}, {"promisedMinutes", 45}}}}
            << QStringList{u"timeValue-lateness=+12\u00a0мин"_s,
                           u"!time-forecast"_s,
                           u"timeValue-deliverBy="_s + local("2025-03-05T07:00:00Z"),
                           u"timeNote-deliverBy=цель зоны 35\u00a0мин"_s,
                           u"timeValue-promised="_s + local("2025-03-05T07:15:00Z"),
                           u"timeNote-promised=45\u00a0мин"_s};
        // An empty apartment and a missing floor are treated alike, and neither gets a line. The
        // canonical address text is preferred to the one in "text".
        QTest::newRow("an empty apartment")
            << kDispatchRights << u"id"_s << QString() << qint64(0)
            << QJsonObject{{"address", QJsonObject{{"canonicalText", "ул. Абая, 10"},
                                                   {"text", "Абая 10"},
                                                   {"apartment", ""},
                                                   {"entrance", "2"},
                                                   {"intercom", "12К"}}}}
            << QStringList{u"addressText=ул. Абая, 10"_s, u"!detail-apartment"_s, u"!detail-floor"_s,
                           u"?detail-entrance"_s, u"?detail-intercom"_s};
        QTest::newRow("no details") << kDispatchRights << u"board"_s << u"ON_THE_WAY"_s << qint64(0)
                                    << QJsonObject{{"address", QJsonObject{{"comment", "Код 12"}}}}
                                    << QStringList{u"addressText=ул. Абая, 10"_s, u"!addressDetails"_s,
                                                   u"addressComment=Код 12"_s, u"!zoneLine"_s};
        // A zero fee is still written out here as 0 ₸. The redelivery option treats it differently
        // and names no sum for a fee of 0.00.
        QTest::newRow("zone fee 0.00, guest and comment")
            << kDispatchRights << u"id"_s << QString() << qint64(0)
            << QJsonObject{{"zone", QJsonObject{{"name", "Центр"}, {"fee", "0.00"}}},
                           {"address",
                            QJsonObject{{"text", "ул. Абая, 10"}, {"point", QJsonObject{{"lat", 43.2}}}}},
                           {"customerName", "Айгерим"},
                           {"customerPhone", "77015550101"},
                           {"comment", "Позвонить"}}
            << QStringList{u"zoneLine=Точка по адресу · Центр · доставка 0\u00a0₸"_s,
                           u"customerName=Айгерим"_s, u"customerPhone=77015550101"_s,
                           u"deliveryComment=«Позвонить»"_s};
        // Quantities arrive as a string or as a number and both are shown. A history note joins
        // the courier and the quoted reason, and is left out when the entry has neither. A status
        // the card has no words for, such as PARKED, reads "Изменение".
        QTest::newRow("composition and history")
            << kDispatchRights << u"id"_s << QString() << qint64(0)
            << QJsonObject{{"items", QJsonArray{QJsonObject{{"name", "Плов"}, {"quantity", "1.5"}},
                                                QJsonObject{{"name", "Айран"}, {"quantity", 2}}}},
                           {"payment", QJsonObject{{"total", "5400.00"}}},
                           {"history",
                            QJsonArray{QJsonObject{{"occurredAt", "2025-03-05T06:10:00Z"}, {"to", "PENDING"}},
                                       QJsonObject{{"occurredAt", "2025-03-05T06:30:00Z"},
                                                   {"to", "NOT_DELIVERED"},
                                                   {"courier", QJsonObject{{"name", "Тимур"}}},
                                                   {"reason", "не открыли"}},
                                       QJsonObject{{"to", "PARKED"}}}}}
            << QStringList{u"itemName-0=Плов"_s,
                           u"itemQuantity-0=× 1.5"_s,
                           u"itemQuantity-1=× 2"_s,
                           u"itemsTotal=5"_s + nb + u"400\u00a0₸"_s,
                           u"historyTime-0="_s + local("2025-03-05T06:10:00Z"),
                           u"historyStatus-0=Ждёт курьера"_s,
                           u"!historyNote-0"_s,
                           u"historyStatus-1=Не вручён"_s,
                           u"historyNote-1=Тимур · «не открыли»"_s,
                           u"historyStatus-2=Изменение"_s,
                           u"!historyEmpty"_s};
        // The words "staff sale" in this row's name are read by sections() to give the order its
        // outcome. Renaming the row without them would open an undecided order, and the expected
        // decision line would be missing.
        QTest::newRow("a staff sale decided")
            << kManage << u"returned"_s << QString() << qint64(0) << QJsonObject{}
            << QStringList{u"returnDecisionLine=решение: продан сотруднику · брак"_s, u"!returnDecision"_s,
                           u"!decideReturn"_s};
        QTest::newRow("no right to decide")
            << QStringList{u"delivery.reassign"_s} << u"returned"_s << QString() << qint64(0) << QJsonObject{}
            << QStringList{u"returnDecisionAdminText=Решает администратор города"_s, u"!decideReturn"_s};
    }
    void sections() {
        QFETCH(QStringList, rights);
        QFETCH(QString, opened);
        QFETCH(QString, boardStatus);
        QFETCH(qint64, boardLate);
        QFETCH(QJsonObject, delivery);
        QFETCH(QStringList, expected);
        CardPage p(rights);
        QJsonObject extra = delivery;
        DeliveryCardParams params;
        // A returned order is reached through the list of deliveries, the other openings straight
        // by the delivery's id. Only "board" adds a board card, so an "id" row shows what the card
        // makes of the delivery alone.
        if (opened == u"returned") {
            routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s, extra));
            QJsonObject order;
            // The outcome belongs to the order, not to the delivery, so it cannot come from the
            // row's delivery column.
            if (QString(QTest::currentDataTag()).contains(u"staff sale"))
                order = {{"returnOutcome", "STAFF_SALE"}, {"returnOutcomeReason", "брак"}};
            params.returnedOrder = returnedOrder(u"o1"_s, 501, order);
        } else {
            p.routeDelivery(deliveryJson(u"d1"_s, 501, u"ON_THE_WAY"_s, extra));
            params.deliveryId = u"d1"_s;
            if (opened == u"board")
                params.boardCard = boardCard(u"d1"_s, 501, boardStatus, {{"expectedLateMinutes", boardLate}});
        }
        p.open(params);
        QTRY_VERIFY(p.loaded());
        // Without this the entries for absent parts could pass on a card that ended its load with
        // no delivery at all.
        QVERIFY(p.card->loadedDelivery());
        check(p, expected);
    }

    // The lateness is in the problem colour only above zero.
    void latenessColour() {
        for (const qint64 late : {0, 3}) {
            CardPage p;
            p.routeDelivery(deliveryJson(u"d1"_s, 501, u"ON_THE_WAY"_s));
            p.open({.deliveryId = u"d1"_s,
                    .boardCard = boardCard(u"d1"_s, 501, u"ON_THE_WAY"_s, {{"expectedLateMinutes", late}})});
            QTRY_VERIFY(p.loaded());
            const QColor shown =
                p.find<QLabel>(u"timeValue-lateness"_s)->palette().color(QPalette::WindowText);
            // Comparing two conditions checks both directions: 3 minutes must have the problem
            // colour and 0 must not have it.
            QCOMPARE(shown == TabroTheme::of().problem.foreground, late > 0);
        }
    }

    // The handover offers couriers on shift other than the one who holds the delivery.
    void handoverCandidates() {
        CardPage p;
        p.routeDelivery(deliveryJson(u"d1"_s, 501, u"HANDOVER"_s));
        QList<Courier> couriers;
        // One courier for each case: u1 holds the delivery, u4 is unavailable and u5 is offline,
        // so these three drop out. u2 is free and u3 is busy with two deliveries, yet both are
        // offered, because being busy does not rule a courier out.
        for (const QJsonObject& c :
             {courierJson(u"u1"_s, u"Тимур"_s, u"BUSY"_s, 1), courierJson(u"u2"_s, u"Дана"_s, u"AVAILABLE"_s),
              courierJson(u"u3"_s, u"Асет"_s, u"BUSY"_s, 2),
              courierJson(u"u4"_s, u"Нурлан"_s, u"UNAVAILABLE"_s),
              courierJson(u"u5"_s, u"Болат"_s, u"OFFLINE"_s)})
            couriers.append(Courier::fromJson(c));
        p.open({.deliveryId = u"d1"_s,
                .boardCard = boardCard(u"d1"_s, 501, u"HANDOVER"_s,
                                       {{"courier", QJsonObject{{"userId", "u1"}, {"name", "Тимур"}}}}),
                .boardCouriers = couriers});
        QTRY_VERIFY(p.find(u"handoverPanel"_s));
        QStringList offered;
        // This takes every radio tile in the window, so the comparison also fails on an unexpected
        // extra tile, not just on a missing courier.
        for (const TabroRadioTile* tile : p.window->findChildren<TabroRadioTile*>())
            offered << tile->objectName();
        QCOMPARE(offered, (QStringList{u"courier-u2"_s, u"courier-u3"_s}));
    }

    // The first row is the one where the part shows. Each later row changes a single condition
    // from it, so a failure points at the condition that is no longer respected.
    void markReturnedShows_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("atBranch");
        QTest::addColumn<bool>("shown");
        QTest::newRow("out, may reassign") << kManage << u"NOT_DELIVERED"_s << false << true;
        QTest::newRow("back already") << kManage << u"NOT_DELIVERED"_s << true << false;
        QTest::newRow("without delivery.reassign")
            << QStringList{u"order.return.manage"_s} << u"NOT_DELIVERED"_s << false << false;
        QTest::newRow("another status") << kManage << u"CANCELLED"_s << false << false;
    }
    void markReturnedShows() {
        QFETCH(QStringList, rights);
        QFETCH(QString, status);
        QFETCH(bool, atBranch);
        QFETCH(bool, shown);
        CardPage p(rights);
        QJsonObject extra;
        if (atBranch)
            extra.insert("returnedToBranchAt", "2025-03-05T06:10:00Z");
        routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, status, extra));
        p.open({.returnedOrder = returnedOrder(u"o1"_s, 501)});
        QTRY_VERIFY(p.loaded());
        QCOMPARE(bool(p.find(u"notBackYet"_s)), shown);
        // The decision panel is expected in all rows: deciding on a return does not wait for the
        // order to be marked as back.
        QVERIFY(p.find(u"returnDecision"_s));
    }

    // Success says so and reads the card again; a failure is shown and the button stays.
    void markReturned() {
        CardPage p(kManage);
        routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s));
        const QString path = kDeliveriesPath + u"/d1/returned-to-branch"_s;
        p.f->server.queue("POST", path, FakeResponse::error(409, "CONFLICT", "Смена уже закрыта"));
        p.open({.returnedOrder = returnedOrder(u"o1"_s, 501)});
        QTRY_VERIFY(p.find(u"markReturned"_s));
        // Counted before the press so that the failed marking can be shown to cause no new read of
        // the delivery. The page is left to settle before the second count, otherwise a late read
        // could slip past it.
        const int reads = p.f->server.count("GET", kDeliveriesPath + u"/d1"_s);
        p.press(u"markReturned"_s);
        QTRY_COMPARE(shownLabel(u"errorText"_s), u"Смена уже закрыта"_s);
        QVERIFY(p.settled());
        QCOMPARE(p.f->server.count("GET", kDeliveriesPath + u"/d1"_s), reads);
        // The button is looked up afresh on each try, and checked for null first, because the card
        // may be without it while it is being rebuilt. An action that is set means the button can
        // be pressed again.
        QTRY_VERIFY(p.find<TabroButton>(u"markReturned"_s) &&
                    p.find<TabroButton>(u"markReturned"_s)->params().action);

        // The new delivery must be in place before the second press. The answer to the POST is an
        // empty object with no return time, so the part can disappear only through the read that
        // follows a success.
        p.routeDelivery(
            deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s, {{"returnedToBranchAt", "2025-03-05T06:10:00Z"}}));
        p.f->server.on("POST", path, FakeResponse::json(QJsonObject{}));
        p.press(u"markReturned"_s);
        QTRY_VERIFY(!p.find(u"notBackYet"_s));
        QCOMPARE(p.f->server.requests("POST", path).last().json().toObject(), QJsonObject{});
        const std::optional<PageMessage> message = shownMessage(p.window.get());
        QVERIFY(message);
        QCOMPARE(message->text, u"Отмечено: заказ в филиале"_s);
        QVERIFY(p.settled());
    }

    void options_data() {
        QTest::addColumn<bool>("settle");
        QTest::addColumn<QJsonValue>("fee");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QList<bool>>("enabled");
        const QString again = u"Курьер везёт ещё раз. Гость платит доставку по зоне снова"_s;
        const QString admin = u"Решает администратор города"_s;
        // With order.create alone only the redelivery can be taken. Its note gets the fee, 800.00
        // shown as 800 ₸, and the warning about the repeat window, while the other two options say
        // who decides instead.
        QTest::newRow("order.create alone, a fee")
            << false << QJsonValue(u"800.00"_s)
            << QStringList{again + u": 800\u00a0₸. После окна повтора решает администратор города"_s, admin,
                           admin}
            << QList<bool>{true, false, false};
        // A fee of 0.00 gives the same notes as no fee at all: the redelivery names no sum. The
        // warning about the repeat window is also gone, since this user may settle the return.
        QTest::newRow("may settle, fee 0.00")
            << true << QJsonValue(u"0.00"_s)
            << QStringList{again, u"Себестоимость уйдёт в «Списания». Нужна причина"_s,
                           u"Сотрудник филиала со входом платит за еду"_s}
            << QList<bool>{true, true, true};
        QTest::newRow("may settle, no fee")
            << true << QJsonValue()
            << QStringList{again, u"Себестоимость уйдёт в «Списания». Нужна причина"_s,
                           u"Сотрудник филиала со входом платит за еду"_s}
            << QList<bool>{true, true, true};
    }
    // The options' notes and which can be taken; in the card, the ones that cannot are dimmed
    // to 60 % and cannot be tapped.
    void options() {
        QFETCH(bool, settle);
        QFETCH(QJsonValue, fee);
        QFETCH(QStringList, notes);
        QFETCH(QList<bool>, enabled);
        CardPage p(settle ? kManage : QStringList{u"order.create"_s});
        QJsonObject zone{{"name", "Центр"}};
        // A null fee leaves the key out of the zone altogether, so the last row covers a zone
        // without a fee rather than one with a null in it.
        if (!fee.isUndefined() && !fee.isNull())
            zone.insert("fee", fee);
        routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s, {{"zone", zone}}));
        p.open({.returnedOrder = returnedOrder(u"o1"_s, 501)});
        QTRY_VERIFY(p.find(u"returnDecision"_s));
        QStringList shownNotes;
        int i = 0;
        // The order of the codes must match the order of the notes and of the enabled flags in the
        // rows, as both are compared by position. The tile's name ends in the order number, here
        // 501.
        for (const QString& code : {u"redeliver"_s, u"writeOff"_s, u"sellToStaff"_s}) {
            auto* tile = p.find<TabroRadioTile>(code + u"-501"_s);
            QVERIFY(tile);
            shownNotes << tile->accessibleDescription();
            QCOMPARE(tile->hasTap(), enabled.at(i));
            // An option that can be taken must carry no opacity effect at all, not merely one at
            // full strength.
            auto* dim = qobject_cast<QGraphicsOpacityEffect*>(tile->graphicsEffect());
            QCOMPARE(bool(dim), !enabled.at(i));
            if (dim)
                QCOMPARE(dim->opacity(), 0.6);
            ++i;
        }
        QCOMPARE(shownNotes, notes);
        // With nothing chosen yet the redelivery is the selected option, for users who may settle
        // returns too.
        QCOMPARE(p.card->selectedReturn(), u"redeliver"_s);
        QCOMPARE(p.find<TabroButton>(u"decideReturn"_s)->params().label, u"Отправить повторно"_s);
        QCOMPARE(p.find<QLabel>(u"decisionNote"_s)->text(),
                 u"Решение видно на карточке в диспетчерской и остаётся в истории заказа. Списание идёт "
                 u"документом, остатки руками не правятся"_s);
    }

    // A chosen write-off falls back to the redelivery for a user who cannot settle returns.
    void aChosenWriteOffFallsBack() {
        CardPage p(QStringList{u"order.create"_s});
        QStringList called;
        openDeciding(p, called);
        QTRY_VERIFY(p.find(u"decideReturn"_s));
        // The choice is set directly on the card because this user's write-off tile takes no tap.
        p.card->chooseReturn(u"writeOff"_s);
        QTRY_VERIFY(p.find<TabroButton>(u"decideReturn"_s));
        // The choice is kept as made, and only the selected option falls back. The button's label
        // and its press follow the selected one, so the redelivery is what runs.
        QCOMPARE(p.card->chosenReturn(), u"writeOff"_s);
        QCOMPARE(p.card->selectedReturn(), u"redeliver"_s);
        QCOMPARE(p.find<TabroButton>(u"decideReturn"_s)->params().label, u"Отправить повторно"_s);
        p.press(u"decideReturn"_s);
        QTRY_COMPARE(called, QStringList{u"redeliver-o1"_s});
        QTRY_VERIFY(p.settled());
    }

    // The chosen option names the button, survives a reload and is the one its press runs;
    // the card reads itself again after it.
    void chosenOptionSurvivesReloads() {
        CardPage p(kManage);
        QStringList called;
        openDeciding(p, called);
        QTRY_VERIFY(p.find(u"writeOff-501"_s));
        p.press(u"writeOff-501"_s);
        QTRY_COMPARE(p.card->selectedReturn(), u"writeOff"_s);
        QTRY_COMPARE(p.find<TabroButton>(u"decideReturn"_s)->params().label, u"Списать"_s);
        p.press(u"cardRefresh"_s);
        QTRY_COMPARE(p.reloads, 1);
        // The refresh must be over before the reads are counted below, or its own read could be
        // taken for the one that follows the decision.
        QTRY_VERIFY(p.settled());
        QTRY_VERIFY(p.find<TabroButton>(u"decideReturn"_s));
        QCOMPARE(p.card->selectedReturn(), u"writeOff"_s);
        QCOMPARE(p.find<TabroButton>(u"decideReturn"_s)->params().label, u"Списать"_s);
        const int reads = p.f->server.count("GET", kDeliveriesPath + u"/d1"_s);
        p.press(u"decideReturn"_s);
        QTRY_COMPARE(called, QStringList{u"writeOff-o1"_s});
        // The count is exact: one decision brings one new read of the delivery.
        QTRY_COMPARE(p.f->server.count("GET", kDeliveriesPath + u"/d1"_s), reads + 1);
        QTRY_VERIFY(p.settled());
    }

    // While the decision runs the button does nothing; once it ended, failed or not, the card
    // reloads and the button works again.
    void oneDecisionAtATime() {
        CardPage p(kManage);
        routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s));
        int started = 0;
        FakeHold hold;
        p.f->server.on("GET", u"/api/v1/slow"_s, FakeResponse::json(QJsonObject{}).held(hold));
        BusinessController* c = p.f->controller.get();
        p.open({.returnedOrder = returnedOrder(u"o1"_s, 501),
                .onRedeliver = [&, c](ReturnedOrder) -> QCoro::Task<void> {
                    ++started;
                    // The inner coroutine takes the controller as a parameter instead of capturing
                    // it. Parameters are copied into the coroutine's frame, while captures stay in
                    // the lambda object, which is gone once this statement returns and before the
                    // held request is answered.
                    return [](BusinessController* c) -> QCoro::Task<void> {
                        auto slowCall = c->api().get(u"/slow"_s);
                        co_await std::move(slowCall);
                        // The decision ends in failure, which shows that the reload and the return
                        // of the button do not depend on success.
                        throw std::runtime_error("refused");
                    }(c);
                }});
        QTRY_VERIFY(p.find(u"decideReturn"_s));
        p.press(u"decideReturn"_s);
        QVERIFY(hold.waitForRequest());
        QTRY_VERIFY(!p.find<TabroButton>(u"decideReturn"_s)->params().action);
        // This press lands while the first decision is still held, so a count of one start proves
        // that it was ignored.
        pressControl(p.find(u"decideReturn"_s));
        QCOMPARE(started, 1);
        // Taken while the request is still held, so the one read expected after the release is the
        // reload. A failed marking as returned, by contrast, reads nothing again.
        const int reads = p.f->server.count("GET", kDeliveriesPath + u"/d1"_s);
        hold.release();
        QTRY_COMPARE(p.f->server.count("GET", kDeliveriesPath + u"/d1"_s), reads + 1);
        QTRY_VERIFY(p.find<TabroButton>(u"decideReturn"_s) &&
                    p.find<TabroButton>(u"decideReturn"_s)->params().action);
        QVERIFY(p.settled());
    }

    // The card closed while its load and its marking are in flight: nothing arrives into it.
    void closedMidRequest() {
        CardPage p(kManage);
        routeReturnDelivery(p, deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s));
        const QString path = kDeliveriesPath + u"/d1/returned-to-branch"_s;
        FakeHold mark;
        p.f->server.on("POST", path, FakeResponse::json(QJsonObject{}).held(mark));
        p.open({.returnedOrder = returnedOrder(u"o1"_s, 501)});
        QTRY_VERIFY(p.find(u"markReturned"_s));
        p.press(u"markReturned"_s);
        QVERIFY(mark.waitForRequest());
        // The held answer replaces the plain one only now, because the first load had to finish
        // for the button to be there. Loading again by hand then puts a second request in flight
        // beside the marking.
        FakeHold load;
        p.f->server.on("GET", kDeliveriesPath + u"/d1"_s,
                       FakeResponse::json(deliveryJson(u"d1"_s, 501, u"NOT_DELIVERED"_s)).held(load));
        p.card->_load();
        QVERIFY(load.waitForRequest());
        // The card is destroyed before either answer is released, so both arrive with nothing left
        // to receive them. Releasing first would test an ordinary load instead.
        delete p.card.data();
        mark.release();
        load.release();
        QTRY_VERIFY(p.settled());
        // Work already queued in the event loop has to run before the last check; a message posted
        // late would otherwise go unnoticed.
        QVERIFY(queuedWorkDone());
        QVERIFY(!shownMessage(p.window.get()));
    }
};

TABRO_TEST(CardSectionsTest)
#include "card_sections_test.moc"
