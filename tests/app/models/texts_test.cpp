// Display texts are compared code point by code point: a plain space where a no-break space
// belongs, or a hyphen where U+2212 belongs, looks right and still breaks lines and screen readers.
#include "state/common/branch_records.h"
#include "test_main.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
// Spell the special characters out so that no look-alike slips into an expected text.
QString nb(QString text) {
    // An underscore marks each no-break space: "1_234" becomes 1, U+00A0, 234. A text that needs a
    // real underscore cannot go through here.
    return text.replace(u'_', QChar(0x00A0));
}
// The no-break space is part of the sign, so an amount never ends a line without it.
const QString sign = u"\u00A0\u20B8"_s;
// Used for the decimalText cases; the money and grouped cases expect a plain hyphen.
const QString minusSign = u"\u2212"_s;
} // namespace

// Checks how amounts, counts and code labels turn into text. Money is given as text and has to
// stay exact beyond 64 bits, so many rows sit at digit counts where a conversion to a number would
// overflow or lose digits.
class AmountTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tenge_data() {
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("shown");
        QTest::newRow("groups and fraction") << u"1234567.50"_s << nb(u"1_234_567,50"_s) + sign;
        // A fraction of zeros disappears, while any other is kept as written: "10.10" shows 10,10
        // and "12.345" keeps all three digits.
        QTest::newRow("zero fraction hidden") << u"1234.00"_s << nb(u"1_234"_s) + sign;
        QTest::newRow("negative small") << u"-0.05"_s << u"-0,05"_s + sign;
        QTest::newRow("negative large") << u"-1234567.89"_s << nb(u"-1_234_567,89"_s) + sign;
        QTest::newRow("not rounded") << u"12.345"_s << u"12,345"_s + sign;
        QTest::newRow("trailing zero kept") << u"10.10"_s << u"10,10"_s + sign;
        QTest::newRow("no point") << u"10"_s << u"10"_s + sign;
        QTest::newRow("zero") << u"0.00"_s << u"0"_s + sign;
        // Only the part between the first and the second point counts as the fraction.
        QTest::newRow("only the first fraction shown") << u"5.25.75"_s << u"5,25"_s + sign;
        QTest::newRow("beyond 64 bits")
            << u"123456789012345678901.01"_s << nb(u"123_456_789_012_345_678_901,01"_s) + sign;
    }
    void tenge() {
        QFETCH(QString, money);
        QFETCH(QString, shown);
        // The test method has the same name as the function it checks, so the leading :: is needed
        // to reach the free function.
        QCOMPARE(::tenge(money), shown);
        QVERIFY(!::tenge(money).contains(u' '));
    }

    // Rounds to whole units by the first fraction digit, with the sign set aside: 0.50 becomes 1,
    // and so -0.50 becomes -1.
    void tengeWhole_data() {
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half up") << u"1234567.50"_s << nb(u"1_234_568"_s) + sign;
        QTest::newRow("below half") << u"1234.49"_s << nb(u"1_234"_s) + sign;
        // Once rounded to zero the amount loses its minus, so "-0" is never shown.
        QTest::newRow("negative to zero has no minus") << u"-0.40"_s << u"0"_s + sign;
        QTest::newRow("-0.49") << u"-0.49"_s << u"0"_s + sign;
        QTest::newRow("negative half away from zero") << u"-0.50"_s << u"-1"_s + sign;
        QTest::newRow("half of one") << u"0.5"_s << u"1"_s + sign;
        // The first digit is 4, so the amount goes down. Rounding .45 to .5 first would wrongly
        // give 2.
        QTest::newRow("only the first fraction digit") << u"1.45"_s << u"1"_s + sign;
        QTest::newRow("carry across a group") << u"999999.9"_s << nb(u"1_000_000"_s) + sign;
        // Twenty nines and a half: the carry runs through every digit and adds a twenty-first.
        QTest::newRow("beyond 64 bits")
            << u"-99999999999999999999.5"_s << nb(u"-100_000_000_000_000_000_000"_s) + sign;
        QTest::newRow("18 digits and the carry")
            << u"999999999999999999.5"_s << nb(u"1_000_000_000_000_000_000"_s) + sign;
        QTest::newRow("19 digits") << u"1234567890123456789"_s << nb(u"1_234_567_890_123_456_789"_s) + sign;
        QTest::newRow("leading zeros, no whole part") << u"007.5"_s << u"8"_s + sign;
        // Leading zeros are not counted as digits of the amount: 12.5 remains and rounds to 13.
        QTest::newRow("leading zeros beyond 18 digits") << u"0000000000000000000012.5"_s << u"13"_s + sign;
        QTest::newRow("zero beyond 18 digits has no minus") << u"-0000000000000000000000.4"_s << u"0"_s + sign;
        // A fraction that is not digits is refused (null), never rounded up as if it were 5 or more.
        QTest::newRow("letter fraction") << u"1.x"_s << QString();
        QTest::newRow("exponent fraction") << u"1.e2"_s << QString();
        // The whole fraction is checked, not just the digit that decides the rounding.
        QTest::newRow("digit then letter") << u"1.4x"_s << QString();
    }
    void tengeWhole() {
        QFETCH(QString, money);
        QFETCH(QString, shown);
        // A null `shown` marks the rows that must throw; no valid amount gives a null text.
        if (shown.isNull())
            QVERIFY_THROWS_EXCEPTION(DecimalFormatError, ::tengeWhole(money));
        else
            QCOMPARE(::tengeWhole(money), shown);
    }

    void groupedIntegers() {
        QCOMPARE(grouped(-1234567), nb(u"-1_234_567"_s));
        // A missing count shows as zero, not as an empty text.
        QCOMPARE(grouped(std::nullopt), u"0"_s);
        QCOMPARE(grouped(999), u"999"_s);
        QCOMPARE(grouped(1000), nb(u"1_000"_s));
        // The smallest value has no positive counterpart in 64 bits, so simply negating it before
        // grouping would overflow.
        QCOMPARE(grouped(std::numeric_limits<qint64>::min()), nb(u"-9_223_372_036_854_775_808"_s));
    }

    // Unlike tenge, this neither groups the digits nor keeps trailing zeros: "-12.50" becomes 12,5
    // after U+2212. Reals, integers and texts must all come out alike.
    void decimalTexts() {
        QCOMPARE(decimalText(QString()), QString());
        QCOMPARE(decimalText(1234567.5), u"1234567,5"_s);
        QCOMPARE(decimalText(-0.25), minusSign + u"0,25"_s);
        QCOMPARE(decimalText(u"3.000"_s), u"3"_s);
        QCOMPARE(decimalText(100.0), u"100"_s);
        QCOMPARE(decimalText(100), u"100"_s);
        QCOMPARE(decimalText(2.0), u"2"_s);
        QCOMPARE(decimalText(u"100"_s), u"100"_s);
        QCOMPARE(decimalText(u"-12.50"_s), minusSign + u"12,5"_s);
        QCOMPARE(decimalText(qint64(-7)), minusSign + u"7"_s);
        QCOMPARE(decimalText(0.1), u"0,1"_s);
        // Large reals in plain digits, never an exponent.
        QCOMPARE(decimalText(1e21), u"1000000000000000000000"_s);
    }

    // An input field gets spaces a user can type, and trailing zeros are dropped.
    void amountFieldTextsUsePlainSpaces() {
        QCOMPARE(amountInputText(u"1234567.50"_s), u"1 234 567,5"_s);
        QCOMPARE(amountInputText(Money::parse(u"-10.00"_s)), u"-10"_s);
    }

    // The last digit picks the form, except that endings 11 to 14 take the third one: 21 goes with
    // 1, but 11 and 111 do not. The sign is ignored.
    void plural_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("form");
        for (qint64 n : {1, 21, 101, 121, -1, -21})
            QTest::addRow("%lld", static_cast<long long>(n)) << n << u"заказ"_s;
        for (qint64 n : {2, 3, 4, 22, 104, -3})
            QTest::addRow("%lld", static_cast<long long>(n)) << n << u"заказа"_s;
        for (qint64 n : {0, 5, 11, 12, 13, 14, 25, 111, 112, -11})
            QTest::addRow("%lld", static_cast<long long>(n)) << n << u"заказов"_s;
        // Ends in 8, hence the third form; taking its absolute value in 64 bits would overflow.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << u"заказов"_s;
    }
    void plural() {
        QFETCH(qint64, n);
        QFETCH(QString, form);
        QCOMPARE(::plural(n, u"заказ"_s, u"заказа"_s, u"заказов"_s), form);
    }

    void codeLabels() {
        const QHash<QString, QString> table{{u"CASH"_s, u"Наличные"_s}};
        QCOMPARE(codeLabel(table, u"CASH"_s), u"Наличные"_s);
        // An unknown code gives an empty text that is not null. QCOMPARE holds null and empty
        // equal, so this needs its own check.
        QVERIFY(!codeLabel(table, u"CARD"_s).isNull());
        QCOMPARE(codeLabel(table, u"CARD"_s), QString());
    }
};

