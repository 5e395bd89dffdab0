// The home screen against the fake server with the stand-in server's sample data: the sections
// of the signed-in owner, tabs, the leave guard, the tree's menu and folds, the branch section,
// the account sheet, the refreshes and signing out.
#include "home_fixture.h"
#include "app_theme.h"
#include "label_whole.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/recent_places.h"
#include "state/common/today_api.h"
#include "widgets/kit_control.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "theme/theme_switch.h"
#include "ui/branch/branch_section.h"
#include "ui/common/area_registry.h"
#include "ui/common/branch_clock.h"
#include "ui/common/contents.h"
#include "ui/common/leave_guard.h"
#include "ui/common/merged_section.h"
#include "ui/common/section_tabs.h"
#include "widgets/about_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/nav_editor.h"
#include "widgets/overlay.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QScopeGuard>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QVBoxLayout>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <tuple>

namespace {

// The row ids in tree order; the comparison with treeRows() is of ordered lists, so a section
// added, dropped or moved in the owner's tree has to change here as well. The journal is left out
// because it stands in the watch group, whose rows do not show while it is folded.
const QStringList kOwnerTree{"today",  "overview",  "problems", "reports",   "money", "payroll", "purchase",
                             "orders", "delivery",  "couriers", "preorders", "staff", "stock",   "menu",
                             "branch", "customers", "messages", "ratings",   "promo", "banners", "settings", "integrations"};

// A leave check that answers as told.
LeaveCheck answering(bool allow, int* asked = nullptr) {
    // The count goes up before the answer, so a refusal is counted like a consent. The counter is
    // held by pointer and has to outlive the installed check. The captures live in the function
    // object, not in the coroutine, so that object has to last until the answer is given.
    return std::make_shared<const LeaveCheckFn>([allow, asked]() -> QCoro::Task<bool> {
        if (asked)
            ++*asked;
        co_return allow;
    });
}

// The current check is reached through static calls, so one set by a test would stay for the tests
// after it. The destructor takes it away even when a failed QVERIFY returns early. Tests declare
// this after Home, so the check is gone before Home is torn down. With no check set it does
// nothing.
struct LeaveGuardReset {
    ~LeaveGuardReset() {
        if (const LeaveCheck check = LeaveGuard::current())
            LeaveGuard::clear(check);
    }
};

// Keeps the order given, so a comparison of the result covers order as well as membership.
QStringList ids(const QList<BusinessSection>& sections) {
    QStringList result;
    for (const BusinessSection& s : sections)
        result.append(s.id);
    return result;
}

// The two forms of the navigation editor: the strip beside the page with its help, and the
// phone's sheet.
void navEditorForms() {
    // One bool column and a row for each form; both editor tests with a phone column get their
    // data from here and therefore run twice.
    QTest::addColumn<bool>("phone");
    QTest::newRow("strip and help") << false;
    QTest::newRow("phone sheet") << true;
}

// Opens the editor in the form; the object name of what holds it.
QString openNavEditor(Home& h, bool phone) {
    // Returns at once, without waiting for the editor to appear. Callers first wait until the
    // returned name can be found, then reach into the widget, and later use the same name to check
    // that the widget was not replaced.
    if (phone)
        h.home()->editOnPhone();
    else
        h.home()->setEditing(true);
    return phone ? u"navEditSheet"_qs : u"navEditStrip"_qs;
}

// The bodies stand in the order the requests were recorded, so an index into the result is the
// place of that write among the navigation writes. They are kept as text so that a test can look
// for a JSON fragment such as "pinned":["money"], which holds only while the body is written
// without spaces.
QStringList navBodies(const FakeServer& server) {
    QStringList bodies;
    for (const FakeRequest& r : server.requests()) {
        if (r.method == "PUT" && r.path.startsWith(kApi + "/me/view-settings/nav"))
            bodies.append(QString::fromUtf8(r.body));
    }
    return bodies;
}

// Switches the program to Kazakh; Russian again when what it gives back goes.
[[nodiscard]] auto inKazakh(Home& h) {
    // Made before the switch, so Russian comes back even if the wait below ends badly. It captures
    // nothing and sets the strings directly, so it does not need the Home. The caller has to keep
    // the result in a named variable: dropped, it would restore Russian at once, which is what
    // nodiscard warns about.
    auto russianAgain = qScopeGuard([] {
        setAppStrings(stringsFor(u"ru"_qs));
        tabroAnnounceLanguage();
    });
    awaitTask(h.controller().language().choose(u"kk"_qs));
    return russianAgain;
}

// The account sheet on the phone form, scrolled to the middle of what it holds; none when it
// did not open.
QScrollArea* openAccountSheetMidway(Home& h) {
    // The width of 800 is under the 900 these tests take as the start of the wide form, and the
    // height of 420 is low enough for the content to overflow, which the scroll bar check below
    // relies on.
    h.start(QSize(800, 420));
    h.home()->account();
    QScrollArea* sheet = nullptr;
    // QTRY_VERIFY leaves its function with a plain return, which a function returning a pointer
    // cannot have. Inside this void lambda a failure ends only the lambda, so the result has to be
    // checked again after it.
    [&] {
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        sheet = h.find<QScrollArea>(u"accountSheet"_qs);
        QTRY_VERIFY(sheet->verticalScrollBar()->maximum() > 0);
    }();
    // Covers both early exits of the lambda: no sheet found, or a sheet with nothing to scroll.
    // The caller gets a null pointer and must check it before use.
    if (!sheet || sheet->verticalScrollBar()->maximum() == 0)
        return nullptr;
    // The middle makes a lost place visible: at 0 a jump back to the top would look like a place
    // that was kept. A maximum of 301 gives 150.
    sheet->verticalScrollBar()->setValue(sheet->verticalScrollBar()->maximum() / 2);
    return sheet;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows from the slot with the same name and
// _data. Tests build their own Home, but the theme, the language, the leave guard and the branch
// clock are shared by the whole process, so a test that changes one of them must see that it is
// put back.
class HomeScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signingInShowsTheAllowedSectionsInTheirGroupsAndOrder() {
        Home h;
        h.start();
        // The QTRY macros keep the event loop running while they poll, which the tree needs, as it
        // fills only once the fake server's answers have come in.
        QTRY_COMPARE(h.treeRows(), kOwnerTree);
        // The group headers stand where a group starts, watch last and folded.
        QVERIFY(h.find(QStringLiteral("tabroSideNav.fold.Сеть")));
        QVERIFY(h.find(QStringLiteral("tabroSideNav.fold.Только просмотр")));
        // Only today is open after signing in; a test that counts tabs starts from this one.
        QCOMPARE(h.tabs(), QStringList{u"today"_qs});
        // The waiting count of the sample data stands on today.
        QTRY_COMPARE(h.controller().waitingCount(), 15);
    }

    // The program's today, which every period starts from, is the branch's day: at 20:30 UTC on
    // 31 December it is already 1 January in Almaty, whatever zone the machine keeps.
    void theProgramsTodayIsTheBranchsDay() {
        // The clock is a replaceable function held behind a reference, so the old one is copied
        // before the new one is set. Home is declared after the guard and so is destroyed first:
        // it never sees the clock change back.
        const auto before = BranchClock::menuNow();
        const auto restore = qScopeGuard([&before] { BranchClock::menuNow() = before; });
        // Almaty is at UTC+5, so this moment is 01:30 on 1 January 2027 there. Reading the date in
        // UTC would give 31 December.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2026, 12, 31), QTime(20, 30), QTimeZone::utc()); };
        Home h;
        h.start();
        QTRY_VERIFY(h.home());
        const QDateTime today = h.controller().viewToday();
        // The zone is checked as well as the date, since a machine in another eastern zone would
        // arrive at the same date by its own clock.
        QCOMPARE(today.timeZone().id(), QByteArray("Asia/Almaty"));
        QCOMPARE(today.date(), QDate(2027, 1, 1));
    }

    void theAreasGiveTheShellTheirPages() {
        Home h;
        h.start();
        // A section an area offers opens the area's screen; one no area offers yet stands in.
        const QHash<QString, QString> screens{{u"menu"_qs, u"MenuScreen"_qs},
                                              {u"stock"_qs, u"StockScreen"_qs},
                                              {u"settings"_qs, u"NetworkSettingsScreen"_qs},
                                              {u"customers"_qs, u"CrmScreen"_qs}};
        // Collects what was really checked. The loop passes over sections it has no screen for, so
        // without the size comparison after it an expected section that was missing altogether
        // would go unnoticed.
        QStringList built;
        for (const BusinessSection& section : businessSections(h.controller())) {
            if (!screens.contains(section.id))
                continue;
            // The page is made without a parent, so the pointer here owns it and deletes it at the
            // end of the pass. The class is compared by name through the meta object, which spares
            // this test the header of each screen.
            const std::unique_ptr<QWidget> page(section.page());
            QVERIFY2(page->inherits(qPrintable(screens.value(section.id))), qPrintable(section.id));
            built.append(section.id);
        }
        QCOMPARE(built.size(), screens.size());
        // The pages opened by reference, as a found record opens them.
        const QList<std::tuple<QString, PageRef, QString>> pages{
            {u"document"_qs, PageRef{.id = u"d1"_qs}, u"DocumentScreen"_qs},
            {u"supplier"_qs, PageRef{.id = u"s1"_qs, .name = u"Арман"_qs}, u"supplierOperations-s1"_qs},
            {u"order"_qs, PageRef{.id = u"o1"_qs}, u"orderCard-o1"_qs},
            {u"guest"_qs, PageRef{.id = u"g1"_qs}, u"customer360-g1"_qs}};
        // The third field is either a class name or an object name, and the check in the loop
        // accepts both: "DocumentScreen" is met by inherits(), "orderCard-o1" by objectName(). An
        // object name that ends in the id also shows that the reference reached the page.
        for (const auto& [name, ref, shown] : pages) {
            const std::optional<AreaRegistry::RefPage> build = AreaRegistry::page(name);
            QVERIFY2(build, qPrintable(name));
            // Declared before the page, this window owns it as parent and deletes it at the end of
            // the pass. The check of parentWidget() makes sure that the builder really passed the
            // parent on.
            QWidget window;
            QWidget* page = (*build)(h.controller(), ref, &window);
            QVERIFY2(page->inherits(qPrintable(shown)) || page->objectName() == shown, qPrintable(name));
            QCOMPARE(page->parentWidget(), &window);
        }
        // A name nobody registered gives an empty optional, which a caller has to test before
        // building.
        QVERIFY(!AreaRegistry::page(u"nothing"_qs));
        // The window kinds the shell reopens after a restart.
        const WindowKinds kinds = windowKinds(h.controller());
        // Compared as sets, because the order of the keys has no meaning; a kind too many fails
        // just like one too few. The extra parentheses keep the commas inside the braces from
        // being read as further arguments of the macro.
        QCOMPARE(QSet<QString>(kinds.keyBegin(), kinds.keyEnd()), (QSet<QString>{u"PROBLEM"_qs, u"SUPPLIERS"_qs, u"TILL_SESSION"_qs, u"TILL_RECEIPTS"_qs,
                                u"TILL_CONSUMPTION"_qs, u"TILL_JOURNAL"_qs, u"ACCOUNT_REGISTER"_qs, u"ORDER"_qs,
                                u"COURIER_RECONCILIATION"_qs}));
    }

    // A section page under its own title at a wide window, also where the screen makes its title
    // row before the shell puts it under the section's scope.
    void sectionPagesShowTheirTitle() {
        Home h;
        h.start({1600, 1000});
        const QList<std::pair<QString, QString>> sections{{u"couriers"_qs, u"Курьеры"_qs},
                                                         {u"banners"_qs, u"Баннеры на главной"_qs},
                                                         {u"orders"_qs, u"Заказы"_qs},
                                                         {u"menu"_qs, u"Меню"_qs}};
        // The sections are opened one after another in the same window, so the later ones are
        // checked with earlier tabs already open.
        for (const auto& [id, title] : sections) {
            awaitTask(h.home()->open(id));
            h.settle();
            QWidget* page = h.find(u"page-"_qs + id);
            QVERIFY2(page, qPrintable(id));
            // Header and label both have to be visible, since a header may exist and be hidden.
            // The title must equal the whole text of a label, and the failure message lists the
            // texts that were shown instead.
            QStringList shown;
            for (TabroPageHeader* header : page->findChildren<TabroPageHeader*>())
                if (header->isVisible())
                    for (QLabel* label : header->findChildren<QLabel*>())
                        if (label->isVisible())
                            shown << label->text();
            QVERIFY2(shown.contains(title), qPrintable(id + u": "_qs + shown.join(u", "_qs)));
        }
    }

    // A page opened from a section's contents (a narrow window) is under the section's title:
    // it does not show that title again in a header of its own.
    void aPageOpenedFromTheContentsShowsTheTitleOnce() {
        Home h;
        h.start({1024, 640});
        awaitTask(h.home()->open(u"branch"_qs));
        h.settle();
        QWidget* page = h.find(u"page-branch"_qs);
        QVERIFY(page);
        // The section is looked up anew at each poll, because it may not exist yet when the
        // waiting begins.
        QTRY_VERIFY(page->findChild<BranchSection*>() && page->findChild<BranchSection*>()->isVisible());
        h.settle();
        // Labels of the whole page are counted, not only those in a header, so a title repeated
        // anywhere fails. A count of zero fails too: the title has to be there once.
        int titles = 0;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == u"Филиал и устройства"_qs)
                ++titles;
        QCOMPARE(titles, 1);
    }

