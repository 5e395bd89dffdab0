// The timesheet tab and the person week sheet over the fake server, in a branch at UTC+5: the
// week's cells, taps and the in-place form, the narrow list, week changes answered out of order,
// a failed first load, the sheet's cards and its reload before it closes, and screens closed
// while a request is out.
#include "app_language.h"
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "i18n/staff/staff_texts.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "staff_fixture.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/staff/person_week.h"
#include "ui/staff/shift_correction_form.h"
#include "ui/staff/staff_time.h"
#include "ui/staff/timesheet_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kTimesheet = kStaffBase + u"/timesheet"_s;

// An empty out leaves checkOutAt away altogether, as for a running or unclosed shift. The named
// fields go in after more, so they win over the same keys there. The times are UTC instants and
// the day is given apart from them.
QJsonObject shift(const QString& id, const QString& employee, const QString& day, const QString& status,
                  const QString& in, const QString& out = {}, QJsonObject more = {}) {
    more.insert("id", id);
    more.insert("employeeId", employee);
    more.insert("businessDate", day);
    more.insert("status", status);
    more.insert("checkInAt", in);
    if (!out.isEmpty())
        more.insert("checkOutAt", out);
    more.insert("restaurantName", "Достык");
    return more;
}

// The week of 3 to 9 March 2025; the branch is at UTC+5, so 04:00Z is 09:00 there.
QJsonObject sampleWeek() {
    // The hours come both as numbers and as text, and the third employee has neither a position
    // nor a count of shifts, so the reader of a row meets each of these forms.
    const QJsonArray employees{
        QJsonObject{{"employeeId", "e1"}, {"fullName", "Алия Серикова"}, {"positionName", "Повар"}, {"shifts", 3},
                    {"paidMinutes", 1080}, {"awaiting", 1}, {"hours", 18.5}, {"problems", 1}},
        QJsonObject{{"employeeId", "e2"}, {"fullName", "Данияр Абенов"}, {"positionName", "Кассир"}, {"shifts", 2},
                    {"hours", "8"}},
        QJsonObject{{"employeeId", "e3"}, {"fullName", "Ерлан Нуртаев"}, {"hours", 0}},
        QJsonObject{{"employeeId", "e4"}, {"fullName", "Сауле Омарова"}, {"positionName", "Бариста"},
                    {"shifts", 4}, {"hours", 15}, {"problems", 2}}};
    // Each shift stands for one kind of cell. Two must not reach the grid: s10 belongs to e9, who
    // has no row, and s11 lies on 10 March, a day after the week ends.
    const QJsonArray shifts{
        shift("s1", "e1", "2025-03-03", "CLOSED", "2025-03-03T04:00:00Z", "2025-03-03T13:00:00Z",
              {{"hours", 9}, {"pay", QJsonObject{{"paidMinutes", 540}}}}),
        shift("s2", "e1", "2025-03-03", "CLOSED", "2025-03-03T14:00:00Z", "2025-03-03T16:00:00Z", {{"hours", 2}}),
        shift("s3", "e1", "2025-03-04", "PROBLEM", "2025-03-04T04:00:00Z", {}, {{"problem", "NOT_CLOSED"}}),
        // 22:00 to 06:00 at the branch: in the column of its business day.
        shift("s4", "e2", "2025-03-04", "CLOSED", "2025-03-04T17:00:00Z", "2025-03-05T01:00:00Z",
              {{"hours", 8}, {"pay", QJsonObject{{"paidMinutes", 480}, {"overtime", "AWAITING"},
                                                 {"lateStayMinutes", 30}}}}),
        shift("s5", "e2", "2025-03-05", "OPEN", "2025-03-05T04:00:00Z"),
        shift("s6", "e4", "2025-03-05", "PROBLEM", "2025-03-05T04:00:00Z", "2025-03-05T08:00:00Z",
              {{"voided", true}, {"problem", "NOT_CLOSED"}}),
        shift("s7", "e4", "2025-03-06", "PROBLEM", "2025-03-06T04:00:00Z", {},
              {{"problem", "TOO_LONG"}, {"minutes", 900}}),
        shift("s8", "e4", "2025-03-07", "PROBLEM", "2025-03-07T04:00:00Z", "2025-03-07T20:00:00Z",
              {{"problem", "TOO_LONG"}, {"minutes", 960}}),
        shift("s9", "e4", "2025-03-08", "CORRECTED", "2025-03-08T04:00:00Z", "2025-03-08T13:00:00Z",
              {{"effectiveCheckInAt", "2025-03-08T03:30:00Z"}}),
        shift("s10", "e9", "2025-03-05", "CLOSED", "2025-03-05T04:00:00Z", "2025-03-05T05:00:00Z"),
        shift("s11", "e1", "2025-03-10", "CLOSED", "2025-03-10T04:00:00Z", "2025-03-10T05:00:00Z")};
    // The total is sent as text and agrees with the rows: 18.5 + 8 + 0 + 15 = 41.5.
    return QJsonObject{{"from", "2025-03-03"}, {"to", "2025-03-09"}, {"totalHours", "41.5"},
                       {"employees", employees}, {"shifts", shifts}};
}

