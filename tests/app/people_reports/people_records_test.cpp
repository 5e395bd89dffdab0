// The cashiers, cancellations and no-revenue answers read from the server's objects: full
// answers, members missing or of another type (read as none), counts out of range.
#include "state/reports/cancellation_records.h"
#include "state/reports/cashier_records.h"
#include "state/reports/no_revenue_records.h"
#include "state/reports/repeat_guest_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Count = std::optional<qint64>;
} // namespace

// Each slot feeds hand-written objects to the fromJson functions and compares the resulting
// records. Members that fail to read leave the record at its defaults, so a whole bad object can
// be checked against a default-constructed one.
class PeopleRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first row mixes good, null and numeric members; the second has the wrong type in each
    // member it sends.
    void cashiers() {
        const CashiersAnswer a = CashiersAnswer::fromJson(
            Obj{{"avgCheckTarget", 4500},
                {"rows", Arr{Obj{{"userId", "u1"},
                                 {"name", "Айгерим"},
                                 {"orders", 120},
                                 {"revenue", "540000.00"},
                                 {"avgCheck", QJsonValue()},
                                 {"discounts", 1200.5},
                                 {"shifts", Arr{Obj{{"shiftId", "ts1"},
                                                    {"startedAt", "2025-03-05T03:00:00Z"},
                                                    {"endedAt", QJsonValue()},
                                                    {"orders", 40},
                                                    {"revenue", "180000.00"},
                                                    {"avgCheck", "4500.00"}},
                                                Obj{{"shiftId", QJsonValue()}, {"orders", 2.5}}, "junk"}}},
                             Obj{{"userId", 7}, {"name", true}, {"orders", "12"}}}}});
        // Amounts are kept as text, and one sent as a JSON number is converted: 4500 becomes
        // "4500", and 1200.5 below becomes "1200.5".
        QCOMPARE(a.avgCheckTarget, Text(u"4500"_s));
        // An object with no readable member still makes a row; it is not dropped.
        QCOMPARE(a.rows.size(), 2);
        const CashierLine& first = a.rows[0];
        QCOMPARE(first.orders, 120);
        QCOMPARE(first.avgCheck, std::nullopt);
        QCOMPARE(first.discounts, Text(u"1200.5"_s));
        // Three elements were sent, but "junk" is not an object and is skipped.
        QCOMPARE(first.shifts.size(), 2);
        // The key is the shift's id when there is one, and the fixed text "none" otherwise, as for
        // the second shift below.
        QCOMPARE(first.shifts[0].key(), u"ts1"_s);
        QCOMPARE(first.shifts[0].startedAt, Text(u"2025-03-05T03:00:00Z"_s));
        QCOMPARE(first.shifts[0].endedAt, std::nullopt);
        // Orders outside a till shift; a fraction is no count.
        QCOMPARE(first.shifts[1].key(), u"none"_s);
        QCOMPARE(first.shifts[1].orders, 0);
        // An id or a name of another type reads as none; a count sent as text is no count.
        QCOMPARE(a.rows[1], (CashierLine{}));
    }

    // Counts are whole numbers within the 64-bit range; anything else is none (or 0).
    void counts_data() {
        // The value is kept as JSON so that one column can carry numbers, text, null and a missing
        // member alike.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Count>("read");
        QTest::newRow("whole") << QJsonValue(12) << Count(12);
        QTest::newRow("zero") << QJsonValue(0) << Count(0);
        // This is 1152921504606846976, above 2^53, the limit up to which a double holds every
        // whole number, and still inside the signed 64-bit range.
        QTest::newRow("beyond double's exact range") << QJsonValue(qint64(1) << 60) << Count(qint64(1) << 60);
        QTest::newRow("fraction") << QJsonValue(2.5) << Count();
        // A whole number, yet far too large: converting it straight to a 64-bit integer would be
        // undefined behaviour in C++, so the range has to be checked before the conversion.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e300) << Count();
        QTest::newRow("text") << QJsonValue("12") << Count();
        QTest::newRow("null") << QJsonValue() << Count();
        // Undefined marks a member that is not sent; counts() sees it and leaves the key out of
        // the object.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << Count();
    }
    // Runs each value through all the records that hold a count, so that they follow one rule.
    void counts() {
        QFETCH(QJsonValue, value);
        QFETCH(Count, read);
        Obj json;
        if (!value.isUndefined())
            json.insert("orders", value);
        // A cancel reason keeps "no count" apart from zero, while the records below fall back to
        // 0. For 2.5 this one gives none and the cashier's line gives 0.
        QCOMPARE(CancelReason::fromJson(json).orders, read);
        QCOMPARE(CashierLine::fromJson(json).orders, read.value_or(0));
        QCOMPARE(CashierShift::fromJson(json).orders, read.value_or(0));
        QCOMPARE(NoRevenueGroup::fromJson(json).orders, read.value_or(0));
        QCOMPARE(NoRevenueAnswer::fromJson(json).orders, read.value_or(0));
        // The same value goes under four keys at once, so each of the page's counts is checked by
        // every row.
        Obj page;
        if (!value.isUndefined())
            for (const char* key : {"count", "guests", "repeatedCount", "repeatDays"})
                page.insert(QLatin1StringView(key), value);
        const RepeatGuestsPage p = RepeatGuestsPage::fromJson(page);
        QCOMPARE(p.count, read.value_or(0));
        QCOMPARE(p.guests, read.value_or(0));
        QCOMPARE(p.repeatedCount, read.value_or(0));
        QCOMPARE(p.repeatDays, read.value_or(0));
        Obj guest;
        if (!value.isUndefined())
            guest.insert("daysToRepeat", value);
        // Stays optional because 0 is a real answer here, a guest who came back the same day, and
        // must not be confused with no answer.
        QCOMPARE(RepeatGuest::fromJson(guest).daysToRepeat, read);
    }

    // Covers the report with its reasons first, then a single cancelled order.
    void cancellations() {
        const CancelReport report = CancelReport::fromJson(
            Obj{{"orders", 14},
                {"amount", "56000.00"},
                {"rows", Arr{Obj{{"reasonId", "cr1"},
                                 {"reasonCode", "GUEST"},
                                 {"name", "Гость передумал"},
                                 {"orders", 10},
                                 {"writeOff", false},
                                 {"amount", 40000}},
                             Obj{{"reasonId", ""}, {"reasonCode", 5}, {"writeOff", "yes"}},
                             Obj{{"writeOff", true}}}}});
        // The report's own count is held as text, unlike the counts in its rows: the number 14
        // here and the text "14" further down both give "14".
        QCOMPARE(report.orders, Text(u"14"_s));
        QCOMPARE(report.rows.size(), 3);
        // The whole record is compared, in the order its members are declared, so a change of that
        // order has to be made here too. The amount went in as the number 40000.
        QCOMPARE(report.rows[0], (CancelReason{Text(u"cr1"_s), Text(u"GUEST"_s), u"Гость передумал"_s,
                                               Count(10), std::optional(false), Text(u"40000"_s)}));
        // An empty id, a code of another type and a flag that is no truth value read as none.
        QCOMPARE(report.rows[1], CancelReason());
        // One readable member is enough to be kept when all the others are missing.
        QCOMPARE(report.rows[2].writeOff, std::optional(true));
        QCOMPARE(CancelReport::fromJson(Obj{{"orders", "14"}}).orders, Text(u"14"_s));

        const CancelledOrder order = CancelledOrder::fromJson(Obj{{"orderId", "o1"},
                                                                  {"number", 10001},
                                                                  {"restaurantName", "Достык"},
                                                                  {"total", "2500.00"},
                                                                  {"cancelledAt", "2025-03-01T10:15:00Z"},
                                                                  {"cancelledBy", ""},
                                                                  {"reason", "Передумал"}});
        // The order number is a label, not a count, so the number 10001 is read as text.
        QCOMPARE(order.number, Text(u"10001"_s));
        QCOMPARE(order.cancelledAt, u"2025-03-01T10:15:00Z"_s);
        // An empty name counts as no canceller, the same as a missing one.
        QCOMPARE(order.cancelledBy, std::nullopt);
        // The numeric id is not turned into "3": the id stays at its default, while the valid name
        // beside it is still read.
        QCOMPARE(CancelledOrder::fromJson(Obj{{"orderId", 3}, {"cancelledBy", "Марат"}}),
                 (CancelledOrder{.cancelledBy = Text(u"Марат"_s)}));
    }

    // One answer holds a good grouping, one of the wrong type and one that is absent, together
    // with a complete item.
    void noRevenue() {
        const NoRevenueAnswer a =
            NoRevenueAnswer::fromJson(Obj{{"cost", "1500.00"},
                                          {"orders", 3},
                                          {"price", 4200},
                                          {"byDay", Arr{Obj{{"key", "2025-03-01"},
                                                            {"name", "2025-03-01"},
                                                            {"orders", 2},
                                                            {"quantity", 2.5},
                                                            {"price", "3000"},
                                                            {"cost", "1000"},
                                                            {"orderIds", Arr{"o1", 2, "o3"}}}}},
                                          {"byProduct", "none"},
                                          {"items", Arr{Obj{{"orderId", "o1"},
                                                            {"date", "2025-03-01"},
                                                            {"paymentTypeName", "Персонал"},
                                                            {"userName", "Айгерим"},
                                                            {"reason", "Обед"},
                                                            {"orderNo", 77},
                                                            {"cost", "500"}}}}});
        QCOMPARE(a.cost, Text(u"1500.00"_s));
        QCOMPARE(a.price, Text(u"4200"_s));
        // Groupings are looked up by their JSON member name.
        QCOMPARE(a.groups(u"byDay"_s).size(), 1);
        const NoRevenueGroup& day = a.groups(u"byDay"_s)[0];
        // Quantities may be fractions, so 2.5 is kept as text here, though as an order count it
        // would be rejected.
        QCOMPARE(day.quantity, Text(u"2.5"_s));
        // Ids other than texts are left out.
        QCOMPARE(day.orderIds, (QStringList{u"o1"_s, u"o3"_s}));
        // Three different causes give the same empty list: a member that is text instead of an
        // array, a member that was not sent, and a name that is no grouping. Callers need no check
        // before going through the groups.
        QVERIFY(a.groups(u"byProduct"_s).isEmpty());
        QVERIFY(a.groups(u"byType"_s).isEmpty());
        QVERIFY(a.groups(u"other"_s).isEmpty());
        // The values are given by position, in the record's order and not that of the JSON above:
        // id, date, payment type, user, reason, number, cost. The number 77 is read as text.
        QCOMPARE(a.items, (QList<NoRevenueOrder>{{u"o1"_s, u"2025-03-01"_s, u"Персонал"_s, u"Айгерим"_s,
                                                  u"Обед"_s, Text(u"77"_s), Text(u"500"_s)}}));
        // A date sent as the number 20250301 is not converted, since plain text members accept
        // only text. A cost may be a number or a text, but true is neither, so it reads as none.
        QCOMPARE(NoRevenueOrder::fromJson(Obj{{"orderId", 5}, {"date", 20250301}, {"cost", true}}),
                 NoRevenueOrder());
    }
};

TABRO_TEST(PeopleRecordsTest)
#include "people_records_test.moc"
