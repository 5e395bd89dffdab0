// The checklists tab over the fake server: the day header and its switch (never a future day),
// the views without templates, template cards, ending and archiving, the run list's rows, the
// wide panel after a day switch, day loads answered out of order, and a tab closed mid-load.
#include "app_language.h"
#include "checklists_fixture.h"
#include "i18n/staff/staff_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/staff/checklists_run.h"
#include "ui/staff/checklists_tab.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Template t1 is editable and has an assignment in r2 and another in r1, while t2 is not editable
// and is assigned in r1 alone. The tab under test shows the assignments of r2, so as1 appears on
// its card, as2 and as3 do not, and t2 counts as not assigned.
QJsonArray sampleTemplates() {
    return Arr{templateJson(u"t1"_s, u"Открытие смены"_s, true,
                            Arr{templateItem(1, u"Проверить холодильники"_s, u"NUMBER"_s, true,
                                             Obj{{"min", "2"}, {"max", "6"}, {"unit", "°C"}}),
                                templateItem(2, u"Фото витрины"_s, u"PHOTO"_s, false)},
                            Arr{assignmentJson(u"as1"_s, u"r2"_s, u"Все на смене"_s, Arr{1, 3, 5}, u"10:00"_s),
                                assignmentJson(u"as2"_s, u"r1"_s, u"Повар"_s, Arr{1}, u"09:00"_s)}),
               templateJson(u"t2"_s, u"Санитарный день"_s, false, Arr{templateItem(1, u"Сроки"_s, u"CHECK"_s)},
                            Arr{assignmentJson(u"as3"_s, u"r1"_s, u"Все на смене"_s, Arr{1, 2}, u"12:00"_s)})};
}

// The prefix goes into the run ids, so a test can tell which day's answer is on screen: "a" gives
// a1 and a2, "b" gives b1 and b2. The first run is completed with two values out of range; the
// second is overdue, with a null count.
QJsonArray sampleRuns(const QString& prefix = u"a"_s) {
    return Arr{runEntry(prefix + u"1"_s, u"Открытие смены"_s,
                        Obj{{"manual", true}, {"outOfRangeCount", 2}, {"completedAt", "2025-03-01T04:30:00Z"},
                            {"completedByName", "Алия"}, {"doneCount", 3}, {"itemCount", 3}}),
               runEntry(prefix + u"2"_s, u"Закрытие смены"_s, Obj{{"outOfRangeCount", QJsonValue::Null}, {"overdue", true}})};
}

// The title repeats the id, so a test that reads the open run's title knows which run was asked
// for. The due time is in UTC; five hours ahead it reads 10:00.
QJsonObject runJson(const QString& id) {
    return Obj{{"id", id}, {"title", QString(u"Чек-лист "_s + id)}, {"targetName", "Все на смене"},
               {"dueAt", "2025-03-01T05:00:00Z"}, {"completedAt", QJsonValue::Null}, {"overdue", false},
               {"items", Arr{}}};
}

// Puts the server's answers in place first and makes the tab only in open(), so a test can add or
// replace answers in between. The tab is held through a QPointer, which turns null when the widget
// is deleted, and closedWhileLoading relies on that.
struct Tab : ChecklistsWindow {
    QPointer<ChecklistsTab> tab;