// An empty week whose start, 24 February, tells the tests which of two answers the tab is showing.
QJsonObject otherWeek() {
    return QJsonObject{{"from", "2025-02-24"}, {"to", "2025-03-02"}, {"totalHours", 0},
                       {"employees", QJsonArray{}}, {"shifts", QJsonArray{}}};
}

// The date is a day inside the week, not its Monday: one week back from 5 March asks for 26
// February. A route with this query answers that week alone, while one on the bare path serves
// whatever date is asked.
QString weekQuery(const QString& date) {
    return kTimesheet + u"?restaurantId=r2&period=week&date="_s + date;
}

// Members are destroyed in reverse order, so the window and its tab go before the fixture whose
// controller they use. The QPointer turns null once the tab is deleted, whether by the window or
// by a test.
struct Tab {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<TimesheetTab> tab;

    // With answer set to false no timesheet route is set, so a test can put a failure or a held
    // answer in place before open() starts the first load.
    explicit Tab(const QStringList& rights = {"timesheet.view", "shift.correct"}, bool answer = true)
        : f(staffFixture(rights)) {
        if (answer)
            f->server.on("GET", kTimesheet, FakeResponse::json(sampleWeek()));
    }
    // The width and the scope's wide flag are separate, so callers keep them in step: wide from
    // 900 pixels. The scope is made before the tab that is placed in the same window.
    void open(int width = 1180, bool wide = true) {
        window.resize(width, 900);
        new PageScope(&window, PageScopeData{.title = u"Сотрудники"_s, .wide = wide});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tab = new TimesheetTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
    }
    void loaded() const { QTRY_VERIFY(tab->week().has_value()); }
    // The grid part that shows a key, and where.
    std::pair<TimesheetGrid*, QRect> part(const QString& key) const {
        // An open form splits the table into several grids, so each is asked for the key. An empty
        // rectangle means that this grid does not show it, and no hit at all gives a null grid.
        for (TimesheetGrid* grid : tab->gridParts())
            if (const QRect r = grid->partRect(key); !r.isEmpty())
                return {grid, r};
        return {nullptr, {}};
    }
    // The cells are painted, not widgets of their own, so the click goes to the grid at the centre
    // of the key's rectangle. A missing key records a failure and leaves just this helper.
    void click(const QString& key) const {
        const auto [grid, rect] = part(key);
        QVERIFY2(grid, qPrintable(key));
        QTest::mouseClick(grid, Qt::LeftButton, {}, rect.center());
    }
    // The pointer leads into the grid's own lines, so it is used at once and not kept over a
    // change of the tab. An employee without a row gives null.
    const TimesheetGrid::Line* line(const QString& employee) const {
        for (TimesheetGrid* grid : tab->gridParts())
            for (const TimesheetGrid::Line& l : grid->lines())
                if (l.employeeId == employee)
                    return &l;
        return nullptr;
    }
    QString title() const { return tab->findChild<QLabel*>(u"weekTitle"_s)->text(); }
    // The search starts at the window because the sheet lies over the tab, not inside it. Null
    // means that no sheet is open.
    PersonWeek* sheet() const { return window.findChild<PersonWeek*>(); }
    void press(const QString& key) const {
        auto* b = window.findChild<TabroButton*>(key);
        QVERIFY2(b, qPrintable(key));
        // The mouse event goes to the button's face, the part that takes the click, not to the
        // outer widget.
        QTest::mouseClick(b->face(), Qt::LeftButton);
    }
};

const Strings& ru() {
    return stringsFor(u"ru"_s);
}

} // namespace

class TimesheetTabTest : public QObject {
    Q_OBJECT
    std::function<QDateTime()> _now;

private Q_SLOTS:
    void initTestCase() {
        _now = staffNow();
        // 07:00 UTC is noon in the branch on Wednesday 5 March, so the first load asks for the
        // week of 3 to 9 March whatever the real date is.
        staffNow() = [] { return QDateTime(QDate(2025, 3, 5), QTime(7, 0), QTimeZone::utc()); };
    }
    void cleanupTestCase() { staffNow() = _now; }

    void withoutRightsNothingIsAsked() {
        Tab t({"employee.manage"});
        t.open();
        // The wait ends although no request goes out: without the right to view, the tab has a
        // week without asking the server.
        t.loaded();
        QCOMPARE(t.f->server.count("GET", kTimesheet), 0);
        // With no answer to take the dates from, both ends of the title are the branch's current
        // day and the hours are zero.
        QCOMPARE(t.title(), ru().staff().weekTitle(QDate(2025, 3, 5), QDate(2025, 3, 5), hoursText(ru(), std::nullopt)));
        QVERIFY(t.title().startsWith(u"Неделя с 05.03 по 05.03 · засчитано 0"_s));
        QCOMPARE(t.tab->findChild<QLabel*>(u"noShiftsWeek"_s)->text(), u"Смен за неделю нет"_s);
        QVERIFY(t.tab->gridParts().isEmpty());
    }

