// Amounts are exact: what a user types, what the server sends and what goes back must agree
// to the tiyn, with no drift through floating point and no silent overflow.
#include "state/common/money.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// 9223372036854775807 tiyn: the largest amount whose tiyn fit a signed 64-bit integer.
const QString int64MaxMoney = u"92233720368547758.07"_s;
} // namespace

// Typed amounts are read strictly: tryInput answers with no value for anything doubtful, while
// Money::parse, tested in the next class, is for server texts and follows other rules. Accepted
// amounts are also sent through amountInputText and back, because that text fills the field the
// user edits.
class MoneyInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tryInput_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amount"); // null: refused
        QTest::newRow("plain space, comma") << u"1 234,5"_s << u"1234.50"_s;
        QTest::newRow("no-break spaces") << u"1\u00A0234,56"_s << u"1234.56"_s;
        QTest::newRow("narrow no-break space") << u"1\u202F000"_s << u"1000.00"_s;
        QTest::newRow("tab, line break, ends") << u" \t1 000\n"_s << u"1000.00"_s;
        QTest::newRow("comma fraction") << u"0,07"_s << u"0.07"_s;
        QTest::newRow("point fraction") << u"12.5"_s << u"12.50"_s;
        QTest::newRow("comma is the point") << u"1,5"_s << u"1.50"_s;
        QTest::newRow("zero") << u"0"_s << u"0.00"_s;
        // Exactly twelve digits, the most that are accepted before the decimal sign; the zeros
        // take up places although the value is just 12.
        QTest::newRow("leading zeros count as digits") << u"000000000012"_s << u"12.00"_s;
        QTest::newRow("twelve nines and ,99") << u"999999999999,99"_s << u"999999999999.99"_s;
        // The typed text is empty but not null, while the expected amount is null. The test tells
        // refusals apart by isNull(), so an empty string in the second column would not mark one.
        QTest::newRow("empty") << u""_s << QString();
        QTest::newRow("only spaces") << u" \u00A0 "_s << QString();
        QTest::newRow("minus") << u"-5"_s << QString();
        QTest::newRow("plus") << u"+5"_s << QString();
        QTest::newRow("comma first") << u",5"_s << QString();
        QTest::newRow("comma last") << u"5,"_s << QString();
        // The comma counts as the decimal sign, so this text has two of them.
        QTest::newRow("comma thousands and point") << u"1,234.5"_s << QString();
        // Not taken for one thousand two hundred thirty-four: after the comma stand three fraction
        // digits, and two is the limit. Refusing is better than storing an amount a thousand times
        // off.
        QTest::newRow("three fraction digits") << u"1,234"_s << QString();
        QTest::newRow("thirteen digits") << u"1000000000000"_s << QString();
        QTest::newRow("letters") << u"abc"_s << QString();
        QTest::newRow("exponent") << u"1e3"_s << QString();
        QTest::newRow("two points") << u"1.2.3"_s << QString();
        // Unicode classes these as digits too, so a check by QChar::isDigit would let them in.
        QTest::newRow("non-ASCII digits") << u"\u0661\u0662"_s << QString();
        QTest::newRow("full-width digits") << u"\uFF15"_s << QString();
        QTest::newRow("tenge sign") << u"5 \u20B8"_s << QString();
    }
    void tryInput() {
        QFETCH(QString, typed);
        QFETCH(QString, amount);
        const std::optional<Money> read = Money::tryInput(typed);
        if (amount.isNull()) {
            QVERIFY2(!read, qPrintable(u"accepted as "_s + (read ? read->toApi() : QString())));
            // A refused text has no amount, so the checks below must not dereference it.
            return;
        }
        QVERIFY(read);
        QCOMPARE(read->toApi(), amount);
        // What the field is filled with reads back to the same amount.
        const QString shown = amountInputText(*read);
        QCOMPARE(Money::tryInput(shown), read);
    }

    // Covers the forms where the field's text differs most from the server's: dropped trailing
    // zeros, a zero kept before the last digit, grouped thousands and the largest amount that can
    // be typed.
    void amountInputTextRoundTrips() {
        for (const QString& amount : {u"0.00"_s, u"0.01"_s, u"0.10"_s, u"0.05"_s, u"0.45"_s, u"12.35"_s,
                                      u"1234.05"_s, u"1234567.50"_s, u"100000.00"_s, u"999999999999.99"_s}) {
            const Money money = Money::parse(amount);
            QCOMPARE(Money::tryInput(amountInputText(amount)), std::optional<Money>(money));
        }
    }
};

