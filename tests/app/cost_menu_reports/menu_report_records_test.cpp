// The menu analysis and its unsold lists read from the server's objects: a full object, members
// missing or of another type (read as none), numbers out of range, unknown codes kept.
#include "state/reports/menu_report_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// One row with every member the tests read, numbers given partly as text and partly as JSON
// numbers on purpose. The advice code and the XYZ group "Q" are values outside the known sets, and
// the previous groups hold revenue alone. Other tests start from this row and spoil single
// members.
Obj fullRow() {
    return Obj{{"variantId", "v1"},
               {"name", "Борщ"},
               {"size", "0,5 л"},
               {"category", "Супы"},
               {"quantity", "12"},
               {"revenue", 18000.5},
               {"cost", "6000.00"},
               {"margin", "12000.50"},
               {"marginPct", "66.7"},
               {"marginPerSale", "1000.04"},
               {"noRecipe", false},
               {"groups", Obj{{"revenue", "A"}, {"quantity", "B"}, {"margin", "C"}}},
               {"previous", Obj{{"quantity", "10"}, {"revenue", "15000.00"}, {"groups", Obj{{"revenue", "B"}}}}},
               {"recommendation", Obj{{"code", "SOMETHING_NEW"}, {"text", "Поднять цену"}}},
               {"inCategory", Obj{{"averageMarginPerSale", "800.00"}}},
               {"repeat", Obj{{"guests", 40}, {"repeated", 12}, {"sharePct", "30.0"}, {"categorySharePct", 25}}},
               {"xyz", Obj{{"group", "Q"}, {"variation", "12.5"}}}};
}
} // namespace

