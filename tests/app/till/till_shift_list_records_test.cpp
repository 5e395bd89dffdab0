// What the shift lists read beyond the shift's own record: the list entry's table members, the
// summary over chosen shifts and a print answer, from full objects and from members missing or
// of another type (read as none).
#include "state/finance/till_shift_list_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// The baseline list entry, with every member present and of the expected type, so a test row can
// spoil one member and blame any difference on it. The two times carry different offsets (+05:00
// and Z), and cashOut is negative here.
Obj fullListed() {
    return Obj{{"id", "ts-1"},
               {"number", 17},
               {"status", "CLOSED"},
               {"restaurantId", "r-abay"},
               {"businessDate", "2026-12-19"},
               {"openedAt", "2026-12-19T08:00:00+05:00"},
               {"closedAt", "2026-12-19T20:00:00Z"},
               {"cashierName", "Ким Дмитрий"},
               {"cashierUserId", "u-kim"},
               {"report", Obj{{"salesNet", "3500.50"}}},
               {"totals", Obj{{"salesCash", "1000.00"},
                              {"salesNonCash", "2500.50"},
                              {"noRevenue", "0.00"},
                              {"cashIn", "300.00"},
                              {"cashOut", "-150.00"},
                              {"handedOver", "1000.00"}}}};
}

// Makes an absent value visible as "-", so it stays distinct from a present but empty text, which
// would show as nothing.
QString shown(const Text& value) {
    return value.value_or(u"-"_s);
}

