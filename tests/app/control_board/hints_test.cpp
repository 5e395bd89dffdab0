// The hints panel: one silent load, nothing shown without hints, four then "Ещё n", the effect
// and its period, "Подробнее" for the finance, staff and report pages, and the task flow with
// its branch choice, its person sheet, the exact POST body and the panel closed at each step.
#include "board_fixture.h"
#include "app_language.h"
#include "test_main.h"

#include "i18n/reports/reports_texts.h"
#include "state/reports/report_filter.h"
#include "ui/common/page.h"
#include "ui/finance/finance_screen.h"
#include "ui/reports/hints_panel.h"
#include "ui/staff/team_mood_tab.h"
#include "widgets/colour_dot.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QApplication>

using namespace board;

namespace {
// The default rights of HintsWindow. Tests take some away: with "control.view" alone the panel
// sends no request, and without "task.create" its lines lose the task button.
const QStringList kTasking{"control.view", "analytics.view", "task.create"};
const QString kEmployees = u"/api/v1/employees"_s;
const QString kTasks = u"/api/v1/tasks"_s;

// Fields in `more` win over the defaults, and a nested object is replaced whole, not merged:
// passing a link of just {"report": "pnl"} leaves a hint with no "from" or "to".
QJsonObject hint(const QString& key, QJsonObject more = {}) {
    QJsonObject h{{"key", key},
                  {"severity", "MEDIUM"},
                  {"title", QString(u"Подсказка "_s + key)},
                  {"text", "Текст"},
                  {"link", QJsonObject{{"report", "menu"}, {"from", "2024-03-01"}, {"to", "2024-03-07"}}}};
    // QJsonObject::insert overwrites a key that is already there, which is what lets a test change
    // "severity" or "link".
    for (auto it = more.begin(); it != more.end(); ++it)
        h.insert(it.key(), it.value());
    return h;
}

// The keys run from "1" to n and come back in the widget names, so the first hint is found as
// hint-1, hintTask-1 and hintEffect-1. Every hint gets the same `more`.
QJsonArray hints(int n, QJsonObject more = {}) {
    QJsonArray list;
    for (int i = 1; i <= n; ++i)
        list.append(hint(QString::number(i), more));
    return list;
}

// Six hints, the first with a money effect over a week.
QJsonArray sixWithAnEffect() {
    // toObject() returns a copy, so the changed object has to be written back into the array or
    // the effect would be lost. The amount is a string and the days are a number.
    QJsonArray items = hints(6);
    QJsonObject first = items[0].toObject();
    first.insert("effect", "12000");
    first.insert("effectDays", 7);
    items[0] = first;
    return items;
}

// The employee's "id" and "userId" differ on purpose of the check: for u7 they are "e-u7" and
// "u7", and the tests expect the latter both in choice-u7 and in the posted "assigneeId".
QJsonObject person(const QString& id, const QJsonValue& name) {
    return {{"id", QString(u"e-"_s + id)},
            {"userId", id},
            {"fullName", name},
            {"position", QJsonObject{{"name", "Кассир"}}}};
}

// A window with the three routes of the task flow already answered: the hints, one employee, the
// created task. The setup lambda captures the constructor's arguments by reference, so it can be
// run only while the constructor is running.
struct HintsWindow : Window {
    explicit HintsWindow(const QJsonArray& items, const QStringList& rights = kTasking,
                         const std::function<void(ControllerFixture&)>& routes = {})
        : Window(rights, [&](ControllerFixture& f) {
              f.server.on("GET", kHints, FakeResponse::json(QJsonObject{{"items", items}}));
              f.server.on("GET", kEmployees,
                          FakeResponse::json(QJsonObject{{"items", QJsonArray{person(u"u7"_s, "Дана")}}}));
              f.server.on("POST", kTasks, FakeResponse::json(QJsonObject{{"id", "t1"}, {"title", "Готово"}}));
              // A test's own routes come last, so that they replace a default for the same method
              // and path. The check is needed because calling an empty std::function throws.
              if (routes)
                  routes(f);
          }) {}
    // Separate from the constructor, so a test can hang a PageScope on the window or prepare other
    // state before the panel exists and starts its load.
    HintsPanel* open() {
        panel = put(new HintsPanel(*f->controller, ReportScope{}));
        return panel;
    }
    // Waits until the widget both exists and is shown, and returns false when the time runs out.
    // It returns a bool because a QTRY macro here would leave only this helper, not the test, so
    // callers wrap it in QVERIFY.
    bool sheet(const QString& key) {
        return tabroWaitFor([&] { return find(key) && shows(key); }, kTabroTestWaitMs);
    }
    // A QPointer because closedMidFlow deletes the panel itself; the pointer then turns null
    // instead of dangling.
    QPointer<HintsPanel> panel;
};
} // namespace