    explicit Tab(const QJsonArray& templates = sampleTemplates(), const QJsonArray& runs = sampleRuns()) {
        server().on("GET", kBase + "/checklist-templates", FakeResponse::json(Obj{{"items", templates}}));
        server().on("GET", kBase + "/checklist-runs", FakeResponse::json(Obj{{"items", runs}}));
        // Answers for a single run of whatever id: the last part of the path is the id, so a path
        // ending in /checklist-runs/a2 gives the run a2.
        server().on("GET", kBase + "/checklist-runs/*", [](const FakeRequest& r) {
            return FakeResponse::json(runJson(r.path.section(u'/', -1)));
        });
    }
    // Pass false for wait when the first load is meant to fail or be held; otherwise the wait for
    // runs and templates would run into its timeout.
    ChecklistsTab* open(int width = 1280, bool wait = true) {
        tab = new ChecklistsTab(c());
        place(tab, width);
        // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
        // cannot do, so it runs inside a lambda. A failed wait therefore leaves the lambda only,
        // and open() still returns the tab.
        if (wait)
            [&] { QTRY_VERIFY(tab->runs() && tab->templates()); }();
        return tab;
    }
    RunList* list() const { return find<RunList>(u"runList"_s); }
    // Rows are addressed by "run-" and the id, and the click goes to the middle of the rectangle
    // the list gives for that row. A failed check here leaves this helper but not the test that
    // called it.
    void tapRun(const QString& id) {
        RunList* rows = list();
        QVERIFY(rows);
        // An unknown row would give an empty rectangle, and a click at its centre could land on
        // something else, hence the check before the click.
        const QRect box = rows->rowRect(u"run-"_s + id);
        QVERIFY(!box.isEmpty());
        QTest::mouseClick(rows, Qt::LeftButton, {}, box.center());
    }
    // The date sent with the list request at that index, counted from 0. For an index past the
    // end, value() gives a default request, so the comparison in the test fails instead of reading
    // out of bounds.
    QString runsDate(int index) const {
        return requests("GET", u"/checklist-runs"_s).value(index).query.queryItemValue(u"date"_s);
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data supplies the
// rows for the slot of the same name. Each test builds its own Tab, so server answers and counted
// requests do not carry over.
class ChecklistsTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDaySwitchNeverShowsAFutureDay() {
        Tab x;
        x.open();
        QCOMPARE(x.text(u"checklistDate"_s), u"Сегодня, 1 марта"_s);
        QCOMPARE(x.runsDate(0), u"2025-03-01"_s);
        QVERIFY(!x.enabled(u"dayNext"_s));
        // The button is disabled, so the step is called directly: the method itself must refuse to
        // go past today, whatever the button allows.
        x.tab->_day(1);
        QCOMPARE(x.tab->date(), kToday);
        x.press(u"dayBack"_s);
        QTRY_VERIFY(x.tab->runs());
        QCOMPARE(x.text(u"checklistDate"_s), u"Вчера, 28 февраля"_s);
        // Index 1 is the second list request. It carries yesterday's date, which also shows that
        // the refused step forward sent nothing.
        QCOMPARE(x.runsDate(1), u"2025-02-28"_s);
        QVERIFY(x.enabled(u"dayNext"_s));
        x.press(u"dayBack"_s);
        QTRY_VERIFY(x.tab->runs());
        // Only today and yesterday get a word before the date; two days back shows the date alone.
        QCOMPARE(x.text(u"checklistDate"_s), u"27 февраля"_s);
        x.press(u"dayNext"_s);
        QTRY_VERIFY(x.tab->runs());
        QCOMPARE(x.text(u"checklistDate"_s), u"Вчера, 28 февраля"_s);
        // Every switch loads the templates again with the day's runs.
        QCOMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 4);
    }

    void withoutTemplatesNothingCanBeIssued() {
        Tab x(Arr{}, Arr{});
        x.open();
        // Without templates the issue button is not made at all, rather than shown disabled.
        QVERIFY(!x.find(u"issueChecklist"_s));
        QCOMPARE(x.text(u"noRuns"_s),
                 u"Чек-листов пока нет. Составьте их во вкладке «Чек-листы и расписание»."_s);
        x.press(u"view-templates"_s);
        QTRY_VERIFY(x.shows(u"noTemplates"_s));
        QVERIFY(x.text(u"noTemplates"_s).startsWith(u"Чек-листов пока нет. Составьте первый"_s));
        QVERIFY(x.shows(u"newChecklist"_s));
        // Choosing a view only redraws.
        QCOMPARE(x.requests("GET", u"/checklist-runs"_s).size(), 1);
    }