// Flattens the table into one string, so a data row can state all six members in one column. A
// missing table gives "none", while a table with nothing readable in it gives "-/-/-/-/-/-"; the
// two must not be confused. The order of the members here is the order the expected strings rely
// on.
QString totalsText(const std::optional<TillShiftTotals>& t) {
    if (!t)
        return u"none"_s;
    return QStringList{shown(t->salesCash), shown(t->salesNonCash), shown(t->noRevenue),
                       shown(t->cashIn),    shown(t->cashOut),      shown(t->handedOver)}
        .join(u'/');
}
} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus "_data", and just
// once if there is none. Since Q_OBJECT stands in a .cpp file, the generated .moc has to be
// included after the class.
class TillShiftListRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One member changed at a time (undefined: removed); the shift's own record reads as ever.
    void listedShift_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("openedAt"); // the text kept for the order
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("cashierUserId");
        QTest::addColumn<QString>("totals");
        const QString full = u"1000.00/2500.50/0.00/300.00/-150.00/1000.00"_s;
        const QString opened = u"2026-12-19T08:00:00+05:00"_s;
        // Undefined stands for a removed member; a default QJsonValue() is JSON null, which stays
        // in the object. The rows need both.
        const QJsonValue missing(QJsonValue::Undefined);
        // The null value is not used here: with an empty member name the object is left as it is.
        QTest::newRow("full") << QString() << QJsonValue() << opened << true << u"u-kim"_s << full;
        // The status member still says CLOSED in this row, yet false is expected: closed follows
        // closedAt, not the status.
        QTest::newRow("open: no closing")
            << u"closedAt"_s << missing << opened << false << u"u-kim"_s << full;
        QTest::newRow("open: closing null")
            << u"closedAt"_s << QJsonValue() << opened << false << u"u-kim"_s << full;
        // Named, only unreadable: closed all the same.
        QTest::newRow("closing no time")
            << u"closedAt"_s << QJsonValue("вчера") << opened << true << u"u-kim"_s << full;
        // A number is not taken as opening text and leaves it empty, unlike the cashier id below,
        // where 42 becomes "42".
        QTest::newRow("opening a number")
            << u"openedAt"_s << QJsonValue(5) << QString() << true << u"u-kim"_s << full;
        QTest::newRow("cashier id a number")
            << u"cashierUserId"_s << QJsonValue(42) << opened << true << u"42"_s << full;
        QTest::newRow("cashier id a map")
            << u"cashierUserId"_s << QJsonValue(Obj{}) << opened << true << u"-"_s << full;
        QTest::newRow("no totals") << u"totals"_s << missing << opened << true << u"u-kim"_s << u"none"_s;
        QTest::newRow("totals null") << u"totals"_s << QJsonValue() << opened << true << u"u-kim"_s
                                     << u"none"_s;
        // An object inside a list does not count as the table, so the result is no totals at all,
        // not empty ones.
        QTest::newRow("totals a list")
            << u"totals"_s << QJsonValue(Arr{Obj{}}) << opened << true << u"u-kim"_s << u"none"_s;
        // An empty object is still a table: the totals exist and each of the six members is none.
        QTest::newRow("totals empty")
            << u"totals"_s << QJsonValue(Obj{}) << opened << true << u"u-kim"_s << u"-/-/-/-/-/-"_s;
        // 1200.5 stays "1200.5", with no zero added to make two decimals. The long amount has to
        // come as a string, since a double holds about 17 significant digits. The absent noRevenue
        // and handedOver show "-" just as the boolean and the object do.
        QTest::newRow("totals of other types, numbers by their digits")
            << u"totals"_s
            << QJsonValue(Obj{{"salesCash", 1200.5},
                              {"salesNonCash", true},
                              {"cashIn", Obj{}},
                              {"cashOut", "123456789012345678901.01"}})
            << opened << true << u"u-kim"_s << u"1200.5/-/-/-/123456789012345678901.01/-"_s;
    }
    void listedShift() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        Obj json = fullListed();
        // Three cases: undefined removes the member, a named member is replaced (null included),
        // and an empty name changes nothing.
        if (value.isUndefined())
            json.remove(member);
        else if (!member.isEmpty())
            json.insert(member, value);
        const TillListedShift read = TillListedShift::fromJson(json);
        QTEST(read.openedAtText, "openedAt");
        QTEST(read.closed, "closed");
        QTEST(shown(read.cashierUserId), "cashierUserId");
        QTEST(totalsText(read.totals), "totals");
        // Both sides read the same altered object, so this holds in every row, even where the
        // changed member belongs to the shift's own record.
        QCOMPARE(read.shift, TillShift::fromJson(json));
        // Guards the comparison above from passing on two equally empty shifts.
        QCOMPARE(read.shift.id, u"ts-1"_s);
    }

    void shiftsOfAList() {
        const QList<TillListedShift> read = tillListedShifts({fullListed(), Obj{{"id", 7}}});
        // A failed QCOMPARE leaves the slot, so the indexing below is reached only with two
        // entries.
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0], TillListedShift::fromJson(fullListed()));
        QCOMPARE(read[1].shift.id, u"7"_s);
        // An entry with nothing but an id is kept in the list, and reads as open, without totals
        // or cashier.
        QVERIFY(!read[1].closed && !read[1].totals && !read[1].cashierUserId);
    }

    void summary() {
        const TillShiftSummary full = TillShiftSummary::fromJson(Obj{{"salesNet", "3500.50"},
                                                                     {"salesCash", "1000.00"},
                                                                     {"salesNonCash", "2500.50"},
                                                                     {"noRevenue", "0.00"},
                                                                     {"cashIn", "300.00"},
                                                                     {"cashOut", "150.00"},
                                                                     {"handedOver", "1000.00"},
                                                                     {"cashLeft", "-20.00"}});
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(full, (TillShiftSummary{.salesNet = u"3500.50"_s,
                                         .salesCash = u"1000.00"_s,
                                         .salesNonCash = u"2500.50"_s,
                                         .noRevenue = u"0.00"_s,
                                         .cashIn = u"300.00"_s,
                                         .cashOut = u"150.00"_s,
                                         .handedOver = u"1000.00"_s,
                                         .cashLeft = u"-20.00"_s}));
        // Numbers by their digits, exact beyond a double's; others read as none.
        const TillShiftSummary odd = TillShiftSummary::fromJson(Obj{{"salesNet", 12.5},
                                                                    {"cashLeft", "123456789012345678901.01"},
                                                                    {"cashIn", true},
                                                                    {"cashOut", Arr{}}});
        // Members not named here are empty optionals, so this also checks that the boolean, the
        // list and the absent members all read as none.
        QCOMPARE(odd, (TillShiftSummary{.salesNet = u"12.5"_s, .cashLeft = u"123456789012345678901.01"_s}));
    }

    void printout_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("printers by text and by name")
            << Obj{{"printers", Arr{"Касса 1", Obj{{"name", "Кухня"}}}}, {"lines", Arr{"x"}}}
            << QStringList{u"Касса 1"_s, u"Кухня"_s} << QStringList{u"x"_s};
        // Only 7 survives: a bare number is taken by its digits, but a number as an object's name
        // is not. With no "lines" member the list of lines is empty.
        QTest::newRow("empty and odd printers left out")
            << Obj{{"printers", Arr{"", Obj{{"id", "p"}}, Obj{{"name", 3}}, true, 7}}} << QStringList{u"7"_s}
            << QStringList{};
        // Unlike an empty printer name, an empty line is kept, so spacing in the printed text
        // survives; null and the object are dropped. QString() matches it because Qt compares null
        // and empty strings as equal.
        QTest::newRow("lines: texts and numbers, others left out")
            << Obj{{"printers", Arr{}}, {"lines", Arr{"Итог <нал>", 12.5, QJsonValue(), Obj{}, ""}}}
            << QStringList{} << QStringList{u"Итог <нал>"_s, u"12.5"_s, QString()};
        // A bare string is not treated as a list of one; both lists come out empty.
        QTest::newRow("members of other types")
            << Obj{{"printers", "A"}, {"lines", "x"}} << QStringList{} << QStringList{};
    }
    void printout() {
        QFETCH(QJsonObject, json);
        const TillPrintout read = TillPrintout::fromJson(json);
        QTEST(read.printers, "printers");
        QTEST(read.lines, "lines");
    }
};

TABRO_TEST(TillShiftListRecordsTest)
#include "till_shift_list_records_test.moc"
