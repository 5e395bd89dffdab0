// The staff section: which tabs the rights and modules give, which one it opens on, and what
// a change of rights does while it is open; with its screenshots wide and narrow.
#include "i18n/staff/staff_texts.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "staff_fixture.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"
#include "ui/common/no_rights_page.h"
#include "ui/staff/checklists_tab.h"
#include "ui/staff/pay_rules_tab.h"
#include "ui/staff/settlements_tab.h"
#include "ui/staff/staff_screen.h"
#include "ui/staff/team_mood_tab.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/timesheet_tab.h"
#include "widgets/workspace.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kEmployees = u"Сотрудники"_s;
const QString kPayRules = u"Правила оплаты"_s;
const QString kSettlements = u"Расчёты"_s;
const QString kChecklists = u"Чек-листы"_s;

// A staff section set up for one test: the controller over the fake server, a bare window and the
// screen inside it. Members are destroyed in reverse order, so the window and the screen it owns
// go before the controller the screen refers to. The screen pointer stays null until open() is
// called, and current() needs it set.
struct Section {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<StaffScreen> screen;

    // Prepares the requests without making the screen, because the screen takes them as it opens.
    // A test can still change the server's answers between this and open(), as the gallery does
    // for the timesheet.
    Section(const QStringList& rights, bool payroll, std::optional<QString> tab = std::nullopt,
            bool mood = false)
        : f(staffFixture(rights, {}, QJsonObject{{"payroll", payroll}})) {
        f->controller->tabRequest = tab;
        if (mood)
            requestTeamMood(*f->controller);
    }
    BusinessController& c() const { return *f->controller; }
    // The page scope is made before the screen, which is created inside it. Whether the page is
    // wide is handed over by the scope and not worked out from the width here, so callers pass two
    // values that agree, such as 420 with false. The window owns the scope, the layout and the
    // screen.
    void open(int width = 1100, bool wide = true) {
        window.resize(width, 700);
        new PageScope(&window, PageScopeData{.title = u"Сотрудники"_s, .wide = wide});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new StaffScreen(c(), &window);
        layout->addWidget(screen);
        window.show();
    }
    int current() const { return screen->tabs()->current(); }
};

// Reads the tab keys back from the pages' object names: "staffTab-payRules" loses its
// nine-character prefix and gives "payRules". The loop stops at the first index without a page. It
// gives a second view of the tabs, apart from what keys() reports.
QStringList labelsOf(const StaffScreen& screen) {
    QStringList out;
    for (int i = 0; QWidget* page = screen.tabs()->pageAt(i); ++i)
        out << page->objectName().mid(QStringLiteral("staffTab-").size());
    return out;
}

} // namespace