    void anEmptyDayWithTemplates() {
        Tab x(sampleTemplates(), Arr{});
        x.open();
        QTRY_VERIFY(x.shows(u"issueChecklist"_s));
        QCOMPARE(x.text(u"noRuns"_s), u"В этот день чек-листов не было."_s);
        // Even at the wide width a day without runs opens no details. The panel itself may be
        // absent or empty; both are accepted.
        QVERIFY(!x.find(u"runPanel"_s) || !x.tab->details());
    }

    void templateCards() {
        Tab x;
        x.open();
        x.tab->setView(u"templates"_s);
        // The cards are looked up straight after setView with no wait, since the templates are
        // already loaded and the view is redrawn at once.
        QVERIFY(x.find(u"template-t1"_s) && x.find(u"template-t2"_s));
        QVERIFY(x.find(u"edit-t1"_s) && x.find(u"archive-t1"_s) && x.find(u"assign-t1"_s));
        // Not editable: only the assign button.
        QVERIFY(!x.find(u"edit-t2"_s) && !x.find(u"archive-t2"_s));
        QVERIFY(x.find(u"assign-t2"_s));
        QWidget* first = x.find(u"template-t1"_s);
        QStringList lines;
        // The item labels of both cards share one object name, so the search starts from the first
        // card to leave out those of t2.
        for (const QLabel* l : first->findChildren<QLabel*>(u"templateItem"_s))
            lines << l->text();
        // The number, the kind and the range come from the item's fields: min 2, max 6 and the
        // unit give the norm from 2 to 6 °C. The second item is not required and has no range, so
        // its line ends after the kind.
        QCOMPARE(lines, (QStringList{u"1. Проверить холодильники  ·  Число, обязательно, норма от 2 до 6 °C"_s,
                                     u"2. Фото витрины  ·  Отметка с фото"_s}));
        // Weekdays count from 1 for Monday, so 1, 3 and 5 read Пн, Ср, Пт.
        QCOMPARE(x.text(u"assignment-as1"_s), u"Все на смене · Пн, Ср, Пт · до 10:00"_s);
        // Assignments of other branches stay out.
        QVERIFY(!x.find(u"assignment-as2"_s) && !x.find(u"assignment-as3"_s));
        QVERIFY(!first->findChild<QLabel*>(u"notAssigned"_s));
        // The one assignment of t2 belongs to r1. With that left out nothing remains, and the card
        // says so instead of showing an empty space.
        QVERIFY(x.find(u"template-t2"_s)->findChild<QLabel*>(u"notAssigned"_s));
        QCOMPARE(x.find(u"template-t2"_s)->findChild<QLabel*>(u"notAssigned"_s)->text(), u"Не назначен"_s);
    }

    void endingAsksNothingAndArchivingAsks() {
        Tab x;
        x.open();
        x.tab->setView(u"templates"_s);
        x.press(u"end-as1"_s);
        QTRY_COMPARE(x.requests("POST", u"/checklist-assignments/as1/end"_s).size(), 1);
        // The second read of the templates is the reload after the assignment has ended.
        QTRY_COMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 2);
        QVERIFY(!visibleNamed(u"confirmArchive"_s));

