// The profit-and-loss answers read from the server's objects: full objects, members missing or of
// another type (read as none), numbers beyond the whole range, codes kept as they came.
#include "state/finance/pnl_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Feeds hand-built JSON objects to the fromJson readers of the profit and loss records and
// compares each result with a whole expected record, so one member read differently fails the row.
// The metatype declarations let Qt Test carry these records in its data columns. The rule under
// test is that a member that cannot be read keeps its default and does not spoil its neighbours.
// Amounts and percentages may come as text or as numbers and are kept as text.
Q_DECLARE_METATYPE(PnlStatement)
Q_DECLARE_METATYPE(PnlBranch)
Q_DECLARE_METATYPE(PnlDish)
Q_DECLARE_METATYPE(PnlDrillAnswer)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Qt Test pairs the slots by name: statement_data() fills the rows and statement() then runs once
// for each. Renaming one of a pair without the other leaves the test without its data.
class PnlRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void statement_data() {
        // The column names have to match the variable names in QFETCH, and the types have to match
        // too, or the fetch fails when the test runs.
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PnlStatement>("expected");
        // Text amounts keep their digits, so "1000.50" does not lose its last zero, while the
        // number 12.5 becomes "12.5". The second line leaves out subtotal, drillDown and formula,
        // which then stay at their defaults.
        QTest::newRow("full")
            << Obj{{"lines", Arr{Obj{{"code", "NET_REVENUE"},
                                     {"name", "Выручка"},
                                     {"amount", "1000.50"},
                                     {"subtotal", true},
                                     {"drillDown", true},
                                     {"formula", "Продажи − скидки"}},
                                 Obj{{"code", "NEW_LINE"}, {"name", "Прочее"}, {"amount", 12.5}}}},
                   {"orders", 42},
                   {"kpi", Obj{{"foodCostPct", "31.5"},
                               {"laborCostPct", 20},
                               {"grossMarginPct", "68.5"},
                               {"operatingMarginPct", "-3.25"}}},
                   {"missing", Arr{Obj{{"code", "NO_RECIPES"}, {"message", "Нет техкарт"}}}},
                   {"unallocatedCompanyExpenses", "5000.00"}}
            << PnlStatement{
                   .lines = {PnlLine{.code = u"NET_REVENUE"_s,
                                     .name = u"Выручка"_s,
                                     .amount = u"1000.50"_s,
                                     .subtotal = true,
                                     .drillDown = true,
                                     .formula = u"Продажи − скидки"_s},
                             PnlLine{.code = u"NEW_LINE"_s, .name = u"Прочее"_s, .amount = u"12.5"_s}},
                   .orders = 42,
                   .kpi = {.foodCostPct = u"31.5"_s,
                           .laborCostPct = u"20"_s,
                           .grossMarginPct = u"68.5"_s,
                           .operatingMarginPct = u"-3.25"_s},
                   .missing = {PnlMissing{.code = u"NO_RECIPES"_s, .message = u"Нет техкарт"_s}},
                   .unallocatedCompanyExpenses = u"5000.00"_s};
        QTest::newRow("empty") << Obj{} << PnlStatement{};
        // Both elements of "lines" survive as empty lines, even the bare string, so the list keeps
        // its length. The code 7 is not turned into text, "true" and 1 do not count as true, and
        // the text "42" is not taken as a number of orders, though percentages may come as text.
        QTest::newRow("wrong types") << Obj{{"lines", Arr{Obj{{"code", 7},
                                                              {"name", true},
                                                              {"amount", QJsonValue::Null},
                                                              {"subtotal", "true"},
                                                              {"drillDown", 1},
                                                              {"formula", Arr{}}},
                                                          "not a line"}},
                                            {"orders", "42"},
                                            {"kpi", "high"},
                                            {"missing", Obj{{"code", "X"}}},
                                            {"unallocatedCompanyExpenses", Obj{}}}
                                     << PnlStatement{.lines = {PnlLine{}, PnlLine{}}};
        // A fraction is not rounded to 2 or 3; the count is treated as not given.
        QTest::newRow("orders a fraction") << Obj{{"orders", 2.5}} << PnlStatement{};
        // A qint64 ends near 9.22e18, and converting a double beyond that is undefined in C++, so
        // the range has to be checked before the conversion.
        QTest::newRow("orders beyond 64 bits") << Obj{{"orders", 1e20}} << PnlStatement{};
    }
    void statement() {
        QFETCH(Obj, json);
        QFETCH(PnlStatement, expected);
        QCOMPARE(PnlStatement::fromJson(json), expected);
    }

    void branch_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PnlBranch>("expected");
        // A branch holds its lines as an object keyed by code, not as an array like the statement.
        // Its food cost is lifted out of "kpi" into the record itself, and the number 1200 becomes
        // the text "1200".
        QTest::newRow("full") << Obj{{"name", "Alfa West"},
                                     {"lines", Obj{{"GROSS_REVENUE", "600000.00"}, {"COGS", 1200}}},
                                     {"orders", 70},
                                     {"kpi", Obj{{"foodCostPct", 29.5}}}}
                              << PnlBranch{
                                     .name = u"Alfa West"_s,
                                     .lines = {{u"GROSS_REVENUE"_s, u"600000.00"_s}, {u"COGS"_s, u"1200"_s}},
                                     .orders = 70,
                                     .foodCostPct = u"29.5"_s};
        // A line amount that does not read is left out, so the cell shows "none" as for a missing one.
        QTest::newRow("wrong types") << Obj{{"name", 5},
                                            {"lines", Obj{{"COGS", QJsonValue::Null}, {"TAX", true}}},
                                            {"orders", "7"},
                                            {"kpi", 3}}
                                     << PnlBranch{};
        QTest::newRow("empty") << Obj{} << PnlBranch{};
    }
    void branch() {
        QFETCH(Obj, json);
        QFETCH(PnlBranch, expected);
        QCOMPARE(PnlBranch::fromJson(json), expected);
    }

    void branchList() {
        // The bare 3 in the middle stays as an empty branch. Dropping it would give two branches
        // and move "B" from index 2 to index 1.
        const PnlBranchFigures figures =
            PnlBranchFigures::fromJson(Obj{{"branches", Arr{Obj{{"name", "A"}}, 3, Obj{{"name", "B"}}}}});
        // Stops the test on a wrong size, so that the index 2 below is within the list.
        QCOMPARE(figures.branches.size(), 3);
        QCOMPARE(figures.branches[2].name, u"B"_s);
        // Text in place of the array reads as no branches at all.
        QVERIFY(PnlBranchFigures::fromJson(Obj{{"branches", "none"}}).branches.isEmpty());
    }

    void dish_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PnlDish>("expected");
        QTest::newRow("full") << Obj{{"key", "p1"},  {"label", "Плов"},
                                     {"orders", 12}, {"netRevenue", "24000.00"},
                                     {"cogs", 8000}, {"grossMarginPct", "66.67"}}
                              << PnlDish{.key = u"p1"_s,
                                         .label = u"Плов"_s,
                                         .orders = 12,
                                         .netRevenue = u"24000.00"_s,
                                         .cogs = u"8000"_s,
                                         .grossMarginPct = u"66.67"_s};
        // A dish key may be a number and is kept as its digits, 17 as "17". The row below shows
        // that a label gets no such conversion: 3 leaves it empty.
        QTest::newRow("number key") << Obj{{"key", 17}} << PnlDish{.key = u"17"_s};
        QTest::newRow("wrong types") << Obj{{"key", Obj{}},
                                            {"label", 3},
                                            {"orders", true},
                                            {"netRevenue", Arr{}},
                                            {"cogs", QJsonValue::Null},
                                            {"grossMarginPct", false}}
                                     << PnlDish{};
        // The far negative side of the same range check: -1e300 lies below the smallest qint64, so
        // a test against the upper limit alone would let it through.
        QTest::newRow("orders beyond 64 bits") << Obj{{"orders", -1e300}} << PnlDish{};
    }
    void dish() {
        QFETCH(Obj, json);
        QFETCH(PnlDish, expected);
        QCOMPARE(PnlDish::fromJson(json), expected);
    }

    void drill_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PnlDrillAnswer>("expected");
        // The count of 250 comes from the answer and not from the two items listed. A numeric id
        // becomes text, a type the program does not know is kept as it came, the date stays
        // unparsed with its offset, and a null amount leaves the field empty.
        QTest::newRow("full")
            << Obj{{"items", Arr{Obj{{"id", "o1"},
                                     {"label", "Заказ №5"},
                                     {"type", "ORDER"},
                                     {"date", "2026-03-05T10:00:00+05:00"},
                                     {"amount", "1500.00"}},
                                 Obj{{"id", 9}, {"type", "SPACESHIP"}, {"amount", QJsonValue::Null}}}},
                   {"count", 250},
                   {"truncated", true},
                   {"total", "-3500.5"}}
            << PnlDrillAnswer{.items = {PnlOperation{.id = u"o1"_s,
                                                     .label = u"Заказ №5"_s,
                                                     .type = u"ORDER"_s,
                                                     .date = u"2026-03-05T10:00:00+05:00"_s,
                                                     .amount = u"1500.00"_s},
                                        PnlOperation{.id = u"9"_s, .type = u"SPACESHIP"_s}},
                              .count = 250,
                              .truncated = true,
                              .total = u"-3500.5"_s};
        // Only an exact true cuts the list.
        QTest::newRow("wrong types") << Obj{{"items", Obj{}},
                                            {"count", "250"},
                                            {"truncated", "true"},
                                            {"total", true}}
                                     << PnlDrillAnswer{};
        // Neither 2.5 as a count nor 1 as a flag is accepted, so the answer equals an empty one.
        QTest::newRow("count a fraction") << Obj{{"count", 2.5}, {"truncated", 1}} << PnlDrillAnswer{};
        QTest::newRow("empty") << Obj{} << PnlDrillAnswer{};
    }
    void drill() {
        QFETCH(Obj, json);
        QFETCH(PnlDrillAnswer, expected);
        // Compares the whole record, so a default that changes in any compared member shows up in
        // the "empty" and "wrong types" rows as well.
        QCOMPARE(PnlDrillAnswer::fromJson(json), expected);
    }
};

TABRO_TEST(PnlRecordsTest)
#include "pnl_records_test.moc"
