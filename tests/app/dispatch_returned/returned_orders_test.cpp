// Returned orders on the board: the reason's wording and the decision line, the rights the
// decision consults, the card at the foot of the problems column, and the board's own two
// decisions as the requests they send and the reloads that follow.
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "returned_fixture.h"
#include "state/delivery/dispatch_api.h"
#include "test_main.h"
#include "ui/common/branch_time.h"
#include "ui/delivery/dispatch_returned.h"
#include "widgets/components.h"

#include <QTest>

namespace {

const QString kRedeliverPath = u"/api/v1/orders/o1/redeliver"_s;
const QString kWriteOffPath = u"/api/v1/orders/o1/write-off-return"_s;

// The board with one undecided return, settled, the log cleared.
void openBoard(BoardPage& p) {
    p.routeBoard(boardJson());
    p.routeReturned({returnedJson(u"o1"_s, 501)});
    p.open(1280, 900);
    QTRY_COMPARE(p.returnedIds(), QStringList{u"o1"_s});
    QVERIFY(p.settled());
    p.f->server.clearLog();
}

QString dialogTitle() {
    return shownLabel(u"tabroDialogTitle"_s);
}

} // namespace

class ReturnedOrdersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reasonWording_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused, spaces only") << u"REFUSED:   "_s << u"Гость отказался"_s;
        QTest::newRow("no answer with a note")
            << u"NO_ANSWER: звонил дважды"_s << u"Не открывает и не отвечает · звонил дважды"_s;
        QTest::newRow("the rest over two lines")
            << u"OTHER: упал пакет,\nсуп пролит\n"_s << u"Другая причина · упал пакет,\nсуп пролит"_s;
        QTest::newRow("no code") << u"Гость не вышел"_s << u"Гость не вышел"_s;
        QTest::newRow("another code") << u"WRONG_ADDRESS: дом снесён"_s << u"WRONG_ADDRESS: дом снесён"_s;
        QTest::newRow("lower-case code") << u"refused: нет"_s << u"refused: нет"_s;
        QTest::newRow("code inside the text") << u"сказал REFUSED: нет"_s << u"сказал REFUSED: нет"_s;
    }
    // The whole text must have the form; the rest may run over lines and is trimmed.
    void reasonWording() {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QCOMPARE(Strings::of(nullptr).delivery().returnReason(reason), shown);
        const ReturnedOrder order = returnedOrder(u"o1"_s, 501, {{"returnReason", reason}});
        ReturnedCardView card(order, {});
        QCOMPARE(card.findChild<QLabel*>(u"returnedReason-501"_s)->text(), shown);
    }

    void decisionLine_data() {
        QTest::addColumn<QJsonValue>("outcome");
        QTest::addColumn<QJsonValue>("reason");
        QTest::addColumn<QString>("line");
        QTest::newRow("written off with a reason")
            << QJsonValue(u"WRITE_OFF"_s) << QJsonValue(u"брак"_s) << u"решение: списан · брак"_s;
        QTest::newRow("written off") << QJsonValue(u"WRITE_OFF"_s) << QJsonValue() << u"решение: списан"_s;
        QTest::newRow("sent again") << QJsonValue(u"REDELIVERED"_s) << QJsonValue()
                                    << u"решение: повторная доставка"_s;
        QTest::newRow("sold to staff")
            << QJsonValue(u"STAFF_SALE"_s) << QJsonValue(u"брак"_s) << u"решение: продан сотруднику · брак"_s;
        QTest::newRow("another outcome") << QJsonValue(u"DONATED"_s) << QJsonValue() << u"решение: принято"_s;
    }
    // A decided card shows the line in place of the wait, with a thin border.
    void decisionLine() {
        QFETCH(QJsonValue, outcome);
        QFETCH(QJsonValue, reason);
        QFETCH(QString, line);
        const ReturnedOrder order =
            returnedOrder(u"o1"_s, 501, {{"returnOutcome", outcome}, {"returnOutcomeReason", reason}});
        QCOMPARE(returnDecisionText(order, Strings::of(nullptr).delivery()), line);
        ReturnedCardView card(order, {});
        QVERIFY(!card.undecided());
        QCOMPARE(card.findChild<QLabel*>(u"returnedDecision-501"_s)->text(), line);
        QVERIFY(!card.findChild<QWidget*>(u"returnedWaits-501"_s));
    }

    // The undecided card: number, chip, time, count and total, address, and the wait.
    void undecidedCard() {
        const ReturnedOrder order = returnedOrder(u"o1"_s, 501, {{"total", "4500.50"}});
        QString opened;
        ReturnedCardView card(order, [&](const QString& id) { opened = id; });
        card.resize(300, 200);
        card.show();
        QCOMPARE(card.objectName(), u"returned-501"_s);
        QVERIFY(card.undecided());
        QCOMPARE(card.findChild<QLabel*>(u"returnedNumber-501"_s)->text(), u"№ 501"_s);
        QCOMPARE(card.findChild<TabroChip*>(u"returnedChip-501"_s)->text(), u"Возвращён"_s);
        QCOMPARE(card.findChild<QLabel*>(u"returnedAt-501"_s)->text(),
                 u"возвращён "_s +
                     TabroFormat::time(chosenBranchClock().of(QDateTime(QDate(2025, 3, 5), QTime(6, 0), Qt::UTC))));
        QCOMPARE(card.findChild<QLabel*>(u"returnedTotal-501"_s)->text(), u"1 поз. · 4\u00a0501\u00a0₸"_s);
        QCOMPARE(card.findChild<QLabel*>(u"returnedAddress-501"_s)->text(), u"ул. Абая, 10"_s);
        QVERIFY(card.findChild<QWidget*>(u"returnedWaits-501"_s));
        QVERIFY(!card.findChild<QLabel*>(u"returnedDecision-501"_s));
        pressControl(&card);
        QCOMPARE(opened, u"o1"_s);
    }

    void rights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("redeliver");
        QTest::addColumn<bool>("settle");
        QTest::newRow("delivery.assign alone") << QStringList{u"delivery.assign"_s} << true << false;
        QTest::newRow("order.create alone") << QStringList{u"order.create"_s} << true << false;
        QTest::newRow("order.return.manage") << QStringList{u"order.return.manage"_s} << true << true;
        QTest::newRow("delivery.reassign alone") << QStringList{u"delivery.reassign"_s} << false << false;
    }
    void rights() {
        QFETCH(QStringList, rights);
        QFETCH(bool, redeliver);
        QFETCH(bool, settle);
        CardPage p(rights);
        QCOMPARE(DispatchApi::canRedeliver(*p.f->controller), redeliver);
        QCOMPARE(DispatchApi::canSettleReturns(*p.f->controller), settle);
    }

    // The board lists the return by its number; a tap opens the order's card.
    void theBoardOpensTheReturn() {
        BoardPage p;
        openBoard(p);
        QTRY_VERIFY(p.shows(u"returned-501"_s));
        p.press(u"returned-501"_s);
        QTRY_VERIFY(p.screen->card());
        QCOMPARE(p.screen->card()->params().returnedOrder->id, u"o1"_s);
    }

    // Inside the window: one request with an empty body, then the board reloads.
    void redeliveryInsideTheWindow() {
        BoardPage p;
        p.f->server.on("POST", kRedeliverPath, FakeResponse::json(QJsonObject{}));
        openBoard(p);
        awaitTask(p.screen->_redeliver(p.screen->returned().first()));
        QCOMPARE(posts(p.f->server),
                 (QList<QPair<QString, QJsonObject>>{{u"/orders/o1/redeliver"_s, QJsonObject{}}}));
        QCOMPARE(p.boardReads(), 1);
        QVERIFY(!visibleNamed(u"errorText"_s));
        QVERIFY(p.settled());
    }

    // Past the window the refusal's words label the reason asked; the second request carries
    // it and the board reloads. Dismissing the question sends nothing more and reloads nothing.
    void lateRedelivery_data() {
        QTest::addColumn<bool>("answered");
        QTest::newRow("reason given") << true;
        QTest::newRow("dismissed") << false;
    }
    void lateRedelivery() {
        QFETCH(bool, answered);
        BoardPage p;
        p.f->server.queue(
            "POST", kRedeliverPath,
            FakeResponse::error(422, "VALIDATION_FAILED", "Окно повтора прошло, нужна причина"));
        p.f->server.on("POST", kRedeliverPath, FakeResponse::json(QJsonObject{}));
        openBoard(p);
        auto redeliverCall = p.screen->_redeliver(p.screen->returned().first());
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QCOMPARE(dialogTitle(), u"Повторная доставка № 501: окно прошло"_s);
        QCOMPARE(shownLabel(u"reasonLabel"_s), u"Окно повтора прошло, нужна причина"_s);
        if (answered)
            giveReason(u"  Гость попросил привезти ещё раз  "_s);
        else
            pressControl(visibleNamed(u"reasonBack"_s));
        awaitTask(std::move(redeliverCall));
        QList<QPair<QString, QJsonObject>> expected{{u"/orders/o1/redeliver"_s, QJsonObject{}}};
        if (answered)
            expected.append(
                {u"/orders/o1/redeliver"_s, QJsonObject{{"reason", "Гость попросил привезти ещё раз"}}});
        QCOMPARE(posts(p.f->server), expected);
        QCOMPARE(p.boardReads(), answered ? 1 : 0);
        QVERIFY(p.settled());
    }

    // Another refusal is shown and the board stays; the server out of reach is shown, then the
    // board reloads.
    void redeliveryFailures_data() {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("reloads");
        QTest::newRow("refused") << false << 0;
        QTest::newRow("offline") << true << 1;
    }
    void redeliveryFailures() {
        QFETCH(bool, offline);
        QFETCH(int, reloads);
        BoardPage p;
        p.f->server.on("POST", kRedeliverPath,
                       offline ? FakeResponse::dropped()
                               : FakeResponse::error(409, "CONFLICT", "Заказ уже решён"));
        openBoard(p);
        awaitTask(p.screen->_redeliver(p.screen->returned().first()));
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        if (!offline)
            QCOMPARE(shownLabel(u"errorText"_s), u"Заказ уже решён"_s);
        QVERIFY(!visibleNamed(u"reason"_s));
        // The client may try a write again after a dropped connection; never with a reason.
        for (const auto& [path, body] : posts(p.f->server))
            QCOMPARE(body, QJsonObject{});
        if (!offline)
            QCOMPARE(p.f->server.count("POST", kRedeliverPath), 1);
        QCOMPARE(p.boardReads(), reloads);
        QVERIFY(p.settled());
    }

    // The write-off asks why with its title, label and note, sends the trimmed reason and
    // reloads the board, also after a refusal; dismissed, it sends nothing.
    void writeOff_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("written off") << 200;
        QTest::newRow("refused") << 409;
        QTest::newRow("dismissed") << 0;
    }
    void writeOff() {
        QFETCH(int, status);
        BoardPage p;
        p.f->server.on("POST", kWriteOffPath,
                       status == 409 ? FakeResponse::error(409, "CONFLICT", "Уже списан")
                                     : FakeResponse::json(QJsonObject{}));
        openBoard(p);
        auto writeOffCall = p.screen->_writeOff(p.screen->returned().first());
        QTRY_VERIFY(visibleNamed(u"reason"_s));
        QCOMPARE(dialogTitle(), u"Списать возвращённый № 501"_s);
        QCOMPARE(shownLabel(u"reasonLabel"_s), u"Почему не везём"_s);
        QCOMPARE(shownLabel(u"reasonNote"_s),
                 u"Себестоимость уйдёт в «Списания» документом, остатки руками не правятся"_s);
        if (status == 0)
            pressControl(visibleNamed(u"reasonBack"_s));
        else
            giveReason(u" Суп пролит "_s);
        awaitTask(std::move(writeOffCall));
        if (status == 0) {
            QVERIFY(posts(p.f->server).isEmpty());
            QCOMPARE(p.boardReads(), 0);
            return;
        }
        QCOMPARE(posts(p.f->server),
                 (QList<QPair<QString, QJsonObject>>{
                     {u"/orders/o1/write-off-return"_s, QJsonObject{{"reason", "Суп пролит"}}}}));
        QCOMPARE(p.boardReads(), 1);
        if (status == 409)
            QTRY_COMPARE(shownLabel(u"errorText"_s), u"Уже списан"_s);
        QVERIFY(p.settled());
    }
};

TABRO_TEST(ReturnedOrdersTest)
#include "returned_orders_test.moc"