// Calls the fromJson readers directly, with no server or window. The rule tested throughout is
// that a bad member is read as none and leaves the rest of the record intact.
class MenuReportRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullRowReadsEveryMember() {
        const MenuAbcRow row = MenuAbcRow::fromJson(fullRow());
        QCOMPARE(row.variantId, u"v1"_s);
        QCOMPARE(row.size, u"0,5 л"_s);
        // An amount sent as a number becomes its text, 18000.5. One sent as text keeps its digits
        // as they came, including the last zero of 12000.50 below.
        QCOMPARE(row.revenue, Text(u"18000.5"_s));
        QCOMPARE(row.amountOf(u"revenue"_s), Text(u"18000.5"_s));
        QCOMPARE(row.amountOf(u"margin"_s), Text(u"12000.50"_s));
        // An unknown name gives no amount, which stays distinct from an amount of zero.
        QCOMPARE(row.amountOf(u"other"_s), std::nullopt);
        QCOMPARE(row.groups.of(u"quantity"_s), u"B"_s);
        QVERIFY(row.previousGroups.present);
        QCOMPARE(row.previousGroups.of(u"revenue"_s), u"B"_s);
        // The previous groups count as present although they hold revenue alone; a group that is
        // missing inside them reads as an empty string.
        QCOMPARE(row.previousGroups.of(u"margin"_s), QString());
        QCOMPARE(row.previousRevenue, Text(u"15000.00"_s));
        // An advice code the program does not know is kept as it came.
        QCOMPARE(row.adviceCode, u"SOMETHING_NEW"_s);
        QVERIFY(row.inCategory);
        QCOMPARE(row.categoryAverageMarginPerSale, Text(u"800.00"_s));
        QCOMPARE(row.repeat.guests, std::optional<qint64>(40));
        QCOMPARE(row.repeat.categorySharePct, Text(u"25"_s));
        QVERIFY(row.xyz.present);
        QCOMPARE(row.xyz.group, u"Q"_s);
    }

    // Each replaced member has a type its reader does not expect, or is gone. None of them may
    // make the whole row fail.
    void oddRowMembers() {
        Obj json = fullRow();
        // Ids are more lenient than names: a whole number is accepted and becomes "77", while the
        // name 5 below is read as empty. A fractional id such as 1.5 is refused, as the last check
        // shows.
        json.insert("variantId", 77);
        json.insert("name", 5);
        json.insert("revenue", Obj{});
        // The text "true" is not a JSON boolean, so the flag stays false.
        json.insert("noRecipe", "true");
        json.insert("groups", "ABC");
        json.remove("previous");
        // A JSON null counts the same as a missing object, so the row has no category.
        json.insert("inCategory", QJsonValue());
        // Guest counts must be whole JSON numbers: neither 2.5 nor the text "3" is taken. A share
        // may be text or a number, but not a boolean.
        json.insert("repeat", Obj{{"guests", 2.5}, {"repeated", "3"}, {"sharePct", true}});
        json.insert("xyz", Arr{"X"});
        const MenuAbcRow row = MenuAbcRow::fromJson(json);
        QCOMPARE(row.variantId, u"77"_s);
        QVERIFY(row.name.isEmpty());
        QCOMPARE(row.revenue, std::nullopt);
        QVERIFY(!row.noRecipe);
        QVERIFY(!row.groups.present);
        QCOMPARE(row.groups.of(u"revenue"_s), QString());
        QVERIFY(!row.previousGroups.present);
        QCOMPARE(row.previousQuantity, std::nullopt);
        QVERIFY(!row.inCategory);
        QCOMPARE(row.repeat.guests, std::nullopt);
        QCOMPARE(row.repeat.repeated, std::nullopt);
        QCOMPARE(row.repeat.sharePct, std::nullopt);
        QVERIFY(!row.xyz.present);
        QCOMPARE(MenuAbcRow::fromJson(Obj{{"variantId", 1.5}}).variantId, QString());
    }

    // The analysis' own numbers: the XYZ weeks and repeat window, whole and within int.
    void analysisNumbers_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<int>>("read");
        QTest::newRow("whole") << QJsonValue(6) << std::optional<int>(6);
        QTest::newRow("zero") << QJsonValue(0) << std::optional<int>(0);
        QTest::newRow("fraction") << QJsonValue(4.5) << std::optional<int>();
        QTest::newRow("text") << QJsonValue("6") << std::optional<int>();
        // 2 to the power 40 is 1099511627776, far above the int limit of 2147483647. It has to be
        // read as none, not cut down to some other number.
        QTest::newRow("beyond int") << QJsonValue(qint64(1) << 40) << std::optional<int>();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << std::optional<int>();
    }
    void analysisNumbers() {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<int>, read);
        Obj json{{"abcAPct", "80"}, {"abcBPct", "15"}, {"repeatLastFirstDay", "2025-01-01"}};
        // An undefined value means the members are left out altogether, which is the "missing"
        // row.
        if (!value.isUndefined()) {
            json.insert("xyzWeeks", value);
            json.insert("repeatDays", value);
        }
        const MenuAbcReport report = MenuAbcReport::fromJson(json);
        QCOMPARE(report.xyzWeeks, read);
        // The two fields treat none differently. The weeks are optional, so a sent 0 and a missing
        // value stay apart; the days are a plain int, where both give 0.
        QCOMPARE(report.repeatDays, read.value_or(0));
        QCOMPARE(report.abcAPct, u"80"_s);
        // The repeat figures count as known because repeatLastFirstDay holds a date; with null in
        // its place the next test expects false.
        QVERIFY(report.repeatKnown);
    }

    // Reads a whole answer in one go, with junk placed among the good entries: a 7 among the rows,
    // a text in place of the previous totals and in the unsold list.
    void analysisAndUnsold() {
        const MenuReportAnswer answer = MenuReportAnswer::fromJson(Obj{
            {"menu",
             Obj{{"rows", Arr{fullRow(), 7}},
                 {"totals", Obj{{"revenue", "100.00"}, {"marginPct", 40}}},
                 {"previousTotals", "none"},
                 {"abcAPct", 80},
                 {"xyzXPct", 50},
                 {"repeatLastFirstDay", QJsonValue()}}},
            {"unsold",
             Obj{{"days", 14},
                 {"unsold", Arr{Obj{{"variantId", "v2"},
                                    {"name", "Окрошка"},
                                    {"restaurantId", 3},
                                    {"lastSoldOn", "2025-02-30"},
                                    {"daysWithout", 20}},
                                "junk"}},
                 {"stopListMaxHours", "48"},
                 {"stopList", Arr{Obj{{"variantId", "v3"},
                                      {"restaurantId", "r1"},
                                      {"channel", "DELIVERY"},
                                      {"reason", 5},
                                      {"since", "2025-03-01T08:00:00Z"},
                                      {"hours", 72}}}}}}});
        const MenuAbcReport& menu = answer.menu;
        // An entry that is not an object keeps its place as an empty row, so indexes still match
        // the positions the server sent.
        QCOMPARE(menu.rows.size(), 2);
        QCOMPARE(menu.rows.at(1), MenuAbcRow());
        // The order and the counts read the same members without the whole row.
        QCOMPARE(menu.rows.amountOf(0, u"revenue"_s), Text(u"18000.5"_s));
        QCOMPARE(menu.rows.groupOf(0, u"margin"_s), u"C"_s);
        QCOMPARE(menu.rows.groupOf(0, u"other"_s), QString());
        QCOMPARE(menu.rows.amountOf(1, u"revenue"_s), std::nullopt);
        // The row built on request must equal one read directly from the same object, so the quick
        // readers above and the full row cannot drift apart.
        QCOMPARE(menu.rows.at(0), MenuAbcRow::fromJson(fullRow()));
        QCOMPARE(menu.rows.amountOf(0, u"margin"_s), Text(u"12000.50"_s));
        QCOMPARE(menu.totals.revenue, Text(u"100.00"_s));
        QCOMPARE(menu.totals.marginPct, Text(u"40"_s));
        // Totals that are not an object leave their amounts as none.
        QCOMPARE(menu.previousTotals.revenue, std::nullopt);
        // A share sent as a number is no share text: the note shows none rather than guessing.
        QVERIFY(menu.abcAPct.isEmpty());
        // Unlike abcAPct, this share accepts a JSON number and turns 50 into text.
        QCOMPARE(menu.xyzXPct, Text(u"50"_s));
        QVERIFY(!menu.repeatKnown);

        const UnsoldReport& unsold = answer.unsold;
        QVERIFY(unsold.present);
        QCOMPARE(unsold.days, 14);
        // The text entry stays in this list as well, which is why the size is 2.
        QCOMPARE(unsold.unsold.size(), 2);
        // The restaurant id was sent as the number 3 and is kept as text, by the same rule as the
        // variant ids.
        QCOMPARE(unsold.unsold[0].restaurantId, u"3"_s);
        // An impossible date is no last sale.
        QVERIFY(!unsold.unsold[0].lastSoldOn.isValid());
        QCOMPARE(unsold.unsold[0].daysWithout, Text(u"20"_s));
        QCOMPARE(unsold.stopListMaxHours, Text(u"48"_s));
        QCOMPARE(unsold.stopList.size(), 1);
        QCOMPARE(unsold.stopList[0].channel, u"DELIVERY"_s);
        // A reason that is not text is read as empty, and the entry itself stays in the list.
        QVERIFY(unsold.stopList[0].reason.isEmpty());
        QCOMPARE(unsold.stopList[0].hours, Text(u"72"_s));

        // Without an "unsold" member the report is marked as not present, which differs from one
        // that is present with empty lists.
        QVERIFY(!MenuReportAnswer::fromJson(Obj{{"menu", Obj{}}}).unsold.present);
    }
};

TABRO_TEST(MenuReportRecordsTest)
#include "menu_report_records_test.moc"
