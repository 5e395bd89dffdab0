// The employee list tab over the fake server: its loads (order, failures, focus requests,
// overlapping loads), what the list shows for a search and the on-shift filter, the figures and
// their taps, which card is shown wide and narrow, the unsaved-changes questions, dismissal and
// reinstatement, and a tab closed while its load is in flight.
#include "app_language.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "staff_tab_fixture.h"
#include "test_main.h"
#include "ui/common/leave_guard.h"
#include "ui/common/section_tabs.h"
#include "widgets/charts.h"
#include "widgets/components.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

// The list's own reads: the employee card beside it loads its roles, rights and sign-in itself.
QStringList paths(const QList<FakeRequest>& requests, const QString& prefix) {
    // The rest of the path must match whole, so a read under one employee, such as
    // "/employees/e3/shift-options", is left out although it begins the same way.
    static const QStringList listed{u"/employees"_s, u"/timesheet"_s, u"/positions"_s, u"/users"_s};
    QStringList out;
    for (const FakeRequest& r : requests)
        if (r.method == "GET" && r.path.startsWith(prefix) && listed.contains(r.path.mid(prefix.size())))
            out << r.path.mid(prefix.size());
    return out;
}

QString tileValue(const StaffTabWindow& w, const QString& key) {
    // The figure is painted; it says itself to a reader.
    QWidget* value = w.find<QWidget>(u"staffStatValue-"_s + key);
    // A missing tile gives an empty string, so the comparison fails with a readable message
    // instead of following a null pointer.
    return value ? value->accessibleName() : QString();
}

} // namespace