// Checks the short date forms and the reading of server date-times. Expected instants are compared
// in UTC, so the results do not depend on the time zone of the machine.
class DateTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shortForms() {
        QCOMPARE(ymd(QDate(2024, 3, 7)), u"2024-03-07"_s);
        // The year is not padded to four digits.
        QCOMPARE(ymd(QDate(999, 12, 31)), u"999-12-31"_s);
        QCOMPARE(ymd(QDateTime(QDate(2024, 11, 20), QTime(23, 59))), u"2024-11-20"_s);
        // Seconds are cut, not rounded: 9:05:59 stays 09:05.
        QCOMPARE(hhmm(QTime(9, 5, 59)), u"09:05"_s);
        QCOMPARE(hhmm(QDateTime(QDate(2024, 3, 7), QTime(0, 0, 30))), u"00:00"_s);
    }

    void serverDateTimes() {
        // Null and undefined both mean "no date" and do not throw; an empty text does.
        QCOMPARE(date(QJsonValue()), std::nullopt);
        QCOMPARE(date(QJsonValue::Undefined), std::nullopt);

        // An instant, wherever this machine is.
        const std::optional<QDateTime> utc = date(u"2024-03-07T10:00:00Z"_s);
        QVERIFY(utc);
        // The result is already converted to local time, ready to be shown.
        QCOMPARE(utc->timeSpec(), Qt::LocalTime);
        QCOMPARE(utc->toUTC(), QDateTime(QDate(2024, 3, 7), QTime(10, 0), QTimeZone::utc()));
        const std::optional<QDateTime> offset = date(u"2024-03-07T15:30:00+05:00"_s);
        // 15:30 at five hours ahead of UTC is 10:30 in UTC.
        QCOMPARE(offset->toUTC(), QDateTime(QDate(2024, 3, 7), QTime(10, 30), QTimeZone::utc()));
        // Servers send microseconds; the milliseconds are kept.
        const std::optional<QDateTime> micro = date(u"2024-03-07T10:00:00.123456Z"_s);
        // .123456 is cut to 123 milliseconds, the finest step QTime holds.
        QCOMPARE(micro->toUTC().time(), QTime(10, 0, 0, 123));
        // Without an offset the text is the machine's local time.
        const std::optional<QDateTime> local = date(u"2024-03-07T10:00:00"_s);
        QCOMPARE(*local, QDateTime(QDate(2024, 3, 7), QTime(10, 0)));
    }

    void badDateTimes() {
        QVERIFY_THROWS_EXCEPTION(DateFormatError, date(u"07.03.2024 10:00"_s));
        // The shape is right but there is no month 13, so the values are checked as well.
        QVERIFY_THROWS_EXCEPTION(DateFormatError, date(u"2024-13-01T00:00:00Z"_s));
        QVERIFY_THROWS_EXCEPTION(DateFormatError, date(u""_s));
        // A number is refused outright, not taken as a timestamp.
        QVERIFY_THROWS_EXCEPTION(DateFormatError, date(QJsonValue(1709805600)));
    }
};

TABRO_TEST(AmountTextsTest)
TABRO_TEST(DateTextsTest)

#include "texts_test.moc"
