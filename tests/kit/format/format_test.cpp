// Display texts must match to the code point: U+00A0 groups, U+2212 minus, "₸".
#include "test_main.h"

#include "format/tabro_format.h"
#include "i18n/tabro_strings.h"
#include "i18n/tabro_strings_kk.h"

#include <QTest>
#include <QTimeZone>

namespace {
// Writes the tests' "_" as U+00A0 and "~" as U+2212, so the tables stay readable.
QString t(const char* text) {
    // Decoding comes first, then the two marks are swapped everywhere, so an expected text can't
    // hold a literal "_" or "~".
    QString s = QString::fromUtf8(text);
    s.replace(u'_', QChar(0x00A0));
    s.replace(u'~', QChar(0x2212));
    return s;
}
} // namespace

// Compares the text that TabroFormat makes of numbers, amounts, percentages, times and phones with
// exact expected strings, and checks the amount helpers tabroCompareMoney and tabroMoneyTiyn by
// value. The date wording depends on the language set through tabroSetStringsLanguage, which
// outlives a single call; the order labels take their catalogue as an argument and don't depend on
// it.
class FormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbers() {
        // The lowest qint64 has no positive counterpart in 64 bits, so taking its absolute value
        // as a qint64 before grouping would overflow.
        const QList<QPair<qint64, const char*>> table{{0, "0"},          {999, "999"},           {1000, "1_000"},
                                                      {-1000, "~1_000"}, {1234567, "1_234_567"}, {-5, "~5"},
                                                      {std::numeric_limits<qint64>::min(), "~9_223_372_036_854_775_808"}};
        for (const auto& [n, expected] : table)
            QCOMPARE(TabroFormat::number(n), t(expected));
    }

    void money_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("whole");
        // The two columns shorten differently: money() cuts after two decimals and moneyWhole()
        // rounds half away from zero. So "1234.999" gives 1 234,99 but 1 235, and "-2.5" becomes
        // minus 3. A fraction of zero is dropped, and a result of zero loses its minus, as "-0.4"
        // does only in the whole column. The last row exceeds 64 bits, so its digits can't pass
        // through a qint64, and rounding it carries through all its nines.
        const QList<std::tuple<const char*, const char*, const char*>> rows{
            {"-0.00", "0_₸", "0_₸"},
            {"-0.001", "0_₸", "0_₸"},
            {"0", "0_₸", "0_₸"},
            {"-0.5", "~0,50_₸", "~1_₸"},
            {"-0.4", "~0,40_₸", "0_₸"},
            {"1234.999", "1_234,99_₸", "1_235_₸"},
            {"1234.5", "1_234,50_₸", "1_235_₸"},
            {"1234.00", "1_234_₸", "1_234_₸"},
            {"-1234.5", "~1_234,50_₸", "~1_235_₸"},
            {"−1234.5", "~1_234,50_₸", "~1_235_₸"},
            {"999.5", "999,50_₸", "1_000_₸"},
            {"-2.5", "~2,50_₸", "~3_₸"},
            {" 007.1 ", "7,10_₸", "7_₸"},
            {"999999999999999999999.99", "999_999_999_999_999_999_999,99_₸", "1_000_000_000_000_000_000_000_₸"},
        };
        // Inputs are decoded as they stand; only the expected texts go through t().
        for (const auto& [in, money, whole] : rows)
            QTest::newRow(in) << QString::fromUtf8(in) << t(money) << t(whole);
    }
    void money() {
        QFETCH(QString, input);
        QFETCH(QString, money);
        QFETCH(QString, whole);
        QCOMPARE(TabroFormat::money(input), money);
        QCOMPARE(TabroFormat::moneyWhole(input), whole);
    }

    // Amounts in order as numbers, where the order of their texts or of doubles is wrong.
    void moneyComparesAsWholeTiyn_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // A tiyn is a hundredth, so "0.30" and "0.3" are both 30. The third decimal rounds here,
        // "0.005" giving 1, whereas money() cuts it. Texts that are no amount sort after amounts
        // and equal one another, which keeps the order usable for sorting. The last row is
        // 9223372036854775808 tiyn, one above the qint64 maximum, so it counts as no amount and
        // goes after "0".
        const QList<std::tuple<const char*, const char*, int>> rows{
            {"1_000,10_₸", "999,99_₸", 1},  // text order says less
            {"1000.10", "999.99", 1},
            {"-0.01", "0", -1},
            {"~0,01_₸", "-0.01", 0},        // the shown minus and the server's
            {"-0.00", "0", 0},
            {"0.30", "0.3", 0},
            {"0.1", "0.10", 0},
            // 0.1 + 0.2 as doubles is above 0.3; as tiyn it is 30 either way.
            {"0.30000000000000004", "0.3", 0},
            {"9007199254740993.01", "9007199254740993.00", 1}, // beyond a double's integers
            {"-92233720368547758.07", "92233720368547758.07", -1},
            {"0.005", "0.01", 0},           // a third decimal rounds half away from zero
            {"-0.005", "-0.01", 0},
            {"0.004", "0", 0},
            {"12", "abc", -1},              // what is no amount goes last
            {"", "abc", 0},
            {"1.2.3", "5", 1},
            {"92233720368547758.08", "0", 1}, // beyond 64 bits of tiyn: no amount
        };
        // Here the inputs go through t() as well, since shown amounts with their no-break blanks
        // are compared too. Both texts make up the row name because one alone, such as "-0.00" or
        // "0.3", would not tell the pair.
        for (const auto& [a, b, order] : rows)
            QTest::newRow(qPrintable(QString::fromUtf8(a) + u" | " + QString::fromUtf8(b))) << t(a) << t(b) << order;
    }
    void moneyComparesAsWholeTiyn() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(tabroCompareMoney(a, b), order);
        // Swapping the sides must flip the sign and leave 0 as it is; a sort relies on that.
        QCOMPARE(tabroCompareMoney(b, a), -order);
    }

    void moneyTiyn() {
        // Grouping, currency sign and shown minus are all stripped: 1 234 567,89 times 100,
        // negated.
        QCOMPARE(tabroMoneyTiyn(t("~1_234_567,89_₸")), std::optional<qint64>(-123456789));
        QCOMPARE(tabroMoneyTiyn(u" 1000 "), std::optional<qint64>(100000));
        // Digits may be missing on one side of the separator, but not on both: "5," is 500 and
        // ".5" is 50, while a lone sign or currency mark has no value.
        QCOMPARE(tabroMoneyTiyn(u"5,"), std::optional<qint64>(500));
        QCOMPARE(tabroMoneyTiyn(u".5"), std::optional<qint64>(50));
        // Exponents are refused, although a floating-point parser would read 100000.
        QCOMPARE(tabroMoneyTiyn(u"1e5"), std::nullopt);
        QCOMPARE(tabroMoneyTiyn(u"-"), std::nullopt);
        QCOMPARE(tabroMoneyTiyn(u"₸"), std::nullopt);
    }

    void percent() {
        // One decimal, rounded half away from zero: 12.349 gives 12,3 and 12.35 gives 12,4. 99.96
        // carries to 100,0 and then drops the zero. -0.04 rounds to zero and loses its minus,
        // while -0.05 keeps it as 0,1.
        const QList<QPair<const char*, const char*>> table{{"12.349", "12,3_%"}, {"12.35", "12,4_%"}, {"99.96", "100_%"},
                                                           {"-0.04", "0_%"},     {"-0.05", "~0,1_%"}, {"7", "7_%"},
                                                           {"1234.5", "1_234,5_%"}, {"100.00", "100_%"}};
        for (const auto& [in, expected] : table)
            QCOMPARE(TabroFormat::percent(QString::fromUtf8(in)), t(expected));
    }

    void dateAndTime() {
        // The fixed offset of five hours pins that the time's own clock is shown: converting to
        // the machine's zone would change 09:05 wherever that zone differs.
        const QDateTime when(QDate(2025, 3, 7), QTime(9, 5), QTimeZone(5 * 3600));
        QCOMPARE(TabroFormat::date(when), u"07.03.2025"_qs);
        QCOMPARE(TabroFormat::time(when), u"09:05"_qs);
        QCOMPARE(TabroFormat::time(QDateTime(QDate(2025, 3, 7), QTime(23, 59))), u"23:59"_qs);
    }

    void phone() {
        // Eleven digits are grouped 1-3-3-2-2, whatever punctuation they came with. Ten digits,
        // twelve digits or plain words come back unchanged. A leading 8 turns into 7 only when no
        // "+" is written.
        const QList<QPair<const char*, const char*>> table{
            {"77011234567", "+7 701 123 45 67"},
            {"+7 (701) 123-45-67", "+7 701 123 45 67"},
            {"87011234567", "+7 701 123 45 67"}, // the domestic 8 is the same number as +7
            {"8 (701) 123-45-67", "+7 701 123 45 67"},
            {"12025550123", "+1 202 555 01 23"},
            {"+81312345678", "+8 131 234 56 78"}, // written with "+", an 8 is a foreign code
            {"+8 (131) 234-56-78", "+8 131 234 56 78"},
            {"7011234567", "7011234567"},
            {"770112345678", "770112345678"},
            {"", ""},
            {"нет номера", "нет номера"},
        };
        for (const auto& [in, expected] : table)
            QCOMPARE(TabroFormat::phone(QString::fromUtf8(in)), QString::fromUtf8(expected));
    }

    void dayMonthAndPeriodFollowTheLanguage() {
        const QDate d(2025, 3, 7);
        // Set first because the calls below pass no catalogue; the last line puts Russian back for
        // the slots that follow.
        tabroSetStringsLanguage(u"ru"_qs);
        QCOMPARE(TabroFormat::dayMonth(nullptr, d), u"7 марта"_qs);
        // Equal ends collapse to the single day.
        QCOMPARE(TabroFormat::period(nullptr, d, d), TabroFormat::dayMonth(nullptr, d));
        tabroSetStringsLanguage(u"kk"_qs);
        QCOMPARE(TabroFormat::dayMonth(nullptr, d), u"7 наурыз"_qs);
        QCOMPARE(TabroFormat::period(nullptr, d, d.addDays(3)), u"7-10 наурыз"_qs);
        tabroSetStringsLanguage(u"ru"_qs);
    }

    void orderLabels() {
        const TabroStrings ru;
        const TabroStringsKk kk;
        QCOMPARE(orderSourceLabel(u"POS"_qs, ru), u"Касса"_qs);
        QCOMPARE(orderSourceLabel(u"OPERATOR"_qs, kk), u"Қоңырау"_qs);
        QCOMPARE(orderSourceLabel(u""_qs, ru), u"Другой канал"_qs);
        // Codes match by exact case, so "pos" is as unknown as an empty one.
        QCOMPARE(orderSourceLabel(u"pos"_qs, kk), u"Басқа арна"_qs);
        // No payment method means no label at all, even when paid; an unknown code, as in the last
        // line, still gets a general label.
        QCOMPARE(guestPaymentLabel(std::nullopt, true, ru), std::nullopt);
        // For ONLINE the paid flag picks the wording.
        QCOMPARE(guestPaymentLabel(u"ONLINE"_qs, true, ru), u"Онлайн, оплачено"_qs);
        QCOMPARE(guestPaymentLabel(u"ONLINE"_qs, false, kk), u"Онлайн, төлем күтілуде"_qs);
        QCOMPARE(guestPaymentLabel(u"CASH"_qs, false, ru), u"Наличные курьеру"_qs);
        QCOMPARE(guestPaymentLabel(u"HALYK"_qs, false, ru), u"Картой курьеру"_qs);
        QCOMPARE(guestPaymentLabel(u"CARD"_qs, false, kk), u"Курьерге картамен"_qs);
        QCOMPARE(guestPaymentLabel(u"KASPI"_qs, false, ru), u"Kaspi QR курьеру"_qs);
        QCOMPARE(guestPaymentLabel(u"cash"_qs, false, ru), u"Другой способ"_qs);
    }
};

TABRO_TEST(FormatTest)
#include "format_test.moc"
