// Screenshots of the guest table beside the card, the guest cards of a narrow page and the CRM
// tasks wide and narrow, light and dark (build/<preset>/screenshots/crm_*.png).
#include "customers_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/crm/crm_tasks_tab.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Four guests with different segments, amounts and order counts. The total of 12345 is far above
// the rows sent, as on the first page of a long list.
QJsonObject sampleGuests() {
    QJsonArray items{
        crmGuest(u"g1"_s, {{"name", "Айгерим Сарсенова"}, {"revenue", "486500.00"}, {"ordersCount", 14}}),
        crmGuest(u"g2"_s, {{"name", "Сауле Омарова"},
                           {"phone", "+77027770404"},
                           {"segments", QJsonObject{{"lifecycle", "SLEEPING"},
                                                    {"flags", QJsonArray{"CHURN_RISK", "PROMO_DEPENDENT"}}}}}),
        crmGuest(u"g3"_s, {{"name", "Мадина Касымова"},
                           {"revenue", "1284900.00"},
                           {"ordersCount", 41},
                           {"segments", QJsonObject{{"lifecycle", "VIP"}}}}),
    };
    QJsonObject noOrders = crmGuest(u"g4"_s, {{"phone", "+77015550202"},
                                              {"segments", QJsonObject{{"lifecycle", "NO_ORDERS"}}},
                                              {"ordersCount", 0}});
    // crmGuest fills in every field, so a guest without a name, revenue or last order is made by
    // removing the keys afterwards; leaving them out of the overrides would keep the defaults.
    noOrders.remove(u"name"_s);
    noOrders.remove(u"revenue"_s);
    noOrders.remove(u"lastOrderAt"_s);
    items.append(noOrders);
    return crmGuests(items, 12345);
}

// Own tasks that are open, overdue and done, plus a colleague's (u2) task that belongs to a place,
// so the rows differ in both texts and actions.
QJsonArray sampleTasks() {
    return QJsonArray{
        crmTask(u"t1"_s, u"OPEN"_s, u"u1"_s),
        crmTask(u"t2"_s, u"IN_PROGRESS"_s, u"u1"_s,
                {{"autoCause", "LATE_DELIVERY"}, {"overdue", true}, {"description", "Доставка опоздала на 40 минут"}}),
        crmTask(u"t3"_s, u"IN_PROGRESS"_s, u"u2"_s, {{"restaurantId", "r1"}, {"reason", "COMPLAINT"}}),
        crmTask(u"t4"_s, u"DONE"_s, u"u1"_s, {{"result", "Гость доволен, ждёт новое меню"}}),
    };
}
} // namespace

// Each test runs once per row of Gallery::rows(), which supplies the dark flag. Every window has
// its own block and is gone before the next one opens.
class CrmGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guests_data() { Gallery::rows(); }
    void guests() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            CustomersWindow w({.width = 1400, .scope = true, .answer = sampleGuests()});
            w.waitLoaded();
            // The loaded list alone does not prove that the card beside it is there, so the shot
            // waits for the first guest's card.
            QTRY_VERIFY(w.shows(u"customer360-g1"_s));
            QVERIFY(gallery.shoot(&w.window, u"crm_guests_wide"_s));
        }
        {
            CustomersWindow w({.width = 1000, .scope = true, .answer = sampleGuests()});
            w.waitLoaded();
            QVERIFY(gallery.shoot(&w.window, u"crm_guests_table"_s));
        }
        {
            CustomersWindow w({.width = 420, .scope = false, .answer = sampleGuests()});
            w.waitLoaded();
            // With a scope that is not wide the guests appear as cards; the shot waits until they
            // are visible, not just loaded.
            QTRY_VERIFY(w.tab->cards()->isVisible());
            QVERIFY(gallery.shoot(&w.window, u"crm_guests_narrow"_s));
        }
    }

    void tasks_data() { Gallery::rows(); }
    void tasks() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        for (const int width : {1280, 600}) {
            FixedBranchZone zone;
            auto f = crmFixture({"crm.view", "crm.task.manage", "customer.task.branch"});
            // Registered before the tab is made, so its first read already finds the sample tasks.
            f->server.on("GET", kCrmBase + u"/crm/tasks"_s, FakeResponse::json(QJsonObject{{"items", sampleTasks()}}));
            QWidget window;
            window.resize(width, 720);
            auto* layout = new QVBoxLayout(&window);
            auto* tab = new CrmTasksTab(*f->controller, &window);
            layout->addWidget(tab);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(tab->tasks());
            QVERIFY(gallery.shoot(&window, width > 700 ? u"crm_tasks_wide"_s : u"crm_tasks_narrow"_s));
            // Deleted while the controller it refers to still lives. The tab leaves its parent's
            // list of children as it dies, so the window does not delete it a second time.
            delete tab;
        }
    }
};

TABRO_TEST(CrmGalleryTest)
#include "crm_gallery_test.moc"
