// The assignment sheet over the fake server, in both modes: its defaults, the days and the
// time it accepts, the people it offers and the choices kept across targets, what it sends,
// the issue's due moment in the branch's zone, quiet failures of the people and loud ones of
// the save, and sheets closed while a request is in flight.
#include "async/shared_task.h"
#include "checklists_fixture.h"
#include "test_main.h"
#include "ui/staff/checklists_assign.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Opens the assignment sheet in a test window, works its widgets by object name as a user would,
// and reads the JSON that reached the fake server. Sheet registers good answers when it is built;
// a test that needs a failure or a held answer registers its own before it opens the sheet, since
// opening starts the people load. Opening hands back a task that stays pending while the sheet is
// up, gives true after a save and false after a close. Saving is asynchronous, so its effects are
// awaited and not checked at once.
const QJsonObject kTemplate = templateJson(u"t1"_s, u"Открытие смены"_s, true, Arr{});

// Adds to the window fixture the two ways to open a sheet, one for assigning and one for issuing,
// and helpers that choose and read options by their labels.
struct Sheet : ChecklistsWindow {
    // Empty until assign() or issue() has run, so a test must open a sheet before it asks
    // isDone(). result() is read after the task is done.
    std::unique_ptr<TabroSharedTask<bool>> saved;

    Sheet() {
        // The three positions cover the filter: active true is offered, active false is not, and
        // Кассир, which has no active field, counts as active.
        server().on("GET", kBase + "/positions",
                    FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "pos-cook"}, {"name", "Повар"}, {"active", true}},
                                                         Obj{{"id", "pos-old"}, {"name", "Бариста"}, {"active", false}},
                                                         Obj{{"id", "pos-cash"}, {"name", "Кассир"}}}}}));
        // Of the two employees the dismissed one must not be offered, which leaves a single
        // option.
        server().on("GET", kBase + "/employees",
                    FakeResponse::json(Obj{{"items", Arr{Obj{{"id", "e1"}, {"fullName", "Алия Серикова"}, {"status", "ACTIVE"}},
                                                         Obj{{"id", "e2"}, {"fullName", "Марат"}, {"status", "DISMISSED"}}}}}));
        server().on("POST", kBase + "/checklist-assignments", FakeResponse::json(Obj{{"id", "as9"}}, 201));
        server().on("POST", kBase + "/checklist-runs", FakeResponse::json(Obj{{"id", "run9"}}, 201));
    }
    // With wait the sheet comes back once its people have loaded. Without it the load may still be
    // held, and the returned pointer can be null, so the caller must not use it unchecked.
    AssignSheet* assign(bool wait = true) {
        auto* holder = new QWidget;
        place(holder, 900);
        saved = std::make_unique<TabroSharedTask<bool>>(openAssignSheet(holder, c(), ChecklistTemplate::fromJson(kTemplate)));
        // The wait sits in a lambda because QTRY_VERIFY leaves by a plain return, which does not
        // compile in a function that returns a pointer. A failed wait therefore ends just the
        // lambda, and the function goes on.
        if (wait)
            [&] { QTRY_VERIFY(sheet() && sheet()->positions()); }();
        return sheet();
    }
    // The sheet opens on the first template of the list. The clock is five hours ahead of UTC,
    // which the due moments in the issue tests rest on.
    AssignSheet* issue(const QList<QJsonObject>& templates) {
        auto* holder = new QWidget;
        place(holder, 900);
        QList<ChecklistTemplate> read;
        for (const QJsonObject& templ : templates)
            read << ChecklistTemplate::fromJson(templ);
        saved = std::make_unique<TabroSharedTask<bool>>(openIssueSheet(holder, c(), read, plusFive()));
        [&] { QTRY_VERIFY(sheet() && sheet()->positions()); }();
        return sheet();
    }
    // Looked up anew at each call instead of being stored, so it turns null once the sheet is
    // gone. The closing test waits for exactly that.
    AssignSheet* sheet() const { return window->findChild<AssignSheet*>(); }
    // By the label the user reads.
    void choose(const QString& key, const QString& label) {
        auto* select = need<TabroSelect>(key);
        QVERIFY(select);
        QComboBox* combo = select->combo();
        const int at = combo->findText(label);
        QVERIFY2(at >= 0, qPrintable(label));
        // Setting the index from code does not make a combo box emit activated, which is kept for
        // the user's own choice. The next line emits it by hand, or a sheet that listens for it
        // would not notice the change.
        combo->setCurrentIndex(at);
        Q_EMIT combo->activated(at);
    }
    // Returns the labels in the order shown, so a test checks the filter and the order together.
    // The select has to be on the page.
    QStringList options(const QString& key) const {
        QStringList out;
        QComboBox* combo = find<TabroSelect>(key)->combo();
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    // Takes the latest POST to the path. When nothing was sent it gives an empty object, so the
    // comparison fails with a readable difference instead of reading from an empty list.
    QJsonObject sent(const QString& path) const {
        const QList<FakeRequest> all = requests("POST", path);
        return all.isEmpty() ? QJsonObject() : all.last().json().toObject();
    }
};

} // namespace

class ChecklistAssignTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsSaveAtOnce() {
        Sheet x;
        x.assign();
        QCOMPARE(x.sheet()->target(), u"RESTAURANT"_s);
        QCOMPARE(x.text(u"assignTime"_s), u"10:00"_s);
        for (int day = 1; day <= 7; ++day)
            QVERIFY(x.find<QAbstractButton>(u"day-"_s + QString::number(day))->isChecked());
        // The template and day choices belong to issuing, and while assigning they do not exist at
        // all, not even hidden.
        QVERIFY(!x.find(u"issueTemplate"_s) && !x.find(u"issueDay"_s));
        QVERIFY(x.enabled(u"saveAssignment"_s));
        QCOMPARE(x.find<TabroButton>(u"saveAssignment"_s)->params().label, u"Назначить"_s);
        x.press(u"saveAssignment"_s);
        QTRY_VERIFY(x.saved->isDone());
        QVERIFY(x.saved->result());
        // The whole body is compared, so it also shows that a restaurant target sends neither
        // positionId nor employeeId.
        QCOMPARE(x.sent(u"/checklist-assignments"_s),
                 (Obj{{"templateId", "t1"}, {"target", "RESTAURANT"}, {"days", Arr{1, 2, 3, 4, 5, 6, 7}},
                      {"dueTime", "10:00"}, {"restaurantId", "r2"}}));
    }

    void daysAreNeededAndSentAscending() {
        Sheet x;
        x.assign();
        // All seven days start checked, so one press on each clears them, and a sheet without days
        // cannot be saved.
        for (int day = 1; day <= 7; ++day)
            x.press(u"day-"_s + QString::number(day));
        QVERIFY(!x.enabled(u"saveAssignment"_s));
        // Pressed out of order on purpose. The body must still list 1, 3, 5, so the order of the
        // presses does not reach the server.
        for (const int day : {5, 1, 3})
            x.press(u"day-"_s + QString::number(day));
        QVERIFY(x.find<QAbstractButton>(u"day-5"_s)->isChecked());
        QVERIFY(!x.find<QAbstractButton>(u"day-2"_s)->isChecked());
        x.press(u"saveAssignment"_s);
        QTRY_VERIFY(x.saved->isDone());
        QCOMPARE(x.sent(u"/checklist-assignments"_s).value(u"days"_s), QJsonValue(Arr{1, 3, 5}));
    }

    void times_data() {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("passes");
        // The hour needs two digits, the separator must be a colon, and hours end at 23 and
        // minutes at 59. The two passing edges are 00:00 and 23:59.
        QTest::newRow("9:30") << u"9:30"_s << false;
        QTest::newRow("24:00") << u"24:00"_s << false;
        QTest::newRow("10:60") << u"10:60"_s << false;
        QTest::newRow("10.00") << u"10.00"_s << false;
        QTest::newRow("00:00") << u"00:00"_s << true;
        QTest::newRow("23:59") << u"23:59"_s << true;
        QTest::newRow("spaced 10:00") << u"  10:00 "_s << true;
    }
    void times() {
        QFETCH(QString, time);
        QFETCH(bool, passes);
        Sheet x;
        x.assign();
        x.type(u"assignTime"_s, time);
        QCOMPARE(x.enabled(u"saveAssignment"_s), passes);
        // For text that is not empty, the error and the save button are exact opposites. The next
        // test holds the exception.
        QCOMPARE(x.shows(u"assignTimeError"_s), !passes);
        if (!passes) {
            QCOMPARE(x.text(u"assignTimeError"_s), u"Время в виде 10:00"_s);
            return;
        }
        x.press(u"saveAssignment"_s);
        QTRY_VERIFY(x.saved->isDone());
        // Spaces around the time are accepted but not sent: "  10:00 " goes out as "10:00".
        QCOMPARE(x.sent(u"/checklist-assignments"_s).value(u"dueTime"_s), QJsonValue(time.trimmed()));
    }

    // An empty field is unfinished and not wrong, so the save is blocked without telling the user
    // off.
    void anEmptyTimeShowsNoErrorButCannotSave() {
        Sheet x;
        x.assign();
        x.type(u"assignTime"_s, QString());
        QVERIFY(!x.shows(u"assignTimeError"_s));
        QVERIFY(!x.enabled(u"saveAssignment"_s));
    }

    void peopleAndTheChoicesKeptAcrossTargets() {
        Sheet x;
        x.assign();
        x.press(u"assignTarget-EMPLOYEE"_s);
        QTRY_COMPARE(x.sheet()->target(), u"EMPLOYEE"_s);
        QVERIFY(x.shows(u"assignEmployee"_s) && !x.shows(u"assignPosition"_s));
        QCOMPARE(x.options(u"assignEmployee"_s), QStringList{u"Алия Серикова"_s});
        QVERIFY(!x.shows(u"employeeHelp"_s));
        // Nobody is chosen in advance, even with a single employee on offer. The save waits for an
        // explicit choice.
        QVERIFY(!x.enabled(u"saveAssignment"_s));
        x.choose(u"assignEmployee"_s, u"Алия Серикова"_s);
        QVERIFY(x.enabled(u"saveAssignment"_s));

        x.press(u"assignTarget-POSITION"_s);
        QTRY_COMPARE(x.sheet()->target(), u"POSITION"_s);
        QCOMPARE(x.options(u"assignPosition"_s), (QStringList{u"Повар"_s, u"Кассир"_s}));
        // The employee chosen a moment ago does not satisfy this target, which needs a position of
        // its own.
        QVERIFY(!x.enabled(u"saveAssignment"_s));
        x.choose(u"assignPosition"_s, u"Кассир"_s);
        x.press(u"assignTarget-EMPLOYEE"_s);
        QTRY_COMPARE(x.sheet()->target(), u"EMPLOYEE"_s);
        // The sheet keeps one choice per target, and coming back brings the earlier one up again
        // instead of an empty select.
        QCOMPARE(x.find<TabroSelect>(u"assignEmployee"_s)->combo()->currentText(), u"Алия Серикова"_s);
        x.press(u"assignTarget-POSITION"_s);
        QTRY_COMPARE(x.sheet()->target(), u"POSITION"_s);
        QCOMPARE(x.find<TabroSelect>(u"assignPosition"_s)->combo()->currentText(), u"Кассир"_s);
        x.press(u"saveAssignment"_s);
        QTRY_VERIFY(x.saved->isDone());
        // The employee chosen under the other target is not sent.
        const QJsonObject body = x.sent(u"/checklist-assignments"_s);
        QCOMPARE(body.value(u"positionId"_s), u"pos-cash"_s);
        QVERIFY(!body.contains(u"employeeId"_s));
    }

    void aFailedPeopleLoadIsQuiet() {
        Sheet x;
        // Only the employees fail; the positions still have their good answer from the
        // constructor. Both lists must end up empty all the same, so one failed load leaves
        // neither half filled.
        x.server().on("GET", kBase + "/employees", FakeResponse::error(500, u"OOPS"_s));
        x.assign();
        QVERIFY(x.sheet()->positions()->isEmpty() && x.sheet()->employees()->isEmpty());
        QVERIFY(x.message().isEmpty());
        // The failed load looks like a branch without people: the help text replaces the choice,
        // and no message is shown.
        x.press(u"assignTarget-POSITION"_s);
        QTRY_VERIFY(x.shows(u"positionHelp"_s));
        QCOMPARE(x.text(u"positionHelp"_s),
                 u"Должностей ещё нет. Должность появляется, когда вы приглашаете сотрудника в «Сотрудники»"_s);
        QVERIFY(!x.enabled(u"saveAssignment"_s));
        x.press(u"assignTarget-EMPLOYEE"_s);
        QTRY_VERIFY(x.shows(u"employeeHelp"_s));
        QCOMPARE(x.text(u"employeeHelp"_s), u"Сотрудников ещё нет. Пригласите их в «Сотрудники»"_s);
        // The whole restaurant needs no people, so the sheet stays usable after the failed load.
        x.press(u"assignTarget-RESTAURANT"_s);
        QTRY_VERIFY(x.enabled(u"saveAssignment"_s));
    }

    // The branch's day is 1 March, so tomorrow at 09:30 is 2 March, 09:30 at +05:00, which is sent
    // as 04:30 UTC of the same date.
    void issuingForTomorrowSendsTheBranchsWallClockInUtc() {
        Sheet x;
        x.issue({kTemplate, templateJson(u"t2"_s, u"Закрытие"_s, true, Arr{})});
        QCOMPARE(x.sheet()->templateId(), u"t1"_s);
        QVERIFY(!x.find(u"day-1"_s));
        QCOMPARE(x.find<TabroButton>(u"saveAssignment"_s)->params().label, u"Выдать"_s);
        x.choose(u"issueTemplate"_s, u"Закрытие"_s);
        // The template is checked on the sheet and in the select, since the id is what gets sent
        // and the label is what the user sees.
        QCOMPARE(x.sheet()->templateId(), u"t2"_s);
        QCOMPARE(x.find<TabroSelect>(u"issueTemplate"_s)->combo()->currentText(), u"Закрытие"_s);
        x.press(u"issueDay-tomorrow"_s);
        x.type(u"assignTime"_s, u"09:30"_s);
        x.press(u"saveAssignment"_s);
        QTRY_VERIFY(x.saved->isDone());
        QCOMPARE(x.sent(u"/checklist-runs"_s), (Obj{{"templateId", "t2"}, {"target", "RESTAURANT"},
                                                   {"dueAt", "2025-03-02T04:30:00Z"}, {"restaurantId", "r2"}}));
    }

    // The day is left alone, so today is the default. 08:00 goes out as 03:00 UTC with no check
    // against the current time; the sheet leaves the judgement to the server.
    void aPastTimeTodayIsSentAsItIs() {
        Sheet x;
        x.issue({kTemplate});
        x.type(u"assignTime"_s, u"08:00"_s);
        x.press(u"saveAssignment"_s);
        QTRY_VERIFY(x.saved->isDone());
        QCOMPARE(x.sent(u"/checklist-runs"_s).value(u"dueAt"_s), u"2025-03-01T03:00:00Z"_s);
    }

    void dueMoments_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("tomorrow");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("sent");
        QTest::newRow("1 March, tomorrow") << QDate(2025, 3, 1) << true << u"09:30"_s << u"2025-03-02T04:30:00Z"_s;
        QTest::newRow("month end") << QDate(2025, 1, 31) << true << u"10:00"_s << u"2025-02-01T05:00:00Z"_s;
        // Tomorrow is 1 January 2025, and midnight there is 19:00 UTC on 31 December. The day is
        // added before the shift to UTC, and the sent date falls back into the old year.
        QTest::newRow("year end") << QDate(2024, 12, 31) << true << u"00:00"_s << u"2024-12-31T19:00:00Z"_s;
        // One day after 28 February 2024 is the 29th, so 23:59 becomes 18:59 UTC on the leap day.
        QTest::newRow("leap day") << QDate(2024, 2, 28) << true << u"23:59"_s << u"2024-02-29T18:59:00Z"_s;
        QTest::newRow("today") << QDate(2025, 3, 1) << false << u" 10:00 "_s << u"2025-03-01T05:00:00Z"_s;
    }
    void dueMoments() {
        QFETCH(QDate, today);
        QFETCH(bool, tomorrow);
        QFETCH(QString, time);
        QFETCH(QString, sent);
        // A static function that takes today as an argument, so these dates need neither a sheet
        // nor the real clock.
        QCOMPARE(AssignSheet::dueAtText(plusFive(), today, tomorrow, time), sent);
    }

    void aFailedSaveKeepsTheSheetOpen() {
        Sheet x;
        // Takes the place of the good answer registered by the constructor.
        x.server().on("POST", kBase + "/checklist-assignments", FakeResponse::error(409, u"DUPLICATE"_s, u"Уже назначен"_s));
        x.assign();
        x.press(u"day-7"_s);
        x.type(u"assignTime"_s, u"11:15"_s);
        x.press(u"saveAssignment"_s);
        // The message comes first and the button is enabled again after the request has ended, so
        // both are awaited. The task must still be pending, as the sheet stays open for another
        // try.
        QTRY_VERIFY(!x.message().isEmpty());
        QTRY_VERIFY(x.enabled(u"saveAssignment"_s));
        QVERIFY(!x.saved->isDone());
        QCOMPARE(x.text(u"assignTime"_s), u"11:15"_s);
        QVERIFY(!x.find<QAbstractButton>(u"day-7"_s)->isChecked());
    }

    void closedWhileLoadingOrSaving() {
        {
            // The first case closes during the people load. Opening does not wait here, because
            // the held positions would keep that wait from ending.
            Sheet x;
            FakeHold gate;
            x.server().on("GET", kBase + "/positions", FakeResponse::json(Obj{{"items", Arr{}}}).held(gate));
            x.assign(false);
            // Closing before the request had reached the server would test a sheet with nothing in
            // flight.
            QVERIFY(gate.waitForRequest());
            x.press(u"closeAssignment"_s);
            QTRY_VERIFY(x.saved->isDone());
            QVERIFY(!x.saved->result());
            QTRY_VERIFY(!x.sheet());
            // The answer is let go after the sheet has been destroyed, so it arrives with nobody
            // left to take it. A continuation that still touched the sheet would show up here.
            gate.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
        {
            Sheet x;
            FakeHold gate;
            x.server().on("POST", kBase + "/checklist-assignments", FakeResponse::json(Obj{{"id", "as9"}}).held(gate));
            x.assign();
            x.press(u"saveAssignment"_s);
            QVERIFY(gate.waitForRequest());
            // Blocked while the save runs, so a second press cannot send the assignment twice.
            QVERIFY(!x.enabled(u"saveAssignment"_s));
            x.press(u"closeAssignment"_s);
            QTRY_VERIFY(x.saved->isDone());
            // Closing gives false even though the server may still carry out the save. The caller
            // learns that the sheet did not see it succeed, not that nothing was stored.
            QVERIFY(!x.saved->result());
            QTRY_VERIFY(!x.sheet());
            gate.release();
            QVERIFY(allAnswered(*x.c().api().client()));
        }
    }
};

TABRO_TEST(ChecklistAssignTest)
#include "checklists_assign_test.moc"
