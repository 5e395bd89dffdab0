// The reports section: which tabs the rights and modules give, the tab asked for by another
// screen or by the shell, the recent places, the branch-keyed page and the profit and loss link.
#include "../reports/reports_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "state/finance/finance_api.h"
#include "state/common/recent_places.h"
#include "state/reports/report_filter.h"
#include "ui/common/page.h"
#include "ui/common/no_rights_page.h"
#include "ui/reports/reports_screen.h"
#include "widgets/states.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

// Group headings against their tab ids, as "Продажи: sales, pnl".
QStringList table(const std::vector<ContentsGroup>& groups) {
    // Flattens the groups to one text each, so that a failed comparison shows the heading and the
    // tabs together. Order is kept for groups and for tabs, so a tab that moves counts as a
    // difference.
    QStringList out;
    for (const ContentsGroup& g : groups) {
        QStringList ids;
        for (const ContentsItem& item : g.items)
            ids << item.id;
        // A group without tabs still gives an entry that ends in a colon and a space, as in
        // "Склад: ", and the expected rows are written that way. A missing heading becomes an
        // empty text.
        out << g.heading.value_or(QString()) + u": "_s + ids.join(u", "_s);
    }
    return out;
}

// Gives a page to pivot alone. Any other tab opened with this table falls back to the no-rights
// page, which the tests use to tell the two cases apart.
ReportPages testPages() {
    return {{u"pivot"_s, [](BusinessController&) -> QWidget* {
                 auto* w = new QWidget;
                 w->setObjectName(u"pivotStandIn"_s);
                 return w;
             }}};
}

// One shown window with a reports screen over a signed-in fixture. Anything the screen reads while
// it is constructed, such as a report request or a tab request, has to be set between making the
// Section and calling open().
struct Section : ScreenHarness {
    // The first member, so it is in force before the widgets are made and is released after they
    // are gone.
    KitScope scope{{.reducedMotion = true}};
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Owned by the window, hence a plain pointer. It must stay declared below the window, because
    // its initialiser uses it.
    QVBoxLayout* layout = new QVBoxLayout(window.get());
    explicit Section(QStringList rights, QJsonObject modules = {}) : f(reportsFixture(rights, modules)) {
        setRoot(window.get());
    }
    // The result is dropped, so unanswered requests do not fail a test here. The window is then
    // destroyed explicitly while the fixture, and with it the controller the screen refers to, is
    // still alive.
    ~Section() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    ReportsScreen* open(int width = 1300) {
        // The pointer returned is only borrowed: adding the screen to the layout hands it to the
        // window.
        auto* screen = new ReportsScreen(c(), testPages());
        layout->addWidget(screen);
        window->resize(width, 800);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return screen;
    }
};

} // namespace

class ReportsSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected group headings and the no-rights title are Russian texts, so the language is
    // set once before the first test runs.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Each row names the rights, whether the analytics module is left on, and the five groups
    // expected. The same right with the module on and off shows what the module adds: cashiers,
    // menu, forecast and pivot disappear, while cancellations, cost and purchases stay.
    void contents_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("analytics");
        QTest::addColumn<QStringList>("groups");
        // Written as for a user who reads finance; contents() takes pnl out of the first group
        // when that does not hold.
        QTest::newRow("pnl only, no analytics")
            << QStringList{u"pnl.view"_s} << false
            << QStringList{u"Продажи: sales, pnl, noRevenue, cancellations"_s,
                           u"Меню и закуп: cost, purchases"_s, u"Склад: "_s, u"Риски: "_s, u"Другие: "_s};
        QTest::newRow("analytics on") << QStringList{u"analytics.view"_s} << true
                                      << QStringList{u"Продажи: cashiers, cancellations"_s,
                                                     u"Меню и закуп: menu, cost, forecast, purchases"_s,
                                                     u"Склад: "_s, u"Риски: "_s, u"Другие: pivot"_s};
        QTest::newRow("analytics switched off")
            << QStringList{u"analytics.view"_s} << false
            << QStringList{u"Продажи: cancellations"_s, u"Меню и закуп: cost, purchases"_s, u"Склад: "_s,
                           u"Риски: "_s, u"Другие: "_s};
        QTest::newRow("control only")
            << QStringList{u"control.view"_s} << true
            << QStringList{u"Продажи: cancellations"_s, u"Меню и закуп: "_s, u"Склад: "_s, u"Риски: "_s,
                           u"Другие: all, indicators"_s};
        QTest::newRow("stock, risks, guests")
            << QStringList{u"stock.view"_s, u"audit.view"_s, u"crm.view"_s} << true
            << QStringList{u"Продажи: "_s, u"Меню и закуп: "_s, u"Склад: turnover, negatives"_s,
                           u"Риски: risk, exceptions"_s, u"Другие: guests"_s};
    }
    void contents() {
        QFETCH(QStringList, rights);
        QFETCH(bool, analytics);
        QFETCH(QStringList, groups);
        // A module that is not mentioned counts as on, so switching analytics off takes an
        // explicit false.
        const QJsonObject modules = analytics ? QJsonObject{} : QJsonObject{{u"analytics"_s, false}};
        auto f = reportsFixture(rights, modules);
        QWidget context;
        const std::vector<ContentsGroup> built = reportsContents(&context, *f->controller, testPages());
        QStringList got = table(built);
        // The profit and loss tab shows only for finance readers: checked on its own below.
        if (!rights.contains(u"pnl.view"_s))
            QVERIFY(!got.first().contains(u"pnl"_s));
        // Checked before the loop, which indexes the list up to 4.
        QCOMPARE(got.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QString g = got[i];
            // Turns "Продажи: sales, pnl, noRevenue, cancellations" into "Продажи: sales,
            // noRevenue, cancellations". The comma is part of the text removed, so this works only
            // while pnl is not the first tab of its group. Rows without pnl are left as they are.
            if (i == 0 && !readsFinance(*f->controller))
                groups[0].replace(u", pnl"_s, QString());
            QCOMPARE(g, groups[i]);
        }
    }

    void pnlTabFollowsReadsFinance() {
        auto f = reportsFixture({u"pnl.view"_s});
        QWidget context;
        const QStringList got = table(reportsContents(&context, *f->controller, {}));
        // Compared with the predicate and not with a fixed answer, so the test holds whichever way
        // pnl.view is interpreted, as long as tab and predicate agree.
        QCOMPARE(got.first().contains(u"pnl"_s), readsFinance(*f->controller));
        // A tab no page is given for opens the no-rights page, asking nothing of the server.
        const int requests = f->server.requests().size();
        for (const ContentsGroup& g : reportsContents(&context, *f->controller, {}))
            for (const ContentsItem& item : g.items)
                if (item.id == u"sales") {
                    // The tab's page is built on demand by this call, and the test owns the
                    // result.
                    std::unique_ptr<QWidget> page(item.page());
                    auto* refused = qobject_cast<NoRightsPage*>(page.get());
                    QVERIFY(refused);
                    QCOMPARE(refused->title(), u"Нет прав на этот раздел"_s);
                }
        QCOMPARE(f->server.requests().size(), requests);
    }

    // Both a report request and a shell tab request are pending when the screen opens. The report
    // request wins, and the shell's request stays untouched until a screen is constructed without
    // a report request.
    void requestedTabOpensFirst() {
        Section s({u"analytics.view"_s, u"pnl.view"_s});
        requestReport(s.c(), {.report = u"menu"_s, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 2)});
        s.c().tabRequest = u"pivot"_s;
        ReportsScreen* screen = s.open();
        QCOMPARE(screen->initial(), std::optional<QString>(u"menu"_s));
        // Opening the tab is not finished when open() returns, so the checks on it wait.
        QTRY_COMPARE(screen->contents()->openId(), std::optional<QString>(u"menu"_s));
        QTRY_VERIFY(screen->contents()->pageOf(u"menu"_s));
        QWidget* menu = screen->contents()->pageOf(u"menu"_s);
        // The fixture gives no pages: the tab holds the no-rights page.
        QVERIFY(qobject_cast<NoRightsPage*>(menu) || menu->findChild<NoRightsPage*>());
        // Opened tabs are recent places.
        QTRY_VERIFY(!s.c().recent().entries().isEmpty());
        QCOMPARE(s.c().recent().entries().first().section, u"reports"_s);
        QCOMPARE(s.c().recent().entries().first().page, std::optional<QString>(u"menu"_s));
        awaitTask(screen->contents()->choose(u"pivot"_s));
        // The list has the newest place first, so pivot replaces menu at the front.
        QTRY_COMPARE(s.c().recent().entries().first().page, std::optional<QString>(u"pivot"_s));
        QVERIFY(screen->contents()->pageOf(u"pivot"_s));
        // A later request does not move a shown screen.
        requestReport(s.c(), {.report = u"pivot"_s, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 2)});
        QCOMPARE(screen->contents()->openId(), std::optional<QString>(u"pivot"_s));
        // A later opening without a request: the shell's tab request, taken once.
        (void)takeReportTab(s.c());
        // The report request dropped just above also named pivot. With it gone, pivot can only
        // come from the tabRequest set at the start of the test.
        auto* second = new ReportsScreen(s.c(), testPages());
        QCOMPARE(second->initial(), std::optional<QString>(u"pivot"_s));
        delete second;
        // Constructing the second screen used up the tab request, so this one has no initial tab.
        auto* third = new ReportsScreen(s.c(), testPages());
        QCOMPARE(third->initial(), std::nullopt);
        delete third;
        QVERIFY(!takeReportTab(s.c()));
    }

    void branchChangeGivesANewNoRevenuePage() {
        Section s({u"pnl.view"_s});
        requestReport(s.c(), {.report = u"noRevenue"_s, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 2)});
        ReportsScreen* screen = s.open();
        QWidget* holder = nullptr;
        QTRY_VERIFY((holder = screen->contents()->pageOf(u"noRevenue"_s)) != nullptr);
        // findChild looks only below the holder, so the case where the holder is itself the keyed
        // page needs the cast that follows.
        auto* keyed = holder->findChild<KeyedReportPage*>();
        if (!keyed)
            keyed = qobject_cast<KeyedReportPage*>(holder);
        QVERIFY(keyed);
        // The key is the tab id joined to the viewed branch, and the fixture starts on r2.
        QCOMPARE(keyed->key(), u"noRevenue-r2"_s);
        // A guarded pointer, because the old page is expected to be deleted: it turns null then,
        // where a plain pointer would dangle.
        QPointer<QWidget> first = keyed->page();
        awaitTask(s.c().setPlace(ViewPlace::restaurant(u"r1"_s)));
        QTRY_COMPARE(keyed->key(), u"noRevenue-r1"_s);
        QVERIFY(keyed->page() != first.data());
        // The old page may outlive the switch for a moment, so its deletion is waited for.
        QTRY_VERIFY(!first);
        // The same branch again keeps the page.
        QWidget* second = keyed->page();
        // Emitted by hand with the branch still r1. The key stays "noRevenue-r1", so the same page
        // object must remain.
        Q_EMIT s.c().changed();
        QCOMPARE(keyed->page(), second);
    }

    void pnlLinkOpensThroughThePageScope() {
        auto f = reportsFixture({u"pnl.view"_s});
        // Declared before the holder because the scope's callback refers to it, and the scope
        // lives as long as the holder.
        QStringList opened;
        QWidget holder;
        new PageScope(&holder, {.open = [&opened](const QString& place) { opened << place; }});
        auto* link = new ReportsPnlLink(&holder);
        ScreenHarness h(&holder);
        auto* empty = link->findChild<TabroEmpty*>();
        QVERIFY(empty);
        h.press(u"reportsPnlOpen"_s);
        QCOMPARE(opened, QStringList{u"money/pnl"_s});
        // Outside a scope the action does nothing.
        ReportsPnlLink alone;
        ScreenHarness lone(&alone);
        lone.press(u"reportsPnlOpen"_s);
        // Still the single entry from the first press: the link without a scope added nothing.
        QCOMPARE(opened.size(), 1);
    }
};

TABRO_TEST(ReportsSectionTest)
#include "reports_section_test.moc"