    void theWeeksCells() {
        Tab t;
        t.open();
        t.loaded();
        const FakeRequest asked = t.f->server.requests("GET", kTimesheet).first();
        // The tab sends today's date and leaves it to the server to find the week around it; the
        // title then shows the dates from the answer.
        QCOMPARE(asked.query.queryItemValue(u"date"_s), u"2025-03-05"_s);
        QCOMPARE(asked.query.queryItemValue(u"period"_s), u"week"_s);
        QCOMPARE(t.title(), ru().staff().weekTitle(QDate(2025, 3, 3), QDate(2025, 3, 9), hoursText(ru(), u"41.5"_s)));
        QVERIFY(t.tab->showsGrid());
        // Gives the text lines of each cell in one day's column, from top to bottom. Columns count
        // from the week's first day, so 0 is 3 March and 5 is 8 March.
        const auto texts = [&](const QString& employee, int day) {
            QList<QStringList> out;
            for (const TimesheetGrid::Cell& c : t.line(employee)->days[size_t(day)])
                out << c.lines;
            return out;
        };
        const PayTimeTexts& pay = ru().payTime();
        // Two shifts of one day, stacked in the server's order.
        QCOMPARE(texts(u"e1"_s, 0), (QList<QStringList>{{u"09:00"_s, u"18:00"_s, pay.paidShort(540)},
                                                        {u"19:00"_s, u"21:00"_s}}));
        // Stacked means strictly below and in the same column: the tops and bottoms do not touch
        // and the left edges agree.
        QVERIFY(t.part(u"timesheetCell-s2"_s).second.top() > t.part(u"timesheetCell-s1"_s).second.bottom());
        QCOMPARE(t.part(u"timesheetCell-s2"_s).second.left(), t.part(u"timesheetCell-s1"_s).second.left());
        // A shift that was not closed says so where its end would stand.
        QCOMPARE(texts(u"e1"_s, 1), (QList<QStringList>{{u"09:00"_s, u"не закрыта"_s}}));
        // Past midnight, in its business day; waiting overtime marks it.
        QCOMPARE(texts(u"e2"_s, 1), (QList<QStringList>{{u"22:00"_s, u"06:00"_s, pay.paidShort(480), u"ждёт"_s}}));
        // The flag goes with the word for waiting in the cell, and both come from the overtime
        // state AWAITING in the shift's pay.
        QVERIFY(t.line(u"e2"_s)->days[1][0].waiting);
        QCOMPARE(texts(u"e2"_s, 2), (QList<QStringList>{{u"09:00"_s, u"идёт"_s}}));
        // A shift still running has no end to correct, so it takes no taps even though this user
        // may correct shifts.
        QVERIFY(!t.line(u"e2"_s)->days[2][0].tappable);
        QCOMPARE(t.line(u"e2"_s)->days[2][0].tone, std::optional(TabroStatus::success));
        // Voided whatever its status; too long without an end shows its length, with one its end.
        QCOMPARE(texts(u"e4"_s, 2), (QList<QStringList>{{u"09:00"_s, u"аннулирована"_s}}));
        QCOMPARE(texts(u"e4"_s, 3), (QList<QStringList>{{u"09:00"_s, ru().common().duration(900)}}));
        // This shift also carries a length, 960 minutes, but its end is known: 20:00 UTC is 01:00
        // in the branch, on the next day.
        QCOMPARE(texts(u"e4"_s, 4), (QList<QStringList>{{u"09:00"_s, u"01:00"_s}}));
        // The corrected start of 03:30 UTC replaces the recorded 04:00, giving 08:30; the end was
        // not corrected and stays at 18:00.
        QCOMPARE(texts(u"e4"_s, 5), (QList<QStringList>{{u"08:30"_s, u"18:00"_s}}));
        QCOMPARE(t.line(u"e4"_s)->days[5][0].tone, std::optional(TabroStatus::info));
        QCOMPARE(t.line(u"e4"_s)->days[3][0].tone, std::optional(TabroStatus::problem));
        // Shifts of no row and of no day of the week are not shown.
        QVERIFY(t.part(u"timesheetCell-s10"_s).first == nullptr);
        QVERIFY(t.part(u"timesheetCell-s11"_s).first == nullptr);
        // The total is the server's figure and not a sum of the cells: the hours sent with this
        // employee's shifts add up to just 9 + 2 = 11.
        QCOMPARE(t.line(u"e1"_s)->total, hoursText(ru(), u"18.5"_s));
        // A day without shifts keeps its column heading; nothing in the sample falls on 9 March.
        QVERIFY(t.part(u"timesheetDay-2025-03-09"_s).first);
        QVERIFY(t.tab->findChild<QWidget*>(u"tapShiftToFix"_s));
        QVERIFY(t.tab->findChild<TabroChip*>(u"legend-PROBLEM"_s));
    }