// Most tests open the tab over the sample branch, change one answer or make one gesture, and check
// both what is shown and what was sent. Since the tab works asynchronously, waiting checks follow
// steps that need an answer, and plain ones follow those that take effect at once.
class StaffTabTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theLoadAsksThreeThingsInOrderAndTheUsersOnlyWithTheRight_data() {
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<bool>("usersFail");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("withoutPhone");
        const QStringList three{u"/employees"_s, u"/timesheet"_s, u"/positions"_s};
        QTest::newRow("without the right") << QStringList() << false << three << QStringList();
        // Employees e2 and e3 have listed accounts without a phone. The account of e1 is not in
        // the answer, so e1 is not reported.
        QTest::newRow("with the right") << QStringList{u"user.manage"_s} << false
                                        << (three + QStringList{u"/users"_s})
                                        << QStringList{u"withoutPhone-e2"_s, u"withoutPhone-e3"_s};
        // The users are still asked for, but their failure does not fail the load: the tab opens
        // and just the panel of missing phones is absent.
        QTest::newRow("users fail") << QStringList{u"user.manage"_s} << true << (three + QStringList{u"/users"_s})
                                    << QStringList();
    }
    void theLoadAsksThreeThingsInOrderAndTheUsersOnlyWithTheRight() {
        QFETCH(QStringList, network);
        QFETCH(bool, usersFail);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, withoutPhone);
        StaffTabWindow w({"employee.manage", "timesheet.view"}, network, 1280, false);
        if (usersFail)
            w.f->server.on("GET", kUsersPath, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        // Clears what the fixture itself has asked, so the log starts with the opening of the tab.
        w.f->server.clearLog();
        w.open();
        // The program coming to the foreground may refresh once more: the last load's requests.
        const QStringList all = paths(w.f->server.requests(), kStaffBase);
        // Takes the requests from the last "/employees" on. If two loads of three requests were
        // logged, that index is 3 and the second load alone is compared, in order.
        QCOMPARE(all.mid(all.lastIndexOf(u"/employees"_s)), asked);
        const FakeRequest week = w.f->server.requests("GET", kTimesheetPath).first();
        // The branch's today, a day ahead of the machine's UTC date.
        QCOMPARE(week.query.queryItemValue(u"date"_s), u"2025-03-06"_s);
        QCOMPARE(week.query.queryItemValue(u"restaurantId"_s), u"r2"_s);
        QStringList shown;
        for (QWidget* row : w.window.findChildren<TabroMasterRow*>())
            if (row->objectName().startsWith(u"withoutPhone-"_s))
                shown << row->objectName();
        // Sorted, since the test is about which rows exist and not where they stand among the
        // widgets.
        shown.sort();
        QCOMPARE(shown, withoutPhone);
        QCOMPARE(bool(w.find(u"withoutPhone"_s)), !withoutPhone.isEmpty());
    }

    void aFailedFirstLoadShowsTheRetryAndAFailedQuietRefreshNothing() {
        StaffTabWindow w({"employee.manage", "timesheet.view"}, {}, 1280, false);
        // The positions are the last of the three reads, so the employees and the week have
        // already been answered. The load still counts as failed as a whole, and working() stays
        // empty.
        w.f->server.on("GET", kPositionsPath, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        // Opened without waiting, because working() is not going to be filled by a failed load.
        w.open(false);
        QTRY_VERIFY(w.find(u"loadRetry"_s) && w.find(u"loadRetry"_s)->isVisible());
        QVERIFY(!w.tab->working());
        // The button is there but has no action until a load has succeeded.
        QVERIFY(!w.find<TabroButton>(u"newEmployee"_s)->params().action);
        w.f->server.on("GET", kPositionsPath, FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        w.tap(u"loadRetry"_s);
        QTRY_VERIFY(w.tab->working());
        QTRY_VERIFY(w.find<TabroButton>(u"newEmployee"_s)->params().action);
        // Five employees were sent, of which two are dismissed.
        QCOMPARE(w.tab->working()->size(), 3);

        // Quietly, a failure changes nothing and says nothing.
        w.f->server.on("GET", kEmployeesPath, FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        w.tab->refreshQuietly();
        QVERIFY(w.f->server.waitForRequest("GET", kEmployeesPath, 2));
        QTRY_VERIFY(!w.tab->loading());
        QCOMPARE(w.tab->working()->size(), 3);
        QCOMPARE(w.message(u"errorText"_s), QString());
    }

    void aFocusRequestSelectsOnlyAWorkingEmployee_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("selected");
        QTest::newRow("working") << u"e3"_s << u"e3"_s;
        QTest::newRow("dismissed") << u"e4"_s << QString();
        QTest::newRow("not in the branch") << u"e99"_s << QString();
    }
    void aFocusRequestSelectsOnlyAWorkingEmployee() {
        QFETCH(QString, focus);
        QFETCH(QString, selected);
        StaffTabWindow w({"employee.manage"}, {}, 1280, false);
        // Set before opening, because the tab takes the request during its first load.
        w.f->controller->focusRequest = QPair<QString, QString>(u"employee"_s, focus);
        w.open();
        // For e4 and e99 nothing is selected. The wide window may still show a card, but that is a
        // default and not a selection.
        QTRY_COMPARE(w.tab->selected().value_or(QString()), selected);
        // Handed out once.
        QVERIFY(!w.f->controller->takeFocus(u"employee"_s));
    }

    // Holds back the answer of one load, lets a newer load finish, then releases the older answer,
    // which must not overwrite the newer list.
    void overlappingLoadsKeepTheNewest() {
        StaffTabWindow w;
        FakeHold gate;
        QJsonArray older = sampleStaff();
        older.append(staffEmployee(u"e9"_s, u"Старый Список"_s));
        // Queued for one request and used before the standing answer, so the older load gets the
        // held list and later requests get what on() registers.
        w.f->server.queue("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", older}}).held(gate));
        spawn(w.tab->_load(), u"older"_s);
        // The older request must have reached the server before the standing answer is changed, or
        // the newer load could take the queued one.
        QVERIFY(gate.waitForRequest());
        QJsonArray newer = sampleStaff();
        newer.removeAt(1);
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", newer}}));
        w.tab->refreshQuietly();
        // The first load and the newer one make two. The older load has not come this far, because
        // it still waits for its employees.
        QTRY_VERIFY(w.f->server.count("GET", kPositionsPath) == 2);
        QTRY_VERIFY(!w.tab->loading());
        gate.release();
        QTRY_COMPARE(gate.waiting(), 0);
        // The older answer came last and is dropped.
        QVERIFY(w.f->server.waitForRequest("GET", kEmployeesPath, 3));
        // The newer list lacks e2 and leaves two working employees; the older one, with e9 added,
        // would have given four.
        QTRY_COMPARE(w.tab->working()->size(), 2);
        QCOMPARE(w.rowKeys(), (QStringList{u"employee-e1"_s, u"employee-e3"_s}));
    }

    void theSearchAndTheOnShiftFilter_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("onShift");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all") << QString() << false
                             << QStringList{u"employee-e1"_s, u"employee-e2"_s, u"employee-e3"_s};
        QTest::newRow("phone digits") << u"0022"_s << false << QStringList{u"employee-e2"_s};
        // The query is trimmed and its case ignored, and it runs from the end of the name into the
        // beginning of the phone, so the two are searched as one text.
        QTest::newRow("from the name into the phone") << u"  СЕРИКОВА +7701"_s << false << QStringList{u"employee-e1"_s};
        // The letters also occur in the surname of e4, who is dismissed and therefore not found.
        QTest::newRow("a name part") << u"мар"_s << false << QStringList{u"employee-e3"_s};
        QTest::newRow("dismissed are not searched") << u"сауле"_s << false << QStringList();
        QTest::newRow("on shift") << QString() << true << QStringList{u"employee-e2"_s};
        // The filter and the search narrow the list together: e1 matches the words but is not on
        // shift.
        QTest::newRow("on shift and a search for another") << u"алия"_s << true << QStringList();
        QTest::newRow("on shift and a search for them") << u"абенов"_s << true << QStringList{u"employee-e2"_s};
    }
    void theSearchAndTheOnShiftFilter() {
        QFETCH(QString, query);
        QFETCH(bool, onShift);
        QFETCH(QStringList, rows);
        StaffTabWindow w;
        w.search(query);
        if (onShift)
            w.tap(u"staffStatOpen-onShift"_s);
        // Compared without waiting, as both the search and the filter work on employees already
        // loaded.
        QCOMPARE(w.rowKeys(), rows);
        // The panels follow neither.
        QTRY_VERIFY(w.find(u"needAttention"_s)->isVisible());
        auto* attention = w.find<StaffProblems>(u"attentionRows"_s);
        // All three problem shifts stay listed, whatever the search and the filter leave in the
        // list.
        QCOMPARE(int(attention->rows().size()), 3);
        QVERIFY(!attention->buttonRect(u"fix-s4"_s).isEmpty());
    }

    void aProblemShiftsButtonOpensItsCorrection() {
        StaffTabWindow w;
        QTRY_VERIFY(w.find<StaffProblems>(u"attentionRows"_s));
        auto* attention = w.find<StaffProblems>(u"attentionRows"_s);
        // Row 1 is s4, since the problems keep the order of the week: s3, s4, s5. The position is
        // written in lower case after the name.
        QCOMPARE(attention->rows()[1].title, u"Марат Жумабаев · курьер"_s);
        // The time is the branch's: checked in at 04:30 UTC, shown as 09:30.
        QCOMPARE(attention->rows()[1].problem, u"Не закрыл смену, с 09:30"_s);
        QTRY_VERIFY(attention->isVisible());
        // The row around the button does nothing; the button opens the correction.
        QTest::mouseClick(attention, Qt::LeftButton, {}, attention->rowRect(1).topRight() + QPoint(-4, 4));
        QVERIFY(!w.window.findChild<QWidget*>(u"shiftCorrection-s4"_s));
        QTest::mouseClick(attention, Qt::LeftButton, {}, attention->buttonRect(u"fix-s4"_s).center());
        QTRY_VERIFY(w.window.findChild<QWidget*>(u"shiftCorrection-s4"_s));
    }

    void theFiguresTheirTonesAndTaps() {
        StaffTabWindow w;
        // Counts shifts and not employees: s2 is the one open, and s3, s4 and s5 are the problems,
        // two of them of the same employee.
        QCOMPARE(tileValue(w, u"onShift"_s), u"1"_s);
        QCOMPARE(tileValue(w, u"problems"_s), u"3"_s);
        // The server's "83.50" is shown with a decimal comma and without its last zero.
        QCOMPARE(tileValue(w, u"hours"_s), u"83,5"_s);
        // Working employees only: the dismissed are in the fold.
        QCOMPARE(tileValue(w, u"people"_s), u"3"_s);
        QCOMPARE(w.find<TabroButton>(u"dismissedFold"_s)->params().label, u"Уволенные · 2"_s);
        QCOMPARE(w.find(u"staffStatOpen-onShift"_s)->toolTip(), u"Показать только тех, кто на смене"_s);
        QCOMPARE(w.find(u"staffStatOpen-hours"_s)->toolTip(), u"Открыть"_s);
        // The number of people leads nowhere, so its tile has no tap area.
        QVERIFY(!w.find(u"staffStatOpen-people"_s));
        w.tap(u"staffStatOpen-onShift"_s);
        QCOMPARE(w.find(u"staffStatOpen-onShift"_s)->toolTip(), u"Показать всех"_s);
        // The first problem shift's employee, dismissed or not.
        w.tap(u"staffStatOpen-problems"_s);
        // Shift s3 comes first and belongs to e4. Unlike a focus request, this tap may select a
        // dismissed employee.
        QTRY_COMPARE(w.tab->selected().value_or(QString()), u"e4"_s);

        // No problems: 0, neutral, nothing to tap.
        QJsonObject calm = sampleStaffWeek();
        // The one shift left is closed, so both the problem count and the panel lose their reason
        // to be there.
        calm.insert("shifts", QJsonArray{staffShift(u"s1"_s, u"e1"_s, u"Алия Серикова"_s, u"CLOSED"_s)});
        w.f->server.on("GET", kTimesheetPath, FakeResponse::json(calm));
        spawn(w.tab->_load(), u"calm"_s);
        QTRY_COMPARE(tileValue(w, u"problems"_s), u"0"_s);
        auto* problems = w.find<TabroMetricCard>(u"staffStat-problems"_s);
        QCOMPARE(problems->borderWidth(), 1);
        QVERIFY(!w.find(u"staffStatOpen-problems"_s));
        QVERIFY(!w.find(u"needAttention"_s));
    }

    // A new language re-texts the tab where it stands: the typed search and its focus stay, the
    // tiles and panels are the same widgets with the new words, nothing is read again.
    void aLanguageOrThemeSwitchKeepsTheSearchTilesPanelsAndScroll() {
        StaffTabWindow w;
        QTRY_VERIFY(w.find(u"needAttention"_s));
        auto* search = w.find<QLineEdit>(u"staffSearch"_s);
        w.search(u"мар"_s);
        // A real focus is needed before the switch, because rebuilding the field would lose it
        // even if the text were copied over.
        search->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(search->hasFocus());
        // A low window, so that the list scrolls: half way, which a longer or shorter text in the
        // other language leaves in range.
        w.window.resize(1280, 360);
        w.tab->resize(w.window.size());
        QScrollBar* scroll = w.find<QScrollArea>(u"staff"_s)->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 0);
        scroll->setValue(scroll->maximum() / 2);
        const int scrolled = scroll->value();
        // Kept to compare by identity: a tile that was deleted and made again would turn this
        // pointer null and fail, even with the right words.
        const QPointer<QWidget> tile = w.find(u"staffStat-onShift"_s);
        const QPointer<QWidget> panel = w.find(u"needAttention"_s);
        const QPointer<QWidget> rows = w.find(u"attentionRows"_s);
        const QStringList keys = w.rowKeys();
        // The card beside the list reads its own parts: all of them answered first.
        QVERIFY(queuedWorkDone());
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Counted after the card's own reads have been answered, so any further request must come
        // from the switch.
        const qsizetype sent = w.f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const StaffTexts& kk = stringsFor(u"kk"_s).staff();
        QCOMPARE(search->text(), u"мар"_s);
        QVERIFY(search->hasFocus());
        QCOMPARE(search->placeholderText(), kk.searchPeople());
        QCOMPARE(w.find(u"staffStat-onShift"_s), tile.data());
        QCOMPARE(w.find(u"needAttention"_s), panel.data());
        QCOMPARE(w.find(u"attentionRows"_s), rows.data());
        QCOMPARE(w.rowKeys(), keys);
        QCOMPARE(tileValue(w, u"problems"_s), u"3"_s);
        QStringList tileWords;
        for (const QLabel* label : tile->findChildren<QLabel*>())
            tileWords << label->text();
        // The caption is looked for among the tile's labels, and they are printed on failure, so
        // the order of the labels does not matter.
        QVERIFY2(tileWords.contains(kk.statOnShift()), qPrintable(tileWords.join(u'|')));
        QCOMPARE(w.find(u"staffStatOpen-onShift"_s)->toolTip(), kk.showOnShift());
        QCOMPARE(static_cast<TabroPanel*>(panel.data())->findChild<QLabel*>(u"fixNote"_s)->text(), kk.fixNote());
        // The problem's words are the catalogue's too.
        const QString problem = static_cast<StaffProblems*>(rows.data())->rows()[1].problem;
        // Checks that the sentence has changed without fixing its Kazakh wording, so an edited
        // translation does not break the test.
        QVERIFY(!problem.isEmpty() && problem != u"Не закрыл смену, с 09:30"_s);
        QCOMPARE(scroll->value(), scrolled);
        QCOMPARE(w.f->server.requests().size(), sent);

        // A theme switch re-colours what is there.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QCOMPARE(w.find(u"staffStat-onShift"_s), tile.data());
        QCOMPARE(w.find(u"needAttention"_s), panel.data());
        QCOMPARE(w.find(u"attentionRows"_s), rows.data());
        QCOMPARE(w.rowKeys(), keys);
        QCOMPARE(search->text(), u"мар"_s);
        QVERIFY(search->hasFocus());
        QCOMPARE(scroll->value(), scrolled);
        // Still the count from before the language switch, so neither switch has read anything.
        QCOMPARE(w.f->server.requests().size(), sent);
    }

    // The rows give the order of choice: a new card shows nobody, then comes the selection, then,
    // when wide, the first problem of a working employee and after that the first employee.
    // Narrow, nobody is chosen on the user's behalf.
    void theShownEmployeeWideAndNarrow_data() {
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QJsonArray>("shifts");
        QTest::addColumn<QString>("shown");
        const QJsonArray week = sampleStaffWeek().value("shifts").toArray();
        // Shift s3 is passed over because e4 is not among the working employees, so s4 decides for
        // e3.
        QTest::newRow("wide: the first problem of a working employee") << false << QString() << true << week << u"e3"_s;
        QTest::newRow("wide: no problem, the first employee") << false << QString() << true << QJsonArray() << u"e1"_s;
        QTest::newRow("narrow: nobody") << false << QString() << false << week << QString();
        QTest::newRow("the selection") << false << u"e2"_s << false << week << u"e2"_s;
        QTest::newRow("creating") << true << u"e2"_s << true << week << QString();
    }
    // Calls the rule directly, without a window, on lists parsed from the same sample data.
    void theShownEmployeeWideAndNarrow() {
        QFETCH(bool, creating);
        QFETCH(QString, selected);
        QFETCH(bool, wide);
        QFETCH(QJsonArray, shifts);
        QFETCH(QString, shown);
        QList<StaffEmployee> working;
        for (const QJsonValue& e : sampleStaff())
            if (e["status"] != u"DISMISSED"_s)
                working << StaffEmployee::fromJson(e.toObject());
        QList<TimesheetShift> list;
        for (const QJsonValue& s : shifts)
            list << TimesheetShift::fromJson(s.toObject());
        const std::optional<QString> given = selected.isEmpty() ? std::nullopt : std::optional<QString>(selected);
        // Nobody is written as an empty string in the table, both for the selection given and for
        // the result.
        QCOMPARE(staffShownId(creating, given, wide, working, list).value_or(QString()), shown);
    }

    void theCardOnAWideWindowAndTheListAloneOnANarrowOne() {
        StaffTabWindow wide;
        QTRY_VERIFY(wide.tab->card());
        // The key holds the employee's id and version, so a card for another employee or a newer
        // version has another key.
        QCOMPARE(wide.tab->cardKey(), u"employee-card-e3-1"_s);
        QVERIFY(wide.tab->rows()->row(u"employee-e3"_s)->selected);
        StaffTabWindow narrow({"employee.manage"}, {}, 700);
        // Checked at once, since the constructor has already waited for the load, after which a
        // wide window would have its card.
        QVERIFY(!narrow.tab->card());
        QVERIFY(!narrow.tab->body()->isSideBySide());
        narrow.tapRow(narrow.tab->rows(), u"employee-e2"_s);
        QTRY_VERIFY(narrow.tab->card());
        QCOMPARE(narrow.tab->cardKey(), u"employee-card-e2-1"_s);
        // Back: the list alone again.
        spawn(narrow.tab->_select(std::nullopt), u"back"_s);
        QTRY_VERIFY(!narrow.tab->card());
    }

    void unsavedChangesAskBeforeTheyGo() {
        StaffTabWindow w;
        w.tapRow(w.tab->rows(), u"employee-e1"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e1-2"_s);
        QPointer<EmployeeCard> card = w.tab->card();
        // Reports the change through the card's own callback, so the test does not depend on any
        // particular field of the form.
        card->params().onDirty(true);

        // Another employee: staying keeps the card.
        w.tapRow(w.tab->rows(), u"employee-e2"_s);
        QTRY_VERIFY(w.find(u"stayOnCard"_s));
        w.tap(u"stayOnCard"_s);
        QTRY_VERIFY(!w.find(u"stayOnCard"_s));
        // The same card object must remain; one made anew for e1 would have lost what the user
        // typed.
        QCOMPARE(w.tab->card(), card.data());
        QCOMPARE(w.tab->selected().value_or(QString()), u"e1"_s);
        QVERIFY(w.tab->dirty());

        // A fresh card asks too; discarding opens it.
        w.tap(u"newEmployee"_s);
        QTRY_VERIFY(w.find(u"discardChanges"_s));
        w.tap(u"discardChanges"_s);
        QTRY_VERIFY(w.tab->creating());
        QTRY_VERIFY(!w.find(u"discardChanges"_s));
        QVERIFY(!w.tab->dirty());
        // A new employee has no id or version yet, so the key uses "new" and 0.
        QCOMPARE(w.tab->cardKey(), u"employee-card-new-0"_s);
        QVERIFY(w.find(u"employee-new"_s)->isVisible());

        // Leaving the section asks through the global guard.
        w.tab->card()->params().onDirty(true);
        // The check stays unfinished while the question is open, so it is held as a task and its
        // result is read after the answer. False means that the user stays.
        auto leave = std::make_shared<TabroSharedTask<bool>>(LeaveGuard::allow());
        QTRY_VERIFY(w.find(u"stayOnCard"_s));
        w.tap(u"stayOnCard"_s);
        QTRY_VERIFY(leave->isDone());
        QVERIFY(!leave->result());
        QVERIFY(w.tab->creating());

        // Closed, the tab leaves no guard behind.
        const LeaveCheck mine = LeaveGuard::current();
        QVERIFY(mine);
        delete w.tab;
        QVERIFY(LeaveGuard::current() != mine);
    }

    // Goes through the dismissal of one employee three ways: cancelled at both steps, refused by
    // the server and accepted.
    void dismissalSendsTheBranchTodayAndMovesTheEmployee() {
        StaffTabWindow w;
        w.tapRow(w.tab->rows(), u"employee-e1"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e1-2"_s);
        const QString path = kEmployeesPath + u"/e1/dismiss"_s;

        // Cancelled at the reason, then at the question: nothing is sent.
        w.tap(u"dismiss"_s);
        w.answerReason(std::nullopt);
        w.tap(u"dismiss"_s);
        w.answerReason(u"Ушла"_s);
        QTRY_VERIFY(w.find(u"cancelDismiss"_s));
        QCOMPARE(w.find<QLabel>(u"dismissReasonLine"_s)->text(), u"Причина: Ушла"_s);
        w.tap(u"cancelDismiss"_s);
        QTRY_VERIFY(!w.find(u"cancelDismiss"_s));
        // Both cancellations came before the request, which is sent after the second confirmation.
        QCOMPARE(w.f->server.count("POST", path), 0);

        // Refused: shown, nothing reloaded.
        const int loads = w.f->server.count("GET", kEmployeesPath);
        w.f->server.queue("POST", path, FakeResponse::error(409, u"CONFLICT"_s, u"Нельзя"_s));
        w.tap(u"dismiss"_s);
        w.answerReason(u"Ушла"_s);
        w.tap(u"confirmDismiss"_s);
        QVERIFY(w.f->server.waitForRequest("POST", path));
        QTRY_VERIFY(!w.message(u"errorText"_s).isEmpty());
        QCOMPARE(w.f->server.count("GET", kEmployeesPath), loads);
        QCOMPARE(w.tab->selected().value_or(QString()), u"e1"_s);

        // Accepted: the branch's today, the reason, a reload with the employee among the dismissed.
        QJsonArray after = sampleStaff();
        // Entry 0 is e1, the employee selected above. The changed list must be registered before
        // confirming, since the reload follows the accepted request.
        QJsonObject gone = after[0].toObject();
        gone.insert("status", "DISMISSED");
        gone.insert("dismissedOn", "2025-03-06");
        after[0] = gone;
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", after}}));
        w.f->server.on("POST", path, FakeResponse::json(gone));
        w.tap(u"dismiss"_s);
        // The spaces around the reason are typed on purpose: the body below is expected to carry
        // it trimmed.
        w.answerReason(u"  Ушла  "_s);
        w.tap(u"confirmDismiss"_s);
        QVERIFY(w.f->server.waitForRequest("POST", path, 2));
        // The clock stands at 5 March in UTC, yet the date sent is 6 March, the branch's day. The
        // whole body is compared, so an extra field would fail too.
        QCOMPARE(w.f->server.requests("POST", path).last().json().toObject(),
                 (QJsonObject{{"dismissedOn", "2025-03-06"}, {"reason", "Ушла"}}));
        QTRY_COMPARE(w.tab->dismissed().size(), 3);
        // The selection is cleared because the employee has left the working list. The card then
        // falls back to e3, who has the first problem among those still working.
        QVERIFY(!w.tab->selected());
        // The card went: wide, the first problem's employee is shown.
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e3-1"_s);
        w.tap(u"dismissedFold"_s);
        // The day is shown as day, month and year, from the "2025-03-06" the server returned.
        QCOMPARE(w.tab->dismissedRows()->row(u"dismissed-e1"_s)->subtitle, u"Повар · уволен 06.03.2025"_s);
        // A day that is no date is left out.
        QCOMPARE(w.tab->dismissedRows()->row(u"dismissed-e5"_s)->subtitle, u"Повар"_s);
    }

    // Tries to bring e4 back three times: cancelled, refused and accepted. Both ways in are used,
    // the row and the icon painted in it.
    void reinstatementUsesANewKeyEachTimeAndSelectsTheEmployee() {
        StaffTabWindow w;
        const QString path = kEmployeesPath + u"/e4/reinstate"_s;
        w.tap(u"dismissedFold"_s);
        QTRY_VERIFY(w.tab->dismissedRows()->isVisible());
        // Cancelled: nothing sent.
        w.tapRow(w.tab->dismissedRows(), u"dismissed-e4"_s);
        w.answerReason(std::nullopt);
        // Refused, then accepted: two keys.
        w.f->server.queue("POST", path, FakeResponse::error(409, u"CONFLICT"_s, u"Нельзя"_s));
        w.tapRow(w.tab->dismissedRows(), u"dismissed-e4"_s);
        w.answerReason(u"Снова работает"_s);
        QVERIFY(w.f->server.waitForRequest("POST", path));
        QTRY_VERIFY(!w.message(u"errorText"_s).isEmpty());
        QJsonArray after = sampleStaff();
        // Entry 3 is e4; the reload after the accepted request has to find this employee working
        // again.
        QJsonObject back = after[3].toObject();
        back.insert("status", "ACTIVE");
        after[3] = back;
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", after}}));
        w.f->server.on("POST", path, FakeResponse::json(back));
        // The icon reinstates as the row does.
        const QRect icon = w.tab->dismissedRows()->iconRect(u"reinstate-e4"_s);
        QTest::mouseClick(w.tab->dismissedRows(), Qt::LeftButton, {}, icon.center());
        w.answerReason(u"Снова работает"_s);
        QVERIFY(w.f->server.waitForRequest("POST", path, 2));
        const QList<FakeRequest> sent = w.f->server.requests("POST", path);
        // Two and not three: the attempt cancelled at the reason sent nothing.
        QCOMPARE(sent.size(), 2);
        QVERIFY(!sent[0].header("Idempotency-Key").isEmpty());
        // An idempotency key marks repeats of one and the same request. A new attempt by the user
        // is a new request, and with the old key a server could answer it with the earlier
        // refusal.
        QVERIFY(sent[0].header("Idempotency-Key") != sent[1].header("Idempotency-Key"));
        QCOMPARE(sent[1].json().toObject().value(u"reason"_s), u"Снова работает"_s);
        // Waited for, because the employee can be selected in the working list after the reload
        // has brought the new status.
        QTRY_COMPARE(w.tab->selected().value_or(QString()), u"e4"_s);
        QVERIFY(w.tab->rows()->row(u"employee-e4"_s));
        QTRY_COMPARE(w.message(u"messageText"_s), u"Сауле Омарова снова в сотрудниках"_s);
    }

    // Under AddressSanitizer: nothing resumes into a tab that is gone.
    void theTabClosedWhileItsLoadIsInFlight() {
        StaffTabWindow w({"employee.manage", "timesheet.view"}, {}, 1280, false);
        FakeHold gate;
        // Holds the second read of the load, so the tab is closed with the employees answered and
        // the week still awaited.
        w.f->server.on("GET", kTimesheetPath, FakeResponse::json(sampleStaffWeek()).held(gate));
        w.open(false);
        QVERIFY(gate.waitForRequest());
        // Clears the pointer as well, so the window's destructor has nothing more to delete.
        delete w.tab;
        gate.release();
        // Waits until the held answer has been let go, so the interrupted load gets its chance to
        // resume before the test ends.
        QTRY_COMPARE(gate.waiting(), 0);
    }
};

TABRO_TEST(StaffTabTest)
#include "staff_tab_test.moc"
