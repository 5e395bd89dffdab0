// The sales report's answers read from the server's objects: the total's two forms of lines,
// branches, days newest first, a day's orders with their further orders, members missing or of
// another type (read as none), counts out of range.
#include "state/common/city_records.h"
#include "state/reports/sales_report_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// Builds expected figures in the order orders, gross, discounts, net. The order count is a text
// here as well; count() is what turns it into a number.
SalesFigures money(Text orders, Text gross, Text discounts, Text net) {
    return {.orders = orders, .gross = gross, .discounts = discounts, .net = net};
}
} // namespace

// Lets a test table hold SalesFigures in a column. The macro has to stand at global scope, outside
// the unnamed namespace above, and before the column is added.
Q_DECLARE_METATYPE(SalesFigures)

class SalesReportRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void total_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<SalesFigures>("read");
        // NET_REVENUE is there twice, and the later 14500.00 replaces the 1.00. The discount is
        // sent as a number and becomes "-500"; the text "junk" is passed over without spoiling the
        // other lines.
        const Arr list{Obj{{"code", "GROSS_REVENUE"}, {"amount", "15000.00"}},
                       Obj{{"code", "DISCOUNTS"}, {"amount", -500}},
                       Obj{{"code", "NET_REVENUE"}, {"amount", "1.00"}},
                       Obj{{"code", "NET_REVENUE"}, {"amount", "14500.00"}}, "junk"};
        QTest::newRow("lines as a list, a later code wins")
            << Obj{{"orders", 10}, {"lines", list}}
            << money(u"10"_s, u"15000.00"_s, u"-500"_s, u"14500.00"_s);
        // A number is written out as it is, 15000.5 without a second decimal, while the text
        // "15000.50" keeps its zero. No rounding or padding takes place.
        QTest::newRow("lines as an object")
            << Obj{{"orders", "10"},
                   {"lines",
                    Obj{{"GROSS_REVENUE", 15000.5}, {"DISCOUNTS", "0"}, {"NET_REVENUE", "15000.50"}}}}
            << money(u"10"_s, u"15000.5"_s, u"0"_s, u"15000.50"_s);
        // The order count stays as sent, even as "2.5"; it is count() that later refuses a
        // fraction. Lines that are neither a list nor an object leave the three amounts at none.
        QTest::newRow("lines neither") << Obj{{"orders", 2.5}, {"lines", "many"}}
                                       << money(u"2.5"_s, std::nullopt, std::nullopt, std::nullopt);
        // A truth value, a null and a list are no amounts, so the result equals figures that were
        // never filled.
        QTest::newRow("amounts of other types")
            << Obj{{"lines",
                    Obj{{"GROSS_REVENUE", true}, {"DISCOUNTS", QJsonValue()}, {"NET_REVENUE", Arr{}}}}}
            << SalesFigures{};
        QTest::newRow("nothing") << Obj{} << SalesFigures{};
    }
    void total() {
        QFETCH(QJsonObject, json);
        QFETCH(SalesFigures, read);
        QCOMPARE(SalesTotal::fromJson(json).figures, read);
    }

    // The order count as a whole number, 0 for anything else.
    void counts_data() {
        QTest::addColumn<QJsonValue>("orders");
        QTest::addColumn<qint64>("count");
        QTest::newRow("whole") << QJsonValue(12) << qint64(12);
        QTest::newRow("whole text with blanks") << QJsonValue(" 7 ") << qint64(7);
        // 2^60 is 1152921504606846976: above 2^53, where doubles stop holding each whole number,
        // but well within qint64. It must be read in full and not refused as too large.
        QTest::newRow("beyond double's exact range") << QJsonValue(qint64(1) << 60) << (qint64(1) << 60);
        QTest::newRow("fraction") << QJsonValue(2.5) << qint64(0);
        QTest::newRow("decimal text") << QJsonValue("2.5") << qint64(0);
        // Above the qint64 limit of about 9.2e18, so the result is 0 and not a wrapped or clipped
        // number.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e30) << qint64(0);
        QTest::newRow("text beyond 64 bits") << QJsonValue("123456789012345678901234") << qint64(0);
        QTest::newRow("not a number") << QJsonValue("x") << qint64(0);
        QTest::newRow("truth value") << QJsonValue(true) << qint64(0);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << qint64(0);
    }
    // The total, a day and a branch each take "orders" from the top level of their object, so one
    // object checks that the three agree on what a whole count is.
    void counts() {
        QFETCH(QJsonValue, orders);
        QFETCH(qint64, count);
        Obj json;
        // An undefined value stands for a missing member, so the object stays empty and count()
        // has to give 0 for an order count of none.
        if (!orders.isUndefined())
            json.insert("orders"_L1, orders);
        QCOMPARE(SalesTotal::fromJson(json).figures.count(), count);
        QCOMPARE(SalesDayRow::fromJson(json).figures.count(), count);
        QCOMPARE(SalesBranchRow::fromJson(json).figures.count(), count);
    }

    // Branches and days are read from lists inside an answer object; if the list is missing or is
    // something else, the result is an empty list.
    void branchesAndDays() {
        const QList<SalesBranchRow> branches = SalesBranchRow::listOf(Obj{
            {"branches",
             Arr{Obj{{"restaurantId", "r1"},
                     {"name", "Абая"},
                     {"orders", 4},
                     {"lines", Obj{{"GROSS_REVENUE", "100"}, {"DISCOUNTS", "-5"}, {"NET_REVENUE", "95"}}}},
                 // An id of another type, a name as a number, lines as a list (a branch's are an object).
                 Obj{{"restaurantId", 7},
                     {"name", 12},
                     {"lines", Arr{Obj{{"code", "NET_REVENUE"}, {"amount", "1"}}}}}}}});
        // The second branch has no usable id but is kept all the same, so the number of branches
        // matches what was sent.
        QCOMPARE(branches.size(), 2);
        QCOMPARE(branches[0], (SalesBranchRow{.restaurantId = u"r1"_s,
                                              .name = u"Абая"_s,
                                              .figures = money(u"4"_s, u"100"_s, u"-5"_s, u"95"_s)}));
        // The id 7 is refused and left empty, while the name 12 becomes "12": here a name accepts
        // a number and an id does not. The figures stay empty since a branch's lines are not read
        // from a list, though the total's are.
        QCOMPARE(branches[1], (SalesBranchRow{.restaurantId = QString(), .name = u"12"_s, .figures = {}}));
        QVERIFY(SalesBranchRow::listOf(Obj{}).isEmpty());

        // The rows are sent oldest first, so 5 March, the second one, has to come out at index 0.
        const QList<SalesDayRow> days = SalesDayRow::newestFirst(
            Obj{{"rows", Arr{Obj{{"key", "2025-03-04"},
                                 {"orders", 3},
                                 {"grossRevenue", "300"},
                                 {"discounts", 0},
                                 {"netRevenue", "300"}},
                             Obj{{"key", "2025-03-05"}, {"orders", "1"}, {"netRevenue", 99.5}}}}});
        QCOMPARE(days.size(), 2);
        // Gross and discounts were not sent and stay none; they are not filled in from the net of
        // 99.5.
        QCOMPARE(days[0], (SalesDayRow{.key = u"2025-03-05"_s,
                                       .figures = money(u"1"_s, std::nullopt, std::nullopt, u"99.5"_s)}));
        // A discount sent as the number 0 reads as "0", which is a known zero and differs from
        // none.
        QCOMPARE(days[1],
                 (SalesDayRow{.key = u"2025-03-04"_s, .figures = money(u"3"_s, u"300"_s, u"0"_s, u"300"_s)}));
        QVERIFY(SalesDayRow::newestFirst(Obj{{"rows", "none"}}).isEmpty());
    }

    // Only orders count; gross and net come from the details, else from the amount; the further
    // orders add their "ORDER" rows with the label after its first " · ".
    void dayOrders() {
        // Four items are sent: an order with full details, a refund, an order without details and
        // an order whose details hold just a null gross.
        SalesDayOrders day = SalesDayOrders::fromJson(Obj{
            {"items",
             Arr{Obj{{"type", "ORDER"},
                     {"id", "o1"},
                     {"label", "Заказ №1"},
                     {"amount", "900"},
                     {"details",
                      Obj{{"gross", "1000"}, {"discounts", "-100"}, {"net", "900"}, {"channel", "SITE"}}}},
                 Obj{{"type", "REFUND"}, {"id", "x"}, {"amount", "-50"}},
                 // No details: the amount stands for gross and net; a null gross is no amount.
                 Obj{{"type", "ORDER"}, {"id", 42}, {"label", 7}, {"amount", 500}},
                 Obj{{"type", "ORDER"},
                     {"id", "o3"},
                     {"amount", "300"},
                     {"details", Obj{{"gross", QJsonValue()}}}}}},
            {"truncated", "true"}});
        // The offset counts the four items sent, the refund included, while only the three orders
        // are kept. The two numbers must not be used for one another.
        QCOMPARE(day.offset, 4);
        // The text "true" is no truth value, so the list does not count as cut.
        QVERIFY(!day.truncated);
        QCOMPARE(day.items.size(), 3);
        // Each order counts as one in its figures, so the orders field is "1" although the item
        // sends no such member.
        QCOMPARE(day.items[0], (SalesOrderItem{.id = u"o1"_s,
                                               .label = u"Заказ №1"_s,
                                               .channel = u"SITE"_s,
                                               .figures = money(u"1"_s, u"1000"_s, u"-100"_s, u"900"_s)}));
        // Here the number 42 is accepted as an id and 7 as a label. The amount stands in for gross
        // and net but not for discounts, which stay none.
        QCOMPARE(day.items[1], (SalesOrderItem{.id = u"42"_s,
                                               .label = u"7"_s,
                                               .channel = std::nullopt,
                                               .figures = money(u"1"_s, u"500"_s, std::nullopt, u"500"_s)}));
        // A gross that is present but null stays none, while the net, absent from the details,
        // falls back to the amount of 300.
        QCOMPARE(day.items[2].figures, money(u"1"_s, std::nullopt, std::nullopt, u"300"_s));

        // Further orders carry their amount as "value". The details have a gross of 300 but no
        // net, so the net is taken from the value, 250.
        day.addMore(Obj{{"rows", Arr{Obj{{"type", "ORDER"},
                                         {"id", "m1"},
                                         {"label", "Абая · Заказ №100 · зал"},
                                         {"value", "250"},
                                         {"details", Obj{{"gross", "300"}}}},
                                     Obj{{"type", "TOTAL"}, {"id", "t"}, {"value", "1"}}, "junk"}},
                        {"truncated", true}});
        // The offset goes from 4 to 5 although three entries were sent: here only the order moves
        // it, unlike the first answer, where the refund counted too.
        QCOMPARE(day.offset, 5);
        QVERIFY(day.truncated);
        QCOMPARE(day.items.size(), 4);
        // Only the part before the first " · " is cut off, so a separator later in the label stays
        // in it.
        QCOMPARE(day.items[3], (SalesOrderItem{.id = u"m1"_s,
                                               .label = u"Заказ №100 · зал"_s,
                                               .channel = std::nullopt,
                                               .figures = money(u"1"_s, u"300"_s, std::nullopt, u"250"_s)}));
        // An answer that is no object adds nothing and ends the cut.
        day.addMore(QJsonValue(u"oops"_s));
        QCOMPARE(day.items.size(), 4);
        QVERIFY(!day.truncated);
    }

    // The slot has the same name as the function it tests, so the calls need "::" to reach the
    // function and not this method.
    void cityName() {
        const QList<City> cities = citiesOf(QJsonArray{
            Obj{{"id", "c1"}, {"name", "Алматы"}}, Obj{{"id", "c2"}}, Obj{{"id", 3}, {"name", "Астана"}}});
        QCOMPARE(::cityName(cities, u"c1"_s), Text(u"Алматы"_s));
        // The city is known but has no name; the answer is none and not an empty text, the same as
        // for an unknown id.
        QCOMPARE(::cityName(cities, u"c2"_s), std::nullopt);
        // The third city was sent with the number 3 as its id, and looking it up by the text "3"
        // does not find it.
        QCOMPARE(::cityName(cities, u"3"_s), std::nullopt);
        QCOMPARE(::cityName({}, u"c1"_s), std::nullopt);
    }
};

TABRO_TEST(SalesReportRecordsTest)
#include "sales_report_records_test.moc"