// Reading of server texts, which is lenient in one way and strict in another: a text that does not
// start as a number gives zero, but a damaged fraction throws DecimalFormatError. Arithmetic,
// hashing and JSON numbers are covered here as well.
class MoneyReadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tiynOfTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("tiyn");
        QTest::newRow("null") << QString() << qint64(0);
        QTest::newRow("server form") << u"-1234.56"_s << qint64(-123456);
        QTest::newRow("point last") << u"5."_s << qint64(500);
        QTest::newRow("point first") << u".5"_s << qint64(50);
        QTest::newRow("one fraction digit") << u"0.5"_s << qint64(50);
        QTest::newRow("two fraction digits") << u"0.05"_s << qint64(5);
        // Half a tiyn goes away from zero, so 12.345 gives 1235 and, in the next row, -12.345
        // gives -1235.
        QTest::newRow("third digit 5 rounds up") << u"12.345"_s << qint64(1235);
        QTest::newRow("negative rounds away from zero") << u"-12.345"_s << qint64(-1235);
        // The third digit alone decides. Rounding step by step would turn 12.3449 into 12.345 and
        // then into 12.35, one tiyn too many.
        QTest::newRow("third digit 4 stays") << u"12.3449"_s << qint64(1234);
        // 99 tiyn and a third digit of 9 make 100, so the carry has to reach the whole part.
        QTest::newRow("carry into whole") << u"0.999"_s << qint64(100);
        QTest::newRow("0.995") << u"0.995"_s << qint64(100);
        QTest::newRow("-0.995") << u"-0.995"_s << qint64(-100);
        QTest::newRow("-0.004 is zero") << u"-0.004"_s << qint64(0);
        QTest::newRow("trimmed") << u" 7.10 "_s << qint64(710);
        QTest::newRow("letters read as zero") << u"abc"_s << qint64(0);
        QTest::newRow("exponent read as zero") << u"1e3"_s << qint64(0);
        // The same text typed by a user means 1.50; here the comma is not understood and the
        // result is zero without an error.
        QTest::newRow("comma is no decimal sign") << u"1,5"_s << qint64(0);
    }
    void tiynOfTexts() {
        QFETCH(QString, text);
        QFETCH(qint64, tiyn);
        QCOMPARE(tiynOf(text), Tiyn(tiyn));
        QCOMPARE(Money::parse(text), Money(Tiyn(tiyn)));
    }

    void serverForm() {
        QCOMPARE(moneyOfTiyn(0), u"0.00"_s);
        QCOMPARE(moneyOfTiyn(5), u"0.05"_s);
        QCOMPARE(moneyOfTiyn(-123456), u"-1234.56"_s);
        // An amount that rounds to zero loses its minus, so "-0.00" is not sent.
        QCOMPARE(Money::parse(u"-0.004"_s).toApi(), u"0.00"_s);
        QCOMPARE(Money::parse(u"12.3449"_s).toString(), u"12.34"_s);
        // Beyond 64 bits stays exact.
        QCOMPARE(Money::parse(u"123456789012345678901234.56"_s).toApi(), u"123456789012345678901234.56"_s);
    }

    void unreadableTextsFail_data() {
        QTest::addColumn<QString>("text");
        // A fraction that is not digits is a broken server text, neither zero nor rounded.
        QTest::newRow("letter first") << u"1.x5"_s;
        QTest::newRow("letter second") << u"1.5x"_s;
        QTest::newRow("letter third, no whole") << u".00a"_s;
        QTest::newRow("letter third") << u"200.00a"_s;
        QTest::newRow("exponent in the fraction") << u"1.00e5"_s;
        QTest::newRow("negative, exponent") << u"-1.00e5"_s;
        // Rounding needs no more than three fraction digits, yet the rest must still be checked,
        // or this text would pass as 12.35.
        QTest::newRow("letter after the third") << u"12.345x"_s;
        QTest::newRow("space inside") << u"0.12 3"_s;
        QTest::newRow("a second point") << u"1.2.3"_s;
        QTest::newRow("a second point, no fraction digits") << u"-1..5"_s;
    }
    // The three readers must refuse alike, so that a broken text cannot be shown in a field after
    // it was rejected as an amount.
    void unreadableTextsFail() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, tiynOf(text));
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, Money::parse(text));
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, amountInputText(text));
    }

    void amountsBeyond128BitsFail() {
        // An amount that no 128-bit value holds is refused as unreadable, never wrapped around;
        // 36 whole digits still read.
        QCOMPARE(tiynOf(QString(36, u'9')), Tiyn(QString(36, u'9').toStdString()) * 100);
        for (const QString& text : QStringList{QString(37, u'9'), u"-"_s + QString(40, u'9') + u".00"_s})
            QVERIFY_THROWS_EXCEPTION(DecimalFormatError, tiynOf(text));
    }

    void arithmetic() {
        const Money a = Money::parse(u"10.05"_s);
        const Money b = Money::parse(u"0.10"_s);
        QCOMPARE((a + b).toApi(), u"10.15"_s);
        QCOMPARE((b - a).toApi(), u"-9.95"_s);
        QCOMPARE(a.compareTo(b), 1);
        QCOMPARE(b.compareTo(a), -1);
        // The third decimal is gone after parsing, so the number of decimals in the text does not
        // affect equality.
        QCOMPARE(a.compareTo(Money::parse(u"10.050"_s)), 0);
        QVERIFY(b < a);
        // Equal amounts must hash equally or they would be lost as keys in a QHash; the wide pair
        // below checks this beyond 64 bits too.
        QCOMPARE(qHash(a), qHash(Money::parse(u"10.05"_s)));
        QVERIFY(qHash(a) != qHash(Money::parse(u"-10.05"_s)));
        QCOMPARE(qHash(Money::parse(u"123456789012345678901234.56"_s)),
                 qHash(Money::parse(u"123456789012345678901234.560"_s)));
        QVERIFY(Money::zero.isZero() && !Money::zero.isNegative() && !Money::zero.isPositive());
        QVERIFY((b - a).isNegative());
        QVERIFY(a.isPositive());
        // The null text counts as zero: 1.10 + 2.20 - 0.30 = 3.00.
        QCOMPARE(Money::sum({u"1.10"_s, u"2.20"_s, QString(), u"-0.30"_s}).toApi(), u"3.00"_s);
        QCOMPARE(Money::sum({}), Money::zero);
        // Sums beyond 64 bits stay exact; beyond the amount type they throw.
        const Money big = Money::parse(int64MaxMoney);
        QCOMPARE((big + big).toApi(), u"184467440737095516.14"_s);
        // The largest value of the type, so that one more tiyn must throw instead of wrapping to a
        // negative amount.
        const Money huge(std::numeric_limits<Tiyn>::max());
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, huge + Money(Tiyn(1)));
    }

    void jsonNumbersBecomeExactTexts() {
        const QJsonObject json =
            QJsonDocument::fromJson(
                R"({"a": 0.1, "b": 1234.5, "c": 12345678901234567, "d": "7.05", "e": null})")
                .object();
        // A double cannot hold 0.1 exactly; the text must be the short form, not the long
        // expansion of the stored value.
        QCOMPARE(jsonDecimalText(json.value(u"a"_s)), u"0.1"_s);
        QCOMPARE(jsonDecimalText(json.value(u"b"_s)), u"1234.5"_s);
        // Above 2^53 a double holds even numbers only, and this one would turn into
        // 12345678901234568. The integer must therefore not pass through a double.
        QCOMPARE(jsonDecimalText(json.value(u"c"_s)), u"12345678901234567"_s);
        QCOMPARE(jsonDecimalText(json.value(u"d"_s)), u"7.05"_s);
        // JSON null and a missing key both give a null text, which Money::parse reads as zero.
        QVERIFY(jsonDecimalText(json.value(u"e"_s)).isNull());
        QVERIFY(jsonDecimalText(json.value(u"missing"_s)).isNull());
        QCOMPARE(Money::parse(jsonDecimalText(json.value(u"a"_s))).toApi(), u"0.10"_s);
    }
};

