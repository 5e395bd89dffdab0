// The courier statistics and their items read from the server's objects: a full object, members
// missing or of another type (read as none), numbers out of range, unknown codes kept.
#include "state/delivery/courier_stats_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Whole = std::optional<qint64>;

// Reads courier statistics and their items from JSON objects built in place and compares the
// records field by field or whole. This sample fills each group of a courier and mixes numbers
// with text on purpose; the tests read it as it is, with members spoiled, and inside a report.
// Amounts and counts end up as text just as the server wrote them, minutes and hand-set prices as
// whole numbers, and what can't be read becomes none instead of zero. No test depends on another,
// since each builds its own JSON.
Obj fullCourier() {
    return Obj{
        {"userId", "u1"},
        {"name", "Айгерим"},
        {"main", Obj{{"deliveries", 12},
                     {"revenue", "84500.50"},
                     {"earnings", 6000.25},
                     {"zones", Arr{Obj{{"zoneId", "z1"},
                                       {"name", "Центр"},
                                       {"orders", 10},
                                       {"revenue", "70000.00"},
                                       {"earnings", "5000.00"},
                                       {"manualPrice", 3}},
                                   Obj{{"zoneId", QJsonValue::Null},
                                       {"name", "Вне зон"},
                                       {"orders", 2},
                                       {"manualPrice", QJsonValue::Null}}}}}},
        {"time", Obj{{"avgRideMinutes", 22.5}, {"late", 1}, {"lateForGuest", "0"}}},
        {"cash", Obj{{"start", "0.00"}, {"accepted", "5000.00"}, {"handedOver", 4000}, {"end", "1000.00"}}},
        {"returns", Obj{{"notDelivered", 2},
                        {"byKind", Arr{Obj{{"kind", "NO_ANSWER"}, {"name", "Нет ответа"}, {"count", 1}},
                                       Obj{{"kind", "DOG"}, {"name", "Собака"}, {"count", 1}}}},
                        {"cancelledAfterAssign", 0}}},
        {"shifts", Obj{{"shifts", 1}, {"minutes", 480}, {"deliveriesPerHour", 1.5}}},
        {"other", Obj{{"trips", 2}, {"tripOrders", 5}}}};
}
} // namespace

class CourierStatsRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A number or a text in the JSON gives the same kind of field: 12 reads as "12" and 6000.25 as
    // "6000.25", while "84500.50" keeps its last zero because it is never turned into a number.
    void fullCourierReadsEveryMember() {
        const CourierStats c = CourierStats::fromJson(fullCourier());
        QCOMPARE(c.userId, Text(u"u1"_s));
        QCOMPARE(c.name, u"Айгерим"_s);
        QCOMPARE(c.deliveries, Text(u"12"_s));
        QCOMPARE(c.revenue, Text(u"84500.50"_s));
        QCOMPARE(c.earnings, Text(u"6000.25"_s));
        QCOMPARE(c.zones.size(), 2);
        // The whole zone is compared, so a field added to the record but not named here must keep
        // its default for this to pass.
        QCOMPARE(c.zones[0], (CourierZoneStats{.zoneId = u"z1"_s,
                                               .name = u"Центр"_s,
                                               .orders = u"10"_s,
                                               .revenue = u"70000.00"_s,
                                               .earnings = u"5000.00"_s,
                                               .manualPrice = 3}));
        // A null zone is the orders outside any zone.
        QCOMPARE(c.zones[1].zoneId, std::nullopt);
        // This zone has a null price and no revenue member at all; both read as none, so the two
        // cases can't be told apart afterwards.
        QCOMPARE(c.zones[1].manualPrice, std::nullopt);
        QCOMPARE(c.zones[1].revenue, std::nullopt);
        QCOMPARE(c.avgRideMinutes, Text(u"22.5"_s));
        // A zero is a value, not an absence: "0" stays "0", while none means that nothing was
        // told.
        QCOMPARE(c.lateForGuest, Text(u"0"_s));
        // No decimals are added to a number: 4000 becomes "4000", whereas the text "1000.00" below
        // keeps its two.
        QCOMPARE(c.cashHandedOver, Text(u"4000"_s));
        QCOMPARE(c.cashEnd, Text(u"1000.00"_s));
        QCOMPARE(c.notDelivered, Text(u"2"_s));
        // A kind the program has no words for is kept with the server's name.
        QCOMPARE(c.returnsByKind.size(), 2);
        QCOMPARE(c.returnsByKind[1],
                 (CourierReturnKind{.kind = u"DOG"_s, .name = u"Собака"_s, .count = u"1"_s}));
        // Minutes are a whole number in the record, unlike the counts around them, which stay
        // text.
        QCOMPARE(c.shiftMinutes, Whole(480));
        QCOMPARE(c.deliveriesPerHour, Text(u"1.5"_s));
        QCOMPARE(c.tripOrders, Text(u"5"_s));
    }

    // Members of another type than the object's read as none; groups that are no object read empty.
    void oddCourierMembers() {
        Obj json = fullCourier();
        // A courier's id has to be text, so 7 is refused, although a zone's id of 5 is taken as
        // "5" further down. A truth value is no name and leaves it empty.
        json.insert("userId", 7);
        json.insert("name", true);
        // Replaces the whole main group. The "junk" entry is not an object but still takes its
        // place in the list as an empty zone, so the size is 2.
        json.insert("main", Obj{{"deliveries", Obj{}},
                                {"zones", Arr{Obj{{"zoneId", 5}, {"manualPrice", 2.5}}, "junk"}}});
        // "22" is a number written as text. Amounts accept that form; the ride time doesn't.
        json.insert("time", Obj{{"avgRideMinutes", "22"}, {"late", QJsonValue::Null}});
        // A text where a group is expected leaves each of the group's members unset, just as a
        // removed group does.
        json.insert("cash", "none");
        // Minutes as text are refused too, so "480" reads as none while the number 480 is
        // accepted.
        json.insert("shifts", Obj{{"minutes", "480"}, {"deliveriesPerHour", QJsonValue::Null}});
        json.remove("returns");
        const CourierStats c = CourierStats::fromJson(json);
        QCOMPARE(c.userId, std::nullopt);
        QVERIFY(c.name.isEmpty());
        QCOMPARE(c.deliveries, std::nullopt);
        QCOMPARE(c.zones.size(), 2);
        QCOMPARE(c.zones[0].zoneId, Text(u"5"_s));
        QCOMPARE(c.zones[0].manualPrice, std::nullopt);
        QCOMPARE(c.zones[1], CourierZoneStats());
        // The ride time is a number or nothing.
        QCOMPARE(c.avgRideMinutes, std::nullopt);
        QCOMPARE(c.late, std::nullopt);
        QCOMPARE(c.cashStart, std::nullopt);
        QCOMPARE(c.shiftMinutes, std::nullopt);
        QCOMPARE(c.deliveriesPerHour, std::nullopt);
        QVERIFY(c.returnsByKind.isEmpty());
        QCOMPARE(c.notDelivered, std::nullopt);
    }

    // Whole numbers of the report (minutes, hand-set prices, order numbers): exact, fractions
    // and numbers past the 64-bit range none.
    void wholeNumbers_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Whole>("read");
        QTest::newRow("whole") << QJsonValue(480) << Whole(480);
        // This is 2^53 + 1, which a double can't hold; reading it through one would give
        // 9007199254740992. The row passes only when the integer is taken as it is.
        QTest::newRow("large exact") << QJsonValue(qint64(9007199254740993)) << Whole(9007199254740993);
        QTest::newRow("fraction") << QJsonValue(2.5) << Whole();
        // The largest signed 64-bit number is about 9.22e18, so 1e20 can't fit; it must become
        // none, not a clipped or wrapped value.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e20) << Whole();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << Whole();
        // A truth value must not pass as 1.
        QTest::newRow("truth value") << QJsonValue(true) << Whole();
    }
    void wholeNumbers() {
        QFETCH(QJsonValue, value);
        QFETCH(Whole, read);
        // The same value goes through four readers: shift minutes, a zone's hand-set price, an
        // item's minutes and its order number. All of them have to agree on what counts as whole.
        QCOMPARE(CourierStats::fromJson(Obj{{"shifts", Obj{{"minutes", value}}}}).shiftMinutes, read);
        const Obj zone{{"zoneId", "z1"}, {"manualPrice", value}};
        // value(0) gives a default zone when the list is empty, where an index would run past the
        // end.
        QCOMPARE(CourierStats::fromJson(Obj{{"main", Obj{{"zones", Arr{zone}}}}}).zones.value(0).manualPrice,
                 read);
        QCOMPARE(CourierStatsItem::fromJson(Obj{{"minutes", value}}).minutes, read);
        QCOMPARE(CourierStatsItem::fromJson(Obj{{"orderNo", value}}).orderNo, read);
    }

    void report_data() {
        // Earnings are shown for a JSON true alone. The text "true", the number 1 and a missing
        // member all hide them, so a doubtful answer never reveals the money.
        QTest::addColumn<QJsonValue>("earnings");
        QTest::addColumn<bool>("visible");
        QTest::newRow("true") << QJsonValue(true) << true;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("text true") << QJsonValue(u"true"_s) << false;
        QTest::newRow("one") << QJsonValue(1) << false;
        // Undefined marks the row where the member is left out of the report; the test skips the
        // insert for it.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void report() {
        QFETCH(QJsonValue, earnings);
        QFETCH(bool, visible);
        // Three kinds of entry: a full courier, one with little more than an id and a number for a
        // name, and one that is no object.
        Obj json{{"couriers", Arr{fullCourier(), Obj{{"userId", "u2"}, {"name", 42}}, "junk"}},
                 {"total", Obj{{"name", "ignored"}, {"main", Obj{{"deliveries", 14}}}}}};
        if (!earnings.isUndefined())
            json.insert("earningsVisible", earnings);
        const CourierStatsReport report = CourierStatsReport::fromJson(json);
        QCOMPARE(report.earningsVisible, visible);
        // The entry that is no object isn't dropped: it stays as an empty courier, so positions
        // match the server's list.
        QCOMPARE(report.couriers.size(), 3);
        QCOMPARE(report.couriers[0], CourierStats::fromJson(fullCourier()));
        // A number is accepted as a name and written out, unlike the truth value in
        // oddCourierMembers.
        QCOMPARE(report.couriers[1].name, u"42"_s);
        QCOMPARE(report.couriers[2], CourierStats());
        // The total is read as a courier is, but nobody stands behind it, so its id is none.
        QCOMPARE(report.total.userId, std::nullopt);
        QCOMPARE(report.total.deliveries, Text(u"14"_s));
        // The picker's names: only couriers with a text id.
        QCOMPARE(CourierStatsReport::courierNames(json),
                 (QList<std::pair<QString, QString>>{{u"u1"_s, u"Айгерим"_s}, {u"u2"_s, u"42"_s}}));
        // A list of the wrong type gives the same result as an empty report, without failing.
        QCOMPARE(CourierStatsReport::fromJson(Obj{{"couriers", "none"}}), CourierStatsReport());
    }

    // Each row pairs an object with the whole item expected from it; fields not named in the item
    // must come out at their defaults.
    void items_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<CourierStatsItem>("item");
        // "later" is no time, so until stays unset in the expected item, while the rest of the
        // shift is still read.
        QTest::newRow("shift") << Obj{{"id", "s1"},           {"kind", "SHIFT"},
                                      {"date", "2025-03-04"}, {"at", "2025-03-04T04:00:00Z"},
                                      {"until", "later"},     {"restaurantName", "Достык"},
                                      {"minutes", 125},       {"courierName", "Бек"}}
                               << CourierStatsItem{.kind = u"SHIFT"_s,
                                                   .id = u"s1"_s,
                                                   .date = u"2025-03-04"_s,
                                                   .at = QDateTime(QDate(2025, 3, 4), QTime(4, 0), Qt::UTC),
                                                   .minutes = 125,
                                                   .restaurantName = u"Достык"_s,
                                                   .courierName = u"Бек"_s};
        // Times are compared as moments: 12:05 at +05:00 is 07:05 UTC. Numeric ids become text,
        // and the order number may come as text, "3101" giving 3101.
        QTest::newRow("cash") << Obj{{"id", 9},
                                     {"kind", "CASH"},
                                     {"at", "2025-03-04T12:05:00+05:00"},
                                     {"amount", "-400.00"},
                                     {"orderNo", "3101"},
                                     {"orderId", 77},
                                     {"reason", "Сдал"}}
                              << CourierStatsItem{.kind = u"CASH"_s,
                                                  .id = u"9"_s,
                                                  .at = QDateTime(QDate(2025, 3, 4), QTime(7, 5), Qt::UTC),
                                                  .amount = u"-400.00"_s,
                                                  .orderNo = 3101,
                                                  .orderId = u"77"_s,
                                                  .reason = u"Сдал"_s};
        // A kind the program doesn't know is kept as sent. The date is kept as text, even with a
        // time in it, and a hand-set fee is read as an amount with its reason.
        QTest::newRow("order") << Obj{{"id", "d1"},
                                      {"kind", "SOMETHING_NEW"},
                                      {"orderNo", 3105},
                                      {"orderId", "o5"},
                                      {"date", "2025-03-04T10:00:00Z"},
                                      {"zoneName", "Центр"},
                                      {"deliveryFeeManual", Obj{{"amount", 1000}, {"reason", "Далеко"}}},
                                      {"rideMinutes", 24.5},
                                      {"earnings", "500.00"},
                                      {"amount", 6000.5}}
                               << CourierStatsItem{
                                      .kind = u"SOMETHING_NEW"_s,
                                      .id = u"d1"_s,
                                      .date = u"2025-03-04T10:00:00Z"_s,
                                      .amount = u"6000.5"_s,
                                      .orderNo = 3105,
                                      .orderId = u"o5"_s,
                                      .zoneName = u"Центр"_s,
                                      .deliveryFeeManual =
                                          CourierManualFee{.amount = u"1000"_s, .reason = u"Далеко"_s},
                                      .rideMinutes = u"24.5"_s,
                                      .earnings = u"500.00"_s};
        // Each member spoils one rule: a time given as a number, an array for an amount, an order
        // number with a sign before it, a fractional order id and a fee that is no object. All
        // read as none, and the numeric kind alone survives, as "5".
        QTest::newRow("odd members") << Obj{{"kind", 5},
                                            {"at", 1700000000},
                                            {"amount", Arr{}},
                                            {"orderNo", "№12"},
                                            {"orderId", 1.5},
                                            {"deliveryFeeManual", "1000"},
                                            {"rideMinutes", QJsonValue::Null}}
                                     << CourierStatsItem{.kind = u"5"_s};
    }
    void items() {
        QFETCH(QJsonObject, json);
        QFETCH(CourierStatsItem, item);
        const CourierStatsItem read = CourierStatsItem::fromJson(json);
        // These three are compared ahead of the whole item so that a failure names the member; the
        // last line then covers all the others.
        QCOMPARE(read.at, item.at);
        QCOMPARE(read.orderNo, item.orderNo);
        QCOMPARE(read.deliveryFeeManual, item.deliveryFeeManual);
        QCOMPARE(read, item);
    }
};

TABRO_TEST(CourierStatsRecordsTest)
#include "courier_stats_records_test.moc"