    void aUserWithoutRightsGetsTodayAndTasks() {
        Home h;
        // The rights are set before start(), so the first loading of the session already runs with
        // them.
        h.rights({});
        h.start();
        const QList<BusinessSection> sections = businessSections(h.controller());
        // The section keeps the id customers although its name and title are those of tasks, as
        // the next two checks show. Code that looks a section up must therefore go by the id and
        // not by the words.
        QCOMPARE(ids(sections), (QStringList{u"today"_qs, u"customers"_qs}));
        QCOMPARE(sections.last().name, Strings::of().sectionName(u"tasks"_qs));
        QCOMPARE(sections.last().title, Strings::of().sectionTitle(u"tasks"_qs));
        // Customers without acting stands in the folded watch group.
        QTRY_COMPARE(h.treeRows(), QStringList{u"today"_qs});
    }

    void branchSubPagesAndModulesDecideSections() {
        Home h;
        h.rights({u"device.manage"_qs, u"payroll.view"_qs, u"delivery.view"_qs});
        h.start();
        // Gives null while the tab has no page yet and also while the page has not built its
        // merged section, so it can be polled from the first moment.
        const auto merged = [&] {
            auto* page = h.home()->tabPage(u"branch"_qs);
            return page ? page->findChild<MergedSection*>() : nullptr;
        };
        // Tickets, devices and zones: the branch section with three tabs, in the table's order.
        QTRY_VERIFY(h.treeRows().contains(u"branch"_qs));
        awaitTask(h.home()->open(u"branch"_qs));
        QTRY_VERIFY(merged());
        for (const BusinessSection& s : businessSections(h.controller())) {
            if (s.id == u"branch")
                QCOMPARE(s.contents(Strings::of()).size(), 3); // branch, devices, zones
        }
        // Both sections have to be there first; only then does their absence below show that the
        // module, and not a missing right, took them away.
        QVERIFY(ids(businessSections(h.controller())).contains(u"payroll"_qs));
        QVERIFY(ids(businessSections(h.controller())).contains(u"delivery"_qs));
        // A module reported off hides its sections.
        h.controller().moduleChanged(u"payroll"_qs, false);
        // This one module carries two sections: with it off, delivery and couriers both go. The
        // sections are worked out from the controller at each call, so the checks need no waiting.
        h.controller().moduleChanged(u"own_delivery"_qs, false);
        QVERIFY(!ids(businessSections(h.controller())).contains(u"payroll"_qs));
        QVERIFY(!ids(businessSections(h.controller())).contains(u"delivery"_qs));
        QVERIFY(!ids(businessSections(h.controller())).contains(u"couriers"_qs));
    }

