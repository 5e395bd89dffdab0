// The closing page against the fake server: the month's status and buttons before and after its
// checks arrive, the check rows and where they lead, the month steps, the closing units and the
// week block with its lock, its errors, its exactly-once steps and the recorded-step notice.
#include "app_language.h"
#include "home_fixture.h"
#include "kept_widgets.h"
#include "test_main.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "ui/common/page.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/finance/planning/closing_screen.h"
#include "ui/finance/finance_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {
const QString kPeriods = kApi + u"/financial-periods"_s;
// February 2026 is the month the page opens on, one before the month of the fixed day in March.
// Tests that replace the checks of the opening month use this path.
const QString kMonthChecks = kApi + u"/financial-periods/2026-02/checks"_s;
const QString kUnits = kApi + u"/close-periods"_s;
const QString kWeeks = kApi + u"/financial-weeks"_s;
// The Monday of the week the block opens on. It is the week before the one that starts on 9 March
// and holds the fixed day.
const QString kWeekChecks = kApi + u"/financial-weeks/2026-03-02/checks"_s;
const QString kStartWeek = kApi + u"/financial-weeks/2026-03-02/start-closing"_s;
// The rights to see the page and to close a period; without the second one the month has no
// buttons and the switches are locked.
const QStringList kCloser{u"pnl.view"_s, u"period.close"_s};

Obj checks(const char* status, const Arr& list = {}) {
    return Obj{{"status", status}, {"checks", list}};
}
// The code is a QJsonValue so that a check can also be sent with a null code.
Obj check(QJsonValue code, const char* message, int count) {
    return Obj{{"code", code}, {"message", message}, {"count", count}};
}
// The name is the code itself, so a Russian title such as "Неделя" on the page can only come from
// the page's own words.
Obj unit(const char* code, bool enabled, bool system = false) {
    return Obj{{"unit", code}, {"name", code}, {"description", "описание"}, {"system", system}, {"enabled", enabled}};
}
// The day and the month are system units and stay on. The week is the one that varies, and the
// week block appears with it.
Arr units(bool week) {
    return Arr{unit("DAY", true, true), unit("WEEK", week), unit("MONTH", true, true)};
}

// The day is declared before the fixture, so it is fixed before the page is built and lasts until
// after it is destroyed.
struct Page {
    FixedFinanceDay day;
    PageFixture x;
    ClosingScreen* screen = nullptr;

    Page(const Obj& monthChecks, const QStringList& rights = kCloser, bool week = false,
         const std::function<void(FakeServer&)>& routes = {}, int width = 1280)
        : x(rights, [&](FakeServer& s) {
              s.on("GET", kPeriods,
                   FakeResponse::json(items(Arr{Obj{{"month", "2026-01"}, {"status", "CLOSED"},
                                                    {"closingStartedAt", "2026-02-03"}, {"closedAt", "2026-02-05"}}})));
              s.on("GET", kMonthChecks, FakeResponse::json(monthChecks));
              s.on("GET", kUnits, FakeResponse::json(items(units(week))));
              // The second week has neither a readable date nor a known status, so whichever test
              // shows the week table also shows that such a row does no harm.
              s.on("GET", kWeeks,
                   FakeResponse::json(items(Arr{Obj{{"week", "2026-02-23"}, {"status", "CLOSED"}},
                                                Obj{{"week", "старая неделя"}, {"status", "ODD"}}})));
              // The star stands for any week, so the checks are answered whichever week the page
              // asks for.
              s.on("GET", kApi + u"/financial-weeks/*/checks"_s, FakeResponse::json(checks("OPEN")));
              // Run after the defaults so that a test can replace one of them or queue answers in
              // front of it.
              if (routes)
                  routes(s);
          }) {
        screen = x.open<ClosingScreen>(width);
    }
    // Waits for the closing units alone. Tests of the week block wait for the week table or the
    // week's checks on top of this, since those arrive separately.
    void loaded() { QTRY_VERIFY(screen->units()); }
    // A missing button also gives false, so a test that expects a button to be off must show by
    // another check that it is there.
    bool enabled(const QString& key) const {
        const auto* b = x.find<TabroButton>(key);
        return b && b->face()->isEnabled();
    }
};
// A run of the program over the preferences of the runs before, against its own server, whose
// week steps never answer.
struct Run {
    FixedFinanceDay day;
    PageFixture x;
    // The store comes from outside and is shared, so what one run writes is there for the next,
    // while the server and the page are new each time.
    explicit Run(std::shared_ptr<MemoryStore> store)
        : x(kCloser,
            [](FakeServer& s) {
                s.on("GET", kPeriods, FakeResponse::json(items({})));
                s.on("GET", kMonthChecks, FakeResponse::json(checks("OPEN")));
                s.on("GET", kUnits, FakeResponse::json(items(units(true))));
                s.on("GET", kWeeks, FakeResponse::json(items({})));
                s.on("GET", kApi + u"/financial-weeks/*/checks"_s, FakeResponse::json(checks("OPEN")));
                // The server takes the request and counts it but sends no answer, so the page
                // cannot know whether the step was done.
                s.on("POST", kStartWeek, FakeResponse::dropped());
            },
            std::move(store)) {
        x.open<ClosingScreen>();
    }
    bool enabled(const QString& key) const {
        const auto* b = x.find<TabroButton>(key);
        return b && b->face()->isEnabled();
    }
};
} // namespace

class ClosingScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startIsOfferedBeforeTheChecks() {
        FakeHold hold;
        // The answer that waits says CLOSING, so the page cannot show "Открыт" because of it:
        // until the checks arrive the month counts as open.
        Page p(checks("CLOSING"), kCloser, false, [&](FakeServer& s) {
            s.on("GET", kMonthChecks, FakeResponse::json(checks("CLOSING")).held(hold));
        });
        QVERIFY(hold.waitForRequest());
        const QString february = TabroStrings::forLanguage(u"ru"_s).monthYear(2026, 2);
        QCOMPARE(labelText(p.x, u"monthStatus"_s), u"Месяц "_s + february + u": Открыт"_s);
        QVERIFY(p.enabled(u"startClosing"_s));
        // The start button is offered while the checks are still loading, beside a sign that they
        // are.
        QVERIFY(p.x.find(u"checksLoading"_s));
        hold.release();
        // With the real status known, the offer to start gives way to the closing button, and both
        // may not stand together.
        QTRY_VERIFY(p.x.find<TabroButton>(u"closeMonth"_s));
        QCOMPARE(labelText(p.x, u"monthStatus"_s), u"Месяц "_s + february + u": Закрывается"_s);
        QVERIFY(!p.x.find(u"startClosing"_s));
    }

    // The expected text lists the buttons and the note in one fixed order; "off" means the button
    // is there but cannot be pressed.
    void monthButtonsByStatus_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("shown");
        const Arr one{check("OTHER", "Прочее", 1)};
        // One open check blocks the closing but not the reopening.
        QTest::newRow("closing with a check") << checks("CLOSING", one) << kCloser << u"close off, reopen"_s;
        QTest::newRow("closing without checks") << checks("CLOSING") << kCloser << u"close, reopen"_s;
        // A missing list of checks counts as an empty one, so closing is allowed.
        QTest::newRow("closing, checks absent") << Obj{{"status", "CLOSING"}} << kCloser << u"close, reopen"_s;
        QTest::newRow("closed") << checks("CLOSED") << kCloser << u"note"_s;
        // Without the closing right the month shows no buttons even though its status would offer
        // two.
        QTest::newRow("no right") << checks("CLOSING") << QStringList{u"pnl.view"_s} << u""_s;
    }
    void monthButtonsByStatus() {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, rights);
        QFETCH(QString, shown);
        Page p(answer, rights);
        p.loaded();
        // The widgets are looked up in the order of the expected text. A start button that does
        // not belong there would add a word and fail the comparison.
        QStringList seen;
        if (p.x.find(u"closeMonth"_s))
            seen << (p.enabled(u"closeMonth"_s) ? u"close"_s : u"close off"_s);
        if (p.x.find(u"reopenMonth"_s))
            seen << (p.enabled(u"reopenMonth"_s) ? u"reopen"_s : u"reopen off"_s);
        if (p.x.find(u"closedNote"_s))
            seen << u"note"_s;
        if (p.x.find(u"startClosing"_s))
            seen << u"start"_s;
        QCOMPARE(seen.join(u", "_s), shown);
    }

    // Only the two known codes lead somewhere; the row lays its parts side by side from a medium
    // page, 600 px.
    void checkRows() {
        // Two codes the page knows, one it does not and one that is null. The null code gives the
        // bare key "check-", and its row must still be drawn.
        Page p(checks("CLOSING", Arr{check("EXPENSES_PENDING", "Расходы не проведены", 3),
                                     check("PAYROLL_NOT_APPROVED", "Зарплата не утверждена", 1),
                                     check("ODD", "Прочее", 2), check(QJsonValue(), "Без кода", 4)}),
               {u"pnl.view"_s});
        // The rows are looked up at once after this wait, without a wait of their own.
        p.loaded();
        for (const QString& key : {u"check-EXPENSES_PENDING"_s, u"check-PAYROLL_NOT_APPROVED"_s, u"check-ODD"_s, u"check-"_s})
            QVERIFY2(p.x.find(key), qPrintable(key));
        QVERIFY(p.x.find(u"checkGo-EXPENSES_PENDING"_s));
        QVERIFY(p.x.find(u"checkGo-PAYROLL_NOT_APPROVED"_s));
        // A row whose code is unknown or missing has no button, since there is no place to send
        // the user to.
        QVERIFY(!p.x.find(u"checkGo-ODD"_s));
        QVERIFY(!p.x.find(u"checkGo-"_s));
        QCOMPARE(labelText(p.x, u"checkCount-EXPENSES_PENDING"_s), u"3"_s);
        // Without the closing right the rows and their ways still work; the switches do not.
        QStringList opened;
        // Stands in for the surrounding program: it notes the places the page asks for in place of
        // opening them.
        new PageScope(p.x.window.get(), PageScopeData{.open = [&](const QString& place) { opened << place; }});
        QVERIFY(p.x.press(u"checkGo-PAYROLL_NOT_APPROVED"_s));
        QCOMPARE(opened, QStringList{u"payroll"_s});
        QVERIFY(p.x.press(u"checkGo-EXPENSES_PENDING"_s));
        // The list has not grown: the expenses button does not ask for its place through this
        // callback. Where it leads inside the money section is checked in the next test.
        QCOMPARE(opened, QStringList{u"payroll"_s});
        QVERIFY(!p.x.find<TabroSwitchRow>(u"closePeriod-WEEK"_s)->switchWidget()->isEnabled());

        QWidget* row = p.x.find(u"check-EXPENSES_PENDING"_s);
        QWidget* go = p.x.find(u"checkGo-EXPENSES_PENDING"_s);
        QWidget* message = p.x.find(u"checkMessage-EXPENSES_PENDING"_s);
        // The widgets may have different parents, so their positions are turned into the row's own
        // coordinates before they are compared.
        const auto inRow = [row](QWidget* w) { return QRect(w->mapTo(row, QPoint(0, 0)), w->size()); };
        // Both sides of the limit are tried, the limit itself and one pixel less, so a shift by
        // one is noticed.
        p.x.window->resize(kMediumWidthFrom, 800);
        QTRY_COMPARE(p.screen->width(), kMediumWidthFrom);
        QTRY_VERIFY(inRow(go).left() > inRow(message).right());
        QVERIFY(row->findChild<QLabel*>(u"checkIcon"_s)->isVisible());
        p.x.window->resize(kMediumWidthFrom - 1, 800);
        QTRY_COMPARE(p.screen->width(), kMediumWidthFrom - 1);
        // Below the limit the button moves under the message, and the icon is hidden as well.
        QTRY_VERIFY(inRow(go).top() > inRow(message).bottom());
        QVERIFY(!row->findChild<QLabel*>(u"checkIcon"_s)->isVisible());
    }

    // Inside the money section the pending expenses lead to its operations page.
    void pendingExpensesOpenTheOperations() {
        // Page opens the closing screen alone, but this way needs the section around it, so the
        // fixture is set up here with the section's rights.
        FixedFinanceDay day;
        PageFixture x({u"pnl.view"_s, u"finance.view"_s, u"dds.view"_s}, [](FakeServer& s) {
            s.on("GET", kPeriods, FakeResponse::json(items({})));
            s.on("GET", kApi + u"/financial-periods/*/checks"_s,
                 FakeResponse::json(checks("CLOSING", Arr{check("EXPENSES_PENDING", "Расходы", 1)})));
            s.on("GET", kUnits, FakeResponse::json(items(units(false))));
        });
        // Set before the section opens, so that it starts on the closing page.
        x.controller().tabRequest = u"closing"_s;
        auto* section = x.open<FinanceScreen>();
        QTRY_VERIFY(x.find(u"checkGo-EXPENSES_PENDING"_s));
        QVERIFY(x.press(u"checkGo-EXPENSES_PENDING"_s));
        // Checks the page that is open now and not the button, so the whole way from the press to
        // the section is covered.
        QTRY_COMPARE(section->contents()->openId(), std::optional<QString>(u"transactions"_s));
    }

    void monthSteps() {
        Page p(checks("OPEN"));
        p.loaded();
        // The reads so far are counted, so that the check below proves one reload after the step.
        const int loads = p.x.gets(u"/financial-periods"_s);
        QVERIFY(p.x.press(u"startClosing"_s));
        QTRY_COMPARE(p.x.message(), u"Закрытие начато: проверки зафиксированы"_s);
        // The step is sent once, and its body is an empty object: the month is in the path.
        QCOMPARE(p.x.bodies("POST", u"/financial-periods/2026-02/start-closing"_s), (QList<Obj>{Obj{}}));
        QTRY_COMPARE(p.x.gets(u"/financial-periods"_s), loads + 1);

        // The fake server keeps no state, so a started closing does not change its answers. The
        // test puts in the new status and refreshes to bring the page there.
        p.x.server().on("GET", kMonthChecks, FakeResponse::json(checks("CLOSING")));
        QTest::mouseClick(p.x.find(u"refresh"_s), Qt::LeftButton);
        QTRY_VERIFY(p.x.find(u"reopenMonth"_s));
        QVERIFY(p.x.press(u"reopenMonth"_s));
        QTRY_VERIFY(p.x.find<QLineEdit>(u"reason"_s));
        // Typed with spaces at both ends; the request must have the reason without them.
        p.x.find<QLineEdit>(u"reason"_s)->insert(u"  ошибка в расходах "_s);
        QVERIFY(p.x.press(u"confirmReason"_s));
        QTRY_COMPARE(p.x.bodies("POST", u"/financial-periods/2026-02/reopen"_s),
                     (QList<Obj>{Obj{{"reason", "ошибка в расходах"}}}));
        // A reopen shows no message of its own; a month picked reads that month's checks (once
        // the reopen's own reload is in, which would read the picked month again).
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        auto* picker = p.x.find<TabroSelect>(u"monthPicker"_s);
        // Twelve months from the fixed day's month back: index 0 is 2026-03, 1 is 2026-02 and 2 is
        // 2026-01.
        QCOMPARE(picker->combo()->count(), 12);
        Q_EMIT picker->combo()->activated(2);
        QTRY_COMPARE(p.screen->month(), u"2026-01"_s);
        // Exactly one read, which is why the reload after the reopen had to be finished before the
        // month was picked.
        QTRY_COMPARE(p.x.gets(u"/financial-periods/2026-01/checks"_s), 1);
    }

    void unitsAndTheWeekBlock() {
        Page p(checks("OPEN"), kCloser, false, [](FakeServer& s) {
            // Adds a unit the page has no word for, so its title has to come from the server,
            // while the week's title comes from the page.
            Arr listed = units(false);
            listed.append(Obj{{"unit", "QUARTER"}, {"name", "Квартал"}, {"description", "Для учредителей"},
                              {"system", false}, {"enabled", true}});
            s.on("GET", kUnits, FakeResponse::json(items(listed)));
            Arr on = listed;
            // Index 1 is the week in the list that units() builds, between the day and the month.
            on[1] = unit("WEEK", true);
            // The two answers are used up in order: the first press gets the week switched on, the
            // second the list as it was.
            s.queue("PUT", kUnits, FakeResponse::json(items(on)));
            s.queue("PUT", kUnits, FakeResponse::json(items(listed)));
        });
        p.loaded();
        QCOMPARE(p.x.find<TabroSwitchRow>(u"closePeriod-QUARTER"_s)->titleLabel()->text(), u"Квартал"_s);
        QCOMPARE(p.x.find<TabroSwitchRow>(u"closePeriod-WEEK"_s)->titleLabel()->text(), u"Неделя"_s);
        QCOMPARE(labelText(p.x, u"unitAlways-DAY"_s), u"Всегда"_s);
        QCOMPARE(labelText(p.x, u"unitTitle-MONTH"_s), u"Месяц"_s);
        QVERIFY(!p.x.find(u"weekBlock"_s));
        // With the week switched off its list is not even asked for.
        QCOMPARE(p.x.gets(u"/financial-weeks"_s), 0);

        // Calls the page's own step directly, so what is checked is the request and the redraw,
        // not the switch widget.
        p.screen->_setClosePeriod(u"WEEK"_s, true);
        QTRY_VERIFY(p.x.find(u"weekBlock"_s));
        // The request has the whole set of enabled units in the order of the list, not just the
        // one that changed; leaving one out would switch it off.
        QCOMPARE(p.x.bodies("PUT", u"/close-periods"_s).last(),
                 (Obj{{"units", Arr{"DAY", "WEEK", "MONTH", "QUARTER"}}}));
        QTRY_VERIFY(p.x.find(u"weeksTable"_s));
        // Switching the week on loads the checks of the opening week, and does so once.
        QCOMPARE(p.x.gets(u"/financial-weeks/2026-03-02/checks"_s), 1);
        QVERIFY(p.x.find(u"startClosingWeek"_s));

        p.screen->_setClosePeriod(u"WEEK"_s, false);
        QTRY_VERIFY(!p.x.find(u"weekBlock"_s));
        // Switching off sends the same set without the week, and the unit the page does not know
        // is still in it.
        QCOMPARE(p.x.bodies("PUT", u"/close-periods"_s).last(), (Obj{{"units", Arr{"DAY", "MONTH", "QUARTER"}}}));
    }

    void calendars() {
        // January runs back to February of the year before.
        const QStringList months = ClosingScreen::_months(QDate(2026, 1, 20));
        // Twelve months counting the current one, newest first: from January 2026 the last is
        // February 2025.
        QCOMPARE(months.size(), 12);
        QCOMPARE(months.first(), u"2026-01"_s);
        QCOMPARE(months.last(), u"2025-02"_s);
        // Sunday 15 March: its Monday six days before; on a Monday that very day.
        QCOMPARE(ClosingScreen::_weekCodes(QDate(2026, 3, 15)).first(), u"2026-03-09"_s);
        QCOMPARE(ClosingScreen::_weekCodes(QDate(2026, 3, 16)).first(), u"2026-03-16"_s);
        // Twelve Mondays as well: index 11 is 11 weeks, or 77 days, before 16 March 2026, which is
        // 29 December 2025.
        QCOMPARE(ClosingScreen::_weekCodes(QDate(2026, 3, 16)).at(11), u"2025-12-29"_s);
        // A Sunday belongs to the week that began six days earlier, here across the turn of the
        // year.
        QCOMPARE(ClosingScreen::_monday(QDate(2026, 1, 4)), u"2025-12-29"_s);
        const FinanceTexts& t = appStrings().finance();
        const TabroStrings& kit = TabroStrings::forLanguage(u"ru"_s);
        // The week of 9 March ends on the 15th, in the same month, so the month is named once. The
        // week of 30 March ends on 5 April and names both.
        QCOMPARE(ClosingScreen::_weekLabel(u"2026-03-09"_s, t, kit), u"Неделя: С 9 по "_s + kit.dayMonth(15, 3));
        QCOMPARE(ClosingScreen::_weekLabel(u"2026-03-30"_s, t, kit),
                 u"Неделя: С "_s + kit.dayMonth(30, 3) + u" по "_s + kit.dayMonth(5, 4));
        // A text that is no date is given back as it is, without the word for week in front.
        QCOMPARE(ClosingScreen::_weekLabel(u"неделя 9"_s, t, kit), u"неделя 9"_s);
    }

    void weekBlockShowsItsRows() {
        Page p(checks("OPEN"), kCloser, true);
        // Waits for the table and not for loaded(), since the weeks arrive after the units that
        // switch the block on.
        QTRY_VERIFY(p.x.find(u"weeksTable"_s));
        // The picker opens on the week of 2 March although that week is not among the rows the
        // server listed.
        QCOMPARE(p.x.find<TabroSelect>(u"weekPicker"_s)->shownText(),
                 ClosingScreen::_weekLabel(u"2026-03-02"_s, appStrings().finance(), TabroStrings::forLanguage(u"ru"_s)));
        QStringList texts;
        for (auto* label : p.x.find(u"weeksTable"_s)->findChildren<QLabel*>())
            texts << label->text();
        // The unreadable week is shown by its own text and not left out.
        QVERIFY(texts.contains(u"старая неделя"_s));
        QCOMPARE(labelText(p.x, u"weekStatus"_s), u"Открыта"_s);
    }

    // Months and weeks read newest first whatever order the server lists them in; a week whose
    // text is no date stays after the dated ones.
    void periodsReadNewestFirst() {
        Page p(checks("OPEN"), kCloser, true, [](FakeServer& s) {
            const auto month = [](const char* m, const char* status) { return Obj{{"month", m}, {"status", status}}; };
            // The months come unsorted and cross a year: December 2025 must end up last although
            // its month number is higher than that of November 2026.
            s.on("GET", kPeriods,
                 FakeResponse::json(items(Arr{month("2026-11", "CLOSING"), month("2026-10", "CLOSED"),
                                              month("2025-12", "CLOSED"), month("2026-12", "OPEN")})));
            s.on("GET", kWeeks,
                 FakeResponse::json(items(Arr{Obj{{"week", "2026-02-16"}, {"status", "CLOSED"}},
                                              Obj{{"week", "старая неделя"}, {"status", "ODD"}},
                                              Obj{{"week", "2026-02-23"}, {"status", "CLOSED"}}})));
        });
        // Keeps the labels that are among the expected texts, in the order the table holds them.
        // So it checks the order, and that no expected text is missing or doubled; other cells are
        // passed over.
        const auto column = [&](const QString& table, const QStringList& among) {
            QStringList found;
            for (auto* label : p.x.find(table)->findChildren<QLabel*>())
                if (among.contains(label->text()))
                    found << label->text();
            return found;
        };
        QTRY_VERIFY(p.x.find(u"periodsTable"_s));
        const QStringList months{u"2026-12"_s, u"2026-11"_s, u"2026-10"_s, u"2025-12"_s};
        QCOMPARE(column(u"periodsTable"_s, months), months);
        QTRY_VERIFY(p.x.find(u"weeksTable"_s));
        // The table shows the weeks as labels, so the expected texts go through the same function.
        // The two dated weeks come first, newest on top.
        QStringList weeks;
        for (const QString& week : {u"2026-02-23"_s, u"2026-02-16"_s, u"старая неделя"_s})
            weeks << ClosingScreen::_weekLabel(week, appStrings().finance(), TabroStrings::forLanguage(u"ru"_s));
        QCOMPARE(column(u"weeksTable"_s, weeks), weeks);
    }

    void weekButtonsByStatus_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("closing with a check") << checks("CLOSING", Arr{check("ODD", "Прочее", 1)}) << u"close off, reopen"_s;
        QTest::newRow("closing") << checks("CLOSING") << u"close, reopen"_s;
        QTest::newRow("closed") << checks("CLOSED") << u"note"_s;
    }
    void weekButtonsByStatus() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, shown);
        // Replaces the default answer for whichever week is asked, so the status under test does
        // not depend on the week the block opens on.
        Page p(checks("OPEN"), kCloser, true,
               [&](FakeServer& s) { s.on("GET", kApi + u"/financial-weeks/*/checks"_s, FakeResponse::json(answer)); });
        // The buttons depend on the week's checks, so the test waits for those and not for the
        // units.
        QTRY_VERIFY(p.screen->weekChecks());
        QStringList seen;
        if (p.x.find(u"closeWeek"_s))
            seen << (p.enabled(u"closeWeek"_s) ? u"close"_s : u"close off"_s);
        if (p.x.find(u"reopenWeek"_s))
            seen << (p.enabled(u"reopenWeek"_s) ? u"reopen"_s : u"reopen off"_s);
        if (p.x.find(u"weekClosedNote"_s))
            seen << u"note"_s;
        QCOMPARE(seen.join(u", "_s), shown);
        // In none of the three states may the start button stand beside the others.
        QVERIFY(!p.x.find(u"startClosingWeek"_s));
    }

    // The week list and the week's checks are read separately, so either one can fail while the
    // other arrives.
    void weekErrors_data() {
        QTest::addColumn<bool>("weeksFail");
        QTest::addColumn<bool>("checksFail");
        QTest::newRow("weeks fail") << true << false;
        QTest::newRow("checks fail") << false << true;
    }
    void weekErrors() {
        QFETCH(bool, weeksFail);
        QFETCH(bool, checksFail);
        Page p(checks("OPEN"), kCloser, true, [&](FakeServer& s) {
            if (weeksFail)
                s.on("GET", kWeeks, FakeResponse::error(500, "INTERNAL_ERROR", "Недели недоступны"));
            if (checksFail)
                s.on("GET", kApi + u"/financial-weeks/*/checks"_s, FakeResponse::error(500, "INTERNAL_ERROR", "Проверки недоступны"));
        });
        QTRY_VERIFY(p.x.find(u"weekError"_s));
        // The pointer is turned into a bool so that its presence can be compared with the expected
        // flag. A failed week list leaves the status and the start button; failed checks take both
        // away.
        QCOMPARE(bool(p.x.find(u"weekStatus"_s)), !checksFail);
        QCOMPARE(bool(p.x.find(u"startClosingWeek"_s)), !checksFail);
        // The table stands once the rows were read, empty when they never were.
        QVERIFY(p.x.find(u"weeksTable"_s));
        // The rows are there in both cases: none after a failed list, and the two default rows
        // when just the checks failed.
        QCOMPARE(p.screen->weekRows()->size(), weeksFail ? 0 : 2);
        QVERIFY(!p.x.find(u"weekLoading"_s));
    }

    // The week block's error follows the language where it stands, whether a read or a step
    // failed: the re-read in the new language leaves the block, and the error line, in place.
    void weekErrorFollowsTheLanguage_data() {
        QTest::addColumn<bool>("stepFails");
        QTest::newRow("read fails") << false;
        QTest::newRow("step fails") << true;
    }
    void weekErrorFollowsTheLanguage() {
        QFETCH(bool, stepFails);
        Page p(checks("OPEN"), kCloser, true, [&](FakeServer& s) {
            // Neither error brings a message of its own, so the line falls back on the program's
            // general words, which exist in both languages and can be compared.
            if (stepFails)
                s.on("POST", kStartWeek, FakeResponse::error(409, "PERIOD_LOCKED"));
            else
                s.on("GET", kWeeks, FakeResponse::error(500, "INTERNAL_ERROR"));
        });
        // A failed read shows by itself, but a failed step has to be pressed first, once the
        // button is on.
        if (stepFails) {
            QTRY_VERIFY(p.enabled(u"startClosingWeek"_s));
            QVERIFY(p.x.press(u"startClosingWeek"_s));
        }
        QTRY_VERIFY(p.x.find(u"weekError"_s) && !p.screen->weekStepping());
        // Waits until nothing is under way, so that a late answer cannot redraw the block after
        // its widgets have been noted.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QCOMPARE(labelText(p.x, u"weekError"_s), stringsFor(u"ru"_s).common().serverError());
        const int reads = p.x.gets(u"/financial-weeks"_s);
        // Notes the widgets of the block as they are now, so it has to come before the language
        // changes.
        const KeptWidgets kept(p.x.find(u"weekBlock"_s));
        // The returned guard is kept in a variable until the end of the test; dropped at once, it
        // would bring Russian back before the checks below.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        Q_EMIT p.x.controller().language().changed();
        // One more read proves that the page did read again, so the widgets were kept through a
        // real reload and not because nothing happened.
        QTRY_COMPARE(p.x.gets(u"/financial-weeks"_s), reads + 1);
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        QCOMPARE(labelText(p.x, u"weekError"_s), stringsFor(u"kk"_s).common().serverError());
    }

    // From the press until the reload after the step ends, the week controls are locked.
    void weekStepLocksItsControls() {
        // Two holds stop the step at its two stages: while the server works on it, and while the
        // page reads the weeks again.
        FakeHold step;
        FakeHold reload;
        Page p(checks("OPEN"), kCloser, true, [&](FakeServer& s) {
            s.on("POST", kStartWeek, FakeResponse::json(Obj{{"ok", true}}).held(step));
        });
        QTRY_VERIFY(p.enabled(u"startClosingWeek"_s));
        // Queued after the block has loaded, so that it goes to the reload; queued earlier, the
        // opening read would take it.
        p.x.server().queue("GET", kWeeks, FakeResponse::json(items({})).held(reload));
        QVERIFY(p.x.press(u"startClosingWeek"_s));
        QVERIFY(step.waitForRequest());
        QVERIFY(!p.enabled(u"startClosingWeek"_s));
        QVERIFY(!p.x.find<TabroSelect>(u"weekPicker"_s)->isEnabled());
        step.release();
        QVERIFY(reload.waitForRequest());
        // The message appears as soon as the step is answered, while the controls are still locked
        // by the reload.
        QCOMPARE(p.x.message(), u"Закрытие начато: проверки зафиксированы"_s);
        QVERIFY(p.screen->weekStepping());
        QVERIFY(!p.x.find<TabroSelect>(u"weekPicker"_s)->isEnabled());
        reload.release();
        QTRY_VERIFY(!p.screen->weekStepping());
        QVERIFY(p.x.find<TabroSelect>(u"weekPicker"_s)->isEnabled());
        // After the reload the button comes back, as the server still says OPEN.
        QVERIFY(p.enabled(u"startClosingWeek"_s));
        // The step went out once in all that time, with an empty body.
        QCOMPARE(p.x.bodies("POST", u"/financial-weeks/2026-03-02/start-closing"_s), (QList<Obj>{Obj{}}));
    }

    // An answer lost on the way: the next press, in this run or the next, is the same step.
    void lostStepAnswerSendsTheSameKey() {
        // The store is all that the two runs share, so a key that is the same in the second run
        // must have been kept there.
        auto store = std::make_shared<MemoryStore>();
        QByteArray key;
        for (int run = 0; run < 2; ++run) {
            // Made inside the loop, so the first run is fully destroyed before the second begins.
            Run r(store);
            QTRY_VERIFY(r.enabled(u"startClosingWeek"_s));
            QVERIFY(r.x.press(u"startClosingWeek"_s));
            QTRY_VERIFY(r.x.find(u"weekError"_s));
            // The button comes back after the lost answer, so the same step can be pressed again.
            QTRY_VERIFY(r.enabled(u"startClosingWeek"_s));
            // The client's own retries of the lost answer went out already; the press is one more.
            const int sentBefore = r.x.server().count("POST", kStartWeek);
            QVERIFY(r.x.press(u"startClosingWeek"_s));
            QTRY_VERIFY(r.x.server().count("POST", kStartWeek) > sentBefore);
            QTRY_VERIFY(r.enabled(u"startClosingWeek"_s));
            // The key is taken from the very first request; everything sent later, in both runs,
            // is measured against it.
            if (run == 0)
                key = r.x.server().requests("POST", kStartWeek).first().header("Idempotency-Key");
            // Without this check requests with no key at all would be equal to one another and
            // pass.
            QVERIFY(!key.isEmpty());
            // Goes through the client's own retries as well as the presses: a retry with a new key
            // could make the server do the step twice.
            for (const FakeRequest& sent : r.x.server().requests("POST", kStartWeek))
                QCOMPARE(sent.header("Idempotency-Key"), key);
        }
    }

    // The step was recorded before: the weeks reload and the recorded notice stays alone.
    void recordedStepKeepsItsNotice() {
        Page p(checks("OPEN"), kCloser, true, [](FakeServer& s) {
            // The server answers that this key was used before, which the page takes as a step
            // already done and not as a failure.
            s.on("POST", kStartWeek, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED"));
        });
        QTRY_VERIFY(p.enabled(u"startClosingWeek"_s));
        const int reads = p.x.gets(u"/financial-weeks"_s);
        QVERIFY(p.x.press(u"startClosingWeek"_s));
        QTRY_VERIFY(!p.screen->weekStepping());
        QCOMPARE(p.x.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
        // The weeks are read once more, because what the page shows may be older than the recorded
        // step.
        QCOMPARE(p.x.gets(u"/financial-weeks"_s), reads + 1);
        QVERIFY(!p.x.find(u"weekError"_s));
        // The remaining queued work is let through and the message is read again, so a notice
        // replaced a moment later would be caught.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
    }

    // A re-read in a new language that brings the same periods keeps the page in place: the
    // month row, the list, the checks, the tables and the week block stay, with the scroll and
    // the focus in the week choice, in the new words.
    void aLanguageChangeKeepsThePage() {
        // Puts the shared strings back to Russian on every way out of the test. It is declared
        // before the page, so it runs after the page is destroyed.
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_s));
            tabroAnnounceLanguage();
        });
        // One check is sent so that there is a check row to follow through the change, and the
        // week is on so that its block is there too.
        Page p(checks("OPEN", Arr{check("OTHER", "Прочее", 1)}), kCloser, true);
        p.loaded();
        // loaded() waits for the units alone; the week table has to stand as well before the
        // helper looks for it.
        QTRY_VERIFY(p.x.find(u"weeksTable"_s));
        const QStringList lost = lostThroughKazakh(
            p.x, u"closingList"_s,
            {u"closingList"_s, u"monthPicker"_s, u"monthStatus"_s, u"refresh"_s, u"check-OTHER"_s,
             u"periodsTable"_s, u"closePeriodsNote"_s, u"weekBlock"_s, u"weekPicker"_s, u"weeksTable"_s},
            u"weekPicker"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        // Widgets that stay must still change their words, so the texts are compared with the
        // Kazakh ones.
        QCOMPARE(p.x.find<QLabel>(u"closePeriodsNote"_s)->text(), kk.closePeriodsNote());
        QVERIFY(wordsIn(p.x.find(u"periodsTable"_s)).contains(kk.month()));
        QVERIFY(wordsIn(p.x.find(u"weeksTable"_s)).contains(kk.week()));
        QVERIFY(wordsIn(p.x.find(u"weekBlock"_s)).contains(kk.weeksTitle()));
    }

    // A new theme re-colours the page in place: the month row, the list, the checks, the tables
    // and the week block stay, with the scroll and the focus in the week choice.
    void aThemeChangeKeepsThePage() {
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Page p(checks("OPEN", Arr{check("OTHER", "Прочее", 1)}), kCloser, true);
        p.loaded();
        QTRY_VERIFY(p.x.find(u"weeksTable"_s));
        // The page is changed from light to dark, with the focus in the week choice; the names
        // that come back are those of lost widgets.
        const QStringList lost = lostThroughDarkTheme(
            p.x, scope, u"closingList"_s,
            {u"closingList"_s, u"monthPicker"_s, u"monthStatus"_s, u"refresh"_s, u"check-OTHER"_s,
             u"periodsTable"_s, u"weekBlock"_s, u"weekPicker"_s, u"weeksTable"_s},
            u"weekPicker"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        // Taken after the switch, so the label colours are compared with the dark theme and not
        // with the one the page was built in.
        const TabroTheme& dark = TabroTheme::of();
        QCOMPARE(p.x.find<QLabel>(u"monthStatus"_s)->palette().color(QPalette::WindowText), dark.neutrals.text);
        QCOMPARE(p.x.find<QLabel>(u"closePeriodsNote"_s)->palette().color(QPalette::WindowText), dark.neutrals.muted);
    }

    // A late answer draws the page again: the new list opens where the old one was scrolled to.
    void aRedrawKeepsTheScroll() {
        FakeHold hold;
        // The week list is held while the rest arrives, so the page is drawn once without the
        // weeks and again when they come.
        Page p(checks("OPEN", Arr{check("OTHER", "Прочее", 1)}), kCloser, true,
               [&](FakeServer& s) { s.on("GET", kWeeks, FakeResponse::json(items({})).held(hold)); });
        QVERIFY(hold.waitForRequest());
        const HalfwayList list(p.x, u"closingList"_s);
        // The list must really be scrolled; at the top a redraw that lost the place would look the
        // same as one that kept it.
        QVERIFY(list.at() > 0);
        // The spy is set up before the answer is let go, so that the signal cannot come before
        // anyone listens.
        QSignalSpy weeks(p.screen, &ClosingScreen::weeksLoaded);
        hold.release();
        QVERIFY(weeks.wait());
        QVERIFY(list.reopened());
    }

    void closedWhileLoading() {
        FakeHold hold;
        // The first list the page reads is held, so it is closed with its month data still on the
        // way.
        Page p(checks("OPEN"), kCloser, false, [&](FakeServer& s) {
            s.on("GET", kPeriods, FakeResponse::json(items({})).held(hold));
        });
        QVERIFY(closedWhileHeld(p.screen, hold));
    }

    void closedWhileWeeksLoad() {
        FakeHold hold;
        // The week has to be switched on here, since the weeks are not read without it. This
        // covers closing the page during the later, separate load.
        Page p(checks("OPEN"), kCloser, true, [&](FakeServer& s) {
            s.on("GET", kWeeks, FakeResponse::json(items({})).held(hold));
        });
        QVERIFY(closedWhileHeld(p.screen, hold));
    }
};

TABRO_TEST(ClosingScreenTest)
#include "closing_screen_test.moc"
