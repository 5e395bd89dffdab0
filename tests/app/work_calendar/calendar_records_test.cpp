// The work calendar's month read from the server's answer: every member of a full month, and how
// missing members, members of another type and ids written as numbers read.
#include "state/work_calendar_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

class CalendarRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QCOMPARE(m.days.size(), 2);
        const CalendarDay& d = m.days.at(0);
        QVERIFY(d.effective && d.own);
        QCOMPARE(d.effective->opensAt, u"10:00"_s);
        QVERIFY(d.effective->lastPickupAt.isEmpty());
        QCOMPARE(d.own->dayId, u"42"_s);
        QCOMPARE(d.overridden.size(), 1);
        QVERIFY(d.overridden.first().movedDayOff);
        // A mark that is no object is none: the day shows as a regular one.
        QVERIFY(!m.days.at(1).effective && !m.days.at(1).own);
        QCOMPARE(m.day(u"2024-03-09"_s), &m.days.at(1));
        QVERIFY(!m.day(u"2024-03-10"_s));
        QCOMPARE(m.events.first().level, u"CITY"_s);
        QCOMPARE(m.countries.size(), 2);
        QVERIFY(m.countries.at(1).code.isEmpty());
    }

    void oddMembers() {
        const CalendarMonth m = CalendarMonth::fromJson(Obj{
            {"month", 202403}, {"canManage", "true"}, {"days", "many"}, {"countryName", QJsonValue::Null}});
        QVERIFY(m.month.isEmpty());
        // Only a JSON true lets the user change marks.
        QVERIFY(!m.canManage);
        QVERIFY(m.days.isEmpty() && m.events.isEmpty() && m.countryName.isEmpty());
        const CalendarMark mark =
            CalendarMark::fromJson(Obj{{"dayId", 1.5}, {"kind", 3}, {"movedDayOff", 1}});
        QVERIFY(mark.dayId.isEmpty() && mark.kind.isEmpty() && !mark.movedDayOff);
    }
};

TABRO_TEST(CalendarRecordsTest)
#include "calendar_records_test.moc"
