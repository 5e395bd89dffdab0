// The door payments of a courier's day read from the server's answer: a full answer, members
// missing, ids sent as numbers, unknown methods kept, and what fails the whole answer (a sum that
// is no money text, a count that is no whole number or beyond range, a card total beyond any
// sum); and the door payment of an order as the order card's line reads it.
#include "state/common/model_reader.h"
#include "state/delivery/door_payment_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks how door payment JSON becomes typed records and which malformed values make the whole
// read throw. A day's answer goes through DoorPayments::fromJson, after which the slots look at
// its items, its totals by method and the card total. An order's payment goes through
// CollectedPayment::fromJson, which is lenient: a method sent as a number reads as empty there,
// while the day's reader throws on it. Slots ending in _data fill the rows that Qt Test feeds, one
// at a time, to the slot of the same name.
class DoorPaymentRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullAnswer() {
        const DoorPayments day = DoorPayments::fromJson(QJsonObject{
            {"items", QJsonArray{QJsonObject{{"paymentId", "p1"},
                                             {"orderId", "o1"},
                                             {"orderNumber", 3128},
                                             {"method", "CASH"},
                                             {"amount", "4500.00"},
                                             {"at", "2025-03-05T11:05:00+05:00"},
                                             {"change", "500.50"},
                                             {"externalRef", "QR 1"},
                                             {"slipPhotoId", "sp1"}},
                                 QJsonObject{{"paymentId", 7}, {"method", "APPLE_PAY"}, {"amount", 12.5}}}},
            {"totals",
             QJsonArray{
                 QJsonObject{{"method", "KASPI"}, {"amount", "100.00"}, {"count", 2}, {"withoutPhoto", 1}},
                 QJsonObject{{"method", "CARD"}, {"amount", "1.10"}, {"count", 1}},
                 QJsonObject{{"method", "HALYK"}, {"amount", "2.20"}, {"count", 3}},
                 QJsonObject{{"method", "BARTER"}, {"count", 4}}}}});
        QCOMPARE(day.items.size(), 2);
        const DoorPayment& cash = day.items.at(0);
        QCOMPARE(cash.paymentId, u"p1"_s);
        QCOMPARE(cash.orderId, u"o1"_s);
        QCOMPARE(cash.orderNumber, u"3128"_s);
        QCOMPARE(cash.method, u"CASH"_s);
        QCOMPARE(cash.amount, u"4500.00"_s);
        QCOMPARE(cash.at, std::optional(u"2025-03-05T11:05:00+05:00"_s));
        // The change is held in hundredths, so "500.50" gives 50050, while changeText keeps the
        // text as it was sent. The second item has no change and reads as 0.
        QCOMPARE(cash.change, 50050);
        QCOMPARE(cash.changeText, u"500.50"_s);
        QCOMPARE(cash.externalRef, u"QR 1"_s);
        QCOMPARE(cash.slipPhotoId, u"sp1"_s);
        const DoorPayment& other = day.items.at(1);
        QCOMPARE(other.paymentId, u"7"_s);
        QCOMPARE(other.method, u"APPLE_PAY"_s);
        // A sum sent as a JSON number becomes text without padding: 12.5 gives "12.5", not
        // "12.50".
        QCOMPARE(other.amount, u"12.5"_s);
        QCOMPARE(other.at, std::nullopt);
        QCOMPARE(other.change, 0);
        QVERIFY(other.slipPhotoId.isEmpty());
        // A missing slip photo does not count against every method: this APPLE_PAY payment has
        // none and noPhoto() is false, while the KASPI payment in nothingGiven() has none and
        // gives true.
        QVERIFY(!other.noPhoto());
        QCOMPARE(day.total(u"KASPI"_s).withoutPhoto, 1);
        // A total may come without an amount and then reads as 0 with its count kept. A method
        // absent from the totals, like CASH below, has a count of 0 instead of failing.
        QCOMPARE(day.total(u"BARTER"_s).amount, 0);
        QCOMPARE(day.total(u"BARTER"_s).count, 4);
        QCOMPARE(day.total(u"CASH"_s).count, 0);
        // The card total joins CARD and HALYK: 110 + 220 = 330 hundredths and 1 + 3 = 4 payments.
        // KASPI and BARTER stay out of it.
        QCOMPARE(day.card().amount, 330);
        QCOMPARE(day.card().count, 4);
    }

    void nothingGiven() {
        const DoorPayments day = DoorPayments::fromJson(QJsonObject{});
        QVERIFY(day.items.isEmpty());
        QCOMPARE(day.card().amount, 0);
        const DoorPayments kaspi = DoorPayments::fromJson(
            QJsonObject{{"items", QJsonArray{QJsonObject{{"method", "KASPI"}, {"amount", "1.00"}}}}});
        QVERIFY(kaspi.items.first().paymentId.isEmpty());
        QVERIFY(kaspi.items.first().noPhoto());
    }

    void malformedAnswers_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("where");
        const auto item = [](const QJsonObject& payment) {
            return QJsonObject{{"items", QJsonArray{payment}}};
        };
        const auto total = [](const QJsonObject& t) { return QJsonObject{{"totals", QJsonArray{t}}}; };
        // An item must have an amount, unlike a total; the count rows below leave the total's
        // amount out and still fail at the count.
        QTest::newRow("a payment without an amount") << item({{"method", "CASH"}}) << u"items[0].amount"_s;
        QTest::newRow("an amount of three decimals") << item({{"amount", "1.005"}}) << u"items[0].amount"_s;
        QTest::newRow("a change that is no sum")
            << item({{"amount", "1.00"}, {"change", "abc"}}) << u"items[0].change"_s;
        QTest::newRow("a method that is a number")
            << item({{"amount", "1.00"}, {"method", 3}}) << u"items[0].method"_s;
        QTest::newRow("a payment that is no object")
            << QJsonObject{{"items", QJsonArray{"p1"}}} << u"items[0]"_s;
        QTest::newRow("a count with a fraction")
            << total({{"method", "CARD"}, {"count", 1.5}}) << u"totals[0].count"_s;
        // 1e20 is a whole number, so a check for fractions alone would let it through; it lies
        // above the signed 64-bit limit of about 9.22e18.
        QTest::newRow("a count beyond 64 bits")
            << total({{"method", "CARD"}, {"count", 1e20}}) << u"totals[0].count"_s;
        QTest::newRow("a total with a comma")
            << total({{"method", "CASH"}, {"amount", "12,5"}}) << u"totals[0].amount"_s;
    }
    void malformedAnswers() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, where);
        // The path is compared as well as the type, so a row that fails at another member than the
        // one meant does not pass.
        try {
            (void)DoorPayments::fromJson(answer);
            QFAIL("read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), where);
        }
    }

    // Each amount alone is 9223372036854775807 hundredths, the largest signed 64-bit value, so it
    // can be read; only adding CARD and HALYK overflows. The throw has to come from fromJson
    // itself, as card() is not called here.
    void cardTotalBeyondAnySum() {
        const QJsonObject answer{
            {"totals", QJsonArray{QJsonObject{{"method", "CARD"}, {"amount", "92233720368547758.07"}},
                                  QJsonObject{{"method", "HALYK"}, {"amount", "92233720368547758.07"}}}}};
        QVERIFY_THROWS_EXCEPTION(std::exception, (void)DoorPayments::fromJson(answer));
    }

    void collectedPayment_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("read"); // id, method, collectedByName, externalRef, slipPhotoId
        QTest::newRow("full") << QJsonObject{{"id", "pm1"},
                                             {"method", "KASPI"},
                                             {"collectedByName", "Ерлан"},
                                             {"externalRef", "QR 5"},
                                             {"slipPhotoId", "sp1"}}
                              << QStringList{u"pm1"_s, u"KASPI"_s, u"Ерлан"_s, u"QR 5"_s, u"sp1"_s};
        QTest::newRow("ids as numbers")
            << QJsonObject{{"id", 12}, {"slipPhotoId", 9}} << QStringList{u"12"_s, {}, {}, {}, u"9"_s};
        // A whole number is accepted as an id, as in the row above, but 1.5 is not turned into
        // "1.5": it reads as empty.
        QTest::newRow("other types read as none") << QJsonObject{{"id", 1.5},
                                                                 {"method", 1},
                                                                 {"collectedByName", true},
                                                                 {"externalRef", QJsonArray{}},
                                                                 {"slipPhotoId", QJsonObject{}}}
                                                  << QStringList{{}, {}, {}, {}, {}};
        QTest::newRow("nothing") << QJsonObject{} << QStringList{{}, {}, {}, {}, {}};
    }
    void collectedPayment() {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, read);
        const CollectedPayment p = CollectedPayment::fromJson(json);
        // The order of this list has to match the expected lists in the data rows, since the five
        // fields are compared by position.
        QCOMPARE((QStringList{p.id, p.method, p.collectedByName, p.externalRef, p.slipPhotoId}), read);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included
// after it, at the end of the file.
TABRO_TEST(DoorPaymentRecordsTest)
#include "door_payment_records_test.moc"