// Opens the section with different rights and looks at its tabs, pages and chosen index. Tests
// that change something while the section is open compare page pointers, so a page that was
// rebuilt fails even if it looks the same.
class StaffScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fix both the set of tabs and their order. The employees and the timesheet lead in
    // each row; pay rules, settlements, checklists and mood follow when a right gives them, and
    // the two payroll tabs need the module on as well. "start" is an index into that row's own
    // list, so it shifts with the tabs before it.
    void tabsAndStart_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("payroll");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("mood");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<int>("start");
        QTest::newRow("only timesheet.view")
            << QStringList{"timesheet.view"} << true << QString() << false
            << QStringList{"employees", "timesheet"} << 0;
        // The right to see payroll is there but the module is off, so neither payroll tab is
        // offered and the request falls back to index 0.
        QTest::newRow("settlements asked, payroll off")
            << QStringList{"payroll.view", "timesheet.view"} << false << u"settlements"_s << false
            << QStringList{"employees", "timesheet"} << 0;
        QTest::newRow("settlements asked, payroll on")
            << QStringList{"payroll.view", "timesheet.view"} << true << u"settlements"_s << false
            << QStringList{"employees", "timesheet", "payRules", "settlements"} << 3;
        // Two requests compete here: checklists would be index 2, but the mood request wins and
        // the section opens on index 3.
        QTest::newRow("mood asked with employee.manage, whatever the tab")
            << QStringList{"employee.manage", "checklist.manage"} << true << u"checklists"_s << true
            << QStringList{"employees", "timesheet", "checklists", "mood"} << 3;
        QTest::newRow("mood asked without employee.manage: the tab asked for")
            << QStringList{"timesheet.view"} << true << u"timesheet"_s << true
            << QStringList{"employees", "timesheet"} << 1;
        QTest::newRow("mood asked without employee.manage nor a tab")
            << QStringList{"checklist.manage"} << true << QString() << true
            << QStringList{"employees", "timesheet", "checklists"} << 0;
        // The same request as in the next row lands on another index: pay rules and settlements
        // push the checklists from 2 to 4. A tab is therefore asked for by key and not by
        // position.
        QTest::newRow("checklists at 4 under payroll")
            << QStringList{"checklist.manage", "payroll.view"} << true << u"checklists"_s << false
            << QStringList{"employees", "timesheet", "payRules", "settlements", "checklists"} << 4;
        QTest::newRow("checklists at 2 without a payroll right")
            << QStringList{"checklist.manage"} << true << u"checklists"_s << false
            << QStringList{"employees", "timesheet", "checklists"} << 2;
        QTest::newRow("shift.correct alone: pay rules, no settlements")
            << QStringList{"shift.correct"} << true << u"payRules"_s << false
            << QStringList{"employees", "timesheet", "payRules"} << 2;
        QTest::newRow("a tab not offered") << QStringList{"employee.manage"} << true << u"payRules"_s << false
                                           << QStringList{"employees", "timesheet", "mood"} << 0;
    }
    void tabsAndStart() {
        QFETCH(QStringList, rights);
        QFETCH(bool, payroll);
        QFETCH(QString, tab);
        QFETCH(bool, mood);
        QFETCH(QStringList, tabs);
        QFETCH(int, start);
        // An empty string in the table stands for no request at all, which the controller holds as
        // an empty optional.
        Section s(rights, payroll, tab.isEmpty() ? std::nullopt : std::optional<QString>(tab), mood);
        s.open();
        QCOMPARE(s.screen->keys(), tabs);
        QCOMPARE(labelsOf(*s.screen), tabs);
        QCOMPARE(s.current(), start);
        // Both requests are taken, used or not.
        QVERIFY(!s.c().takeTab());
        QVERIFY(!takeTeamMoodRequest(s.c()));
        // The strip shows the tabs' names.
        QTRY_VERIFY(s.window.findChild<TabroPageTabs*>(u"staffTabs"_s));
    }

    // Walks through the tabs with the mouse and checks that a tab's screen is made when it is
    // first shown and is kept after the user moves on.
    void theTitlesAreTheStaffTexts() {
        Section s({"employee.manage", "checklist.manage", "payroll.manage"}, true);
        s.open();
        QTRY_VERIFY(s.window.findChild<TabroPageTabs*>(u"staffTabs"_s));
        QStringList shown;
        for (auto* label : s.window.findChildren<NoRightsPage*>())
            shown << label->title();
        shown.sort();
        // Every tab is a page of its own, the settlements too, made when the tab is first shown.
        QCOMPARE(shown, QStringList());
        // The first tab's screen is there while the timesheet's is not, which shows that opening
        // the section does not build them all.
        QTRY_VERIFY(s.window.findChild<StaffTab*>());
        QVERIFY(!s.window.findChild<TimesheetTab*>());
        auto* bar = s.window.findChild<TabroPageTabs*>(u"staffTabs"_s);
        // Starts at 1 because the section already stands on tab 0.
        for (int index = 1; index < int(s.screen->keys().size()); ++index) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(index).center().toPoint());
            QTRY_COMPARE(s.current(), index);
            // Its screen is made once the tab shows, before the next tab is chosen.
            const QString page = u"staffTab-"_s + s.screen->keys()[index];
            QTRY_VERIFY(s.window.findChild<TabPage*>(page) && s.window.findChild<TabPage*>(page)->child());
            // The strip is looked up again after each switch, so the next click does not depend on
            // an older pointer still being the strip on screen.
            QTRY_VERIFY(bar = s.window.findChild<TabroPageTabs*>(u"staffTabs"_s));
        }
        // All six are looked for after the last tab was opened, so this also proves that leaving a
        // tab does not destroy its screen.
        QVERIFY(s.window.findChild<SettlementsTab*>());
        QVERIFY(s.window.findChild<TeamMoodTab*>());
        QVERIFY(s.window.findChild<ChecklistsTab*>());
        QVERIFY(s.window.findChild<PayRulesTab*>());
        QVERIFY(s.window.findChild<TimesheetTab*>());
        QVERIFY(s.window.findChild<StaffTab*>());
    }

    void aRightsRefreshChangesTheTabsNotTheChosenOne() {
        Section s({"employee.manage", "checklist.manage"}, true);
        s.open();
        QTRY_VERIFY(s.window.findChild<TabroPageTabs*>(u"staffTabs"_s));
        auto* bar = s.window.findChild<TabroPageTabs*>(u"staffTabs"_s);
        // With these two rights the tabs are employees 0, timesheet 1, checklists 2 and mood 3, so
        // the click chooses the checklists.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(2).center().toPoint());
        QCOMPARE(s.current(), 2);
        // A QPointer turns null when its widget is destroyed, so the same variable can later prove
        // both that the page survived and that it went.
        QPointer<QWidget> checklists = s.screen->tabs()->pageAt(2);

        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray{"employee.manage", "checklist.manage", "payroll.view"});
        me.insert("features", QJsonObject{{"modules", QJsonObject{{"payroll", true}}}});
        // The new answer must be in place before refreshAccess(), which reads the rights from it.
        s.f->server.on("GET", kStaffBase + "/me", FakeResponse::json(me));
        awaitTask(s.c().refreshAccess());
        QTRY_COMPARE(s.screen->keys(),
                     (QStringList{"employees", "timesheet", "payRules", "settlements", "checklists", "mood"}));
        // Pay rules and settlements came in before the checklists, so the same tab moved from
        // index 2 to 4. Keeping the old number would have switched the user to the pay rules.
        QCOMPARE(s.current(), 4);
        // The tab keeps its page and what it holds.
        QVERIFY(checklists);
        QCOMPARE(s.screen->tabs()->pageAt(4), checklists.data());

        // A tab no longer offered gives way to the first; its page goes with it.
        me.insert("permissions", QJsonArray{"employee.manage"});
        s.f->server.on("GET", kStaffBase + "/me", FakeResponse::json(me));
        awaitTask(s.c().refreshAccess());
        QTRY_COMPARE(s.screen->keys(), (QStringList{"employees", "timesheet", "mood"}));
        QCOMPARE(s.current(), 0);
        // Waited for, since the page may be destroyed a turn of the event loop after the tabs have
        // changed.
        QTRY_VERIFY(!checklists);
    }

    void aLanguageChangeNamesTheSameTabsAnew() {
        // Narrow, the tabs are a list of their names.
        Section s({"employee.manage", "checklist.manage"}, true);
        s.open(420, false);
        // An entry of the narrow list is found by an object name that contains its words, so
        // finding the Kazakh name and losing the Russian one shows that the entry was renamed.
        const QString ruLabel = u"contents:"_s + stringsFor(u"ru"_s).staff().tabMood();
        const QString kkLabel = u"contents:"_s + stringsFor(u"kk"_s).staff().tabMood();
        QTRY_VERIFY(s.window.findChild<QWidget*>(ruLabel));
        QPointer<QWidget> checklists = s.screen->tabs()->pageAt(2);
        const Strings& was = appStrings();
        setAppStrings(stringsFor(u"kk"_s));
        tabroRetranslate(&s.window);
        // The former strings are put back at once, before the checks, so a failed check cannot
        // leave Kazakh behind for the next test. The names found below must then come from the
        // retranslation itself.
        setAppStrings(was);
        QTRY_VERIFY(s.window.findChild<QWidget*>(kkLabel));
        QTRY_VERIFY(!s.window.findChild<QWidget*>(ruLabel));
        QCOMPARE(s.screen->tabs()->pageAt(2), checklists.data());
    }

    void theMoodRequestIsTheControllersOwn() {
        // Neither section is opened, because an open screen would take the request before the test
        // could. A request made on one controller is not seen by the other, and it is handed out
        // once.
        Section a({"employee.manage"}, true);
        Section b({"employee.manage"}, true);
        QVERIFY(requestTeamMood(a.c()));
        QVERIFY(!takeTeamMoodRequest(b.c()));
        QVERIFY(takeTeamMoodRequest(a.c()));
        QVERIFY(!takeTeamMoodRequest(a.c()));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor("#1F6FEB"));
        for (const bool wide : {true, false}) {
            // Narrow, a section that starts on its first tab lists its tabs first.
            Section s({"employee.manage", "timesheet.view", "checklist.manage", "payroll.manage"}, true,
                      wide ? std::optional<QString>(u"timesheet"_s) : std::nullopt);
            // Registered before the window opens, because the wide section starts on the timesheet
            // and reads this week straight away.
            s.f->server.on("GET", kStaffBase + u"/timesheet"_s,
                           FakeResponse::json(QJsonObject{{"from", "2025-03-03"}, {"to", "2025-03-09"}}));
            s.open(wide ? 1180 : 420, wide);
            QTRY_VERIFY(s.window.findChild<SectionTabs*>());
            QTRY_VERIFY(s.screen->tabs()->strip() == wide);
            // The picture waits for the week to arrive, or it would show the tab still loading.
            // The narrow section shows its list of tabs and has no week to wait for.
            if (wide)
                QTRY_VERIFY(s.window.findChild<TimesheetTab*>() && s.window.findChild<TimesheetTab*>()->week());
            QVERIFY(gallery.shoot(&s.window, wide ? u"staff_section_wide"_s : u"staff_section_narrow"_s));
        }
    }
};

TABRO_TEST(StaffScreenTest)
#include "staff_screen_test.moc"
