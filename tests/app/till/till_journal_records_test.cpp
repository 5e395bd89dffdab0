// The receipt journal read from the server's map: the totals and the lines, full, numbers where
// texts are usual, members missing, of another type or out of range, kinds of no catalogue.
#include "state/finance/till_journal_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// QTest::addColumn and QFETCH carry values by meta type, so a TillJournalLine can only be a column
// of the data table below once it is declared here. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TillJournalLine)

class TillJournalRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void totals() {
        // One answer mixes the forms an amount can arrive in, texts such as "1500.00" and plain
        // numbers such as 2000 and 0.5, and its second row is a bare 7 instead of a map.
        const TillJournal full = TillJournal::fromJson(Obj{{"total", "1500.00"},
                                                           {"salesSum", 2000},
                                                           {"salesCount", 12},
                                                           {"refundsSum", "500.00"},
                                                           {"cashIn", 0.5},
                                                           {"cashOut", "0.00"},
                                                           {"rows", Arr{Obj{{"id", "l1"}}, 7}}});
        // An amount sent as text keeps its characters, trailing zeros included.
        QCOMPARE(full.total, std::optional(u"1500.00"_s));
        // A whole number turns into text without a decimal part: 2000 gives "2000", not "2000.00".
        QCOMPARE(full.salesSum, std::optional(u"2000"_s));
        // The count is an integer, not a text, and is stricter than the amounts: 12 is read, while
        // the loop further down gets none for 2.5, for 1e20 (the 64-bit limit is about 9.2e18) and
        // for the text "12".
        QCOMPARE(full.salesCount, std::optional<qint64>(12));
        QCOMPARE(full.refundsSum, std::optional(u"500.00"_s));
        QCOMPARE(full.cashIn, std::optional(u"0.5"_s));
        // A zero amount is still a value, distinct from the none of a missing one.
        QCOMPARE(full.cashOut, std::optional(u"0.00"_s));
        // An entry that is no map reads as an empty line.
        QCOMPARE(full.rows.size(), 2);
        QCOMPARE(full.rows.at(1), TillJournalLine{});
        // A count with a fraction or past the 64-bit range is none; a list of another type none.
        for (const QJsonValue& count : {QJsonValue(2.5), QJsonValue(1e20), QJsonValue(u"12"_s)})
            QCOMPARE(TillJournal::fromJson(Obj{{"salesCount", count}}).salesCount, std::nullopt);
        // Each member fails alone: a map in place of the list leaves no rows, and a boolean total
        // is none rather than the text "true".
        const TillJournal odd = TillJournal::fromJson(Obj{{"rows", Obj{}}, {"total", true}});
        QVERIFY(odd.rows.isEmpty());
        QCOMPARE(odd.total, std::nullopt);
    }

    void lines_data() {
        QTest::addColumn<QJsonObject>("json");
        // The expected line is compared whole, and members an initializer leaves out keep their
        // defaults, so a row also states what must stay unset.
        QTest::addColumn<TillJournalLine>("read");
        // The order number 1042 is expected twice, as the text "1042" and as the untouched JSON
        // value. In the payment types the number 5 becomes "5" and the boolean is dropped, so
        // three entries give two.
        QTest::newRow("full") << Obj{{"id", "l1"},
                                     {"kind", "SALE"},
                                     {"orderId", "o1"},
                                     {"orderNo", 1042},
                                     {"businessDate", "2026-05-30"},
                                     {"at", "2026-05-30T09:15:00Z"},
                                     {"sessionNumber", 117},
                                     {"restaurantName", "Абая"},
                                     {"cashierName", "Даулет Смагулов"},
                                     {"fullAmount", "2000.00"},
                                     {"discountAmount", "200.00"},
                                     {"discountPercent", "10.00"},
                                     {"total", "1800.00"},
                                     {"paymentTypes", Arr{"Наличные", 5, true}},
                                     {"authorizedBy", Arr{"Мадина Оспанова"}},
                                     {"problems", 2}}
                              << TillJournalLine{
                                     .id = u"l1"_s,
                                     .kind = u"SALE"_s,
                                     .orderId = u"o1"_s,
                                     .orderNo = u"1042"_s,
                                     .orderNoAsSent = QJsonValue(1042),
                                     .businessDate = QDate(2026, 5, 30),
                                     .at = QDateTime(QDate(2026, 5, 30), QTime(9, 15), Qt::UTC),
                                     .sessionNumber = u"117"_s,
                                     .restaurantName = u"Абая"_s,
                                     .cashierName = u"Даулет Смагулов"_s,
                                     .fullAmount = u"2000.00"_s,
                                     .discountAmount = u"200.00"_s,
                                     .discountPercent = u"10.00"_s,
                                     .total = u"1800.00"_s,
                                     .paymentTypes = {u"Наличные"_s, u"5"_s},
                                     .authorizedBy = {u"Мадина Оспанова"_s},
                                     .problems = u"2"_s};
        // An unknown kind is kept as sent instead of being rejected, the numeric id 9 becomes "9",
        // and -500 keeps its sign. The order members are absent and stay at their defaults.
        QTest::newRow("a cash-out without an order, a kind of no catalogue")
            << Obj{{"id", 9}, {"kind", "TIPS"}, {"name", "Инкассация"}, {"total", -500}}
            << TillJournalLine{.id = u"9"_s, .kind = u"TIPS"_s, .name = u"Инкассация"_s, .total = u"-500"_s};
        // An order number of another type is none but still handed on as it came.
        QTest::newRow("missing and of other types") << Obj{{"kind", 1},
                                                           {"orderNo", Arr{}},
                                                           {"businessDate", "вчера"},
                                                           {"at", 1700000000},
                                                           {"total", Obj{}},
                                                           {"paymentTypes", "Наличные"},
                                                           {"problems", QJsonValue()}}
                                                    << TillJournalLine{.orderNoAsSent = QJsonValue(Arr{})};
    }
    // Qt Test runs this once per row of lines_data, pairing the two by the _data suffix.
    void lines() {
        // QFETCH looks a column up by the variable's name and type, so both must match the
        // addColumn calls.
        QFETCH(QJsonObject, json);
        QFETCH(TillJournalLine, read);
        QCOMPARE(TillJournalLine::fromJson(json), read);
    }

    // Whether a card has a third line reads the same before the line is read and after.
    void thirdLineBeforeRead() {
        // Four entries, one per case: a payment type, a discount of 0, an empty payment list, and
        // a 7 that is no map.
        const TillJournalLines lines(Arr{Obj{{"paymentTypes", Arr{"Kaspi"}}}, Obj{{"discountAmount", 0}},
                                         Obj{{"paymentTypes", Arr{}}}, 7});
        // The first pass asks before any line has been taken with at(); the loop at its end then
        // takes them all, so the second pass asks the same questions afterwards. Calling at()
        // earlier would lose the first case.
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(lines.paysOrDiscounts(0));
            // A discount counts by being present, not by its size, so 0 is enough.
            QVERIFY(lines.paysOrDiscounts(1));
            // An empty list of payment types does not count as paying.
            QVERIFY(!lines.paysOrDiscounts(2));
            QVERIFY(!lines.paysOrDiscounts(3));
            for (qsizetype i = 0; i < lines.size(); ++i)
                (void)lines.at(i);
        }
    }
};

// The class has Q_OBJECT inside a .cpp, so moc's output is included below, after the class it
// refers to.
TABRO_TEST(TillJournalRecordsTest)
#include "till_journal_records_test.moc"
