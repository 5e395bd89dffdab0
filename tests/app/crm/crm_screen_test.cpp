// The guests section: its tabs by the user's rights, and the shell's section that opens it.
#include "crm_fixture.h"
#include "test_main.h"
#include "ui/common/section_tabs.h"
#include "ui/crm/crm_screen.h"
#include "ui/crm/crm_tasks_tab.h"
#include "ui/crm/customers_tab.h"
#include "ui/shell/workplace.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Takes the section from businessSections, as the shell's list of sections does, and checks its
// name, its tabs and which tab's screen gets built.
class CrmScreenTest : public QObject {
    Q_OBJECT
    TempSettings _settings;

private Q_SLOTS:
    // Tasks are there in every row, even without a CRM right; the place right crm.view and the
    // network right network.settings add the others. The section is named after its first tab:
    // "Гости" when there is a guests tab, otherwise "Задачи".
    void tabsByRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("section");
        QTest::newRow("tasks alone") << QStringList{"stock.view"} << QStringList{} << QStringList{"tasks"}
                                     << u"Задачи"_s;
        QTest::newRow("import alone") << QStringList{} << QStringList{"network.settings"}
                                      << QStringList{"tasks", "import"} << u"Задачи"_s;
        QTest::newRow("all") << QStringList{"crm.view"} << QStringList{"network.settings"}
                             << QStringList{"guests", "segments", "tasks", "churn", "import", "duplicates"}
                             << u"Гости"_s;
    }
    void tabsByRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, network);
        QFETCH(QStringList, tabs);
        QFETCH(QString, section);
        auto f = crmFixture(rights, network);
        // Whichever tab opens first, its reads under /crm get an empty list.
        f->server.on("GET", kCrmBase + u"/crm/**"_s, FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        for (const BusinessSection& each : businessSections(*f->controller)) {
            if (each.id != u"customers"_s)
                continue;
            QCOMPARE(each.name, section);
            // The caller owns the page. It is declared after the fixture and so destroyed before
            // the controller it uses.
            const std::unique_ptr<QWidget> page(each.page());
            auto* screen = qobject_cast<CrmScreen*>(page.get());
            QVERIFY(screen);
            QCOMPARE(screen->keys(), tabs);
            QVERIFY(screen->tabs());
            QCOMPARE(screen->tabs()->current(), 0);
            // A tab's screen is made when the tab is first shown: the first one only.
            QVERIFY(!screen->findChild<CustomersTab*>());
            page->resize(1100, 700);
            page->show();
            // Once shown, the guests screen exists exactly when its tab is expected.
            QTRY_COMPARE(bool(screen->findChild<CustomersTab*>()), tabs.contains(u"guests"_s));
            // The tasks screen may exist only where tasks is the first tab; after a guests tab it
            // must still be unmade.
            QVERIFY(!screen->findChild<CrmTasksTab*>() || !tabs.contains(u"guests"_s));
            QVERIFY(allAnswered(*f->controller->api().client()));
            return;
        }
        // Reached only if no section had the id, since the loop returns after checking the one it
        // finds.
        QFAIL("no guests section");
    }
};

TABRO_TEST(CrmScreenTest)
#include "crm_screen_test.moc"
