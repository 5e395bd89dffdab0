// The one-line texts of till requests by kind and details, the status badges and the reason
// labels, in both languages where the wording differs.
#include "i18n/common/strings.h"
#include "i18n/delivery/delivery_texts.h"
#include "test_main.h"
#include "till_fixture.h"

#include <QTest>

namespace {
// Builds till requests as JSON, reads them with TillApprovalRequest::fromJson and compares the
// sentence approvalWhat makes of them with a fixed one. The helpers above the class give the JSON
// its shape, and tg() writes amounts the way the sentences carry them. A second test goes straight
// to the lookups that turn a status or a kind into a badge text, a tone or a label.
const QString nb = QString(QChar(0x00a0));

// Replaces on a copy, since replace() changes its string in place. "1 501" becomes 1, a no-break
// space, 501, a no-break space and ₸; with ordinary spaces the comparison would fail although both
// texts look the same on screen.
QString tg(const QString& digits) {
    return QString(digits).replace(u' ', QChar(0x00a0)) + nb + u"₸"_s;
}

Obj withPayload(const QString& kind, const Obj& payload) {
    return Obj{{"kind", kind}, {"payload", payload}};
}

// A refund keeps its details under "refund", while the discount kinds keep theirs under "payload",
// hence two builders.
Obj refundOf(const Obj& refund) {
    return Obj{{"kind", "REFUND"}, {"refund", refund}};
}

Obj paymentOf(const char* amount, const char* method) {
    return Obj{{"amount", amount}, {"method", method}};
}
} // namespace

class TillTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty kk column means that the Kazakh sentence is not compared for that row.
    void whatByKind_data() {
        QTest::addColumn<Obj>("request");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        // Shared by two rows that print it differently: 1500.50 is rounded to 1 501 in the
        // discount over a promotion and keeps its fraction, 1 500,50, in the manual discount.
        const Obj amount{{"amount", "1500.50"}};
        QTest::newRow("near a promotion") << withPayload(u"DISCOUNT_OVER_PROMOTION"_s, Obj{{"confirm", true}})
                                          << u"Ручная скидка рядом с акцией"_s << QString();
        QTest::newRow("over a promotion, percent")
            << withPayload(u"DISCOUNT_OVER_PROMOTION"_s, Obj{{"percent", 10}})
            << u"Скидка 10 % к заказу с акцией"_s << QString();
        QTest::newRow("over a promotion, whole tenge")
            << withPayload(u"DISCOUNT_OVER_PROMOTION"_s, amount)
            << u"Скидка "_s + tg(u"1 501"_s) + u" к заказу с акцией"_s << QString();
        // Both a percent and an amount are given: the percent is worded and the 99.00 must not
        // appear.
        QTest::newRow("manual, percent")
            << withPayload(u"MANUAL_DISCOUNT"_s, Obj{{"percent", 10}, {"amount", "99.00"}})
            << u"Ручная скидка 10 %"_s << QString();
        QTest::newRow("manual, with its fraction") << withPayload(u"MANUAL_DISCOUNT"_s, amount)
                                                   << u"Ручная скидка "_s + tg(u"1 500,50"_s) << QString();
        QTest::newRow("end shift") << Obj{{"kind", "SHIFT_CLOSE"}} << u"Закончить смену"_s << QString();
        QTest::newRow("dead phone") << Obj{{"kind", "SHIFT_OPEN"}} << u"Телефон сел: открыть смену"_s
                                    << QString();
        QTest::newRow("cancel cooking")
            << Obj{{"kind", "ORDER_CANCEL"}} << u"Отмена заказа, который уже готовят"_s << QString();
        // The Kazakh sentence puts the sum before the word, so the order of the parts belongs to
        // the language and not to the caller.
        QTest::newRow("refund without payments")
            << refundOf(Obj{{"total", "2000.00"}}) << u"Возврат "_s + tg(u"2 000"_s)
            << tg(u"2 000"_s) + u" қайтару"_s;
        // The channel outranks the payments: 3000.00 in cash and 500.50 by card are there, yet the
        // text names the total of 3 500,50 and the transfer alone.
        QTest::newRow("refund by Kaspi transfer")
            << refundOf(Obj{{"total", "3500.50"},
                            {"channel", "KASPI_TRANSFER"},
                            {"payments", Arr{paymentOf("3000.00", "CASH"), paymentOf("500.50", "CARD")}}})
            << u"Возврат "_s + tg(u"3 500,50"_s) + u" переводом Kaspi"_s << QString();
        const QList<std::pair<const char*, QString>> endings{{"CASH", u" наличными"_s},
                                                             {"CARD", u" на карту"_s},
                                                             {"KASPI", u" на Kaspi"_s},
                                                             {"ONLINE", u" на карту гостя"_s},
                                                             {"BONUS", QString()}};
        // The payment of 100.00 differs from the total of 990.00 on purpose: with one payment the
        // sentence takes its sum from the total and only the ending from the method. BONUS has no
        // ending, so the text stops after the sum.
        for (const auto& [method, ending] : endings)
            QTest::addRow("refund, one payment %s", method)
                << refundOf(Obj{{"total", "990.00"}, {"payments", Arr{paymentOf("100.00", method)}}})
                << u"Возврат "_s + tg(u"990"_s) + ending << QString();
        // With two payments each sum stands beside its own method, 2 000 and 2 200, and the total
        // of 4 200 is not printed. The items follow after a colon.
        QTest::newRow("refund, cash and card with two items")
            << refundOf(Obj{{"total", "4200.00"},
                            {"payments", Arr{paymentOf("2000.00", "CASH"), paymentOf("2200.00", "CARD")}},
                            {"items", Arr{"Лагман", "Чай"}}})
            << u"Возврат "_s + tg(u"2 000"_s) + u" наличными и "_s + tg(u"2 200"_s) +
                   u" на карту: Лагман, Чай"_s
            << QString();
        QTest::newRow("deposit") << Obj{{"kind", "CASH_OPERATION"},
                                        {"cashOperation", Obj{{"direction", "IN"},
                                                              {"amount", "50000.00"},
                                                              {"typeName", "Размен"}}}}
                                 << u"Внесение "_s + tg(u"50 000"_s) + u": Размен"_s << QString();
        // The amount is a JSON number here and a string in the deposit row; both must come out as
        // formatted tenge.
        QTest::newRow("withdrawal")
            << Obj{{"kind", "CASH_OPERATION"},
                   {"cashOperation", Obj{{"direction", "OUT"}, {"amount", 12000}, {"typeName", "Рынок"}}}}
            << u"Изъятие "_s + tg(u"12 000"_s) + u": Рынок"_s << QString();
        QTest::newRow("without revenue")
            << Obj{{"kind", "NO_REVENUE_PAYMENT"},
                   {"noRevenue", Obj{{"amount", "2400.00"}, {"typeName", "Питание персонала"}}}}
            << u"Без выручки "_s + tg(u"2 400"_s) + u": Питание персонала"_s << QString();
        // "cashOperation" holds a string where an object is expected, so there is no direction or
        // amount to word and the general text is used.
        QTest::newRow("cash operation without its object")
            << Obj{{"kind", "CASH_OPERATION"}, {"cashOperation", "IN"}} << u"Операция кассы"_s
            << u"Касса операциясы"_s;
        QTest::newRow("without revenue, no object")
            << Obj{{"kind", "NO_REVENUE_PAYMENT"}} << u"Операция кассы"_s << QString();
        QTest::newRow("unknown kind") << Obj{{"kind", "PRINT_REPEAT"}} << u"Операция кассы"_s << QString();
    }
    void whatByKind() {
        QFETCH(Obj, request);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        // Parsed once and worded in both languages, so the request itself carries no language.
        const TillApprovalRequest read = TillApprovalRequest::fromJson(request);
        QCOMPARE(approvalWhat(read, stringsFor(u"ru"_s).delivery()), ru);
        if (!kk.isEmpty())
            QCOMPARE(approvalWhat(read, stringsFor(u"kk"_s).delivery()), kk);
    }

    void badgesAndReasonLabels() {
        const DeliveryTexts& t = stringsFor(u"ru"_s).delivery();
        // The last entry is a status outside the known ones: it must read and look like a pending
        // request.
        const QList<std::tuple<QString, QString, TabroStatus>> badges{
            {u"APPROVED"_s, u"Подтверждено"_s, TabroStatus::success},
            {u"USED"_s, u"Применено на кассе"_s, TabroStatus::success},
            {u"REJECTED"_s, u"Отказано"_s, TabroStatus::problem},
            {u"CANCELLED"_s, u"Отозван или истёк"_s, TabroStatus::neutral},
            {u"PENDING"_s, u"Ждёт ответа"_s, TabroStatus::attention},
            {u"ODD"_s, u"Ждёт ответа"_s, TabroStatus::attention}};
        for (const auto& [status, text, tone] : badges) {
            QCOMPARE(t.approvalStatus(status), text);
            QCOMPARE(approvalTone(status), tone);
        }
        // The label follows the kind of request: a shift being closed tells what is left, a cancel
        // or a refund has a comment, a manual discount a reason.
        QCOMPARE(t.requestReasonLabel(u"SHIFT_CLOSE"_s), u"Осталось"_s);
        QCOMPARE(t.requestReasonLabel(u"ORDER_CANCEL"_s), u"Комментарий"_s);
        QCOMPARE(t.requestReasonLabel(u"REFUND"_s), u"Комментарий"_s);
        QCOMPARE(t.requestReasonLabel(u"MANUAL_DISCOUNT"_s), u"Причина"_s);
    }
};

TABRO_TEST(TillTextsTest)
#include "till_texts_test.moc"