    // Each row gives the rights of the user, the rights on the network and the section ids
    // expected, in order. Today and customers stand in every row, so what a right adds is whatever
    // else the row names.
    void rightsDecideTheSections_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<QStringList>("sections");
        // Writes a list as one string split at spaces: "today customers branch" becomes three ids.
        const auto l = [](const QString& ids) { return ids.split(u' ', Qt::SkipEmptyParts); };
        QTest::newRow("tickets only")
            << l(u"ert.manage"_qs) << QStringList() << l(u"today customers branch"_qs);
        // Accepting tills brings approvals, while approving operations in the next row brings
        // till-approvals. These are two different sections with similar ids.
        QTest::newRow("tills") << l(u"till.accept"_qs) << QStringList()
                               << l(u"today approvals customers money"_qs);
        QTest::newRow("operations and control")
            << l(u"operation.approve control.view"_qs) << QStringList()
            << l(u"today till-approvals overview problems customers reports"_qs);
        QTest::newRow("rules") << l(u"rule.manage"_qs) << QStringList() << l(u"today customers settings"_qs);
        // The same right is left out of the first column on purpose of the row: held on the
        // network alone it is enough for settings.
        QTest::newRow("payment types on the network")
            << QStringList() << l(u"finance.transaction.create"_qs) << l(u"today customers settings"_qs);
        QTest::newRow("guests") << l(u"crm.view guest.chat.reply guest.rating.view site.banner.manage"_qs)
                                << QStringList() << l(u"today customers messages ratings banners reports"_qs);
        QTest::newRow("stock and journal")
            << l(u"stock.view journal.till.view integration.view"_qs) << QStringList()
            << l(u"today stock customers reports journal integrations"_qs);
    }
    void rightsDecideTheSections() {
        QFETCH(QStringList, permissions);
        QFETCH(QStringList, network);
        QFETCH(QStringList, sections);
        Home h;
        h.rights(permissions, network);
        h.start();
        // An exact comparison, so a section that appears without its right fails as surely as one
        // that is missing.
        QCOMPARE(ids(businessSections(h.controller())), sections);
    }

    void ticketsAloneShowTheBranchPageWithoutTabs() {
        Home h;
        h.rights({u"ert.manage"_qs});
        h.start();
        awaitTask(h.home()->open(u"branch"_qs));
        QTRY_VERIFY(h.home()->tabPage(u"branch"_qs));
        // With a single page the merged section is still the holder, but it makes no row of tabs.
        // Code that reaches the branch page may therefore count on the holder and not on
        // SectionTabs.
        auto* merged = h.home()->tabPage(u"branch"_qs)->findChild<MergedSection*>();
        QTRY_VERIFY(merged);
        QVERIFY(!merged->findChild<SectionTabs*>());
        QVERIFY(merged->findChild<BranchSection*>());
    }

    void aNinthSectionDropsTheLeftmostTabThatIsNotCurrent() {
        Home h;
        h.start();
        // Today is open from the start, so these seven bring the row to eight, the most it holds.
        for (const QString& id : {u"overview"_qs, u"problems"_qs, u"reports"_qs, u"money"_qs, u"payroll"_qs,
                                  u"purchase"_qs, u"orders"_qs})
            awaitTask(h.home()->open(id));
        QCOMPARE(h.tabs().size(), 8);
        // The ninth section: today is the leftmost and not current, so it goes, which leaves
        // overview first and delivery last.
        awaitTask(h.home()->open(u"delivery"_qs));
        QTRY_COMPARE(h.tabs().size(), 8);
        QCOMPARE(h.tabs().first(), u"overview"_qs);
        QCOMPARE(h.tabs().last(), u"delivery"_qs);
        // Going back to an open tab adds none; a new section then drops the leftmost.
        awaitTask(h.home()->open(u"overview"_qs, true));
        QCOMPARE(h.tabs().size(), 8);
        // Overview was current up to this call and is still the tab that goes. By the time the row
        // is shortened stock is the current one, so only stock is spared, and problems becomes the
        // first.
        awaitTask(h.home()->open(u"stock"_qs));
        QTRY_COMPARE(h.tabs().size(), 8);
        QCOMPARE(h.tabs().first(), u"problems"_qs);
        QCOMPARE(h.tabs().last(), u"stock"_qs);
        // Opening till approvals (not listed) adds its tab while the tree highlights today.
        awaitTask(h.home()->open(u"till-approvals"_qs));
        // A section without a row in the tree still gets a tab of its own, but the tree has to
        // mark something, and that is today.
        QTRY_VERIFY(h.find(u"classicTab-till-approvals"_qs));
        // The row is looked up before its property is read, since a null result would otherwise be
        // dereferenced during the poll.
        QTRY_VERIFY(h.find(u"nav-today"_qs) && h.find(u"nav-today"_qs)->property("selected").toBool());
    }

    void closingTabs() {
        Home h;
        h.start();
        // One tab has no close button.
        QTRY_VERIFY(h.find(u"classicTab-today"_qs));
        // The close button is sought inside the one tab, because its object name is the same in
        // each tab that has one.
        QVERIFY(!h.find(u"classicTab-today"_qs)->findChild<QWidget*>(u"classicTabClose"_qs));
        awaitTask(h.home()->open(u"overview"_qs));
        awaitTask(h.home()->open(u"problems"_qs));
        QTRY_VERIFY(h.find(u"classicTab-problems"_qs));
        // The second and third tab give today its close button as well; it depends on the number
        // of tabs, not on the section.
        QTRY_VERIFY(h.find(u"classicTab-today"_qs)->findChild<QWidget*>(u"classicTabClose"_qs));
        // The current last tab goes to its left neighbour.
        awaitTask(h.home()->closeTab(u"problems"_qs));
        QCOMPARE(h.tabs(), (QStringList{u"today"_qs, u"overview"_qs}));
        QCOMPARE(h.home()->currentId(), std::optional<QString>(u"overview"_qs));
        // The current first tab goes to its right neighbour.
        awaitTask(h.home()->open(u"today"_qs, true));
        // Today is current and first, so there is no left neighbour to go to: the tabs today and
        // overview become overview alone, and overview is current.
        awaitTask(h.home()->closeTab(u"today"_qs));
        QCOMPARE(h.tabs(), QStringList{u"overview"_qs});
        QCOMPARE(h.home()->currentId(), std::optional<QString>(u"overview"_qs));
        // Closing a tab that is not current leaves the current one.
        awaitTask(h.home()->open(u"stock"_qs));
        // The tabs are overview and stock with stock current. Removing the one to its left shifts
        // the position of stock, which must not change what is current.
        awaitTask(h.home()->closeTab(u"overview"_qs));
        QCOMPARE(h.home()->currentId(), std::optional<QString>(u"stock"_qs));
        // Clicking a close button closes through the strip.
        awaitTask(h.home()->open(u"menu"_qs));
        QTRY_VERIFY(h.find(u"classicTab-stock"_qs));
        // Stock and menu are open with menu current, so the click lands on a tab that is not
        // current, and menu alone remains.
        h.click(h.find(u"classicTab-stock"_qs)->findChild<QWidget*>(u"classicTabClose"_qs));
        QTRY_COMPARE(h.tabs(), QStringList{u"menu"_qs});
    }

    void aRefusedLeaveGuardChangesNothing() {
        Home h;
        LeaveGuardReset reset;
        h.start();
        awaitTask(h.home()->open(u"overview"_qs));
        // Taken before the refused attempts, so the comparison below shows that a place the user
        // never reached is not recorded as visited.
        const int visits = int(h.controller().recent().entries().size());
        int asked = 0;
        // Refuses and counts. Three ways of leaving follow: a place with a page in another
        // section, a place that leads to another section, and the closing of the current tab. Each
        // must ask exactly once, hence the 3.
        LeaveGuard::set(answering(false, &asked));
        awaitTask(h.home()->open(u"stock/receipts"_qs));
        awaitTask(h.home()->open(u"hours"_qs));
        awaitTask(h.home()->closeTab(u"overview"_qs));
        QCOMPARE(asked, 3);
        QCOMPARE(h.home()->currentId(), std::optional<QString>(u"overview"_qs));
        // The first refused place named a page. Its request must not stay behind in the
        // controller, where a section opened later could take it for its own.
        QCOMPARE(h.controller().tabRequest, std::nullopt);
        QCOMPARE(int(h.controller().recent().entries().size()), visits);
        QCOMPARE(h.tabs(), (QStringList{u"today"_qs, u"overview"_qs}));
        // The current section again without a page asks nothing.
        awaitTask(h.home()->open(u"overview"_qs));
        // Nothing is left when the current section is opened again without a page, so the guard is
        // not called and the count stays at 3.
        QCOMPARE(asked, 3);
    }

    void aHiddenCurrentSectionStaysUntilLeft() {
        Home h;
        h.start();
        awaitTask(h.home()->open(u"stock"_qs));
        // Only the fields set in the changes are meant to differ; the rest of the navigation comes
        // from the current one through copyWith().
        NavView::Changes hide;
        hide.hidden = QSet<QString>{u"stock"_qs};
        h.controller().setNav(h.controller().nav().copyWith(hide));
        // The section is now hidden and current at once. Its row stays so that the tree can still
        // mark where the user is, and goes only after menu has been opened.
        QTRY_VERIFY(h.find(u"nav-stock"_qs));
        QVERIFY(h.treeRows().contains(u"stock"_qs));
        awaitTask(h.home()->open(u"menu"_qs));
        QTRY_VERIFY(!h.treeRows().contains(u"stock"_qs));
    }

    void pinHideAndFoldReachTheServerInOrderAndComeBackAfterARestart() {
        Home h;
        h.start();
        // Unfold watch: the first click on the folded group unfolds it.
        h.click(u"tabroSideNav.fold.Только просмотр"_qs);
        // Unfolding comes first, so the journal's row shows that the click was taken before the
        // next change is made.
        QTRY_VERIFY(h.treeRows().contains(u"journal"_qs));
        // Pin money, hide banners through the tree's menu.
        h.home()->sectionMenu(u"money"_qs, h.find(u"nav-money"_qs)->mapToGlobal(QPoint(10, 10)));
        // The menu opens at a point in screen coordinates, here ten pixels inside the row, and its
        // entries appear later, so they are waited for.
        QTRY_VERIFY(h.find(u"menu-pin"_qs));
        h.click(u"menu-pin"_qs);
        // Row 0 is today, and the pinned group follows it, so the pinned section is at index 1.
        QTRY_COMPARE(h.treeRows().value(1), u"money"_qs);
        // The first menu has to be gone before the second opens; otherwise a lookup by entry name
        // could still find the old one.
        QTRY_VERIFY(!h.find(u"contextMenu"_qs));
        h.home()->sectionMenu(u"banners"_qs, h.find(u"nav-banners"_qs)->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(h.find(u"menu-hide"_qs));
        h.click(u"menu-hide"_qs);
        QTRY_VERIFY(!h.treeRows().contains(u"banners"_qs));
        // Changes to the view are written in the background. Waiting until the writes are idle
        // makes the list of requests below complete.
        awaitTask(h.controller().viewWritesIdle());
        const QStringList bodies = navBodies(h.server);
        // Fold, pin and hide each wrote the navigation once, in this order. Hiding also made the
        // single write to hidden-sections counted below.
        QCOMPARE(bodies.size(), 3);
        // For the watch group a stored "collapsed" means the opposite of its name: the group is
        // folded unless it is listed, so unfolding it is what puts it here. The third body still
        // carries the pinned section, so a later write does not lose an earlier change.
        QVERIFY(bodies[0].contains(u"\"collapsed\":[\"watch\"]"_qs));
        QVERIFY(bodies[1].contains(u"\"pinned\":[\"money\"]"_qs));
        QVERIFY(bodies[2].contains(u"\"pinned\":[\"money\"]"_qs));
        QCOMPARE(h.server.count("PUT", kApi + "/me/hidden-sections"), 1);

        // Starts again on the same Home, hence on the same fake server, so what is shown now comes
        // from what was written above.
        h.start();
        QTRY_COMPARE(h.treeRows().value(1), u"money"_qs);
        const QStringList rows = h.treeRows();
        QVERIFY(!rows.contains(u"banners"_qs));
        QVERIFY(rows.contains(u"journal"_qs));
        // A pinned section stands under the pinned heading and not under its own group.
        QVERIFY(h.find(u"tabroSideNav.fold."_qs + TabroStrings::of().pinnedSections()));
        // Money is pinned and belongs to a group as well; one row in all means the pinned place
        // replaces the usual one.
        QCOMPARE(rows.count(u"money"_qs), 1);
    }

    void hoursOpensTheBranchSectionOnItsTab() {
        Home h;
        h.start();
        // "hours" is not a section of its own: the place leads to the branch section, and the word
        // becomes the page that section opens on.
        awaitTask(h.home()->open(u"hours"_qs));
        QCOMPARE(h.home()->currentId(), std::optional<QString>(u"branch"_qs));
        QTRY_VERIFY(h.home()->tabPage(u"branch"_qs));
        auto* merged = h.home()->tabPage(u"branch"_qs)->findChild<MergedSection*>();
        QTRY_VERIFY(merged);
        QCOMPARE(merged->initialPage(), std::optional<QString>(u"hours"_qs));
        auto* tabs = merged->findChild<SectionTabs*>();
        QVERIFY(tabs);
        // Hours is the second tab, and tabs are counted from 0.
        QCOMPARE(tabs->current(), 1);
        // The section has taken the page over, so the request is cleared and cannot act on the
        // next section opened.
        QCOMPARE(h.controller().tabRequest, std::nullopt);
        // The place with a page also records the visit.
        awaitTask(h.home()->open(u"branch/calendar"_qs));
        // The newest visit stands first in the list.
        QCOMPARE(h.controller().recent().entries().first().section, u"branch"_qs);
        // An old place id opens its current place.
        awaitTask(h.home()->open(u"stock/production"_qs));
        QCOMPARE(h.home()->currentId(), std::optional<QString>(u"stock"_qs));
        // The old page name was translated on the way: the place said production, the request says
        // cooking. It can still be read here, directly after opening.
        QCOMPARE(h.controller().tabRequest, std::optional<QString>(u"cooking"_qs));
    }

    void theAccountSheet_data() {
        // The role label follows the number of assignments: one gives the singular caption, two
        // give the plural. The second row also covers the narrow form and a session that has lost
        // its branch.
        QTest::addColumn<QJsonArray>("roles");
        QTest::addColumn<bool>("branch");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("roleLabel");
        const QJsonObject owner{{"code", "OWNER"}, {"name", "Владелец"}};
        const QJsonObject cook{{"code", "COOK"}, {"name", "Повар"}};
        QTest::newRow("one role, wide")
            << QJsonArray{QJsonObject{{"scopeType", "NETWORK"}, {"role", owner}}} << true << 1280 << "Роль";
        QTest::newRow("two roles, narrow, no branch")
            << QJsonArray{QJsonObject{{"scopeType", "NETWORK"}, {"role", owner}},
                          QJsonObject{{"scopeType", "RESTAURANT"}, {"role", cook}}}
            << false << 800 << "Роли";
    }
    void theAccountSheet() {
        QFETCH(QJsonArray, roles);
        QFETCH(bool, branch);
        QFETCH(int, width);
        QFETCH(QString, roleLabel);
        Home h;
        // The roles are replaced in a copy of the sample user, and the answer is registered before
        // start(), so that the first reading of the user already has them.
        QJsonObject me = sampleFile(u"me.json"_qs);
        me.insert(u"roleAssignments"_qs, roles);
        h.server.on("GET", kApi + "/me", FakeResponse::json(me));
        h.start(QSize(width, 700));
        // The branch is taken away after the start, as the session has to begin with one. The
        // server now answers with an empty list, and reading it again leaves no current branch.
        if (!branch) {
            // The network's last branch went away during the session.
            h.server.on("GET", kApi + "/restaurants",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
            awaitTask(h.controller().reloadBranches());
            QVERIFY(!h.controller().currentBranch());
        }
        h.home()->account();
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        auto* about = h.find<TabroAboutCard>(u"accountAbout"_qs);
        QVERIFY(about);
        const auto rows = about->shownRows();
        QCOMPARE(rows.front().first, roleLabel);
        // The branch row is found by its caption, because only the role row has a fixed place, at
        // the front.
        const bool hasBranch =
            std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.first == u"Филиал"; });
        QCOMPARE(hasBranch, branch);
        // The test takes 900 as the border between the forms: 1280 is wide and has the entry for
        // opening on the phone, 800 is narrow and must not have it.
        QCOMPARE(bool(h.find(u"openOnPhone"_qs)), width >= 900);
        // The same entry leads to two editors. In the wide form it turns the screen's editing on
        // and shows the strip; in the narrow form it opens a sheet and editing() stays false.
        h.click(u"menuSections"_qs);
        if (width >= 900) {
            QTRY_VERIFY(h.home()->editing());
            QTRY_VERIFY(h.find(u"navEditStrip"_qs));
            QVERIFY(h.find(u"navEditHelp"_qs));
            QTRY_VERIFY(h.find<TabroButton>(u"navDone"_qs));
            // The click goes to the button's face and not to the button itself; the other tests of
            // the editor's buttons do the same.
            h.click(h.find<TabroButton>(u"navDone"_qs)->face());
            QTRY_VERIFY(h.find(u"classicTree"_qs));
        } else {
            QTRY_VERIFY(h.find(u"navEditSheet"_qs));
            QVERIFY(!h.home()->editing());
        }
    }

    // A name and a role longer than the sheet's head go on in further lines, read whole, in the
    // side panel and in the phone's sheet.
    void theAccountSheetReadsALongNameWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("side panel") << QSize(1024, 640);
        QTest::newRow("phone sheet") << QSize(420, 800);
    }
    void theAccountSheetReadsALongNameWhole() {
        QFETCH(QSize, size);
        Home h;
        QJsonObject me = sampleFile(u"me.json"_qs);
        QJsonObject user = me.value(u"user"_qs).toObject();
        user.insert(u"displayName"_qs, u"Айгерим-Александра Константиновна Сарсенова-Старобельская"_qs);
        me.insert(u"user"_qs, user);
        const QJsonObject deputy{{"code", "DEPUTY"},
                                 {"name", "Заместитель управляющего по закупкам, складу и учёту"}};
        me.insert(u"roleAssignments"_qs,
                  QJsonArray{QJsonObject{{"scopeType", "NETWORK"}, {"role", deputy}}});
        h.server.on("GET", kApi + "/me", FakeResponse::json(me));
        h.start(size);
        h.home()->account();
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        auto* name = h.find<QLabel>(u"accountName"_qs);
        auto* role = h.find<QLabel>(u"accountRole"_qs);
        QVERIFY(name && role);
        // text() gives back the full string even when the label paints only part of it. This check
        // is for the content; whether it is drawn whole is asked separately below.
        QCOMPARE(name->text(), user.value(u"displayName"_qs).toString());
        QVERIFY(role->text().contains(u"Заместитель управляющего"_qs));
        // Polled, since the lines are broken only once the sheet has been laid out at its final
        // width.
        QTRY_VERIFY(labelHoldsItsText(name));
        QTRY_VERIFY(labelHoldsItsText(role));
        // Within the head, which grows for the lines and spans the sheet.
        const QWidget* head = h.find(u"accountHead"_qs);
        // geometry() is given in the coordinates of the parent, so comparing it with the head's
        // own rectangle presumes that both labels are placed directly in the head. If they move
        // into a nested widget, map them first.
        QVERIFY(head->rect().contains(name->geometry()));
        QVERIFY(head->rect().contains(role->geometry()));
        QVERIFY(head->width() <= h.find(u"accountSheet"_qs)->width());
    }

    // Every section's name and every group's heading reads whole in the side tree, in Russian
    // and in Kazakh, for each sample user at a large and a small window: a name wider than the
    // tree goes on in a second line.
    void everyNameInTheTreeReadsWhole_data() {
        QTest::addColumn<QString>("me");
        QTest::addColumn<QSize>("size");
        // Three users at two sizes make six rows, with names such as "me.json 1600x1000".
        for (const char* me : {"me.json", "auth/me-manager.json", "auth/me-accountant.json"})
            for (const QSize size : {QSize(1600, 1000), QSize(1024, 640)})
                QTest::addRow("%s %dx%d", me, size.width(), size.height()) << QString::fromLatin1(me) << size;
    }
    void everyNameInTheTreeReadsWhole() {
        QFETCH(QString, me);
        QFETCH(QSize, size);
        Home h;
        h.server.on("GET", kApi + "/me", FakeResponse::json(sampleFile(me)));
        // Every group unfolded, the watch group too (it folds unless named).
        QJsonObject nav = h.viewSettings.value(u"nav"_qs).toObject();
        // toObject() returned a copy, so the changed object has to be put back into the settings
        // afterwards. Naming watch here unfolds it.
        nav.insert(u"collapsed"_qs, QJsonArray{u"watch"_qs});
        h.viewSettings.insert(u"nav"_qs, nav);
        h.start(size);
        // The labels are fetched at each call, so the check after the language switch measures the
        // labels present then.
        const auto names = [&h] { return h.find(u"classicTree"_qs)->findChildren<QLabel*>(u"rowWords"_qs); };
        // Returns the words that are cut and not just a yes or no, so a failing comparison with
        // the empty list prints them. Hidden labels are passed over, as they have no layout worth
        // measuring.
        const auto cut = [&names] {
            QStringList cut;
            for (QLabel* words : names())
                if (words->isVisible() && !labelHoldsItsText(words))
                    cut.append(words->text());
            return cut;
        };
        // A tree that is still empty has no cut labels either. Waiting for more than twelve keeps
        // the next check from passing before there is anything to look at.
        QTRY_VERIFY(names().size() > 12);
        QTRY_COMPARE(cut(), QStringList());
        const auto russianAgain = inKazakh(h);
        // The new language must have reached the tree before it is measured again; otherwise the
        // Russian names, already known to fit, would be measured a second time.
        QTRY_COMPARE(h.find(u"nav-today"_qs)->accessibleName(), stringsFor(u"kk"_qs).sectionName(u"today"_qs));
        QTRY_COMPARE(cut(), QStringList());
    }

    // On a small window the account sheet scrolls under its head: the close button there lies
    // over none of the language and theme segments, wherever the sheet is scrolled to.
    void theAccountSheetsCloseButtonCoversNoSegment() {
        Home h;
        h.start(QSize(1024, 640));
        h.home()->account();
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        auto* sheet = h.find<QScrollArea>(u"accountSheet"_qs);
        // Without a scroll range the loop below would visit a single position and show nothing
        // about scrolling.
        QTRY_VERIFY(sheet->verticalScrollBar()->maximum() > 0);
        // The close button is searched for from the route's surface, because it lies over the
        // scrolling part and need not be inside it.
        TabroRoute* route = TabroRoute::of(sheet);
        QVERIFY(route);
        QWidget* window = h.root.get();
        // Button, viewport and segments have different parents. Their rectangles can be compared
        // only after each is mapped into the same window.
        const auto inWindow = [window](const QWidget* w, const QRect& part) {
            return QRect(w->mapTo(window, part.topLeft()), part.size());
        };
        QList<TabroCloseButton*> closes;
        // Visibility is asked relative to the route, and exactly one button must remain, so that
        // the loop below checks the one the user sees.
        for (TabroCloseButton* close : route->surface()->findChildren<TabroCloseButton*>())
            if (close->isVisibleTo(route))
                closes.append(close);
        QCOMPARE(closes.size(), 1);
        const QList<QWidget*> segments{sheet->findChild<TabroLanguageSwitch*>(), sheet->findChild<TabroThemeSwitch*>()};
        QVERIFY(segments[0] && segments[1]);
        QScrollBar* bar = sheet->verticalScrollBar();
        // Goes through the scroll range in steps of four pixels. All rectangles are taken anew at
        // each step, since the segments move with the content.
        for (int place = 0; place <= bar->maximum(); place += 4) {
            bar->setValue(place);
            const QRect close = inWindow(closes[0], closes[0]->rect());
            const QRect view = inWindow(sheet->viewport(), sheet->viewport()->rect());
            // A segment is first cut down to the viewport. One that has scrolled out of sight
            // still has a position, possibly right under the button, but its visible part is then
            // empty and intersects nothing.
            for (QWidget* segment : segments)
                QVERIFY2(!close.intersects(inWindow(segment, segment->rect()) & view),
                         qPrintable(u"scrolled to %1"_qs.arg(place)));
        }
    }

    // A switch of theme or language made in the account sheet reaches the sheet itself: the
    // name keeps the text colour of the theme now shown, every row reads in the new language.
    void theAccountSheetFollowsThemeAndLanguage() {
        Home h;
        h.start(QSize(1280, 720));
        h.home()->account();
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        awaitTask(h.controller().themeChoice().choose(TabroThemeMode::dark));
        QTRY_VERIFY(TabroTheme::of().isDark());
        // The colour is read from the label's palette, because that is what a theme change has to
        // renew on a widget that already exists.
        QTRY_COMPARE(h.find<QLabel>(u"accountName"_qs)->palette().color(QPalette::WindowText),
                     TabroTheme::of().neutrals.text);
        awaitTask(h.controller().language().choose(u"kk"_qs));
        const Strings& kk = stringsFor(u"kk"_qs);
        // Looks at label texts and at accessible names, so a row counts as showing a text in
        // either way. The match is exact.
        const auto shows = [&h](const QString& text) {
            for (QLabel* label : h.find(u"accountSheet"_qs)->findChildren<QLabel*>())
                if (label->text() == text)
                    return true;
            for (QWidget* w : h.find(u"accountSheet"_qs)->findChildren<QWidget*>())
                if (w->accessibleName() == text)
                    return true;
            return false;
        };
        QTRY_VERIFY(shows(kk.logout()));
        QVERIFY(shows(kk.changePassword()));
        auto* close = h.find<TabroCloseButton>(u"tabroClose"_qs);
        QVERIFY(close);
        QCOMPARE(close->toolTip(), kk.common().close());
        // The Russian words must be gone as well; a sheet with rows in both languages would pass
        // the checks above.
        QVERIFY(!shows(stringsFor(u"ru"_qs).logout()));
    }

    // On the phone form a language switch re-words the account sheet where it stands: the same
    // rows, the about card and the captions in the new language, and the place scrolled to kept.
    void aLanguageSwitchKeepsTheAccountSheetsPlace() {
        Home h;
        QScrollArea* sheet = openAccountSheetMidway(h);
        QVERIFY(sheet);
        const int place = sheet->verticalScrollBar()->value();
        // Waits until the row shows its state, so that a late answer is not mistaken for an effect
        // of the switch.
        QTRY_VERIFY(h.find(u"tillPinState"_qs));
        // A QPointer turns null when its widget is destroyed. A pointer still set after the switch
        // therefore proves that the same widget lives on, which a lookup by name could not tell
        // from a new widget of the same name.
        const QPointer<QWidget> body = sheet->widget();
        const QPointer<QWidget> logout = h.find(u"logout"_qs);
        const QPointer<QWidget> tillPin = h.find(u"tillPin"_qs);
        const QPointer<QWidget> deletion = h.find(u"deleteAccount"_qs);
        QVERIFY(logout && tillPin && deletion);

        awaitTask(h.controller().language().choose(u"kk"_qs));
        const Strings& kk = stringsFor(u"kk"_qs);
        // The poll must not touch a widget that has gone. In that case the empty string is
        // compared, and the check fails instead of crashing.
        QTRY_COMPARE(logout ? logout->accessibleName() : QString(), kk.logout());
        // Gives a pending layout the chance to run before the place is compared, since a late one
        // could still move the content.
        QCoreApplication::processEvents();
        QCOMPARE(sheet->widget(), body.data());
        QVERIFY(tillPin);
        QVERIFY(deletion);
        QCOMPARE(h.find(u"changePassword"_qs)->accessibleName(), kk.changePassword());
        QCOMPARE(deletion->accessibleName(), kk.common().deleteAccount());
        QCOMPARE(tillPin->accessibleName(), kk.common().tillPin());
        QCOMPARE(h.find<TabroAboutCard>(u"accountAbout"_qs)->shownRows().front().first,
                 kk.common().aboutRole(1));
        QStringList captions;
        for (QLabel* label : body->findChildren<QLabel*>())
            captions << label->text();
        QVERIFY(captions.contains(kk.common().language()));
        QVERIFY(captions.contains(kk.common().theme()));
        // The caption is read as a property by name, so the test does not depend on the class of
        // the segment.
        QCOMPARE(h.find(u"theme.dark"_qs)->property("text").toString(), kk.common().themeDark());
        QCOMPARE(sheet->verticalScrollBar()->value(), place);
    }

    // A new theme re-colours the sheet where it stands: the same widgets, the place kept, the
    // name and role lines and the deletion row's icon in the new theme's colours.
    void aThemeSwitchKeepsTheAccountSheetsPlace() {
        Home h;
        QScrollArea* sheet = openAccountSheetMidway(h);
        QVERIFY(sheet);
        const int place = sheet->verticalScrollBar()->value();
        const QPointer<QWidget> body = sheet->widget();
        const QPointer<QLabel> name = h.find<QLabel>(u"accountName"_qs);
        const QPointer<QLabel> role = h.find<QLabel>(u"accountRole"_qs);
        const QPointer<QWidget> deletion = h.find(u"deleteAccount"_qs);
        QVERIFY(name && role && deletion);
        // Pixels of the icon drawn in exactly the colour given, at the row's left.
        const auto iconInks = [&deletion](const QColor& color) {
            // The row is painted into an image and the first 48 columns are searched. Only exact
            // matches count, so smoothed edge pixels are left out and any solid part of the icon
            // is enough for a count above 0.
            const QImage shot = deletion->grab().toImage();
            int count = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < 48 && x < shot.width(); ++x)
                    count += shot.pixelColor(x, y).rgb() == color.rgb();
            return count;
        };
        // Copied before the switch, because TabroTheme::of() gives the new theme afterwards.
        const QColor problemBefore = TabroTheme::of().status(TabroStatus::problem).foreground;
        // Shows that the count finds the icon at all; without this the 0 expected at the end would
        // prove nothing.
        QVERIFY(iconInks(problemBefore) > 0);

        const auto themeBefore = switchAppTheme();
        QCoreApplication::processEvents();
        // processEvents() does not carry out deleteLater() calls made at this level, so they are
        // sent explicitly. A widget that was replaced is really gone after this, and its pointer
        // is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(body && name && role && deletion);
        QCOMPARE(sheet->widget(), body.data());
        QCOMPARE(sheet->verticalScrollBar()->value(), place);
        const TabroTheme& now = TabroTheme::of();
        QCOMPARE(name->palette().color(QPalette::WindowText), now.neutrals.text);
        QCOMPARE(role->palette().color(QPalette::WindowText), now.neutrals.muted);
        const QColor problemNow = now.status(TabroStatus::problem).foreground;
        // The two themes must differ in this colour. If they were the same, the icon could not be
        // present in the new ink and absent in the old.
        QVERIFY(problemNow.rgb() != problemBefore.rgb());
        QVERIFY(iconInks(problemNow) > 0);
        QCOMPARE(iconInks(problemBefore), 0);
    }

    void theEditorShowsTheWatchFoldAsTheTreeDoes() {
        Home h;
        h.start();
        h.home()->setEditing(true);
        QTRY_VERIFY(h.find(u"navEditStrip"_qs));
        auto* editor = h.find(u"navEditStrip"_qs)->findChild<TabroNavEditor*>();
        QVERIFY(editor);
        // Nothing stored: the tree folds watch, and so does the editor.
        QVERIFY(editor->params().layout.folded.contains(u"watch"_qs));
        // Unfolding in the editor stores "watch", which the tree reads as unfolded.
        editor->foldToggled(u"watch"_qs);
        // The stored list and the effective one disagree for watch by design: being stored means
        // unfolded, so it is in nav().folded and not in home()->folded(). Read the latter to learn
        // what the tree shows.
        QTRY_VERIFY(h.controller().nav().folded.contains(u"watch"_qs));
        QVERIFY(!h.home()->folded().contains(u"watch"_qs));
        // Reset returns to the role's order.
        QTRY_VERIFY(h.find<TabroButton>(u"navReset"_qs));
        h.click(h.find<TabroButton>(u"navReset"_qs)->face());
        // A reset leaves the navigation equal to a default one, and it is written as a single
        // DELETE of the stored settings, not as a PUT of default values.
        QTRY_COMPARE(h.controller().nav(), NavView());
        awaitTask(h.controller().viewWritesIdle());
        QCOMPARE(h.server.count("DELETE", kApi + "/me/view-settings/nav"), 1);
    }

    // A new theme while the navigation is being arranged keeps the editor and its help: the same
    // widgets, the help's words in the new text ink.
    void aThemeSwitchKeepsTheNavigationEditor() {
        Home h;
        h.start();
        h.home()->setEditing(true);
        QTRY_VERIFY(h.find(u"navEditStrip"_qs));
        const QPointer<QWidget> strip = h.find(u"navEditStrip"_qs);
        const QPointer<TabroNavEditor> editor = strip->findChild<TabroNavEditor*>();
        QPointer<QLabel> help;
        // The help has no object name here, so it is found by its exact Russian words. Without a
        // match the pointer stays null and the check below fails.
        for (QLabel* label : h.root->findChildren<QLabel*>())
            if (label->text() == stringsFor(u"ru"_qs).navHelpOrder())
                help = label;
        QVERIFY(editor && help);

        const auto themeBefore = switchAppTheme();
        // Widgets given to deleteLater() during the switch are destroyed here, so a strip that was
        // rebuilt cannot pass for one that was kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(strip && editor && help);
        QCOMPARE(h.find(u"navEditStrip"_qs), strip.data());
        QCOMPARE(help->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
    }

    // A new theme while the phone's navigation sheet is open re-colours its title and note in
    // place: the title in the text ink, the note muted.
    void aThemeSwitchRecoloursThePhoneNavigationSheet() {
        Home h;
        h.start();
        h.home()->editOnPhone();
        QTRY_VERIFY(h.find(u"navEditSheet"_qs));
        const Strings& ru = stringsFor(u"ru"_qs);
        // Gives the first label with exactly this text, or a null pointer. The labels are taken
        // before the switch and asked again after it, so the colours are those of the same
        // widgets.
        const auto labelReading = [&h](const QString& text) {
            for (QLabel* label : h.find(u"navEditSheet"_qs)->findChildren<QLabel*>())
                if (label->text() == text)
                    return QPointer<QLabel>(label);
            return QPointer<QLabel>();
        };
        const QPointer<QLabel> title = labelReading(ru.navSetUpPhone());
        const QPointer<QLabel> note = labelReading(ru.navPhoneNote());
        QVERIFY(title && note);

        const auto themeBefore = switchAppTheme();
        QVERIFY(title && note);
        QCOMPARE(title->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
        QCOMPARE(note->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
    }

    // The strip's two buttons stand side by side while their words fit and one above the other
    // in Kazakh, whose words are longer than the strip: neither is cut short in either language.
    void theStripsButtonsKeepTheirWordsWhole() {
        Home h;
        h.start();
        h.home()->setEditing(true);
        QTRY_VERIFY(h.find(u"navEditStrip"_qs));
        const QPointer<QWidget> strip = h.find(u"navEditStrip"_qs);
        const QPointer<TabroButton> reset = strip->findChild<TabroButton*>(u"navReset"_qs);
        const QPointer<TabroButton> done = strip->findChild<TabroButton*>(u"navDone"_qs);
        QVERIFY(reset && done);
        // A button narrower than its size hint has less room than its words ask for, so this is
        // the test for words that are cut.
        const auto whole = [](const TabroButton* button) { return button->width() >= button->sizeHint().width(); };
        QTRY_VERIFY(whole(reset) && whole(done));
        // Side by side: done begins right of where reset ends, and its top is above the bottom of
        // reset, so the two overlap in height. In Kazakh the check at the end wants the top of
        // done below the bottom of reset.
        QVERIFY(done->x() > reset->geometry().right() && done->y() < reset->geometry().bottom());
        const auto russianAgain = inKazakh(h);
        // The answers and the layout have to be finished before the new positions are compared.
        QVERIFY(h.answered());
        h.settle();
        QVERIFY(reset && done);
        QCOMPARE(done->params().label, stringsFor(u"kk"_qs).common().done());
        QTRY_VERIFY(whole(reset) && whole(done));
        QVERIFY(done->y() > reset->geometry().bottom());
    }

    void aLanguageSwitchReWordsTheNavigationEditorInPlace_data() { navEditorForms(); }
    // A new language while the navigation is being arranged sets the new words on the widgets
    // shown: the buttons, the help or the sheet's title and note, and the editor's sections and
    // groups, each the same widget as before.
    void aLanguageSwitchReWordsTheNavigationEditorInPlace() {
        QFETCH(bool, phone);
        Home h;
        h.start();
        const QString within = openNavEditor(h, phone);
        QTRY_VERIFY(h.find(within));
        const Strings& ru = stringsFor(u"ru"_qs);
        const Strings& kk = stringsFor(u"kk"_qs);
        using Text = QString (Strings::*)() const;
        // Pointers to the string functions, so that one list serves both languages: called on the
        // Russian strings it finds the labels, called on the Kazakh ones it gives the words they
        // must show afterwards.
        const QList<Text> texts = phone ? QList<Text>{&Strings::navSetUpPhone, &Strings::navPhoneNote}
                                        : QList<Text>{&Strings::navHelpTitle, &Strings::navHelpOrder,
                                                      &Strings::navHelpSame, &Strings::navHelpYours};
        const auto labelReading = [&h](const QString& text) {
            for (QLabel* label : h.root->findChildren<QLabel*>())
                if (label->text() == text)
                    return QPointer<QLabel>(label);
            return QPointer<QLabel>();
        };
        QList<QPointer<QLabel>> labels;
        // Each label is taken by its Russian words before the switch and kept at the same index as
        // its function, which the loop after the switch relies on.
        for (const Text text : texts) {
            labels.append(labelReading((ru.*text)()));
            QVERIFY(labels.back());
        }
        const QPointer<QWidget> area = h.find(within);
        const QPointer<TabroButton> reset = area->findChild<TabroButton*>(u"navReset"_qs);
        const QPointer<TabroButton> done = area->findChild<TabroButton*>(u"navDone"_qs);
        const QPointer<TabroNavEditor> editor = area->findChild<TabroNavEditor*>();
        QVERIFY(reset && done && editor);
        const QPointer<QWidget> row = editor->findChild<QWidget*>(u"section-stock"_qs);
        QVERIFY(row);
        QString group;
        // The group that holds stock is read from the editor's own layout, so the test keeps
        // working if the section moves to another group.
        for (const TabroNavEditGroup& g : editor->params().layout.groups)
            for (const TabroNavEditSection& section : g.sections)
                if (section.code == u"stock")
                    group = g.code;
        QVERIFY(!group.isEmpty());

        const auto russianAgain = inKazakh(h);
        QVERIFY(h.answered());
        h.settle();
        // Destroys what was given up during the switch. Only then do the pointers below tell a
        // widget that was kept from one that was replaced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(area && reset && done && editor && row);
        QCOMPARE(h.find(within), area.data());
        QCOMPARE(editor->findChild<QWidget*>(u"section-stock"_qs), row.data());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QVERIFY(labels[i]);
            QCOMPARE(labels[i]->text(), (kk.*texts[i])());
        }
        QCOMPARE(reset->params().label, kk.common().resetMenu());
        QCOMPARE(done->params().label, kk.common().done());
        QString stock;
        for (const BusinessSection& s : businessSections(h.controller()))
            if (s.id == u"stock")
                stock = s.name;
        // The name in the current language has to differ from the Russian one; if it did not, the
        // comparisons after this would pass with the old words.
        QVERIFY(stock != ru.sectionName(u"stock"_qs));
        QCOMPARE(row->findChild<QLabel*>(u"title"_qs)->text(), stock);
        // The pin button names its section too, so its accessible name is the word for pinning, a
        // colon and the section's name, and both parts have to change.
        QCOMPARE(editor->findChild<QWidget*>(u"navEdit.pin.stock"_qs)->accessibleName(),
                 kk.common().pin() + u": "_qs + stock);
        // Group headings are shown in capitals, so both searches use the upper-case form. The
        // second one makes sure that the Russian heading is gone and not merely joined by a new
        // one.
        QVERIFY(labelReading(kk.sectionGroup(group).toUpper()));
        QVERIFY(!labelReading(ru.sectionGroup(group).toUpper()));
    }

    void aStateChangeKeepsTheNavigationEditorsRows_data() { navEditorForms(); }
    // A change of the central state that shows nothing new in the editor leaves its rows as they
    // are; a new order of the groups shows at once.
    void aStateChangeKeepsTheNavigationEditorsRows() {
        QFETCH(bool, phone);
        Home h;
        h.start();
        const QString within = openNavEditor(h, phone);
        QTRY_VERIFY(h.find(within));
        // The editor is looked up at each use, while the row is held by a QPointer. The row is
        // what has to survive.
        const auto editor = [&h, &within] { return h.find(within)->findChild<TabroNavEditor*>(); };
        const QPointer<QWidget> row = editor()->findChild<QWidget*>(u"section-stock"_qs);
        QVERIFY(row);

        // Changes the controller's state in a way the editor has nothing to show for, which is the
        // case in which its rows must be left alone.
        h.controller().closeOnboarding();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row);
        QCOMPARE(editor()->findChild<QWidget*>(u"section-stock"_qs), row.data());

        QStringList order;
        for (const TabroNavEditGroup& g : editor()->params().layout.groups)
            order.append(g.code);
        QVERIFY(order.size() > 2);
        const QString first = order[0];
        const QString second = order[1];
        // The codes were copied before the move, so first and second keep their old meaning: the
        // order a, b, c becomes b, a, c while first is still a.
        order.move(1, 0);
        h.controller().setNav(h.controller().nav().copyWith({.groupOrder = order}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A group that is not found gives -1. The check for at least 0 has to come first, because
        // a missing group would otherwise count as standing above the other.
        const auto top = [&](const QString& code) {
            QWidget* group = editor()->findChild<QWidget*>(u"group-"_qs + code);
            return group ? group->mapTo(editor(), QPoint()).y() : -1;
        };
        QVERIFY(top(second) >= 0);
        QVERIFY(top(second) < top(first));
        // Waits for the write of the new order, so that no request is still running when Home
        // goes.
        awaitTask(h.controller().viewWritesIdle());
    }

    // The header follows the window both ways: shrunk, it gives up the user's name and the
    // search field; grown again, it takes them back.
    void theHeaderRecoversWhenTheWindowGrowsAgain() {
        Home h;
        h.start({1600, 1000});
        // Wide means both signs together: the account control is the one with the user's name, and
        // the search field is wider than the 40 pixels it shrinks to.
        const auto full = [&h] {
            auto* search = h.find(u"search"_qs);
            return qobject_cast<TabroUserButton*>(h.find(u"account"_qs)) != nullptr && search &&
                   search->width() > 40;
        };
        QTRY_VERIFY(full());
        h.root->resize(1024, 640);
        // The object name stays while the class of the control changes, so the narrow form is
        // known by the failing cast. The lookup is checked first, since a missing control would
        // fail the cast as well.
        QTRY_VERIFY(h.find(u"account"_qs) && !qobject_cast<TabroUserButton*>(h.find(u"account"_qs)));
        QTRY_COMPARE(h.find(u"search"_qs)->width(), 40);
        // Taken while the window is small and compared once it has grown, so the resize must leave
        // the rows of the tree alone.
        const QStringList tree = h.treeRows();
        h.root->resize(1600, 1000);
        QTRY_VERIFY(full());
        QCOMPARE(h.treeRows(), tree);
    }

    // A section opened from the navigation, by the mouse or otherwise, leaves the navigation
    // where the user scrolled it, at its top or further down.
    void theNavigationStaysWhereItWasScrolled() {
        Home h;
        h.start({1024, 640});
        auto* tree = h.find(u"classicTree"_qs);
        QScrollBar* bar = tree->findChild<QScrollArea*>()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        const QStringList rows = h.treeRows();
        // The place is read before opening and compared only after the section is shown, the
        // answers are in and the events are handled, because a jump could come from a late layout.
        // The flag chooses between a click on the row and a direct call.
        const auto opensInPlace = [&](const QString& id, bool click) {
            const int kept = bar->value();
            if (click)
                QTest::mouseClick(h.find(u"nav-"_qs + id), Qt::LeftButton);
            else
                awaitTask(h.home()->open(id));
            QTRY_COMPARE(h.home()->shownId(), id);
            h.settle();
            QCoreApplication::processEvents();
            QCOMPARE(bar->value(), kept);
        };
        opensInPlace(rows.at(3), true);
        opensInPlace(rows.at(5), true);
        // The second half starts from the bottom, where a tree that scrolls back to its top would
        // be noticed; from the top it would not.
        bar->setValue(bar->maximum());
        opensInPlace(rows.last(), true);
        opensInPlace(rows.at(rows.size() - 2), false);
    }

    // A language switch re-words the navigation where it stands: scrolled down to a section
    // chosen there, it stays scrolled and the section stays chosen.
    void aLanguageSwitchKeepsTheNavigationScrolled() {
        Home h;
        h.start({1024, 640});
        auto* tree = h.find(u"classicTree"_qs);
        QScrollBar* bar = tree->findChild<QScrollArea*>()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        const QString chosen = h.treeRows().last();
        bar->setValue(bar->maximum());
        QTest::mouseClick(h.find(u"nav-"_qs + chosen), Qt::LeftButton);
        QTRY_COMPARE(h.home()->shownId(), chosen);
        h.settle();
        const int scrolled = bar->value();
        // At 0 the check that the place was kept would be met by a tree that returns to its top.
        QVERIFY(scrolled > 0);
        // Set up before the switch, so that Russian is restored even if a later check ends the
        // test.
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_qs));
            tabroAnnounceLanguage();
        });
        // Held by pointer before the switch: the row found afterwards has to be this very widget,
        // not a new one under the same name.
        const QPointer<QWidget> row = h.find(u"nav-"_qs + chosen);
        awaitTask(h.controller().language().choose(u"kk"_qs));
        QVERIFY(h.answered());
        h.settle();
        QCOMPARE(h.find(u"classicTree"_qs), tree);
        QCOMPARE(h.find(u"nav-"_qs + chosen), row.data());
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(h.home()->shownId(), chosen);
        QVERIFY(h.find(u"nav-"_qs + chosen)->property("selected").toBool());
    }

    // The three sizes give three forms of the chrome. The second column names the control that
    // holds the focus while the language changes: a row of the tree, or the account control.
    void aLanguageSwitchKeepsTheChrome_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("focused");
        QTest::newRow("classic, user button") << QSize(1600, 900) << u"nav-stock"_qs;
        QTest::newRow("classic, account button") << QSize(1280, 720) << u"account"_qs;
        QTest::newRow("phone") << QSize(700, 900) << u"account"_qs;
    }
    // The chrome takes the new words in place: the focused control keeps the focus, the tree,
    // bars and header stay, and nothing is read for it.
    void aLanguageSwitchKeepsTheChrome() {
        QFETCH(QSize, size);
        QFETCH(QString, focused);
        Home h;
        h.start(size);
        const bool classic = size.width() >= 900;
        QPointer<QWidget> control = h.find(focused);
        QVERIFY(control);
        control->setFocus();
        // Focus is granted only once the window is active, so it is waited for before anything is
        // compared with it.
        QTRY_VERIFY(control->hasFocus());
        // The two forms have different bars under different names; the same choice is made again
        // after the switch.
        const QPointer<QWidget> bar = h.find(classic ? u"workspaceBar"_qs : u"sections"_qs);
        const QPointer<QWidget> tree = h.find(u"classicTree"_qs);
        const QPointer<QWidget> stock = h.find(u"nav-stock"_qs);
        const QPointer<QWidget> account = h.find(u"account"_qs);
        const QPointer<QWidget> header = h.find(u"screenHeader"_qs);
        // Returns a copy of the section in the words of the moment, so a name kept from before the
        // switch stays Russian. An id that is not found gives a default section.
        const auto sectionOf = [&h](const QString& id) {
            for (const BusinessSection& s : businessSections(h.controller())) {
                if (s.id == id)
                    return s;
            }
            return BusinessSection();
        };
        const QString russian = sectionOf(u"stock"_qs).name;
        const BusinessSection today = sectionOf(u"today"_qs);
        const QString todayTitle = today.shortTitle.value_or(today.title);
        // Every answer has to be in before the requests are counted. What comes after this number
        // then belongs to the switch.
        QVERIFY(h.answered());
        const qsizetype requests = h.server.requests().size();

        const auto russianAgain = inKazakh(h);
        QVERIFY(h.answered());
        const QString kazakh = sectionOf(u"stock"_qs).name;
        QVERIFY(kazakh != russian);
        QVERIFY(bar);
        QCOMPARE(h.find(classic ? u"workspaceBar"_qs : u"sections"_qs), bar.data());
        QVERIFY(account);
        QCOMPARE(h.find(u"account"_qs), account.data());
        QCOMPARE(h.find(u"screenHeader"_qs), header.data());
        // For the account control the focus is waited for and the control looked up again, while
        // the row of the tree must have it at once.
        if (focused == u"account")
            QTRY_COMPARE(QApplication::focusWidget(), h.find(u"account"_qs));
        else
            QCOMPARE(QApplication::focusWidget(), control.data());
        if (classic) {
            QVERIFY(tree && stock);
            QCOMPARE(h.find(u"nav-stock"_qs), stock.data());
            QCOMPARE(stock->accessibleName(), kazakh);
            // The object name of a fold contains the group's heading, so a change of language
            // renames it: the Russian name must no longer be found, and the Kazakh one must.
            QVERIFY(!h.find(u"tabroSideNav.fold.Сеть"_qs));
            QVERIFY(h.find(QStringLiteral("tabroSideNav.fold.") + stringsFor(u"kk"_qs).sectionGroup(u"network"_qs)));
        } else {
            auto* nav = qobject_cast<TabroBottomNav*>(bar.data());
            QVERIFY(nav);
            QCOMPARE(nav->params().destinations.back().label, stringsFor(u"kk"_qs).sectionsTab());
            auto* title = h.find<QLabel>(u"tabroScreenHeader.title"_qs);
            QVERIFY(title);
            // An empty title would also differ from the Russian one, so emptiness is ruled out
            // first.
            QVERIFY(!title->text().isEmpty());
            QVERIFY(title->text() != todayTitle);
        }
        // The choice itself is all the shell sent; the today page reads its answers, which are
        // in the language, again.
        const QStringList todayReads{kApi + u"/me/decisions"_qs, kApi + u"/control/dashboard"_qs,
                                     kApi + u"/accountant-day"_qs};
        QStringList sent;
        // Skips what was sent before the switch and drops the rereads of the today page. Exactly
        // one request may remain, the PUT of the language; the failure message lists what was sent
        // instead.
        for (const FakeRequest& r : h.server.requests().mid(requests)) {
            if (!todayReads.contains(r.path))
                sent << QString::fromLatin1(r.method) + u" "_qs + r.path;
        }
        QVERIFY2(sent == QStringList{u"PUT "_qs + kApi + u"/me/language"_qs}, qPrintable(sent.join(u", ")));
    }

    void aThemeSwitchKeepsTheChromeAndTheToday_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("classic") << QSize(1280, 720);
        QTest::newRow("phone") << QSize(700, 900);
    }
    // A new theme, then a new language: the chrome, the today page's blocks and its scroll stay;
    // the blocks take the new colours and words where they stand.
    void aThemeSwitchKeepsTheChromeAndTheToday() {
        QFETCH(QSize, size);
        Home h;
        h.start(size);
        const bool classic = size.width() >= 900;
        auto* list = h.find<QScrollArea>(u"todayList"_qs);
        // The assignment repeats the lookup until the list exists. The second pair of parentheses
        // marks it as an assignment that is meant.
        QTRY_VERIFY((list = h.find<QScrollArea>(u"todayList"_qs)));
        QVERIFY(h.answered());
        QCoreApplication::processEvents();
        const QStringList names{classic ? u"workspaceBar"_qs : u"sections"_qs, u"account"_qs,
                                classic ? u"classicTree"_qs : u"screenHeader"_qs, u"todayList"_qs};
        QList<QPointer<QWidget>> kept;
        for (const QString& name : names)
            kept << QPointer<QWidget>(h.find(name));
        // The names are stored beside the pointers, because a card that has been destroyed can no
        // longer be asked for its name.
        QList<QPointer<TabroCard>> blocks;
        QStringList blockNames;
        for (TabroCard* card : list->widget()->findChildren<TabroCard*>())
            if (card->objectName().startsWith(u"today.")) {
                blocks << card;
                blockNames << card->objectName();
            }
        // With no blocks, or nothing to scroll, the checks below would pass without having
        // compared anything.
        QVERIFY(!blocks.isEmpty());
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
        const int scrolled = list->verticalScrollBar()->value();
        // Gives the name of the first piece that is gone, replaced or, for a block, hidden, and an
        // empty string if there is none. Comparing that with QString() makes a failure print which
        // piece it was.
        const auto stayed = [&] {
            for (qsizetype i = 0; i < names.size(); ++i)
                if (!kept[i] || h.find(names[i]) != kept[i].data())
                    return names[i];
            for (qsizetype i = 0; i < blocks.size(); ++i)
                if (!blocks[i] || !blocks[i]->isVisible())
                    return blockNames[i];
            return QString();
        };
        // One pixel of the first block, halfway across and three pixels below its top edge. The
        // same spot is read again in the dark theme.
        const QColor light = blocks.first()->grab().toImage().pixelColor(blocks.first()->width() / 2, 3);

        // Declared after Home, so it runs while the controller still exists. The language guard
        // further down is destroyed before it, so Russian returns first and the light theme
        // second.
        const auto lightAgain = qScopeGuard([&h] { awaitTask(h.controller().themeChoice().choose(TabroThemeMode::light)); });
        awaitTask(h.controller().themeChoice().choose(TabroThemeMode::dark));
        QTRY_VERIFY(TabroTheme::of().isDark());
        QVERIFY(h.answered());
        QCoreApplication::processEvents();
        QCOMPARE(stayed(), QString());
        QCOMPARE(list->verticalScrollBar()->value(), scrolled);
        const QColor dark = blocks.first()->grab().toImage().pixelColor(blocks.first()->width() / 2, 3);
        // Lightness runs from 0 to 255, and the block has to lose more than 60 of it: from 250 it
        // must fall below 190. A small change of tint is not enough.
        QVERIFY2(dark.lightness() < light.lightness() - 60, qPrintable(light.name() + u" then "_qs + dark.name()));

        const auto russianAgain = inKazakh(h);
        QVERIFY(h.answered());
        QCoreApplication::processEvents();
        QCOMPARE(stayed(), QString());
        // Polled, as the new words may change the height of the blocks, and the place is settled
        // only after the layout.
        QTRY_COMPARE(list->verticalScrollBar()->value(), scrolled);
        QVERIFY(blocks.first()->findChild<QWidget*>(u"todayBlockHead"_qs));
    }
};

