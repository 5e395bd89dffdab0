// What an order's receipt reads: the order's lines with sizes, modifiers, codes, comments and
// line discounts, its shift, cashier and times; the unit economics and the money movements. A
// full object, members missing or of another type (read as none), unknown codes kept.
#include "state/orders/order_receipt_records.h"
#include "state/orders/order_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

// Works on JSON literals alone, with no server or window. Together the tests fix how lenient the
// readers are: a bad member costs that member, not the whole record.
class OrderReceiptRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One well-filled order, with numbers in places where text is kept and one bad modifier.
    void theReceiptsOrderMembers() {
        const Order order = Order::fromJson(
            Obj{{"businessDate", "2025-03-04"},
                {"completedAt", "2025-03-04T09:05:00Z"},
                {"tillShift", Obj{{"number", 17}}},
                {"cashierName", "Мира"},
                {"items", Arr{Obj{{"id", "l1"},
                                  {"name", "Капучино"},
                                  {"sizeLabel", "0,3"},
                                  {"variantCode", "CAP-03"},
                                  {"comment", "без пенки"},
                                  {"modifiers", Arr{Obj{{"name", "Сироп"}, {"priceDelta", "300.00"}},
                                                    Obj{{"name", "Лёд"}, {"priceDelta", 0}}, "junk"}}}}},
                {"discounts", Arr{Obj{{"orderItemId", "l1"}, {"amount", "100.00"}},
                                  Obj{{"orderItemId", 42}, {"amount", 50.5}}}}});
        QCOMPARE(order.businessDate, u"2025-03-04"_s);
        QCOMPARE(order.completedAt, Text(u"2025-03-04T09:05:00Z"_s));
        // The number is nested in tillShift and arrives as the JSON number 17, but is kept as
        // text.
        QCOMPARE(order.tillShiftNumber, Text(u"17"_s));
        QCOMPARE(order.cashierName, Text(u"Мира"_s));
        QCOMPARE(order.items.size(), 1);
        const OrderItem& line = order.items[0];
        QCOMPARE(line.sizeLabel, u"0,3"_s);
        QCOMPARE(line.variantCode, u"CAP-03"_s);
        QCOMPARE(line.comment, u"без пенки"_s);
        // The "junk" string is not skipped: it keeps its place as a modifier with an empty name,
        // so the list has three entries.
        QCOMPARE(line.modifiers.size(), 3);
        QCOMPARE(line.modifiers[0].priceDelta, Text(u"300.00"_s));
        // Zero is a real price change and reads as "0", not as none.
        QCOMPARE(line.modifiers[1].priceDelta, Text(u"0"_s));
        QCOMPARE(line.modifiers[2].name, QString());
        QCOMPARE(order.discounts.size(), 2);
        QCOMPARE(order.discounts[0].orderItemId, Text(u"l1"_s));
        // A whole number is accepted as an id and becomes "42"; compare the 1.5 in
        // oddReceiptMembers().
        QCOMPARE(order.discounts[1].orderItemId, Text(u"42"_s));
        // A JSON number becomes text without padding: 50.5 gives "50.5", not "50.50".
        QCOMPARE(order.discounts[1].amount, u"50.5"_s);
    }

    void oddReceiptMembers_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<Text>("shift");
        QTest::addColumn<Text>("cashier");
        QTest::addColumn<Text>("completed");
        QTest::newRow("all missing") << Obj{} << Text() << Text() << Text();
        // JSON null must read the same as a member that is missing.
        QTest::newRow("null") << Obj{{"tillShift", QJsonValue()},
                                     {"cashierName", QJsonValue()},
                                     {"completedAt", QJsonValue()}}
                              << Text() << Text() << Text();
        // A shift object without a number is still a shift.
        QTest::newRow("other types") << Obj{{"tillShift", Obj{{"number", true}}},
                                            {"cashierName", 5},
                                            {"completedAt", 1700000000}}
                                     << Text(u""_s) << Text() << Text();
    }
    // Besides the members of its row, each order gets the same misshapen line and discount, so
    // these are tried with every row.
    void oddReceiptMembers() {
        QFETCH(QJsonObject, json);
        QFETCH(Text, shift);
        QFETCH(Text, cashier);
        QFETCH(Text, completed);
        // A string in place of the modifier list, and a number in place of the size text.
        json.insert("items", Arr{Obj{{"modifiers", "none"}, {"sizeLabel", 3}}});
        json.insert("discounts", Arr{Obj{{"orderItemId", 1.5}, {"amount", Arr{}}}});
        const Order order = Order::fromJson(json);
        QCOMPARE(order.tillShiftNumber, shift);
        QCOMPARE(order.cashierName, cashier);
        QCOMPARE(order.completedAt, completed);
        // A value that is no list gives an empty list, unlike a bad entry within a list, which
        // keeps its place.
        QVERIFY(order.items[0].modifiers.isEmpty());
        // The number 3 is not turned into "3": the size label takes only text, while ids and
        // amounts take numbers too.
        QVERIFY(order.items[0].sizeLabel.isEmpty());
        // A fraction cannot be an id, so 1.5 reads as none.
        QCOMPARE(order.discounts[0].orderItemId, std::nullopt);
        // The discount's amount is plain text and not optional, so an unreadable one is empty
        // instead of none.
        QVERIFY(order.discounts[0].amount.isEmpty());
    }

    void unitEconomics_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<OrderUnitEconomics>("read");
        QTest::newRow("full") << Obj{{"netRevenue", "4350.00"}, {"cogsFood", 1200.5}, {"packaging", "80"}}
                              << OrderUnitEconomics{.netRevenue = u"4350.00"_s,
                                                    .cogsFood = u"1200.5"_s,
                                                    .packaging = u"80"_s};
        // Null, an object and a missing member all come to the same thing: a record equal to a
        // default one.
        QTest::newRow("missing and odd")
            << Obj{{"netRevenue", QJsonValue()}, {"cogsFood", Obj{}}} << OrderUnitEconomics();
    }
    void unitEconomics() {
        QFETCH(QJsonObject, json);
        QFETCH(OrderUnitEconomics, read);
        QCOMPARE(OrderUnitEconomics::fromJson(json), read);
    }

    // Unknown types are kept as sent, so that a new kind of movement still gets through.
    void transactions() {
        const QList<MoneyTransaction> list =
            orderTransactionsOf(Obj{{"items", Arr{Obj{{"id", "t1"},
                                                      {"type", "ODD_KIND"},
                                                      {"status", "POSTED"},
                                                      {"occurredAt", "2025-03-04T09:05:00Z"},
                                                      {"amount", "4350.00"}},
                                                  "junk", Obj{{"id", "t2"}}}}});
        // Here the "junk" entry is dropped, unlike a bad modifier, so t2 moves up to index 1.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].type, u"ODD_KIND"_s);
        QCOMPARE(list[0].amount, Text(u"4350.00"_s));
        // The Z is honoured: the time is a UTC moment, 09:05, with no zone of a branch applied
        // yet.
        QCOMPARE(list[0].occurredAt, std::optional(QDateTime(QDate(2025, 3, 4), QTime(9, 5), Qt::UTC)));
        QCOMPARE(list[1].id, u"t2"_s);
        // An entry with nothing but an id is kept, and its amount is none rather than zero.
        QCOMPARE(list[1].amount, std::nullopt);
        QVERIFY(orderTransactionsOf(Obj{{"items", "none"}}).isEmpty());
    }
};

TABRO_TEST(OrderReceiptRecordsTest)
#include "order_receipt_records_test.moc"