    void tapsOpenMoveAndCloseTheForm() {
        Tab t;
        t.open();
        t.loaded();
        // A running shift cannot be tapped.
        t.click(u"timesheetCell-s5"_s);
        QVERIFY(!t.tab->selected());
        t.click(u"timesheetCell-s1"_s);
        QCOMPARE(t.tab->selected(), std::optional(u"s1"_s));
        QWidget* box = t.tab->findChild<QWidget*>(u"correctInPlace-s1"_s);
        QVERIFY(box);
        // Right under its employee's line: the first part ends with e1, the next begins with e2.
        QCOMPARE(t.tab->gridParts().size(), 2);
        // The table is cut after the selected employee's line so that the form can stand between
        // the two halves.
        QCOMPARE(t.tab->gridParts()[0]->lines().back().employeeId, u"e1"_s);
        QCOMPARE(t.tab->gridParts()[1]->lines().front().employeeId, u"e2"_s);
        QTRY_VERIFY(box->isVisible());
        // The box and the grids are compared in the window's coordinates, since their own may have
        // different parents as origin.
        QVERIFY(box->mapTo(&t.window, QPoint()).y() > t.tab->gridParts()[0]->mapTo(&t.window, QPoint()).y());
        QVERIFY(box->mapTo(&t.window, QPoint()).y() < t.tab->gridParts()[1]->mapTo(&t.window, QPoint()).y());
        // Typed input survives a redraw of the tab.
        QLineEdit* reason = t.tab->form()->findChild<QLineEdit*>(u"shiftReason"_s);
        reason->insert(u"Заб"_s);
        // Another cell moves it.
        t.click(u"timesheetCell-s4"_s);
        QCOMPARE(t.tab->selected(), std::optional(u"s4"_s));
        // The selection changes at once, but the old box may leave a little later, so its absence
        // is waited for.
        QTRY_VERIFY(!t.tab->findChild<QWidget*>(u"correctInPlace-s1"_s));
        QVERIFY(t.tab->findChild<QWidget*>(u"correctInPlace-s4"_s));
        QCOMPARE(t.tab->form()->shiftId(), u"s4"_s);
        // The letters typed for s1 are not carried over: the form for s4 starts with an empty
        // reason.
        QCOMPARE(t.tab->form()->findChild<QLineEdit*>(u"shiftReason"_s)->text(), QString());
        // The same cell again closes it.
        t.click(u"timesheetCell-s4"_s);
        QVERIFY(!t.tab->selected());
        QTRY_VERIFY(!t.tab->findChild<QWidget*>(u"correctInPlace-s4"_s));
        // A week change closes it and shows the loader until the answer.
        t.click(u"timesheetCell-s1"_s);
        QVERIFY(t.tab->selected());
        // Holding the answer back keeps the tab in its loading state long enough to be looked at;
        // an immediate answer could pass it by.
        FakeHold gate;
        t.f->server.on("GET", weekQuery(u"2025-02-26"_s), FakeResponse::json(otherWeek()).held(gate));
        t.press(u"prevWeek"_s);
        // The selection and the old week are dropped in the click itself, before the answer, so no
        // cell of the old week can be tapped meanwhile.
        QVERIFY(!t.tab->selected());
        QVERIFY(!t.tab->week());
        QVERIFY(t.tab->findChild<QWidget*>(u"timesheetLoading"_s));
        // The request must have arrived before the gate opens, or there would be no held answer to
        // let go.
        QVERIFY(gate.waitForRequest());
        gate.release();
        QTRY_VERIFY(t.tab->week());
        QCOMPARE(t.tab->week()->from, std::optional(QDate(2025, 2, 24)));
        QVERIFY(!t.tab->findChild<QWidget*>(u"correctInPlace-s1"_s));
    }