// Needs the refreshes to run within a test's time, so the intervals of the home screen, which are
// shared by all its instances, are shortened around each test. A test that changes one of them has
// to do so before the start of the home it is meant for.
class HomeLifeCycleTest : public QObject {
    Q_OBJECT
    HomeScreen::Intervals _saved;
private Q_SLOTS:
    // Qt Test calls this before each test and cleanup() after it, also when the test failed, so
    // the shortened intervals never reach another class.
    void init() {
        _saved = HomeScreen::intervals;
        HomeScreen::intervals = {std::chrono::milliseconds(150), std::chrono::milliseconds(200),
                                 std::chrono::milliseconds(250)};
    }
    void cleanup() { HomeScreen::intervals = _saved; }

    void refreshesRunOnTimeAndTheForegroundRefreshesTheRights() {
        Home h;
        h.start();
        const int meAtStart = h.server.count("GET", kApi + "/me");
        // The counter's refreshes ask for counts only; the today page reads its own rows.
        const auto counts = [&h] {
            // Both the counter and the today page ask this address; only the counter's requests
            // carry rows=0, so the others are filtered out.
            const QList<FakeRequest> all = h.server.requests("GET", kApi + "/me/decisions");
            return std::count_if(all.begin(), all.end(), [](const FakeRequest& r) {
                return r.query.queryItemValue(u"rows"_qs) == u"0"_qs;
            });
        };
        // Three or more requests show that the refresh repeats and was not merely made once at the
        // start.
        QTRY_VERIFY(counts() >= 3);
        QTRY_VERIFY(h.server.count("GET", kApi + "/me/notifications") >= 3);
        QTRY_VERIFY(h.server.count("GET", kApi + "/me") >= meAtStart + 2);
        // The second home gets an hour between its refreshes of the rights, so a further reading
        // of them can come only from the application becoming active. It has its own server, so
        // the first home's polling is not counted.
        HomeScreen::intervals.access = std::chrono::hours(1);
        Home quiet;
        quiet.start();
        const int me = quiet.server.count("GET", kApi + "/me");
        // The signal is sent by hand, since a test cannot bring a program to the foreground by
        // itself. Both homes receive it, and so both are settled before they go.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_VERIFY(quiet.server.count("GET", kApi + "/me") > me);
        quiet.settle();
        h.settle();
    }