// Each test opens a HintsPanel in a HintsWindow against the fake server, waits for a named widget,
// and then checks labels, requests and messages. The task tests follow one chain: press hintTask,
// choose a branch if the hint leaves it open, choose a person, post the task.
class HintsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts below are Russian literals, so the language is fixed before the first
    // test.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The rows cover the Russian plural forms: 21 takes "день", 3 takes "дня", while 11 ends in 1
    // yet takes "дней". Seven days have a wording of their own, and a missing number gives no
    // text.
    void effectPeriodText_data() {
        QTest::addColumn<QJsonValue>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << QJsonValue(7) << u"за неделю"_s;
        QTest::newRow("30") << QJsonValue(30) << u"за 30 дней"_s;
        QTest::newRow("21") << QJsonValue(21) << u"за 21 день"_s;
        QTest::newRow("3") << QJsonValue(3) << u"за 3 дня"_s;
        QTest::newRow("11") << QJsonValue(11) << u"за 11 дней"_s;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString();
    }
    void effectPeriodText() {
        QFETCH(QJsonValue, days);
        QFETCH(QString, text);
        QJsonObject h;
        // An undefined value stands for a missing key, so in the "absent" row the hint is parsed
        // from an empty object.
        if (!days.isUndefined())
            h.insert("effectDays", days);
        QCOMPARE(effectPeriod(Hint::fromJson(h), appStrings().reports()), text);
    }

    // Six hints show four and "Ещё 2", then all six for good; the effect with its period.
    void moreHints() {
        // Declared before the window, so it is destroyed after it and the theme outlives the
        // widgets.
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        HintsWindow w(sixWithAnEffect());
        w.open();
        // hints() stays unset until the load has ended, so this waits for the answer before
        // requests are counted.
        QTRY_VERIFY(w.panel->hints());
        QCOMPARE(w.f->server.count("GET", kHints), 1);
        QTRY_VERIFY(w.find(u"hint-4"_s));
        QVERIFY(!w.find(u"hint-5"_s));
        // Six hints less the four shown leave 2.
        QCOMPARE(w.need<TabroButton>(u"moreHints"_s)->params().label, u"Ещё 2"_s);
        // The amount is formatted with non-breaking spaces; they are turned into plain ones to
        // compare with a readable literal.
        QCOMPARE(w.text(u"hintEffect-1"_s).replace(QChar(0xA0), u' '), u"12 000 ₸ за неделю"_s);
        w.press(u"moreHints"_s);
        QTRY_VERIFY(w.find(u"hint-6"_s));
        QVERIFY(!w.find(u"moreHints"_s));
        QVERIFY(w.panel->showsAll());
        QVERIFY(w.find(u"hintTask-1"_s));
        // Still one request: the remaining hints come from the answer already held.
        QCOMPARE(w.f->server.count("GET", kHints), 1);
    }

    // A new language: the panel's own words change in place (the hints' are the server's), the
    // focused button keeps the focus and nothing is read again.
    void aLanguageSwitchKeepsThePanel() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        HintsWindow w(sixWithAnEffect());
        w.open();
        QTRY_VERIFY(w.find(u"hintTask-1"_s));
        // A QPointer shows whether the button was rebuilt: it would turn null if the old one were
        // deleted. The later comparison with need() also catches a second button of the same name.
        const QPointer<TabroButton> task = w.need<TabroButton>(u"hintTask-1"_s);
        // The keyboard focus sits on the button's inner face, not on the button, so the face is
        // what gets focused and compared.
        task->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(task->face()->hasFocus());
        const QString effect = w.text(u"hintEffect-1"_s);
        // Counts requests of every kind, so a reload of anything during the switch would show up.
        const qsizetype sent = w.f->server.requests().size();

        const auto language = switchAppLanguage(u"kk"_s);
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        QVERIFY(task);
        QCOMPARE(w.need<TabroButton>(u"hintTask-1"_s), task.data());
        QCOMPARE(QApplication::focusWidget(), task->face());
        // Either of the two captions is accepted; what matters here is that it comes from the
        // Kazakh texts.
        QVERIFY(task->params().label == kk.setTask() || task->params().label == kk.toTask());
        QCOMPARE(w.need<TabroButton>(u"moreHints"_s)->params().label, kk.moreHints(2));
        QCOMPARE(w.need<TabroButton>(u"hintOpen-1"_s)->params().label, kk.more());
        // The effect line holds the program's own words for the period, so it has to change
        // although the amount is the same.
        QVERIFY(w.text(u"hintEffect-1"_s) != effect);
        QCOMPARE(w.f->server.requests().size(), sent);
    }

    // A new theme: the same lines, the tone's dot and the effect in the new theme's colour, the
    // focused button keeps the focus.
    void aThemeSwitchKeepsThePanel() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        HintsWindow w(sixWithAnEffect());
        w.open();
        QTRY_VERIFY(w.find(u"hintTask-1"_s));
        const QPointer<QWidget> line = w.need(u"hint-1"_s);
        const QPointer<TabroColourDot> dot = w.need<TabroColourDot>(u"hintTone-1"_s);
        const QPointer<TabroButton> task = w.need<TabroButton>(u"hintTask-1"_s);
        task->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(task->face()->hasFocus());
        // Taken before the switch, as the same dot object is asked for its colour again
        // afterwards.
        const QColor light = dot->colour();

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        // Lets work queued by the theme change finish, so that a delayed rebuild of the lines
        // would be seen by the checks below.
        QVERIFY(queuedWorkDone());
        QVERIFY(line && dot && task);
        QCOMPARE(w.need(u"hint-1"_s), line.data());
        QCOMPARE(QApplication::focusWidget(), task->face());
        QVERIFY(dot->colour() != light);
        auto* effect = w.need<QLabel>(u"hintEffect-1"_s);
        // The dot and the effect share the tone's colour, so comparing them shows that both
        // followed the theme.
        QCOMPARE(effect->palette().color(QPalette::WindowText), dot->colour());
    }

    // No right to analytics: nothing asked; a failure or an empty list: no room taken.
    void nothingToShow() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        {
            // A request that must not happen gives nothing to wait for, so the queued work is run
            // out first and then the count and the height are checked.
            HintsWindow w(hints(2), {"control.view"});
            w.open();
            QVERIFY(queuedWorkDone());
            QCOMPARE(w.f->server.count("GET", kHints), 0);
            QCOMPARE(w.panel->height(), 0);
        }
        // A failed load ends as an empty list, not as an unset one: hints() becomes available, no
        // message is shown and the "hints" widget is not there.
        HintsWindow w(hints(2), kTasking, [](ControllerFixture& f) {
            f.server.on("GET", kHints, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        });
        w.open();
        QTRY_VERIFY(w.panel->hints());
        QVERIFY(w.panel->hints()->isEmpty());
        QCOMPARE(w.message(), QString());
        QVERIFY(!w.find(u"hints"_s));
    }

    // Without "task.create" only "Подробнее".
    void noTaskRight() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        HintsWindow w(hints(1), {"control.view", "analytics.view"});
        w.open();
        // Waiting for "Подробнее" first proves the line is built, so the missing task button is
        // not just a line that has yet to appear.
        QTRY_VERIFY(w.find(u"hintOpen-1"_s));
        QVERIFY(!w.find(u"hintTask-1"_s));
    }

    // "Подробнее": the profit and loss page, the mood tab, or a report request, then the section.
    void openLinks() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        HintsWindow w(hints(1));
        QStringList opened;
        // Put on the window before the panel; its callback records the places in the order they
        // are opened.
        new PageScope(&w.window,
                      PageScopeData{.open = [&opened](const QString& place) { opened.append(place); }});
        w.open();
        QTRY_VERIFY(w.panel->hints());
        // _open is called directly with hints made here, so each kind of link is tried without
        // loading it from the server.
        w.panel->_open(Hint::fromJson(hint(u"p"_s, {{"link", QJsonObject{{"report", "pnl"}}}})));
        w.panel->_open(Hint::fromJson(hint(u"m"_s, {{"link", QJsonObject{{"report", "team-mood"}}}})));
        // The place "staff" does not name a tab, so the request for the mood tab is checked on the
        // controller.
        QVERIFY(takeTeamMoodRequest(*w.f->controller));
        w.panel->_open(Hint::fromJson(hint(u"r"_s, {{"link", QJsonObject{{"report", "menu"},
                                                                         {"from", "2024-03-01"},
                                                                         {"to", "2024-03-07"},
                                                                         {"rows", QJsonArray{"dish"}}}}})));
        QCOMPARE(opened, (QStringList{u"money"_s, u"staff"_s, u"reports"_s}));
        // The report's days become the whole program's period, and the user is told so.
        QCOMPARE(w.f->controller->period().from, std::optional(QDate(2024, 3, 1)));
        QCOMPARE(w.f->controller->period().to, std::optional(QDate(2024, 3, 7)));
        QTRY_COMPARE(w.message(), u"Период отчётов и всей программы: С 1 по 7 марта"_s);
        // The report's own filter gets the days too, besides the program's period.
        QCOMPARE(reportFilterOf(*w.f->controller).value().from, QDate(2024, 3, 1));
    }

    // A hint of a branch: its people, then POST /tasks with the body of the hint.
    void taskBody() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // The hint names its branch r1, so the flow goes straight to the people of r1 and no
        // branch sheet may appear.
        HintsWindow w(
            hints(1, {{"severity", "HIGH"}, {"restaurantId", "r1"}, {"effect", "12000"}, {"effectDays", 3}}));
        w.open();
        QTRY_VERIFY(w.find(u"hintTask-1"_s));
        QCOMPARE(w.need<TabroButton>(u"hintTask-1"_s)->params().label, u"Поставить задачу"_s);
        w.press(u"hintTask-1"_s);
        QVERIFY(w.sheet(u"assigneeSheet"_s));
        QCOMPARE(w.f->server.requests("GET", kEmployees).last().query.queryItemValue(u"restaurantId"_s),
                 u"r1"_s);
        QVERIFY(!w.find(u"branchSheet"_s));
        w.press(u"choice-u7"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kTasks));
        const QJsonObject body = w.f->server.requests("POST", kTasks).last().json().toObject();
        // The whole object is compared, so a field too many fails as well as a missing one. The
        // description has three lines: the hint's text, the effect with its period, and where the
        // hint came from; the amount keeps its non-breaking spaces.
        const QJsonObject expected{
            {"title", "Подсказка 1"},
            {"description",
             u"Текст\nЭффект за 3 дня: 12\u00A0000\u00A0₸\nПодсказка «Обзора», подробности в «Отчётах»"_s},
            {"priority", "HIGH"},
            {"scopeType", "RESTAURANT"},
            {"restaurantId", "r1"},
            {"assigneeId", "u7"}};
        QCOMPARE(body, expected);
        // The title in the message is the one the server answered with, not "Подсказка 1" that was
        // sent.
        QTRY_COMPARE(w.message(), u"Задача поставлена: Готово"_s);
    }

    // Without a branch: one branch of the city goes straight on; two ask first. MEDIUM is NORMAL.
    void pickBranch() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        {
            // City c2 has the single branch r3, so it is taken without asking and the employees
            // are requested for it.
            HintsWindow w(hints(1, {{"cityId", "c2"}}));
            w.open();
            QTRY_VERIFY(w.find(u"hintTask-1"_s));
            w.press(u"hintTask-1"_s);
            QVERIFY(w.sheet(u"assigneeSheet"_s));
            QCOMPARE(w.f->server.requests("GET", kEmployees).last().query.queryItemValue(u"restaurantId"_s),
                     u"r3"_s);
            w.press(u"choice-u7"_s);
            QVERIFY(w.f->server.waitForRequest("POST", kTasks));
            QCOMPARE(w.f->server.requests("POST", kTasks).last().json().toObject().value("priority"),
                     u"NORMAL"_s);
        }
        // City c1 has r1 and r2, so the branch has to be chosen first.
        HintsWindow w(hints(1, {{"cityId", "c1"}}));
        w.open();
        QTRY_VERIFY(w.find(u"hintTask-1"_s));
        w.press(u"hintTask-1"_s);
        QVERIFY(w.sheet(u"branchSheet"_s));
        // The people depend on the branch, so they are not requested before the choice.
        QCOMPARE(w.f->server.count("GET", kEmployees), 0);
        QVERIFY(w.find(u"choice-r1"_s) && w.find(u"choice-r2"_s) && !w.find(u"choice-r3"_s));
        w.press(u"choice-r2"_s);
        QVERIFY(w.sheet(u"assigneeSheet"_s));
        QCOMPARE(w.f->server.requests("GET", kEmployees).last().query.queryItemValue(u"restaurantId"_s),
                 u"r2"_s);
    }

    // Nobody with a login: the sheet says so and no task can be made.
    void nobodyToAssign() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Replaces the default employee with an empty list; the sheet then opens under another
        // key, assigneeSheetEmpty.
        HintsWindow w(hints(1, {{"restaurantId", "r1"}}), kTasking, [](ControllerFixture& f) {
            f.server.on("GET", kEmployees, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        });
        w.open();
        QTRY_VERIFY(w.find(u"hintTask-1"_s));
        w.press(u"hintTask-1"_s);
        QVERIFY(w.sheet(u"assigneeSheetEmpty"_s));
        QCOMPARE(w.text(u"assigneeSheetEmpty"_s), u"В филиале нет сотрудников со входом"_s);
        QVERIFY(!w.find(u"choice-u7"_s));
    }

    // Two steps close the panel while a sheet is open, the other two while an answer is still on
    // its way.
    void closedMidFlow_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("branch sheet") << u"branch"_s;
        QTest::newRow("assignees out") << u"people"_s;
        QTest::newRow("person sheet") << u"person"_s;
        QTest::newRow("task out") << u"task"_s;
    }
    // The panel closed at each step ends the flow silently.
    void closedMidFlow() {
        QFETCH(QString, step);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        // Holds back the answer of the "people" or "task" step until release(), so the panel can
        // be deleted while the request is out.
        FakeHold gate;
        // Only the "branch" step leaves the branch out of the hint, which brings up the branch
        // sheet; the others start from r1.
        HintsWindow w(hints(1, step == u"branch" ? QJsonObject{} : QJsonObject{{"restaurantId", "r1"}}),
                      kTasking, [&](ControllerFixture& f) {
                          if (step == u"people")
                              f.server.on("GET", kEmployees,
                                          FakeResponse::json(
                                              QJsonObject{{"items", QJsonArray{person(u"u7"_s, "Дана")}}})
                                              .held(gate));
                          if (step == u"task")
                              f.server.on("POST", kTasks,
                                          FakeResponse::json(QJsonObject{{"title", "Готово"}}).held(gate));
                      });
        w.open();
        QTRY_VERIFY(w.find(u"hintTask-1"_s));
        w.press(u"hintTask-1"_s);
        // The flow must have really reached the step before the panel goes. The "task" step also
        // passes through the person sheet, then makes its choice below.
        if (step == u"branch")
            QVERIFY(w.sheet(u"branchSheet"_s));
        else if (step == u"people")
            QVERIFY(w.f->server.waitForRequest("GET", kEmployees));
        else
            QVERIFY(w.sheet(u"assigneeSheet"_s));
        if (step == u"task") {
            w.press(u"choice-u7"_s);
            QVERIFY(w.f->server.waitForRequest("POST", kTasks));
        }
        // The order matters: the panel is deleted first, and only then does the held answer or the
        // choice arrive.
        delete w.panel.data();
        gate.release();
        // A sheet still open is closed with a valid choice, as if the user had picked, to show
        // that the flow does not go on without its panel. There may be no overlay left, hence the
        // check.
        if (step == u"branch" || step == u"person")
            if (TabroOverlay* overlay = TabroOverlay::find(&w.window))
                for (TabroRoute* route : overlay->routes())
                    route->pop(step == u"branch" ? u"r1"_s : u"u7"_s);
        QTRY_COMPARE(gate.waiting(), 0);
        QVERIFY(queuedWorkDone());
        // In the "task" step the request left before the closing, so it counts once; in the others
        // none may follow. Even the created task is not announced.
        QCOMPARE(w.f->server.count("POST", kTasks), step == u"task" ? 1 : 0);
        QCOMPARE(w.message(), QString());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included
// below.
TABRO_TEST(HintsTest)
#include "hints_test.moc"