// Helpers that take amounts as texts. Some round to the tiyn first and others keep the decimals as
// given, and the cases below pin down which does which. Where a test slot has the name of the
// function it tests, the call needs the leading "::", since the slot would otherwise hide the
// function.
class DecimalHelpersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signsAndComparison() {
        // Both sides are compared in whole tiyn, so 1.004 equals 1.00.
        QCOMPARE(compareDecimal(u"1.004"_s, u"1.00"_s), 0);
        QCOMPARE(compareDecimal(u"-1"_s, u"0.01"_s), -1);
        // moneySign rounds first and sees zero, while decimalSign on the next line looks at the
        // digits as written and sees a positive number.
        QCOMPARE(moneySign(u"0.001"_s), 0);
        QCOMPARE(decimalSign(u"0.001"_s), 1);
        QCOMPARE(decimalSign(u"-0.0001"_s), -1);
        // -0.005 rounds away from zero to -0.01, so the sign survives.
        QCOMPARE(moneySign(u"-0.005"_s), -1);
        QCOMPARE(decimalSign(u"abc"_s), 0);
        QCOMPARE(decimalSign(QString()), 0);
    }

    void addMoney_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("sum");
        // The sum has as many decimals as the longest text, but at least two: "-0.5" alone gives
        // "-0.50", and 1.005 + 2 gives "3.005" without rounding.
        QTest::newRow("scale of the longest") << QStringList{u"1.5"_s, u"2.25"_s} << u"3.75"_s;
        QTest::newRow("three decimals kept") << QStringList{u"1.005"_s, u"2"_s} << u"3.005"_s;
        QTest::newRow("nothing") << QStringList{} << u"0.00"_s;
        QTest::newRow("negative alone") << QStringList{u"-0.5"_s} << u"-0.50"_s;
        QTest::newRow("unreadable is zero") << QStringList{u"abc"_s, u"1"_s} << u"1.00"_s;
        QTest::newRow("null is zero") << QStringList{QString(), u"2"_s} << u"2.00"_s;
        QTest::newRow("thousandths") << QStringList{u"0.001"_s, u"0.002"_s} << u"0.003"_s;
        // The whole part is 0 and cannot carry a sign, so the minus has to be written separately.
        QTest::newRow("negative below one") << QStringList{u"-0.001"_s} << u"-0.001"_s;
        QTest::newRow("sign changes") << QStringList{u"-1.5"_s, u"0.25"_s} << u"-1.25"_s;
        // The carry runs through all the nines and adds a digit. The sum must not go through the
        // 128-bit amount type, which cannot hold it.
        QTest::newRow("beyond 128 bits")
            << QStringList{u"999999999999999999999999999999999999999.99"_s, u"0.01"_s}
            << u"1000000000000000000000000000000000000000.00"_s;
    }
    void addMoney() {
        QFETCH(QStringList, texts);
        QFETCH(QString, sum);
        QCOMPARE(::addMoney(texts), sum);
    }

    void shares() {
        // 25 of 200 is 12.5 percent, and the half rounds up to 13.
        QCOMPARE(sharePercent(u"25.00"_s, u"200.00"_s), 13);
        QCOMPARE(sharePercent(u"-1.00"_s, u"3.00"_s), -33);
        QCOMPARE(sharePercent(u"1.00"_s, u"-3.00"_s), -33);
        QCOMPARE(sharePercent(u"2.00"_s, u"3.00"_s), 67);
        // A whole of zero gives 0 instead of a division by zero.
        QCOMPARE(sharePercent(u"5.00"_s, u"0.00"_s), 0);
        // part x 100 would overflow 64 bits; the percent itself is small.
        QCOMPARE(sharePercent(int64MaxMoney, int64MaxMoney), 100);
        // The exact percent is a hundred times the largest 64-bit tiyn count squeezed into a
        // qint64, so the result stops at the limit; the next line does the same at the lower end.
        QCOMPARE(sharePercent(int64MaxMoney, u"0.01"_s), std::numeric_limits<qint64>::max());
        QCOMPARE(sharePercent(u"-" + int64MaxMoney, u"0.01"_s), std::numeric_limits<qint64>::min());

        // Fractions are rounded to three decimals and kept between 0 and 1: 5 of 3 gives 1.0, and
        // a negative part or whole gives 0.0.
        QCOMPARE(shareFraction(u"1.00"_s, u"3.00"_s), 0.333);
        QCOMPARE(shareFraction(u"2.00"_s, u"3.00"_s), 0.667);
        QCOMPARE(shareFraction(u"5.00"_s, u"3.00"_s), 1.0);
        QCOMPARE(shareFraction(u"-1.00"_s, u"3.00"_s), 0.0);
        QCOMPARE(shareFraction(u"1.00"_s, u"-3.00"_s), 0.0);
        QCOMPARE(shareFraction(u"1.00"_s, u"0.00"_s), 0.0);
        QCOMPARE(shareFraction(int64MaxMoney, int64MaxMoney), 1.0);
        // The part is 2^62 tiyn and the whole 2^63 - 1, so the ratio is a hair above one half and
        // rounds to 0.5.
        QCOMPARE(shareFraction(u"46116860184273879.04"_s, int64MaxMoney), 0.5);
    }

    void chartTenge() {
        QCOMPARE(::chartTenge(u"1234.50"_s), 1235.0);
        QCOMPARE(::chartTenge(u"1234.49"_s), 1234.0);
        // Halves go away from zero on the negative side too: -0.50 becomes -1, while -0.49 becomes
        // 0.
        QCOMPARE(::chartTenge(u"-0.50"_s), -1.0);
        QCOMPARE(::chartTenge(u"-0.49"_s), 0.0);
        // 10^30 does not fit a qint64, so the value is held at its maximum before it becomes a
        // double.
        QCOMPARE(::chartTenge(u"1" + QString(30, u'0')),
                 static_cast<double>(std::numeric_limits<qint64>::max()));
    }

    void divideMoneyWhole_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("share");
        QTest::newRow("thirds") << u"1000.00"_s << qint64(3) << u"333.00"_s;
        QTest::newRow("sixths round up") << u"1000.00"_s << qint64(6) << u"167.00"_s;
        // -10 / 4 = -2.5, and the half rounds away from zero to -3.
        QTest::newRow("negative amount") << u"-10.00"_s << qint64(4) << u"-3.00"_s;
        QTest::newRow("negative count flips") << u"10.00"_s << qint64(-4) << u"-3.00"_s;
        QTest::newRow("both negative") << u"-10.00"_s << qint64(-4) << u"3.00"_s;
        QTest::newRow("zero count") << u"10.00"_s << qint64(0) << u"0.00"_s;
        // Zero must come out without a minus although the signs differ.
        QTest::newRow("zero over negative") << u"0.00"_s << qint64(-4) << u"0.00"_s;
        // The smallest qint64 has no positive counterpart in 64 bits, so simply negating the count
        // would overflow.
        QTest::newRow("smallest count") << int64MaxMoney << std::numeric_limits<qint64>::min() << u"0.00"_s;
        // Half of the amount is 92233720368547758.07, which rounds to whole tenge; the amount
        // itself is already too large for 64-bit tiyn.
        QTest::newRow("beyond 64 bits")
            << u"184467440737095516.14"_s << qint64(2) << u"92233720368547758.00"_s;
    }
    void divideMoneyWhole() {
        QFETCH(QString, amount);
        QFETCH(qint64, count);
        QFETCH(QString, share);
        QCOMPARE(::divideMoneyWhole(amount, count), share);
    }

    void exactQuotient_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("quotient"); // null: not exact or no divisor
        QTest::newRow("10 / 4") << u"10"_s << u"4"_s << u"2.5"_s;
        QTest::newRow("0.5 / 0.25") << u"0.5"_s << u"0.25"_s << u"2"_s;
        QTest::newRow("-3 / 2") << u"-3"_s << u"2"_s << u"-1.5"_s;
        QTest::newRow("3 / -2") << u"3"_s << u"-2"_s << u"-1.5"_s;
        QTest::newRow("-3 / -2") << u"-3"_s << u"-2"_s << u"1.5"_s;
        QTest::newRow("1 / 8") << u"1"_s << u"8"_s << u"0.125"_s;
        // Six decimals are the limit: 1 / 64 just fits, while 1 / 128 = 0.0078125 needs seven and
        // is refused instead of rounded.
        QTest::newRow("1 / 64") << u"1"_s << u"64"_s << u"0.015625"_s;
        QTest::newRow("1 / 128 not exact") << u"1"_s << u"128"_s << QString();
        QTest::newRow("1 / 3 not exact") << u"1"_s << u"3"_s << QString();
        QTest::newRow("1 / 0") << u"1"_s << u"0"_s << QString();
        // A zero divisor is recognised by value, whatever number of decimals it is written with.
        QTest::newRow("1 / 0.000") << u"1"_s << u"0.000"_s << QString();
        QTest::newRow("zero") << u"0"_s << u"5"_s << u"0"_s;
        QTest::newRow("point first, trimmed") << u" .5 "_s << u"1"_s << u"0.5"_s;
        // Dividing by a millionth adds six zeros to a 30-digit number, so the intermediate values
        // must be wider than 64 bits.
        QTest::newRow("wide operands") << u"123456789012345678901234567890"_s << u"0.000001"_s
                                       << u"123456789012345678901234567890000000"_s;
        QTest::newRow("wide divisor") << u"98765432109876543210.5"_s << u"98765432109876543210.5"_s << u"1"_s;
    }
    void exactQuotient() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, quotient);
        const std::optional<QString> q = ::exactQuotient(a, b);
        if (quotient.isNull())
            QVERIFY2(!q, qPrintable(q.value_or(QString())));
        else
            QCOMPARE(q, std::optional<QString>(quotient));
    }

    // Stricter than tiynOf, which reads these same kinds of text as zero. Here an empty result
    // already means "not exact or no divisor", so a text that is no number has to throw.
    void exactQuotientRefusesNonNumbers() {
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, ::exactQuotient(u"abc"_s, u"1"_s));
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, ::exactQuotient(u"1"_s, u"1,5"_s));
        QVERIFY_THROWS_EXCEPTION(DecimalFormatError, ::exactQuotient(u"1e3"_s, u"2"_s));
    }

    void amountFieldTexts() {
        QCOMPARE(groupDigits(u"1234567"_s), u"1 234 567"_s);
        QCOMPARE(groupDigits(u"123"_s), u"123"_s);
        // Grouping counts from the right and leaves leading zeros alone; it treats the text as
        // digits, not as a number.
        QCOMPARE(groupDigits(u"0123"_s), u"0 123"_s);
        // Null stays null, so a missing amount leaves the field empty and does not show as 0.
        QCOMPARE(amountInputText(QString()), QString());
        QCOMPARE(amountInputText(u"0.00"_s), u"0"_s);
        // The trailing zero of the fraction is dropped, but a zero before the last digit has to
        // stay, as in "1 234,05".
        QCOMPARE(amountInputText(u"-0.50"_s), u"-0,5"_s);
        QCOMPARE(amountInputText(u"1234567.50"_s), u"1 234 567,5"_s);
        QCOMPARE(amountInputText(u"1234.05"_s), u"1 234,05"_s);
        QCOMPARE(amountInputText(u"-10.00"_s), u"-10"_s);
        // More than two decimals are rounded to the tiyn before the text is made, since tryInput
        // would refuse a third.
        QCOMPARE(amountInputText(u"12.345"_s), u"12,35"_s);
        QCOMPARE(amountInputText(u"0.10"_s), u"0,1"_s);
        QCOMPARE(amountInputText(u"0.45"_s), u"0,45"_s);
        // Plain spaces only: the field's text must read back through tryInput.
        QVERIFY(!amountInputText(u"1234567.50"_s).contains(QChar(0x00A0)));
    }
};

TABRO_TEST(MoneyInputTest)
TABRO_TEST(MoneyReadTest)
TABRO_TEST(DecimalHelpersTest)

#include "money_test.moc"
