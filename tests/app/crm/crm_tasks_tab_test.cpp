// The CRM tasks: who sees which tasks and may do what to them, the reason asked before a change,
// and where the actions stand.
#include "crm_fixture.h"
#include "state/guests/guest_care_api.h"
#include "test_main.h"
#include "ui/crm/crm_tasks_tab.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "ui/common/ask_reason.h"

#include <QSignalSpy>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kTasksPath = kCrmBase + u"/crm/tasks"_s;

// Signs in with the given rights, serves the given tasks and waits until the tab has them, so a
// test starts from a loaded list and exactly one read in the log.
struct TasksWindow : ScreenHarness {
    FixedBranchZone zone;
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<CrmTasksTab> tab;

    // The base class is constructed before the members, so at this point it gets only the address
    // of a window that does not exist yet; it must not use the window in its own constructor.
    explicit TasksWindow(const QStringList& rights, const QJsonArray& tasks, int width = 1280)
        : ScreenHarness(&window) {
        f = crmFixture(rights);
        f->server.on("GET", kTasksPath, FakeResponse::json(QJsonObject{{"items", tasks}}));
        // Drops the sign-in's requests, so that the log starts with what the tab itself sends.
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        tab = new CrmTasksTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(tab->tasks());
    }
    // Runs before the members are destroyed, so the tab goes while the controller and the window
    // still live. The QPointer is null if the tab has already gone, and deleting null does
    // nothing.
    ~TasksWindow() { delete tab; }
    void pressAction(const QString& key) const {
        CrmTaskRows* rows = tab->rows();
        // The actions are areas inside the rows widget, so the click is sent to the rows at the
        // centre of the action's rectangle. The rectangle is empty until the row is laid out,
        // hence the wait; on a timeout the key is printed.
        QTRY_VERIFY2(!rows->actionRect(key).isEmpty(), qPrintable(key));
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->actionRect(key).center());
    }
    // The list reads in order, each with its query: "/api/v1/crm/tasks?mine=true" comes out as
    // "/crm/tasks?mine=true". The path must match exactly, so posts to a single task, such as
    // /t1/start, are not counted.
    QStringList reads() const {
        QStringList out;
        for (const FakeRequest& r : f->server.requests())
            if (r.method == "GET" && r.path == kTasksPath)
                out << QString::fromLatin1(r.rawTarget.mid(r.rawTarget.indexOf("/crm/tasks")));
        return out;
    }
};
} // namespace

class CrmTasksTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The signed-in user is u1. Their own open task can be started or completed, a running one
    // only completed. Taking a colleague's task needs customer.task.branch and a task that belongs
    // to a place; cancelling works with the manager's rights on anybody's task, with or without a
    // place. A done or cancelled task offers nothing, even to a manager. The lists are compared in
    // order, so they also fix the order of the buttons.
    void actionMatrix_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("assignee");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("branch");
        QTest::addColumn<QStringList>("actions");
        const QStringList none;
        const QStringList branch{"customer.task.branch"};
        const QStringList manage{"crm.view", "crm.task.manage"};
        QTest::newRow("own open") << none << u"u1"_s << u"OPEN"_s << true << QStringList{"start", "complete"};
        QTest::newRow("own running") << none << u"u1"_s << u"IN_PROGRESS"_s << true << QStringList{"complete"};
        QTest::newRow("own done") << manage << u"u1"_s << u"DONE"_s << true << QStringList{};
        QTest::newRow("cancelled") << manage << u"u2"_s << u"CANCELLED"_s << true << QStringList{};
        QTest::newRow("colleague's, no right") << none << u"u2"_s << u"IN_PROGRESS"_s << true << QStringList{};
        QTest::newRow("colleague's branch task") << branch << u"u2"_s << u"IN_PROGRESS"_s << true
                                                 << QStringList{"take"};
        QTest::newRow("colleague's task without a branch")
            << branch << u"u2"_s << u"IN_PROGRESS"_s << false << QStringList{};
        QTest::newRow("own branch task, branch right")
            << branch << u"u1"_s << u"OPEN"_s << true << QStringList{"start", "complete"};
        QTest::newRow("viewer, colleague's") << QStringList{"crm.view"} << u"u2"_s << u"OPEN"_s << true
                                             << QStringList{};
        QTest::newRow("manager, colleague's") << manage << u"u2"_s << u"OPEN"_s << false << QStringList{"cancel"};
        QTest::newRow("manager, own open") << manage << u"u1"_s << u"OPEN"_s << false
                                           << QStringList{"start", "complete", "cancel"};
        QTest::newRow("manager with branch right, colleague's")
            << (manage + branch) << u"u2"_s << u"IN_PROGRESS"_s << true << QStringList{"take", "cancel"};
    }
    void actionMatrix() {
        QFETCH(QStringList, rights);
        QFETCH(QString, assignee);
        QFETCH(QString, status);
        QFETCH(bool, branch);
        QFETCH(QStringList, actions);
        auto f = crmFixture(rights);
        QJsonObject task = crmTask(u"t1"_s, status, assignee);
        // The branch flag only decides whether the task carries a restaurantId; without it the key
        // is absent, not empty.
        if (branch)
            task.insert(u"restaurantId"_s, u"r1"_s);
        QCOMPARE(crmTaskActions(CrmTask::fromJson(task), *f->controller), actions);
    }

    // Without a CRM right the very first read already asks for the user's own tasks. The branch
    // right reads the list unfiltered but gets no switch; only the viewer and the task manager can
    // narrow it themselves.
    void whoSeesWhichTasks_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("switchShown");
        QTest::newRow("no CRM right") << QStringList{"stock.view"} << u"/crm/tasks?mine=true"_s << false;
        QTest::newRow("branch tasks") << QStringList{"customer.task.branch"} << u"/crm/tasks"_s << false;
        QTest::newRow("viewer") << QStringList{"crm.view"} << u"/crm/tasks"_s << true;
        QTest::newRow("task manager") << QStringList{"crm.task.manage"} << u"/crm/tasks"_s << true;
    }
    void whoSeesWhichTasks() {
        QFETCH(QStringList, rights);
        QFETCH(QString, read);
        QFETCH(bool, switchShown);
        TasksWindow w(rights, {});
        QCOMPARE(w.reads(), QStringList{read});
        QCOMPARE(w.shows(u"mineOnly"_s), switchShown);
        QVERIFY(w.shows(u"noTasks"_s));
        QCOMPARE(w.text(u"noTasks"_s), u"Задач нет"_s);
        // The remaining steps press the switch, so rows without one end here.
        if (!switchShown)
            return;
        // The switch reloads at once and keeps the old list until the answer comes.
        auto* mine = w.find<TabroSwitchRow>(u"mineOnly"_s);
        pressControl(mine);
        // One press must add exactly one read: the count goes from 1 to 2, and to 3 when the
        // switch is turned off again.
        QTRY_COMPARE(w.reads().size(), 2);
        QCOMPARE(w.reads().last(), u"/crm/tasks?mine=true"_s);
        QTRY_VERIFY(w.tab->onlyMine());
        pressControl(mine);
        QTRY_COMPARE(w.reads().size(), 3);
        QCOMPARE(w.reads().last(), u"/crm/tasks"_s);
    }

    void rowsTellTheTask() {
        const QJsonArray tasks{
            crmTask(u"t1"_s, u"OPEN"_s, u"u1"_s,
                    {{"autoCause", "LOW_RATING"}, {"customerName", QJsonValue::Undefined}, {"overdue", true}}),
            crmTask(u"t2"_s, u"DONE"_s, u"u2"_s, {{"result", "Гость доволен"}, {"reason", "VIP_CONTACT"}}),
        };
        QJsonArray shown = tasks;
        QJsonObject first = shown[0].toObject();
        // QJsonObject drops a key given as Undefined, so the Undefined above never reaches crmTask
        // and the default name stays in the record. The name is taken out here instead.
        first.remove(u"customerName"_s);
        shown[0] = first;
        TasksWindow w({"crm.view"}, shown);
        const std::vector<CrmTaskRow>& rows = w.tab->rows()->rows();
        QCOMPARE(rows.size(), size_t(2));
        const QString nb = QString(QChar(0x00A0));
        QCOMPARE(rows[0].key, u"crmTask-t1"_s);
        QVERIFY(rows[0].overdue);
        // The title is built from the automatic cause, not from the reason CALL, and the general
        // word for a client stands in for the missing name.
        QVERIFY(rows[0].title.startsWith(u"Связаться: низкая оценка: клиент · +7"_s));
        // Due at 21:30 UTC on the 5th, which is already the 6th in the fixed branch zone.
        QCOMPARE(rows[0].lines,
                 (QStringList{u"Уточнить заказ"_s, u"Открыта · Айгерим · до 06.03.2026"_s}));
        QVERIFY(rows[1].title.startsWith(u"Связаться с особым гостем: Айгерим"_s));
        QCOMPARE(rows[1].lines.last(), u"Результат: Гость доволен"_s);
        QVERIFY(rows[1].actions.empty());
        // An action's key joins its name and the task's id: "start" on t1 is "startTask-t1".
        QCOMPARE(w.tab->rows()->actionKeys(u"crmTask-t1"_s), (QStringList{u"startTask-t1"_s, u"completeTask-t1"_s}));
    }

    // The six characters are counted after trimming: "12345" is one short, "1234" padded to ten
    // still counts as four, and "Позвонил" has eight. The server gets the trimmed text.
    void completeAsksForSixCharacters() {
        TasksWindow w({}, {crmTask(u"t1"_s, u"IN_PROGRESS"_s, u"u1"_s)});
        w.pressAction(u"completeTask-t1"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        QCOMPARE(w.text(u"reasonLabel"_s), u"Что сделали, что сказал гость"_s);
        w.type(u"reason"_s, u"12345"_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u"   1234   "_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u"  Позвонил  "_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kTasksPath + u"/t1/complete"_s));
        QCOMPARE(w.f->server.requests("POST", kTasksPath + u"/t1/complete"_s).first().json(),
                 QJsonValue(QJsonObject{{"result", "Позвонил"}}));
        // The list is read again after the change.
        QTRY_COMPARE(w.reads().size(), 2);
    }

    void backSendsNothing() {
        TasksWindow w({"crm.view", "crm.task.manage"}, {crmTask(u"t1"_s, u"OPEN"_s, u"u2"_s)});
        w.pressAction(u"cancelTask-t1"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        // Long enough to be confirmed, so an empty log of writes can only come from going back.
        w.type(u"reason"_s, u"Дубль задачи"_s);
        w.press(u"reasonBack"_s);
        QTRY_VERIFY(!w.find<QLineEdit>(u"reason"_s));
        // Comes before the look at the log, so that a request still on its way would not be
        // missed.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(requestlog::writes(w.f->server).isEmpty());
    }

    // Starting asks for no reason, so the click posts at once and gets the 409. The tab reports
    // the failure through acted(false), shows the error and leaves the list as it was, with no
    // second read.
    void refusedActionReloadsNothing() {
        TasksWindow w({}, {crmTask(u"t1"_s, u"OPEN"_s, u"u1"_s)});
        w.f->server.on("POST", kTasksPath + u"/t1/start"_s,
                       FakeResponse::error(409, u"TASK_CLOSED"_s, u"Задачу уже закрыли"_s));
        // Connected before the click, so the signal cannot come before the spy listens.
        QSignalSpy acted(w.tab, &CrmTasksTab::acted);
        w.pressAction(u"startTask-t1"_s);
        QTRY_COMPARE(acted.size(), 1);
        QCOMPARE(acted.first().first().toBool(), false);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.reads().size(), 1);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        // The refresh key reads the list again, as a pull does.
        w.window.activateWindow();
        w.tab->rows()->setFocus();
        QTest::keyClick(w.tab->rows(), Qt::Key_F5);
        QTRY_COMPARE(w.reads().size(), 2);
    }

    // Taking a task is sent as a reassignment to the signed-in user, with the reason beside the
    // id. The task needs its restaurantId here, or the action would not be offered.
    void takeSendsTheUserAndWhy() {
        TasksWindow w({"customer.task.branch"},
                      {crmTask(u"t1"_s, u"IN_PROGRESS"_s, u"u2"_s, {{"restaurantId", "r1"}})});
        w.pressAction(u"takeTask-t1"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        w.type(u"reason"_s, u"Данияр в отпуске"_s);
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kTasksPath + u"/t1/reassign"_s));
        QCOMPARE(w.f->server.requests("POST", kTasksPath + u"/t1/reassign"_s).first().json(),
                 QJsonValue(QJsonObject{{"assigneeUserId", "u1"}, {"reason", "Данияр в отпуске"}}));
    }

    // Both the width and the text scale count: 899 at 1.5 leaves as much room for text as about
    // 599 at 1.0 (899 / 1.5 = 599.3), so these two rows both stack.
    void actionsStandUnderTheTextWhenNarrow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("1000 at 1.0") << 1000 << 1.0 << false;
        QTest::newRow("899 at 1.5") << 899 << 1.5 << true;
        QTest::newRow("599 at 1.0") << 599 << 1.0 << true;
    }
    void actionsStandUnderTheTextWhenNarrow() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, stacked);
        // Set before the window is made, so that the rows are laid out at this scale from the
        // start. The block below destroys the window before the factor goes back to 1.0.
        TabroTextScale::setFactor(scale);
        {
            TasksWindow w({}, {crmTask(u"t1"_s, u"OPEN"_s, u"u1"_s)}, width);
            QTRY_COMPARE(w.tab->rows()->stacked(), stacked);
            const QRect row = w.tab->rows()->rowRect(0);
            const QRect action = w.tab->rows()->actionRect(u"completeTask-t1"_s);
            QVERIFY(!action.isEmpty());
            // Under the texts the actions start at the text's left edge; beside them they end the row.
            QCOMPARE(action.right() > row.right() - 40, !stacked);
        }
        TabroTextScale::setFactor(1.0);
    }

    // Returns the trimmed text, or nothing when it is shorter than the minimum. " abc " passes the
    // default with exactly three characters, while " abcde " has five once trimmed and fails a
    // minimum of six.
    void reasonMinimumDefaultsToThree() {
        QCOMPARE(reasonToConfirm(u" abc "_s, false), std::optional<QString>(u"abc"_s));
        QCOMPARE(reasonToConfirm(u" abcde "_s, false, 6), std::optional<QString>());
        QCOMPARE(reasonToConfirm(u"abcdef"_s, false, 6), std::optional<QString>(u"abcdef"_s));
    }

    // The gate holds back the answer, so the tab is deleted with its read still open. Waiting for
    // the request first proves that it was sent; the answer released afterwards must find no tab
    // to touch.
    void closedMidLoad() {
        auto f = crmFixture({"crm.view"});
        FakeHold gate;
        f->server.on("GET", kTasksPath, FakeResponse::json(QJsonObject{{"items", QJsonArray()}}).held(gate));
        QWidget window;
        auto* tab = new CrmTasksTab(*f->controller, &window);
        window.show();
        QVERIFY(gate.waitForRequest());
        delete tab;
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

TABRO_TEST(CrmTasksTabTest)
#include "crm_tasks_tab_test.moc"