    void aFailedDecisionsCallKeepsTheCount() {
        Home h;
        h.start();
        QTRY_COMPARE(h.controller().waitingCount(), 15);
        h.server.on("GET", kApi + "/me/decisions", FakeResponse::error(500, u"INTERNAL"_qs));
        // Counted after the answer has been changed to an error. Two more requests show that a
        // failure neither stops the asking nor clears the 15.
        const int before = h.server.count("GET", kApi + "/me/decisions");
        QTRY_VERIFY(h.server.count("GET", kApi + "/me/decisions") >= before + 2);
        QCOMPARE(h.controller().waitingCount(), 15);
        h.settle();
    }

    void theNewestCountWins() {
        Home h;
        // Set before start(), so that no timed refresh takes one of the two answers queued below.
        HomeScreen::intervals.waiting = std::chrono::hours(1);
        h.start();
        QTRY_COMPARE(h.controller().waitingCount(), 15);
        // Queued answers are handed out in the order of the requests: the first call gets 7 after
        // 300 ms, the second gets 5 at once.
        h.server.queue("GET", kApi + "/me/decisions",
                       FakeResponse::json(QJsonObject{{"total", 7}}).delayHead(300));
        h.server.queue("GET", kApi + "/me/decisions", FakeResponse::json(QJsonObject{{"total", 5}}));
        // Both calls are started without waiting. The second answer arrives first and sets 5; the
        // 7 that comes in late belongs to the older call and must be dropped.
        spawn(refreshWaiting(h.controller()));
        spawn(refreshWaiting(h.controller()));
        QTRY_COMPARE(h.controller().waitingCount(), 5);
        // Waits for the late answer too. The check after this is the real one, as the 5 above
        // could still have been overwritten.
        h.settle();
        QCOMPARE(h.controller().waitingCount(), 5);
    }

