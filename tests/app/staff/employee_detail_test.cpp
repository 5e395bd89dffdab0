// The detail pane of the employee list: the shift and pay section by rights and record (login,
// own record, problem shifts, day buttons), the card's identity across saves and reloads, the
// training switch and a shift opened from the pane.
#include "async/spawn.h"
#include "staff_tab_fixture.h"
#include "test_main.h"
#include "ui/staff/shift_for_sheet.h"
#include "widgets/components.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Opens the staff tab on sample employees and checks what the detail pane shows and does after a
// selection, a save or a reload. Every test builds its own StaffTabWindow, selects an employee and
// waits for the card's key or one of its buttons, since a selection may finish after the call.
// Where other data is needed, the list answer on the fake server is replaced before the reload.
// Reloads are recognised by the number of list requests, counted from a value noted beforehand.
QJsonArray withVersion(QJsonArray staff, int index, int version) {
    // toObject gives a copy, so the changed object has to be written back into the array. The
    // array itself came in by value, which leaves the caller's list as it was; the index must
    // exist.
    QJsonObject e = staff[index].toObject();
    e.insert("version", version);
    staff[index] = e;
    return staff;
}

} // namespace

// The tests call the tab's own entry points: _select and _load return tasks and go through spawn,
// while _saved and _training are called plainly. The waiting macros keep the event loop running,
// which lets that work go on.
class EmployeeDetailTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSectionFollowsTheRecordAndTheRights() {
        StaffTabWindow w;
        // e1 is the signed-in user's own record: no shift actions for it.
        QJsonArray staff = sampleStaff();
        QJsonObject own = staff[0].toObject();
        own.insert("userId", "u1");
        staff[0] = own;
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", staff}}));
        // Noted before the reload starts, so that waiting for one request more cannot be satisfied
        // by an earlier load.
        const int loads = w.f->server.count("GET", kEmployeesPath);
        spawn(w.tab->_load(), u"reload"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kEmployeesPath, loads + 1));
        // The request reaching the server does not yet mean that the tab has the new list, hence
        // the second wait before selecting.
        QTRY_VERIFY(!w.tab->loading());

        spawn(w.tab->_select(u"e1"_s), u"e1"_s);
        // The key joins the employee's id and version, here e1 and 2, so waiting for it makes sure
        // that the labels read next belong to the right card.
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e1-2"_s);
        QCOMPARE(w.find<QLabel>(u"loginValue"_s)->text(), u"+77010000011"_s);
        QCOMPARE(w.find<QLabel>(u"hoursValue"_s)->text(), u"18,5 ч"_s);
        QVERIFY(w.find(u"trainingSwitch-e1"_s));
        // Neither button may be there: the user's own record offers no shift action at all, while
        // its training switch stays.
        QVERIFY(!w.find(u"openShiftFor-e1"_s) && !w.find(u"closeShiftFor-e1"_s));
        QCOMPARE(w.find<TabroChip>(u"nowChip"_s)->text(), u"Не на смене"_s);

        // Without a login: "без входа" and no switch, even for a manager; on shift: close.
        spawn(w.tab->_select(u"e2"_s), u"e2"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e2-1"_s);
        QCOMPARE(w.find<QLabel>(u"loginValue"_s)->text(), u"без входа"_s);
        QCOMPARE(w.find<QLabel>(u"hoursValue"_s)->text(), u"0 ч"_s);
        QVERIFY(!w.find(u"trainingSwitch-e2"_s));
        // The two buttons exclude each other: an employee on shift gets the closing one and not
        // the opening one.
        QVERIFY(w.find(u"closeShiftFor-e2"_s) && !w.find(u"openShiftFor-e2"_s));

        // Two problem shifts: two corrections, each naming its own problem; the training line.
        spawn(w.tab->_select(u"e3"_s), u"e3"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e3-1"_s);
        // The button keys end in the shift's id, so s4 and s5 each lead to their own correction.
        const QString first = w.find<TabroButton>(u"fixCard-s4"_s)->params().label;
        const QString second = w.find<TabroButton>(u"fixCard-s5"_s)->params().label;
        QCOMPARE(first, u"Исправить: не закрыл смену, с 09:30"_s);
        // Only the day at the start and the problem at the end are compared; the text between them
        // is left open.
        QVERIFY(second.startsWith(u"Исправить: смена 13"_s) && second.endsWith(u", слишком длинная"_s));
        QCOMPARE(w.find<QLabel>(u"trainingValue"_s)->text(), u"включён: заказы учебные и никуда не идут"_s);
        QVERIFY(w.find(u"openShiftFor-e3"_s));
        // The problem shifts decide the chip's tone, even though a new shift can still be opened
        // for this employee.
        QCOMPARE(w.find<TabroChip>(u"nowChip"_s)->tone(), TabroStatus::problem);
    }

    // The expected buttons stand in the order in which the test looks for them, because comparing
    // string lists depends on order. The right shift.correct brings the mark and the plan but not
    // the personal rate.
    void theDayButtonsByRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("payroll.manage only") << QStringList{u"payroll.manage"_s}
                                             << QStringList{u"markDay-e1"_s, u"dayPlan-e1"_s, u"personalRate-e1"_s};
        QTest::newRow("shift.correct only") << QStringList{u"shift.correct"_s}
                                            << QStringList{u"markDay-e1"_s, u"dayPlan-e1"_s};
        // The card still opens with this right, as the test waits for its key, so the empty list
        // means missing buttons and not a missing card.
        QTest::newRow("neither") << QStringList{u"employee.manage"_s} << QStringList();
    }
    void theDayButtonsByRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, buttons);
        StaffTabWindow w(rights);
        spawn(w.tab->_select(u"e1"_s), u"e1"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e1-2"_s);
        QStringList shown;
        for (const QString& key : {u"markDay-e1"_s, u"dayPlan-e1"_s, u"personalRate-e1"_s})
            if (w.find(key))
                shown << key;
        QCOMPARE(shown, buttons);
        // Fixing needs its own right (and the week, which the timesheet rights bring).
        const StaffProblems* attention = w.find<StaffProblems>(u"attentionRows"_s);
        // The rows may be absent, and the null check then makes the left side false, which is what
        // a user without shift.correct should get. An empty rectangle means that the row has no
        // fixing button.
        QCOMPARE(attention && !attention->buttonRect(u"fix-s4"_s).isEmpty(), rights.contains(u"shift.correct"_s));
    }

    void theCardKeyAfterAHigherVersionAndAfterAFirstSave() {
        StaffTabWindow w;
        spawn(w.tab->_select(u"e1"_s), u"e1"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e1-2"_s);
        // A QPointer turns null once the card is deleted, so the later comparison never uses a
        // dangling address.
        QPointer<EmployeeCard> before = w.tab->card();
        // A reload that brings a higher version starts the card afresh.
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", withVersion(sampleStaff(), 0, 3)}}));
        w.tab->_saved(u"e1"_s);
        QTRY_COMPARE(w.tab->cardKey(), u"employee-card-e1-3"_s);
        QVERIFY(w.tab->card() != before.data());

        // A new employee: no section, no dismissal; its first save keeps one card under the fixed key.
        spawn(w.tab->_select(std::nullopt, true), u"new"_s);
        QTRY_VERIFY(w.tab->creating());
        // Before the first save there is no employee, so the key has "new" and version 0. After it
        // the key is the fixed employee-card-new, without id or version.
        QCOMPARE(w.tab->cardKey(), u"employee-card-new-0"_s);
        QVERIFY(!w.tab->card()->params().extra);
        QVERIFY(!w.find(u"dismiss"_s));
        QJsonArray staff = sampleStaff();
        // The new employee goes to the end, at index 3, which is the place replaced below with
        // version 2.
        staff.append(staffEmployee(u"e9"_s, u"Новый Человек"_s));
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", staff}}));
        w.tab->_saved(u"e9"_s);
        QTRY_VERIFY(!w.tab->creating());
        QCOMPARE(w.tab->cardKey(), u"employee-card-new"_s);
        QCOMPARE(w.tab->selected().value_or(QString()), u"e9"_s);
        QPointer<EmployeeCard> saved = w.tab->card();
        QCOMPARE(saved->params().employee->id, u"e9"_s);
        QVERIFY(w.tab->rows()->row(u"employee-e9"_s)->selected);
        staff.replace(3, staffEmployee(u"e9"_s, u"Новый Человек"_s, {{"version", 2}}));
        w.f->server.on("GET", kEmployeesPath, FakeResponse::json(QJsonObject{{"items", staff}}));
        const int loads = w.f->server.count("GET", kEmployeesPath);
        spawn(w.tab->_load(), u"again"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kEmployeesPath, loads + 1));
        QTRY_VERIFY(!w.tab->loading());
        // For e1 a higher version brought a new card; here e9 goes to version 2 and the very same
        // card object must stay, so pointers are compared and not keys.
        QCOMPARE(w.tab->card(), saved.data());
    }

    void theTrainingSwitchAsksAReasonAndReloadsOnlyAfterSuccess() {
        StaffTabWindow w;
        spawn(w.tab->_select(u"e1"_s), u"e1"_s);
        QTRY_VERIFY(w.find(u"trainingSwitch-e1"_s));
        const QString path = kEmployeesPath + u"/e1/training"_s;
        const int loads = w.f->server.count("GET", kEmployeesPath);
        // The refusal is queued for one request: the second attempt below succeeds without a new
        // answer being registered.
        w.f->server.queue("PUT", path, FakeResponse::error(409, u"CONFLICT"_s, u"Нельзя"_s));
        w.tab->_training(w.tab->card()->params().employee.value(), true);
        w.answerReason(u"Обучение"_s);
        QVERIFY(w.f->server.waitForRequest("PUT", path));
        QTRY_VERIFY(!w.message(u"errorText"_s).isEmpty());
        // Compared only once the error text is visible, when the failure has been handled and a
        // reload on that path would have been asked for.
        QCOMPARE(w.f->server.count("GET", kEmployeesPath), loads);

        w.tab->_training(w.tab->card()->params().employee.value(), true);
        w.answerReason(u"Обучение"_s);
        // The count covers both attempts, so 2 waits for the repeated request; last then picks its
        // body and not the refused one.
        QVERIFY(w.f->server.waitForRequest("PUT", path, 2));
        QCOMPARE(w.f->server.requests("PUT", path).last().json().toObject().value(u"reason"_s), u"Обучение"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kEmployeesPath, loads + 1));
        QTRY_COMPARE(w.message(u"messageText"_s), u"Учебный режим включён"_s);
    }

    void aShiftOpenedFromThePaneConfirmsAndReloads() {
        StaffTabWindow w;
        spawn(w.tab->_select(u"e3"_s), u"e3"_s);
        QTRY_VERIFY(w.find(u"openShiftFor-e3"_s));
        w.f->server.on("GET", kEmployeesPath + u"/e3/shift-options"_s,
                       FakeResponse::json(QJsonObject{{"roles", QJsonArray{QJsonObject{{"id", "c"}, {"name", "Курьер"}}}}}));
        w.f->server.on("POST", kEmployeesPath + u"/e3/shift-open"_s, FakeResponse::json(QJsonObject{{"id", "s9"}}));
        const int loads = w.f->server.count("GET", kEmployeesPath);
        w.tap(u"openShiftFor-e3"_s);
        // The form exists before its roles have been read, so both are awaited; otherwise the next
        // taps would meet a form without its choices.
        QTRY_VERIFY(w.window.findChild<OpenShiftForm*>() && w.window.findChild<OpenShiftForm*>()->roles());
        // Closed without opening: nothing changes.
        w.tap(u"closeOpenShift"_s);
        QTRY_VERIFY(!w.window.findChild<OpenShiftForm*>());
        // Opening the form and closing it again must not ask for the list.
        QCOMPARE(w.f->server.count("GET", kEmployeesPath), loads);
        w.tap(u"openShiftFor-e3"_s);
        QTRY_VERIFY(w.window.findChild<OpenShiftForm*>() && w.window.findChild<OpenShiftForm*>()->roles());
        // Only a reason is tapped: with a single role in the answer the form can be submitted
        // without choosing one.
        w.tap(u"shiftReason-NO_PHONE"_s);
        w.tap(u"openShiftSubmit"_s);
        // The count still starts from the value noted before the first opening, so this one extra
        // request belongs to the shift just opened.
        QVERIFY(w.f->server.waitForRequest("GET", kEmployeesPath, loads + 1));
        QTRY_COMPARE(w.message(u"messageText"_s), u"Смена открыта: Марат Жумабаев"_s);
    }
};

// The moc output is included below because the test class with Q_OBJECT lives in this source file.
TABRO_TEST(EmployeeDetailTest)
#include "employee_detail_test.moc"
