// The food cost answer read from the server's object: a full answer, members missing or of
// another type (read as none), numbers out of range, unit codes kept as they came.
#include "state/reports/cost_report_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// An answer with all its members, its figures given partly as texts and partly as numbers, with
// nulls, a list entry that is no object and an unknown unit among them. The tests expect one way
// of reading for both kinds: the number 1000000 and the text "950000" each become a text.
Obj fullAnswer() {
    return Obj{{"total", Obj{{"foodCostPct", "31.4"}, {"cost", "314000.00"}, {"revenue", 1000000}}},
               {"previous", Obj{{"foodCostPct", QJsonValue()}, {"cost", "290000.50"}, {"revenue", "950000"}}},
               {"targetMinPct", "28"},
               {"targetMaxPct", 32.5},
               {"staffSaleCost", "1200.00"},
               {"causes", Obj{{"change", "-1500.25"},
                              {"products", Arr{Obj{{"itemId", "itm-beef"},
                                                   {"name", "Говядина"},
                                                   {"price", "4200.00"},
                                                   {"previousPrice", QJsonValue()},
                                                   {"unit", "crate"},
                                                   {"changePct", 13.41},
                                                   {"quantity", "12.5"},
                                                   {"effect", "5250.00"}},
                                               "junk"}},
                              {"recipes", Arr{Obj{{"variantId", "var-pasta"},
                                                  {"name", "Паста"},
                                                  {"size", "300 г"},
                                                  {"quantity", 40},
                                                  {"effect", "800"},
                                                  {"fromVersion", Obj{{"id", "rv1"}, {"versionNo", 2}}},
                                                  {"toVersion", Obj{{"id", "rv2"},
                                                                    {"versionNo", 3},
                                                                    {"approvedAt", "2025-03-02T09:00:00Z"},
                                                                    {"changeReason", "Больше сыра"}}}}}}}},
               {"days", Arr{Obj{{"date", "2025-03-01"},
                                {"foodCostPct", "30.1"},
                                {"orders", 120},
                                {"revenue", "50000.00"},
                                {"cost", "15050.00"}}}},
               {"categories", Arr{Obj{{"categoryId", 7},
                                      {"name", "Супы"},
                                      {"revenue", "1000"},
                                      {"cost", "300"},
                                      {"foodCostPct", "30"}}}},
               {"items", Arr{Obj{{"variantId", "var-borsch"},
                                 {"name", "Борщ"},
                                 {"size", QJsonValue()},
                                 {"quantity", "10"},
                                 {"unitCost", "150.5"},
                                 {"previousUnitCost", "140"},
                                 {"cost", "1505"},
                                 {"foodCostPct", "25.1"}}}}};
}
} // namespace

