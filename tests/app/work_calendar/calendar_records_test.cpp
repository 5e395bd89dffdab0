// The work calendar's month read from the server's answer: every member of a full month, and how
// missing members, members of another type and ids written as numbers read; and the bodies of the writes.
#include "state/staff/work_calendar_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// These tests call the records directly, with no page or fake server, so a failure here lies in
// reading or writing the JSON and not in the screen.
class CalendarRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Good and unreadable entries are mixed in one answer on purpose: a bad entry must not cost
    // the month its good ones.
    void aFullMonth() {
        const CalendarMonth m = CalendarMonth::fromJson(
            Obj{{"month", "2024-03"},
                {"today", "2024-03-05"},
                {"canManage", true},
                {"days",
                 Arr{Obj{{"date", "2024-03-08"},
                         {"effective", Obj{{"kind", "SHORT"},
                                           {"level", "RESTAURANT"},
                                           {"opensAt", "10:00"},
                                           {"closesAt", "18:00"},
                                           {"lastPickupAt", QJsonValue::Null},
                                           {"note", "Праздник"},
                                           {"movedDayOff", false}}},
                         {"own", Obj{{"kind", "SHORT"}, {"dayId", 42}}},
                         {"overridden",
                          Arr{Obj{{"kind", "HOLIDAY"}, {"level", "COUNTRY"}, {"movedDayOff", true}}, "x"}}},
                     "not a day",
                     Obj{{"date", "2024-03-09"}, {"effective", "CLOSED"}, {"own", QJsonValue::Null}}}},
                {"events",
                 Arr{Obj{{"id", "ev1"}, {"date", "2024-03-08"}, {"name", "Концерт"}, {"level", "CITY"}}}},
                {"country", "KZ"},
                {"countryName", "Казахстан"},
                {"countries", Arr{Obj{{"code", "KZ"}, {"name", "Казахстан"}}, Obj{{"code", 7}}}}});
        QCOMPARE(m.month, u"2024-03"_s);
        QVERIFY(m.canManage);
        // Three entries go in and two come out. The string is dropped, but the 9th stays because
        // it is an object with a date, even though neither of its marks can be read.
        QCOMPARE(m.days.size(), 2);
        const CalendarDay& d = m.days.at(0);
        // Both marks are optional, and a failed QVERIFY leaves the test, so the lines below can
        // read through them.
        QVERIFY(d.effective && d.own);
        QCOMPARE(d.effective->opensAt, u"10:00"_s);
        // An explicit null reads as an empty string, which is also how an unset time is held.
        QVERIFY(d.effective->lastPickupAt.isEmpty());
        // The id came as the number 42 and is kept as text, ready to be put in a path.
        QCOMPARE(d.own->dayId, u"42"_s);
        // The "x" beside the holiday is no object and is skipped.
        QCOMPARE(d.overridden.size(), 1);
        QVERIFY(d.overridden.first().movedDayOff);
        // A mark that is no object is none: the day shows as a regular one.
        QVERIFY(!m.days.at(1).effective && !m.days.at(1).own);
        // Addresses are compared here: day() points into the month's own list rather than at a
        // copy, so its result is good only while that month lives and its days stay unchanged.
        QCOMPARE(m.day(u"2024-03-09"_s), &m.days.at(1));
        // A date the answer does not list gives null, so a caller has to test the result before
        // using it.
        QVERIFY(!m.day(u"2024-03-10"_s));
        QCOMPARE(m.events.first().level, u"CITY"_s);
        // Unlike a string among the days, a country with an unreadable code is still an object and
        // keeps its place. Its code is left empty: the 7 does not become "7", as a number would in
        // dayId.
        QCOMPARE(m.countries.size(), 2);
        QVERIFY(m.countries.at(1).code.isEmpty());
    }

    void oddMembers() {
        const CalendarMonth m = CalendarMonth::fromJson(Obj{
            {"month", 202403}, {"canManage", "true"}, {"days", "many"}, {"countryName", QJsonValue::Null}});
        // A numeric month is not turned into text, so 202403 leaves the month empty.
        QVERIFY(m.month.isEmpty());
        // Only a JSON true lets the user change marks.
        QVERIFY(!m.canManage);
        // Empty stands for all three cases: a list of the wrong type (days), a missing list
        // (events) and a null text (countryName).
        QVERIFY(m.days.isEmpty() && m.events.isEmpty() && m.countryName.isEmpty());
        // Only whole numbers pass as ids: 42 reads as "42" above, while 1.5 gives no id. A
        // movedDayOff of 1 stays false, as only a JSON true counts.
        const CalendarMark mark =
            CalendarMark::fromJson(Obj{{"dayId", 1.5}, {"kind", 3}, {"movedDayOff", 1}});
        QVERIFY(mark.dayId.isEmpty() && mark.kind.isEmpty() && !mark.movedDayOff);
    }

    // The bodies of the two writes: the scope's key (null for a branch without a city), the
    // date, and the mark's kind, its four times (an empty one as null) and its note when it has one.
    void writeBodies_data() {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QJsonObject>("expected");
        const CalendarMark mark{.kind = u"SHORT"_s, .note = u"Той"_s, .opensAt = u"10:00"_s};
        // A scope left at its defaults is the network, and its bodies carry no scope key at all.
        const CalendarScope network;
        const CalendarScope city{.level = CalendarScope::Level::city, .id = u"c1"_s};
        // The city level without an id. It must stay distinct from the network: cityId is still
        // written, as null, where the network leaves the key out.
        const CalendarScope noCity{.level = CalendarScope::Level::city};
        const CalendarScope branch{.level = CalendarScope::Level::branch, .id = u"r7"_s};
        QTest::newRow("day at the network")
            << CalendarDayWrite{.mark = mark, .scope = network, .date = u"2024-03-08"_s}.toJson()
            << Obj{{"kind", "SHORT"},
                   {"opensAt", "10:00"},
                   {"closesAt", QJsonValue::Null},
                   {"lastPickupAt", QJsonValue::Null},
                   {"lastDeliveryAt", QJsonValue::Null},
                   {"note", "Той"},
                   {"date", "2024-03-08"}};
        // No note key is expected, as this mark has none. An empty note is left out, whereas an
        // empty time is written as null.
        QTest::newRow("day at a city")
            << CalendarDayWrite{.mark = {.kind = u"CLOSED"_s}, .scope = city, .date = u"2024-03-08"_s}
                   .toJson()
            << Obj{{"kind", "CLOSED"},
                   {"cityId", "c1"},
                   {"date", "2024-03-08"},
                   {"opensAt", QJsonValue::Null},
                   {"closesAt", QJsonValue::Null},
                   {"lastPickupAt", QJsonValue::Null},
                   {"lastDeliveryAt", QJsonValue::Null}};
        QTest::newRow("day at a branch without a city")
            << CalendarDayWrite{.mark = {.kind = u"CLOSED"_s}, .scope = noCity, .date = u"2024-03-08"_s}
                   .toJson()
            << Obj{{"kind", "CLOSED"},
                   {"cityId", QJsonValue::Null},
                   {"date", "2024-03-08"},
                   {"opensAt", QJsonValue::Null},
                   {"closesAt", QJsonValue::Null},
                   {"lastPickupAt", QJsonValue::Null},
                   {"lastDeliveryAt", QJsonValue::Null}};
        QTest::newRow("day at a branch")
            << CalendarDayWrite{.mark = {.kind = u"SHORT"_s, .opensAt = u"10:00"_s, .closesAt = u"15:00"_s},
                                .scope = branch,
                                .date = u"2024-03-08"_s}
                   .toJson()
            << Obj{{"kind", "SHORT"},
                   {"restaurantId", "r7"},
                   {"date", "2024-03-08"},
                   {"opensAt", "10:00"},
                   {"closesAt", "15:00"},
                   {"lastPickupAt", QJsonValue::Null},
                   {"lastDeliveryAt", QJsonValue::Null}};
        // An event's body has only the scope's key, the date and the name; the kind and times
        // belong to day writes.
        QTest::newRow("event at a branch")
            << CalendarEventWrite{.scope = branch, .date = u"2024-03-20"_s, .name = u"Наурыз"_s}.toJson()
            << Obj{{"restaurantId", "r7"}, {"date", "2024-03-20"}, {"name", "Наурыз"}};
        QTest::newRow("event at the network")
            << CalendarEventWrite{.scope = network, .date = u"2024-03-20"_s, .name = u"Наурыз"_s}.toJson()
            << Obj{{"date", "2024-03-20"}, {"name", "Наурыз"}};
    }
    void writeBodies() {
        QFETCH(QJsonObject, body);
        QFETCH(QJsonObject, expected);
        // Whole objects are compared, so an extra or missing key fails the row, and a null member
        // is not the same as an absent one. The order of keys does not matter.
        QCOMPARE(body, expected);
    }

    // A month reads only the level's own id.
    void scopeQuery() {
        const CalendarScope city{.level = CalendarScope::Level::city, .id = u"c1"_s};
        QCOMPARE(city.cityId(), std::optional(u"c1"_s));
        QVERIFY(!city.restaurantId());
        const CalendarScope branch{.level = CalendarScope::Level::branch, .id = u"r7"_s};
        QCOMPARE(branch.restaurantId(), std::optional(u"r7"_s));
        QVERIFY(!branch.cityId());
        // The level decides, not the id: at the default network level a leftover id "x" yields
        // neither key, so it cannot narrow a network query to a city or branch.
        QVERIFY(!CalendarScope{.id = u"x"_s}.cityId() && !CalendarScope{.id = u"x"_s}.restaurantId());
    }
};

TABRO_TEST(CalendarRecordsTest)
#include "calendar_records_test.moc"