        // The reload can draw the cards anew, so the archive button is awaited before it is
        // pressed.
        QTRY_VERIFY(x.find(u"archive-t1"_s));
        x.press(u"archive-t1"_s);
        QTRY_VERIFY(visibleNamed(u"cancelAction"_s));
        pressControl(visibleNamed(u"cancelAction"_s));
        QTRY_VERIFY(!visibleNamed(u"cancelAction"_s));
        // Waits until the client has its answers, so that the zero below means nothing was sent
        // and not that the count was taken too early.
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.requests("POST", u"/checklist-templates/t1/archive"_s).size(), 0);
        QCOMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 2);

        x.press(u"archive-t1"_s);
        QTRY_VERIFY(visibleNamed(u"confirmArchive"_s));
        pressControl(visibleNamed(u"confirmArchive"_s));
        QTRY_COMPARE(x.requests("POST", u"/checklist-templates/t1/archive"_s).size(), 1);
        QTRY_COMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 3);
    }

    void theSheetsAndTheEditorReloadOnlyWhenSaved() {
        Tab x;
        // The assignment sheet is opened with empty lists of positions and employees, which is
        // enough for it to be saved.
        x.server().on("GET", kBase + "/positions", FakeResponse::json(Obj{{"items", Arr{}}}));
        x.server().on("GET", kBase + "/employees", FakeResponse::json(Obj{{"items", Arr{}}}));
        x.open(560);
        x.press(u"issueChecklist"_s);
        QTRY_VERIFY(visibleNamed(u"assignSheet"_s));
        pressControl(visibleNamed(u"closeAssignment"_s));
        QTRY_VERIFY(!visibleNamed(u"assignSheet"_s));
        // Closing the sheet may leave work in the event queue. It has to run before the requests
        // are counted, or an unwanted reload could slip past the check.
        QVERIFY(queuedWorkDone());
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 1);

        x.press(u"issueChecklist"_s);
        QTRY_VERIFY(visibleNamed(u"saveAssignment"_s));
        // The sheet can be visible before it is ready to save, so the button's state is awaited as
        // well.
        QTRY_VERIFY(x.enabled(u"saveAssignment"_s));
        x.press(u"saveAssignment"_s);
        QTRY_COMPARE(x.requests("POST", u"/checklist-runs"_s).size(), 1);
        QTRY_COMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 2);
        // The test picks no template, so t1, the first in the list, has to be the one chosen when
        // the sheet opens.
        QCOMPARE(x.requests("POST", u"/checklist-runs"_s).first().json().toObject().value(u"templateId"_s), u"t1"_s);

        x.tab->setView(u"templates"_s);
        x.press(u"newChecklist"_s);
        QTRY_VERIFY(x.shows(u"checklistName"_s));
        x.type(u"checklistName"_s, u"Уборка"_s);
        // Item fields count from 0 here, while the numbers shown on the cards start at 1.
        x.type(u"itemTitle-0"_s, u"Пол"_s);
        x.press(u"saveChecklist"_s);
        QTRY_COMPARE(x.requests("POST", u"/checklist-templates"_s).size(), 1);
        // Three reads by now: the opening, the reload after issuing and the reload after saving
        // the new checklist. The sheet closed without saving added none.
        QTRY_COMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 3);
        QTRY_VERIFY(!x.find(u"checklistName"_s));
    }

    void aFailedEndDoesNotReload() {
        Tab x;
        x.open();
        x.tab->setView(u"templates"_s);
        // The refusal is set after the tab has loaded and before the press, so it meets the POST
        // that ends the assignment.
        x.server().on("POST", kBase + "/checklist-assignments/as1/end", FakeResponse::error(409, u"ENDED"_s, u"Уже снято"_s));
        x.press(u"end-as1"_s);
        QTRY_VERIFY(!x.message().isEmpty());
        QVERIFY(allAnswered(*x.c().api().client()));
        // Still the one read from opening: a refused operation shows its message and leaves the
        // templates as they are.
        QCOMPARE(x.requests("GET", u"/checklist-templates"_s).size(), 1);
    }

    void runRows() {
        Tab x;
        x.open(560);
        const RunList* rows = x.list();
        QVERIFY(rows);
        QVERIFY(!rows->pillBeside());
        const ChecklistRunRow* first = rows->row(u"run-a1"_s);
        QVERIFY(first);
        // The manual flag adds the suffix after the title; the second run lacks the flag and keeps
        // its plain title.
        QCOMPARE(first->title, u"Открытие смены, выдан вручную"_s);
        QCOMPARE(first->line, u"Все на смене · срок 10:00 · отмечено 3 из 3"_s);
        // Completion at 04:30 UTC is shown in the branch's time, five hours ahead: 09:30.
        QCOMPARE(first->completed, u"Выполнил Алия в 09:30"_s);
        QCOMPARE(first->outOfRange, u"Вне нормы: 2"_s);
        QCOMPARE(first->status, u"Выполнен"_s);
        const ChecklistRunRow* second = rows->row(u"run-a2"_s);
        QCOMPARE(second->title, u"Закрытие смены"_s);
        // A null count gives an empty text, not a zero, and a run that is not completed has no
        // completion line.
        QVERIFY(second->outOfRange.isEmpty() && second->completed.isEmpty());
        QCOMPARE(second->status, u"Не выполнен к сроку"_s);
        QCOMPARE(second->tone, TabroStatus::problem);
        // At this width no run is open beside the list, so no row is marked.
        QVERIFY(!first->highlighted && !second->highlighted);
    }

    // The pill's place follows the page's width class beside the navigation, not the window's.
    void thePillFollowsThePagesWidthClass_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("within");
        QTest::addColumn<bool>("beside");
        // The page gets the window's width less 264 for the navigation: 863 leaves 599 and 864
        // leaves 600, the two sides of the boundary. The second number is a window width whose
        // page stays in the same class, such as 700, which leaves 436.
        QTest::newRow("a page of 599 in a window of 863") << 863 << 700 << false;
        QTest::newRow("a page of 600") << 864 << 1163 << true;
        QTest::newRow("1024x640") << 1024 << 1100 << true;
        QTest::newRow("1600x1000") << 1600 << 1400 << true;
    }
    void thePillFollowsThePagesWidthClass() {
        QFETCH(int, window);
        QFETCH(int, within);
        QFETCH(bool, beside);
        Tab x;
        x.tab = new ChecklistsTab(x.c());
        // The tab is placed by hand because open() has no parameter for the 264 beside the page.
        x.place(x.tab, window, 640, 264);
        QTRY_VERIFY(x.tab->runs() && x.tab->templates());
        const QPointer<RunList> rows = x.list();
        QVERIFY(rows);
        QCOMPARE(rows->pillBeside(), beside);
        x.window->resize(within, 640);
        QTRY_COMPARE(x.tab->width(), within - 264);
        QVERIFY(queuedWorkDone());
        // A resize within one width class must not rebuild the list. The QPointer would be null,
        // or differ from the current list, if it had.
        QCOMPARE(x.list(), rows.data());
        QCOMPARE(rows->pillBeside(), beside);
    }

    void narrowRunsOpenAsAPage() {
        Tab x;
        x.open(560);
        x.tapRun(u"a2"_s);
        QTRY_VERIFY(visibleNamed(u"pageTitle"_s));
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"pageTitle"_s))->text(), u"Чек-лист"_s);
        // The page title is a fixed text, while the run's title comes with the server's answer, so
        // each has its own wait.
        QTRY_VERIFY(visibleNamed(u"runTitle"_s));
        QCOMPARE(static_cast<QLabel*>(visibleNamed(u"runTitle"_s))->text(), u"Чек-лист a2"_s);
        pressControl(visibleNamed(u"pageBack"_s));
        QTRY_VERIFY(!visibleNamed(u"pageTitle"_s));
        QVERIFY(allAnswered(*x.c().api().client()));
        // Coming back does not reload.
        QCOMPARE(x.requests("GET", u"/checklist-runs"_s).size(), 1);
    }

    void wideShowsTheChosenRunElseTheFirst() {
        Tab x;
        x.server().on("GET", kBase + "/checklist-runs?date=2025-02-28",
                      FakeResponse::json(Obj{{"items", sampleRuns(u"b"_s)}}));
        x.open(1280);
        QVERIFY(x.tab->wide());
        QTRY_VERIFY(x.tab->details());
        // Nothing has been tapped yet, so the panel opens the first run of the day and the list
        // marks its row.
        QCOMPARE(x.tab->details()->runId(), u"a1"_s);
        QVERIFY(x.list()->row(u"run-a1"_s)->highlighted);
        x.tapRun(u"a2"_s);
        QTRY_COMPARE(x.tab->details()->runId(), u"a2"_s);
        QVERIFY(x.list()->row(u"run-a2"_s)->highlighted);
        QTRY_VERIFY(x.tab->details()->run());
        // A redraw keeps the same run's details.
        QPointer<RunDetails> kept = x.tab->details();
        x.tab->setView(u"day"_s);
        x.press(u"dayBack"_s);
        QTRY_VERIFY(x.tab->runs());
        QTRY_VERIFY(x.tab->details());
        // The chosen a2 does not belong to the other day. The choice is dropped, and the panel
        // falls back to that day's first run, b1.
        QCOMPARE(x.tab->details()->runId(), u"b1"_s);
        QVERIFY(!x.tab->selectedRun());
        // The old details may be deleted later through the event loop, so their end is awaited
        // instead of checked at once.
        QTRY_VERIFY(!kept);
    }

    // A switch sets the new words on the parts already shown: the focus, the open run's details
    // and every widget stay, and nothing is read again.
    void aLanguageSwitchKeepsTheTab_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("focused");
        // Each row names a view, a width and a button that exists there. The narrow day has no
        // details panel, so its details pointer is null before and after the switch.
        QTest::newRow("day, wide") << 1280 << u"day"_s << u"dayBack"_s;
        QTest::newRow("day, narrow") << 560 << u"day"_s << u"issueChecklist"_s;
        QTest::newRow("templates") << 1280 << u"templates"_s << u"assign-t1"_s;
    }
    void aLanguageSwitchKeepsTheTab() {
        QFETCH(int, width);
        QFETCH(QString, view);
        QFETCH(QString, focused);
        Tab x;
        x.open(width);
        x.tab->setView(view);
        const bool day = view == u"day";
        // The run must have loaded first, as its target label is read after the switch.
        if (day && x.tab->wide())
            QTRY_VERIFY(x.tab->details() && x.tab->details()->run());
        auto* button = x.find<TabroButton>(focused);
        QVERIFY(button);
        QTRY_VERIFY(button->face()->isVisible());
        button->face()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->face()->hasFocus());
        const QPointer<TabroButton> kept(button);
        // Of these pointers, the ones for parts the current view does not show are null, which is
        // why the checks below go by view.
        const QPointer<RunList> list(x.list());
        const QPointer<RunDetails> details(x.tab->details());
        const QPointer<QWidget> card(x.find(u"template-t1"_s));
        // Outstanding answers come in before the count is taken; a request still to follow from
        // the first load would otherwise look like one caused by the switch.
        QVERIFY(allAnswered(*x.c().api().client()));
        const qsizetype sent = x.server().requests().size();

        // The returned object keeps Kazakh in force until it is destroyed. It is declared after x,
        // so it goes first, and the tab is still alive when the language changes back.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const StaffTexts& kk = stringsFor(u"kk"_s).staff();
        QVERIFY(kept && kept->face()->hasFocus());
        auto* views = x.find<TabroSegmented>(u"checklistView"_s);
        QVERIFY(views);
        QCOMPARE(views->params().segments[0].label, kk.viewRuns());
        QCOMPARE(views->params().selected, QVariant(view));
        if (day) {
            QVERIFY(list && x.list() == list.data());
            QCOMPARE(list->row(u"run-a1"_s)->status, kk.runDone());
            QVERIFY(list->row(u"run-a1"_s)->title.endsWith(kk.manualSuffix()));
            QCOMPARE(x.find<TabroButton>(u"dayBack"_s)->toolTip(), kk.dayEarlier());
            QCOMPARE(x.find<TabroButton>(u"issueChecklist"_s)->params().label, kk.issueOnce());
            QCOMPARE(x.tab->details(), details.data());
            if (details)
                QCOMPARE(details->findChild<QLabel*>(u"runTarget"_s)->text(),
                         kk.runTarget(u"Все на смене"_s, plusFive().format(QVariant(u"2025-03-01T05:00:00Z"_s))));
        } else {
            QVERIFY(card && x.find(u"template-t1"_s) == card.data());
            QCOMPARE(x.find<TabroButton>(u"assign-t1"_s)->params().label, kk.assignAction());
            QCOMPARE(x.find<TabroButton>(u"end-as1"_s)->params().label, kk.unassign());
            // The target's name is the server's data and stays as it came; the weekdays and the
            // words around it are translated, so the line as a whole must differ.
            QVERIFY(x.find<QLabel>(u"assignment-as1"_s)->text().startsWith(u"Все на смене · "_s));
            QVERIFY(x.find<QLabel>(u"assignment-as1"_s)->text() != u"Все на смене · Пн, Ср, Пт · до 10:00"_s);
        }
        QCOMPARE(x.server().requests().size(), sent);

        // A theme switch keeps them too; the muted lines take the new theme's colour.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(kept && kept->face()->hasFocus());
        if (day) {
            QVERIFY(list && x.list() == list.data());
            QCOMPARE(x.tab->details(), details.data());
        } else {
            QVERIFY(card && x.find(u"template-t1"_s) == card.data());
            auto* muted = x.find<QLabel>(u"inThisBranch"_s);
            QCOMPARE(muted->palette().color(QPalette::WindowText), TabroTheme::of(muted).neutrals.muted);
        }
        QCOMPARE(x.server().requests().size(), sent);
    }

    void theNewestDayWins() {
        Tab x;
        FakeHold yesterday;
        x.server().on("GET", kBase + "/checklist-runs?date=2025-02-28",
                      FakeResponse::json(Obj{{"items", sampleRuns(u"late"_s)}}).held(yesterday));
        x.server().on("GET", kBase + "/checklist-runs?date=2025-02-27",
                      FakeResponse::json(Obj{{"items", sampleRuns(u"b"_s)}}));
        x.open(560);
        x.press(u"dayBack"_s);
        // The request for 28 February has to be at the server before the next switch, or the two
        // answers would not come in the wrong order.
        QVERIFY(yesterday.waitForRequest());
        x.tab->_day(-1);
        QTRY_VERIFY(x.tab->runs());
        QVERIFY(x.list()->row(u"run-b1"_s));
        yesterday.release();
        // Lets the late answer arrive and be handled. Without this wait the checks below could
        // pass before it had a chance to replace the rows.
        QVERIFY(allAnswered(*x.c().api().client()));
        QCOMPARE(x.tab->date(), QDate(2025, 2, 27));
        QVERIFY(x.list()->row(u"run-b1"_s));
        QVERIFY(!x.list()->row(u"run-late1"_s));
    }

    void aFailedLoadShowsTheErrorViewAndRetries() {
        Tab x;
        // The queued error serves one request, after which the answer set in the constructor
        // applies again and the retry can succeed.
        x.server().queue("GET", kBase + "/checklist-templates", FakeResponse::error(500, u"OOPS"_s, u"Сбой"_s));
        x.open(560, false);
        QTRY_VERIFY(x.find<QWidget>(u"checklistsLoading"_s));
        QTRY_VERIFY(x.shows(u"loadError"_s));
        // The runs were answered, but the templates failed after them. The tab does not keep half
        // a load, so runs() stays empty.
        QVERIFY(!x.tab->runs());
        // The retry runs the whole load again: the day's runs, then the templates.
        x.press(u"loadRetry"_s);
        QTRY_VERIFY(x.tab->runs() && x.tab->templates());
        QCOMPARE(x.requests("GET", u"/checklist-runs"_s).size(), 2);
    }

    void closedWhileLoading() {
        Tab x;
        FakeHold gate;
        x.server().on("GET", kBase + "/checklist-runs", FakeResponse::json(Obj{{"items", sampleRuns()}}).held(gate));
        x.open(1280, false);
        QVERIFY(gate.waitForRequest());
        // The load is suspended on the held answer when the tab goes. The answer released next
        // must find nothing of the tab to write to.
        delete x.tab.data();
        gate.release();
        QVERIFY(allAnswered(*x.c().api().client()));
        QVERIFY(!x.tab);
    }
};

TABRO_TEST(ChecklistsTabTest)
#include "checklists_tab_test.moc"
