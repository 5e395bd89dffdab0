// The refund and payment correction requests through the fake server: the body, the operation
// name (a key opened under the expected name beforehand must be the one sent) and the answers
// that are no success.
#include "../reports/reports_fixture.h"
#include "api/api_exception.h"
#include "state/orders/orders_api.h"
#include "state/orders/refunds_in_flight.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Each path serves both to register the fake answer and to look up what was sent, so the two
// cannot drift apart. The o1 in them must match the order id passed to the calls.
const QString kRefund = u"/api/v1/orders/o1/refunds/batch"_s;
const QString kCorrect = u"/api/v1/orders/o1/payment-corrections"_s;

// The items list is what makes this a valid answer to a refund; the id alone is refused, as
// wrongAnswers shows.
QJsonObject updatedOrder() {
    return {{"id", "o1"}, {"items", QJsonArray{QJsonObject{{"id", "X"}}}}};
}

// Comparing parsed objects leaves the order of keys and the spacing out of the comparison. A body
// that is not a JSON object gives an empty object, which matches no expected body.
QJsonObject bodyOf(const FakeRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// The ids are predictable, counted from 1 (c1, c2, ...), so an expected body can spell them out. A
// different prefix makes the ids of two plans in one test distinct.
QList<RefundRecord> records(const QList<RefundPart>& parts, const QString& prefix = u"c"_s) {
    QList<RefundRecord> out;
    for (qsizetype i = 0; i < parts.size(); ++i)
        out.append(RefundRecord{.clientRefundId = prefix + QString::number(i + 1), .part = parts.at(i)});
    return out;
}

} // namespace

// Lets the list travel through a QVariant as a test column. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(QList<RefundRecord>)

class RefundRequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refundBody_data() {
        QTest::addColumn<QList<RefundRecord>>("sent");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QJsonObject>("body");
        // The spaces around the reference and the reason must be trimmed before sending. 1205 tiyn
        // goes out as "12.05", and a part without an item has no orderItemId key at all, not an
        // empty or null one.
        QTest::newRow("one money-only part")
            << records({RefundPart(u"A"_s, 1205)}) << u"SAME_METHOD"_s << u" 7741 "_s << u"  Гость отказался "_s
            << QJsonObject{{"parts", QJsonArray{QJsonObject{{"paymentId", "A"}, {"amount", "12.05"}, {"clientRefundId", "c1"}}}},
                           {"channel", "SAME_METHOD"},
                           {"reason", "Гость отказался"},
                           {"externalRef", "7741"}};
        // X is paid back from two payments, so it appears in two parts, each with its own
        // clientRefundId. 7 tiyn must keep its leading zero, as "0.07". A reference that is empty
        // after trimming drops the externalRef key.
        QTest::newRow("item parts in plan order, a reference of spaces left out")
            << records({RefundPart(u"A"_s, 100000, u"X"_s), RefundPart(u"B"_s, 7, u"X"_s), RefundPart(u"B"_s, 20000, u"Y"_s)})
            << u"KASPI_TRANSFER"_s << u"   "_s << u"Холодное"_s
            << QJsonObject{{"parts", QJsonArray{QJsonObject{{"paymentId", "A"}, {"amount", "1000.00"}, {"orderItemId", "X"}, {"clientRefundId", "c1"}},
                                                QJsonObject{{"paymentId", "B"}, {"amount", "0.07"}, {"orderItemId", "X"}, {"clientRefundId", "c2"}},
                                                QJsonObject{{"paymentId", "B"}, {"amount", "200.00"}, {"orderItemId", "Y"}, {"clientRefundId", "c3"}}}},
                           {"channel", "KASPI_TRANSFER"},
                           {"reason", "Холодное"}};
    }
    void refundBody() {
        QFETCH(QList<RefundRecord>, sent);
        QFETCH(QString, channel);
        QFETCH(QString, reference);
        QFETCH(QString, reason);
        QFETCH(QJsonObject, body);
        auto f = reportsFixture({u"refund.create"_s});
        f->server.on("POST", kRefund, FakeResponse::json(updatedOrder()));
        // The key is opened before the refund because it ends with the server's answer: opening
        // the name afterwards would give a new key, and the comparison with the header would prove
        // nothing.
        const QString key = awaitTask(f->controller->api().keys()->open(u"refund:o1"_s));
        QCOMPARE(awaitTask(OrdersApi(*f->controller).refundOrder(u"o1"_s, channel, reference, sent, reason)),
                 Order::fromJson(updatedOrder()));
        const QList<FakeRequest> posts = f->server.requests("POST", kRefund);
        // All parts go in one request. The count is checked first, since a failed QCOMPARE leaves
        // the function before first() is called on an empty list.
        QCOMPARE(posts.size(), 1);
        QCOMPARE(bodyOf(posts.first()), body);
        QCOMPARE(posts.first().header("Idempotency-Key"), key.toUtf8());
    }

    // A refund is its order's operation: its key stays until the server answers, and the
    // refund stays in flight meanwhile, to be sent as it was; an answer or a definite refusal
    // ends both, so the next refund is a new operation.
    void oneKeyPerOrderUntilAnswered() {
        auto f = reportsFixture({u"refund.create"_s});
        // A gateway's 503 page does not tell whether the refund was made, so it must surface as an
        // OfflineException and leave the operation open.
        f->server.on("POST", kRefund, FakeResponse::gatewayPage(503));
        OrdersApi api(*f->controller);
        BusinessController& c = *f->controller;
        const QList<RefundRecord> plan = records({RefundPart(u"A"_s, 50000)}, u"first-"_s);
        const QString key = awaitTask(c.api().keys()->open(u"refund:o1"_s));
        // The second attempt repeats the first exactly; both reach the server, and the loop over
        // posts below checks that they share a key and a body.
        for (int attempt = 0; attempt < 2; ++attempt)
            QVERIFY_THROWS_EXCEPTION(OfflineException,
                                     awaitTask(api.refundOrder(u"o1"_s, u"SAME_METHOD"_s, u"77"_s, plan, u"Брак"_s)));
        // Held by value, so its fields can still be passed on when the successful resend removes
        // the refund from those in flight.
        const std::optional<PendingRefund> pending = RefundsInFlight::pending(c, u"o1"_s);
        QVERIFY(pending);
        QCOMPARE(pending->records.first().clientRefundId, plan.first().clientRefundId);
        QCOMPARE(pending->operationNumber, u"77"_s);
        // Refunds in flight are kept per order, so a stuck refund of o1 does not show up for o2.
        QVERIFY(!RefundsInFlight::pending(c, u"o2"_s));

        f->server.on("POST", kRefund, FakeResponse::json(updatedOrder()));
        // The resend is built from the pending refund and not from the test's own values, which
        // shows that what is kept is enough to repeat the same request.
        awaitTask(api.refundOrder(u"o1"_s, pending->channel, pending->operationNumber, pending->records, pending->reason));
        QVERIFY(!RefundsInFlight::pending(c, u"o1"_s));
        // o1's previous refund has been answered, so this plan, with another amount and other ids,
        // must count as a new operation on the same order.
        const QList<RefundRecord> other = records({RefundPart(u"A"_s, 40000)}, u"other-"_s);
        awaitTask(api.refundOrder(u"o1"_s, u"SAME_METHOD"_s, {}, other, u"Брак"_s));
        const QList<FakeRequest> posts = f->server.requests("POST", kRefund);
        QCOMPARE(posts.size(), 4);
        // Posts 0 and 1 are the failed attempts and 2 is the resend that got its answer: one
        // operation, so one key and one body. Post 3 is the new refund and is checked separately.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(posts.at(i).header("Idempotency-Key"), key.toUtf8());
            QCOMPARE(bodyOf(posts.at(i)), bodyOf(posts.at(0)));
        }
        QVERIFY(posts.at(3).header("Idempotency-Key") != key.toUtf8());

        // A 422 is a definite refusal: the server has decided, so nothing may stay in flight,
        // unlike after the 503.
        f->server.on("POST", kRefund, FakeResponse::error(422, "VALIDATION_FAILED", "Нельзя"));
        QVERIFY_THROWS_EXCEPTION(ApiException,
                                 awaitTask(api.refundOrder(u"o1"_s, u"SAME_METHOD"_s, {}, other, u"Брак"_s)));
        QVERIFY(!RefundsInFlight::pending(c, u"o1"_s));
    }

    void newRefundIdsAreUuidV7() {
        const QString a = OrdersApi::newRefundId();
        // The 7 opening the third group is the UUID version, and [89ab] opening the fourth is its
        // variant. The pattern is anchored, so the whole string must match, in lower case.
        QVERIFY(QRegularExpression(QRegularExpression::anchoredPattern(
                                       u"[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"_s))
                    .match(a)
                    .hasMatch());
        QVERIFY(OrdersApi::newRefundId() != a);
    }

    void wrongAnswers_data() {
        // Selects the request to make, and with it the path that answers and the message expected.
        QTest::addColumn<bool>("refund");
        QTest::addColumn<QJsonValue>("answer");
        QTest::newRow("refund: no items") << true << QJsonValue(QJsonObject{{"id", "o1"}});
        // The key alone is not enough: items must be an array.
        QTest::newRow("refund: items not a list") << true << QJsonValue(QJsonObject{{"items", "X"}});
        QTest::newRow("refund: a list, not an object") << true << QJsonValue(QJsonArray{QJsonObject{{"items", QJsonArray{}}}});
        QTest::newRow("correction: no number") << false << QJsonValue(QJsonObject{{"id", "pc1"}});
        // A null number counts as a missing one, so the check has to look at the value and not
        // just at the key.
        QTest::newRow("correction: a null number") << false << QJsonValue(QJsonObject{{"number", QJsonValue()}});
        QTest::newRow("correction: not an object") << false << QJsonValue(u"ok"_s);
    }
    void wrongAnswers() {
        QFETCH(bool, refund);
        QFETCH(QJsonValue, answer);
        auto f = reportsFixture({u"refund.create"_s});
        f->server.on("POST", refund ? kRefund : kCorrect, FakeResponse::json(answer));
        OrdersApi api(*f->controller);
        // Written out as try and catch because the message is checked as well;
        // QVERIFY_THROWS_EXCEPTION looks only at the type.
        try {
            if (refund)
                awaitTask(api.refundOrder(u"o1"_s, u"SAME_METHOD"_s, {}, records({RefundPart(u"A"_s, 100)}), u"Брак"_s));
            else
                awaitTask(api.correctPayment(u"o1"_s, {{.amount = 100, .paymentTypeId = u"pt-cash"_s}}, u"pc:1"_s,
                                             {u"A"_s}, u"Ошибка"_s));
            QFAIL("a wrong answer read as a success");
        } catch (const FormatException& wrong) {
            QCOMPARE(QString::fromUtf8(wrong.what()),
                     refund ? u"unexpected answer to a refund"_s : u"unexpected answer to a correction"_s);
        }
    }

    void correctionBody() {
        auto f = reportsFixture({u"payment.create"_s});
        const QJsonObject answer{{"id", "pc1"}, {"number", 17}};
        f->server.on("POST", kCorrect, FakeResponse::json(answer));
        // A correction's operation name is supplied by the caller, whereas a refund's follows from
        // the order id. The string opened here must therefore be the same one passed to
        // correctPayment below.
        const QString key = awaitTask(f->controller->api().keys()->open(u"payment-correction:o1:d1"_s));
        const PaymentCorrectionDone got = awaitTask(OrdersApi(*f->controller)
                                              .correctPayment(u"o1"_s,
                                                              {{.amount = 150000, .paymentTypeId = u"pt-kaspi"_s},
                                                               {.amount = 5, .paymentTypeId = u"pt-cash"_s}},
                                                              u"payment-correction:o1:d1"_s, {u"A"_s, u"B"_s},
                                                              u"  не тот способ  "_s));
        // The result is read from the answer, so it must equal what fromJson makes of the same
        // JSON.
        QCOMPARE(got, PaymentCorrectionDone::fromJson(answer));
        const QList<FakeRequest> posts = f->server.requests("POST", kCorrect);
        QCOMPARE(posts.size(), 1);
        // The payment ids and lines keep the order they were given in, amounts become decimal
        // strings (150000 is "1500.00", 5 is "0.05") and the reason is trimmed. The outer
        // parentheses are needed because the commas inside the braces would otherwise split the
        // macro's arguments.
        QCOMPARE(bodyOf(posts.first()),
                 (QJsonObject{{"paymentIds", QJsonArray{"A", "B"}},
                              {"lines", QJsonArray{QJsonObject{{"paymentTypeId", "pt-kaspi"}, {"amount", "1500.00"}},
                                                   QJsonObject{{"paymentTypeId", "pt-cash"}, {"amount", "0.05"}}}},
                              {"reason", "не тот способ"}}));
        QCOMPARE(posts.first().header("Idempotency-Key"), key.toUtf8());
    }

    void correctionFailures() {
        auto f = reportsFixture({u"payment.create"_s});
        OrdersApi api(*f->controller);
        const QList<PaymentCorrectionLine> lines{{.amount = 100, .paymentTypeId = u"pt-cash"_s}};
        // This refusal and the conflict below use different operation names, pc:a and pc:b, so the
        // first outcome cannot affect the second.
        f->server.on("POST", kCorrect, FakeResponse::error(422, "VALIDATION_ERROR", "Сумма не сходится"));
        try {
            awaitTask(api.correctPayment(u"o1"_s, lines, u"pc:a"_s, {u"A"_s}, u"Ошибка"_s));
            QFAIL("a refusal read as a success");
        } catch (const ApiException& refused) {
            QCOMPARE(refused.statusCode, 422);
        }
        // The same call now meets a 409 saying the key was already used. It must surface as
        // OperationRecorded with the operation's name, so a caller can tell "already recorded"
        // from an ordinary refusal.
        f->server.on("POST", kCorrect, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже записано"));
        try {
            awaitTask(api.correctPayment(u"o1"_s, lines, u"pc:b"_s, {u"A"_s}, u"Ошибка"_s));
            QFAIL("a recorded correction read as a success");
        } catch (const OperationRecorded& recorded) {
            QCOMPARE(recorded.name, u"pc:b"_s);
        }
        // Recorded: the name fails at once, without reaching the server.
        const int sent = f->server.count("POST", kCorrect);
        QVERIFY_THROWS_EXCEPTION(OperationRecorded,
                                 awaitTask(api.correctPayment(u"o1"_s, lines, u"pc:b"_s, {u"A"_s}, u"Ошибка"_s)));
        // An unchanged count proves that the exception came from the client's own record and not
        // from a second 409.
        QCOMPARE(f->server.count("POST", kCorrect), sent);
    }
};

TABRO_TEST(RefundRequestsTest)
#include "refund_requests_test.moc"
