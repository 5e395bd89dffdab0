// The refund dialog over the fake server, driven as the user drives it: what each scope shows
// and asks for, the reason rule, sending and sending again after a failure with the same ids
// and key, the three ways a refund may be booked without an answer to show (recorded, an answer
// of the wrong shape, a send that cannot be dismissed), and a window closed mid-send.
#include "../common/booked_dialog_window.h"
#include "../reports/reports_fixture.h"
#include "async/shared_task.h"
#include "i18n/common/strings.h"
#include "state/orders/orders_api.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/orders/refund_dialog.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString kRefund = u"/api/v1/orders/o1/refunds/batch"_s;

QJsonObject payment(const QString& id, const QString& method, const QString& amount, const QString& refunded,
                    const QString& status = u"SUCCEEDED"_s) {
    return {{"id", id}, {"method", method}, {"status", status}, {"amount", amount}, {"refunded", refunded}};
}

QJsonObject item(const QString& id, const QString& name, const QString& refundable, const QJsonValue& paid = {}) {
    QJsonObject out{{"id", id}, {"name", name}, {"quantity", 2}, {"lineTotal", "2400.00"}, {"refundable", refundable}};
    if (!paid.isNull())
        out.insert("paidTotal", paid);
    return out;
}

// Cash (rest 400 ₸) before card (rest 1 000 ₸); a failed payment that gives nothing back.
QJsonObject twoPayments() {
    return {{"id", "o1"},
            {"number", 41},
            {"payments", QJsonArray{payment(u"cash"_s, u"CASH"_s, u"500.00"_s, u"100.00"_s),
                                    payment(u"card"_s, u"CARD"_s, u"1000.00"_s, u"0.00"_s),
                                    payment(u"bad"_s, u"KASPI"_s, u"900.00"_s, u"0.00"_s, u"FAILED"_s)}},
            {"items", QJsonArray{item(u"X"_s, u"Плов"_s, u"600.00"_s, u"2000.00"_s), item(u"Y"_s, u"Чай"_s, u"300.00"_s),
                                 item(u"D"_s, u"Хлеб"_s, u"0.00"_s)}}};
}

QJsonObject onePayment() {
    QJsonObject order = twoPayments();
    order.insert("payments", QJsonArray{payment(u"card"_s, u"CARD"_s, u"1500.00"_s, u"0.00"_s),
                                        payment(u"bad"_s, u"KASPI"_s, u"900.00"_s, u"0.00"_s, u"FAILED"_s)});
    return order;
}

QJsonObject updated() {
    return {{"id", "o1"}, {"number", 41}, {"items", QJsonArray{}}, {"status", "COMPLETED"}};
}

// The card's window with the dialog opened over it through openRefundDialog.
struct RefundWindow : BookedDialogWindow<RefundDialog, Order> {
    explicit RefundWindow(const QJsonObject& order)
        : BookedDialogWindow(reportsFixture({u"refund.create"_s}), kRefund, u"refundSubmit"_s) {
        open(QSize(900, 900), [&order](QWidget* window, BusinessController& c, PageRefresh refresh) {
            return openRefundDialog(window, c, Order::fromJson(order), std::move(refresh));
        });
    }
    bool shown(const QString& name) const {
        const QWidget* w = find(name);
        return w && w->isVisible();
    }
    QString missing() const { return shownMissing(); }
};

} // namespace

class RefundDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whichPaymentOnlyWithTwo() {
        {
            RefundWindow w(onePayment());
            QTRY_VERIFY(w.dialog());
            for (const char* scope : {"refundScope-part", "refundScope-items", "refundScope-whole"}) {
                w.press(QString::fromLatin1(scope));
                QVERIFY(!w.shown(u"refundPayment-card"_s));
            }
            w.press(u"refundBack"_s);
            QTRY_VERIFY(w.opened.isDone());
            QCOMPARE(w.opened.result(), std::nullopt);
        }
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        // The larger rest first, though the cash payment came first.
        QCOMPARE(w.dialog()->payment(), std::optional<QString>(u"card"_s));
        QVERIFY(!w.shown(u"refundPayment-card"_s));
        QCOMPARE(w.text(u"refundTotal"_s), u"Вернуть гостю: 1\u00A0400\u00A0₸"_s);
        w.press(u"refundScope-part"_s);
        QTRY_VERIFY(w.shown(u"refundPayment-card"_s));
        QVERIFY(w.shown(u"refundPayment-cash"_s));
        QVERIFY(!w.find(u"refundPayment-bad"_s));
        w.type(u"refundAmount"_s, u"500"_s);
        QCOMPARE(w.text(u"refundTotal"_s), u"Вернуть гостю: 500\u00A0₸"_s);
        w.press(u"refundPayment-cash"_s);
        QTRY_COMPARE(w.dialog()->payment(), std::optional<QString>(u"cash"_s));
        QTRY_COMPARE(w.submit()->params().missing, std::optional<QString>(u"С этой оплаты можно вернуть не больше 400\u00A0₸"_s));
        QVERIFY(!w.shown(u"refundTotal"_s));
        w.press(u"refundScope-items"_s);
        QVERIFY(w.shown(u"refundPayment-cash"_s));
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // Typing the amount neither grows the dialog nor moves its fields: the total that comes with
    // a valid amount, and goes with one over the payment's rest, keeps its line.
    void theSizeStaysWhileTyping() {
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        w.press(u"refundScope-part"_s);
        const auto laidOut = [&w] {
            for (int turn = 0; turn < 5; ++turn) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            const QWidget* reason = w.find(u"refundReason"_s);
            return QRect(reason->mapTo(w.dialog(), QPoint()), w.dialog()->size());
        };
        const QRect empty = laidOut();
        for (const QString& amount : {u"5"_s, u"500"_s, u"99999"_s, QString()}) {
            w.type(u"refundAmount"_s, amount);
            QCOMPARE(w.shown(u"refundTotal"_s), amount == u"5" || amount == u"500");
            QCOMPARE(laidOut(), empty);
        }
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    void problemsBeforeSending() {
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        w.press(u"refundScope-part"_s);
        QVERIFY(w.shown(u"refundAmount"_s));
        QCOMPARE(w.submit()->params().missing, std::optional<QString>(u"Укажите сумму возврата"_s));
        QVERIFY(!w.shown(u"refundTotal"_s));
        w.press(u"refundSubmit"_s);
        QCOMPARE(w.missing(), u"Укажите сумму возврата"_s);

        // A valid plan with a reason too short: the total shows, the press moves to the reason.
        w.type(u"refundAmount"_s, u"300"_s);
        w.type(u"refundReason"_s, u" ok "_s);
        QCOMPARE(w.text(u"refundTotal"_s), u"Вернуть гостю: 300\u00A0₸"_s);
        w.find<QLineEdit>(u"refundAmount"_s)->setFocus();
        w.press(u"refundSubmit"_s);
        QCOMPARE(w.missing(), u"Напишите причину возврата: хотя бы 3 буквы"_s);
        QTRY_COMPARE(QApplication::focusWidget(), w.find(u"refundReason"_s));
        QVERIFY(w.sent().isEmpty());
        w.type(u"refundReason"_s, u"Холодное"_s);
        QCOMPARE(w.submit()->params().missing, std::nullopt);
        QVERIFY(w.missing().isEmpty());
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
        QVERIFY(w.sent().isEmpty());
    }

    void itemsAndTheirTicks() {
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        w.press(u"refundScope-items"_s);
        auto* done = w.find<QCheckBox>(u"refundItem-D"_s);
        QVERIFY(done && done->isVisible());
        QVERIFY(!done->isEnabled());
        QCOMPARE(w.text(u"refundItemNote-D"_s), u"уже возвращено"_s);
        QCOMPARE(w.text(u"refundItem-X"_s), u"2 × Плов"_s);
        QCOMPARE(w.text(u"refundItemNote-X"_s), u"оплачено 2\u00A0000\u00A0₸ · вернуть 600\u00A0₸"_s);
        QCOMPARE(w.text(u"refundItemNote-Y"_s), u"оплачено 2\u00A0400\u00A0₸ · вернуть 300\u00A0₸"_s);
        QCOMPARE(w.submit()->params().missing, std::optional<QString>(u"Отметьте позиции"_s));
        QTest::mouseClick(done, Qt::LeftButton);
        QVERIFY(!done->isChecked());
        w.press(u"refundItem-X"_s);
        w.press(u"refundItem-Y"_s);
        QCOMPARE(w.text(u"refundTotal"_s), u"Вернуть гостю: 900\u00A0₸"_s);
        w.press(u"refundScope-whole"_s);
        QVERIFY(!w.shown(u"refundItem-X"_s));
        w.press(u"refundScope-items"_s);
        QVERIFY(w.find<QCheckBox>(u"refundItem-X"_s)->isChecked());
        QCOMPARE(w.dialog()->chosen(), (QSet<QString>{u"X"_s, u"Y"_s}));
        w.press(u"refundItem-Y"_s);
        QCOMPARE(w.text(u"refundTotal"_s), u"Вернуть гостю: 600\u00A0₸"_s);
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // No answer (a gateway's 503): the message says the refund may be done and promises no
    // double refund, so the plan is locked and goes again with the same client refund ids under
    // the same key; the answer closes the dialog as the result.
    void offlineThenTheSameIds() {
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        w.f->server.on("POST", kRefund, FakeResponse::gatewayPage(503));
        w.press(u"refundScope-items"_s);
        w.press(u"refundItem-X"_s);
        w.press(u"refundKaspiTransfer"_s);
        QTRY_COMPARE(w.dialog()->channel(), u"KASPI_TRANSFER"_s);
        w.type(u"refundReference"_s, u" 7741 "_s);
        w.type(u"refundReason"_s, u"Холодное"_s);
        w.press(u"refundSubmit"_s);
        QTRY_COMPARE(w.text(u"refundError"_s), stringsFor(u"ru"_s).delivery().refundUnanswered());
        QVERIFY(w.dialog()->pending());
        // Nothing of the refund in flight can change: another scope or reason is not taken.
        w.press(u"refundScope-whole"_s);
        QCOMPARE(w.dialog()->scope(), RefundScope::items);
        QVERIFY(w.find<QLineEdit>(u"refundReason"_s)->isReadOnly());
        QVERIFY(w.shown(u"refundError"_s));
        QVERIFY(!w.dialog()->busy());
        QCOMPARE(w.text(u"refundReason"_s), u"Холодное"_s);
        const QJsonObject first = w.lastBody();
        // X takes the card's 600 ₸: the preferred payment stands first.
        const QJsonArray parts = first.value("parts").toArray();
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.at(0).toObject().value("paymentId"), QJsonValue(u"card"_s));
        QCOMPARE(parts.at(0).toObject().value("orderItemId"), QJsonValue(u"X"_s));
        QCOMPARE(first.value("channel"), QJsonValue(u"KASPI_TRANSFER"_s));
        QCOMPARE(first.value("externalRef"), QJsonValue(u"7741"_s));
        const QString id = parts.at(0).toObject().value("clientRefundId").toString();
        QCOMPARE(w.dialog()->refundIds().value(RefundPart(u"card"_s, 60000, u"X"_s)), id);

        w.f->server.on("POST", kRefund, FakeResponse::json(updated()));
        w.press(u"refundSubmit"_s);
        QTRY_VERIFY(w.opened.isDone());
        QCOMPARE(w.opened.result(), std::optional<Order>(Order::fromJson(updated())));
        QCOMPARE(w.sent().size(), 2);
        QCOMPARE(w.lastBody(), first);
        QCOMPARE(w.sent().at(1).header("Idempotency-Key"), w.sent().at(0).header("Idempotency-Key"));
        QCOMPARE(w.reloads, 0);
    }

    // A changed plan after a definite refusal: the part equal to one sent before keeps its id,
    // a new part gets a new one, under the order's operation.
    void changedPlanKeepsEqualParts() {
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        w.f->server.on("POST", kRefund, FakeResponse::error(422, "VALIDATION_ERROR", "Оплата уже закрыта"));
        w.press(u"refundScope-items"_s);
        w.press(u"refundItem-X"_s);
        w.type(u"refundReason"_s, u"Холодное"_s);
        w.press(u"refundSubmit"_s);
        QTRY_VERIFY(w.shown(u"refundError"_s));
        QVERIFY(w.text(u"refundError"_s).contains(u"Оплата уже закрыта"_s));
        const QString x = w.lastBody().value("parts").toArray().at(0).toObject().value("clientRefundId").toString();
        w.press(u"refundItem-Y"_s);
        w.press(u"refundSubmit"_s);
        QTRY_COMPARE(w.sent().size(), 2);
        QTRY_VERIFY(!w.dialog()->busy());
        const QJsonArray parts = w.lastBody().value("parts").toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).toObject().value("clientRefundId").toString(), x);
        QVERIFY(parts.at(1).toObject().value("clientRefundId").toString() != x);
        // A definite refusal freed the name, so the same first part is the same operation anew.
        QVERIFY(!w.sent().at(1).header("Idempotency-Key").isEmpty());
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // Booked without an answer to show: the dialog closes without a result, never offering a
    // retry; the card reloads the order and shows the recorded message with its action.
    void mayBeBooked_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("already recorded")
            << 409 << QJsonObject{{"error", QJsonObject{{"code", "IDEMPOTENCY_KEY_REUSED"}, {"message", "уже записано"}}}};
        QTest::newRow("a success without items") << 200 << QJsonObject{{"id", "o1"}};
    }
    void mayBeBooked() {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        RefundWindow w(onePayment());
        QTRY_VERIFY(w.dialog());
        w.f->server.on("POST", kRefund, FakeResponse::json(answer, status));
        w.type(u"refundReason"_s, u"Гость отказался"_s);
        w.press(u"refundSubmit"_s);
        w.verifyClosedAsRecorded();
    }

    // While the refund is on its way nothing dismisses the dialog; the answer then closes it.
    void sendingCannotBeDismissed() {
        RefundWindow w(onePayment());
        QTRY_VERIFY(w.dialog());
        FakeHold gate;
        w.f->server.on("POST", kRefund, FakeResponse::json(updated()).held(gate));
        w.type(u"refundReason"_s, u"Гость отказался"_s);
        w.press(u"refundSubmit"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.dialog()->busy());
        QCOMPARE(w.submit()->params().label, u"Возвращаем"_s);
        QVERIFY(!w.enabled(u"refundSubmit"_s));
        QVERIFY(!w.enabled(u"refundBack"_s));
        w.verifyHeldUntilAnswered(gate, updated());
    }

    // The window goes while the refund is on its way: nothing touches the gone dialog.
    void closedMidSend() {
        auto w = std::make_unique<RefundWindow>(onePayment());
        QTRY_VERIFY(w->dialog());
        FakeHold gate;
        w->f->server.on("POST", kRefund, FakeResponse::json(updated()).held(gate));
        w->type(u"refundReason"_s, u"Гость отказался"_s);
        w->press(u"refundSubmit"_s);
        QVERIFY(gate.waitForRequest());
        w->verifyClosedMidSend(gate);
    }

    // Another language: the texts change, what was typed and chosen stays.
    void languageKeepsInput() {
        RefundWindow w(twoPayments());
        QTRY_VERIFY(w.dialog());
        w.press(u"refundScope-part"_s);
        w.type(u"refundAmount"_s, u"300"_s);
        w.type(u"refundReason"_s, u"Холодное"_s);
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_s));
            tabroAnnounceLanguage();
        });
        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        auto* frame = w.dialog()->findChild<TabroDialogFrame*>();
        QTRY_COMPARE(frame->titleLabel()->text(), u"Ақшаны қайтару: № 41 тапсырыс"_s);
        QCOMPARE(w.text(u"refundAmount"_s), u"300"_s);
        QCOMPARE(w.text(u"refundReason"_s), u"Холодное"_s);
        QCOMPARE(w.dialog()->scope(), RefundScope::part);
        QVERIFY(w.shown(u"refundAmount"_s));
        QCOMPARE(w.submit()->params().label, u"Ақшаны қайтару"_s);
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();
        QCOMPARE(w.submit()->params().label, u"Вернуть деньги"_s);
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }

    // A money text that cannot be read stands in place of the sum and sends nothing.
    void unreadableMoney() {
        QJsonObject order = onePayment();
        order.insert("payments", QJsonArray{payment(u"card"_s, u"CARD"_s, u"15,00"_s, u"0.00"_s)});
        order.insert("items", QJsonArray{item(u"X"_s, u"Плов"_s, u"six"_s)});
        RefundWindow w(order);
        QTRY_VERIFY(w.dialog());
        QCOMPARE(w.submit()->params().missing, std::optional<QString>(u"Не удалось провести возврат, повторите"_s));
        QVERIFY(!w.shown(u"refundTotal"_s));
        w.press(u"refundScope-items"_s);
        QCOMPARE(w.text(u"refundItemNote-X"_s), u"Не удалось провести возврат, повторите"_s);
        QVERIFY(!w.find<QCheckBox>(u"refundItem-X"_s)->isEnabled());
        w.type(u"refundReason"_s, u"Гость отказался"_s);
        w.press(u"refundSubmit"_s);
        QVERIFY(w.sent().isEmpty());
        w.press(u"refundBack"_s);
        QTRY_VERIFY(w.opened.isDone());
    }
};

TABRO_TEST(RefundDialogTest)
#include "refund_dialog_test.moc"
