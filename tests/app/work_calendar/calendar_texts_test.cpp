// The calendar's texts and grid places without a page: where a day's mark comes from, a day's
// kind and hours, the date caption, month lengths and the grid's blank places, labels, signs
// and screen-reader names.
#include "calendar_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/branch/calendar_marks.h"

using namespace cal;

namespace {
// The expected labels are Russian literals, so the comparisons hold only while Strings::of() with
// no argument yields the Russian texts.
const Strings& ru() {
    return Strings::of();
}
} // namespace

// Builds calendar answers as JSON with the fixture's helpers, parses them with the same fromJson
// calls each time, and compares the resulting texts and grid models with literals. Qt Test finds
// the cases through the private slots: a slot ending in _data fills a table, and the slot of the
// same name without the suffix runs once per row. QFETCH looks columns up by name and type, so a
// renamed column must be renamed in both slots.
class CalendarTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot by its reserved name once, before the first test function, so the
    // theme is set for all of them.
    void initTestCase() { kitTestTheme(); }

    // The arguments of day() are the date, the mark in force, the viewed level's own mark if it
    // has one, and the marks that were replaced. An own mark gives "Задан здесь"; without one the
    // text is "Задан выше" plus the level. Country marks in force are worded as a holiday or a
    // moved day off instead, with no level named.
    void whereText_data() {
        QTest::addColumn<Obj>("day");
        QTest::addColumn<QString>("text");
        const Obj shortNetwork = mark("SHORT", "NETWORK");
        QTest::newRow("moved day off")
            << day("2024-03-09",
                   mark("CLOSED", "COUNTRY", {{"movedDayOff", true}, {"note", "перенос с субботы"}}))
            << u"Выходной по переносу: перенос с субботы"_s;
        QTest::newRow("public holiday")
            << day("2024-03-08", mark("CLOSED", "COUNTRY", {{"note", "Международный женский день"}}))
            << u"Государственный праздник «Международный женский день»"_s;
        QTest::newRow("branch over a network short day")
            << day("2024-03-12", mark("HOLIDAY", "RESTAURANT"),
                   mark("HOLIDAY", "RESTAURANT", {{"dayId", "d1"}}), {shortNetwork})
            << u"Задан здесь, заменяет сеть: короткий день"_s;
        QTest::newRow("network mark at the branch level")
            << day("2024-03-13", mark("SHORT", "NETWORK")) << u"Задан выше: сеть"_s;
        // Two marks are replaced here, yet the text names just the country's, which stands first
        // in the list; the network's short day is not mentioned.
        QTest::newRow("city over a country holiday")
            << day("2024-03-22", mark("HOLIDAY", "CITY"), std::nullopt,
                   {mark("CLOSED", "COUNTRY", {{"note", "Наурыз"}}), shortNetwork})
            << u"Задан выше: город, заменяет праздник страны «Наурыз»"_s;
        // The same network mark is passed as the own mark, which makes the text say "здесь"
        // although the level is the network and not a branch.
        QTest::newRow("network over a moved day off")
            << day("2024-03-09", mark("REGULAR", "NETWORK"), mark("REGULAR", "NETWORK"),
                   {mark("CLOSED", "COUNTRY", {{"movedDayOff", true}, {"note", "с 2 марта"}})})
            << u"Задан здесь, заменяет выходной по переносу: с 2 марта"_s;
        // The movedDayOff flag outranks the kind: the replaced mark is REGULAR but reads as a
        // moved day off. Coming from a city and not the country, it keeps its level name in front.
        QTest::newRow("over a moved day off of another level")
            << day("2024-03-10", mark("CLOSED", "RESTAURANT"), std::nullopt,
                   {mark("REGULAR", "CITY", {{"movedDayOff", true}})})
            << u"Задан выше: филиал, заменяет город: выходной по переносу"_s;
    }
    void whereText() {
        // The local variable hides the fixture's day() function inside this slot; the name has to
        // match the column. The same goes for mark in the slots below.
        QFETCH(Obj, day);
        QFETCH(QString, text);
        QCOMPARE(WorkCalendarScreen::_whereText(CalendarDay::fromJson(day), ru().settings()), text);
    }

    void kindOf_data() {
        QTest::addColumn<Obj>("mark");
        QTest::addColumn<QString>("text");
        QTest::newRow("regular") << mark("REGULAR", "NETWORK") << u"Обычный"_s;
        QTest::newRow("holiday") << mark("HOLIDAY", "CITY") << u"Праздник, работаем"_s;
        QTest::newRow("short") << mark("SHORT", "RESTAURANT") << u"Короткий день"_s;
        QTest::newRow("closed") << mark("CLOSED", "COUNTRY") << u"Закрыто"_s;
        // The kind is CLOSED, as in the row above, so only the flag can change the text from
        // "Закрыто".
        QTest::newRow("moved day off")
            << mark("CLOSED", "COUNTRY", {{"movedDayOff", true}}) << u"Выходной по переносу"_s;
        // A kind with no text of its own is shown as its raw code, not as an empty string.
        QTest::newRow("unknown kind") << mark("INVENTORY", "NETWORK") << u"INVENTORY"_s;
    }
    void kindOf() {
        QFETCH(Obj, mark);
        QFETCH(QString, text);
        QCOMPARE(calendarKindOf(CalendarMark::fromJson(mark), ru().settings()), text);
    }

    void hours_data() {
        QTest::addColumn<Obj>("mark");
        QTest::addColumn<QString>("text");
        // Pickup and delivery are QJsonValue so that a row can pass a default-constructed one,
        // which is JSON null and stands for a time that is not set.
        const auto times = [](const char* opens, const char* closes, QJsonValue pickup, QJsonValue delivery) {
            return mark("SHORT", "NETWORK",
                        {{"opensAt", opens},
                         {"closesAt", closes},
                         {"lastPickupAt", pickup},
                         {"lastDeliveryAt", delivery}});
        };
        QTest::newRow("closed without hours") << mark("CLOSED", "NETWORK") << u"Не работает"_s;
        QTest::newRow("only opening and closing")
            << times("10:00", "18:00", QJsonValue(), QJsonValue()) << u"с 10:00 до 18:00"_s;
        // Each last time is judged separately against closing: pickup at 22:30 is before 23:00 and
        // is shown, while delivery at 23:00 equals closing and is dropped.
        QTest::newRow("pickup earlier")
            << times("10:00", "23:00", "22:30", "23:00") << u"с 10:00 до 23:00, самовывоз до 22:30"_s;
        QTest::newRow("both equal to closing left out")
            << times("09:00", "17:00", "17:00", "17:00") << u"с 09:00 до 17:00"_s;
        QTest::newRow("both earlier") << times("09:00", "17:00", "16:30", "16:00")
                                      << u"с 09:00 до 17:00, самовывоз до 16:30, доставка до 16:00"_s;
    }
    void hours() {
        QFETCH(Obj, mark);
        QFETCH(QString, text);
        QCOMPARE(hoursText(CalendarMark::fromJson(mark), ru()), text);
    }

    void dayTitles() {
        QCOMPARE(dayTitle(u"2025-03-08"_s, ru()), u"8 марта, сб"_s);
        QCOMPARE(dayTitle(u"2024-12-30"_s, ru()), u"30 декабря, пн"_s);
        // Text that does not parse as a date comes back unchanged, so the caption is never blank
        // for it.
        QCOMPARE(dayTitle(u"not a day"_s, ru()), u"not a day"_s);
    }

    // Monday-first places: the blanks before the 1st and one cell per day of the Gregorian month.
    void gridPlaces_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("days");
        QTest::newRow("1st on a Monday") << QDate(2024, 4, 1) << 0 << 30;
        QTest::newRow("1st on a Sunday") << QDate(2024, 9, 1) << 6 << 30;
        QTest::newRow("February 2024") << QDate(2024, 2, 1) << 3 << 29;
        QTest::newRow("February 2025") << QDate(2025, 2, 1) << 5 << 28;
        QTest::newRow("February 2000") << QDate(2000, 2, 1) << 1 << 29;
        QTest::newRow("February 2100") << QDate(2100, 2, 1) << 0 << 28;
        QTest::newRow("December") << QDate(2024, 12, 1) << 6 << 31;
    }
    void gridPlaces() {
        QFETCH(QDate, first);
        QFETCH(int, blanks);
        QFETCH(int, days);
        const QString key = first.toString(u"yyyy-MM"_s);
        const CalendarGridModel model =
            WorkCalendarScreen::_gridModel(CalendarMonth::fromJson(monthAnswer(key)), first, ru());
        QCOMPARE(model.blanks, blanks);
        QCOMPARE(model.cells.size(), days);
        // The month length function is checked on its own too, so it and the grid cannot drift
        // apart unnoticed.
        QCOMPARE(calendarMonthDays(first.year(), first.month()), days);
        QCOMPARE(model.cells.first().date, key + u"-01"_s);
        // The day needs no zero padding here because a month's last day, 28 to 31, has two digits.
        QCOMPARE(model.cells.last().date, key + u'-' + QString::number(days));
    }

    // Labels: a country holiday by its name, another level's mark by its kind and lighter than
    // the viewed level's own; an event on an unmarked day; today; what a screen reader hears.
    void gridCells() {
        // Four days carry marks and two carry events. The 15th has both, the 20th has an event
        // alone, and the 1st has neither.
        const Obj month = monthAnswer(
            u"2024-03"_s,
            {{"today", "2024-03-12"},
             {"days", QJsonArray{day("2024-03-08",
                                     mark("CLOSED", "COUNTRY", {{"note", "Международный женский день"}})),
                                 day("2024-03-12", mark("SHORT", "NETWORK")),
                                 day("2024-03-15", mark("HOLIDAY", "RESTAURANT"),
                                     mark("HOLIDAY", "RESTAURANT", {{"dayId", "d15"}})),
                                 day("2024-03-22", mark("CLOSED", "COUNTRY"))}},
             {"events", QJsonArray{calEvent("e1", "Концерт", "2024-03-20", "NETWORK"),
                                   calEvent("e2", "Матч", "2024-03-15", "RESTAURANT")}}});
        const CalendarGridModel model =
            WorkCalendarScreen::_gridModel(CalendarMonth::fromJson(month), QDate(2024, 3, 1), ru());
        // Blanks are a count and take no place in cells, so day 8 is cells[7] even though March
        // 2024 starts on a Friday. There is no range check: d must be 1 to 31.
        const auto cell = [&model](int d) { return model.cells[d - 1]; };
        QCOMPARE(cell(8).label, u"Международный женский день"_s);
        QCOMPARE(cell(8).tone, TabroStatus::problem);
        QCOMPARE(cell(8).accessibleName, u"8 марта, пт, Международный женский день"_s);
        QCOMPARE(cell(12).label, u"Короткий день"_s);
        QCOMPARE(cell(12).tone, TabroStatus::attention);
        QVERIFY(!cell(12).own);
        // Today is taken from the answer's "today" field, not from the machine's clock, which
        // keeps this check stable on whatever day it runs.
        QVERIFY(cell(12).today);
        QCOMPARE(cell(15).label, u"Праздник, работаем"_s);
        QVERIFY(cell(15).own);
        QVERIFY(cell(15).events);
        // A country mark without a name reads as its kind.
        QCOMPARE(cell(22).label, u"Закрыто"_s);
        // An event sets only its own flag: the day gets no kind and no label, and the event's
        // title does not enter the accessible name, which stays the bare date caption.
        QVERIFY(!cell(20).kind);
        QVERIFY(cell(20).events);
        QVERIFY(cell(20).label.isEmpty());
        QCOMPARE(cell(20).accessibleName, u"20 марта, ср"_s);
        QVERIFY(!cell(1).today && !cell(1).events && !cell(1).kind);
    }
};

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below, after the class;
// without it the class's meta-object code would be missing at link time.
TABRO_TEST(CalendarTextsTest)
#include "calendar_texts_test.moc"