// Checks fromJson() of the answer and its parts on plain objects, with no server or window.
// Reading is forgiving throughout: a member that does not fit becomes none, empty or its default,
// and the rest of the record is still read.
class CostReportRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullAnswerReadsEveryMember() {
        const CostReportAnswer a = CostReportAnswer::fromJson(fullAnswer());
        // Texts keep their digits as sent, so "314000.00" does not lose its zeros. The revenue
        // sent as a number becomes "1000000", written out in full.
        QCOMPARE(a.total, (CostFigures{Text(u"31.4"_s), Text(u"314000.00"_s), Text(u"1000000"_s)}));
        // Null reads as none and not as "0", and it does not spoil the cost next to it.
        QCOMPARE(a.previous.foodCostPct, std::nullopt);
        QCOMPARE(a.previous.cost, Text(u"290000.50"_s));
        QCOMPARE(a.targetMinPct, u"28"_s);
        // A bound sent as a number reads by its digits, so the band check still compares.
        QCOMPARE(a.targetMaxPct, u"32.5"_s);
        QCOMPARE(a.staffSaleCost, u"1200.00"_s);
        // The change and the two lists of causes sit inside "causes" in the answer but directly on
        // the record here.
        QCOMPARE(a.change, Text(u"-1500.25"_s));
        // The entry that is no object is left out.
        QCOMPARE(a.products.size(), 1);
        const CostProductCause& beef = a.products[0];
        QCOMPARE(beef.itemId, u"itm-beef"_s);
        QCOMPARE(beef.previousPrice, std::nullopt);
        QCOMPARE(beef.unit, u"crate"_s); // an unknown unit code stays as it came
        QCOMPARE(beef.changePct, Text(u"13.41"_s));
        QCOMPARE(beef.effect, Text(u"5250.00"_s));
        QCOMPARE(a.recipes.size(), 1);
        const CostRecipeCause& pasta = a.recipes[0];
        QVERIFY(pasta.versionMoved());
        QCOMPARE(pasta.quantity, Text(u"40"_s));
        // Version numbers are read as int, unlike amounts and counts, which stay texts.
        QCOMPARE(pasta.fromVersion->versionNo, std::optional(2));
        // The first version has no approval time. That member alone is none; the version itself is
        // still there.
        QCOMPARE(pasta.fromVersion->approvedAt, std::nullopt);
        QCOMPARE(pasta.toVersion->approvedAt, Text(u"2025-03-02T09:00:00Z"_s));
        QCOMPARE(pasta.toVersion->changeReason, Text(u"Больше сыра"_s));
        // The number of orders is kept as a text too, so 120 is compared as "120".
        QCOMPARE(a.days, (QList<CostDay>{{u"2025-03-01"_s, Text(u"30.1"_s), Text(u"120"_s),
                                          Text(u"50000.00"_s), Text(u"15050.00"_s)}}));
        // An id sent as the number 7 reads as "7", so ids compare as texts whichever way they
        // came.
        QCOMPARE(a.categories[0].categoryId, u"7"_s);
        // The size is a plain text without a "none" state, so null becomes an empty string.
        QCOMPARE(a.items[0].size, QString());
        QCOMPARE(a.items[0].previousUnitCost, Text(u"140"_s));
    }

    // A recipe cause's versions: present only as objects with members; a move needs two ids
    // that differ; a version number is a whole number within int.
    void recipeVersions_data() {
        QTest::addColumn<QJsonValue>("from");
        QTest::addColumn<QJsonValue>("to");
        QTest::addColumn<bool>("hasFrom");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<std::optional<int>>("toNumber");
        const Obj v2{{"id", "rv2"}, {"versionNo", 2}};
        QTest::newRow("moved") << QJsonValue(Obj{{"id", "rv1"}, {"versionNo", 1}}) << QJsonValue(v2) << true
                               << true << std::optional(2);
        // Both versions are present, but with the same id "rv2" nothing has moved.
        QTest::newRow("same id") << QJsonValue(v2) << QJsonValue(v2) << true << false << std::optional(2);
        QTest::newRow("from null") << QJsonValue() << QJsonValue(v2) << false << false << std::optional(2);
        // An object without members counts as no version, the same as null or a text in its place.
        QTest::newRow("from empty object")
            << QJsonValue(Obj{}) << QJsonValue(v2) << false << false << std::optional(2);
        QTest::newRow("from a text") << QJsonValue("rv1") << QJsonValue(v2) << false << false
                                     << std::optional(2);
        // Ids 1 and 2 are read as texts and differ, so the recipe has moved. The version number
        // sent as the text "3" is not turned into a number and reads as none.
        QTest::newRow("number ids") << QJsonValue(Obj{{"id", 1}})
                                    << QJsonValue(Obj{{"id", 2}, {"versionNo", "3"}}) << true << true
                                    << std::optional<int>();
        // 2.5 is not rounded or cut to 2. The version stays and the move still counts, because
        // that rests on the ids alone.
        QTest::newRow("fraction") << QJsonValue(v2) << QJsonValue(Obj{{"id", "rv3"}, {"versionNo", 2.5}})
                                  << true << true << std::optional<int>();
        // 1 shifted by 40 is 1099511627776, beyond the int limit of 2147483647. Cutting it down to
        // int would give a wrong number, so it reads as none.
        QTest::newRow("beyond int") << QJsonValue(v2)
                                    << QJsonValue(Obj{{"id", "rv3"}, {"versionNo", qint64(1) << 40}}) << true
                                    << true << std::optional<int>();
        // 1e19 is beyond the 64-bit limit of about 9.22e18 as well. Converting such a double to a
        // 64-bit integer is undefined in C++, so the range has to be checked before the
        // conversion, not after.
        QTest::newRow("beyond 64 bits")
            << QJsonValue(v2) << QJsonValue(Obj{{"id", "rv3"}, {"versionNo", 1e19}}) << true << true
            << std::optional<int>();
    }
    void recipeVersions() {
        QFETCH(QJsonValue, from);
        QFETCH(QJsonValue, to);
        QFETCH(bool, hasFrom);
        QFETCH(bool, moved);
        QFETCH(std::optional<int>, toNumber);
        const CostRecipeCause cause =
            CostRecipeCause::fromJson(Obj{{"variantId", "v"}, {"fromVersion", from}, {"toVersion", to}});
        QCOMPARE(cause.fromVersion.has_value(), hasFrom);
        QCOMPARE(cause.versionMoved(), moved);
        // Each row has a proper second version. This check ends the test before the next line
        // would read through an empty optional.
        QVERIFY(cause.toVersion);
        QCOMPARE(cause.toVersion->versionNo, toNumber);
    }

    // Members of another type than the answer's read as none; a missing staff cost is "0".
    void oddMembers_data() {
        QTest::addColumn<QJsonValue>("value");
        // Undefined stands for a key that is left out; the test does not insert it.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("null") << QJsonValue();
        QTest::newRow("truth value") << QJsonValue(true);
        // The "1" inside the list must not be taken out and read as the figure.
        QTest::newRow("list") << QJsonValue(Arr{"1"});
        QTest::newRow("object") << QJsonValue(Obj{{"a", 1}});
    }
    // Puts the same odd value in each place at once, first on the whole answer and then on a
    // single row. The object {"a": 1} is a special case: it is a valid object for "total" and
    // "causes", yet with no known member in it the result is the same as for a missing one.
    void oddMembers() {
        QFETCH(QJsonValue, value);
        Obj json;
        for (const char* key : {"total", "previous", "targetMinPct", "targetMaxPct", "staffSaleCost",
                                "causes", "days", "categories", "items"})
            if (!value.isUndefined())
                json.insert(QLatin1StringView(key), value);
        const CostReportAnswer a = CostReportAnswer::fromJson(json);
        // Equal to a default record, so all three figures are none at once.
        QCOMPARE(a.total, CostFigures());
        QVERIFY(a.targetMaxPct.isEmpty());
        QCOMPARE(a.staffSaleCost, u"0"_s);
        QCOMPARE(a.change, std::nullopt);
        QVERIFY(a.products.isEmpty() && a.recipes.isEmpty() && a.days.isEmpty() && a.categories.isEmpty() &&
                a.items.isEmpty());

        // One row holds the keys of several record types. Each type reads those it knows, so the
        // same row serves all four comparisons below.
        Obj row{{"itemId", value},  {"variantId", value},   {"categoryId", value}, {"name", value},
                {"size", value},    {"unit", value},        {"date", value},       {"price", value},
                {"cost", value},    {"foodCostPct", value}, {"orders", value},     {"effect", value},
                {"unitCost", value}};
        // For the missing case the row is an object with no keys at all.
        if (value.isUndefined())
            row = Obj{};
        // Comparing with a default record covers each member its equality looks at, so one stray
        // value is enough to fail.
        QCOMPARE(CostProductCause::fromJson(row), CostProductCause());
        QCOMPARE(CostItem::fromJson(row), CostItem());
        QCOMPARE(CostCategory::fromJson(row), CostCategory());
        QCOMPARE(CostDay::fromJson(row), CostDay());
    }

    // Ids come as texts or whole numbers; a fraction or a name sent as a number is none.
    void idsAndNames() {
        // The whole number 12 is accepted as an id and becomes "12". The name and the size must be
        // texts, so 5 and 0.5 leave them empty.
        const CostItem item = CostItem::fromJson(Obj{{"variantId", 12}, {"name", 5}, {"size", 0.5}});
        QCOMPARE(item.variantId, u"12"_s);
        QVERIFY(item.name.isEmpty());
        QVERIFY(item.size.isEmpty());
        // 1.5 is no whole number, so the id is empty rather than "1" or "1.5".
        QVERIFY(CostCategory::fromJson(Obj{{"categoryId", 1.5}}).categoryId.isEmpty());
    }
};

TABRO_TEST(CostReportRecordsTest)
#include "cost_report_records_test.moc"