    void aReaderHearsTheCellsAsButtons() {
        Tab t;
        t.open();
        t.loaded();
        // The accessible children are matched by place: the child whose centre on the screen
        // equals the painted cell's centre is the one for this shift. Null means that the cell is
        // not offered to a screen reader.
        const auto node = [&](const QString& shiftId) -> QAccessibleInterface* {
            TimesheetGrid* grid = t.part(u"timesheetCell-"_s + shiftId).first;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
            for (int i = 0; i < table->childCount(); ++i)
                if (QAccessibleInterface* c = table->child(i);
                    c->rect().center() == grid->mapToGlobal(t.part(u"timesheetCell-"_s + shiftId).second.center()))
                    return c;
            return nullptr;
        };
        QAccessibleInterface* closed = node(u"s1"_s);
        QVERIFY(closed);
        QCOMPARE(closed->role(), QAccessible::Button);
        // The spoken name is made of the same lines that the cell paints, so a listener gets the
        // start, the end and the paid time.
        QCOMPARE(closed->text(QAccessible::Name), tabroSpokenRow({u"09:00"_s, u"18:00"_s, ru().payTime().paidShort(540)}));
        QVERIFY(!closed->state().selected);
        // A cell that takes no taps is read as plain text and offers no actions, so the reader
        // does not announce a button that does nothing.
        QCOMPARE(node(u"s5"_s)->role(), QAccessible::StaticText);
        QVERIFY(node(u"s5"_s)->actionInterface()->actionNames().isEmpty());
        // Its press opens the form, and the cell is heard as selected.
        closed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.tab->selected(), std::optional(u"s1"_s));
        // Opening the form splits the table, so the cell and its accessible node are looked up
        // again instead of using the earlier pointer.
        QTRY_VERIFY(t.part(u"timesheetCell-s1"_s).first);
        QVERIFY(node(u"s1"_s)->state().selected);
    }

    void aSavedCorrectionClosesTheFormAndReloads() {
        Tab t;
        // The answer to the correction is set before the form is sent. Its content matters little
        // here, because the tab reads the whole week again after saving.
        t.f->server.on("POST", kStaffBase + u"/shifts/s3/corrections"_s, FakeResponse::json(QJsonObject{{"id", "s3"}}));
        t.open();
        t.loaded();
        t.click(u"timesheetCell-s3"_s);
        ShiftCorrectionForm* form = t.tab->form();
        QVERIFY(form);
        // Shift s3 has a start but no end, so only the end and the reason are typed.
        form->findChild<QLineEdit*>(u"shiftEnd"_s)->insert(u"18:00"_s);
        form->findChild<QLineEdit*>(u"shiftReason"_s)->insert(u"Забыл отметить уход"_s);
        // Return in the reason field sends the form, just as the save button does.
        QTest::keyClick(form->findChild<QLineEdit*>(u"shiftReason"_s), Qt::Key_Return);
        QVERIFY(t.f->server.waitForRequest("POST", kStaffBase + u"/shifts/s3/corrections"_s));
        // The first GET was the opening load; the second one proves that saving asks for the week
        // again.
        QVERIFY(t.f->server.waitForRequest("GET", kTimesheet, 2));
        QTRY_VERIFY(!t.tab->selected());
        QTRY_VERIFY(!t.tab->findChild<QWidget*>(u"correctInPlace-s3"_s));
    }

    void theNewestWeekWins() {
        Tab t;
        t.open();
        t.loaded();
        // A refresh of this week is still out when the user goes a week back.
        FakeHold late;
        // The queued answer serves one request and goes before the standing route, so just the
        // refresh is held back and the next week is answered freely.
        t.f->server.queue("GET", weekQuery(u"2025-03-05"_s), FakeResponse::json(sampleWeek()).held(late));
        t.f->server.on("GET", weekQuery(u"2025-02-26"_s), FakeResponse::json(otherWeek()));
        // The refresh is started directly, as no tap is needed to have a second request for the
        // same week under way.
        t.tab->_load();
        // The older request must have reached the server before the week is changed, or there
        // would be no two requests to overtake each other.
        QVERIFY(late.waitForRequest());
        t.press(u"prevWeek"_s);
        QTRY_VERIFY(t.tab->week());
        QCOMPARE(t.tab->week()->from, std::optional(QDate(2025, 2, 24)));
        // The older answer now arrives last. If the tab took each answer as it came, it would jump
        // back to 3 March under a title the user has already left.
        late.release();
        // No waiting request means that the answer has been let go. The event loop then runs once
        // more, so a late change to the week would show before the check.
        QTRY_COMPARE(late.waiting(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(t.tab->week()->from, std::optional(QDate(2025, 2, 24)));
        QVERIFY(t.title().startsWith(u"Неделя с 24.02 по 02.03"_s));
    }

    // The two widths lie on either side of the limit, so a shift of one pixel in the rule fails
    // one of the rows.
    void gridFromNineHundred_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("grid");
        QTest::newRow("900: the grid") << 900 << true;
        QTest::newRow("899: the list") << 899 << false;
    }
    void gridFromNineHundred() {
        QFETCH(int, width);
        QFETCH(bool, grid);
        Tab t;
        t.open(width, grid);
        t.loaded();
        // The layout may give the tab its width after the window is shown, and the choice between
        // grid and list depends on it, so these checks wait.
        QTRY_COMPARE(t.tab->width(), width);
        QTRY_COMPARE(t.tab->showsGrid(), grid);
        QTRY_COMPARE(!t.tab->gridParts().isEmpty(), grid);
        QCOMPARE(t.tab->narrowList() != nullptr, !grid);
        QCOMPARE(t.tab->findChild<QWidget*>(u"timesheetLegend"_s) != nullptr, grid);
        // What follows reads the narrow list, which does not exist beside the grid.
        if (grid)
            return;
        const std::vector<TabroRowValues>& rows = t.tab->narrowList()->rows();
        // Each of the four employees has a row, also the third one without shifts; e9, known just
        // from a shift, has none.
        QCOMPARE(rows.size(), size_t(4));
        QCOMPARE(rows[0].key, u"timesheetRow-e1"_s);
        // 1080 paid minutes come from the employee's own summary, as does the note that something
        // waits for approval.
        QCOMPARE(rows[0].subtitle, u"Повар · смен 3 · "_s + ru().payTime().paidShort(1080) + u" · ждёт подтверждения"_s);
        QCOMPARE(rows[0].value, hoursText(ru(), u"18.5"_s));
        QCOMPARE(rows[0].badge, u"с проблемой 1"_s);
        // Shift s4 of this employee waits for approval too, but the summary has neither paid
        // minutes nor a waiting count, so the row shows neither.
        QCOMPARE(rows[1].subtitle, u"Кассир · смен 2"_s);
        QCOMPARE(rows[1].badge, QString());
        // Without a position the subtitle starts with the count, and a missing count is read as 0.
        QCOMPARE(rows[2].subtitle, u"смен 0"_s);
        // A tap opens the employee's week.
        const int row = t.tab->narrowList()->indexOf(u"timesheetRow-e4"_s);
        QTest::mouseClick(t.tab->narrowList(), Qt::LeftButton, {},
                          t.tab->narrowList()->rowRect(row).center());
        QTRY_VERIFY(t.sheet());
        QCOMPARE(t.sheet()->findChild<QLabel*>(u"personName"_s)->text(), u"Сауле Омарова"_s);
    }

    // A change of language sets new words on what is shown: the grid parts around an open form,
    // or the narrow list, stay, the typed reason keeps the focus, and nothing is read again.
    void aLanguageSwitchKeepsTheWeek_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("grid") << 1180;
        QTest::newRow("list") << 899;
    }
    void aLanguageSwitchKeepsTheWeek() {
        QFETCH(int, width);
        const bool grid = width >= 900;
        Tab t;
        t.open(width, grid);
        t.loaded();
        QTRY_COMPARE(t.tab->showsGrid(), grid);
        // A QPointer turns null if the field is deleted, so a form rebuilt by the language change
        // cannot pass for the old one.
        QPointer<QLineEdit> reason;
        if (grid) {
            t.click(u"timesheetCell-s1"_s);
            QTRY_VERIFY(t.tab->form());
            reason = t.tab->form()->findChild<QLineEdit*>(u"shiftReason"_s);
            QVERIFY(reason);
            QTRY_VERIFY(reason->isVisible());
            reason->setFocus(Qt::TabFocusReason);
            reason->insert(u"Заб"_s);
            // Focus may arrive after the window becomes active, so it is waited for; otherwise its
            // loss could not be told from never having had it.
            QTRY_VERIFY(reason->hasFocus());
        }
        // The grids are remembered by identity. Comparing the texts alone would not show whether
        // the tab had built new ones.
        QList<QPointer<TimesheetGrid>> parts;
        for (TimesheetGrid* part : t.tab->gridParts())
            parts << part;
        const QPointer<TabroRowList> list = t.tab->narrowList();
        const QString title = t.title();
        // The count of requests so far is compared at the end, when a reload caused by the new
        // language would have raised it.
        const qsizetype sent = t.f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Words may be set through queued events, so those run before anything is compared.
        QVERIFY(queuedWorkDone());
        const Strings& kk = stringsFor(u"kk"_s);
        QCOMPARE(t.tab->gridParts().size(), parts.size());
        for (qsizetype i = 0; i < parts.size(); ++i)
            QVERIFY(parts[i] && t.tab->gridParts()[i] == parts[i]);
        // At the grid's width both sides are null; at the list's width it must be the very same
        // list.
        QCOMPARE(t.tab->narrowList(), list.data());
        QVERIFY(t.title() != title);
        if (grid) {
            QCOMPARE(reason->text(), u"Заб"_s);
            QVERIFY(reason->hasFocus());
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts[0]->head()->employee, kk.staff().employee());
            QCOMPARE(t.tab->findChild<TabroChip*>(u"legend-PROBLEM"_s)->text(), kk.staff().shiftStatus(u"PROBLEM"_s));
        } else {
            // The position is the server's text and stays as it was; only the counted word changes
            // its language.
            QCOMPARE(list->rows()[1].subtitle, u"Кассир · "_s + kk.staff().shiftsN(2));
        }
        QCOMPARE(t.f->server.requests().size(), sent);
    }

    void aFailedFirstLoadIsRetried() {
        Tab t({"timesheet.view"}, false);
        // The queued error is used up by the first load, so the retry gets the standing route with
        // the sample week.
        t.f->server.queue("GET", kTimesheet, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        t.f->server.on("GET", kTimesheet, FakeResponse::json(sampleWeek()));
        t.open();
        QTRY_VERIFY(t.tab->findChild<TabroButton*>(u"loadRetry"_s));
        QVERIFY(!t.tab->week());
        QTest::mouseClick(t.tab->findChild<TabroButton*>(u"loadRetry"_s)->face(), Qt::LeftButton);
        t.loaded();
        // Exactly two requests: the failed one and the retry. The tab does not ask again by
        // itself.
        QCOMPARE(t.f->server.count("GET", kTimesheet), 2);
        // Without shift.correct the cells are not tapped and the legend says nothing of it.
        t.click(u"timesheetCell-s1"_s);
        QVERIFY(!t.tab->selected());
        QVERIFY(!t.tab->findChild<QWidget*>(u"tapShiftToFix"_s));
    }

    void thePersonWeek() {
        Tab t;
        t.open();
        t.loaded();
        // A tap on the name's part of the line opens the sheet, while a tap on a cell opens the
        // form in place.
        t.click(u"timesheetRow-e1"_s);
        QTRY_VERIFY(t.sheet());
        PersonWeek* sheet = t.sheet();
        QCOMPARE(sheet->findChild<QLabel*>(u"personSubtitle"_s)->text(),
                 ru().staff().positionCounted(u"Повар"_s, hoursText(ru(), u"18.5"_s)));
        // The employee's shifts of the week, in the week's order.
        QStringList cards;
        // The cards are told by the prefix with its hyphen, which leaves out the labels inside
        // them, such as shiftHead and shiftPay-s1.
        for (QWidget* w : sheet->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"shift-"))
                cards << w->objectName();
        // Shift s11 has a card although the grid leaves it out: the sheet picks shifts by
        // employee, while the grid also needs a column for their day.
        QCOMPARE(cards, (QStringList{u"shift-s1"_s, u"shift-s2"_s, u"shift-s3"_s, u"shift-s11"_s}));
        // The labels have the same object names in each card, so the search starts at the card and
        // not at the sheet.
        const auto textIn = [&](const QString& card, const QString& key) {
            return sheet->findChild<QWidget*>(card)->findChild<QLabel*>(key)->text();
        };
        QCOMPARE(textIn(u"shift-s1"_s, u"shiftHead"_s), u"03.03 · 09:00 · 18:00"_s);
        QCOMPARE(textIn(u"shift-s1"_s, u"shiftSecond"_s), hoursText(ru(), u"9"_s) + u" · Достык"_s);
        QVERIFY(sheet->findChild<QWidget*>(u"shiftPay-s1"_s));
        // The pay part appears just where the shift carries a pay object, and s2 was sent without
        // one.
        QVERIFY(!sheet->findChild<QWidget*>(u"shiftPay-s2"_s));
        // A problem shows its text instead of hours and branch.
        QCOMPARE(textIn(u"shift-s3"_s, u"shiftSecond"_s), ru().staff().notClosedSince(u"09:00"_s));
        QCOMPARE(sheet->findChild<QWidget*>(u"shift-s3"_s)->findChild<TabroChip*>(u"shiftStatus"_s)->text(),
                 u"С проблемой"_s);
        // One form at a time.
        QTest::mouseClick(sheet->findChild<TabroButton*>(u"fixShift-s1"_s)->face(), Qt::LeftButton);
        QCOMPARE(sheet->correcting(), std::optional(u"s1"_s));
        QVERIFY(sheet->findChild<QWidget*>(u"shift-s1"_s)->findChild<ShiftCorrectionForm*>());
        QTest::mouseClick(sheet->findChild<TabroButton*>(u"fixShift-s2"_s)->face(), Qt::LeftButton);
        QCOMPARE(sheet->correcting(), std::optional(u"s2"_s));
        // The first form may be deleted a little after the second is made, so the count is waited
        // for.
        QTRY_COMPARE(sheet->findChildren<ShiftCorrectionForm*>().size(), 1);
        QCOMPARE(sheet->form()->shiftId(), u"s2"_s);
        // Its close button shows the shift again.
        QTest::mouseClick(sheet->form()->findChild<QAbstractButton*>(u"closeCorrection"_s), Qt::LeftButton);
        QVERIFY(!sheet->correcting());
        // The button is missing while its card holds the form, so its return shows that the card
        // has been drawn as a shift again.
        QTRY_VERIFY(sheet->findChild<TabroButton*>(u"fixShift-s2"_s));
    }

    // A new language re-words the sheet in place: the open correction keeps what was typed and
    // the focus, and nothing is asked of the server.
    void theSheetKeepsAnOpenCorrectionOverALanguageChange() {
        Tab t;
        t.open();
        t.loaded();
        t.click(u"timesheetRow-e1"_s);
        QTRY_VERIFY(t.sheet());
        PersonWeek* sheet = t.sheet();
        QTest::mouseClick(sheet->findChild<TabroButton*>(u"fixShift-s1"_s)->face(), Qt::LeftButton);
        // The pointers to the form and to a chip in another card show later that both were
        // re-worded and not built anew.
        QPointer<ShiftCorrectionForm> form = sheet->form();
        QVERIFY(form);
        auto* reason = form->findChild<QLineEdit*>(u"shiftReason"_s);
        reason->setFocus();
        reason->insert(u"Забыл отметиться"_s);
        QPointer<TabroChip> chip =
            sheet->findChild<QWidget*>(u"shift-s3"_s)->findChild<TabroChip*>(u"shiftStatus"_s);
        // The log is emptied after the week has been loaded, so an empty log at the end means that
        // the language change sent nothing.
        t.f->server.clearLog();
        const auto back = switchAppLanguage(u"kk"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        QCOMPARE(sheet->findChild<QLabel*>(u"personSubtitle"_s)->text(),
                 kk.staff().positionCounted(u"Повар"_s, hoursText(kk, u"18.5"_s)));
        QVERIFY(chip);
        QCOMPARE(chip->text(), kk.staff().shiftStatus(u"PROBLEM"_s));
        // The button is taken from s2, because the card of s1 shows its form in place of one.
        QCOMPARE(sheet->findChild<TabroButton*>(u"fixShift-s2"_s)->params().label, kk.staff().fixShift());
        QCOMPARE(sheet->form(), form.data());
        QCOMPARE(reason->text(), u"Забыл отметиться"_s);
        QTRY_VERIFY(reason->hasFocus());
        // Requests still under way are waited out before the log is read, so that a late one
        // cannot be missed.
        QVERIFY(allAnswered(*t.f->controller->api().client()));
        QVERIFY(t.f->server.requests().isEmpty());
    }

    void aRunningShiftAndAnEmptyWeekInTheSheet() {
        Tab t;
        t.open();
        t.loaded();
        t.click(u"timesheetRow-e2"_s);
        QTRY_VERIFY(t.sheet());
        PersonWeek* sheet = t.sheet();
        QCOMPARE(sheet->findChild<QWidget*>(u"shift-s5"_s)->findChild<QLabel*>(u"shiftHead"_s)->text(),
                 u"05.03 · 09:00"_s);
        // As in the grid, a running shift cannot be corrected; the same employee's closed shift s4
        // keeps its button.
        QVERIFY(!sheet->findChild<TabroButton*>(u"fixShift-s5"_s));
        QCOMPARE(sheet->findChild<QWidget*>(u"shift-s5"_s)->findChild<TabroChip*>(u"shiftStatus"_s)->text(), u"Идёт"_s);
        QVERIFY(sheet->findChild<TabroButton*>(u"fixShift-s4"_s));
        TabroRoute::of(sheet)->dismiss();
        // The first sheet must be gone before the next tap, since sheet() returns whichever one it
        // finds in the window.
        QTRY_VERIFY(!t.sheet());

        t.click(u"timesheetRow-e3"_s);
        QTRY_VERIFY(t.sheet());
        QCOMPARE(t.sheet()->findChild<QLabel*>(u"noShiftsWeek"_s)->text(), u"Смен за неделю нет"_s);
        QVERIFY(t.sheet()->findChildren<QWidget*>(QRegularExpression(u"^shift-"_s)).isEmpty());
    }

    // Leaving out shift.correct removes the buttons but not the pay part, which needs only the
    // right to view.
    void noCorrectButtonWithoutTheRight() {
        Tab t({"timesheet.view"});
        t.open();
        t.loaded();
        t.click(u"timesheetRow-e1"_s);
        QTRY_VERIFY(t.sheet());
        QVERIFY(t.sheet()->findChildren<TabroButton*>(QRegularExpression(u"^fixShift-"_s)).isEmpty());
        QVERIFY(t.sheet()->findChild<QWidget*>(u"shiftPay-s1"_s));
    }

    void theTabReloadsBeforeTheSheetCloses_data() {
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("still shown: it closes") << false;
        QTest::newRow("closed meanwhile: not again") << true;
    }
    void theTabReloadsBeforeTheSheetCloses() {
        QFETCH(bool, closedFirst);
        Tab t;
        t.f->server.on("POST", kStaffBase + u"/shifts/s1/corrections"_s, FakeResponse::json(QJsonObject{{"id", "s1"}}));
        t.open();
        t.loaded();
        t.click(u"timesheetRow-e1"_s);
        QTRY_VERIFY(t.sheet());
        // Both the sheet and its route may be deleted while the test still asks about them, so
        // neither is held by a plain pointer.
        QPointer<PersonWeek> sheet = t.sheet();
        QPointer<TabroRoute> route = TabroRoute::of(sheet);
        QTest::mouseClick(sheet->findChild<TabroButton*>(u"fixShift-s1"_s)->face(), Qt::LeftButton);
        FakeHold reload;
        // The route is replaced after the first load, so the held answer is the reload that
        // follows the save. It brings another week, which shows later that the tab has taken it.
        t.f->server.on("GET", kTimesheet, FakeResponse::json(otherWeek()).held(reload));
        sheet->form()->findChild<QLineEdit*>(u"shiftReason"_s)->insert(u"Забыл"_s);
        QTest::mouseClick(sheet->form()->findChild<TabroButton*>(u"saveCorrection"_s)->face(), Qt::LeftButton);
        QVERIFY(reload.waitForRequest());
        // The sheet waits for the tab's reload.
        QVERIFY(sheet);
        QVERIFY(!route->isClosed());
        // The second case closes the sheet by hand during the wait, so the code that goes on after
        // the reload finds nothing left to close.
        if (closedFirst) {
            route->dismiss();
            QTRY_VERIFY(!sheet);
        }
        reload.release();
        // The tab takes the new week in both cases, whether or not the sheet is still there.
        QTRY_COMPARE(t.tab->week()->from, std::optional(QDate(2025, 2, 24)));
        QTRY_VERIFY(!sheet);
        // A route already deleted counts as closed, because its QPointer is null.
        QTRY_VERIFY(!route || route->isClosed());
    }

    // The tab is deleted while its request is out, and the answer is let go afterwards. The code
    // waiting for it must not touch the deleted tab, which would show as a crash here.
    void closedWhileLoading() {
        Tab t({"timesheet.view"}, false);
        FakeHold gate;
        t.f->server.on("GET", kTimesheet, FakeResponse::json(sampleWeek()).held(gate));
        t.open();
        QVERIFY(gate.waitForRequest());
        // Deleting through the QPointer also clears it, so the window has no child left to delete
        // a second time.
        delete t.tab;
        gate.release();
        QTRY_COMPARE(gate.waiting(), 0);
        // The rest of the answer's handling may be queued, so the event loop runs before the test
        // ends.
        QCoreApplication::processEvents();
        QVERIFY(!t.tab);
    }

    void gallery_data() { Gallery::rows(); }
    // Each picture has its own block, so one window and its fixture are gone before the next is
    // built. The form, the list and the sheet are waited for, since a picture taken earlier would
    // miss them.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor("#1F6FEB"));
        {
            Tab t;
            t.open(1180, true);
            t.loaded();
            t.click(u"timesheetCell-s3"_s);
            QTRY_VERIFY(t.tab->form());
            QVERIFY(gallery.shoot(&t.window, u"timesheet_grid_form"_s));
        }
        {
            Tab t;
            // 420 pixels with the wide flag off gives the list, as on a phone.
            t.open(420, false);
            t.loaded();
            QTRY_VERIFY(t.tab->narrowList());
            QVERIFY(gallery.shoot(&t.window, u"timesheet_list"_s));
        }
        {
            Tab t;
            t.open(1180, true);
            t.loaded();
            t.click(u"timesheetRow-e2"_s);
            QTRY_VERIFY(t.sheet());
            QVERIFY(gallery.shoot(&t.window, u"timesheet_person_week"_s));
        }
    }
};

TABRO_TEST(TimesheetTabTest)
#include "timesheet_tab_test.moc"
