// What chosen till shifts consumed and one item's write-off lines, read from the server's maps:
// full, numbers where texts are usual, members missing, of another type or out of range.
#include "state/finance/till_consumption_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// addColumn and QFETCH pass column values by their metatype, so both record types are declared
// before the test class uses them. The macro has to stand at global scope, outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(TillConsumption)
Q_DECLARE_METATYPE(TillConsumptionLines)

class TillConsumptionRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pairs an answer with the whole record expected from it. Fields left out of the expected
    // value keep their defaults, so the comparison also shows that a missing or unusable member
    // leaves its field alone. A row's orders fills two fields: the number 14 gives the text "14"
    // and the count 14, while the text "7" gives the shown text without a count.
    void consumption_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<TillConsumption>("read");
        QTest::newRow("full") << Obj{{"rows", Arr{Obj{{"itemId", "i1"},
                                                      {"name", "Мука"},
                                                      {"code", "00012"},
                                                      {"type", "GOODS"},
                                                      {"quantity", "1.250"},
                                                      {"baseUnit", "KG"},
                                                      {"amount", "812.50"},
                                                      {"orders", 14}}}},
                                     {"costVisible", true},
                                     {"total", "812.50"},
                                     {"sessions", 2},
                                     {"orders", 30}}
                              << TillConsumption{.rows = {{.itemId = u"i1"_s,
                                                           .name = u"Мука"_s,
                                                           .code = u"00012"_s,
                                                           .type = u"GOODS"_s,
                                                           .quantity = u"1.250"_s,
                                                           .baseUnit = u"KG"_s,
                                                           .amount = u"812.50"_s,
                                                           .orders = u"14"_s,
                                                           .ordersCount = 14}},
                                                 .costVisible = true,
                                                 .total = u"812.50"_s,
                                                 .sessions = 2,
                                                 .orders = 30};
        // Quantities and amounts as numbers keep their digits; codes as numbers theirs.
        QTest::newRow("numbers where texts are usual")
            << Obj{{"rows",
                    Arr{Obj{
                        {"itemId", 5}, {"code", 12}, {"quantity", 0.1}, {"amount", 1500}, {"orders", "7"}}}},
                   {"total", 1500}}
            << TillConsumption{.rows = {{.itemId = u"5"_s,
                                         .code = u"12"_s,
                                         .quantity = u"0.1"_s,
                                         .amount = u"1500"_s,
                                         .orders = u"7"_s}},
                               .total = u"1500"_s};
        // Counts past int are the largest, a fraction none (its digits still shown); only true shows the
        // cost; a row that is no map reads as an empty one.
        QTest::newRow("out of range and of other types")
            << Obj{{"rows",
                    Arr{Obj{{"type", 3}, {"baseUnit", 1}, {"quantity", true}, {"orders", 2.5}}, "i9"}},
                   {"costVisible", "true"},
                   {"sessions", 1e12},
                   {"orders", 1.5}}
            << TillConsumption{.rows = {{.orders = u"2.5"_s}, {}}, .sessions = 2147483647};
        // An answer without members reads as the default record, so the defaults in the struct are
        // what a page sees when the server sends an empty map.
        QTest::newRow("nothing") << Obj{} << TillConsumption{};
    }
    // Runs once for a row of the table above. The reading has no error result to check: bad input
    // shows up as defaults in the record itself.
    void consumption() {
        // QFETCH finds a column by the variable's name, so "json" and "read" must match the names
        // given to addColumn, and the types must match too.
        QFETCH(QJsonObject, json);
        QFETCH(TillConsumption, read);
        QCOMPARE(TillConsumption::fromJson(json), read);
    }

    // The full row fixes how a line's values are turned: the number 1042 becomes the text "1042",
    // "2026-05-30T09:15:00Z" becomes the moment 09:15 in UTC, and "-162.50" keeps its minus and
    // both decimals as text.
    void lines_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<TillConsumptionLines>("read");
        QTest::newRow("full") << Obj{{"lines", Arr{Obj{{"movementId", "m1"},
                                                       {"orderNo", 1042},
                                                       {"movementType", "RECIPE_WRITE_OFF"},
                                                       {"occurredAt", "2026-05-30T09:15:00Z"},
                                                       {"quantity", "0.250"},
                                                       {"amount", "-162.50"}}}},
                                     {"more", true}}
                              << TillConsumptionLines{
                                     .lines = {{.movementId = u"m1"_s,
                                                .orderNo = u"1042"_s,
                                                .movementType = u"RECIPE_WRITE_OFF"_s,
                                                .occurredAt =
                                                    QDateTime(QDate(2026, 5, 30), QTime(9, 15), Qt::UTC),
                                                .quantity = u"0.250"_s,
                                                .amount = u"-162.50"_s}},
                                     .more = true};
        // A line whose members have the wrong types is kept as an empty line rather than dropped,
        // so the list still has one entry. The number 1700000000 is not taken as a time, and 1
        // does not count as true for the cut mark.
        QTest::newRow("missing and of other types") << Obj{{"lines", Arr{Obj{{"orderNo", Arr{}},
                                                                             {"movementType", 4},
                                                                             {"occurredAt", 1700000000},
                                                                             {"amount", false}}}},
                                                           {"more", 1}}
                                                    << TillConsumptionLines{.lines = {{}}};
        // A text in place of the list gives no lines at all. It is not wrapped into a list of one.
        QTest::newRow("no list") << Obj{{"lines", "m1"}} << TillConsumptionLines{};
    }
    // Same pattern as consumption() for the second record type, fed by lines_data() through the
    // matching function name.
    void lines() {
        QFETCH(QJsonObject, json);
        QFETCH(TillConsumptionLines, read);
        QCOMPARE(TillConsumptionLines::fromJson(json), read);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output is included after this line.
// Without it the meta-object code that lists the test slots would be missing.
TABRO_TEST(TillConsumptionRecordsTest)
#include "till_consumption_records_test.moc"
