// The work calendar page over the fake server, driven as the user drives it: the levels each
// scope may view and the switch between them, stepping months (over the year's end, the one
// settle to the server's month), overlapping loads, the grid and its panels for a reader and
// a manager, every write's body through the day dialog's seam and the add-event dialog, busy,
// the country, a failed load with its retry, and the page closed under its requests.
#include "app_language.h"
#include "calendar_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/common/area_registry.h"
#include "ui/common/load_failed.h"

#include <QComboBox>

#include <algorithm>

using namespace cal;

namespace {

QJsonArray marchDays() {
    return {day("2024-03-08", mark("CLOSED", "COUNTRY", {{"note", "Международный женский день"}})),
            day("2024-03-12", mark("SHORT", "NETWORK", {{"opensAt", "10:00"}, {"closesAt", "18:00"}}),
                mark("SHORT", "NETWORK", {{"dayId", "d 12/x"}})),
            day("2024-03-20",
                mark("CLOSED", "CITY", {{"opensAt", "10:00"}, {"closesAt", "18:00"}, {"note", "Ремонт"}}))};
}

QJsonArray marchEvents() {
    return {calEvent("e1", "Концерт", "2024-03-18", "NETWORK"),
            calEvent("e2", "Матч", "2024-03-22", "RESTAURANT")};
}

// The widgets under a root as they stand: whether later none was made or dropped.
struct SameWidgets {
    QWidget* root;
    QList<QPointer<QWidget>> widgets;
    explicit SameWidgets(QWidget* under) : root(under) {
        for (QWidget* w : under->findChildren<QWidget*>())
            widgets.append(w);
    }
    bool operator()() const {
        return root->findChildren<QWidget*>().size() == widgets.size() &&
               std::all_of(widgets.begin(), widgets.end(), [](const QPointer<QWidget>& w) { return !w.isNull(); });
    }
};

TabroSelect* select(const QString& name) {
    return qobject_cast<TabroSelect*>(visibleNamed(name));
}

} // namespace

class CalendarScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void levelsByScope_data() {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("branchHasCity");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<QString>("firstAsked");
        QTest::newRow("network") << u"NETWORK"_s << true << QStringList{"NETWORK", "CITY", "RESTAURANT"}
                                 << u"2024-03"_s;
        QTest::newRow("city") << u"CITY"_s << true << QStringList{"CITY", "RESTAURANT"}
                              << u"2024-03 cityId=c1"_s;
        QTest::newRow("neither") << QString() << true << QStringList{"RESTAURANT"}
                                 << u"2024-03 restaurantId=r2"_s;
        // A branch without a city is never offered a city level: its network days would pass for the city's.
        QTest::newRow("network, no city")
            << u"NETWORK"_s << false << QStringList{"NETWORK", "RESTAURANT"} << u"2024-03"_s;
        QTest::newRow("city, no city")
            << u"CITY"_s << false << QStringList{"RESTAURANT"} << u"2024-03 restaurantId=r2"_s;
    }
    void levelsByScope() {
        QFETCH(QString, scope);
        QFETCH(bool, branchHasCity);
        QFETCH(QStringList, levels);
        QFETCH(QString, firstAsked);
        CalendarPage p(scope, QDate(2024, 3, 5), 1100, branchHasCity);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QCOMPARE(p.screen->_levels(), levels);
        QCOMPARE(p.screen->level(), levels.first());
        QCOMPARE(p.monthsAsked(), QStringList{firstAsked});
        QCOMPARE(p.ScreenHarness::shows(u"calendarLevel"_s), levels.size() > 1);
        if (levels.size() == 1) {
            QCOMPARE(p.text(u"calendarLevelNote"_s),
                     u"День филиала заменяет день города и сети только в этом филиале."_s);
            return;
        }
        for (const QString& level : levels)
            QVERIFY2(p.find(u"calendarLevel-"_s + level), qPrintable(level));
        if (levels.contains(u"CITY"_s))
            QTRY_COMPARE(p.screen->_levelLabel(u"CITY"_s), u"Алматы"_s);
        QCOMPARE(p.screen->_levelLabel(u"RESTAURANT"_s), u"Достык"_s);
        // Choosing the shown level asks nothing; another clears the month and loads it.
        p.press(u"calendarLevel-"_s + levels.first());
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.monthsAsked().size(), 1);
        p.press(u"calendarLevel-RESTAURANT"_s);
        QCOMPARE(p.screen->level(), u"RESTAURANT"_s);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QCOMPARE(p.monthsAsked().last(), u"2024-03 restaurantId=r2"_s);
        QCOMPARE(p.text(u"calendarLevelNote"_s),
                 u"День филиала заменяет день города и сети только в этом филиале."_s);
    }

    // December steps to January of the next year and back; the title follows.
    void stepsOverTheYear() {
        CalendarPage p(u"NETWORK"_s, QDate(2024, 12, 20));
        QVERIFY(p.showsMonth(u"2024-12"_s));
        QCOMPARE(p.text(u"calendarMonthTitle"_s), u"Декабрь 2024"_s);
        p.press(u"calendarNext"_s);
        QVERIFY(p.showsMonth(u"2025-01"_s));
        QCOMPARE(p.text(u"calendarMonthTitle"_s), u"Январь 2025"_s);
        p.press(u"calendarPrev"_s);
        QVERIFY(p.showsMonth(u"2024-12"_s));
        QCOMPARE(p.monthsAsked(), (QStringList{"2024-12", "2025-01", "2024-12"}));
    }

    // The computer is still in January where the server already counts February: the first load
    // moves to February once; later steps never jump, although "today" stays in February.
    void settlesOnceToTheServersMonth() {
        CalendarPage p(u"NETWORK"_s, QDate(2025, 1, 31), 1100, true, [](CalendarPage& page) {
            for (const char* month : {"2025-01", "2025-02", "2025-03"})
                page.months->insert(month, monthAnswer(month, {{"today", "2025-02-01"}}));
        });
        QVERIFY(p.showsMonth(u"2025-02"_s));
        QCOMPARE(p.screen->month(), QDate(2025, 2, 1));
        p.press(u"calendarNext"_s);
        QVERIFY(p.showsMonth(u"2025-03"_s));
        p.press(u"calendarPrev"_s);
        QVERIFY(p.showsMonth(u"2025-02"_s));
        p.press(u"calendarPrev"_s);
        QVERIFY(p.showsMonth(u"2025-01"_s));
        QCOMPARE(p.monthsAsked(), (QStringList{"2025-01", "2025-02", "2025-03", "2025-02", "2025-01"}));
    }

    // Two quick arrows answered in either order: only the newest month fills the page.
    void quickArrowsShowOnlyTheShownMonth_data() {
        QTest::addColumn<bool>("newerFirst");
        QTest::newRow("newer answered first") << true;
        QTest::newRow("older answered first") << false;
    }
    void quickArrowsShowOnlyTheShownMonth() {
        QFETCH(bool, newerFirst);
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5));
        QVERIFY(p.showsMonth(u"2024-03"_s));
        FakeHold april;
        FakeHold may;
        p.gates->insert(u"2024-04"_s, april);
        p.gates->insert(u"2024-05"_s, may);
        p.months->insert(
            u"2024-04"_s,
            monthAnswer(u"2024-04"_s, {{"days", QJsonArray{day("2024-04-02", mark("CLOSED", "NETWORK"))}}}));
        p.press(u"calendarNext"_s);
        QVERIFY(april.waitForRequest());
        QVERIFY(!p.screen->loadedMonth());
        QVERIFY(p.ScreenHarness::shows(u"calendarLoading"_s));
        p.press(u"calendarNext"_s);
        QVERIFY(may.waitForRequest());
        (newerFirst ? may : april).release();
        (newerFirst ? april : may).release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.screen->month(), QDate(2024, 5, 1));
        QVERIFY(p.screen->loadedMonth());
        QCOMPARE(p.screen->loadedMonth()->month, u"2024-05"_s);
        QVERIFY(!p.day(u"calendarDay-2024-04-02"_s));
        QVERIFY(p.day(u"calendarDay-2024-05-31"_s));
        QCOMPARE(p.text(u"calendarMonthTitle"_s), u"Май 2024"_s);
    }

    // The network's month still on its way when the branch level is chosen: the branch's wins.
    void levelChangeDuringALoad() {
        FakeHold network;
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [&network](CalendarPage& page) {
            page.gates->insert(u"2024-03"_s, network);
            page.months->insert(u"2024-03"_s, monthAnswer(u"2024-03"_s, {{"days", marchDays()}}));
            page.months->insert(u"2024-03/r2"_s, monthAnswer(u"2024-03"_s, {{"canManage", false}}));
        });
        QVERIFY(network.waitForRequest());
        p.press(u"calendarLevel-RESTAURANT"_s);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        network.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.screen->level(), u"RESTAURANT"_s);
        QVERIFY(!p.screen->_canManage());
        QVERIFY(p.screen->loadedMonth()->days.isEmpty());
    }

    // The server answered the newest load with another month: nothing of it shows.
    void answerOfAnotherMonthIsDropped() {
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-04"_s, monthAnswer(u"2024-03"_s, {{"days", marchDays()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        p.press(u"calendarNext"_s);
        QVERIFY(p.f->server.waitForRequest("GET", kCalendar, 2));
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(!p.screen->loadedMonth());
        QVERIFY(!p.find(u"calendarGrid"_s));
    }

    // A write answered with another month's answer leaves the page as it was; its message shows.
    void writeAnsweredForAnotherMonth() {
        CalendarPage p(QString(), QDate(2024, 3, 5));
        QVERIFY(p.showsMonth(u"2024-03"_s));
        p.server().on("POST", kCalendar + "/events",
                      FakeResponse::json(monthAnswer(u"2024-04"_s, {{"events", marchEvents()}})));
        p.press(u"addEvent"_s);
        QTRY_VERIFY(visibleNamed("eventName"));
        Hosted::typeAnywhere("eventName", u"Матч"_s);
        Hosted::pressAnywhere("saveEvent");
        QTRY_VERIFY(p.message() && p.message()->text == u"Событие добавлено"_s);
        QCOMPARE(p.screen->loadedMonth()->month, u"2024-03"_s);
        QVERIFY(p.screen->loadedMonth()->events.isEmpty());
        QVERIFY(p.find(u"calendarEventsEmpty"_s));
        QCOMPARE(p.monthsAsked().size(), 1);
    }

    // A write answered after the level was switched: the shown level's month stays.
    void writeAnsweredAfterALevelSwitch() {
        DayDialogSeam seam;
        *seam.answer = DayResult{.mark = CalendarMark{.kind = u"CLOSED"_s}};
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-03/r2"_s, monthAnswer(u"2024-03"_s, {{"canManage", false}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        FakeHold gate;
        p.server().on("PUT", kCalendar + "/days",
                      FakeResponse::json(monthAnswer(u"2024-03"_s, {{"days", marchDays()}})).held(gate));
        p.press(u"calendarDay-2024-03-04"_s);
        QVERIFY(gate.waitForRequest());
        p.press(u"calendarLevel-RESTAURANT"_s);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        gate.release();
        QTRY_VERIFY(p.message() && p.message()->text == u"День сохранён"_s);
        QVERIFY(!p.screen->_canManage());
        QVERIFY(p.screen->loadedMonth()->days.isEmpty());
    }

    // A reader sees the marks but no way to change them, and the short empty text.
    void readerSeesNoButtons() {
        CalendarPage p(QString(), QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-03"_s,
                                monthAnswer(u"2024-03"_s, {{"canManage", false}, {"events", marchEvents()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QCOMPARE(p.text(u"calendarDaysEmpty"_s), u"В этом месяце особых дней нет."_s);
        QVERIFY(p.rowOf(u"calendarEventRows"_s, u"calendarEvent-e2"_s) >= 0);
        QVERIFY(!p.find(u"addEvent"_s));
        QVERIFY(!p.rowRemovable(u"calendarEventRows"_s, u"calendarEvent-e2"_s));
        QVERIFY(!p.find(u"calendarCountry"_s));
    }

    // At the branch level only the branch's event can be removed here, at once, by its id.
    void eventsOfTheViewedLevelOnly() {
        CalendarPage p(QString(), QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(
                u"2024-03"_s, monthAnswer(u"2024-03"_s, {{"days", marchDays()}, {"events", marchEvents()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QVERIFY(p.rowOf(u"calendarEventRows"_s, u"calendarEvent-e1"_s) >= 0);
        QVERIFY(!p.rowRemovable(u"calendarEventRows"_s, u"calendarEvent-e1"_s));
        // A closed day shows no hours though its mark has them; a mark's own note comes first.
        QCOMPARE(p.rowLine(u"calendarDayRows"_s, u"calendarRow-2024-03-20"_s),
                 u"Ремонт. Задан выше: город"_s);
        QCOMPARE(p.rowLine(u"calendarDayRows"_s, u"calendarRow-2024-03-12"_s),
                 u"с 10:00 до 18:00. Задан здесь"_s);
        QVERIFY(p.rowRemovable(u"calendarEventRows"_s, u"calendarEvent-e2"_s));
        p.server().on("DELETE", kCalendar + "/events/**", FakeResponse::json(monthAnswer(u"2024-03"_s)));
        p.pressRow(u"calendarEventRows"_s, u"calendarEvent-e2"_s, true);
        QTRY_VERIFY(p.message() && p.message()->text == u"Событие убрано"_s);
        QVERIFY(p.find(u"calendarEventsEmpty"_s));
        QCOMPARE(p.f->server.count("DELETE", kCalendar + "/events/e2"), 1);
    }

    // A removal the server took without a body: its message shows and the month stays as shown.
    void writeTakenWithoutABody() {
        CalendarPage p(QString(), QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-03"_s, monthAnswer(u"2024-03"_s, {{"events", marchEvents()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        p.server().on("DELETE", kCalendar + "/events/**", FakeResponse::empty(204));
        p.pressRow(u"calendarEventRows"_s, u"calendarEvent-e2"_s, true);
        QTRY_VERIFY(p.message() && p.message()->text == u"Событие убрано"_s);
        QVERIFY(p.rowOf(u"calendarEventRows"_s, u"calendarEvent-e2"_s) >= 0);
        QTRY_VERIFY(!p.screen->busy());
        // The keyboard's way: Delete on the current row; a row of another level stays.
        auto* rows = p.find<CalendarRows>(u"calendarEventRows"_s);
        rows->setCurrent(0);
        QTest::keyClick(rows, Qt::Key_Delete);
        rows->setCurrent(1);
        QTest::keyClick(rows, Qt::Key_Delete);
        QTRY_COMPARE(p.f->server.count("DELETE", kCalendar + "/events/e2"), 2);
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.f->server.count("DELETE", kCalendar + "/events/e1"), 0);
    }

    // The add dialog offers every day of February 2024 from the 1st and takes a trimmed name only.
    void addEventDialog() {
        CalendarPage p(QString(), QDate(2024, 2, 10));
        QVERIFY(p.showsMonth(u"2024-02"_s));
        p.server().on("POST", kCalendar + "/events", FakeResponse::json(monthAnswer(u"2024-02"_s)));
        p.press(u"addEvent"_s);
        QTRY_VERIFY(visibleNamed("eventName"));
        TabroSelect* date = select(u"eventDate"_s);
        QVERIFY(date);
        QCOMPARE(date->combo()->count(), 29);
        QCOMPARE(date->combo()->currentText(), u"1 февраля, чт"_s);
        QCOMPARE(date->combo()->itemText(28), u"29 февраля, чт"_s);
        QVERIFY(!Hosted::enabledAnywhere("saveEvent"));
        Hosted::typeAnywhere("eventName", u"   "_s);
        QVERIFY(!Hosted::enabledAnywhere("saveEvent"));
        Hosted::typeAnywhere("eventName", u"  Матч  "_s);
        QVERIFY(Hosted::enabledAnywhere("saveEvent"));
        Hosted::chooseIn(date, u"10 февраля, сб"_s);
        Hosted::pressAnywhere("saveEvent");
        QTRY_COMPARE(p.f->server.count("POST", kCalendar + "/events"), 1);
        QCOMPARE(p.bodiesTo(u"/calendar/events"_s),
                 (QList<Obj>{Obj{{"restaurantId", "r2"}, {"date", "2024-02-10"}, {"name", "Матч"}}}));
    }

    // A saved day carries the viewed level's keys and the date; a removal goes by the own mark's
    // id as one path segment; a removal without an own mark sends nothing.
    void dayWritesPerLevel_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<Obj>("target");
        QTest::newRow("network") << u"NETWORK"_s << Obj{};
        QTest::newRow("city") << u"CITY"_s << Obj{{"cityId", "c1"}};
        QTest::newRow("branch") << u"RESTAURANT"_s << Obj{{"restaurantId", "r2"}};
    }
    void dayWritesPerLevel() {
        QFETCH(QString, level);
        QFETCH(Obj, target);
        DayDialogSeam seam;
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            for (const char* where : {"2024-03", "2024-03/c1", "2024-03/r2"})
                page.months->insert(where, monthAnswer(u"2024-03"_s, {{"days", marchDays()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        if (level != u"NETWORK") {
            p.press(u"calendarLevel-"_s + level);
            QVERIFY(p.showsMonth(u"2024-03"_s));
        }
        const Obj saved = monthAnswer(u"2024-03"_s, {{"days", QJsonArray{marchDays()[0]}}});
        p.server().on("PUT", kCalendar + "/days", FakeResponse::json(saved));
        p.server().on("DELETE", kCalendar + "/days/**", FakeResponse::json(saved));
        const Obj body{{"kind", "SHORT"},
                       {"opensAt", "10:00"},
                       {"closesAt", "18:00"},
                       {"lastPickupAt", QJsonValue()},
                       {"lastDeliveryAt", QJsonValue()}};
        *seam.answer = DayResult{
            .mark = CalendarMark{.kind = u"SHORT"_s, .opensAt = u"10:00"_s, .closesAt = u"18:00"_s}};
        p.press(u"calendarDay-2024-03-05"_s);
        QTRY_COMPARE(p.f->server.count("PUT", kCalendar + "/days"), 1);
        QTRY_VERIFY(p.message() && p.message()->text == u"День сохранён"_s);
        Obj expected = body;
        for (auto it = target.begin(); it != target.end(); ++it)
            expected.insert(it.key(), it.value());
        expected.insert("date", "2024-03-05");
        QCOMPARE(p.bodiesTo(u"/calendar/days"_s), QList<Obj>{expected});
        QCOMPARE(seam.asked->size(), 1);
        QVERIFY(!seam.asked->first().day);
        QVERIFY(seam.asked->first().canManage);
        QCOMPARE(seam.asked->first().levelLabel, p.screen->_levelLabel(level));
        // The answer replaced the month: only the 8th is marked now.
        QTRY_COMPARE(p.rowOf(u"calendarDayRows"_s, u"calendarRow-2024-03-12"_s), -1);

        // A removal without an own mark sends nothing; with one it goes by that mark's id.
        *seam.answer = DayResult{.remove = true};
        p.pressRow(u"calendarDayRows"_s, u"calendarRow-2024-03-08"_s);
        QTRY_COMPARE(seam.asked->size(), 2);
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.f->server.requests("DELETE", kCalendar + "/days/d 12/x").size(), 0);
        p.server().on("GET", kCalendar,
                      FakeResponse::json(monthAnswer(u"2024-03"_s, {{"days", marchDays()}})));
        p.press(u"calendarNext"_s);
        p.press(u"calendarPrev"_s);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        p.press(u"calendarDay-2024-03-12"_s);
        QTRY_COMPARE(requestlog::writes(p.server(), u"/x"_s).size(), 1);
        const FakeRequest removal = requestlog::writes(p.server(), u"/x"_s).first();
        QCOMPARE(removal.method, QByteArray("DELETE"));
        QVERIFY2(removal.rawTarget.endsWith("/calendar/days/d%2012%2Fx"), removal.rawTarget.constData());
        QTRY_VERIFY(p.message() && p.message()->text == u"День снят"_s);
    }

    // While a change is on its way the days, rows, event buttons and the country do not react;
    // the months and levels do.
    void busyHoldsTheChanges() {
        DayDialogSeam seam;
        *seam.answer = DayResult{.mark = CalendarMark{.kind = u"CLOSED"_s}};
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(
                u"2024-03"_s, monthAnswer(u"2024-03"_s, {{"days", marchDays()}, {"events", marchEvents()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        FakeHold gate;
        p.server().on("PUT", kCalendar + "/days", FakeResponse::json(monthAnswer(u"2024-03"_s)).held(gate));
        QVERIFY(p.tappable(u"calendarDay-2024-03-01"_s) &&
                p.rowTappable(u"calendarDayRows"_s, u"calendarRow-2024-03-12"_s));
        QVERIFY(p.rowRemovable(u"calendarEventRows"_s, u"calendarEvent-e1"_s) && p.enabled(u"addEvent"_s) &&
                p.enabled(u"calendarCountry"_s));
        p.press(u"calendarDay-2024-03-01"_s);
        QVERIFY(gate.waitForRequest());
        QTRY_VERIFY(p.screen->busy());
        QVERIFY(!p.tappable(u"calendarDay-2024-03-01"_s));
        QVERIFY(!p.rowTappable(u"calendarDayRows"_s, u"calendarRow-2024-03-12"_s));
        QVERIFY(!p.rowRemovable(u"calendarEventRows"_s, u"calendarEvent-e1"_s));
        QVERIFY(!p.enabled(u"addEvent"_s));
        QVERIFY(!p.enabled(u"calendarCountry"_s));
        QVERIFY(p.enabled(u"calendarPrev"_s) && p.enabled(u"calendarNext"_s));
        QVERIFY(p.find(u"calendarLevel-CITY"_s) && p.find(u"calendarLevel-CITY"_s)->isEnabled());
        // A press while busy opens nothing.
        p.pressRow(u"calendarDayRows"_s, u"calendarRow-2024-03-12"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(seam.asked->size(), 1);
        gate.release();
        QTRY_VERIFY(!p.screen->busy());
        QTRY_VERIFY(p.tappable(u"calendarDay-2024-03-01"_s));
        QTRY_VERIFY(p.message() && p.message()->text == u"День сохранён"_s);
    }

    // Each day is reached by the keyboard and named for a screen reader: Tab walks the days
    // in order and Enter opens the one reached.
    void daysByKeyboard() {
        DayDialogSeam seam;
        CalendarPage p(QString(), QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-03"_s, monthAnswer(u"2024-03"_s, {{"days", marchDays()}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        const auto eighth = p.day(u"calendarDay-2024-03-08"_s);
        QVERIFY(eighth);
        QCOMPARE(eighth->accessibleName, u"8 марта, пт, Международный женский день"_s);
        QCOMPARE(p.day(u"calendarDay-2024-03-09"_s)->accessibleName, u"9 марта, сб"_s);
        CalendarMonthGrid* grid = p.grid();
        p.window->activateWindow();
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        grid->setCurrent(eighth->row);
        QCOMPARE(grid->accessibleName(), u"8 марта, пт, Международный женский день"_s);
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(grid->hasFocus());
        QCOMPARE(grid->current(), p.day(u"calendarDay-2024-03-09"_s)->row);
        QCOMPARE(grid->accessibleName(), u"9 марта, сб"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(seam.asked->size(), 1);
        QCOMPARE(seam.asked->first().date, u"2024-03-09"_s);
    }

    // A saved day, a reload after the country changed and the keys redraw the month in the
    // widgets it stands in: the days are painted, the panels' rows are filled anew.
    void aReloadMakesNoWidgets() {
        DayDialogSeam seam;
        const Obj first = monthAnswer(u"2024-03"_s, {{"days", marchDays()},
                                                     {"events", marchEvents()},
                                                     {"country", "KZ"},
                                                     {"countryName", "Казахстан"}});
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true,
                       [&first](CalendarPage& page) { page.months->insert(u"2024-03"_s, first); });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QWidget* page = p.need(u"calendarScroll"_s);
        QVERIFY(page);
        const SameWidgets same(page);
        const auto cellOf = [&p](const QString& date) {
            for (const CalendarCell& cell : p.grid()->model().cells)
                if (cell.date == date)
                    return cell;
            return CalendarCell{};
        };

        QJsonArray days = marchDays();
        days.append(day("2024-03-05", mark("SHORT", "NETWORK"), mark("SHORT", "NETWORK", {{"dayId", "d5"}})));
        Obj saved = first;
        saved.insert("days", days);
        saved.insert("events", QJsonArray{marchEvents()[0]});
        p.server().on("PUT", kCalendar + "/days", FakeResponse::json(saved));
        *seam.answer = DayResult{.mark = CalendarMark{.kind = u"SHORT"_s}};
        p.press(u"calendarDay-2024-03-05"_s);
        QTRY_VERIFY(p.message() && p.message()->text == u"День сохранён"_s);
        QCOMPARE(cellOf(u"2024-03-05"_s).kind, std::optional<QString>(u"SHORT"_s));
        QVERIFY(p.rowOf(u"calendarDayRows"_s, u"calendarRow-2024-03-05"_s) >= 0);
        QCOMPARE(p.rowOf(u"calendarEventRows"_s, u"calendarEvent-e2"_s), -1);
        QVERIFY(!cellOf(u"2024-03-22"_s).events);
        QVERIFY(same());

        Obj without = saved;
        without.insert("country", QJsonValue());
        without.insert("countryName", QJsonValue());
        p.months->insert(u"2024-03"_s, without);
        p.server().on("PUT", kCalendar + "/settings", FakeResponse::json(Obj{{"country", QJsonValue()}}));
        Hosted::chooseIn(select(u"calendarCountry"_s), u"Без праздников"_s);
        QTRY_COMPARE(p.monthsAsked().size(), 2);
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.text(u"calendarCountryText"_s), u"Государственные праздники не действуют."_s);
        QCOMPARE(select(u"calendarCountry"_s)->combo()->currentText(), u"Без праздников"_s);
        QVERIFY(same());

        CalendarMonthGrid* grid = p.grid();
        p.window->activateWindow();
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        // The keys start from the day pressed last.
        QCOMPARE(grid->current(), 4);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->current(), 12);
        QCOMPARE(grid->accessibleName(), cellOf(u"2024-03-13"_s).accessibleName);
        QTest::keyClick(grid, Qt::Key_End);
        QCOMPARE(grid->current(), 30);
        // Past the last day Tab leaves the month.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
        QVERIFY(same());
    }

    // A change of language re-texts the month where it stands: no widget is made or dropped, the
    // country's drop-down keeps its choice and the focus, nothing is asked of the server, and the
    // weekday captions, legend, panels, button and rows read in the new language.
    void aLanguageSwitchKeepsTheMonth() {
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-03"_s, monthAnswer(u"2024-03"_s, {{"days", marchDays()},
                                                                         {"events", marchEvents()},
                                                                         {"country", "KZ"},
                                                                         {"countryName", "Казахстан"}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QWidget* page = p.need(u"calendarScroll"_s);
        QVERIFY(page);
        const SameWidgets same(page);
        TabroSelect* country = select(u"calendarCountry"_s);
        QVERIFY(country);
        p.window->activateWindow();
        country->combo()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(country->combo()->hasFocus());
        const int chosen = country->combo()->currentIndex();
        const auto words = [&p] {
            QStringList out;
            for (const char* panel : {"calendarDays", "calendarEvents", "calendarCountryPanel"})
                for (QLabel* title : p.need(panel)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    out << title->text();
            out << p.text(u"calendarIntro"_s) << p.need(u"calendarLegend"_s)->accessibleName() << p.text(u"addEvent"_s)
                << p.find<CalendarRows>(u"calendarDayRows"_s)->rows()[0].title
                << p.grid()->model().cells[0].accessibleName;
            return out;
        };
        const auto captions = [&p] { return p.grid()->grab(QRect(0, 0, p.grid()->width(), 24)).toImage(); };
        const QStringList before = words();
        const QImage captionsBefore = captions();
        const qsizetype asked = p.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const QStringList after = words();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i)
            QVERIFY2(after[i] != before[i] && !after[i].isEmpty(), qPrintable(before[i]));
        QVERIFY(captions() != captionsBefore);
        QVERIFY(same());
        QCOMPARE(select(u"calendarCountry"_s), country);
        QCOMPARE(country->combo()->currentIndex(), chosen);
        QVERIFY(country->combo()->hasFocus());
        QCOMPARE(p.server().requests().size(), asked);
    }

    // The network's country: its text, the options and "Без праздников" sent as null, then a load.
    void countryAtTheNetworkLevel() {
        CalendarPage p(u"NETWORK"_s, QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.months->insert(u"2024-03"_s,
                                monthAnswer(u"2024-03"_s, {{"country", "KZ"}, {"countryName", "Казахстан"}}));
        });
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QCOMPARE(
            p.text(u"calendarCountryText"_s),
            u"Государственные праздники: Казахстан, с переносами выходных. Любой день можно поправить днём сети."_s);
        TabroSelect* country = select(u"calendarCountry"_s);
        QVERIFY(country);
        QCOMPARE(country->combo()->currentText(), u"Казахстан"_s);
        QCOMPARE(country->combo()->count(), 2);
        Hosted::chooseIn(country, u"Без праздников"_s);
        QTRY_COMPARE(p.f->server.count("PUT", kCalendar + "/settings"), 1);
        QCOMPARE(p.bodiesTo(u"/calendar/settings"_s), (QList<Obj>{Obj{{"country", QJsonValue()}}}));
        QTRY_COMPARE(p.monthsAsked().size(), 2);
        QVERIFY(!p.message());
        // Not offered at a lower level.
        p.press(u"calendarLevel-RESTAURANT"_s);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QVERIFY(!p.find(u"calendarCountry"_s));
    }

    // A failed load shows in the month's frame; its retry loads the month.
    void failedLoadRetries() {
        CalendarPage p(QString(), QDate(2024, 3, 5), 1100, true, [](CalendarPage& page) {
            page.server().queue("GET", kCalendar, FakeResponse::error(500, "INTERNAL"));
        });
        QTRY_VERIFY(p.find<LoadFailed>(u"loadError"_s) && p.find<LoadFailed>(u"loadError"_s)->isVisible());
        QVERIFY(!p.screen->loadedMonth());
        p.press(u"loadRetry"_s);
        QVERIFY(p.showsMonth(u"2024-03"_s));
        QVERIFY(!p.ScreenHarness::shows(u"calendarLoading"_s));
    }

    // Closed while a load or a write waits: the late answers reach nothing.
    void closedUnderItsRequests() {
        {
            FakeHold gate;
            CalendarPage p(QString(), QDate(2024, 3, 5), 1100, true,
                           [&gate](CalendarPage& page) { page.gates->insert(u"2024-03/r2"_s, gate); });
            QVERIFY(gate.waitForRequest());
            delete p.screen.data();
            gate.release();
            QVERIFY(allAnswered(*p.c().api().client()));
        }
        {
            DayDialogSeam seam;
            *seam.answer = DayResult{.mark = CalendarMark{.kind = u"CLOSED"_s}};
            CalendarPage p(QString(), QDate(2024, 3, 5));
            QVERIFY(p.showsMonth(u"2024-03"_s));
            FakeHold gate;
            p.server().on("PUT", kCalendar + "/days",
                          FakeResponse::json(monthAnswer(u"2024-03"_s)).held(gate));
            p.press(u"calendarDay-2024-03-04"_s);
            QVERIFY(gate.waitForRequest());
            delete p.screen.data();
            gate.release();
            QVERIFY(allAnswered(*p.c().api().client()));
            QVERIFY(!p.message());
        }
    }

    void withoutABranch() {
        // Before any branch is chosen.
        Hosted h(std::make_unique<ControllerFixture>());
        auto* screen = new WorkCalendarScreen(h.c(), h.window.get());
        h.layout->addWidget(screen);
        h.showAt(900);
        QCOMPARE(h.text(u"chooseBranch"_s), u"Выберите филиал вверху страницы"_s);
        {
            const QPointer<QWidget> choose = h.find(u"chooseBranch"_s);
            const auto language = switchAppLanguage(u"kk"_s);
            QCOMPARE(h.text(u"chooseBranch"_s), stringsFor(u"kk"_s).settings().chooseBranch());
            QVERIFY(choose && h.find(u"chooseBranch"_s) == choose.data());
        }
        QCOMPARE(h.text(u"chooseBranch"_s), u"Выберите филиал вверху страницы"_s);
        QVERIFY(!h.find(u"calendarMonth"_s));
        QVERIFY(queuedWorkDone());
        QCOMPARE(h.server().count("GET", kCalendar), 0);
    }

    // The branch section finds the page under "calendar".
    void registeredAsTheSectionsPage() {
        const auto page = AreaRegistry::section(u"calendar"_s);
        QVERIFY(page);
        CalendarPage p(QString(), QDate(2024, 3, 5));
        std::unique_ptr<QWidget> made((*page)(p.c()));
        QVERIFY(qobject_cast<WorkCalendarScreen*>(made.get()));
    }
};

TABRO_TEST(CalendarScreenTest)
#include "calendar_screen_test.moc"
