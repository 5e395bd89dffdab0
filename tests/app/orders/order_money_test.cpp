// The strict whole-tiyn readers and writer of order money, and the payments that may still be
// corrected.
#include "format/display_forms.h"
#include "state/orders/orders_api.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Both ends of the 64-bit range, in tiyn: 9223372036854775807 is written 92233720368547758.07, so
// the rows below meet the limit exactly.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// This end lies one further from zero than kMax, so its magnitude has no positive qint64.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Builds a payment that correctablePayments() keeps, then applies the changes over it, so a row
// names just the members in which it differs.
QJsonObject payment(QJsonObject changes = {}) {
    QJsonObject p{{"id", "p1"}, {"status", "SUCCEEDED"}, {"provider", "cash"}, {"kind", "CASH"},
                  {"refunded", "0.00"}};
    // A member changed to "<absent>" is left out.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // toString() gives a null string for a JSON null, so a null change is inserted as a null
        // member and stays distinct from a member left out.
        if (it.value().toString() == u"<absent>"_s)
            p.remove(it.key());
        else
            p.insert(it.key(), it.value());
    }
    return p;
}
} // namespace

// A slot with a _data twin runs once per row of that table, and a row must stream its values in
// the order of the addColumn calls.
class OrderMoneyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A null text reads as 0; an error means the text is not a sum.
    void tiynOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("tiyn");
        auto sum = [](const char* name, QString text, qint64 value) {
            QTest::newRow(name) << text << true << value;
        };
        // The 0 only fills the column: a refused text has to throw before any value is compared.
        auto noSum = [](const char* name, QString text) { QTest::newRow(name) << text << false << qint64(0); };
        // A single decimal counts tens of tiyn: 12 * 100 + 30 = 1230.
        sum("blanks around", u" 12.3 "_s, 1230);
        sum("whole", u"1500"_s, 150000);
        sum("fraction of two", u"-20.05"_s, -2005);
        sum("null", QString(), 0);
        sum("minus zero", u"-0"_s, 0);
        // The whole part is -0, which an integer holds as plain 0, so the sign has to be taken
        // from the text or this would read as 50.
        sum("minus fifty tiyn", u"-0.50"_s, -50);
        // 92233720368547758 * 100 + 7 is exactly kMax; the row ending in .08 needs one more and
        // must be refused, not wrapped round.
        sum("largest that fits", u"92233720368547758.07"_s, kMax);
        sum("smallest that fits", u"-92233720368547758.08"_s, kMin);
        noSum("bare point at the end", u"12."_s);
        noSum("bare point at the start", u".5"_s);
        noSum("third decimal", u"1.234"_s);
        noSum("plus sign", u"+5"_s);
        noSum("comma", u"1,5"_s);
        noSum("empty", u""_s);
        noSum("group blank inside", u"1 000"_s);
        noSum("one tiyn beyond 64 bits", u"92233720368547758.08"_s);
        noSum("one tiyn below 64 bits", u"-92233720368547758.09"_s);
        noSum("twenty digits", u"12345678901234567890"_s);
        // QChar::isDigit() is true for these digits and the fullwidth ones, so a reader that
        // relied on it would let both rows through.
        noSum("Arabic-Indic digits", u"١٢"_s);
        noSum("fullwidth digits", u"１２"_s);
    }
    void tiynOfText() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, tiyn);
        try {
            // The fetched variable tiyn hides the function of that name, hence the leading colons.
            const qint64 read = ::tiyn(text);
            QVERIFY2(ok, qPrintable(u"read as "_s + QString::number(read)));
            QCOMPARE(read, tiyn);
        } catch (const DecimalFormatError& e) {
            QVERIFY2(!ok, e.what());
            // The message carries the value as passed, untrimmed.
            QCOMPARE(QString::fromUtf8(e.what()), u"not a sum of money: "_s + text);
        }
    }

    void tiynOfJson() {
        QCOMPARE(tiyn(QJsonValue()), 0);
        QCOMPARE(tiyn(QJsonObject().value("refunded")), 0);
        QCOMPARE(tiyn(QJsonValue(u"0.01"_s)), 1);
        // The JSON type decides, not the value: 12.5 would make a whole 1250 tiyn and is still
        // refused.
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, tiyn(QJsonValue(12.5)));
        try {
            // The message ends up with two blanks after its colon, its own and the one the value
            // starts with.
            tiyn(QJsonValue(u" 12,5"_s));
            QFAIL("a comma is no money text");
        } catch (const DecimalFormatError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), u"not a sum of money:  12,5"_s);
        }
    }

    // Typed amounts: none for nothing, an unreadable or a negative amount; zero stays.
    void typed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<qint64>>("tiyn");
        const std::optional<qint64> none;
        // Blanks and the tenge sign drop out and the comma acts as the point: 1200.50 gives
        // 120050.
        QTest::newRow("no-break blanks") << u"1\u00A0200,50\u00A0₸"_s << std::optional<qint64>(120050);
        QTest::newRow("narrow no-break blanks") << u"1\u202F200,50\u202F₸"_s << std::optional<qint64>(120050);
        QTest::newRow("tab and line break inside") << u"1\t20\n0"_s << std::optional<qint64>(120000);
        // The same comma makes the strict tiyn() throw; only typed input is read this leniently.
        QTest::newRow("comma decimal") << u"12,5"_s << std::optional<qint64>(1250);
        QTest::newRow("zero") << u"0"_s << std::optional<qint64>(0);
        // tiyn() reads minus sums, so the refusal of negative amounts belongs to tiynInput()
        // alone.
        QTest::newRow("negative") << u"-3"_s << none;
        QTest::newRow("letters") << u"abc"_s << none;
        QTest::newRow("empty") << u""_s << none;
        QTest::newRow("third decimal") << u"1.005"_s << none;
        QTest::newRow("tenge sign alone") << u"₸"_s << none;
    }
    void typed() {
        QFETCH(QString, typed);
        QFETCH(std::optional<qint64>, tiyn);
        QCOMPARE(tiynInput(typed), tiyn);
    }

    // Written with two decimals, and read back to the same tiyn.
    void toApi_data() {
        QTest::addColumn<qint64>("tiyn");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << u"0.00"_s;
        QTest::newRow("5") << qint64(5) << u"0.05"_s;
        QTest::newRow("1250") << qint64(1250) << u"12.50"_s;
        // C++ division leaves -1 and a remainder of -10; the remainder must lose its sign before
        // it is written, or two minus signs appear.
        QTest::newRow("-110") << qint64(-110) << u"-1.10"_s;
        // Here -50 / 100 is 0, so the minus has to come from the amount itself and not from the
        // whole part.
        QTest::newRow("-50") << qint64(-50) << u"-0.50"_s;
        QTest::newRow("-1") << qint64(-1) << u"-0.01"_s;
        QTest::newRow("100") << qint64(100) << u"1.00"_s;
        QTest::newRow("-199") << qint64(-199) << u"-1.99"_s;
        QTest::newRow("largest") << kMax << u"92233720368547758.07"_s;
        // Negating kMin overflows, so the writer can't start by turning the amount positive in
        // qint64.
        QTest::newRow("most negative") << kMin << u"-92233720368547758.08"_s;
    }
    void toApi() {
        QFETCH(qint64, tiyn);
        QFETCH(QString, text);
        QCOMPARE(tiynToApi(tiyn), text);
        QCOMPARE(::tiyn(tiynToApi(tiyn)), tiyn);
    }

    // Each rule failing alone leaves the payment out; the rest keep the order's order.
    void correctable_data() {
        QTest::addColumn<QJsonObject>("changed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("cash as it is") << QJsonObject{} << true;
        QTest::newRow("manual card") << QJsonObject{{"provider", "manual-card"}, {"kind", "CARD"}} << true;
        // The kind stays CASH from payment(); only the provider changes.
        QTest::newRow("manual kaspi") << QJsonObject{{"provider", "manual-kaspi"}} << true;
        QTest::newRow("manual halyk") << QJsonObject{{"provider", "manual-halyk"}} << true;
        // Null counts as not corrected, while the id in the row "corrected" below shuts the
        // payment out.
        QTest::newRow("corrected by null") << QJsonObject{{"correctedBy", QJsonValue::Null}} << true;
        QTest::newRow("no refunded member") << QJsonObject{{"refunded", "<absent>"}} << true;
        QTest::newRow("not succeeded") << QJsonObject{{"status", "PENDING"}} << false;
        QTest::newRow("corrected") << QJsonObject{{"correctedBy", "p9"}} << false;
        QTest::newRow("online provider") << QJsonObject{{"provider", "kaspi-online"}} << false;
        QTest::newRow("other kind") << QJsonObject{{"kind", "BONUS"}} << false;
        // 0.01 is 1 tiyn, and that is enough: any refund above zero excludes this payment.
        QTest::newRow("manual card refunded a tiyn")
            << QJsonObject{{"provider", "manual-card"}, {"kind", "CARD"}, {"refunded", "0.01"}} << false;
    }
    void correctable() {
        QFETCH(QJsonObject, changed);
        QFETCH(bool, kept);
        // The payment under test stands between two that are kept, so a wrong removal or a changed
        // order shows.
        const QJsonObject p = payment(changed);
        const QJsonObject first = payment({{"id", "a"}});
        const QJsonObject last = payment({{"id", "z"}});
        const QJsonObject order{{"id", "o1"}, {"payments", QJsonArray{first, p, last}}};
        const QJsonObject before = order;
        const QList<OrderPayment> found = correctablePayments(Order::fromJson(order));
        QList<OrderPayment> expected;
        // The expected records go through the same fromJson, so whole records are compared and not
        // just their ids.
        for (const QJsonObject& each :
             kept ? QList<QJsonObject>{first, p, last} : QList<QJsonObject>{first, last})
            expected << OrderPayment::fromJson(each);
        QVERIFY(found == expected);
        QCOMPARE(order, before);
    }

    void correctableWithoutPaymentsOrWithABadSum() {
        QVERIFY(correctablePayments(Order::fromJson({{"id", "o1"}})).isEmpty());
        // This payment passes the other rules, and its unreadable refund makes the call throw
        // instead of dropping the payment quietly.
        const QJsonObject order{{"payments", QJsonArray{payment({{"refunded", "1,00"}})}}};
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, correctablePayments(Order::fromJson(order)));
    }
};

TABRO_TEST(OrderMoneyTest)
#include "order_money_test.moc"
