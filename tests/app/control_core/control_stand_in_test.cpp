// The stand-in server's control sample, as `make run` shows it: the catalogue and the dictionary
// tabs, a drill-down of two pages and the nested object behind one of its rows.
#include "control_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/control/drill_down.h"
#include "ui/control/reports_tab.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
std::unique_ptr<ControllerFixture> standInFixture(const DevServer& dev) {
    auto f = std::make_unique<ControllerFixture>();
    QJsonObject me = sampleMe();
    me.insert("permissions", QJsonArray{"control.view"});
    f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
    routeToStandIn(f->server, {}, standInAnswers(dev));
    awaitTask(f->signIn());
    return f;
}
} // namespace

class ControlStandInTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void tabs() {
        KitScope kit({.theme = kitTheme()});
        auto f = standInFixture(_dev);
        ReportsTab catalogue(*f->controller);
        catalogue.resize(1280, 800);
        catalogue.show();
        QTRY_VERIFY(catalogue.findChild<QWidget*>(u"section-SALES"_s));
        QVERIFY(catalogue.findChild<QWidget*>(u"soon-GUESTS"_s));
        // Absence is checked only after section-SALES has appeared. Before the load ends nothing
        // is there, and this line would pass for the wrong reason.
        QVERIFY(!catalogue.findChild<QWidget*>(u"section-STOCK"_s));
        KpiDictionaryTab dictionary(*f->controller);
        dictionary.resize(900, 800);
        dictionary.show();
        QTRY_VERIFY(dictionary.findChild<QWidget*>(u"dict-NET_REVENUE"_s));
        QVERIFY(!dictionary.findChild<QWidget*>(u"dict-TEST_ONLY"_s));
    }

    void drillDown() {
        KitScope kit({.theme = kitTheme()});
        auto f = standInFixture(_dev);
        QWidget window;
        window.resize(900, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QJsonObject kpi{{"code", "NET_REVENUE"}, {"name", "Выручка"}, {"unit", "MONEY"},
                              {"drillDown", QJsonObject{{"path", "/control/drill-down?kpi=NET_REVENUE&offset=0"}}}};
        spawn(openDrillDown(&window, *f->controller, DashboardKpi::fromJson(kpi)), u"sample drill-down"_s);
        DrillDownPage* page = nullptr;
        QTRY_VERIFY((page = qobject_cast<DrillDownPage*>(visibleNamed(u"drillDownPage"_s))));
        QCOMPARE(page->list()->count(), 4);
        page->findChild<TabroButton*>(u"drillMore"_s)->face()->click();
        // The first page has 4 rows and the second adds 2, giving 6; with no next offset after
        // that, paging has ended.
        QTRY_COMPARE(page->list()->count(), 6);
        QVERIFY(!page->nextOffset());
        DrillRows* list = page->list();
        // The row has an empty rectangle until the list is laid out, and a click at its centre
        // before then would miss the row.
        QTRY_VERIFY(!list->rowRect(0).isEmpty());
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(0).center());
        QTRY_VERIFY(visibleNamed(u"coreObject"_s));
        QWidget* object = visibleNamed(u"coreObject"_s);
        QVERIFY(object->findChild<QLabel*>(u"coreSection-items"_s));
        QCOMPARE(object->findChild<QLabel*>(u"coreField-status"_s)->text(), u"Статус: Доставлен"_s);
        QVERIFY(!object->findChild<QLabel*>(u"coreField-details"_s));
        // Both pages closed, their openers end.
        const QPointer<QWidget> objectPage(object);
        // A QPointer turns null when its widget is deleted, so the waits below see the real
        // deletion and not just a hidden page. The object page lies on top and is dismissed first.
        const QPointer<DrillDownPage> drillPage(page);
        TabroRoute::of(object)->dismiss();
        QTRY_VERIFY(!objectPage);
        TabroRoute::of(page)->dismiss();
        QTRY_VERIFY(!drillPage);
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(ControlStandInTest)
#include "control_stand_in_test.moc"
