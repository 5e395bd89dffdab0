// The budget's versions and grid read from the server's objects: a full object, members missing
// or of another type (read as none), unknown codes kept.
#include "state/finance/budget_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest columns and QFETCH carry these structs inside QVariant, which needs the declaration; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BudgetVersion)
Q_DECLARE_METATYPE(BudgetGrid)

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Mixes the two forms an amount may take: plan and varianceAmount are text, fact and variancePct
// are JSON numbers.
Obj cell(const char* month) {
    return Obj{{"month", month},
               {"plan", "1000.00"},
               {"fact", 1200},
               {"varianceAmount", "200.00"},
               {"variancePct", 20}};
}
// What cell() must read as. Text keeps its zeros, so "1000.00" stays as it is, while the number
// 1200 becomes the text "1200" with no decimals added.
BudgetCell cellRead(const QString& month) {
    return {.month = month,
            .plan = u"1000.00"_s,
            .fact = u"1200"_s,
            .varianceAmount = u"200.00"_s,
            .variancePct = u"20"_s};
}
} // namespace

// Both tests compare whole structs, so a member left out of an expected value is checked too: it
// must come out at its default.
class BudgetRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void version_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<BudgetVersion>("expected");
        QTest::newRow("full")
            << Obj{{"id", "v1"}, {"name", "План 2026"}, {"scenario", "BASE"}, {"status", "DRAFT"}}
            << BudgetVersion{
                   .id = u"v1"_s, .name = u"План 2026"_s, .scenario = u"BASE"_s, .status = u"DRAFT"_s};
        QTest::newRow("missing") << Obj{} << BudgetVersion{};
        // A number, a bool, an array and a null, one for each member. None is converted: id 5
        // gives no id, not "5".
        QTest::newRow("wrong types") << Obj{{"id", 5},
                                            {"name", true},
                                            {"scenario", Arr{}},
                                            {"status", QJsonValue()}}
                                     << BudgetVersion{};
        QTest::newRow("unknown codes kept") << Obj{{"scenario", "STRESS"}, {"status", "FROZEN"}}
                                            << BudgetVersion{.scenario = u"STRESS"_s, .status = u"FROZEN"_s};
    }
    void version() {
        QFETCH(Obj, json);
        QFETCH(BudgetVersion, expected);
        QCOMPARE(BudgetVersion::fromJson(json), expected);
    }

    void grid_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<BudgetGrid>("expected");
        // Here a numeric id is accepted, unlike a version's: categoryId 17 reads as "17". The
        // total is an ordinary cell whose month is empty.
        QTest::newRow("full") << Obj{{"version", Obj{{"id", "v1"}, {"status", "ACTIVE"}}},
                                     {"rows", Arr{Obj{{"code", "RENT"},
                                                      {"name", "Аренда"},
                                                      {"categoryId", 17},
                                                      {"months", Arr{cell("2026-02"), cell("2026-03")}},
                                                      {"total", cell("")}}}}}
                              << BudgetGrid{
                                     .version = BudgetVersion{.id = u"v1"_s, .status = u"ACTIVE"_s},
                                     .rows = {{.code = u"RENT"_s,
                                               .name = u"Аренда"_s,
                                               .categoryId = u"17"_s,
                                               .months = {cellRead(u"2026-02"_s), cellRead(u"2026-03"_s)},
                                               .total = cellRead(QString())}}};
        QTest::newRow("no version") << Obj{{"version", QJsonValue()}, {"rows", Arr{}}} << BudgetGrid{};
        // An object without members counts as no version, so it gives the same grid as the null in
        // the row above.
        QTest::newRow("an empty version is none") << Obj{{"version", Obj{}}} << BudgetGrid{};
        // Bad members do not drop their row or shift its months. The text "x" still takes a place
        // as an empty cell, so two months remain. The number 202603 is not taken as a month,
        // although amounts may be numbers, while the text "n/a" is kept as the percentage without
        // a check that it is numeric.
        QTest::newRow("wrong types")
            << Obj{{"version", "v1"},
                   {"rows",
                    Arr{Obj{
                        {"code", 5},
                        {"categoryId", true},
                        {"months", Arr{"x", Obj{{"month", 202603}, {"plan", Obj{}}, {"variancePct", "n/a"}}}},
                        {"total", "all"}}}}}
            << BudgetGrid{.rows = {{.months = {{}, {.variancePct = u"n/a"_s}}}}};
    }
    void grid() {
        QFETCH(Obj, json);
        QFETCH(BudgetGrid, expected);
        QCOMPARE(BudgetGrid::fromJson(json), expected);
    }
};

TABRO_TEST(BudgetRecordsTest)
#include "budget_records_test.moc"