    void signOutStopsAllAndClearsTheHookUnlessAnotherHomeHoldsIt() {
        Home h;
        h.start();
        // The hook is there once a home runs; the later checks follow who holds it.
        QVERIFY(h.controller().openPlace);
        // A second home screen takes the hook; the first going leaves it.
        auto* other = new HomeScreen(h.controller());
        other->show();
        QTRY_VERIFY(other->isVisible());
        // Only timers that are direct children of the homes are taken, not those of widgets inside
        // them. The pointers turn null when a timer goes with its home, which the check below
        // accepts as stopped.
        QList<QPointer<QTimer>> refreshes;
        for (HomeScreen* home : {h.home(), other})
            for (QTimer* timer : home->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                refreshes.append(timer);
        // At least one timer has to be running now; otherwise finding none active after signing
        // out would say nothing.
        QVERIFY(std::any_of(refreshes.cbegin(), refreshes.cend(), [](const QPointer<QTimer>& t) { return t->isActive(); }));
        awaitTask(h.controller().logout());
        QTRY_VERIFY(!h.home() || h.home() == other);
        // The first home has gone, yet the hook stays because the second one took it over.
        // Deleting the second, its holder, is what clears it.
        QVERIFY(h.controller().openPlace);
        delete other;
        QVERIFY(!h.controller().openPlace);
        h.settle();
        // Taken after everything has settled, so that a request started before the sign-out does
        // not count as polling after it.
        const int calls = h.server.count("GET", kApi + "/me/decisions");
        // No refresh timer is left armed, and once every answer is in none has polled.
        for (const QPointer<QTimer>& timer : std::as_const(refreshes))
            QVERIFY(!timer || !timer->isActive());
        QVERIFY(h.answered());
        QCOMPARE(h.server.count("GET", kApi + "/me/decisions"), calls);
    }

    void signOutWithALeaveQuestionAndARefreshInFlight() {
        Home h;
        LeaveGuardReset reset;
        h.start();
        // The waiting refresh hangs while the user signs out.
        h.server.on("GET", kApi + "/me/decisions",
                    FakeResponse::json(QJsonObject{{"total", 1}}).delayHead(400));
        QTRY_VERIFY(h.server.count("GET", kApi + "/me/decisions") >= 2);
        // Set only when the question has run to its end, which tells a finished question from one
        // that was cut off by the screen going away.
        bool answer = false;
        bool asked = false;
        LeaveGuard::set(std::make_shared<const LeaveCheckFn>([&]() -> QCoro::Task<bool> {
            // The question pauses for 100 ms and the waiting refresh hangs for 400, so the
            // sign-out goes on while that answer is still under way.
            asked = true;
            auto pauseCall = sleepFor(std::chrono::milliseconds(100));
            co_await std::move(pauseCall);
            co_return answer = true;
        }));
        h.home()->account();
        QTRY_VERIFY(h.find(u"logout"_qs));
        h.click(u"logout"_qs);
        QTRY_VERIFY(asked);
        QTRY_COMPARE(h.app().screen(), BusinessApp::Screen::login);
        QVERIFY(answer);
        QVERIFY(!h.controller().openPlace);
        // The delayed answer comes in here, after the home has gone, and must find nothing it
        // would break.
        h.settle();
    }

    void isSearchKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("release");
        QTest::addColumn<bool>("search");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << ctrl << "k" << false << false << true;
        QTest::newRow("Meta+K") << int(Qt::Key_K) << int(Qt::MetaModifier) << "k" << false << false << true;
        // On a Cyrillic layout the key that bears K types л. It may arrive as text without a key
        // code, as here, or with the letter's own code, as in the next row; both have to count.
        QTest::newRow("Ctrl with л") << 0 << ctrl << "л" << false << false << true;
        QTest::newRow("Ctrl with the Cyrillic key") << 0x43b << ctrl << "" << false << false << true;
        QTest::newRow("a repeat") << int(Qt::Key_K) << ctrl << "k" << true << false << false;
        QTest::newRow("a release") << int(Qt::Key_K) << ctrl << "k" << false << true << false;
        // A further modifier turns the combination into another one, so Shift and Alt each rule it
        // out although Ctrl and K are pressed.
        QTest::newRow("Ctrl+Shift+K")
            << int(Qt::Key_K) << int(ctrl | Qt::ShiftModifier) << "K" << false << false << false;
        QTest::newRow("Ctrl+Alt+K") << int(Qt::Key_K) << int(ctrl | Qt::AltModifier) << "k" << false << false
                                    << false;
        QTest::newRow("K alone") << int(Qt::Key_K) << 0 << "k" << false << false << false;
        QTest::newRow("Ctrl+J") << int(Qt::Key_J) << ctrl << "j" << false << false << false;
    }
    void isSearchKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, repeat);
        QFETCH(bool, release);
        QFETCH(bool, search);
        const QKeyEvent event(release ? QEvent::KeyRelease : QEvent::KeyPress, key,
                              Qt::KeyboardModifiers(modifiers), text, repeat);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function being tested.
        QCOMPARE(::isSearchKey(event), search);
    }

    void theSearchKeyGoesToTheOpenerOnlyWhileNothingIsOnTop() {
        Home h;
        h.start();
        int opened = 0;
        // Counts the openings in place of showing a search, so the test sees whether the key was
        // passed on.
        h.home()->searchOpener = [&opened] { ++opened; };
        QWidget* target = h.find(u"classicTree"_qs);
        QTest::keyClick(target, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(opened, 1);
        h.home()->account();
        QTRY_VERIFY(h.find(u"accountSheet"_qs));
        // With the sheet on top the same keys must not reach the opener, so the count stays at 1.
        QTest::keyClick(h.find(u"accountSheet"_qs), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(opened, 1);
    }
};

// Tests the row of tabs by itself, without a home or a server: what decides between strip and
// contents here is the number of labels and the width.
class SectionTabsTest : public QObject {
    Q_OBJECT
    static SectionTabs* make(int count, QWidget* parent) {
        SectionTabs::Params params{
            .tabs = {}, .initialIndex = 0, .swipe = true, .openAtOnce = false, .key = u"t"_qs};
        // The pages are numbered from 0 like the tabs, so make(4, parent) gives "Tab 0" to "Tab 3"
        // with the pages "page0" to "page3".
        for (int i = 0; i < count; ++i) {
            auto* page = new QLabel(u"page %1"_qs.arg(i));
            page->setObjectName(u"page%1"_qs.arg(i));
            params.tabs.push_back({u"Tab %1"_qs.arg(i), page});
        }
        return new SectionTabs(std::move(params), parent);
    }
private Q_SLOTS:
    void sixShortLabelsMakeAStripASeventhTheContents() {
        QWidget host;
        host.resize(1200, 600);
        auto* layout = new QVBoxLayout(&host);
        SectionTabs* six = make(6, &host);
        SectionTabs* seven = make(7, &host);
        layout->addWidget(six);
        layout->addWidget(seven);
        host.show();
        // The form depends on the width, so the layout has to have given the tabs their real one
        // before the form is asked for. Both rows share the same width, so only the seventh label
        // makes the difference.
        QTRY_VERIFY(six->width() > 1000);
        QTRY_VERIFY(six->strip());
        QTRY_VERIFY(!seven->strip());
        // Never chosen, at tab 0: the contents opens no page by itself.
        QVERIFY(!seven->findChild<SectionContents*>()->openId());
    }

    void theChosenTabSurvivesAWidthChange() {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        // Without margins the tabs are exactly as wide as the host, so the sizes set below are the
        // widths they get.
        layout->setContentsMargins(0, 0, 0, 0);
        SectionTabs* tabs = make(4, &host);
        layout->addWidget(tabs);
        host.resize(1200, 500);
        host.show();
        QTRY_VERIFY(tabs->strip());
        auto* bar = tabs->findChild<TabroPageTabs*>();
        QVERIFY(bar);
        // The place of the third label is asked from the bar, in its own coordinates, so the click
        // hits it whatever the font makes of the widths.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(2).center().toPoint());
        QCOMPARE(tabs->current(), 2);
        // At 200 pixels the four labels no longer fit, and the contents takes over. The tab chosen
        // in the strip is the page it opens, under the id "tab2".
        host.resize(200, 500);
        QTRY_VERIFY(!tabs->strip());
        auto* contents = tabs->findChild<SectionContents*>();
        QVERIFY(contents);
        QTRY_COMPARE(contents->openId(), std::optional<QString>(u"tab2"_qs));
        QTRY_VERIFY(tabs->pageAt(2)->isVisible());
        // The choice is now made in the contents, so the return to 1200 pixels tests the other
        // direction: index 3 has to be current in the strip.
        awaitTask(contents->choose(u"tab3"_qs));
        host.resize(1200, 500);
        QTRY_VERIFY(tabs->strip());
        QCOMPARE(tabs->current(), 3);
        QTRY_VERIFY(tabs->pageAt(3)->isVisible());
    }
};

// Classes with Q_OBJECT that are defined in a source file need their moc output included in that
// same file, after the definitions. Without the last include the slots would have no meta object
// code to be run through.
TABRO_TEST(HomeScreenTest)
TABRO_TEST(HomeLifeCycleTest)
TABRO_TEST(SectionTabsTest)
#include "home_screen_test.moc"
